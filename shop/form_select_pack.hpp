#pragma once
// Stand-in for the pack picker (form id 7): shows its name; its back button returns through the
// hub to the screen beneath (the menu, or the result screen after its pack offer).
#include <string>

#include "screens/form_base.hpp"

class FormSelectPack : public FormBase {
public:
    void SelectPack(int id) { Record("SelectPack " + std::to_string(id)); }

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static FormSelectPack& Build(plat::Scene& scene, plat::GameObject* parent);
};
