#pragma once
// The bases of every screen: BaseGameObject (a behaviour with the game's key hook) and FormBase,
// a full-screen form that fades in and out through its canvas group and slides its decorated
// elements in and out with it.
//
// Opening a form that is already open changes nothing (a derived Open with set-up of its own
// starts with the same check). Open: input off, elements slide in, the object shows, alpha 0 -> 1
// over 0.3 s (linear) and input back on when that ends; `isOpened` is true at once. Close: input off, elements slide out,
// alpha -> 0 over `timeMoveOut` (linear), then OnFinishClosing hides the object; `isOpened` is
// false at once, so a closing form is still drawn (and its routines run) for `timeMoveOut`.
// The form owns one fade: Open and Close each kill the fade still running before they start
// theirs, so a form reopened while it fades out stays open (the old fade's end no longer hides
// it), and one closed while it fades in keeps its input off.
//
// "Input" is the group's blocksRaycasts: with it off the form is transparent to taps, which
// reach whatever lies beneath; a form blocks what lies beneath through its own raycast-target
// background once its input is on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/tween.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "screens/screen_content.hpp"

namespace plat {
class CanvasGroup;
class SlideInOut;
class Text;
} // namespace plat

class BaseGameObject : public plat::Behaviour {
public:
    // A key code of the platform's input; nothing calls it, and the base ignores every key.
    virtual bool ProcessKey(int key);
};

class FormBase : public BaseGameObject {
public:
    // Every form fades in over this long, whatever `timeMoveIn` says (from the timings table).
    static constexpr float kFadeInSeconds = ScreenContent::kFadeInSeconds;

    bool closeOtherForms = false;   // scene setting, never read
    bool escapeKeyBack = true;      // never read
    bool requireBackButton = false; // scene setting, never read
    float timeMoveOut = 0.3f;       // fade-out seconds; the hub waits this long before the next form
    float timeMoveIn = 0.3f;        // scene value, never read
    bool isOpened = false;          // from Open to Close
    // The decorated elements that slide in and out with the form.
    std::vector<plat::Ref<plat::SlideInOut>> lst_ObjAnim;
    // The form's root group (the form object's own group when unset; one is added when it has none).
    plat::Ref<plat::CanvasGroup> cgForm;

    virtual void Open();
    virtual void Close();
    // Writes the store's coin balance, in money format, into `txtCoin`.
    virtual void GetCoins(plat::Text& txtCoin);
    // End of the close fade: hides the form when its alpha reached 0.
    virtual void OnFinishClosing();

    // The group Open and Close work on.
    plat::CanvasGroup& Group();
    // Raised by every Open across all forms: the open forms sort by it into opening order.
    std::uint64_t openNumber() const { return openNumber_; }

    // Journal of the operations the form received ("Open", "Close" and the calls a screen records),
    // for tests of the code that drives the screens.
    std::vector<std::string> calls;
    int CountCalls(const std::string& call) const;

protected:
    void Record(std::string call) { calls.push_back(std::move(call)); }

private:
    static inline std::uint64_t openCounter_ = 0;
    std::uint64_t openNumber_ = 0;
    plat::Tween fade_; // the group's alpha tween of the last Open or Close
};
