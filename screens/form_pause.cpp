#include "screens/form_pause.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"

FormPause& FormPause::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormPause", "Resume", [] {
        if (GameController::instance) GameController::instance->PauseGame(false);
    });
    return panel.AddComponent<FormPause>();
}
