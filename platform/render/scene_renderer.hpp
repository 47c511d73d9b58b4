#pragma once
// Draws a scene onto a display: the world through the main camera (sprites and figures by
// sortingOrder, ties in scene order), then every root canvas by sortingOrder, ties in scene order,
// each drawn depth-first in sibling order (images, filled images, texts with rich text, UI figures,
// canvas-group alpha, RectMask2D clipping).
//
// The drawing size is the display's; plat::Screen must say the same size (the app sets it from the
// window), since canvases and the camera map through it.
#include <memory>
#include <set>
#include <string>

#include "platform/render/procedural_looks.hpp"

namespace plat {

class Display;
class Scene;

struct RenderStats {
    int sprites = 0; // world sprites
    int images = 0;
    int texts = 0;
    int figures = 0; // world and UI
};

class SceneRenderer {
public:
    // The display must outlive the renderer. `shapes` draws the game's own icon looks
    // (procedural_looks.hpp).
    explicit SceneRenderer(Display& display, ShapeLookSource shapes = {});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws one frame (the display's Present shows it in a window).
    void Draw(Scene& scene);
    const RenderStats& lastStats() const { return stats_; }
    // Every sprite name drawn so far as a plain panel: no picture, file or look of its own.
    const std::set<std::string>& panelLooks() const;

private:
    struct Parts;
    Display& display_;
    std::unique_ptr<Parts> parts_;
    RenderStats stats_;
};

} // namespace plat
