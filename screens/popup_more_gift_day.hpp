#pragma once
// The login reward's video offer: its question names the day's factor; Watch asks the service
// hub for the video (reward id 10), whose grant pays the multiplied reward; the decline button
// "btnClose" pays the plain reward.
#include "platform/core/handle.hpp"
#include "screens/popup_base.hpp"

namespace plat {
class Text;
}

class PopupMoreGiftDay : public PopupBase {
public:
    plat::Ref<plat::Text> txtTitle;

    void Open() override { PopupBase::Open(); }
    void Close() override { PopupBase::Close(); }
    void OnClickOk() override { WatchVideoToBonusGift(); }
    // The watch button: click, then the video request.
    void WatchVideoToBonusGift();

    static PopupMoreGiftDay& Build(plat::Scene& scene, plat::GameObject* parent);
};
