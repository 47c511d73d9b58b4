/*
 * Converts between screen pixels and canvas units with one scale factor, and between canvas units
 * and world points by going through screen pixels. A canvas takes the factor from an enabled
 * CanvasScaler on its own object, else 1. The scaler works it out anew from the screen size at
 * each call, so no factor is stored here. Awake and OnDestroy add the canvas to and remove it from
 * the scene's UI list.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/ui_system.hpp"

namespace plat {
namespace {
Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
} // namespace

float Canvas::scaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.f;
}

Vec2 Canvas::size() const { return ScreenSize() * (1.f / scaleFactor()); }
Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return screen * (1.f / scaleFactor()); }
Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

void Canvas::Awake() { UiSystem::Add(UiOf(scene()).canvases, this); }

void Canvas::OnDestroy() {
    if (auto* ui = FindUi(scene())) UiSystem::Remove(ui->canvases, this);
}

float CanvasScaler::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    const Vec2 screen = ScreenSize();
    // Interpolating the logarithms keeps the factor between the two ratios in a balanced way:
    // halfway between "twice as wide" and "half as high" is a factor of 1.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // With a 1280x720 reference, a 2560x720 screen and match 0.5, the logarithms are 1 and 0, so
    // the factor is 2^0.5, about 1.41.
    const float factor = std::exp2(logWidth + (logHeight - logWidth) * match);
    // A screen 0 pixels wide and high makes the factor NaN, which also fails this test. Callers
    // divide by the result, so it must not be 0.
    return factor > 0 ? factor : 1.f;
}

Vec2 CanvasScaler::canvasSize() const { return ScreenSize() * (1.f / scaleFactor()); }
Vec2 CanvasScaler::ScreenToCanvas(Vec2 screen) const { return screen * (1.f / scaleFactor()); }
Vec2 CanvasScaler::CanvasToScreen(Vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

Vec2 WorldToCanvas(const Camera& camera, const Canvas& canvas, Vec3 world) {
    return canvas.ScreenToCanvas(camera.WorldToScreenPoint(world));
}

Vec3 CanvasToWorld(const Camera& camera, const Canvas& canvas, Vec2 canvasPoint) {
    return camera.ScreenToWorldPoint(canvas.CanvasToScreen(canvasPoint));
}

} // namespace plat
