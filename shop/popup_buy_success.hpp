#pragma once
// Stand-in for the purchase success popup: shows its name; its button closes it.
#include "screens/popup_base.hpp"

class PopupBuySuccess : public PopupBase {
public:
    void Open() override { PopupBase::Open(); }
    void Close() override { PopupBase::Close(); }

    static PopupBuySuccess& Build(plat::Scene& scene, plat::GameObject* parent);
};
