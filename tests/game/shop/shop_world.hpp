#pragma once
// The whole game after start-up (tutorial done, today's login reward taken) with the costume shop
// or gun selection open, for the shop's tests: its selections, purchases, popups and videos.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/price_item_shop.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/store/preference_store.hpp"
#include "match/game_controller.hpp"
#include "screens/form_menu.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/item_shop.hpp"
#include "shop/popup_buy_all.hpp"
#include "shop/popup_buy_costume.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/game_world.hpp"

namespace shop_test {

class ShopWorld : public screens_test::GameWorld {
public:
    explicit ShopWorld(Saved saved = {}) : GameWorld(WithDefaults(std::move(saved))) { StartUp(); }

    FormShop& shop() { return *hub().formShop; }
    FormSelectGun& guns() { return *hub().formSelectGun; }
    ConfigManager& store() { return *game().store; }
    DataScriptable& data() { return *hub().dataItem; }
    PriceItemShop& prices() { return *hub().priceItem; }
    CC_Interface& services() { return *game().services; }

    // The menu closes, then the shop opens and fades in.
    void OpenShop() {
        hub().formMenu->Close();
        Advance(0.4);
        shop().Open();
        Advance(0.4);
    }
    void OpenGuns() {
        hub().formMenu->Close();
        Advance(0.4);
        guns().Open();
        Advance(0.4);
    }
    void Own(ItemCategory category, int index, int flag = 1) {
        ItemCatalogue::OwnedFlags(data(), category)[static_cast<size_t>(index)] = flag;
    }
    bool Owned(ItemCategory category, int index) {
        return ItemCatalogue::OwnedFlags(data(), category)[static_cast<size_t>(index)] == 1;
    }
    void SetPrice(ItemCategory category, int index, int price) {
        ItemCatalogue::Prices(prices(), category)[static_cast<size_t>(index)] = price;
    }
    std::string CountLabel() { return shop().txt_CountItem->text; }
    int Plays(const std::string& clip) { return plat::AudioSystem::Of(scene()).CountPlays(clip); }
    // The video reward id of the rewarded video showing, or -1.
    int LastVideo() { return ads_test::ShownVideo(scene()); }

private:
    static Saved WithDefaults(Saved saved) {
        saved.insert(saved.begin(), {{"TutorialStep", 25}, {"hasGiftDaily", 1}});
        return saved;
    }
};

} // namespace shop_test
