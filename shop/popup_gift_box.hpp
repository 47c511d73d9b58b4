#pragma once
// Stand-in for the tenfold box reward popup: shows its name; its button closes it.
#include "screens/popup_base.hpp"

class PopupGiftBox : public PopupBase {
public:
    void CloseBtn() { Close(); }

    void Open() override { PopupBase::Open(); }
    void Close() override { PopupBase::Close(); }

    static PopupGiftBox& Build(plat::Scene& scene, plat::GameObject* parent);
};
