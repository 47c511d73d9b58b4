// The rewarded-video grant: a completed video counts toward the lifetime achievements and its
// place counter, then pays the reward of its video reward id and calls back into the screens
// that asked (core/video_rewards.hpp lists the ids). The id is trusted as it comes: a late
// rewarded event grants the id of the last request, whichever screen is open now.
//
// Unlock videos (11..19) never take a price below 0, and an item already owned keeps its price.
#include <string>

#include "core/achievement_reveal.hpp"
#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_sound.hpp"
#include "core/price_item_shop.hpp"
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
#include "shop/form_select_gun.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/popup_buy_costume.hpp"
#include "shop/shop_content.hpp"

namespace VR = VideoRewards;
using Prefs = plat::PlayerPrefs;
using C = ItemCategory;

namespace {

template <class T> T* Open(const plat::Ref<T>& screen) {
    T* s = screen.get();
    return s && s->isOpened ? s : nullptr;
}

void AnalyticsMark(const std::string& name) {
    if (CC_Interface* services = CC_Interface::Current) services->LogEventCustom(name);
}

// One more completed video of a place; every fifth one is marked and the count starts over.
void CountPlace(const std::string& key) {
    const int n = plat::SaturatingAdd(Prefs::GetInt(key, 0), 1);
    Prefs::SetInt(key, n);
    if (n < VR::kPlaceMarkEvery) return;
    AnalyticsMark(key);
    Prefs::SetInt(key, 0);
}

// An unlock video's discount on entry `index` of a price list: never below 0, none once owned.
void Discount(std::vector<int>& prices, int index, bool owned) {
    if (owned || index < 0 || static_cast<size_t>(index) >= prices.size()) return;
    int& price = prices[static_cast<size_t>(index)];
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
    case C::FullCostume: break;
    }
}

// One video toward item `index`: the price comes down, the item's video counter goes up.
void CountUnlockVideo(PriceItemShop* prices, bool owned, C category, int index) {
    const std::optional<std::string> key = ItemCatalogue::VideoCounterKey(category, index);
    if (!key) return;
    const int watched = Prefs::GetInt(*key, 0);
    if (prices) {
        Discount(ItemCatalogue::Prices(*prices, category), index, owned);
        SavePrices(*prices, category);
    }
    Prefs::SetInt(*key, plat::SaturatingAdd(watched, 1));
}

void Hide(const plat::Ref<plat::Button>& button) {
    if (plat::Button* b = button.get()) b->gameObject().SetActive(false);
}

} // namespace

void ConfigManager::RewardSuccessVideo(int id) {
    const plat::PlayerPrefs::Batch batch; // the video's grants are saved together
    SetTimesWatchVideo(plat::SaturatingAdd(TimesWatchVideo(), 1));
    for (const auto& mark : VR::kVideoAchievements)
        if (TimesWatchVideo() == mark.videos) RevealAchievement(mark.achievement, this);

    GameManager* hub = Hub();
    if (!hub) {
        plat::Log::Error("RewardSuccessVideo: no screen hub; video reward id ", id, " pays nothing");
        return;
    }
    if (const std::string* place = VR::PlaceCounterKey(id)) CountPlace(*place);

    if (const std::optional<C> category = ItemCatalogue::CategoryOfUnlockVideo(id); category && *category != C::Gun) {
        GrantCostumeVideo(*category);
        return;
    }
    switch (id) {
    case VR::kCoinVideo: GrantCoinVideo(); break;
    case VR::kGemVideo:
        if (FormShopCoin* store = hub->formShopCoin.get()) store->SetTimeVideoGem();
        SetGem(plat::SaturatingAdd(Gem(), VR::kGemVideoGems));
        ShowStoreGift(1, VR::kGemVideoGems);
        break;
    case VR::kDoubleCoins:
        if (FormGameOver* over = hub->formGameOver.get()) over->AddDoubleCoin();
        break;
    case VR::kWheelRound:
        if (FormLuckyWheel* wheel = hub->formLuckyWheel.get())
            if (MiniGame_Controller* rounds = wheel->miniController.get()) rounds->ValidateRound();
        break;
    case VR::kRevive:
        if (FormSaveMe* offer = hub->formSaveMe.get()) offer->ReviveByVideo(); // only while the offer is open
        break;
    case VR::kMenuBoss: GrantMenuBoss(); break;
    case VR::kFreeCoins:
        if (FormFreeCoin* freeCoins = hub->formFreeCoin.get()) freeCoins->AddTime();
        GrantCoins(VR::kFreeCoinsVideoCoins);
        ShowStoreGift(0, VR::kFreeCoinsVideoCoins);
        break;
    case VR::kTryGun:
        if (FormSelectGun* guns = hub->formSelectGun.get())
            if (PopupBuyCostume* popup = guns->popUpBuyCostume.get()) popup->OnClickTry();
        break;
    case VR::kMapUnlock:
        AnalyticsMark("watchVideoUnlockMap");
        if (FormSelectMap* map = hub->formSelectMap.get()) map->CallBackVideoSuccess();
        break;
    case VR::kPaintGun: GrantPaintGun(); break;
    case VR::kLoginBonus:
        if (FormDailyReward* daily = hub->formDaily.get()) daily->SuccessVideoToBonusGift();
        break;
    case VR::kGunUnlock: GrantGunVideo(); break;
    default: break;
    }
}

void ConfigManager::GrantCoinVideo() {
    GameManager* hub = Hub();
    using L = GameConstaint::LogAnalytics;
    if (FormShopCoin* store = Open(hub->formShopCoin)) {
        store->SetTimeVideoCoin();
        CountPlace(L::watchVideoInShopCoin);
    } else if (FormShop* shop = Open(hub->formShop)) {
        shop->SetTimeWatchVideo();
        CountPlace(L::watchVideoInCostume);
    } else if (FormSelectGun* guns = Open(hub->formSelectGun)) {
        guns->SetTimeWatchVideo();
        CountPlace(L::watchVideoInSelectGun);
    }
    GrantCoins(VR::kCoinVideoCoins);
    ShowStoreGift(0, VR::kCoinVideoCoins);
}

void ConfigManager::GrantMenuBoss() {
    GameManager* hub = Hub();
    FormMenu* menu = hub->formMenu.get();
    plat::RectTransform* bossRect = menu && !menu->objBoss.empty() ? menu->objBoss[0].get() : nullptr;
    EnemyInMenu* boss = bossRect ? bossRect->gameObject().GetComponent<EnemyInMenu>() : nullptr;
    if (boss)
        if (PopupWatchVideo* offer = Open(boss->popupWatchVideo)) offer->Close();
    plat::Text* burst = boss ? boss->ShowCoinBurst(menu->posEnemyWhenDie.x) : nullptr;

    const int coins = plat::Random::Range(VR::kMenuBossCoinsMin, VR::kMenuBossCoinsMax + 1);
    GrantCoins(coins);
    if (burst) burst->text = "+" + std::to_string(coins) + " Coin";
    if (ListSound* sounds = ListSound::Instance())
        if (SoundClip clip = ListSound::Entry(sounds->lstAudioGun, EnemyInMenu::kShotClip, "lstAudioGun"))
            sounds->PlaySound(clip);
}

void ConfigManager::GrantPaintGun() {
    GameManager* hub = Hub();
    AnalyticsMark("watchVideoUnlockWeaponPaint");
    if (FormShop* shop = Open(hub->formShop)) {
        shop->SelectGun(VR::kPaintGunId);
        Hide(shop->btnVideoUnlockWeapon);
    } else if (FormSelectGun* guns = hub->formSelectGun.get()) {
        guns->SelectGun(VR::kPaintGunId);
        Hide(guns->btnUnlock);
    }
    if (FormSelectMap* map = hub->formSelectMap.get())
        if (PopupUnlockMap* popup = map->popupUnlockMap.get()) popup->Close();
    Prefs::SetInt(ShopContent::keyUnlockWeaponPaint, 1);
}

void ConfigManager::GrantGunVideo() {
    GameManager* hub = Hub();
    AnalyticsMark("watchVideoUnlockGun");
    FormSelectGun* guns = Open(hub->formSelectGun);
    FormShop* shop = guns ? nullptr : Open(hub->formShop);
    if (!guns && !shop) return;
    const int gun = guns ? guns->idWatchVideoUnlockGun : shop->idWatchVideoUnlockGun;
    const DataScriptable* data = hub->dataItem.get();
    const bool owned = data && gun >= 0 && static_cast<size_t>(gun) < data->id_CheckedGun.size() &&
                       data->id_CheckedGun[static_cast<size_t>(gun)] == 1;
    CountUnlockVideo(guns ? hub->priceItem.get() : shop->Prices(), owned, C::Gun, gun);
    if (guns) guns->CheckVideoUnlockGuns(gun);
    else shop->CheckVideoUnlockGuns(gun);
    if (FormSelectGun* notices = hub->formSelectGun.get()) notices->ShowNotifyProcess(gun);
}

void ConfigManager::GrantCostumeVideo(ItemCategory category) {
    GameManager* hub = Hub();
    AnalyticsMark("watchVideoUnlock" + std::string(ItemCatalogue::CategoryName(category)));
    FormShop* shop = hub->formShop.get();
    if (!shop) return;
    const int item = shop->VideoTarget(category);
    CountUnlockVideo(shop->Prices(), shop->Owned(category, item), category, item);
    shop->CheckVideoUnlock(category, item);
    if (FormSelectGun* notices = hub->formSelectGun.get())
        if (const std::optional<int> kind = ItemCatalogue::CostumePartKind(category))
            notices->ShowNotifyProcessItemCostume(item, *kind);
}

void ConfigManager::ShowStoreGift(int giftId, int amount) {
    GameManager* hub = Hub();
    FormShopCoin* store = hub ? hub->formShopCoin.get() : nullptr;
    PopupGift* gift = store ? store->popupGift.get() : nullptr;
    if (!gift) return;
    gift->id = giftId;
    if (plat::Text* text = gift->txt_Coin.get()) text->text = "+" + std::to_string(amount);
    gift->Open();
}
