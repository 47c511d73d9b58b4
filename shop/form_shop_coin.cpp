#include "shop/form_shop_coin.hpp"

#include "platform/core/scene.hpp"
#include "screens/game_manager.hpp"

FormShopCoin& FormShopCoin::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormShopCoin>(scene, parent, "FormShopCoin", "Back", [](FormShopCoin&) {
        if (GameManager* hub = GameManager::instance) hub->BackButton(3);
    });
}
