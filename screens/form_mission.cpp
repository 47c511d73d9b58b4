#include "screens/form_mission.hpp"

#include "platform/core/scene.hpp"
#include "screens/game_manager.hpp"

FormMission& FormMission::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormMission>(scene, parent, "FormMission", "Back", [](FormMission&) {
        if (GameManager* hub = GameManager::instance) hub->BackButton(5);
    });
}
