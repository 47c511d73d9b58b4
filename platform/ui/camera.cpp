/*
 * Converts between world and screen points for an orthographic view centred on the object's
 * position, and picks the current scene's main camera. Cameras join the UI system's list in Awake
 * and leave it in OnDestroy; main() searches that list.
 */
#include "platform/ui/camera.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/ui_system.hpp"

namespace plat {

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// Zero, negative and non-finite values are ignored, and the earlier aspect stays in force.
void Camera::SetAspect(float aspect) {
    if (aspect > 0 && std::isfinite(aspect)) aspectOverride_ = aspect;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = gameObject().transform().position();
    const float halfH = orthographicSize;
    const float halfW = halfWidth();
    // A view without extent gives the origin instead of dividing by zero.
    if (halfH == 0 || halfW == 0) return {};
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // With eye.y 0, orthographicSize 5 and height 1000, world y 2.5 gives (0.25 + 0.5) * 1000 =
    // 750.
    return {((world.x - eye.x) / halfW * 0.5f + 0.5f) * w, ((world.y - eye.y) / halfH * 0.5f + 0.5f) * h};
}

// Undoes WorldToScreenPoint: 750 of 1000 gives 0.25 * 2 * 5 = 2.5. A screen point has no depth, so
// z is the camera's own.
Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Vec3 eye = gameObject().transform().position();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {eye.x + (screen.x / w - 0.5f) * 2.f * halfWidth(), eye.y + (screen.y / h - 0.5f) * 2.f * orthographicSize,
            eye.z};
}

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    const auto cameras = UiSystem::Live(*scene, &UiSystem::cameras);
    Camera* firstActive = nullptr;
    for (auto* c : cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().tag == "MainCamera") return c;
        if (!firstActive) firstActive = c;
    }
    if (firstActive) return firstActive;
    // With no active camera, the first listed one is returned even though it is inactive.
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::Awake() { UiSystem::Add(UiOf(scene()).cameras, this); }

void Camera::OnDestroy() {
    if (auto* ui = FindUi(scene())) UiSystem::Remove(ui->cameras, this);
}

} // namespace plat
