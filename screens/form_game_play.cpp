#include "screens/form_game_play.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/text.hpp"

void FormGamePlay::Open() {
    if (auto* o = obj_Intro.get()) o->SetActive(true);
    if (auto* o = obj_Start.get()) o->SetActive(false);
    if (auto* t = txtTitle.get()) t->gameObject().SetActive(true);
    FormBase::Open();
}

void FormGamePlay::Close() { FormBase::Close(); }

FormGamePlay& FormGamePlay::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormGamePlay", "Pause", [] {
        if (GameController::instance) GameController::instance->PauseGame(true);
    });
    return panel.AddComponent<FormGamePlay>();
}
