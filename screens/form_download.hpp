#pragma once
// Stand-in for the download prompt: records its openings; closing it lets the result screen
// follow 0.5 s later.
#include "screens/form_base.hpp"

class FormDownload : public FormBase {
public:
    void Open() override { FormBase::Open(); }
    void Close() override;

    static FormDownload& Build(plat::Scene& scene, plat::GameObject* parent);
};
