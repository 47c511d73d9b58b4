#pragma once
// Internal to platform/render: what the drawing code of one frame shares.
#include <functional>

#include "platform/core/math.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sprite_cache.hpp"
#include "platform/render/text_engine.hpp"

namespace plat {

class Camera;
class Canvas;
class Scene;
struct FigurePose;
struct Afterimage;
class SkeletonComponent;

struct FrameContext {
    Painter& painter;
    TextEngine& text;
    SpriteCache& sprites;
    RenderStats& stats;
    float width = 0, height = 0; // pixels

    // Screen points have y up from the bottom; pixels y down from the top.
    Vec2 ScreenToPixel(Vec2 screen) const { return {screen.x, height - screen.y}; }
};

Color Tinted(Color c, float alpha);
Color Multiply(Color a, Color b);

// World sprites and figures of the scene, through the camera.
void DrawWorld(FrameContext& frame, Scene& scene, const Camera& camera);
// One root canvas and everything below it.
void DrawCanvas(FrameContext& frame, Canvas& canvas);

// A figure's pose, and its afterimage trail when that is on. `toPixel` maps figure space to pixels
// where the figure stands now; `trailShift` gives the pixel offset of a trail copy taken with the
// figure at another world position.
void DrawFigure(FrameContext& frame, const SkeletonComponent& figure, const std::function<Vec2(Vec2)>& toPixel,
                const std::function<Vec2(const Vec3&)>& trailShift, float alpha);

} // namespace plat
