#pragma once
// PNG files made in memory for the tests of downloaded images.
#include <cstddef>
#include <cstdint>
#include <string>

namespace testing_support {

// A w x h PNG of one colour (0xRRGGBBAA).
std::string PngBytes(int width, int height, std::uint32_t rgba);

// A w x h PNG of the given libpng colour type and bit depth, Adam7-interlaced or not, whose
// samples count up from 0 (so each layout's rows differ); palette images get a 16-colour palette.
std::string PngOfLayout(int width, int height, int colourType, int bitDepth, bool interlaced);

// A w x h RGBA PNG of transparent black whose image data goes on for `extraBytes` more than the
// picture needs (a decompression bomb: zeros deflate about a thousand to one). `complete` false
// leaves the stream unfinished and the file without its end chunk, cut short after those bytes.
std::string PngWithDataPastTheImage(int width, int height, std::size_t extraBytes, bool complete);

} // namespace testing_support
