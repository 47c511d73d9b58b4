#pragma once
// Stand-in for the rate prompt: records its openings; its button closes it, after which the
// download prompt gets its turn and otherwise the result screen follows 0.5 s later.
#include "screens/form_base.hpp"

class FormRate : public FormBase {
public:
    void Open() override { FormBase::Open(); }
    void Close() override;

    static FormRate& Build(plat::Scene& scene, plat::GameObject* parent);
};
