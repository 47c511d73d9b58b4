#pragma once
// Stretches the playfield's background sprites over the camera view, and a camera shake that
// runs only in debug mode.
//
// Our transforms turn about z alone, so the shake's tilt about x and y is kept here as `rotation`
// (degrees about x, y, z); the transform takes its z part, which a shake leaves at 0.
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace plat {
class SpriteRenderer;
}

class CameraShake : public plat::Behaviour {
public:
    static inline float CAMERA_WIDTH = 0;
    static inline float CAMERA_HEIGHT = 0;
    static inline CameraShake* instance = nullptr;

    bool debugMode = false;
    float shakeAmount = 0;
    float shakeDuration = 0;
    float shakePercentage = 0;
    float startAmount = 0, startDuration = 0;
    float height = 0, width = 0;
    bool isRunning = false;
    bool smooth = false;
    float smoothAmount = 5;
    plat::Vec3 tempRo;
    std::vector<plat::Ref<plat::SpriteRenderer>> lstSprSize;
    bool haveRota = false;

    plat::Vec3 rotation; // the object's local rotation, degrees about x, y, z

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShakeCamera();
    void ShakeCamera(float amount, float duration);

private:
    plat::Routine Shake();
    void ApplyRotation();
};

// A camera component without behaviour.
class CameraResize : public plat::Behaviour {};
