#pragma once
// Stand-in for gun selection: records the gun selections and buy-popup requests the match makes
// after a try-a-gun match. Its button goes back to the menu.
#include "screens/form_base.hpp"

class ItemShop;

class FormSelectGun : public FormBase {
public:
    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }
    void SelectGun(int id) { Record("SelectGun " + std::to_string(id)); }
    void BuyItemSingle(ItemShop* item);
    void BackMenu();

    static FormSelectGun& Build(plat::Scene& scene, plat::GameObject* parent);
};
