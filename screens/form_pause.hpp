#pragma once
// Stand-in for the pause form: the match controller opens it when it pauses a started match and
// closes it when it resumes or quits. Its button resumes the match.
#include "screens/form_base.hpp"

class FormPause : public FormBase {
public:
    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }
    // The back button only closes the form; quitting is the controller's OutGame.
    void BackMenu() { Close(); }

    static FormPause& Build(plat::Scene& scene, plat::GameObject* parent);
};
