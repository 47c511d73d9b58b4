#include "screens/form_game_over.hpp"

#include <string>

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

void FormGameOver::Open() {
    const GameController* controller = GameController::instance;
    if (controller)
        Record("Open score=" + std::to_string(controller->score) + " coins=" + std::to_string(controller->coinEarned));
    FormBase::Open();
}

void FormGameOver::Close() {
    if (GameController::instance) GameController::instance->coinEarned = 0;
    FormBase::Close();
}

void FormGameOver::PlayAgain() {
    Record("PlayAgain");
    if (GameController* controller = GameController::instance) {
        controller->ResetGame();
        controller->StartIntro();
    }
    Close();
}

FormGameOver& FormGameOver::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormGameOver", "Play again");
    FormGameOver& form = panel.AddComponent<FormGameOver>();
    plat::Ref<FormGameOver> self = form.ref<FormGameOver>();
    if (plat::Button* button = StandIn::CloseButton(panel))
        button->onClick.AddListener([self] {
            if (FormGameOver* f = self.get()) f->PlayAgain();
        });
    return form;
}
