#pragma once
// EffectUI: scale and fade effects on UI images, UI texts and world sprites. A scale sets the
// same value on every axis. Each operation starts its tweens at once; the action, when given,
// runs once when the named tween completes: the fade for a fade alone, otherwise the scale
// (ScaleAndFadeAndLoop: after the last of its `loop` passes, each pass restarting from the start
// value, both tweens linear).
#include <functional>

#include "platform/anim/tween.hpp"
#include "platform/core/behaviour.hpp"

namespace plat {
class Image;
class SpriteRenderer;
class Text;
} // namespace plat

namespace Core::Dialog {

class EffectUI : public plat::Behaviour {
public:
    using Action = std::function<void()>;

    Action _okCallback; // not read

    class EffImageManager {
    public:
        static plat::Tween Scale(plat::Image& img, float value, float time, Action action = {});
        static plat::Tween Fade(plat::Image& img, float value, float time, Action action = {});
        static plat::Tween ScaleAndFade(plat::Image& img, float valueScale, float timeScale, float valueFade, float timeFade,
                                        Action action = {});
        static plat::Tween ScaleAndFadeAndLoop(plat::Image& img, float valueScale, float timeScale, float valueFade,
                                               float timeFade, int loop, Action action = {});
    };

    class EffTextManager {
    public:
        static plat::Tween Fade(plat::Text& text, float value, float time, Action action = {});
        static plat::Tween ScaleAndFade(plat::Text& txt, float valueScale, float timeScale, float valueFade, float timeFade,
                                        Action action = {});
    };

    class EFFSpriteManager {
    public:
        static plat::Tween ScaleAndFade(plat::SpriteRenderer& img, float valueScale, float timeScale, float valueFade,
                                        float timeFade, Action action = {});
    };
};

} // namespace Core::Dialog
