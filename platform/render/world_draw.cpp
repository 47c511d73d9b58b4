// The world through the orthographic camera: sprites, figures and lines, back to front by sortingOrder,
// ties in scene order. Objects under a canvas belong to the UI and are not drawn here.
#include <algorithm>
#include <vector>

#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/frame_context.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/line_renderer.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/sprite_renderer.hpp"

namespace plat {
namespace {

// One thing to draw. Collect fills exactly one of the three pointers through a positional braced
// list, so the members' order must match its push_back calls. The pointers are borrowed from the
// scene and serve only for one DrawWorld call.
struct WorldItem {
    int order = 0;
    int sequence = 0;
    SpriteRenderer* sprite = nullptr;
    SkeletonAnimation* figure = nullptr;
    LineRenderer* line = nullptr;
};

// Walks the tree depth first, a parent before its children, which puts the list in scene order. An
// inactive or destroyed object takes its whole subtree out.
void Collect(GameObject& object, std::vector<WorldItem>& out) {
    if (!object.activeSelf() || object.destroyed()) return;
    if (object.GetComponent<Canvas>()) return;
    for (const auto& c : object.components()) {
        // A disabled component is left out alone; the object's children are still visited.
        if (!c->enabled()) continue;
        if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()))
            out.push_back({s->sortingOrder, static_cast<int>(out.size()), s, nullptr});
        else if (auto* f = dynamic_cast<SkeletonAnimation*>(c.get()))
            out.push_back({f->sortingOrder, static_cast<int>(out.size()), nullptr, f});
        else if (auto* l = dynamic_cast<LineRenderer*>(c.get()))
            out.push_back({l->sortingOrder, static_cast<int>(out.size()), nullptr, nullptr, l});
    }
    for (GameObject* child : object.children()) Collect(*child, out);
}

// Projects the sprite's four corners to pixels and draws the texture over them. A fully
// transparent sprite returns before any lookup.
void DrawSprite(FrameContext& frame, const Camera& camera, SpriteRenderer& sprite) {
    const Color color = sprite.color;
    if (color.a <= 0) return;
    const SpriteInfo info = Sprites::Get(sprite.sprite);
    const float hw = info.worldWidth() * 0.5f, hh = info.worldHeight() * 0.5f;
    const Transform& t = sprite.transform();
    const Vec2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}}; // top-left, clockwise
    Vec2 quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = frame.ScreenToPixel(camera.WorldToScreenPoint(t.TransformPoint(Vec3(local[i]))));
    // Edge lengths of the projected quad, so they hold for a rotated sprite too.
    const float pw = Length(quad[1] - quad[0]), ph = Length(quad[3] - quad[0]);
    // Only a sprite tiny in both directions is dropped: 0.2 by 0.3 pixels is skipped, 0.2 by 40 is
    // still drawn.
    if (pw < 0.5f && ph < 0.5f) return;
    SDL_Texture* texture = frame.sprites.Get(sprite.sprite, pw, ph);
    // A flip swaps the ends of the texture range and leaves the quad in place: with flipX the left
    // corners take u = 1 and the right ones u = 0.
    Vec2 uv0{sprite.flipX ? 1.f : 0.f, sprite.flipY ? 1.f : 0.f};
    Vec2 uv1{sprite.flipX ? 0.f : 1.f, sprite.flipY ? 0.f : 1.f};
    if (sprite.flipX || sprite.flipY) {
        const Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
        frame.painter.TexturedConvex(texture, quad, uvs, 4, color);
    } else {
        frame.painter.Texture(texture, quad, color);
    }
    ++frame.stats.sprites;
}

void DrawLine(FrameContext& frame, const Camera& camera, const LineRenderer& line) {
    if (line.startColor.a <= 0 || line.positionCount() < 2) return;
    auto toPixel = [&](Vec3 world) { return frame.ScreenToPixel(camera.WorldToScreenPoint(world)); };
    const Vec3 first = line.WorldPosition(0);
    const float width = (line.startWidth + line.endWidth) * 0.5f;
    // The width is turned into pixels by projecting a step of that length along world x. Widths
    // 0.1 and 0.3 average to 0.2, which is 20 pixels where a world unit covers 100; each segment
    // gets this one thickness.
    const float thickness = Length(toPixel(first + Vec3(width, 0)) - toPixel(first));
    for (int i = 1; i < line.positionCount(); ++i)
        frame.painter.Line(toPixel(line.WorldPosition(i - 1)), toPixel(line.WorldPosition(i)), thickness, line.startColor);
}

void DrawWorldFigure(FrameContext& frame, const Camera& camera, SkeletonAnimation& figure) {
    const Transform& t = figure.transform();
    auto toPixel = [&](Vec2 p) {
        return frame.ScreenToPixel(camera.WorldToScreenPoint(t.TransformPoint(Vec3(figure.FigureToLocal(p)))));
    };
    const Vec2 here = frame.ScreenToPixel(camera.WorldToScreenPoint(t.position()));
    // The pixel offset from the figure's present position to another world position: a point at
    // pixel (100, 50) with the figure at (120, 50) gives (-20, 0).
    auto trailShift = [&](const Vec3& then) { return frame.ScreenToPixel(camera.WorldToScreenPoint(then)) - here; };
    DrawFigure(frame, figure, toPixel, trailShift, 1);
}

} // namespace

void DrawWorld(FrameContext& frame, Scene& scene, const Camera& camera) {
    std::vector<WorldItem> items;
    for (GameObject* root : scene.roots()) Collect(*root, items);
    // The sort must be stable: equal orders keep the sequence in which Collect found them.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    for (const WorldItem& item : items) {
        if (item.sprite) DrawSprite(frame, camera, *item.sprite);
        else if (item.line) DrawLine(frame, camera, *item.line);
        else DrawWorldFigure(frame, camera, *item.figure);
    }
}

} // namespace plat
