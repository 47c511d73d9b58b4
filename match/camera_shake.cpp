/*
 * Stretches the listed sprites over the camera's view and runs a shake that fades out. Both
 * ShakeCamera forms set the starting values and share one Shake routine, which isRunning keeps to
 * a single copy. The routine reads the fields anew each frame, so a call made during a shake
 * alters the running one.
 */
#include "match/camera_shake.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/sprite_renderer.hpp"

namespace {

// A uniform point inside the unit sphere, by rejection.
plat::Vec3 InsideUnitSphere() {
    // Points are drawn in the cube around the sphere and those outside are thrown away. About 52
    // percent are kept, so it takes two tries on average.
    for (;;) {
        const plat::Vec3 p{plat::Random::Range(-1.f, 1.f), plat::Random::Range(-1.f, 1.f), plat::Random::Range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

} // namespace

void CameraShake::Awake() {
    // The first one to wake keeps the role, and OnDestroy clears it only for its holder.
    if (!instance) instance = this;
    if (const plat::Camera* camera = plat::Camera::main()) {
        CAMERA_HEIGHT = 2 * camera->orthographicSize;
        CAMERA_WIDTH = CAMERA_HEIGHT * camera->aspect();
    }
}

void CameraShake::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CameraShake::Start() {
    const plat::Camera* camera = plat::Camera::main();
    // The orthographic size is half the view's height, so a size of 5 gives 10 units.
    height = camera ? 2 * camera->orthographicSize : 0;
    width = height * static_cast<float>(plat::Screen::width()) / static_cast<float>(plat::Screen::height());
    for (const auto& ref : lstSprSize) {
        plat::SpriteRenderer* renderer = ref.get();
        if (!renderer || renderer->sprite.empty()) continue;
        const plat::SpriteInfo info = plat::Sprites::Get(renderer->sprite);
        const float w = info.worldWidth(), h = info.worldHeight();
        // Skips sprites without a size, which would divide by zero below.
        if (w <= 0 || h <= 0) continue;
        // A view 10 high over a sprite 4 high gives a scale of 2.5. Each axis is scaled
        // separately, so the sprite's proportions may change.
        renderer->transform().localScale = {width / w, height / h, 0};
    }
    if (debugMode) ShakeCamera();
    tempRo = {60, 0, 0};
}

void CameraShake::ShakeCamera() {
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    if (!isRunning) StartCoroutine(Shake());
}

// Adds to what is left of a running shake: 0.5 remaining plus 1 gives 1.5, which also becomes the
// new start, so the fade begins again from full strength.
void CameraShake::ShakeCamera(float amount, float duration) {
    shakeAmount += amount;
    startAmount = shakeAmount;
    shakeDuration += duration;
    startDuration = shakeDuration;
    if (!isRunning) StartCoroutine(Shake());
}

plat::Routine CameraShake::Shake() {
    isRunning = true;
    while (shakeDuration > 0.01f) {
        const plat::Vec3 angles = InsideUnitSphere() * shakeAmount;
        const plat::Vec3 target{angles.x, angles.y, 0};
        // The part of the duration still left scales the strength: 1.5 left of 2 gives 0.75 of
        // startAmount.
        shakePercentage = startDuration != 0 ? shakeDuration / startDuration : 0;
        shakeAmount = startAmount * shakePercentage;
        const float dt = plat::Time::deltaTime();
        // Removes a share of the remainder each frame, so 1 becomes 0.98 at a step of 0.02 s. The
        // value only nears 0, which is why the loop stops at 0.01.
        shakeDuration = std::lerp(shakeDuration, 0.f, dt);
        if (smooth) {
            const float k = dt * smoothAmount;
            rotation = {std::lerp(rotation.x, target.x, k), std::lerp(rotation.y, target.y, k),
                        std::lerp(rotation.z, target.z, k)};
        } else {
            rotation = rotation + target;
        }
        ApplyRotation();
        co_await plat::NextFrame();
    }
    shakeAmount = 0;
    shakeDuration = 0;
    rotation = haveRota ? plat::Vec3{60, 0, 0} : plat::Vec3{};
    ApplyRotation();
    isRunning = false;
}

void CameraShake::ApplyRotation() { transform().localRotation = rotation.z; }
