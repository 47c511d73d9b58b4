#pragma once
// Sprites made while the game runs from downloaded bytes (catalogue icons). A runtime sprite is
// registered under a name like any sprite (Sprites::Get gives its pixel size) and keeps its
// pixels here; the renderer draws them in place of a file or a procedural look. Registering a
// name again replaces the pixels (a renderer notices and makes a new texture).
//
// DecodePng reads a PNG from memory within limits: more bytes than `maxBytes`, a side longer than
// `maxSide` or anything that does not decode gives none and the reason, and nothing is
// allocated for an image over the limits. It inflates only the bytes the picture's rows need and
// stops at the last row: data after it (a stream that would inflate to hundreds of megabytes) is
// never read. DecodePngOffThread does the same on a worker thread, so the frame loop never waits
// for a decode. Main thread only, apart from the two decoders.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // 8-bit RGBA, row 0 at the top
};

struct PngLimits {
    std::size_t maxBytes = 512 * 1024;
    int maxSide = 512;
};

std::optional<PixelImage> DecodePng(std::string_view bytes, const PngLimits& limits, std::string& problem);

// A decode running on a thread of its own: poll done() from the frame loop, then Take the result
// once (none and the reason, as DecodePng gives them).
class PngDecodeJob {
public:
    bool done() const;
    std::optional<PixelImage> Take(std::string& problem);

private:
    friend std::shared_ptr<PngDecodeJob> DecodePngOffThread(std::string bytes, PngLimits limits);
    std::atomic<bool> done_{false};
    std::optional<PixelImage> pixels_; // written by the worker before done_, read after
    std::string problem_;
};

std::shared_ptr<PngDecodeJob> DecodePngOffThread(std::string bytes, PngLimits limits);

struct RuntimeSprite {
    PixelImage pixels;
    // The point of the sprite that sits on its position, as fractions of its size from the
    // bottom-left corner (UI images fill their rectangle whatever it is).
    float pivotX = 0, pivotY = 0;
};

class RuntimeSprites {
public:
    // A sprite of the whole image with its pivot at the bottom-left corner, 100 pixels a unit.
    static void Set(const std::string& name, PixelImage pixels);
    static std::shared_ptr<const RuntimeSprite> Find(std::string_view name);
    static void Clear();
};

} // namespace plat
