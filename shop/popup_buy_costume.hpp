#pragma once
// Stand-in for the buy popup (a form): it holds the row it shows and the loading cover that the
// match switches around a try-a-gun match. Its button closes it.
#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

class ItemShop;

class PopupBuyCostume : public FormBase {
public:
    ItemShop* itemShop = nullptr;              // the row shown (set before Open)
    plat::Ref<plat::GameObject> objLoadingTry; // cover while a try-a-gun match starts

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static PopupBuyCostume& Build(plat::Scene& scene, plat::GameObject* parent);
};
