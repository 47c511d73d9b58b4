#pragma once
// Stand-in for the revive offer: records its openings; its button declines, which ends the match
// through the controller 1 s later. `isPauseRun` holds its count-down while a popup (the
// not-enough popup) is over it.
#include "screens/form_base.hpp"

class FormSaveMe : public FormBase {
public:
    float gemReborn = 0.5f; // the revive price; the controller sets it to 0.5 at every reset
    bool isPauseRun = false; // the count-down is held

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }
    void CloseButton();

    static FormSaveMe& Build(plat::Scene& scene, plat::GameObject* parent);
};
