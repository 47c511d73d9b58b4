/*
 * Builds a one-colour pixel buffer and has libpng encode it in memory, so the image tests need no
 * files on disk.
 */
#include "tests/support/png_bytes.hpp"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace testing_support {

std::string PngBytes(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels;
    // Highest byte first: 0x11223344 becomes 11 22 33 44, the order PNG_FORMAT_RGBA expects.
    for (int i = 0; i < width * height; ++i)
        for (int shift : {24, 16, 8, 0}) pixels.push_back(static_cast<std::uint8_t>(rgba >> shift));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, this call only reports the size needed; the second one writes the file.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("PngBytes: cannot size the image");
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("PngBytes: cannot write the image");
    out.resize(size);
    return out;
}

} // namespace testing_support
