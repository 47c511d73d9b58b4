#pragma once
// PNG files made in memory for the tests of downloaded images.
#include <cstdint>
#include <string>

namespace testing_support {

// A w x h PNG of one colour (0xRRGGBBAA).
std::string PngBytes(int width, int height, std::uint32_t rgba);

} // namespace testing_support
