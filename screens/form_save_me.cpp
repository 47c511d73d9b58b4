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
    return StandIn::BuildScreen<FormSaveMe>(scene, parent, "FormSaveMe", "No thanks", [](FormSaveMe& form) { form.CloseButton(); });
}
