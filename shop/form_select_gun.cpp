/*
 * Runs the gun list screen: it builds one row per gun, previews the tapped gun on a figure, sells
 * guns for coins and turns watched videos into ownership. `idSelect` is the shared state:
 * SelectGun changes it together with the icon size, the preview and the frame, while RenderItem
 * reloads it from the equipped gun in the store. Ownership lives in the flag lists of
 * DataScriptable, so a purchase or an unlock raises the flag first and then updates the rows. The
 * unlock notices also reach into the costume shop's rows, which they find through the scene.
 */
#include "screens/screen_lookup.hpp"
#include "shop/form_select_gun.hpp"

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_sound.hpp"
#include "core/price_item_shop.hpp"
#include "core/video_rewards.hpp"
#include "match/character_item.hpp"
#include "match/preview_dressing.hpp"
#include "platform/anim/tween.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_unlock_map.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_shop.hpp"
#include "shop/item_rows.hpp"
#include "shop/item_shop.hpp"
#include "shop/popup_buy_all.hpp"
#include "shop/popup_buy_costume.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_not_enough.hpp"
#include "shop/popup_show_notify.hpp"
#include "screens/road_ui.hpp"
#include "shop/shop_layout.hpp"
#include "shop/shop_sounds.hpp"
#include "shop/unlock_progress.hpp"

using C = ItemCategory;

namespace {

constexpr int kFormId = 11, kFormSelectMap = 6;
constexpr int kGunVideoRewardId = VideoRewards::kGunUnlock;
constexpr plat::Vec2 kFrameOnRow{0, 4.6f};
constexpr int kFrameSibling = 2;

// Null while there is no hub or it has no item data; callers test the result before they use it.
DataScriptable* Data() {
    const GameManager* hub = GameManager::instance;
    return hub ? hub->dataItem.get() : nullptr;
}
PriceItemShop* Prices() {
    const GameManager* hub = GameManager::instance;
    return hub ? hub->priceItem.get() : nullptr;
}

// Reads a list without trusting the index: a null list, a negative index or one past the end gives
// 0. A gun the tables do not cover therefore counts as unowned and costs 0.
int Entry(const std::vector<int>* list, int index) {
    return list && index >= 0 && static_cast<size_t>(index) < list->size() ? (*list)[static_cast<size_t>(index)] : 0;
}
bool OwnedGun(int gun) { return Data() && Entry(&Data()->id_CheckedGun, gun) == 1; }
int GunPrice(int gun) { return Prices() ? Entry(&Prices()->PricesGun, gun) : 0; }

// Changes the flag in memory only and ignores an index outside the list. Callers follow it with
// SetData() on the same data, inside a preference batch.
void SetOwned(DataScriptable& data, C c, int index) {
    auto& flags = ItemCatalogue::OwnedFlags(data, c);
    if (index >= 0 && static_cast<size_t>(index) < flags.size()) flags[static_cast<size_t>(index)] = 1;
}

// The icon of an item: the cart's icon table when the shop has a cart, else the catalogue's.
std::string IconOf(const plat::Scene& scene, C c, int index) {
    FormShop* shop = Screens::Find<FormShop>(scene);
    if (PopupBuyAll* cart = shop ? shop->popUpCart.get() : nullptr) {
        const auto& icons = cart->Icons(c);
        if (index >= 0 && static_cast<size_t>(index) < icons.size()) return icons[static_cast<size_t>(index)];
    }
    return ItemCatalogue::IconSprite(c, index);
}

} // namespace


// Looks up by list position, which equals the gun number because Build adds the rows in gun order.
// Null for a number outside the list, so callers can pass any id.
ItemShop* FormSelectGun::Row(int gun) const {
    if (gun < 0 || static_cast<size_t>(gun) >= lstItemShop.size()) return nullptr;
    return lstItemShop[static_cast<size_t>(gun)].get();
}

// The base class opens first, then the stored gun and clothes go on the preview. RenderItem comes
// last because it reloads `idSelect` from the store and moves the frame to that row.
void FormSelectGun::OnOpen() {
    FormBase::OnOpen();
    // The button shows only while the stored unlock value is 0, which is also the default when
    // nothing has been stored yet.
    if (plat::Button* unlock = btnUnlock.get())
        unlock->gameObject().SetActive(plat::PlayerPrefs::GetInt(ShopContent::keyUnlockWeaponPaint, 0) == 0);
    InitTimer();
    if (CharacterItem* preview = charItem.get(); preview && ConfigManager::instance) {
        DressGunFromStore(*preview, *ConfigManager::instance);
        StartCoroutine(RedressGunLater());
        DressClothesFromStore(*preview, *ConfigManager::instance);
    }
    RenderItem();
}

// Puts the stored gun on a second time after a short wait. The preview and the store are looked up
// again after the wait, since either may have gone while the routine slept.
plat::Routine FormSelectGun::RedressGunLater() {
    co_await plat::Wait(ShopContent::kGunRedressAfterOpen);
    if (CharacterItem* preview = charItem.get(); preview && ConfigManager::instance)
        DressGunFromStore(*preview, *ConfigManager::instance);
}

// A gun that was only looked at is not equipped: with gun 2 equipped and unowned gun 5 selected,
// the store keeps 2. The test runs before the base class closes the form.
void FormSelectGun::OnClose() {
    if (ConfigManager* store = ConfigManager::instance; store && OwnedGun(idSelect)) store->SetIdGun(idSelect);
    FormBase::OnClose();
}

void FormSelectGun::Update() { cooldown.Tick(plat::Time::deltaTime()); }

// Acts on the pause itself and ignores the resume call, which arrives with `paused` false.
void FormSelectGun::OnApplicationPause(bool paused) {
    if (paused) InitTimer();
}

// Refreshes price, video progress and buy button on the rows, then drops the current selection in
// favour of the equipped gun. A caller that wants its selection kept must store it with SetIdGun
// first, as BuyGunOnPopup does.
void FormSelectGun::RenderItem() {
    ShopSounds::PlayBtnClick();
    for (size_t i = 0; i < lstItemShop.size(); ++i) {
        ItemShop* row = lstItemShop[i].get();
        if (!row) continue;
        const int gun = static_cast<int>(i);
        if (plat::Text* price = row->txt_Price.get()) price->text = ItemCatalogue::GunScreenPriceLabel(GunPrice(gun));
        CheckVideoUnlockGuns(gun);
        if (!OwnedGun(gun)) continue;
        // The row is searched by its `id` field, not by position, and the search stops at the
        // first match. If two rows carried the id of an owned gun, only the earlier one would lose
        // its buy button.
        for (auto& other : lstItemShop)
            if (ItemShop* first = other.get(); first && first->id == gun) {
                first->InActiveBtn();
                break;
            }
    }
    idSelect = ConfigManager::instance ? ConfigManager::instance->IdGun() : 0;
    // The equipped gun gets the frame but its icon rests at normal size; the enlarged icon marks a
    // gun picked by a tap.
    ScaleIcon(idSelect, 1);
    PutFrameOn(idSelect);
}

// Moves icon size, preview and frame to gun `id` without equipping it or checking ownership. With
// gun 2 selected, a tap on 5 shrinks icon 2 to 1 and enlarges icon 5; a second tap on 5 finds
// nothing changed and brings icon 5 back to 1.
void FormSelectGun::SelectGun(int id) {
    if (ListSound* sounds = ListSound::Instance()) ShopSounds::Play(sounds->WeaponSelect);
    // Must run before `idSelect` is overwritten, or the icon of the gun being left would stay
    // enlarged.
    ScaleIcon(idSelect, 1);
    const bool changed = id != idSelect;
    idSelect = id;
    if (changed) ScaleIcon(id, ShopContent::kRowIconScale);
    DressGun(id, 0);
    DressGun(id, 2);
    PutFrameOn(id);
}

// Hands the popup its own button for this screen, because the same popup also serves the costume
// shop. The purchase itself happens in BuyGunOnPopup.
void FormSelectGun::BuyItemSingle(ItemShop* item) {
    RoadUi::PlayClick();
    if (PopupBuyCostume* popup = popUpBuyCostume.get()) popup->ShowRow(item, popup->btnBuyInSelectGun.get());
}

// Charges the price shown on the row, raises the owned flag, then equips the gun. Nothing is
// changed when a pointer is null, the row is marked `isNotBuy` or the coins fall short.
void FormSelectGun::BuyGunOnPopup(ItemShop* item) {
    const plat::PlayerPrefs::Batch batch; // paying and owning are saved together
    ConfigManager* store = ConfigManager::instance;
    DataScriptable* data = Data();
    if (!item || !store || !data || item->isNotBuy) return;
    const int price = item->ShownPrice();
    // Having exactly the price is enough: 300 coins buy a gun shown at 300 and leave 0, while 299
    // opens the not-enough popup.
    if (store->Coin() < price) {
        PopupNotEnough::Show(scene(), 0, true);
        return;
    }
    store->SetCoin(store->Coin() - price);
    if (ListSound* sounds = ListSound::Instance()) ShopSounds::PlaySpecial(sounds->yeahh);
    // The flag goes up before RenderItem below, which reads it to take the buy button off the row.
    SetOwned(*data, C::Gun, item->id);
    data->SetData();
    SelectGun(item->id);
    // Equipping follows SelectGun, which has just set `idSelect` to the bought gun. RenderItem at
    // the end reads the store again, so without this line the selection would jump back to the gun
    // equipped before.
    store->SetIdGun(idSelect);
    DressGun(idSelect, 0);
    DressGun(idSelect, 2);
    if (PopupBuyCostume* popup = popUpBuyCostume.get()) popup->Close();
    if (PopupBuySuccess* success = popupBuySuccess.get()) success->Open();
    RenderItem();
}

// Starts an unlock video only when UnlockProgress accepts this gun, judged by its owned flag,
// price and data. Otherwise the tap does nothing, not even a click sound.
void FormSelectGun::WatchVideoUnlockGun(int idGun) {
    const DataScriptable* data = Data();
    if (!data || !UnlockProgress::VideoUnlocks(C::Gun, idGun, OwnedGun(idGun), GunPrice(idGun), *data)) return;
    RoadUi::PlayClick();
    // The ad call receives only a reward id shared by the guns, so this field is where the gun
    // number is kept.
    idWatchVideoUnlockGun = idGun;
    SelectGun(idGun);
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(kGunVideoRewardId);
}

// Passes the row its current ownership and price so UnlockProgress can draw the video state. An id
// without a row is ignored.
void FormSelectGun::CheckVideoUnlockGuns(int id) {
    ItemShop* row = Row(id);
    DataScriptable* data = Data();
    if (row && data) UnlockProgress::Show(*row, C::Gun, id, OwnedGun(id), GunPrice(id), *data);
}

// The title is written before the popup opens, and without a popup no notice is shown.
void FormSelectGun::OpenNotice(const std::string& title) {
    PopupShowNotify* popup = popUpShowNotify.get();
    if (!popup) return;
    if (plat::Text* text = popup->txtTitle.get()) text->text = title;
    popup->Open();
}

// Compares the watched count with the gun's goal and reacts at three points. With a goal of 4,
// count 2 gives the half-way notice, 3 the one-more notice and 4 unlocks the gun; count 1 shows
// nothing.
void FormSelectGun::ShowNotifyProcess(int id) {
    const plat::PlayerPrefs::Batch batch; // an unlocked gun is saved whole
    DataScriptable* data = Data();
    PopupShowNotify* popup = popUpShowNotify.get();
    if (!data || !popup) return;
    const int n = UnlockProgress::Watched(C::Gun, id);
    const int goal = ItemCatalogue::VideoUnlockGoal(C::Gun, id, *data);
    // Integer division, tested first: with a goal of 2, count 1 is both half-way and one short,
    // and the half-way notice wins.
    if (n == goal / 2) {
        OpenNotice(ShopContent::kHalfGoal);
    } else if (n == goal) {
        // Raised before Open so that the popup opens already marked as a success.
        popup->isCheckSuccess = true;
        SetOwned(*data, C::Gun, id);
        data->SetData();
        FormShop* shop = Screens::Find<FormShop>(scene());
        // The notice can appear over either shop screen. While the costume shop is open its gun
        // row is updated, otherwise the row of this screen.
        ItemShop* row = shop && shop->isOpened ? shop->Row(C::Gun, id) : Row(id);
        if (row) row->InActiveBtn();
        if (plat::Text* name = popup->txtName.get())
            name->text = id >= 0 && static_cast<size_t>(id) < popup->lstNameGun.size() ? popup->lstNameGun[static_cast<size_t>(id)] : "";
        if (plat::Image* icon = popup->imgAvt.get()) icon->sprite = IconOf(scene(), C::Gun, id);
        popup->Open();
    } else if (goal - n == 1) {
        OpenNotice(ShopContent::kOneMoreGun);
    }
}

// Costume parts unlock on a count of exactly 1, unlike guns with their goal per gun. A count of 0
// shows the half-way notice, and so does an unknown kind or missing item data, where no flag is
// touched; a count above 1 shows nothing.
void FormSelectGun::ShowNotifyProcessItemCostume(int id, int IDItem) {
    const plat::PlayerPrefs::Batch batch; // an unlocked piece is saved whole
    const std::optional<C> category = ItemCatalogue::CategoryOfCostumePartKind(IDItem);
    PopupShowNotify* popup = popUpShowNotify.get();
    DataScriptable* data = Data();
    if (!popup) return;
    if (!category || !data) {
        OpenNotice(ShopContent::kHalfGoalCostume);
        return;
    }
    const int n = UnlockProgress::Watched(*category, id);
    if (n == 1) {
        popup->isCheckSuccess = true;
        SetOwned(*data, *category, id);
        if (FormShop* shop = Screens::Find<FormShop>(scene()))
            if (ItemShop* row = shop->Row(*category, id)) row->InActiveBtn();
        if (plat::Image* icon = popup->imgAvt.get()) icon->sprite = IconOf(scene(), *category, id);
        data->SetData();
        if (plat::Text* name = popup->txtName.get()) name->text = ShopContent::CostumePartName(*category, id);
        popup->Open();
    } else if (n == 0) {
        OpenNotice(ShopContent::kHalfGoalCostume);
    }
}

// The form closes first, and the hub gets the form's move-out time as its delay, so the next step
// waits for the slide-out.
void FormSelectGun::OnClickPlay() {
    RoadUi::PlayClick();
    Close();
    if (GameManager* hub = Screens::Hub(scene())) hub->IEDelayStart(timeMoveOut, kFormSelectMap);
}

void FormSelectGun::WatchVideoToEarnCoin(int idVideo) { cooldown.AskForVideo(idVideo); }

// Takes the length from the services at each start and falls back to 60 when there are none.
void FormSelectGun::SetTimeWatchVideo() {
    const CC_Interface* services = CC_Interface::Current;
    cooldown.Start(services ? services->timeWatchVideoSelectGun : 60);
}

void FormSelectGun::InitTimer() { cooldown.Init(); }

void FormSelectGun::WatchVideoToUnlockWeapon() { PopupUnlockMap::OpenWeaponVariant(scene()); }

void FormSelectGun::DressGun(int gun, int idCall) {
    if (CharacterItem* preview = charItem.get()) preview->ChangeGun(gun, idCall);
}

// Ends a running tween on the icon first; two quick taps would otherwise leave two tweens pulling
// the same scale towards different targets.
void FormSelectGun::ScaleIcon(int gun, float scale) {
    ItemShop* row = Row(gun);
    plat::GameObject* icon = row ? row->gameObject().Child(0) : nullptr;
    if (!icon) return;
    plat::Tweens::Kill(*icon);
    plat::DOScale(icon->transform(), scale, ShopContent::kRowIconScaleTime).SetEase(plat::Ease::Linear);
}

// One frame object serves the whole list and is re-parented to the selected row. Position, scale
// and sibling index are set after the move because they count relative to the new parent. Without
// a row the frame stays where it was.
void FormSelectGun::PutFrameOn(int gun) {
    plat::RectTransform* frame = trans_frmSelected.get();
    ItemShop* row = Row(gun);
    if (!frame || !row) return;
    frame->gameObject().SetParent(&row->gameObject());
    frame->gameObject().SetActive(true);
    frame->anchoredPosition = kFrameOnRow;
    frame->transform().localScale = {1.55f, 1.45f, 1};
    frame->gameObject().SetSiblingIndex(kFrameSibling);
    ShopLayout::FitFrameToRow(*frame);
}

FormSelectGun& FormSelectGun::Build(plat::Scene& scene, plat::GameObject* parent) { return BuildFormSelectGun(scene, *parent); }

FormSelectGun& BuildFormSelectGun(plat::Scene& scene, plat::GameObject& canvas) {
    using RoadUi::RectSpec;
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormSelectGun");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, canvas, "FormSelectGun", ShopLayout::kBackground);
    FormSelectGun& screen = form.AddComponent<FormSelectGun>();
    // The button actions hold this handle instead of a plain reference, so they can find out that
    // the form is gone.
    plat::Ref<FormSelectGun> self = screen.ref<FormSelectGun>();
    ShopLayout::BuildTopBar(scene, form, "GUNS", [] {
        if (GameManager* hub = GameManager::instance) hub->BackButton(kFormId);
    });

    const int guns = ItemCatalogue::ItemCount(C::Gun);
    ItemRows::List list = ItemRows::BuildList(scene, &form, "lstItemShop", RectSpec::BottomLeft(450, 130, 800, 500), guns,
                                              ShopContent::kColumns);
    list.root->SetActive(true);
    screen.lst_ObjAnim.push_back(RoadUi::AddSlide(*list.root, kTiming).ref<plat::SlideInOut>());
    // Rows must be added in ascending gun order, since Row() and RenderItem treat the position in
    // `lstItemShop` as the gun number.
    for (int gun = 0; gun < guns; ++gun) {
        ItemRows::Actions actions;
        actions.select = RoadUi::Bind(self, [gun](FormSelectGun& s) { s.SelectGun(gun); });
        actions.buy = [self](ItemShop* row) {
            if (FormSelectGun* s = self.get()) s->BuyItemSingle(row);
        };
        actions.video = RoadUi::Bind(self, [gun](FormSelectGun& s) { s.WatchVideoUnlockGun(gun); });
        screen.lstItemShop.push_back(ItemRows::BuildRow(scene, list, C::Gun, gun, std::move(actions)).ref<ItemShop>());
    }
    // Built under the list root as a starting place only; PutFrameOn moves it into a row.
    plat::GameObject& frame = ShopLayout::SelectionFrame(scene, *list.root);
    screen.trans_frmSelected = frame.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>();

    screen.charItem = ShopLayout::Preview(scene, form).ref<CharacterItem>();
    ShopLayout::VideoCoinButton(scene, form, screen.cooldown,
                                RoadUi::Bind(self, [](FormSelectGun& s) { s.WatchVideoToEarnCoin(ShopContent::kVideoFreeCoins); }));
    screen.btnUnlock = RoadUi::ActionButton(scene, &form, "btnUnlock", ShopLayout::kLeftButton2, "FREE GUN", "btn_video",
                                            RoadUi::Bind(self, [](FormSelectGun& s) { s.WatchVideoToUnlockWeapon(); }), 22)
                           .ref<plat::Button>();
    RoadUi::ActionButton(scene, &form, "btnPlay", {{-24, 24}, {260, 90}, {1, 0}, {1, 0}, {1, 0}}, "PLAY", "btn_play",
                         RoadUi::Bind(self, [](FormSelectGun& s) { s.OnClickPlay(); }), 40);
    return screen;
}
