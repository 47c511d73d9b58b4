#pragma once
// The pause form: the match controller opens it when it pauses a started match and closes it when
// it resumes (the resume notification follows 0.5 s later) or quits. Once faded in, its dimmed
// background blocks taps on the playfield beneath. Resume asks the controller to resume; Home is
// the controller's quit to the menu.
#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

class GameController;
class GameManager;

class FormPause : public FormBase {
public:
    plat::Ref<GameManager> gameManager;       // scene reference, not used by the form
    plat::Ref<GameController> gameController; // scene reference, not used by the form

    void OnOpen() override { FormBase::OnOpen(); }
    void OnClose() override { FormBase::OnClose(); }
    // Only closes the form; the match stays paused until the controller resumes it.
    void BackMenu() { Close(); }

    // Kept for the match's scene builder: BuildFormPause under `parent`.
    static FormPause& Build(plat::Scene& scene, plat::GameObject* parent);
};

// The pause form under `canvas` (hidden): a dimmer over the playfield, the title, Resume and Home.
FormPause& BuildFormPause(plat::Scene& scene, plat::GameObject& canvas);
