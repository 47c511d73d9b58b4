#include "platform/render/sprite_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/render/look_painter.hpp"
#include "platform/render/procedural_looks.hpp"

namespace plat {
namespace {

constexpr long kKeepFrames = 300;

// Sizes are rounded up to steps so that a scale tween does not repaint every frame.
int SizeStep(float pixels, int maxSide) {
    const int p = std::clamp(SaturatingToInt(std::ceil(pixels)), 1, maxSide);
    const int step = p <= 64 ? 16 : p <= 256 ? 64 : 128;
    return std::min(maxSide, (p + step - 1) / step * step);
}

// A sprite name comes from content; it may only name a file inside the resource folder.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

} // namespace

SpriteCache::~SpriteCache() {
    for (auto& [k, e] : files_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : procedural_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SpriteCache::FromFile(const std::string& name) {
    auto [it, fresh] = files_.try_emplace(name);
    it->second.lastUsed = frame_;
    if (!fresh) return it->second.texture;
    if (!SafeName(name)) return nullptr;
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::path(Resources::Root()) / (name + ".png");
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Error("sprite ", name, ": ", IMG_GetError());
        return nullptr;
    }
    it->second.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (it->second.texture) SDL_SetTextureBlendMode(it->second.texture, SDL_BLENDMODE_BLEND);
    return it->second.texture;
}

SDL_Texture* SpriteCache::Get(const std::string& name, float pixelW, float pixelH) {
    if (SDL_Texture* t = FromFile(name)) return t;
    const LookKind kind = ClassifySprite(name);
    // Backgrounds are soft anyway: painting them at half size keeps the first frame quick.
    const int maxSide = kind == LookKind::Background ? 1024 : 2048;
    const float shrink = kind == LookKind::Background ? 0.5f : 1.f;
    const int w = kind == LookKind::Plain ? 4 : SizeStep(pixelW * shrink, maxSide);
    const int h = kind == LookKind::Plain ? 4 : SizeStep(pixelH * shrink, maxSide);
    const std::string key = name + '@' + std::to_string(w) + 'x' + std::to_string(h);
    auto [it, fresh] = procedural_.try_emplace(key);
    it->second.lastUsed = frame_;
    if (!fresh) return it->second.texture;
    if (SDL_Surface* surface = PaintLook(name, w, h)) {
        it->second.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (it->second.texture) {
            SDL_SetTextureBlendMode(it->second.texture, SDL_BLENDMODE_BLEND);
            // Procedural pictures are drawn at sizes other than their own: smooth, not blocky.
            SDL_SetTextureScaleMode(it->second.texture, SDL_ScaleModeLinear);
        }
    }
    return it->second.texture;
}

void SpriteCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(procedural_, [&](auto& kv) {
        if (kv.second.lastUsed + kKeepFrames >= frame_) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

} // namespace plat
