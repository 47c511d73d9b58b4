#pragma once
// Internal to platform/render: textures for sprite names. A sprite made at run time
// (runtime_sprites.hpp) is drawn from its pixels; otherwise it is read from resources/<name>.png
// when that file exists, else drawn from its icon picture (icon_pictures.hpp), else painted procedurally (procedural_looks.hpp) at about the size it is
// drawn. Unused textures are dropped after a while.
#include <SDL.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/procedural_looks.hpp"
#include "platform/ui/runtime_sprites.hpp"

namespace plat {

class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, ShapeLookSource shapes) : renderer_(renderer), shapes_(std::move(shapes)) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // A texture for drawing `name` at about pixelW x pixelH, or null if none can be made.
    SDL_Texture* Get(const std::string& name, float pixelW, float pixelH);
    // Textures marked with this user data have no transparent pixels.
    static constexpr const char* kOpaque = "opaque";
    // Textures marked with this user data keep their own colours: only the tint's alpha applies.
    // (One object's address, the same in every file: a literal's address need not be.)
    static void* FullColourMark();
    void EndFrame();
    // Every name painted as a plain panel since the cache was made: names with neither a picture
    // nor a look of their own.
    const std::set<std::string>& panelLooks() const { return panelLooks_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    struct RuntimeEntry {
        SDL_Texture* texture = nullptr;
        std::shared_ptr<const RuntimeSprite> made; // the pixels it was made from
    };
    SDL_Texture* FromRuntime(const std::string& name);
    SDL_Texture* FromFile(const std::string& name);
    SDL_Texture* Cached(const std::string& key, int w, int h, const std::string& name, bool exact);
    SDL_Texture* Paint(const std::string& name, int w, int h, bool exact);

    SDL_Renderer* renderer_;
    ShapeLookSource shapes_;
    std::unordered_map<std::string, RuntimeEntry> runtime_; // by name
    std::unordered_map<std::string, Entry> files_;      // by name; a null texture: no file
    std::unordered_map<std::string, Entry> procedural_; // by name and size
    std::unordered_map<std::string, long> sizesSeen_;   // name and exact size -> frame last asked for
    std::set<std::string> panelLooks_;
    long frame_ = 0;
};

} // namespace plat
