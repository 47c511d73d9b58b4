#pragma once
// Stand-in for the box opening screen (form id 8): shows its name; its back button returns to the
// menu through the hub.
#include "screens/form_base.hpp"

class FormOpenBox : public FormBase {
public:
    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static FormOpenBox& Build(plat::Scene& scene, plat::GameObject* parent);
};
