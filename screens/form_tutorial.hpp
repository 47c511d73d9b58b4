#pragma once
// Stand-in for the tutorial overlay: it keeps the tutorial step and its stored key, and records
// the renders asked of it. Its button skips the tutorial (step 25, stored), which opens the login
// reward when it is due and closes the overlay, so the road goes on.
#include <string>

#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

class FormTutorial : public FormBase {
public:
    int idTut = 25;                       // the tutorial step; 25 means finished
    std::string keySave = "TutorialStep"; // the step's stored key
    plat::Ref<plat::GameObject> btBack;   // highlight of the shop's back button

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }
    void RenderItem() { Record("RenderItem " + std::to_string(idTut)); }
    void SaveID();
    void OnClickContinue();
    void SkipTutorial();

    static FormTutorial& Build(plat::Scene& scene, plat::GameObject* parent);
};
