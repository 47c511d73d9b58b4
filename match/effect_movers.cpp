/*
 * Five independent behaviours that share no state. The bobbing, the self-destruction and the
 * animation chaining are set up once in Start and then run by a tween, a timer or an event, while
 * the spinner and the shield flag add up frame time in Update.
 */
#include "match/effect_movers.hpp"

#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/tween_ui.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/rect_transform.hpp"

void EffectMoveUI::Start() {
    if (plat::RectTransform* rect = rectPos.get())
        plat::DOAnchorPosY(*rect, posY, timeMove).SetEase(plat::Ease::Linear).SetLoops(-1, plat::LoopType::Yoyo);
}

void RotationObject::Start() { angle = {0, 0, transform().localRotation}; }

void RotationObject::Update() {
    if (isPauseRotation) return;
    // With speedMore 90, dir -1 and a frame of 0.02 s the angle changes by -1.8 degrees.
    angle.z += plat::Time::deltaTime() * static_cast<float>(speedMore) * static_cast<float>(dir);
    transform().localRotation = angle.z;
}

void DestroyObject::Start() {
    RegisterMethod("DestroySelf", [this] { scene().Destroy(gameObject()); });
    Invoke("DestroySelf", timeToDie); // goes on whether or not the object stays active
}

void ShowFigure::Start() {
    plat::SkeletonGraphic* figure = skeletonGraphic.get();
    if (!figure) return;
    // The callback captures a handle rather than the figure's pointer, so it can test on each
    // event whether the figure still exists.
    plat::Ref<plat::SkeletonGraphic> ref = skeletonGraphic;
    figure->AnimationState().Event += [ref](plat::TrackEntry&, const plat::AnimationEvent& e) {
        plat::SkeletonGraphic* f = ref.get();
        if (!f) return;
        if (e.name == "idle1") f->AnimationState().SetAnimation(0, "idle_1", false);
        else if (e.name == "idle2") f->AnimationState().SetAnimation(0, "idle_2", false);
    };
}

void DownTimeShield::OnEnable() {
    check = true;
    sec = 0;
}

void DownTimeShield::Update() {
    if (!check) return;
    sec += plat::Time::deltaTime();
    if (sec >= timeShield) {
        check = false;
        sec = 0;
    }
}
