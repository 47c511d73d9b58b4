// The costume shop's purchases and unlock videos: a single purchase through the buy popup, paid
// in coins or gems (free at the tutorial's purchase step), a full costume with its parts, and the
// videos that unlock one item step by step.
#include "screens/tutorial_steps.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "core/achievement_reveal.hpp"
#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_sound.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_shop.hpp"
#include "shop/item_shop.hpp"
#include "shop/popup_buy_all.hpp"
#include "shop/popup_buy_costume.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_not_enough.hpp"
#include "shop/shop_sounds.hpp"
#include "shop/unlock_progress.hpp"

using C = ItemCategory;

namespace {

// An index outside the flags changes nothing. The sign is tested before the cast, since -1 cast to
// size_t would become a huge number.
void SetOwned(DataScriptable& data, C c, int index) {
    auto& flags = ItemCatalogue::OwnedFlags(data, c);
    if (index >= 0 && static_cast<size_t>(index) < flags.size()) flags[static_cast<size_t>(index)] = 1;
}

} // namespace

// Nothing is paid or owned here: the popup is opened on the row with its shop buy button, and
// BuySingleItemFollowPopup makes the purchase.
void FormShop::BuySingleItem(ItemShop* itemShop) {
    RoadUi::PlayClick();
    if (PopupBuyCostume* popup = popupBuyCostume.get()) popup->ShowRow(itemShop, popup->btnBuyInShop.get());
}

// Every refusal returns before a balance or flag is touched. Once paid, the order is grant,
// select, redraw, store, close the popup, count the purchase and open the success popup.
void FormShop::BuySingleItemFollowPopup(ItemShop* row) {
    const plat::PlayerPrefs::Batch batch; // paying and owning are saved together
    ConfigManager* store = Store();
    DataScriptable* data = Data();
    if (!row || !store || !data) return;
    // Read once, so the amount compared with the balance is the amount taken from it.
    const int price = row->ShownPrice();
    if (row->isNotBuy) {
        plat::Log::Info("Show Popup Huong dan");
        return;
    }
    // Outside the tutorial's step the balance must cover the price in full. An equal balance is
    // enough: 300 coins buy an item at 300 and leave 0.
    if (TutorialSteps::Current(scene()) != TutorialSteps::kShopBuy) {
        if (row->isBuybyGem) {
            if (store->Gem() < price) {
                plat::Log::Info("Buy Single Not Enough Gem..");
                PopupNotEnough::Show(scene(), 1);
                return;
            }
            store->SetGem(store->Gem() - price);
        } else {
            if (store->Coin() < price) {
                plat::Log::Info("Buy Single Not Enough Coin..");
                PopupNotEnough::Show(scene(), 0);
                return;
            }
            store->SetCoin(store->Coin() - price);
        }
    } else {
        // The tutorial's purchase: a coin row is paid when the coins cover it, else it is free.
        if (!row->isBuybyGem && store->Coin() >= price) store->SetCoin(store->Coin() - price);
        // The step moves on by one, and the tutorial form is redrawn when Advance returns it.
        if (FormTutorial* tutorial = TutorialSteps::Advance(scene(), TutorialSteps::kShopBuy, TutorialSteps::kShopBuy + 1))
            tutorial->RenderItem();
    }
    if (ListSound* sounds = ListSound::Instance()) ShopSounds::PlaySpecial(sounds->yeahh);

    const std::optional<C> category = ItemCatalogue::CategoryOfItemKind(row->idItem);
    if (category && *category != C::FullCostume) {
        SetOwned(*data, *category, row->id);
        Select(*category, row->id);
    } else if (category) {
        SetOwned(*data, C::FullCostume, row->id);
        SelectFullCostume(row->id);
        // A bought costume owns its parts too (as its pack or special mission would), so it can
        // always be worn: they become the selections and the remembered ones.
        if (const ItemCatalogue::FullCostume* costume = row->id >= 1 ? ItemCatalogue::FullCostumeAt(row->id) : nullptr) {
            // Pointers to the costume's optional parts, so one loop serves the five categories. A
            // part the costume does not name is skipped, and its category keeps the selection it
            // has after SelectFullCostume.
            const std::pair<C, const std::optional<int>*> parts[] = {
                {C::Glass, &costume->glasses}, {C::Shirt, &costume->shirt}, {C::Trousers, &costume->trousers},
                {C::Shoes, &costume->shoes}, {C::Hair, &costume->hair}};
            for (const auto& [c, part] : parts)
                if (part->has_value()) {
                    SetOwned(*data, c, **part);
                    Selection(c) = **part;
                }
            // Runs after the loop, so the remembered values are the new parts. Hair is remembered
            // on its own below, as 0 for a costume without hair.
            for (C c : {C::Shirt, C::Trousers, C::Shoes, C::Glass}) Remembered(c) = Selection(c);
            idHairCurrent = costume->hair ? idHair : 0;
            idFaceCurrent = idAccCurrent = idHatCurrent = 0;
        }
    }
    RenderItem(false);
    RenderCountItemBuy();
    data->SetData();
    if (PopupBuyCostume* popup = popupBuyCostume.get()) popup->Close();
    // The count stays at the largest int instead of overflowing. An achievement compares for
    // equality, so a step set at 5 purchases is revealed by the fifth and not again by the sixth.
    store->SetTimesBuyItems(plat::SaturatingAdd(store->TimesBuyItems(), 1));
    for (const auto& step : ShopContent::kPurchaseAchievements)
        if (store->TimesBuyItems() == step.purchases) RevealAchievement(step.achievement);
    // The success popup is reached through the cart's link, which LinkShopScreens fills in.
    if (PopupBuyAll* cart = popUpCart.get())
        if (PopupBuySuccess* success = cart->popupBuySuccess.get()) success->Open();
}

// ShowVideoAd is given a reward id but no item, so the item is noted in VideoTarget before the
// call. The test is the one that shows or hides the row's video button, which keeps a tap and the
// button in agreement.
void FormShop::WatchVideoUnlock(C category, int item) {
    const std::optional<int> rewardId = ItemCatalogue::UnlockVideoRewardId(category);
    if (!rewardId) return;
    const DataScriptable* data = Data();
    if (!data || !UnlockProgress::VideoUnlocks(category, item, Owned(category, item), Price(category, item), *data)) return;
    RoadUi::PlayClick();
    VideoTarget(category) = item;
    Select(category, item);
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(*rewardId);
}

// Redraws the progress of one row from the current counter, price and owned flag; it grants
// nothing itself.
void FormShop::CheckVideoUnlock(C category, int item) {
    ItemShop* row = Row(category, item);
    DataScriptable* data = Data();
    if (!row || !data) return;
    UnlockProgress::Show(*row, category, item, Owned(category, item), Price(category, item), *data);
}
