#pragma once
// The purchase confirmation: shown for two seconds after a purchase, then it closes itself.
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/popup_base.hpp"

class PopupBuySuccess : public PopupBase {
public:
    plat::Ref<plat::GameObject> obj_BuyItem; // shown with the popup

    void Open() override;
    void Close() override;

    static PopupBuySuccess& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    plat::Routine CloseLater();
};
