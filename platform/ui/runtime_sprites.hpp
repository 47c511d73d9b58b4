#pragma once
// Sprites made while the game runs from downloaded bytes (catalogue icons). A runtime sprite is
// registered under a name like any sprite (Sprites::Get gives its pixel size) and keeps its
// pixels here; the renderer draws them in place of a file or a procedural look. Registering a
// name again replaces the pixels (a renderer notices and makes a new texture).
//
// DecodePng reads a PNG from memory within limits: more bytes than `maxBytes`, a side longer than
// `maxSide` or anything that does not decode gives none and the reason, and nothing is
// allocated for an image over the limits. Main thread only, apart from DecodePng.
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
