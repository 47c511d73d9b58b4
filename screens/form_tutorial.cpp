#include "screens/form_tutorial.hpp"

#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"

void FormTutorial::SaveID() {
    Record("SaveID " + std::to_string(idTut));
    plat::PlayerPrefs::SetInt(keySave, idTut);
}

void FormTutorial::OnClickContinue() {
    ++idTut;
    SaveID();
    RenderItem();
}

FormTutorial& FormTutorial::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormTutorial", "Continue");
    FormTutorial& form = panel.AddComponent<FormTutorial>();
    plat::Ref<FormTutorial> self = form.ref<FormTutorial>();
    if (plat::Button* button = StandIn::CloseButton(panel))
        button->onClick.AddListener([self] {
            if (FormTutorial* f = self.get()) f->OnClickContinue();
        });
    return form;
}
