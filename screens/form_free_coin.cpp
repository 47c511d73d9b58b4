#include "screens/form_free_coin.hpp"

#include "platform/core/scene.hpp"
#include "screens/game_manager.hpp"

FormFreeCoin& FormFreeCoin::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormFreeCoin>(scene, parent, "FormFreeCoin", "Back", [](FormFreeCoin&) {
        if (GameManager* hub = GameManager::instance) hub->BackButton(4);
    });
}
