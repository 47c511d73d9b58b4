#pragma once
// Stand-in for the pack picker (form id 7): shows its name; its back button returns through the
// hub to the menu, or to the result screen when the picker was reached from there.
#include <string>

#include "screens/form_base.hpp"

class FormSelectPack : public FormBase {
public:
    bool backToResult = false; // reached from the result screen (its pack offer): back returns there

    void SelectPack(int id) { Record("SelectPack " + std::to_string(id)); }

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static FormSelectPack& Build(plat::Scene& scene, plat::GameObject* parent);
};
