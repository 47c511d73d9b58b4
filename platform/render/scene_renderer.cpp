/*
 * Draws one frame of a scene from back to front: the chosen camera's background colour, then its
 * world, then the canvases by sortingOrder. Parts keeps the painter, text engine and sprite cache
 * alive between frames, while Draw builds a FrameContext over them for each frame and tells the
 * text and sprites when it ends. Without an active camera the frame is cleared to black and only
 * canvases are drawn.
 */
#include "platform/render/scene_renderer.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/render/display.hpp"
#include "platform/render/display_impl.hpp"
#include "platform/render/frame_context.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"

namespace plat {
namespace {

// The camera tagged "MainCamera" if one is active, else the first active one.
const Camera* PickCamera(Scene& scene) {
    const Camera* first = nullptr;
    for (Camera* c : UiOf(scene).cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

void CollectCanvases(GameObject& object, std::vector<Canvas*>& out) {
    // An inactive or destroyed object hides everything under it, whereas a disabled canvas does
    // not stop the search below it.
    if (!object.activeSelf() || object.destroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        out.push_back(canvas); // canvases inside it are drawn as part of it
        return;
    }
    for (GameObject* child : object.children()) CollectCanvases(*child, out);
}

} // namespace

Color Tinted(Color c, float alpha) {
    c.a = std::clamp(c.a, 0.f, 1.f) * alpha;
    return c;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct SceneRenderer::Parts {
    Parts(SDL_Renderer* r, ShapeLookSource shapes) : painter(r), text(r), sprites(r, std::move(shapes)) {}
    Painter painter;
    TextEngine text;
    SpriteCache sprites;
};

SceneRenderer::SceneRenderer(Display& display, ShapeLookSource shapes)
    : display_(display), parts_(std::make_unique<Parts>(display.impl().renderer, std::move(shapes))) {}

// Defined here because unique_ptr can only delete Parts where the type is complete.
SceneRenderer::~SceneRenderer() = default;

const std::set<std::string>& SceneRenderer::panelLooks() const { return parts_->sprites.panelLooks(); }

void SceneRenderer::Draw(Scene& scene) {
    stats_ = {};
    FrameContext frame{parts_->painter, parts_->text, parts_->sprites, stats_, static_cast<float>(display_.width()),
                       static_cast<float>(display_.height())};
    const Camera* camera = PickCamera(scene);
    frame.painter.Clear(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    if (camera) DrawWorld(frame, scene, *camera);

    std::vector<Canvas*> canvases;
    for (GameObject* root : scene.roots()) CollectCanvases(*root, canvases);
    // The stable sort keeps tree order for equal values: orders 0, 1, 0 for A, B, C draw as A, C,
    // B.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) DrawCanvas(frame, *canvas);

    parts_->text.EndFrame();
    parts_->sprites.EndFrame();
}

} // namespace plat
