#pragma once
// The bases of every screen: BaseGameObject (a behaviour with the game's key hook) and FormBase,
// a full-screen form that fades in and out through its canvas group and slides its decorated
// elements in and out with it.
//
// Opening a form that is already open changes nothing, and closing one that is closed neither:
// Open and Close hold that check and call the form's own step (OnOpen, OnClose). Open: input off, elements slide in, the object shows, alpha 0 -> 1
// over 0.3 s (linear) and input back on when that ends; `isOpened` is true at once. Close: input off, elements slide out,
// alpha -> 0 over `timeMoveOut` (linear), then OnFinishClosing hides the object; `isOpened` is
// false at once, so a closing form is still drawn (and its routines run) for `timeMoveOut`.
// The form owns one fade: Open and Close each kill the fade still running before they start
// theirs, so a form reopened while it fades out stays open (the old fade's end no longer hides
// it), and one closed while it fades in keeps its input off.
//
// Where a form stands among the others is its kind, given by the screen table when the scene is
// built (a form built outside the table is a popup: it does not move). Opening a full-screen form
// or an overlay brings it in front of the open full-screen forms; a popup stays where it was
// built. A full-screen form opened in its variant over the screen beneath
// (`OverTheScreenBeneath`) counts as an overlay. Forms fading out do not count, so the ordinary
// close-then-open switch moves nothing. Each full-screen opening also notes the screen it came
// from: the open full-screen form it goes in front of, else the one still fading out. (The hub
// closes the full-screen forms that a form it opens replaces.)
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

// What a screen is to the others (see above).
enum class ScreenKind { FullScreen, Overlay, Popup };
// Where a screen's BACK leads: the menu; the screen beneath (the menu when none is open once
// the fade-out ends); the screen it came from (the menu when none); nowhere (no back button).
enum class ScreenBack { Menu, Beneath, CameFrom, None };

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
    ScreenKind kind = ScreenKind::Popup; // from the screen table
    ScreenBack back = ScreenBack::None;  // from the screen table
    plat::Ref<FormBase> cameFrom;        // noted at each full-screen opening (null: none)

    // Opens the form unless it is open already (then nothing changes): the form's own opening
    // step, OnOpen, which ends in the base's.
    void Open();
    // Closes the form unless it is closed already: the form's own closing step, OnClose, which
    // ends in the base's.
    void Close();
    // Writes the store's coin balance, in money format, into `txtCoin`.
    virtual void GetCoins(plat::Text& txtCoin);
    // End of the close fade: hides the form when its alpha reached 0.
    virtual void OnFinishClosing();

    // True while the form is shown in its variant over the screen beneath (then an overlay).
    virtual bool OverTheScreenBeneath() const { return false; }
    // True for a layer that stays over every other form and overlay (the tutorial): an opening
    // overlay never comes in front of it.
    virtual bool StaysOnTop() const { return false; }
    // The kind the form opens with now.
    ScreenKind KindNow() const;

    // The group Open and Close work on.
    plat::CanvasGroup& Group();
    // Raised by every Open across all forms: the open forms sort by it into opening order.
    std::uint64_t openNumber() const { return openNumber_; }

    // Journal of the operations the form received ("Open", "Close" and the calls a screen records),
    // for tests of the code that drives the screens.
    std::vector<std::string> calls;
    int CountCalls(const std::string& call) const;

protected:
    // The opening and closing steps; a form's own end by calling the base's.
    virtual void OnOpen();
    virtual void OnClose();
    void Record(std::string call) { calls.push_back(std::move(call)); }

private:
    // Brings the form in front by its kind and notes where it came from.
    void TakePlace();

    static inline std::uint64_t openCounter_ = 0;
    std::uint64_t openNumber_ = 0;
    plat::Tween fade_; // the group's alpha tween of the last Open or Close
};
