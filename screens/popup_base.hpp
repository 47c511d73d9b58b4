#pragma once
// The base of every popup: shown and hidden at once (no fade, no closing state), with an
// optional slide of its panel. OnClickOk is the OK button's action and calls the virtual Close.
#include "screens/form_base.hpp"

namespace plat {
class Button;
class SlideInOut;
class Text;
} // namespace plat

class PopupBase : public BaseGameObject {
public:
    plat::Ref<plat::Text> txtInfor;    // the message line callers fill
    plat::Ref<plat::Button> btnOk;     // scene binding only
    bool isOpened = false;
    bool isCheckNotMoveSlide = false;  // scene value: true, the popup does not slide
    plat::Ref<plat::SlideInOut> geAmin; // the popup's slide
    bool isSuccess = false;            // never read

    // Slot order as the game declares it: OnClickOk, Close, Open.
    virtual void OnClickOk();
    // isOpened off, slide out, object hidden at once (its routines end with it).
    virtual void Close();
    // Object shown, slide in, isOpened on.
    virtual void Open();
};
