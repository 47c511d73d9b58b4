#pragma once
// Keeps the six position buttons over their target positions, whatever the screen ratio: when the
// HUD shows, and again whenever the screen size changes, each button's centre is put where the
// camera shows its spawner, raised to the middle of an enemy standing there.
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

namespace plat {
class Camera;
class Canvas;
class RectTransform;
} // namespace plat

class TargetButtonLayout : public plat::Behaviour {
public:
    // How far above a spawner's point (its enemy's feet) a button's centre sits, in world units.
    static constexpr float kRaise = 0.7f;

    plat::Ref<plat::Camera> camera;
    plat::Ref<plat::Canvas> canvas;
    std::vector<plat::Ref<plat::GameObject>> positions; // the spawner objects
    std::vector<plat::Ref<plat::RectTransform>> buttons;

    void OnEnable() override { Place(); }
    void Update() override;
    void Place();

private:
    int placedWidth_ = 0, placedHeight_ = 0;
};
