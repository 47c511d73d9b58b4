#pragma once
// Stand-in for the special-costume popup: shows its name; its button closes it.
#include "screens/popup_base.hpp"

class PopupShowSpecial : public PopupBase {
public:
    int id = 0;                 // the special costume 0..3
    bool isOpenSuccess = false; // opened by a claim (not a preview)
    void Open() override { PopupBase::Open(); }
    void Close() override { PopupBase::Close(); }

    static PopupShowSpecial& Build(plat::Scene& scene, plat::GameObject* parent);
};
