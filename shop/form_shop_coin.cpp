#include "shop/form_shop_coin.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "screens/game_manager.hpp"

FormShopCoin& FormShopCoin::Build(plat::Scene& scene, plat::GameObject* parent) {
    FormShopCoin& store = StandIn::BuildScreen<FormShopCoin>(scene, parent, "FormShopCoin", "Back", [](FormShopCoin&) {
        if (GameManager* hub = GameManager::instance) hub->BackButton(3);
    });
    store.objDoubleCoin = scene.CreateObject("objDoubleCoin", &store.gameObject()).ref();
    store.objRemoveAds = scene.CreateObject("objRemoveAds", &store.gameObject()).ref();
    return store;
}
