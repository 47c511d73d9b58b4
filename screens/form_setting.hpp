#pragma once
// Stand-in for the settings screen, opened over the menu: shows its name; its close button closes
// it (the volumes stay as stored).
#include "screens/form_base.hpp"

class FormSetting : public FormBase {
public:
    void OnClickClose() { Close(); }

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static FormSetting& Build(plat::Scene& scene, plat::GameObject* parent);
};
