/*
 * Turns a granted offer or finished reward video into what the player receives.
 * RegisterGrantHandlers fills the store's routes with closures keyed by offer or video id; when
 * one fires, it resolves the store and the hub and passes them to a handler as a Grant. Handlers
 * write balances, boxes, prices or owned flags, then update the forms and popups concerned. Offers
 * sold in a series share one handler, which works out the entry from the id, so the ids registered
 * and the arithmetic in the handlers must stay in step.
 */
#include "screens/grant_handlers.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_sound.hpp"
#include "core/price_item_shop.hpp"
#include "core/sale_bonus.hpp"
#include "core/sound_special.hpp"
#include "core/video_rewards.hpp"
#include "match/enemy_in_menu.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/game_manager.hpp"
#include "screens/mini_game_controller.hpp"
#include "screens/popup_gift.hpp"
#include "screens/popup_unlock_map.hpp"
#include "screens/popup_watch_video.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/popup_buy_costume.hpp"
#include "shop/popup_gift_pack.hpp"
#include "shop/shop_coin_content.hpp"
#include "shop/shop_content.hpp"

namespace VR = VideoRewards;
namespace SC = ShopCoinContent;
using Prefs = plat::PlayerPrefs;
using C = ItemCategory;

namespace {

// What a handler works with: the store and the hub, both alive at the grant.
struct Grant {
    // Plain references, valid for the length of one handler call; a Grant must not be kept for
    // later.
    ConfigManager& store;
    GameManager& hub;
};

// Gives null both for a missing screen and for a closed one, so callers can chain screens with
// else-if.
template <class T> T* Open(const plat::Ref<T>& screen) {
    T* s = screen.get();
    return s && s->isOpened ? s : nullptr;
}

void HideButton(const plat::Ref<plat::Button>& button) {
    if (plat::Button* b = button.get()) b->gameObject().SetActive(false);
}
void HideObject(const plat::Ref<plat::GameObject>& object) {
    if (plat::GameObject* o = object.get()) o->SetActive(false);
}

// --- Coin store ---

// The coin store's reward popup (0 coins, 1 gems) with "+" and the amount, whatever is open.
void ShowStoreGift(const Grant& g, int giftId, int amount) {
    // The popup is reached through the coin store's form, so without that form the reward is still
    // granted but not announced.
    FormShopCoin* store = g.hub.formShopCoin.get();
    PopupGift* gift = store ? store->popupGift.get() : nullptr;
    if (!gift) return;
    gift->id = giftId;
    if (plat::Text* text = gift->txt_Coin.get()) text->text = "+" + std::to_string(amount);
    gift->Open();
}

// Entry `index` of a pack list, or none (logged) outside it.
std::optional<int> PackAmount(const FormShopCoin* store, const std::vector<int> FormShopCoin::*list, int index,
                              const char* what) {
    // The member pointer lets one bounds check serve both the coin and the gem list. A missing
    // store form ends in the same logged error as a bad index.
    if (store && index >= 0 && static_cast<size_t>(index) < (store->*list).size())
        return (store->*list)[static_cast<size_t>(index)];
    plat::Log::Error("offer grant: no ", what, " pack ", index, "; nothing granted");
    return std::nullopt;
}

int WithSale(int amount) {
    const CC_Interface* services = CC_Interface::Current;
    // Without a service hub there is no sale to read, and the amount passes through unchanged.
    return services ? SaleBonus::Apply(amount, services->saleEnable, services->propo_sale) : amount;
}

void CoinPack(const Grant& g, int id) {
    // The offer id itself is the index here, which requires the coin offers to start at 0; gem ids
    // are first shifted by kOfferFirstGem.
    const std::optional<int> amount = PackAmount(g.hub.formShopCoin.get(), &FormShopCoin::lst_CoinPack, id, "coin");
    if (!amount) return;
    // The sale is applied once, and the result is both granted and shown, so popup and balance
    // agree.
    const int coins = WithSale(*amount);
    g.store.GrantCoins(coins);
    ShowStoreGift(g, 0, coins);
}

void GemPack(const Grant& g, int id) {
    const std::optional<int> amount =
        PackAmount(g.hub.formShopCoin.get(), &FormShopCoin::lst_GemPack, id - SC::kOfferFirstGem, "gem");
    if (!amount) return;
    const int gems = WithSale(*amount);
    // Adds with saturation, so a balance near the top of int stays at the limit and does not wrap
    // to a negative number.
    g.store.SetGem(plat::SaturatingAdd(g.store.Gem(), gems));
    ShowStoreGift(g, 1, gems);
}

// Touches just the screen: the offer's entry disappears, and this handler writes no balance or
// stored flag.
void DoubleCoins(const Grant& g, int) {
    if (FormShopCoin* store = g.hub.formShopCoin.get()) HideObject(store->objDoubleCoin);
}

void RemoveAds(const Grant& g, int) {
    if (FormShopCoin* store = g.hub.formShopCoin.get()) HideObject(store->objRemoveAds);
    ShowStoreGift(g, 0, ConfigManager::kRemoveAdsCoins);
}

void GemVideo(const Grant& g, int) {
    // Tells the coin store form even when it is closed, unlike CoinVideo, which looks for the open
    // screen.
    if (FormShopCoin* store = g.hub.formShopCoin.get()) store->SetTimeVideoGem();
    g.store.SetGem(plat::SaturatingAdd(g.store.Gem(), VR::kGemVideoGems));
    ShowStoreGift(g, 1, VR::kGemVideoGems);
}

// The coin video of whichever screen asked: the coin store, the costume shop or gun selection.
void CoinVideo(const Grant& g, int) {
    using L = GameConstaint::LogAnalytics;
    // The first open screen in this order gets the timer and the place count. With none open the
    // coins are still granted, but no timer is set and no place is counted.
    if (FormShopCoin* store = Open(g.hub.formShopCoin)) {
        store->SetTimeVideoCoin();
        VR::CountPlace(L::watchVideoInShopCoin);
    } else if (FormShop* shop = Open(g.hub.formShop)) {
        shop->SetTimeWatchVideo();
        VR::CountPlace(L::watchVideoInCostume);
    } else if (FormSelectGun* guns = Open(g.hub.formSelectGun)) {
        guns->SetTimeWatchVideo();
        VR::CountPlace(L::watchVideoInSelectGun);
    }
    g.store.GrantCoins(VR::kCoinVideoCoins);
    ShowStoreGift(g, 0, VR::kCoinVideoCoins);
}

// --- Pack form ---

// What the grant does with bundle pack n beyond the pack table's items: whether the fourth value
// is epic boxes (else it is only shown), and the pack's bought flag.
struct BundleGrant {
    bool addsEpicBoxes;
    void (ConfigManager::*setBought)(int);
};
// Rows are in pack-number order, counted from 0: offer kOfferFirstBundle + 1 gives row 1, which
// sets the flag of pack 2 and adds no epic boxes.
const std::array<BundleGrant, SC::kBundleCount> kBundles{{
    {true, &ConfigManager::SetBoughtPack1},
    {false, &ConfigManager::SetBoughtPack2},
    {false, &ConfigManager::SetBoughtPack3},
}};

void SetOwned(DataScriptable& data, C category, int index) {
    auto& flags = ItemCatalogue::OwnedFlags(data, category);
    // An index outside the category's flags, such as -1, is ignored, so callers need not check it.
    if (index >= 0 && static_cast<size_t>(index) < flags.size()) flags[static_cast<size_t>(index)] = 1;
}

// The pack's hair and, for a costume pack, the full costume with every part it names.
void OwnBundleItems(DataScriptable& data, const SC::BundlePack& pack) {
    SetOwned(data, C::Hair, pack.hair);
    // A negative fullCostume marks a pack without a costume; such a pack gives its hair alone.
    const ItemCatalogue::FullCostume* costume = pack.fullCostume >= 0 ? ItemCatalogue::FullCostumeAt(pack.fullCostume) : nullptr;
    if (!costume) return;
    SetOwned(data, C::FullCostume, pack.fullCostume);
    // Points at the optionals inside the costume entry, so nothing is copied. Hair can be marked
    // twice, once for the pack and once for the costume, with the same result as once.
    const std::pair<C, const std::optional<int>*> parts[] = {{C::Shirt, &costume->shirt},
                                                             {C::Trousers, &costume->trousers},
                                                             {C::Hair, &costume->hair},
                                                             {C::Shoes, &costume->shoes}};
    for (const auto& [category, part] : parts)
        if (part->has_value()) SetOwned(data, category, **part);
}

void BundlePack(const Grant& g, int id) {
    ConfigManager& s = g.store;
    const int packNumber = id - SC::kOfferFirstBundle;
    const SC::BundlePack* pack = SC::BundleAt(packNumber);
    FormPack* form = g.hub.formPack.get();
    // Both are checked before the first balance changes, so a grant that cannot be completed
    // leaves nothing half given.
    if (!pack || !form) {
        plat::Log::Error("offer grant: no bundle pack for offer ", id, "; nothing granted");
        return;
    }
    // Gems, coins, normal boxes and the pack's fourth value, in that order. They are read from the
    // form's fields once, and the popup later shows these same numbers.
    const std::array<int, 4> values = {form->valuegift1, form->valueGift2, form->valueGift3, form->valueGift4};
    s.SetGem(plat::SaturatingAdd(s.Gem(), values[0]));
    s.GrantCoins(values[1]);
    s.SetCountBoxNormal(plat::SaturatingAdd(s.CountBoxNormal(), values[2]));
    if (ListSound* sounds = ListSound::Instance())
        if (SoundSpecial* special = SoundSpecial::Instance()) special->PlaySound(sounds->SuccessMission);

    VR::AnalyticsMark("BoughtPack" + std::to_string(id));
    // This index has no check of its own: it relies on BundleAt having found the pack, so kBundles
    // must cover the same numbers as the pack table.
    const BundleGrant& bundle = kBundles[static_cast<size_t>(packNumber)];
    if (bundle.addsEpicBoxes) s.SetCountBoxEpic(plat::SaturatingAdd(s.CountBoxEpic(), values[3]));
    DataScriptable* data = g.hub.dataItem.get();
    if (data) OwnBundleItems(*data, *pack);
    (s.*bundle.setBought)(1);
    // Called once, after all the item flags of the pack are set, so one call covers the hair and
    // the costume parts together.
    if (data) data->SetData();

    if (PopupGiftPack* popup = g.hub.popupGiftPack.get()) {
        // Stops at the shorter of the two lists, so a popup with fewer than four labels shows the
        // first values.
        for (size_t i = 0; i < values.size() && i < popup->lstTxtItems.size(); ++i)
            if (plat::Text* text = popup->lstTxtItems[i].get()) text->text = "+" + std::to_string(values[i]);
        popup->Open();
    }
    // Refreshes the store's entries after the bought flag is set, and only if the player is
    // looking at them.
    if (FormShopCoin* store = g.hub.formShopCoin.get(); store && store->isOpened) store->CheckPackAndRemoveAds();
}

// --- Costume shop and gun selection: unlock videos, try a gun, the paint gun ---

// An unlock video's discount on entry `index` of a price list: never below 0, none once owned.
void Discount(std::vector<int>& prices, int index, bool owned) {
    if (owned || index < 0 || static_cast<size_t>(index) >= prices.size()) return;
    int& price = prices[static_cast<size_t>(index)];
    // Compares before subtracting, so the price cannot go negative: with a discount of 100, a
    // price of 250 becomes 150 and a price of 80 becomes 0.
    price = price > VR::kUnlockVideoDiscount ? price - VR::kUnlockVideoDiscount : 0;
}

void SavePrices(const PriceItemShop& prices, C category) {
    switch (category) {
    case C::Gun: prices.SetPriceGun(); break;
    case C::Shirt: prices.SetPriceShirt(); break;
    case C::Trousers: prices.SetPriceTrous(); break;
    case C::Shoes: prices.SetPriceShoes(); break;
    case C::Hair: prices.SetPriceHair(); break;
    case C::Face: prices.SetPriceFace(); break;
    case C::Glass: prices.SetPriceGlass(); break;
    case C::Acc: prices.SetPriceAcc(); break;
    case C::Hat: prices.SetPriceHat(); break;
    // Full costumes have no writer here, so nothing is saved for that category.
    case C::FullCostume: break;
    }
}

// One video toward item `index`: the price comes down, the item's video counter goes up.
void CountUnlockVideo(PriceItemShop* prices, bool owned, C category, int index) {
    const std::optional<std::string> key = ItemCatalogue::VideoCounterKey(category, index);
    // An item without a video counter is left wholly alone: neither its price nor any stored value
    // changes.
    if (!key) return;
    const int watched = Prefs::GetInt(*key, 0);
    if (prices) {
        // For an owned item the price stays as it is, yet the counter below still goes up. Without
        // a price table the video is counted all the same.
        Discount(ItemCatalogue::Prices(*prices, category), index, owned);
        SavePrices(*prices, category);
    }
    Prefs::SetInt(*key, plat::SaturatingAdd(watched, 1));
}

void GunVideo(const Grant& g, int) {
    GameManager& hub = g.hub;
    VR::AnalyticsMark("watchVideoUnlockGun");
    // Gun selection takes precedence, and the shop is considered just when that is not open. Each
    // form remembers its own target gun, so the id must come from the form that asked.
    FormSelectGun* guns = Open(hub.formSelectGun);
    FormShop* shop = guns ? nullptr : Open(hub.formShop);
    if (!guns && !shop) return;
    const int gun = guns ? guns->idWatchVideoUnlockGun : shop->idWatchVideoUnlockGun;
    const DataScriptable* data = hub.dataItem.get();
    // Without item data, or with an index outside the list, the gun counts as not owned; the range
    // test comes first, so the list is not read out of bounds.
    const bool owned = data && gun >= 0 && static_cast<size_t>(gun) < data->id_CheckedGun.size() &&
                       data->id_CheckedGun[static_cast<size_t>(gun)] == 1;
    // Discounts the price table of the asking screen: the hub's for gun selection, the shop's own
    // for the shop.
    CountUnlockVideo(guns ? hub.priceItem.get() : shop->Prices(), owned, C::Gun, gun);
    // Follows CountUnlockVideo, so a check that reads the price or the counter sees this video
    // included.
    if (guns) guns->CheckVideoUnlockGuns(gun);
    else shop->CheckVideoUnlockGuns(gun);
    // The progress notice belongs to the gun selection form, which is used even if the video was
    // started in the shop.
    if (FormSelectGun* notices = hub.formSelectGun.get()) notices->ShowNotifyProcess(gun);
}

void CostumeVideo(const Grant& g, C category) {
    GameManager& hub = g.hub;
    VR::AnalyticsMark("watchVideoUnlock" + std::string(ItemCatalogue::CategoryName(category)));
    FormShop* shop = hub.formShop.get();
    if (!shop) return;
    // Unlike GunVideo, this does not require the shop to be open; it takes the item the shop holds
    // as the target for this category.
    const int item = shop->VideoTarget(category);
    CountUnlockVideo(shop->Prices(), shop->Owned(category, item), category, item);
    shop->CheckVideoUnlock(category, item);
    // A category without a costume part kind gets no progress notice, though its video has been
    // counted.
    if (FormSelectGun* notices = hub.formSelectGun.get())
        if (const std::optional<int> kind = ItemCatalogue::CostumePartKind(category))
            notices->ShowNotifyProcessItemCostume(item, *kind);
}

void TryGun(const Grant& g, int) {
    if (FormSelectGun* guns = g.hub.formSelectGun.get())
        if (PopupBuyCostume* popup = guns->popUpBuyCostume.get()) popup->OnClickTry();
}

void PaintGun(const Grant& g, int) {
    GameManager& hub = g.hub;
    VR::AnalyticsMark("watchVideoUnlockWeaponPaint");
    // The shop must be open to be chosen. Otherwise gun selection takes the gun without being
    // asked whether it is open, so the grant still lands somewhere.
    if (FormShop* shop = Open(hub.formShop)) {
        shop->SelectGun(VR::kPaintGunId);
        HideButton(shop->btnVideoUnlockWeapon);
    } else if (FormSelectGun* guns = hub.formSelectGun.get()) {
        guns->SelectGun(VR::kPaintGunId);
        HideButton(guns->btnUnlock);
    }
    if (FormSelectMap* map = hub.formSelectMap.get())
        if (PopupUnlockMap* popup = map->popupUnlockMap.get()) popup->Close();
    // Stored whichever screen was found, and even if there was none, so the unlock does not depend
    // on the forms.
    Prefs::SetInt(ShopContent::keyUnlockWeaponPaint, 1);
}

// --- The other screens ---

void DoubleMatchCoins(const Grant& g, int) {
    if (FormGameOver* over = g.hub.formGameOver.get()) over->AddDoubleCoin();
}

void WheelRound(const Grant& g, int) {
    if (FormLuckyWheel* wheel = g.hub.formLuckyWheel.get())
        if (MiniGame_Controller* rounds = wheel->miniController.get()) rounds->ValidateRound();
}

void Revive(const Grant& g, int) {
    if (FormSaveMe* offer = g.hub.formSaveMe.get()) offer->ReviveByVideo(); // only while the offer is open
}

void MenuBoss(const Grant& g, int) {
    FormMenu* menu = g.hub.formMenu.get();
    // Works with the first boss entry alone. An empty list or a dead reference skips the effect,
    // and the coins below are granted regardless.
    plat::RectTransform* bossRect = menu && !menu->objBoss.empty() ? menu->objBoss[0].get() : nullptr;
    EnemyInMenu* boss = bossRect ? bossRect->gameObject().GetComponent<EnemyInMenu>() : nullptr;
    if (boss)
        if (PopupWatchVideo* offer = Open(boss->popupWatchVideo)) offer->Close();
    // A boss can only have been found through the menu, so menu needs no check of its own here.
    // The burst appears first and gets its text once the amount is drawn.
    plat::Text* burst = boss ? boss->ShowCoinBurst(menu->posEnemyWhenDie.x) : nullptr;

    // The upper bound of Range is exclusive, hence the + 1: for a maximum of 100, passing 101 lets
    // 100 be drawn.
    const int coins = plat::Random::Range(VR::kMenuBossCoinsMin, VR::kMenuBossCoinsMax + 1);
    g.store.GrantCoins(coins);
    if (burst) burst->text = "+" + std::to_string(coins) + " Coin";
    if (ListSound* sounds = ListSound::Instance())
        if (SoundClip clip = ListSound::Entry(sounds->lstAudioGun, EnemyInMenu::kShotClip, "lstAudioGun"))
            sounds->PlaySound(clip);
}

void FreeCoins(const Grant& g, int) {
    if (FormFreeCoin* freeCoins = g.hub.formFreeCoin.get()) freeCoins->AddTime();
    g.store.GrantCoins(VR::kFreeCoinsVideoCoins);
    ShowStoreGift(g, 0, VR::kFreeCoinsVideoCoins);
}

void MapUnlock(const Grant& g, int) {
    VR::AnalyticsMark("watchVideoUnlockMap");
    // The unlocking is left to the map form; without that form the video is marked for analytics
    // and nothing else happens.
    if (FormSelectMap* map = g.hub.formSelectMap.get()) map->CallBackVideoSuccess();
}

void LoginBonus(const Grant& g, int) {
    if (FormDailyReward* daily = g.hub.formDaily.get()) daily->SuccessVideoToBonusGift();
}

// The highest video reward id a costume part's unlock video can have.
constexpr int kLastUnlockVideo = 31;

} // namespace

void RegisterGrantHandlers(ConfigManager& store, GameManager& hub) {
    GrantRoutes& routes = store.grantRoutes;
    // The closures outlive this call, so they capture Refs that can be tested later, not the
    // references passed in.
    const plat::Ref<ConfigManager> storeRef = store.ref<ConfigManager>();
    const plat::Ref<GameManager> hubRef = hub.ref<GameManager>();
    // Each handler runs while both store and hub live; a grant after either is gone does nothing.
    auto route = [storeRef, hubRef](void (*handler)(const Grant&, int)) {
        // The outer lambda fixes the handler, the inner one receives the id at grant time. That is
        // how one handler can serve a whole range of ids.
        return [storeRef, hubRef, handler](int id) {
            ConfigManager* s = storeRef.get();
            GameManager* h = hubRef.get();
            if (s && h) handler(Grant{*s, *h}, id);
        };
    };
    // Coin store.
    for (int i = 0; i < SC::kPackCount; ++i) {
        // Step i registers one coin and one gem offer: i = 2 gives kOfferFirstGem + 2, which
        // GemPack turns back into index 2.
        routes.OnOffer(SC::kOfferFirstCoin + i, route(CoinPack));
        routes.OnOffer(SC::kOfferFirstGem + i, route(GemPack));
    }
    routes.OnOffer(SC::kOfferDoubleCoin, route(DoubleCoins));
    routes.OnOffer(SC::kOfferRemoveAds, route(RemoveAds));
    routes.OnVideo(VR::kGemVideo, route(GemVideo));
    routes.OnVideo(VR::kCoinVideo, route(CoinVideo)); // also the costume shop's and gun selection's
    // Pack form.
    for (int n = 0; n < SC::kBundleCount; ++n) routes.OnOffer(SC::kOfferFirstBundle + n, route(BundlePack));
    // Costume shop and gun selection.
    routes.OnVideo(VR::kTryGun, route(TryGun));
    routes.OnVideo(VR::kPaintGun, route(PaintGun));
    routes.OnVideo(VR::kGunUnlock, route(GunVideo));
    // Asks the catalogue about ids 0 to 31 and registers those that belong to a costume category.
    // Gun is left out because kGunUnlock has its own handler above; an unlock id over 31 would get
    // no route until the constant is raised.
    for (int id = 0; id <= kLastUnlockVideo; ++id)
        if (const std::optional<C> category = ItemCatalogue::CategoryOfUnlockVideo(id); category && *category != C::Gun)
            routes.OnVideo(id, [storeRef, hubRef, part = *category](int) {
                // CostumeVideo needs the category and not the id, so route does not fit. The
                // category is captured by value, and the same test for a living store and hub is
                // repeated here.
                ConfigManager* s = storeRef.get();
                GameManager* h = hubRef.get();
                if (s && h) CostumeVideo(Grant{*s, *h}, part);
            });
    // Result screen, lucky wheel, revive offer, menu, free coins, map selection, login reward.
    routes.OnVideo(VR::kDoubleCoins, route(DoubleMatchCoins));
    routes.OnVideo(VR::kWheelRound, route(WheelRound));
    routes.OnVideo(VR::kRevive, route(Revive));
    routes.OnVideo(VR::kMenuBoss, route(MenuBoss));
    routes.OnVideo(VR::kFreeCoins, route(FreeCoins));
    routes.OnVideo(VR::kMapUnlock, route(MapUnlock));
    routes.OnVideo(VR::kLoginBonus, route(LoginBonus));
}
