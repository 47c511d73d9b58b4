#include "shop/form_open_box.hpp"

#include "platform/core/scene.hpp"
#include "screens/game_manager.hpp"

FormOpenBox& FormOpenBox::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormOpenBox>(scene, parent, "FormOpenBox", "Back", [](FormOpenBox&) {
        if (GameManager* hub = GameManager::instance) hub->BackButton(8);
    });
}
