#pragma once
// Sprite sizes by name. The renderer draws a sprite from resources/ when there is a file for it,
// otherwise a look made up from its name; unknown names get a default size.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct SpriteInfo {
    std::string name;
    int width = 100, height = 100; // pixels
    float pixelsPerUnit = 100;

    // The size in world units (for sprites drawn in the world).
    float worldWidth() const { return pixelsPerUnit > 0 ? static_cast<float>(width) / pixelsPerUnit : 0.f; }
    float worldHeight() const { return pixelsPerUnit > 0 ? static_cast<float>(height) / pixelsPerUnit : 0.f; }
};

class Sprites {
public:
    static SpriteInfo Get(std::string_view name);
    static bool Has(std::string_view name);
    // The known sprites whose names lie under a folder ("icons" holds "icons/coin"), by name.
    static std::vector<SpriteInfo> Under(std::string_view folder);
    // Replaces an earlier entry of the same name.
    static void Register(SpriteInfo info);
    static void Clear();
};

} // namespace plat
