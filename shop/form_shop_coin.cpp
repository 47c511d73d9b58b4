/*
 * Runs the coin and gem store once it is built: it fills the pack labels, switches tabs, grants
 * offers and drives the two free-video cool-downs. OnOpen arranges the screen from `idShop` and
 * `isShowBgShop`, so both must be set before it runs, and OnClose clears them again. Buy taps end
 * in Grant, which hands the offer id to the service hub; the sale state and the cool-down lengths
 * are read from that same hub.
 */
#include "shop/form_shop_coin.hpp"

#include "core/config_manager.hpp"
#include "core/game_constaint.hpp"
#include "core/list_sound.hpp"
#include "core/sale_bonus.hpp"
#include "core/utils.hpp"
#include "match/screen_ratio.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_save_me.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_pack.hpp"
#include "shop/shop_coin_content.hpp"

namespace SC = ShopCoinContent;
using KDG = GameConstaint::KeyDataGame;

namespace {

using RoadUi::SetShown;

std::string Money(int amount) { return Core::Util::Utils::ConvertToMoneyString(std::to_string(amount)); }

// Gives null for an index past the end, so a pack without a matching label or group is skipped
// rather than read out of bounds.
template <class T> T* At(const std::vector<plat::Ref<T>>& list, size_t i) { return i < list.size() ? list[i].get() : nullptr; }

// One list of packs: amount labels, and the old amount with its group while the sale is on.
void RenderPacks(const std::vector<int>& amounts, const std::vector<plat::Ref<plat::Text>>& shown,
                 const std::vector<plat::Ref<plat::Text>>& old, const std::vector<plat::Ref<plat::GameObject>>& oldGroups) {
    const CC_Interface* services = CC_Interface::Current;
    // False when there is no service hub, which is why `services` can be used unchecked wherever
    // `sale` is true.
    const bool sale = services && services->saleEnable != 0;
    for (size_t i = 0; i < amounts.size(); ++i) {
        const int n = amounts[i];
        // Set both ways on each pass, so a group shown during a sale disappears at the first
        // render after it ends.
        if (plat::GameObject* group = At(oldGroups, i)) group->SetActive(sale);
        if (sale) {
            if (plat::Text* t = At(old, i)) t->text = Money(n);
            if (plat::Text* t = At(shown, i)) t->text = Money(SaleBonus::WithBonus(n, services->propo_sale));
        } else if (plat::Text* t = At(shown, i)) {
            t->text = Money(n);
        }
    }
}

} // namespace

FormShopCoin::FormShopCoin() : coinCooldown(SC::kCoinVideo.key), gemCooldown(SC::kGemVideo.key) {
    // Hours stay at 0 and minutes wrap at 60: with 75 minutes left the label reads 0:15:00.
    coinCooldown.zeroHours = true;
    gemCooldown.zeroHours = true;
}

void FormShopCoin::OnOpen() {
    if (isShowBgShop) {
        SetShown(bgInShop, true);
        SetShown(btnCloseShop, true);
        SetShown(btnBack, false);
    }
    if (const SetAspectRatio* ratio = SetAspectRatio::current; ratio && ratio->indexScreen == SC::kNarrowRatioClass)
        for (const auto& page : lst_ScrollShop)
            if (plat::GameObject* p = page.get())
                if (auto* rect = p->GetComponent<plat::RectTransform>()) {
                    // Fixed values rather than offsets, so repeating this at each opening does not
                    // shrink or shift the pages further.
                    rect->sizeDelta = SC::kNarrowPanelSize;
                    rect->anchoredPosition = SC::kNarrowPanelAnchor;
                }
    if (plat::Text* coins = txt_Coin.get()) GetCoins(*coins);
    // Takes the same path as a tap, so opening the store also plays the click sound.
    SelectShop(idShop);
    RenderItem();
    if (plat::PlayerPrefs::GetInt(KDG::keyBuyDoubleCoin, 0) == 1) SetShown(objDoubleCoin, false);
    FormBase::OnOpen();
    InitTimer();
    CheckPackAndRemoveAds();
}

void FormShopCoin::SelectShop(int id) {
    if (ListSound* sounds = ListSound::Instance()) sounds->PlaySound(sounds->btnClick);
    for (size_t i = 0; i < imgBtnShops.size(); ++i) {
        plat::Image* tab = imgBtnShops[i].get();
        if (!tab) continue;
        const bool selected = static_cast<int>(i) == id;
        if (plat::GameObject* child = tab->gameObject().Child(0)) {
            // A tween from an earlier tap may still be running; left alive, it would drive the
            // same scale as the new one.
            plat::Tweens::Kill(*child);
            plat::DOScale(child->transform(), selected ? SC::kStoreTabScale : 1.0f, SC::kStoreTabScaleTime).SetEase(plat::Ease::Linear);
        }
        tab->sprite = stt_BtnShops[selected ? 1 : 0];
        if (plat::GameObject* page = At(lst_ScrollShop, i)) page->SetActive(selected);
    }
}

void FormShopCoin::RenderItem() {
    RenderPacks(lst_CoinPack, lst_TextCoinPack, lst_TextCoinOld, lst_OldPrice);
    RenderPacks(lst_GemPack, lst_TextGemPack, lst_TextGemOld, lstOldPriceGem);
}

void FormShopCoin::CheckPackAndRemoveAds() {
    // Ad removal is shown or hidden at each call, whereas a bundle entry is only ever hidden
    // below.
    SetShown(objRemoveAds, plat::PlayerPrefs::GetInt(KDG::keyRemoveads, 0) == 0);
    const ConfigManager* store = ConfigManager::instance;
    if (!store) return;
    if (store->BoughtPack1() == 1) SetShown(objPack1, false);
    if (store->BoughtPack2() == 1) SetShown(objPack2, false);
    if (store->BoughtPack3() == 1) SetShown(objPack3, false);
}

void FormShopCoin::InitTimer() {
    coinCooldown.Init();
    gemCooldown.Init();
}

void FormShopCoin::Update() {
    const float dt = plat::Time::deltaTime();
    coinCooldown.Tick(dt);
    gemCooldown.Tick(dt);
}

void FormShopCoin::OnApplicationPause(bool paused) {
    if (paused) InitTimer();
}

void FormShopCoin::SetTimeVideoCoin() {
    const CC_Interface* services = CC_Interface::Current;
    // Without a service hub the cool-down still starts, with 60 as its length.
    coinCooldown.Start(services ? services->timeWatchVideoShopCoin : 60);
}

void FormShopCoin::SetTimeVideoGem() {
    const CC_Interface* services = CC_Interface::Current;
    gemCooldown.Start(services ? services->timeWatchVideoShopGem : 60);
}

void FormShopCoin::Grant(int offerId) {
    CC_Interface* services = CC_Interface::Current;
    if (!services) return;
    // The callback takes no argument: the offer travels in `ItemId`, which must therefore be
    // written first.
    services->ItemId = offerId;
    services->PurchaseSuccsseCallBack();
}

void FormShopCoin::OnClickBuyCoin(int id) {
    RoadUi::PlayClick();
    Grant(id);
}

void FormShopCoin::OnClickBuyGem(int id) {
    RoadUi::PlayClick();
    Grant(id);
}

void FormShopCoin::OnClickBuyDoubleCoin(int id) { Grant(id); }

void FormShopCoin::OnClickBuyRemoveAds() { Grant(SC::kOfferRemoveAds); }

void FormShopCoin::OpenPack(int id) {
    FormPack* pack = Screens::Find<FormPack>(scene());
    if (pack) {
        // Both fields are filled before Open, so the popup has its pack by the time it opens.
        pack->idPack = id;
        pack->idShow = 1;
    }
    RoadUi::PlayClick();
    if (pack) pack->Open();
}

void FormShopCoin::WatchVideoToEarnCoin(int id) { coinCooldown.AskForVideo(id); }

void FormShopCoin::WatchVideoToEarnGem() { gemCooldown.AskForVideo(SC::kGemVideo.rewardId); }

void FormShopCoin::CloseInRound() {
    RoadUi::PlayClick();
    Close();
}

void FormShopCoin::OnClose() {
    // The next opening starts on the coins tab unless its caller picks another.
    idShop = 0;
    idBack = 0; // whichever way it closes, a later visit from the menu goes back to the menu
    if (isShowBgShop) {
        // Done only for the overlay case, so `isShowBgShop` must be tested before it is cleared.
        if (FormSaveMe* revive = Screens::Find<FormSaveMe>(scene())) revive->isPauseRun = false;
        isShowBgShop = false;
    }
    // Undoes the swap made by OnOpen, which does not touch these three objects on an ordinary
    // opening.
    SetShown(bgInShop, false);
    SetShown(btnCloseShop, false);
    SetShown(btnBack, true);
    FormBase::OnClose();
}
