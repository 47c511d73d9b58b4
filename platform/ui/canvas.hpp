#pragma once
// Canvases hold the UI. A canvas fills the screen; with a CanvasScaler on the same object its
// units follow the reference resolution (the width-or-height match), else one unit is one pixel.
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace plat {

class Camera;

class Canvas : public Behaviour {
public:
    // Canvases draw and catch input in this order (higher on top), then in scene order.
    int sortingOrder = 0;

    // Screen pixels per canvas unit (the scaler's factor, or 1 without a scaler).
    float scaleFactor() const;
    // The canvas's full size in canvas units.
    Vec2 size() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

    void Awake() override;
    void OnDestroy() override;
};

class CanvasScaler : public Behaviour {
public:
    Vec2 referenceResolution{1280, 720};
    // 0 matches the width, 1 the height, in between interpolates in log space.
    float matchWidthOrHeight = 0.5f;

    float scaleFactor() const;
    // The screen size in canvas units.
    Vec2 canvasSize() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
};

// A world point seen through the camera, as a point of the canvas; and back (z = the camera's z).
Vec2 WorldToCanvas(const Camera& camera, const Canvas& canvas, Vec3 world);
Vec3 CanvasToWorld(const Camera& camera, const Canvas& canvas, Vec2 canvasPoint);

} // namespace plat
