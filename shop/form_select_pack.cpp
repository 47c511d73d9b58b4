#include "shop/form_select_pack.hpp"

#include "platform/core/scene.hpp"
#include "screens/game_manager.hpp"

FormSelectPack& FormSelectPack::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormSelectPack>(scene, parent, "FormSelectPack", "Back", [](FormSelectPack&) {
        if (GameManager* hub = GameManager::instance) hub->BackButton(7);
    });
}
