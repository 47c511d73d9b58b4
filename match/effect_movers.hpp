#pragma once
// General-purpose movers placed on scene objects: a bobbing UI element, a spinner, a timed
// self-destruction, a figure whose animations chain through events, and a timed shield flag.
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace plat {
class RectTransform;
class SkeletonGraphic;
} // namespace plat

// Moves its element to anchored y `posY` over `timeMove` and back, for ever (linear).
class EffectMoveUI : public plat::Behaviour {
public:
    plat::Ref<plat::RectTransform> rectPos;
    float posY = 0;
    float timeMove = 1;

    void Start() override;
};

// Turns about z at `speedMore` degrees per second times `dir`, unless paused.
class RotationObject : public plat::Behaviour {
public:
    bool isPauseRotation = false;
    plat::Vec3 angle; // the rotation remembered at start (x and y kept, z turned)
    int speedMore = 90;
    int dir = 1;

    void Start() override;
    void Update() override;
};

// Removes its object `timeToDie` seconds after its first frame.
class DestroyObject : public plat::Behaviour {
public:
    float timeToDie = 1;

    void Start() override;
};

// A UI figure: the event "idle1" plays "idle_1" once, "idle2" plays "idle_2" once.
class ShowFigure : public plat::Behaviour {
public:
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;

    void Start() override;
};

// A shield flag that switches itself off after `timeShield` seconds; nothing reads it.
class DownTimeShield : public plat::Behaviour {
public:
    float timeShield = 1;
    float sec = 0;
    bool check = false;

    void OnEnable() override;
    void Update() override;
};
