#pragma once
// Stand-in for the buy-all cart (a form): shows its name; its close button closes it.
#include "screens/form_base.hpp"

class PopupBuyAll : public FormBase {
public:
    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static PopupBuyAll& Build(plat::Scene& scene, plat::GameObject* parent);
};
