/*
 * Turns pointer input into line segments with box colliders. Update drives it: a press stores
 * startPos and creates a renderer when `line` is empty, and the release stores endPos, calls
 * addColliderToLine and then empties `line`. The collider step reads `line` and both end points,
 * so it must run after endPos is stored and before the handle is cleared.
 */
#include "match/draw_line_render.hpp"

#include <cmath>

#include "core/utils.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/line_renderer.hpp"
#include "platform/ui/physics2d.hpp"

namespace {
constexpr float kLineWidth = 0.1f;
constexpr float kColliderDepth = 0.1f;
} // namespace

void DrawLineRender::Update() {
    const plat::Camera* camera = plat::Camera::main();
    if (camera == nullptr) return;
    mousePos = camera->ScreenToWorldPoint(plat::Input::mousePosition());
    mousePos.z = 0;
    if (plat::Input::GetMouseButtonDown(0)) {
        if (!line) createLine();
        if (plat::LineRenderer* drawn = line.get()) drawn->SetPosition(0, mousePos);
        startPos = mousePos;
    } else if (plat::Input::GetMouseButtonUp(0) && line) {
        line->SetPosition(1, mousePos);
        endPos = mousePos;
        addColliderToLine();
        // Only the handle is emptied: the finished line stays in the scene, and the next press
        // creates a new object.
        line = {};
    } else if (plat::Input::GetMouseButton(0) && line) {
        line->SetPosition(1, mousePos);
    }
}

void DrawLineRender::createLine() {
    plat::LineRenderer& drawn = scene().CreateObject("Line").AddComponent<plat::LineRenderer>();
    drawn.material = "Diffuse";
    drawn.SetPositionCount(2);
    drawn.startWidth = drawn.endWidth = kLineWidth;
    drawn.startColor = drawn.endColor = plat::Color{0, 0, 0, 1};
    drawn.useWorldSpace = true;
    line = drawn.ref<plat::LineRenderer>();
}

void DrawLineRender::addColliderToLine() {
    plat::LineRenderer* drawn = line.get();
    if (drawn == nullptr) return;
    plat::GameObject& holder = scene().CreateObject("Collider", &drawn->gameObject());
    plat::Collider2D& box = holder.AddComponent<plat::Collider2D>();
    box.shape = plat::Collider2D::Shape::Box;
    const plat::Vec3 along = endPos - startPos;
    box.size = {std::hypot(along.x, along.y), kColliderDepth};
    holder.transform().SetPosition((startPos + endPos) * 0.5f);
    // ColliderAngle is a world angle, so the parent line's rotation is taken off to get the local
    // one.
    holder.transform().localRotation = ColliderAngle(startPos, endPos) - drawn->transform().rotation();
}

float DrawLineRender::ColliderAngle(plat::Vec3 start, plat::Vec3 end) {
    const float dx = std::abs(end.x - start.x), dy = std::abs(end.y - start.y);
    if (dx == 0 && dy == 0) return 0;
    // Absolute differences keep the angle within 0 to 90, so the slope's sign is put back below.
    // From (0,4) to (3,0) gives 53.13, returned as -53.13; the reverse drag gives the same.
    const float angle = std::atan2(dy, dx) * Core::Util::Utils::Rad2Deg;
    const bool fallsRight = start.x < end.x && start.y > end.y;
    const bool risesLeft = start.x > end.x && start.y < end.y;
    return fallsRight || risesLeft ? -angle : angle;
}
