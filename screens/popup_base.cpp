/*
 * Shows and hides a popup by switching its object, with a slide unless isCheckNotMoveSlide is set.
 * Open activates the object before sliding in; Close starts the slide out before deactivating it.
 */
#include "screens/popup_base.hpp"

#include "platform/anim/slide_in_out.hpp"
#include "platform/core/game_object.hpp"

void PopupBase::OnClickOk() { Close(); }

void PopupBase::Close() {
    isOpened = false;
    if (!isCheckNotMoveSlide)
        if (plat::SlideInOut* slide = geAmin.get()) slide->SlideOut(plat::SlideInOut::Scope::SelfAndChildren);
    gameObject().SetActive(false);
}

void PopupBase::Open() {
    gameObject().SetActive(true);
    if (!isCheckNotMoveSlide)
        if (plat::SlideInOut* slide = geAmin.get()) slide->SlideIn(plat::SlideInOut::Scope::SelfAndChildren);
    isOpened = true;
}
