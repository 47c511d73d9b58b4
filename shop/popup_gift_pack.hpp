#pragma once
// Stand-in for the bundle-pack reward popup: shows its name; its button closes it.
#include <vector>

#include "screens/popup_base.hpp"

class PopupGiftPack : public PopupBase {
public:
    std::vector<plat::Ref<plat::Text>> lstTxtItems; // the four received amounts, filled by the grant

    void Open() override { PopupBase::Open(); }
    void Close() override { PopupBase::Close(); }

    static PopupGiftPack& Build(plat::Scene& scene, plat::GameObject* parent);
};
