#pragma once
// The match's pooled feedback: miss marks, paint splashes, point texts, coin texts and the menu's
// coin burst. Each runs its whole sequence every time its instance is taken from the pool and
// returns the instance to the pool when it is done.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

namespace plat {
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
} // namespace plat

// Fades in, nudges 2 units toward the centre, stays 0.2 s, fades out over 0.8 s.
class EffMiss : public plat::Behaviour {
public:
    plat::Ref<plat::RectTransform> rec;
    plat::Ref<plat::Image> img;

    void OnEnable() override;

private:
    plat::Routine IEStartFade();
};

// Lands a little toward the centre at a random angle and look, stays 1 s, fades over 20 s.
class EffPaint : public plat::Behaviour {
public:
    std::vector<std::string> lstSprPaints;
    plat::Ref<plat::SpriteRenderer> imgPaint;
    plat::Ref<plat::GameObject> trans; // the moved object

    void OnEnable() override;

private:
    plat::Routine IEStartFade();
};

// Rises 1 unit over 1 s (recycled when the rise ends) while fading out from 0.2 s.
class EffectTextFlyIngame : public plat::Behaviour {
public:
    plat::Ref<plat::RectTransform> rec;
    plat::Ref<plat::Text> txt;

    void OnEnable() override;

private:
    plat::Routine IEStartFade();
};

// Shows 0.5 s, then fades out over 4 s while moving to anchored y -144.
class effTextGetCoin : public plat::Behaviour {
public:
    plat::Ref<plat::Text> txt;
    plat::Ref<plat::RectTransform> rec;

    void OnEnable() override;

private:
    plat::Routine IEStartShow();
};

// The menu kill's coin burst: back to the pool after 1 s.
class EffectCoin : public plat::Behaviour {
public:
    void OnEnable() override;

private:
    plat::Routine IERecycle();
};

// Moves an element or a world point toward the screen's centre line by `amount` (x of exactly 0
// counts as right of the centre).
float TowardCentre(float x, float amount);
