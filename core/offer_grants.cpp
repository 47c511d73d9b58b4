// The offer grants: coin packs, gem packs, double coins, the three bundle packs and ad removal,
// each adding what the offer holds, storing its flags and showing what was received. Amounts are
// read from the screens that show them (the coin store's pack lists, the pack form's four values).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_sound.hpp"
#include "core/sale_bonus.hpp"
#include "core/sound_special.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_gift.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/popup_gift_pack.hpp"
#include "shop/shop_coin_content.hpp"

using C = ItemCategory;
namespace SC = ShopCoinContent;

namespace {

constexpr int kRemoveAdsCoins = 350;

// What the grant does with bundle pack n beyond the pack table's items: whether the fourth value
// is epic boxes (else it is only shown), and the pack's bought flag.
struct BundleGrant {
    bool addsEpicBoxes;
    void (ConfigManager::*setBought)(int);
};
const std::array<BundleGrant, SC::kBundleCount> kBundles{{
    {true, &ConfigManager::SetBoughtPack1},
    {false, &ConfigManager::SetBoughtPack2},
    {false, &ConfigManager::SetBoughtPack3},
}};

// Entry `index` of a pack list, or none (logged) outside it.
std::optional<int> PackAmount(const FormShopCoin* store, const std::vector<int> FormShopCoin::*list, int index,
                              const char* what) {
    if (store && index >= 0 && static_cast<size_t>(index) < (store->*list).size())
        return (store->*list)[static_cast<size_t>(index)];
    plat::Log::Error("offer grant: no ", what, " pack ", index, "; nothing granted");
    return std::nullopt;
}

int WithSale(int amount) {
    const CC_Interface* services = CC_Interface::Current;
    return services ? SaleBonus::Apply(amount, services->saleEnable, services->propo_sale) : amount;
}

void AnalyticsMark(const std::string& name) {
    if (CC_Interface* services = CC_Interface::Current) services->LogEventCustom(name);
}

void SetOwned(DataScriptable& data, C category, int index) {
    auto& flags = ItemCatalogue::OwnedFlags(data, category);
    if (index >= 0 && static_cast<size_t>(index) < flags.size()) flags[static_cast<size_t>(index)] = 1;
}

// The pack's hair and, for a costume pack, the full costume with every part it names.
void OwnBundleItems(DataScriptable& data, const SC::BundlePack& pack) {
    SetOwned(data, C::Hair, pack.hair);
    const ItemCatalogue::FullCostume* costume = pack.fullCostume >= 0 ? ItemCatalogue::FullCostumeAt(pack.fullCostume) : nullptr;
    if (!costume) return;
    SetOwned(data, C::FullCostume, pack.fullCostume);
    const std::pair<C, const std::optional<int>*> parts[] = {{C::Shirt, &costume->shirt},
                                                             {C::Trousers, &costume->trousers},
                                                             {C::Hair, &costume->hair},
                                                             {C::Shoes, &costume->shoes}};
    for (const auto& [category, part] : parts)
        if (part->has_value()) SetOwned(data, category, **part);
}

void Hide(const plat::Ref<plat::GameObject>& object) {
    if (plat::GameObject* o = object.get()) o->SetActive(false);
}

} // namespace

void ConfigManager::PurchaseSuccessCoin(int id) {
    const plat::PlayerPrefs::Batch batch; // the offer's grants are saved together
    GameManager* hub = Hub();
    const std::optional<int> amount =
        PackAmount(hub ? hub->formShopCoin.get() : nullptr, &FormShopCoin::lst_CoinPack, id, "coin");
    if (!amount) return;
    const int coins = WithSale(*amount);
    GrantCoins(coins);
    ShowStoreGift(0, coins);
}

void ConfigManager::PurchaseSuccessGem(int id) {
    const plat::PlayerPrefs::Batch batch; // the offer's grants are saved together
    GameManager* hub = Hub();
    const std::optional<int> amount =
        PackAmount(hub ? hub->formShopCoin.get() : nullptr, &FormShopCoin::lst_GemPack, id - SC::kOfferFirstGem, "gem");
    if (!amount) return;
    const int gems = WithSale(*amount);
    SetGem(plat::SaturatingAdd(Gem(), gems));
    ShowStoreGift(1, gems);
}

void ConfigManager::PurchaseSuccessDoubleCoin() {
    const plat::PlayerPrefs::Batch batch; // the offer's grants are saved together
    AnalyticsMark("iap_double");
    plat::PlayerPrefs::SetInt(GameConstaint::KeyDataGame::keyBuyDoubleCoin, 1);
    if (GameManager* hub = Hub())
        if (FormShopCoin* store = hub->formShopCoin.get()) Hide(store->objDoubleCoin);
}

void ConfigManager::PurchaseSuccessRemoveAds() {
    const plat::PlayerPrefs::Batch batch; // the offer's grants are saved together
    AnalyticsMark("RemoveAdsForever");
    plat::PlayerPrefs::SetInt(GameConstaint::KeyDataGame::keyRemoveads, 1);
    if (GameManager* hub = Hub())
        if (FormShopCoin* store = hub->formShopCoin.get()) Hide(store->objRemoveAds);
    GrantCoins(kRemoveAdsCoins);
    ShowStoreGift(0, kRemoveAdsCoins);
}

void ConfigManager::PurchaseSuccessPack(int id) {
    const plat::PlayerPrefs::Batch batch; // the pack's grants are saved together
    const int packNumber = id - SC::kOfferFirstBundle;
    const SC::BundlePack* pack = SC::BundleAt(packNumber);
    GameManager* hub = Hub();
    FormPack* form = hub ? hub->formPack.get() : nullptr;
    if (!pack || !form) {
        plat::Log::Error("offer grant: no bundle pack for offer ", id, "; nothing granted");
        return;
    }
    const std::array<int, 4> values = {form->valuegift1, form->valueGift2, form->valueGift3, form->valueGift4};
    SetGem(plat::SaturatingAdd(Gem(), values[0]));
    GrantCoins(values[1]);
    SetCountBoxNormal(plat::SaturatingAdd(CountBoxNormal(), values[2]));
    if (ListSound* sounds = ListSound::Instance())
        if (SoundSpecial* special = SoundSpecial::Instance()) special->PlaySound(sounds->SuccessMission);

    AnalyticsMark("BoughtPack" + std::to_string(id));
    const BundleGrant& bundle = kBundles[static_cast<size_t>(packNumber)];
    if (bundle.addsEpicBoxes) SetCountBoxEpic(plat::SaturatingAdd(CountBoxEpic(), values[3]));
    DataScriptable* data = hub->dataItem.get();
    if (data) OwnBundleItems(*data, *pack);
    (this->*bundle.setBought)(1);
    if (data) data->SetData();

    if (PopupGiftPack* popup = hub->popupGiftPack.get()) {
        for (size_t i = 0; i < values.size() && i < popup->lstTxtItems.size(); ++i)
            if (plat::Text* text = popup->lstTxtItems[i].get()) text->text = "+" + std::to_string(values[i]);
        popup->Open();
    }
    if (FormShopCoin* store = hub->formShopCoin.get(); store && store->isOpened) store->CheckPackAndRemoveAds();
}
