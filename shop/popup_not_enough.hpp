#pragma once
// Stand-in for the not-enough-currency popup: it keeps the fields callers set before opening it;
// its button closes it.
#include "screens/popup_base.hpp"

class PopupNotEnough : public PopupBase {
public:
    int id = 0;                     // 0 coins, 1 gems
    bool isShowShopInGame = false;  // the store then opens over a running round
    void OnClickClose() { Close(); }

    void Open() override { PopupBase::Open(); }
    void Close() override { PopupBase::Close(); }

    static PopupNotEnough& Build(plat::Scene& scene, plat::GameObject* parent);
};
