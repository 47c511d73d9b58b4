#pragma once
// Stand-in for the unlock-video notice popup: shows its name; its button closes it.
#include "screens/popup_base.hpp"

class PopupShowNotify : public PopupBase {
public:
    bool isCheckSuccess = false; // the next opening uses the success look

    void Open() override { PopupBase::Open(); }
    void Close() override { PopupBase::Close(); }

    static PopupShowNotify& Build(plat::Scene& scene, plat::GameObject* parent);
};
