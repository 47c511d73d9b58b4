#pragma once
// Keeps the six position buttons over their target positions, whatever the screen ratio: when the
// HUD shows, and again whenever the screen size changes, each button's centre is put where the
// camera shows its spawner (where an enemy standing there has its middle).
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
