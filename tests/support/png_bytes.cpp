/*
 * Builds PNG files in memory by three routes and returns their bytes in a std::string.
 * Single-colour images go through libpng's simplified API; chosen colour types, depths and
 * interlacing go through its full write API, whose output callback appends to the string. Images
 * with surplus data are assembled chunk by chunk with zlib, since their IDAT holds more than the
 * header declares. Failures reported by libpng and a failed deflate start surface as
 * std::runtime_error.
 */
#include "tests/support/png_bytes.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace testing_support {

std::string PngBytes(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels;
    // Shifting from the top byte down stores R, G, B, A in memory order on any endianness, as
    // PNG_FORMAT_RGBA expects: 0x11223344 becomes 11 22 33 44.
    for (int i = 0; i < width * height; ++i)
        for (int shift : {24, 16, 8, 0}) pixels.push_back(static_cast<std::uint8_t>(rgba >> shift));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the byte count in size, which sizes the string for
    // the second call. Row stride 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("PngBytes: cannot size the image");
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("PngBytes: cannot write the image");
    out.resize(size);
    return out;
}

namespace {

void AppendToString(png_structp png, png_bytep data, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
// Given explicitly because libpng's default flush would treat the io pointer, here a std::string,
// as a FILE*.
void FlushNothing(png_structp) {}

} // namespace

std::string PngOfLayout(int width, int height, int colourType, int bitDepth, bool interlaced) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    int channels = 1;
    if (colourType == PNG_COLOR_TYPE_RGB) channels = 3;
    else if (colourType == PNG_COLOR_TYPE_GRAY_ALPHA) channels = 2;
    else if (colourType == PNG_COLOR_TYPE_RGB_ALPHA) channels = 4;
    // Rounds up to whole bytes, as PNG packs samples below 8 bits: 3 pixels of 4 bits are 12 bits,
    // so (12 + 7) / 8 = 2 bytes.
    const size_t rowBytes = (static_cast<size_t>(width) * static_cast<size_t>(channels * bitDepth) + 7) / 8;
    std::vector<png_byte> pixels(rowBytes * static_cast<size_t>(height));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<png_byte>(i * 7);
    if (colourType == PNG_COLOR_TYPE_PALETTE && bitDepth == 8)
        for (auto& p : pixels) p &= 0x0f; // within the palette
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y) rows.push_back(pixels.data() + static_cast<size_t>(y) * rowBytes);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 16), 0x80};
    // libpng reports errors by longjmp to here, so this must precede the write calls below; both
    // structs are freed before throwing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PngOfLayout: cannot write the image");
    }
    png_set_write_fn(png, &out, AppendToString, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bitDepth, colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette may not exceed what the depth can index: depth 1 gives 2 entries, 2 gives 4, 4
    // and 8 give 16.
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 1 << std::min(bitDepth, 4));
    png_write_info(png, info);
    // Takes full rows even for Adam7, and makes the seven passes itself.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The length counts the data alone, while the CRC covers type and data. Empty data still gives a
// 12-byte chunk.
void AppendChunk(std::string& out, const char* type, const std::string& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    AppendBigEndian(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                          static_cast<uInt>(typed.size()))));
}

} // namespace

std::string PngWithDataPastTheImage(int width, int height, std::size_t extraBytes, bool complete) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, which would otherwise end the literal early; IHDR
    // must be 13 bytes.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, not interlaced
    AppendChunk(out, "IHDR", header);

    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK) throw std::runtime_error("PngWithDataPastTheImage: no deflate");
    std::vector<unsigned char> zeros(1 << 16, 0), chunk(1 << 16);
    std::string packed;
    // Each row is its filter byte (0, none) and its pixels: all zeros, like what follows.
    std::size_t left = static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)) + extraBytes;
    while (left > 0) {
        const std::size_t n = std::min(left, zeros.size());
        left -= n;
        z.next_in = zeros.data();
        z.avail_in = static_cast<uInt>(n);
        // Only the last block ends the stream. Z_SYNC_FLUSH instead pushes out everything
        // compressed so far, without a final block or checksum, so a reader can still inflate all
        // the zeros.
        const int flush = left > 0 ? Z_NO_FLUSH : complete ? Z_FINISH : Z_SYNC_FLUSH;
        // A full output buffer may mean more is pending, so deflate runs again until space is left
        // over; by then the input block is consumed and zeros can be reused.
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            deflate(&z, flush);
            packed.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    AppendChunk(out, "IDAT", packed);
    if (complete) AppendChunk(out, "IEND", "");
    return out;
}

} // namespace testing_support
