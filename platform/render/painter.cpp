/*
 * Turns drawing calls into SDL renderer calls at once, in pixel coordinates. Rectangles and
 * upright pictures use SDL's rectangle calls; the other shapes fill vertices_ and indices_ and end
 * in Submit, which draws and empties them, so each shape numbers its corners from 0. Corners are
 * rounded to whole pixels, and a shape in a fully transparent colour draws nothing. Clips form a
 * stack of already intersected rectangles, so each PushClip needs its PopClip.
 */
#include "platform/render/painter.hpp"

#include "platform/render/sprite_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plat {
namespace {

std::uint8_t Channel(float v) {
    // Written as a negated test because an ordered comparison with NaN is false; v <= 0 would let
    // it through to lround.
    if (!(v > 0)) return 0; // also NaN
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.f));
}

// Larger circles get more segments: radius 10 gives the minimum of 10, radius 50 gives 35, and
// from about 92 on it stays at 64.
int CircleSegments(float radius) { return std::clamp(static_cast<int>(radius * 0.7f), 10, 64); }

// The software renderer fills triangles consistently only between whole-pixel corners, so
// corners are snapped to the nearest one: a pixel is then covered when its centre is inside.
float Snap(float v) { return std::round(v); }

SDL_Vertex Vertex(Vec2 p, SDL_Color c, Vec2 uv = {}) { return SDL_Vertex{{Snap(p.x), Snap(p.y)}, c, {uv.x, uv.y}}; }

// A rectangle between the whole-pixel corners nearest to its own: neighbours meet without gaps.
SDL_FRect SnapRect(float x, float y, float w, float h) {
    const float x0 = Snap(x), y0 = Snap(y);
    // The width is the difference of two rounded edges, not a rounded width. x = 0.4 and w = 1.2
    // give 0 to 2, where a neighbour at 1.6 starts too; rounding 1.2 would leave a gap.
    return SDL_FRect{x0, y0, Snap(x + w) - x0, Snap(y + h) - y0};
}

} // namespace

SDL_Color ToSdl(const Color& c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void Painter::Submit(SDL_Texture* texture) {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void Painter::Clear(const Color& c) {
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::FillRect(float x, float y, float w, float h, const Color& c) {
    const SDL_Color s = ToSdl(c);
    if (s.a == 0 || w <= 0 || h <= 0) return;
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    const SDL_FRect r = SnapRect(x, y, w, h);
    // A positive size can still round to nothing: x = 2.1 with w = 0.3 spans 2 to 2, while x = 2.3
    // spans 2 to 3.
    if (r.w > 0 && r.h > 0) SDL_RenderFillRectF(renderer_, &r);
}

void Painter::FillConvex(const Vec2* points, int count, const Color& c) {
    const SDL_Color s = ToSdl(c);
    if (s.a == 0 || count < 3) return;
    for (int i = 0; i < count; ++i) vertices_.push_back(Vertex(points[i], s));
    // A fan from corner 0: four corners give (0, 1, 2) and (0, 2, 3). This relies on the shape
    // being convex.
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    Submit(nullptr);
}

void Painter::Line(Vec2 a, Vec2 b, float thickness, const Color& c) {
    const Vec2 d = b - a;
    const float len = Length(d);
    if (len <= 0) return;
    const Vec2 n{-d.y / len * thickness * 0.5f, d.x / len * thickness * 0.5f};
    const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
    FillConvex(quad, 4, c);
}

void Painter::FillEllipse(Vec2 center, float rx, float ry, float rotationRadians, const Color& c) {
    const SDL_Color s = ToSdl(c);
    if (s.a == 0 || rx <= 0 || ry <= 0) return;
    const int n = CircleSegments(std::max(rx, ry));
    const float cr = std::cos(rotationRadians), sr = std::sin(rotationRadians);
    vertices_.push_back(Vertex(center, s));
    for (int i = 0; i < n; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        const float x = std::cos(t) * rx, y = std::sin(t) * ry;
        vertices_.push_back(Vertex({center.x + x * cr - y * sr, center.y + x * sr + y * cr}, s));
        // The modulo closes the rim: with n = 10 the last triangle is (0, 10, 1).
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    Submit(nullptr);
}

void Painter::FillCircle(Vec2 center, float radius, const Color& c) { FillEllipse(center, radius, radius, 0, c); }

void Painter::RingCircle(Vec2 center, float radius, float thickness, const Color& c) {
    const SDL_Color s = ToSdl(c);
    if (s.a == 0 || radius <= 0) return;
    const int n = CircleSegments(radius);
    // The ring grows inwards from the radius; a thickness of the radius or more becomes a full
    // disc.
    const float inner = std::max(0.f, radius - thickness);
    for (int i = 0; i < n; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        const Vec2 dir{std::cos(t), std::sin(t)};
        vertices_.push_back(Vertex(center + dir * radius, s));
        vertices_.push_back(Vertex(center + dir * inner, s));
        // Even indices are on the outer rim and odd ones on the inner, so each step joins two
        // pairs with two triangles.
        const int o = 2 * i, p = 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {o, p, o + 1, o + 1, p, p + 1});
    }
    Submit(nullptr);
}

namespace {
// A full-colour picture keeps its colours: only the tint's alpha applies.
SDL_Color TintFor(SDL_Texture* texture, const Color& c) {
    SDL_Color s = ToSdl(c);
    // The mark is recognised by its address in the texture's user data. The null test comes first
    // because TexturedConvex may pass no texture.
    if (texture && SDL_GetTextureUserData(texture) == SpriteCache::FullColourMark()) s.r = s.g = s.b = 255;
    return s;
}
} // namespace

void Painter::Texture(SDL_Texture* texture, const Vec2 quad[4], const Color& c, Vec2 uv0, Vec2 uv1) {
    const SDL_Color s = TintFor(texture, c);
    if (!texture || s.a == 0) return;
    // Axis-aligned and whole: a plain copy is much faster than triangles in the software renderer.
    const bool axisAligned = quad[0].y == quad[1].y && quad[1].x == quad[2].x && quad[2].y == quad[3].y &&
                             quad[3].x == quad[0].x && quad[1].x > quad[0].x && quad[3].y > quad[0].y;
    // The comparisons are exact and demand left to right and top to bottom, so mirrored or turned
    // quads take the triangle path.
    if (axisAligned) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const SDL_Rect src{static_cast<int>(std::lround(uv0.x * static_cast<float>(tw))),
                           static_cast<int>(std::lround(uv0.y * static_cast<float>(th))),
                           static_cast<int>(std::lround((uv1.x - uv0.x) * static_cast<float>(tw))),
                           static_cast<int>(std::lround((uv1.y - uv0.y) * static_cast<float>(th)))};
        if (src.w <= 0 || src.h <= 0) return;
        const SDL_FRect dst = SnapRect(quad[0].x, quad[0].y, quad[1].x - quad[0].x, quad[3].y - quad[0].y);
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_SetTextureColorMod(texture, s.r, s.g, s.b);
        SDL_SetTextureAlphaMod(texture, s.a);
        // Without transparency a plain copy does: much faster than blending in the software renderer.
        const bool opaque = s.a == 255 && SDL_GetTextureUserData(texture) == SpriteCache::kOpaque;
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    vertices_.push_back(Vertex(quad[0], s, {uv0.x, uv0.y}));
    vertices_.push_back(Vertex(quad[1], s, {uv1.x, uv0.y}));
    vertices_.push_back(Vertex(quad[2], s, {uv1.x, uv1.y}));
    vertices_.push_back(Vertex(quad[3], s, {uv0.x, uv1.y}));
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    Submit(texture);
}

void Painter::TexturedConvex(SDL_Texture* texture, const Vec2* points, const Vec2* uvs, int count, const Color& c) {
    const SDL_Color s = TintFor(texture, c);
    if (s.a == 0 || count < 3) return;
    for (int i = 0; i < count; ++i) vertices_.push_back(Vertex(points[i], s, uvs[i]));
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    Submit(texture);
}

void Painter::PushClip(float x, float y, float w, float h) {
    // The range is limited first because casting a float that int cannot hold is undefined. Edges
    // round outwards: x = 2.3 and w = 4.2 keep pixels 2 to 6, a width of 5.
    SDL_Rect r{static_cast<int>(std::floor(std::clamp(x, -1e6f, 1e6f))), static_cast<int>(std::floor(std::clamp(y, -1e6f, 1e6f))),
               0, 0};
    r.w = std::max(0, static_cast<int>(std::ceil(std::clamp(x + w, -1e6f, 1e6f))) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(std::clamp(y + h, -1e6f, 1e6f))) - r.y);
    if (!clips_.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = SDL_Rect{0, 0, 0, 0};
        r = both;
    }
    // Stored even when empty, so pops stay paired and clips inside it stay empty too.
    clips_.push_back(r);
    // An empty clip rectangle would mean "no clipping" to SDL: keep a 0-size one off-screen instead.
    const SDL_Rect apply = r.w > 0 && r.h > 0 ? r : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &apply);
}

void Painter::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    // With no clip left, null turns clipping off. Otherwise the outer entry is put back as it is,
    // since it was intersected when pushed.
    if (clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
    else {
        const SDL_Rect r = clips_.back();
        const SDL_Rect apply = r.w > 0 && r.h > 0 ? r : SDL_Rect{-10, -10, 1, 1};
        SDL_RenderSetClipRect(renderer_, &apply);
    }
}

} // namespace plat
