#pragma once
// Internal to platform/render: textures for sprite names. A sprite is read from
// resources/<name>.png when that file exists, otherwise painted procedurally (procedural_looks.hpp)
// at about the size it is drawn. Unused textures are dropped after a while.
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace plat {

class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // A texture for drawing `name` at about pixelW x pixelH, or null if none can be made.
    SDL_Texture* Get(const std::string& name, float pixelW, float pixelH);
    void EndFrame();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    SDL_Texture* FromFile(const std::string& name);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> files_;      // by name; a null texture: no file
    std::unordered_map<std::string, Entry> procedural_; // by name and size step
    long frame_ = 0;
};

} // namespace plat
