#include "screens/form_coundown_return_game.hpp"

#include "match/game_controller.hpp"
#include "platform/core/scene.hpp"

void FormCoundownReturnGame::Finish() {
    count = 0;
    if (GameController* controller = GameController::instance) controller->RebornChar();
    Close();
}

FormCoundownReturnGame& FormCoundownReturnGame::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormCoundownReturnGame>(scene, parent, "FormCoundownReturnGame", "Start!", [](FormCoundownReturnGame& s) {
        s.Finish();
    });
}
