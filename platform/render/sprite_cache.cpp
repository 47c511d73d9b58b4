/*
 * Turns a sprite name and a drawing size into an SDL texture and keeps the result between frames.
 * Get asks FromRuntime, then FromFile, which both ignore the size; a name neither can serve goes
 * through Cached to Paint, keyed by name and size. frame_ ties the parts together: lookups stamp
 * entries with it, Get compares it with sizesSeen_ to tell a settled size from a moving one, and
 * EndFrame advances it and sweeps old entries, so EndFrame has to run once per drawn frame. The
 * textures belong to the cache: callers must not destroy them or hold them past EndFrame.
 */
#include "platform/render/sprite_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/render/icon_pictures.hpp"
#include "platform/render/look_painter.hpp"
#include "platform/render/procedural_looks.hpp"
#include "platform/ui/runtime_sprites.hpp"

namespace plat {
namespace {

// Counted from lastUsed. EndFrame sweeps on every 60th frame, so an unused procedural texture goes
// after 301 to 360 frames.
constexpr long kKeepFrames = 300;

// Sizes are rounded up to steps so that a scale tween does not repaint every frame.
int SizeStep(float pixels, int maxSide) {
    // The step grows with the size: 20 becomes 32, 100 becomes 128, 300 becomes 384. The result is
    // at least the size asked for unless maxSide caps it.
    const int p = std::clamp(SaturatingToInt(std::ceil(pixels)), 1, maxSide);
    const int step = p <= 64 ? 16 : p <= 256 ? 64 : 128;
    return std::min(maxSide, (p + step - 1) / step * step);
}

// A sprite name comes from content; it may only name a file inside the resource folder.
bool SafeName(const std::string& name) {
    // A leading slash would make the path absolute, and joining it to the root would drop the
    // root. Backslash and colon are separators and drive marks on Windows. A NUL would end the C
    // string given to IMG_Load before the .png suffix.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    // Compared part by part, so a/../b is refused while a..b passes.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

// A stretched icon: the document's own size becomes w x h and its view box fills it, whatever
// the proportions.
std::string Stretched(const std::string& svg, int w, int h) {
    const auto open = svg.find("<svg"), close = svg.find('>', open);
    const auto box = svg.find("viewBox=\"", open);
    // A search that starts at npos gives npos, so one test after the three searches is enough. A
    // view box beyond the opening tag belongs to a nested element and doesn't count; the document
    // is then returned unchanged.
    if (open == std::string::npos || close == std::string::npos || box == std::string::npos || box > close) return svg;
    const auto boxEnd = svg.find('"', box + 9);
    if (boxEnd == std::string::npos || boxEnd > close) return svg;
    // Of the old opening tag only the view box is carried over; its other attributes, and anything
    // before the tag, are left out.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" " +
           svg.substr(box, boxEnd + 1 - box) + " preserveAspectRatio=\"none\">" + svg.substr(close + 1);
}

// The icon rasterised to fit w x h, keeping its proportions (centred on a transparent picture)
// unless it stretches.
SDL_Surface* Rasterise(const IconSource& icon, int w, int h) {
    const std::string stretched = icon.stretch ? Stretched(icon.svg, w, h) : std::string();
    const std::string& svg = icon.stretch ? stretched : icon.svg;
    // SDL reads the string in place without copying it, so `stretched` has to live until the load
    // is done.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!drawn) return nullptr;
    if (drawn->w == w && drawn->h == h) return drawn;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_FillRect(out, nullptr, 0);
        // With blending off the alpha is copied as it is; blending onto the transparent surface
        // would darken half-transparent edges.
        SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
        // A 60 x 60 drawing on a 100 x 60 surface lands at x = 20, y = 0.
        SDL_Rect at{(w - drawn->w) / 2, (h - drawn->h) / 2, drawn->w, drawn->h};
        SDL_BlitSurface(drawn, nullptr, out, &at);
    }
    SDL_FreeSurface(drawn);
    return out;
}

} // namespace

void* SpriteCache::FullColourMark() {
    static char mark;
    return &mark;
}

// SDL_DestroyRenderer frees the textures made with it, so the cache has to go before its renderer.
SpriteCache::~SpriteCache() {
    for (auto& [k, e] : runtime_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : files_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : procedural_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SpriteCache::FromRuntime(const std::string& name) {
    std::shared_ptr<const RuntimeSprite> sprite = RuntimeSprites::Find(name);
    if (!sprite) return nullptr;
    RuntimeEntry& entry = runtime_[name];
    // Compares the sprite object, not its pixels: a new object under the same name replaces the
    // texture. Holding `made` keeps the old object alive, so a new one can't turn up at its
    // address and pass for it.
    if (entry.made == sprite) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    // Recorded before the texture is made, so a failed creation isn't tried again until the sprite
    // object changes.
    entry = {nullptr, sprite};
    const PixelImage& pixels = sprite->pixels;
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!entry.texture) return nullptr;
    SDL_UpdateTexture(entry.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return entry.texture;
}

SDL_Texture* SpriteCache::FromFile(const std::string& name) {
    // The entry is made before the file is looked for, so a refused name, a missing file or a
    // failed load is remembered as null and the disk is asked once per name.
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

SDL_Texture* SpriteCache::Paint(const std::string& name, int w, int h, bool exact) {
    const LookKind kind = ClassifySprite(name);
    // An icon that can't be rasterised falls through to the painted look below.
    if (const IconSource* icon = IconFor(name)) {
        if (SDL_Surface* surface = Rasterise(*icon, w, h)) {
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (!texture) return nullptr;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            if (icon->fullColour) SDL_SetTextureUserData(texture, FullColourMark());
            return texture;
        }
    }
    if (kind == LookKind::Panel) panelLooks_.insert(name);
    SDL_Surface* surface = nullptr;
    // Only exact backgrounds are halved here, as Get has already halved the others. 1921 x 1080 is
    // painted at 961 x 540; rounding up keeps a side of 1 from becoming 0.
    if (kind == LookKind::Background && exact && (w > 512 || h > 512)) {
        // Big backgrounds are painted at half size and stretched smoothly once: they are soft anyway.
        if (SDL_Surface* half = PaintLook(name, (w + 1) / 2, (h + 1) / 2)) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (surface) SDL_SoftStretchLinear(half, nullptr, surface, nullptr);
            SDL_FreeSurface(half);
        }
    } else {
        surface = PaintLook(name, w, h, shapes_);
    }
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Drawn at sizes other than their own while their size changes: smooth, not blocky.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (kind == LookKind::Background || kind == LookKind::Plain) SDL_SetTextureUserData(texture, const_cast<char*>(kOpaque));
    return texture;
}

SDL_Texture* SpriteCache::Get(const std::string& name, float pixelW, float pixelH) {
    if (SDL_Texture* t = FromRuntime(name)) return t;
    if (SDL_Texture* t = FromFile(name)) return t;
    const LookKind kind = ClassifySprite(name);
    // One 4 x 4 texture serves a plain name at every size.
    if (kind == LookKind::Plain) return Cached(name + "@plain", 4, 4, name, false);
    const int w = std::clamp(SaturatingToInt(std::round(pixelW)), 1, 2048);
    const int h = std::clamp(SaturatingToInt(std::round(pixelH)), 1, 2048);
    // '@' marks exact sizes and '~' rounded ones, so the two paintings of a name keep separate
    // entries even when the numbers agree.
    const std::string exactKey = name + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (auto it = procedural_.find(exactKey); it != procedural_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // A size seen in the previous frame as well holds still: paint the look at exactly that size,
    // which draws much faster than a stretched one. A size that keeps changing (a scale tween)
    // stretches a picture painted at a rounded-up size instead.
    long& seen = sizesSeen_[exactKey];
    // A size first asked for in frame 10 is steady when asked for again in frame 11 or 12, so one
    // skipped frame is forgiven. A second request within frame 10 finds seen == frame_ and doesn't
    // count.
    const bool steady = seen == frame_ - 1 || seen == frame_ - 2;
    if (seen != frame_) seen = frame_;
    if (steady) return Cached(exactKey, w, h, name, true);
    const int maxSide = kind == LookKind::Background ? 1024 : 2048;
    // A moving background of 1600 x 900 halves to 800 x 450 and is painted at 896 x 512.
    const float shrink = kind == LookKind::Background ? 0.5f : 1.f;
    const int qw = SizeStep(pixelW * shrink, maxSide), qh = SizeStep(pixelH * shrink, maxSide);
    return Cached(name + '~' + std::to_string(qw) + 'x' + std::to_string(qh), qw, qh, name, false);
}

SDL_Texture* SpriteCache::Cached(const std::string& key, int w, int h, const std::string& name, bool exact) {
    auto [it, fresh] = procedural_.try_emplace(key);
    it->second.lastUsed = frame_;
    // Paint leaves procedural_ alone, so the iterator survives the call. A null result is kept too
    // and isn't retried while the key stays in use.
    if (fresh) it->second.texture = Paint(name, w, h, exact);
    return it->second.texture;
}

void SpriteCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // Such a size can no longer count as steady: at frame 120 one last seen at 118 stays and one
    // from 117 goes.
    std::erase_if(sizesSeen_, [&](auto& kv) { return kv.second + 2 < frame_; });
    std::erase_if(procedural_, [&](auto& kv) {
        if (kv.second.lastUsed + kKeepFrames >= frame_) return false;
        // Entry doesn't free its texture, so this has to happen before the erase.
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

} // namespace plat
