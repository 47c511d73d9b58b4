#pragma once
// DialogHandler: slides and scales a panel through tweens and runs named handlers when a slide
// ends. The screens use its two static moves: the settings screen slides its panels up and down
// (RunAnimationYObject) and the menu walks its boss across the screen (RunAnimationXObject).
//
// Every operation starts its tween at once and returns it; an action, when one is given, runs
// once when that tween completes (a killed tween runs none). Easing is the tween default, except
// for RunAnimationXObject, which is linear. Handlers are kept by explicit names: a name is added
// once (a second add is an error and keeps the first), and running a name nobody added, or the
// empty name, does nothing.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/anim/tween.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

namespace plat {
class RectTransform;
}

namespace Core::Dialog {

class DialogHandler : public plat::Behaviour {
public:
    using HandlerEvent = std::function<void()>;
    using Action = std::function<void()>;

    // Declared keys, read by nothing.
    static inline std::string KEY_RESUME, KEY_QUIT, KEY_RETRY;

    // The panel the instance moves (the component's own rectangle when unset at creation).
    plat::Ref<plat::RectTransform> rectTransform;
    Action _okCallback; // not read
    std::map<std::string, HandlerEvent, std::less<>> listHandler;

    void Awake() override;
    virtual void Close() {}
    virtual void Open() {}

    // Anchored y of `rec` to `end` over `duration`.
    static plat::Tween RunAnimationYObject(plat::RectTransform& rec, float end, float duration, Action action = {});
    // Anchored x of `rec` to `end` over `duration`, linear.
    static plat::Tween RunAnimationXObject(plat::RectTransform& rec, float end, float duration, Action action = {});
    // X scale of `rec` to `end`.
    static plat::Tween RunScaleXObject(plat::RectTransform& rec, float end, float duration, Action action = {});

    // On `rectTransform` (an unset one starts nothing and gives an empty tween).
    plat::Tween RunScaleY(float end, float duration, Action action = {});
    plat::Tween RunAnimation(plat::Vec2 end, float duration, Action action = {});
    plat::Tween RunAnimationX(float end, float duration, Action action = {});
    plat::Tween RunAnimationY(float end, float duration, Action action = {});
    // As the three above, running the handler named `key` at the end (RunAniY: none for "").
    plat::Tween RunAni(plat::Vec2 end, float duration, std::string key);
    plat::Tween RunAniX(float end, float duration, std::string key);
    plat::Tween RunAniY(float end, float duration, std::string key);

    void AddAction(std::string name, HandlerEvent evt);
    void RemoveAction(std::string_view name);
    void Run(std::string_view key);

private:
    Action RunLater(std::string key);
};

} // namespace Core::Dialog
