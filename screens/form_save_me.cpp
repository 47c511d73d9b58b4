#include "screens/form_save_me.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

void FormSaveMe::CloseButton() {
    Record("CloseButton");
    if (GameController::instance) GameController::instance->ShowPopUpGameOver(1);
    Close();
}

FormSaveMe& FormSaveMe::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormSaveMe", "No thanks");
    FormSaveMe& form = panel.AddComponent<FormSaveMe>();
    plat::Ref<FormSaveMe> self = form.ref<FormSaveMe>();
    if (plat::Button* button = StandIn::CloseButton(panel))
        button->onClick.AddListener([self] {
            if (FormSaveMe* f = self.get()) f->CloseButton();
        });
    return form;
}
