#pragma once
// Internal to platform/render: drawing primitives in pixels (origin top-left, y down) over an
// SDL renderer. Shapes other than axis-aligned rectangles go through SDL's triangle geometry,
// which the software renderer supports as well.
#include <SDL.h>

#include <vector>

#include "platform/core/math.hpp"

namespace plat {

SDL_Color ToSdl(const Color& c);

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer() const { return renderer_; }

    void Clear(const Color& c);
    void FillRect(float x, float y, float w, float h, const Color& c);
    // A convex polygon given in order (a quad of a rotated rectangle, a triangle, a diamond...).
    void FillConvex(const Vec2* points, int count, const Color& c);
    // A bar of this thickness from a to b (square ends; add circles for round joints).
    void Line(Vec2 a, Vec2 b, float thickness, const Color& c);
    void FillCircle(Vec2 center, float radius, const Color& c);
    void FillEllipse(Vec2 center, float rx, float ry, float rotationRadians, const Color& c);
    void RingCircle(Vec2 center, float radius, float thickness, const Color& c);
    // A texture onto the quad corners (top-left, top-right, bottom-right, bottom-left), tinted by c.
    // uv0/uv1 pick a part of the texture (0..1), for filled images.
    void Texture(SDL_Texture* texture, const Vec2 quad[4], const Color& c, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
    // A convex polygon with a texture coordinate per corner (texture may be null: colour only).
    void TexturedConvex(SDL_Texture* texture, const Vec2* points, const Vec2* uvs, int count, const Color& c);
    // Clipping in pixels; the stack nests (each clip is intersected with the one outside it).
    void PushClip(float x, float y, float w, float h);
    void PopClip();

private:
    void Submit(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> clips_;
};

} // namespace plat
