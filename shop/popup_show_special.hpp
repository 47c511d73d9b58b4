#pragma once
// Stand-in for the special-costume popup: shows its name; its button closes it.
#include "screens/popup_base.hpp"

class PopupShowSpecial : public PopupBase {
public:
    void Open() override { PopupBase::Open(); }
    void Close() override { PopupBase::Close(); }

    static PopupShowSpecial& Build(plat::Scene& scene, plat::GameObject* parent);
};
