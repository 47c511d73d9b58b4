/*
 * Turns PNG bytes into RGBA pixels and keeps finished images in a table by name. A decode passes
 * through two stages: the file is first split into chunks and rebuilt as a smaller PNG holding
 * just the picture's own data, then libpng decodes that copy. Size and layout checks come before
 * the allocations that depend on them, so their order matters. The threaded variant runs the same
 * decode on a detached worker and publishes its result through an atomic flag. Stored sprites are
 * shared and immutable, with one mutex guarding the table.
 */
#include "platform/ui/runtime_sprites.hpp"

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/ui/sprite.hpp"

namespace plat {
namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
// The transparent comparator lets Find search with a string_view without building a string. Hold
// Mutex() for each access; the reference returned here carries no lock of its own.
std::map<std::string, std::shared_ptr<const RuntimeSprite>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<const RuntimeSprite>, std::less<>> table;
    return table;
}

} // namespace

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

// Reads through unsigned char because a plain char above 0x7f could sign-extend and spoil the
// upper bits. The bytes 00 00 01 02 give 258.
std::uint32_t BigEndian32(const char* at) {
    const auto* p = reinterpret_cast<const unsigned char*>(at);
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

void AppendBigEndian32(std::string& out, std::uint32_t value) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The length counts the data alone, while the CRC covers type and data together, hence the
// remembered start of the type.
void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.append(type);
    out.append(data);
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    AppendBigEndian32(out, static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(out.size() - typeAt))));
}

// Both views point into the caller's bytes, which must outlive the chunk.
struct Chunk {
    std::string_view type, data;
};

// The file's chunks up to its end chunk (or its last whole chunk); false when a length runs past
// the bytes.
bool SplitChunks(std::string_view bytes, std::vector<Chunk>& chunks) {
    // Relies on the caller having matched the signature: with fewer than 8 bytes the unsigned
    // subtraction below would wrap.
    size_t at = kSignature.size();
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = BigEndian32(bytes.data() + at);
        // A chunk costs 12 bytes besides its data: length, type and CRC, 4 each. Comparing against
        // what remains, instead of adding to the length, cannot overflow. With 20 bytes left, a
        // length of 8 fits and 9 is refused.
        if (length > bytes.size() - at - 12) return false;
        chunks.push_back({bytes.substr(at + 4, 4), bytes.substr(at + 8, length)});
        at += 12 + length;
        if (chunks.back().type == "IEND") break;
    }
    return true;
}

// The bytes of filtered image data a picture of this header holds: rows of one filter byte and
// their pixels, seven passes of them when interlaced; 0 for a header that names no valid layout.
size_t ImageDataBytes(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType, int interlace) {
    // Stays 0 for an unknown colour type or a bit depth that type does not allow, which makes the
    // function return 0.
    int channels = 0;
    switch (colourType) {
    case 0: channels = bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16 ? 1 : 0; break;
    case 2: channels = bitDepth == 8 || bitDepth == 16 ? 3 : 0; break;
    case 3: channels = bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 ? 1 : 0; break;
    case 4: channels = bitDepth == 8 || bitDepth == 16 ? 2 : 0; break;
    case 6: channels = bitDepth == 8 || bitDepth == 16 ? 4 : 0; break;
    }
    if (channels == 0 || interlace < 0 || interlace > 1) return 0;
    const size_t bitsPerPixel = static_cast<size_t>(channels) * static_cast<size_t>(bitDepth);
    // Each row rounds up to whole bytes after its filter byte: 10 pixels at 1 bit take 1 + 2 = 3
    // bytes. An empty pass has no rows, so it must not count filter bytes either.
    auto rows = [&](size_t w, size_t h) { return w == 0 || h == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8); };
    if (interlace == 0) return rows(width, height);
    // Adam7: each pass's first column and row, and its steps.
    static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    size_t total = 0;
    for (const auto& pass : kPasses) {
        const size_t x0 = static_cast<size_t>(pass[0]), y0 = static_cast<size_t>(pass[1]);
        // Rounds up the number of columns the pass touches. For the second pass (first column 4,
        // step 8) a width of 5 gives (5 - 4 + 7) / 8 = 1, and a width of 4 gives none.
        const size_t w = width > x0 ? (width - x0 + static_cast<size_t>(pass[2]) - 1) / static_cast<size_t>(pass[2]) : 0;
        const size_t h = height > y0 ? (height - y0 + static_cast<size_t>(pass[3]) - 1) / static_cast<size_t>(pass[3]) : 0;
        total += rows(w, h);
    }
    return total;
}

// Inflates the image data chunks into exactly `needed` bytes and stops there: whatever the stream
// holds after them is never inflated. False with the reason when the data is broken or too short.
bool InflateImageData(const std::vector<std::string_view>& parts, size_t needed, std::string& out, std::string& problem) {
    out.assign(needed, '\0');
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        problem = "cannot inflate";
        return false;
    }
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(needed);
    size_t next = 0;
    // The image data chunks form one zlib stream cut at arbitrary points, so a single inflate
    // state runs across them. An empty chunk just leads to the next one, and running out of chunks
    // ends the loop with output still missing.
    while (z.avail_out > 0) {
        if (z.avail_in == 0) {
            if (next == parts.size()) break;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parts[next].data()));
            z.avail_in = static_cast<uInt>(parts[next].size());
            ++next;
            continue;
        }
        const int result = inflate(&z, Z_NO_FLUSH);
        // A stream that ends early is not an error here; the unfilled output is reported after the
        // loop.
        if (result == Z_STREAM_END) break;
        if (result != Z_OK && result != Z_BUF_ERROR) {
            inflateEnd(&z);
            problem = "the image data is broken";
            return false;
        }
    }
    const bool whole = z.avail_out == 0;
    inflateEnd(&z);
    if (!whole) problem = "not enough image data";
    return whole;
}

// The PNG again with only what the picture needs: its header, palette and colour chunks, and its
// image data cut to the picture's own bytes, in one chunk.
bool TrimmedPng(std::string_view bytes, const PngLimits& limits, std::string& out, std::string& problem) {
    std::vector<Chunk> chunks;
    if (!SplitChunks(bytes, chunks)) {
        problem = "not a PNG image (a chunk runs past the end)";
        return false;
    }
    if (chunks.empty() || chunks.front().type != "IHDR" || chunks.front().data.size() != 13) {
        problem = "not a PNG image (no header)";
        return false;
    }
    const std::string_view header = chunks.front().data;
    const std::uint32_t width = BigEndian32(header.data()), height = BigEndian32(header.data() + 4);
    // A limit of zero or below becomes 0, which refuses every image instead of wrapping to a huge
    // unsigned value.
    const auto maxSide = static_cast<std::uint32_t>(limits.maxSide > 0 ? limits.maxSide : 0);
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) {
        problem = std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
                  std::to_string(limits.maxSide) + " a side";
        return false;
    }
    // Header bytes 8, 9 and 12 are bit depth, colour type and interlace method.
    const size_t needed = ImageDataBytes(width, height, static_cast<unsigned char>(header[8]),
                                         static_cast<unsigned char>(header[9]), static_cast<unsigned char>(header[12]));
    if (needed == 0) {
        problem = "not a PNG image (an unknown pixel layout)";
        return false;
    }
    std::vector<std::string_view> data;
    out.assign(kSignature);
    AppendChunk(out, "IHDR", header);
    for (const Chunk& chunk : chunks) {
        // Palette and colour chunks are copied only while no image data has been seen, since a PNG
        // has them before it. The image data is gathered here and written later as one chunk.
        if (chunk.type == "IDAT") data.push_back(chunk.data);
        else if (data.empty() && (chunk.type == "PLTE" || chunk.type == "tRNS" || chunk.type == "gAMA" ||
                                  chunk.type == "sRGB" || chunk.type == "cHRM" || chunk.type == "sBIT"))
            AppendChunk(out, chunk.type, chunk.data);
    }
    std::string raw;
    if (!InflateImageData(data, needed, raw, problem)) {
        problem = "the PNG image does not decode (" + problem + ")";
        return false;
    }
    // The bound is the worst case; compress2 lowers packedSize to the real length, and the string
    // is cut to it. Level 1 is zlib's fastest.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 1) != Z_OK) {
        problem = "the PNG image does not decode (cannot repack)";
        return false;
    }
    packed.resize(packedSize);
    AppendChunk(out, "IDAT", packed);
    AppendChunk(out, "IEND", "");
    return true;
}

} // namespace

// Leaves `problem` untouched on success, so callers should judge by the returned optional.
std::optional<PixelImage> DecodePng(std::string_view bytes, const PngLimits& limits, std::string& problem) {
    if (bytes.size() > limits.maxBytes) {
        problem = "bigger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    if (bytes.substr(0, kSignature.size()) != kSignature) {
        problem = "not a PNG image (no PNG signature)";
        return std::nullopt;
    }
    // libpng inflates every byte of image data the file holds, even past the last row; the
    // picture is first cut to its own bytes, so a decompression bomb costs no more than the icon.
    std::string trimmed;
    if (!TrimmedPng(bytes, limits, trimmed, problem)) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, trimmed.data(), trimmed.size())) {
        problem = std::string("not a PNG image (") + image.message + ")";
        png_image_free(&image);
        return std::nullopt;
    }
    // Set after the header is read, because that step fills in the file's own format. libpng then
    // converts every layout to 4 bytes a pixel, and PNG_IMAGE_SIZE follows: 64 x 64 needs 16384
    // bytes.
    image.format = PNG_FORMAT_RGBA;
    PixelImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        problem = std::string("the PNG image does not decode (") + image.message + ")";
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

bool PngDecodeJob::done() const { return done_.load(); }

// The move leaves the optional engaged but its pixels moved from, so a second call would not
// return none; take the result once.
std::optional<PixelImage> PngDecodeJob::Take(std::string& problem) {
    if (!done_.load()) {
        problem = "still decoding";
        return std::nullopt;
    }
    problem = problem_;
    return std::move(pixels_);
}

std::shared_ptr<PngDecodeJob> DecodePngOffThread(std::string bytes, PngLimits limits) {
    auto job = std::make_shared<PngDecodeJob>();
    // The worker holds the job and the bytes itself, so a caller that gives up early loses nothing.
    std::thread([job, bytes = std::move(bytes), limits] {
        job->pixels_ = DecodePng(bytes, limits, job->problem_);
        // Must stay the last write: a reader that sees true may then read pixels_ and problem_
        // without a lock.
        job->done_.store(true);
    }).detach();
    return job;
}

// The size is copied out before the pixels are moved. The pixels enter the table before the name
// is registered, and the lock is released before that call.
void RuntimeSprites::Set(const std::string& name, PixelImage pixels) {
    SpriteInfo info;
    info.name = name;
    info.width = pixels.width;
    info.height = pixels.height;
    auto sprite = std::make_shared<RuntimeSprite>();
    sprite->pixels = std::move(pixels);
    {
        std::lock_guard lock(Mutex());
        Table()[name] = std::move(sprite);
    }
    Sprites::Register(std::move(info));
}

// Returns shared ownership, so the image stays valid for its holder after Set replaces it or Clear
// drops it. An unknown name gives null.
std::shared_ptr<const RuntimeSprite> RuntimeSprites::Find(std::string_view name) {
    std::lock_guard lock(Mutex());
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

// Drops the pixels only; the names and sizes registered with Sprites stay.
void RuntimeSprites::Clear() {
    std::lock_guard lock(Mutex());
    Table().clear();
}

} // namespace plat
