#pragma once
// Stand-in for the tutorial overlay: it keeps the tutorial step and its stored key, and records
// the renders asked of it. Its button skips the tutorial (to the last step, stored), which opens
// the login reward when it is due and closes the overlay, so the road goes on.
#include <string>

#include "core/stored_keys.hpp"
#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"
#include "screens/tutorial_steps.hpp"

class FormTutorial : public FormBase {
public:
    int idTut = TutorialSteps::kDone;               // the tutorial step (screens/tutorial_steps.hpp)
    std::string keySave = StoredKeys::TutorialStep; // the step's stored key
    plat::Ref<plat::GameObject> btBack;   // highlight of the shop's back button

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }
    void RenderItem() { Record("RenderItem " + std::to_string(idTut)); }
    void SaveID();
    void OnClickContinue();
    void SkipTutorial();

    static FormTutorial& Build(plat::Scene& scene, plat::GameObject* parent);
};
