/*
 * Runs the costume shop: tabs of item rows, a dressed preview, a count of the unowned pieces
 * chosen, and the way to the cart. Each category has a selection, a row list and a flag that marks
 * its selection for the cart, and small accessors map a category to these so that loops can treat
 * them alike. Opening loads the selections from the store, taps change them and the preview, and
 * closing equips those that are owned. The full-costume tab sets the selections aside in
 * remembered copies, so it must be left before the form equips anything.
 */
#include "screens/tutorial_steps.hpp"
#include "screens/screen_lookup.hpp"
#include "shop/form_shop.hpp"

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_sound.hpp"
#include "core/price_item_shop.hpp"
#include "match/character_item.hpp"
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
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_unlock_map.hpp"
#include "services/cc_interface.hpp"
#include "shop/item_shop.hpp"
#include "shop/popup_buy_all.hpp"
#include "shop/shop_layout.hpp"
#include "shop/shop_sounds.hpp"

using ItemCatalogue::IsCostumeOnlyPart;
using C = ItemCategory;

namespace {

// The nine categories with a selection of their own, in the order the shop's Close equips them.
constexpr C kEquipOrder[] = {C::Gun, C::Shirt, C::Trousers, C::Shoes, C::Hair, C::Face, C::Acc, C::Glass, C::Hat};
constexpr plat::Vec2 kFrameOnRow{0, 4.6f};
// Full-costume rows need a frame close to its natural size, the item rows one stretched by about
// half.
const plat::Vec3 kFrameScaleCostumes{1.02f, 1.02f, 1}, kFrameScaleItems{1.55f, 1.45f, 1};
constexpr int kFrameSibling = 2;

// Ends the target's running tweens first, so the newest size wins when tabs or rows are tapped
// quickly. A null target is allowed, which lets callers pass a child that may not exist.
void Scale(plat::GameObject* target, float to, float seconds) {
    if (!target) return;
    plat::Tweens::Kill(*target);
    plat::DOScale(target->transform(), to, seconds).SetEase(plat::Ease::Linear);
}

// The preview dressed from the store after the shop closed (the shop itself is hidden by then, so
// the routine runs on the hub).
plat::Routine RedressPreviewLater(plat::Ref<CharacterItem> preview) {
    // The handle is held by value, so it outlives the call that started the routine, and it is
    // resolved only after the wait. The store is read then too, which means the figure gets what
    // closing has just equipped.
    co_await plat::Wait(ShopContent::kRedressAfterClose);
    CharacterItem* figure = preview.get();
    const ConfigManager* store = ConfigManager::instance;
    if (!figure || !store) co_return;
    figure->ChangeGun(store->IdGun(), 0);
    figure->ChangeGun(store->IdGun(), 1);
    figure->ChangeShirt(store->IdShirt());
    figure->ChangeTrous(store->IdTrous());
    figure->ChangeFace(store->IdFace());
    figure->ChangeShoes(store->IdShoes());
    figure->ChangeGlass(store->IdGlass());
    figure->ChangeHair(store->IdHair());
    figure->ChangeAcc(store->IdAcc());
    figure->ChangeHat(store->IdHat());
    // The gun goes on once more after a second wait; figure and store are tested again because
    // both may have gone meanwhile.
    co_await plat::Wait(ShopContent::kRedressGunAgain);
    if (CharacterItem* again = preview.get(); again && ConfigManager::instance)
        again->ChangeGun(ConfigManager::instance->IdGun(), 0);
}

} // namespace


// --- Members by category ---

int& FormShop::Selection(C c) {
    // Returns a reference so that loops over categories can write through it. The switch names
    // each category instead of using a default, which lets a compiler warn when a new one is
    // added.
    switch (c) {
    case C::Gun: return idGun;
    case C::Shirt: return idShirt;
    case C::Trousers: return idTrous;
    case C::Hair: return idHair;
    case C::Face: return idFace;
    case C::Shoes: return idShoes;
    case C::Glass: return idGlass;
    case C::Acc: return idAcc;
    case C::Hat: return idHat;
    case C::FullCostume: break;
    }
    return idFullCostume;
}

int& FormShop::Remembered(C c) {
    // A full costume has no remembered value and would fall through to the hat's field. Call this
    // only for the nine categories in kEquipOrder, as the loops here do.
    switch (c) {
    case C::Gun: return idGunCurrent;
    case C::Shirt: return idShirtCurrent;
    case C::Trousers: return idTrousCurrent;
    case C::Hair: return idHairCurrent;
    case C::Face: return idFaceCurrent;
    case C::Shoes: return idShoesCurrent;
    case C::Glass: return idGlassCurrent;
    case C::Acc: return idAccCurrent;
    case C::Hat:
    case C::FullCostume: break;
    }
    return idHatCurrent;
}

bool& FormShop::Flag(C c) {
    // A raised flag means the category's selection counts towards the cart. For FullCostume the
    // result is `checkFullCostume`, which tells that the full-costume tab is showing and is not
    // part of the count.
    switch (c) {
    case C::Gun: return checkGun;
    case C::Shirt: return checkShirt;
    case C::Trousers: return checkTrous;
    case C::Hair: return checkHair;
    case C::Face: return checkFace;
    case C::Shoes: return checkShoes;
    case C::Glass: return checkGlass;
    case C::Acc: return checkAcc;
    case C::Hat: return checkHat;
    case C::FullCostume: break;
    }
    return checkFullCostume;
}

int& FormShop::VideoTarget(C c) {
    // FullCostume has no target of its own and shares the hat's field, so a write for it would
    // replace the hat's target.
    switch (c) {
    case C::Gun: return idWatchVideoUnlockGun;
    case C::Shirt: return idWatchVideoUnlockShirt;
    case C::Trousers: return idWatchVideoUnlockTrous;
    case C::Hair: return idWatchVideoUnlockHair;
    case C::Face: return idWatchVideoUnlockFace;
    case C::Shoes: return idWatchVideoUnlockShoes;
    case C::Glass: return idWatchVideoUnlockGlass;
    case C::Acc: return idWatchVideoUnlockAcc;
    case C::Hat:
    case C::FullCostume: break;
    }
    return idWatchVideoUnlockHat;
}

std::vector<plat::Ref<ItemShop>>& FormShop::Rows(C c) {
    switch (c) {
    case C::Gun: return lstItemGuns;
    case C::Shirt: return lstItemShirt;
    case C::Trousers: return lstItemTrous;
    case C::Hair: return lstItemHair;
    case C::Face: return lstItemFace;
    case C::Shoes: return lstItemShoes;
    case C::Glass: return lstItemGlass;
    case C::Acc: return lstItemAcc;
    case C::Hat: return lstItemHat;
    case C::FullCostume: break;
    }
    return lstItemFullCostumes;
}

// Takes a position in the category's list, not the row's own `id`. Positions outside the list give
// null.
ItemShop* FormShop::Row(C c, int listPosition) {
    auto& rows = Rows(c);
    if (listPosition < 0 || static_cast<size_t>(listPosition) >= rows.size()) return nullptr;
    return rows[static_cast<size_t>(listPosition)].get();
}

// Data assigned to the form takes precedence; the hub's is the fallback.
DataScriptable* FormShop::Data() const {
    if (dataItem) return dataItem.get();
    const GameManager* hub = Screens::Hub(scene());
    return hub ? hub->dataItem.get() : nullptr;
}

PriceItemShop* FormShop::Prices() const {
    if (priceItemShop) return priceItemShop.get();
    const GameManager* hub = Screens::Hub(scene());
    return hub ? hub->priceItem.get() : nullptr;
}

// Only the value 1 counts as owned. Missing data, a negative index or one past the flags reads as
// unowned.
bool FormShop::Owned(C c, int index) const {
    DataScriptable* data = Data();
    if (!data || index < 0) return false;
    const auto& flags = ItemCatalogue::OwnedFlags(*data, c);
    return static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)] == 1;
}

// Gives 0 when there is no price table or the index is outside it, so 0 does not prove that an
// item is free.
int FormShop::Price(C c, int index) const {
    PriceItemShop* prices = Prices();
    if (!prices || index < 0) return 0;
    const auto& list = ItemCatalogue::Prices(*prices, c);
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

ConfigManager* FormShop::Store() const { return ConfigManager::instance; }

// --- Open and close ---

void FormShop::OnOpen() {
    if (plat::Text* count = txt_CountItem.get()) count->text = "";
    // Cleared before the first tab is selected; otherwise SelectShopItem would take this for a
    // return from the full-costume tab and copy old remembered values over the selections.
    isOnFullCostume = false;
    FormBase::OnOpen();
    if (plat::Button* unlock = btnVideoUnlockWeapon.get())
        unlock->gameObject().SetActive(plat::PlayerPrefs::GetInt(ShopContent::keyUnlockWeaponPaint, 0) == 0);
    InitTimer();
    if (ListSound* sounds = ListSound::Instance()) ShopSounds::PlayMusic(sounds->shop);
    if (plat::Text* coins = txt_Coin.get()) GetCoins(*coins);
    // Must come before SelectShopItem: it fills the selections from the store, and the tab switch
    // then dresses the figure, raises flags and places the frame by them.
    RenderItem(true);
    SelectShopItem(0);
    // The tutorial resumes last, when the rows, the first tab and the frame are in place.
    if (FormTutorial* tutorial = Screens::Find<FormTutorial>(scene())) tutorial->ResumeInShop();
}

void FormShop::OnClose() {
    // Leaving the full-costume tab copies the remembered selections back. That has to happen
    // before ChangeIDSelected, which would otherwise see the zeros shown there and could equip
    // them.
    SelectShopItem(0);
    ShowTab(0, false);
    id = 0;
    if (PopupBuyAll* cart = popUpCart.get(); cart && cart->isOpened) cart->Close();
    countItemBuy = 0;
    // The flags belong to one visit. They are lowered here so that unowned picks from this visit
    // do not count in the next one.
    for (C c : kEquipOrder) Flag(c) = false;
    ChangeIDSelected();
    for (int tab = 0; tab < static_cast<int>(lst_ScrollItem.size()); ++tab) ShowTab(tab, false);
    if (GameManager* hub = Screens::Hub(scene())) hub->StartCoroutine(RedressPreviewLater(charItem));
    // Saves the item data after the selections have been settled.
    if (DataScriptable* data = Data()) data->SetData();
    if (plat::Text* count = txt_CountItem.get()) count->text = "";
    if (ListSound* sounds = ListSound::Instance()) ShopSounds::PlayMusic(sounds->audioMusic);
    FormBase::OnClose();
}

void FormShop::Update() { cooldown.Tick(plat::Time::deltaTime()); }

void FormShop::OnApplicationPause(bool paused) {
    if (paused) InitTimer();
}

// Equips each selection that is owned and differs from the equipped item. With shirt 2 equipped
// and 5 selected, an owned 5 goes into the store; an unowned 5 leaves 2 there and the selection
// falls to 0. Run it once per close: a second run would take those zeros for choices and equip
// item 0 wherever it is owned.
void FormShop::ChangeIDSelected() {
    ConfigManager* store = Store();
    for (C c : kEquipOrder) {
        int& selected = Selection(c);
        const std::optional<int> equipped = store ? ItemCatalogue::Equipped(*store, c) : std::nullopt;
        if (store && equipped && selected != *equipped && Owned(c, selected)) ItemCatalogue::SetEquipped(*store, c, selected);
        else selected = 0;
    }
}

// --- Rows and the count ---

void FormShop::RenderItem(bool isSetValue) {
    // Refreshes price labels, video states and buy buttons. With `isSetValue` false it stops there
    // and keeps the player's current picks; with true it also reloads the selections from the
    // store and dresses the preview.
    for (C c : ItemCatalogue::Categories()) {
        auto& rows = Rows(c);
        for (size_t i = 0; i < rows.size(); ++i) {
            ItemShop* row = rows[i].get();
            if (!row) continue;
            if (plat::Text* price = row->txt_Price.get())
                price->text = ItemCatalogue::ShopPriceLabel(c, static_cast<int>(i), Price(c, row->id));
            // Full costumes are left out because they have no unlock by video in this list.
            if (c != C::FullCostume) CheckVideoUnlock(c, static_cast<int>(i));
            if (!Owned(c, static_cast<int>(i))) continue;
            // Ownership is tested by position, but the button is taken from the first row whose
            // `id` equals that position, so the result does not depend on how the rows are
            // ordered.
            for (auto& other : rows)
                if (ItemShop* first = other.get(); first && first->id == static_cast<int>(i)) {
                    first->InActiveBtn();
                    break;
                }
        }
    }
    if (!isSetValue) return;
    if (ConfigManager* store = Store())
        for (C c : kEquipOrder) Selection(c) = ItemCatalogue::Equipped(*store, c).value_or(0);
    DressGun(idGun, 0);
    DressGun(idGun, 2);
    for (C c : {C::Shirt, C::Trousers, C::Hair, C::Shoes, C::Glass, C::Acc, C::Hat, C::Face}) DressPart(c, Selection(c));
}

void FormShop::RenderCountItemBuy() {
    // While an unowned costume is marked on the full-costume tab, its hair, shirt, trousers and
    // shoes must not be offered as single pieces too.
    if (checkFullCostume && checkCostumeNotBuy)
        for (C c : {C::Hair, C::Shirt, C::Trousers, C::Shoes}) Flag(c) = false;
    countItemBuy = 0;
    // An unowned shirt and an unowned hat give 2, for example. When the cart has to stay empty the
    // count is 0 but the flags remain raised, so picking another gun brings the 2 back.
    if (!CartStaysEmpty())
        for (C c : kEquipOrder) countItemBuy += Flag(c) ? 1 : 0;
    if (plat::Text* label = txt_CountItem.get()) label->text = countItemBuy == 0 ? "" : std::to_string(countItemBuy);
}

// True while the selected gun is unowned and belongs to a special costume. It looks only at the
// gun, yet it blocks the count of the other categories as well.
bool FormShop::CartStaysEmpty() const { return !Owned(C::Gun, idGun) && ItemCatalogue::IsSpecialCostumeGun(idGun); }

// Only raises flags and does not lower them for owned pieces. Pieces that come solely with a
// costume are passed over, since they cannot go into the cart by themselves. Callers recount
// afterwards.
void FormShop::RaiseFlagsOfUnowned(std::initializer_list<C> categories) {
    for (C c : categories)
        if (!Owned(c, Selection(c)) && !IsCostumeOnlyPart(c, Selection(c))) Flag(c) = true;
}

// --- Tabs ---

void FormShop::SelectShopItem(int idShop) {
    // A number that is no tab leaves the shop as it is, without a sound. Otherwise the old tab is
    // hidden before `id` changes and the new one shown after it.
    const std::optional<C> tabCategory = ItemCatalogue::CategoryOfShopTab(idShop);
    if (!tabCategory) return;
    ShopSounds::PlayBtnClick();
    // A second tap on the full-costume tab would park the zeros it shows as the remembered
    // selections, and closing would then undress the player: it changes nothing.
    if (*tabCategory == C::FullCostume && id == idShop && isOnFullCostume) return;
    ShowTab(id, false);
    if (idShop != id) {
        ScaleTabIcon(id, 1);
        ScaleTabIcon(idShop, ShopContent::kTabIconScale);
    }
    id = idShop;
    ShowTab(id, true);
    ItemShop* frameRow = nullptr;
    if (*tabCategory == C::FullCostume) {
        isOnFullCostume = true;
        checkFullCostume = true;
        // Set before SelectFullCostume(0), so that call sees no change and leaves the first row's
        // icon at normal size.
        idFullCostume = 0;
        ScaleRowIcon(Row(C::FullCostume, 0), 1);
        SelectFullCostume(0);
        frameRow = Row(C::FullCostume, 0);
        // Within each pass the selection is copied before it is zeroed: shirt 5 goes to the
        // remembered field and the selection becomes 0. Leaving the tab later brings the 5 back.
        for (C c : kEquipOrder) {
            Remembered(c) = Selection(c);
            Flag(c) = false;
            Selection(c) = 0;
        }
        // The gun is absent from this list, so the figure keeps the weapon it holds while its
        // clothes are reset.
        for (C c : {C::Hair, C::Acc, C::Shirt, C::Trousers, C::Glass, C::Face, C::Hat, C::Shoes}) DressPart(c, 0);
        RenderCountItemBuy();
    } else {
        if (isOnFullCostume) {
            isOnFullCostume = false;
            // Comes before DressSelections and the frame lookup below, which would otherwise work
            // with the zeros of the full-costume tab. For a costume that is owned, the remembered
            // values are already its parts.
            for (C c : kEquipOrder) Selection(c) = Remembered(c);
            RaiseFlagsOfUnowned({C::Shirt, C::Trousers, C::Shoes, C::Hair, C::Glass, C::Face, C::Acc, C::Hat});
            RenderCountItemBuy();
        }
        DressSelections();
        if (idFullCostume == 1 || idFullCostume == 2) {
            idFullCostume = 0;
        } else {
            RaiseFlagsOfUnowned({C::Shirt, C::Trousers, C::Shoes, C::Hair, C::Glass});
            RenderCountItemBuy();
        }
        // Lowered only after the recounts above, since RenderCountItemBuy reads both and drops
        // four flags while they are raised.
        checkFullCostume = false;
        checkCostumeNotBuy = false;
        frameRow = Row(*tabCategory, Selection(*tabCategory));
        ScaleRowIcon(frameRow, 1);
    }
    // The handle is emptied when there is no row, so it does not keep pointing at the row of an
    // earlier tab.
    tranParent = frameRow ? frameRow->GetComponent<plat::RectTransform>()->ref<plat::RectTransform>()
                          : plat::Ref<plat::RectTransform>();
    PutFrameOn(frameRow, *tabCategory == C::FullCostume);
}

// The list and the tab button are guarded separately, so one can switch when the other is absent.
// A negative tab is ignored. Sprite 1 is the shown state and sprite 0 the hidden one.
void FormShop::ShowTab(int tab, bool shown) {
    if (tab < 0) return;
    const size_t t = static_cast<size_t>(tab);
    if (t < lst_ScrollItem.size())
        if (plat::GameObject* list = lst_ScrollItem[t].get()) list->SetActive(shown);
    if (t < lst_ImgShopItem.size() && status_SprShopItem.size() >= 2)
        if (plat::Image* button = lst_ImgShopItem[t].get()) button->sprite = status_SprShopItem[shown ? 1 : 0];
}

void FormShop::ScaleTabIcon(int tab, float scale) {
    if (tab < 0 || static_cast<size_t>(tab) >= lst_ImgShopItem.size()) return;
    // On a tab button the icon is the second child, while on an item row it is the first.
    if (plat::Image* button = lst_ImgShopItem[static_cast<size_t>(tab)].get())
        Scale(button->gameObject().Child(1), scale, ShopContent::kTabIconScaleTime);
}

void FormShop::ScaleRowIcon(ItemShop* row, float scale) {
    if (row) Scale(row->gameObject().Child(0), scale, ShopContent::kRowIconScaleTime);
}

// Moves the shop's single frame into `row`; the flag chooses between the costume and the item
// scale. A null row leaves the frame where it is, on its former row.
void FormShop::PutFrameOn(ItemShop* row, bool fullCostumeTab) {
    plat::RectTransform* frame = trans_frmSelected.get();
    if (!frame || !row) return;
    frame->gameObject().SetParent(&row->gameObject());
    frame->gameObject().SetActive(true);
    frame->anchoredPosition = kFrameOnRow;
    frame->transform().localScale = fullCostumeTab ? kFrameScaleCostumes : kFrameScaleItems;
    frame->gameObject().SetSiblingIndex(kFrameSibling);
    ShopLayout::FitFrameToRow(*frame);
}

// --- Selections ---

void FormShop::SelectGun(int id_) { Select(C::Gun, id_); }
void FormShop::SelectShirt(int id_) { Select(C::Shirt, id_); }
void FormShop::SelectTrous(int id_) { Select(C::Trousers, id_); }
void FormShop::SelectShoes(int id_) { Select(C::Shoes, id_); }
void FormShop::SelectHair(int id_) { Select(C::Hair, id_); }
void FormShop::SelectFace(int id_) { Select(C::Face, id_); }
void FormShop::SelectAcc(int id_) { Select(C::Acc, id_); }
void FormShop::SelectGlass(int id_) { Select(C::Glass, id_); }
void FormShop::SelectHat(int id_) { Select(C::Hat, id_); }

// Makes `item` the category's selection, updates its cart flag and shows it on the preview, owned
// or not. Nothing is equipped until the shop closes.
void FormShop::Select(C c, int item) {
    if (c == C::FullCostume) {
        SelectFullCostume(item);
        return;
    }
    const bool gun = c == C::Gun;
    int& selected = Selection(c);
    // A repeated tap on a piece already selected stops here. Guns go on, so the sound plays and
    // the weapon is dressed again.
    if (!gun && item == selected) return;
    ListSound* sounds = ListSound::Instance();
    if (gun && sounds) ShopSounds::Play(sounds->WeaponSelect);
    // Placed after the early return, so the tutorial step moves on only when a different shirt is
    // chosen.
    if (c == C::Shirt)
        if (FormTutorial* tutorial = TutorialSteps::Advance(scene(), TutorialSteps::kShopShirt, TutorialSteps::kShopShirt + 1))
            tutorial->RenderItem();
    selected = item;
    bool& flag = Flag(c);
    const bool costumeOnly = IsCostumeOnlyPart(c, item);
    const bool wasRaised = flag;
    // An owned item never waits in the cart, and a costume-only part cannot be bought by itself,
    // so both lower the flag. An ordinary unowned item raises it: the first such hat takes the
    // count from 0 to 1.
    if (Owned(c, item)) flag = false;
    else flag = !costumeOnly;
    if (flag != wasRaised || gun) RenderCountItemBuy(); // a gun can also empty or fill the cart
    if (!gun && sounds) ShopSounds::Play(sounds->clothesSelect);
    if (gun) {
        DressGun(item, 0);
        DressGun(item, 1);
    } else {
        DressPart(c, item);
    }
    if (ItemShop* row = Row(c, item)) {
        if (plat::RectTransform* frame = trans_frmSelected.get()) {
            const plat::Vec3 scale = frame->transform().localScale;
            PutFrameOn(row, false);
            frame->transform().localScale = scale; // left as the last tab switch set it
            // PutFrameOn fitted the frame at a scale that has just been replaced, so the fit is
            // repeated with the restored one.
            ShopLayout::FitFrameToRow(*frame);
        }
    }
}

void FormShop::SelectFullCostume(int costume) {
    // Costume 0 is the empty choice and gets no table entry, so the part selections stay as they
    // are.
    const ItemCatalogue::FullCostume* table = costume >= 1 ? ItemCatalogue::FullCostumeAt(costume) : nullptr;
    if (table) {
        const bool hasHair = table->hair.has_value();
        // Only parts listed in the table replace a selection; the others keep their value.
        if (table->shirt) idShirt = *table->shirt;
        if (table->trousers) idTrous = *table->trousers;
        if (table->shoes) idShoes = *table->shoes;
        if (hasHair) idHair = *table->hair;
        if (table->glasses) idGlass = *table->glasses;
        // Ownership of a costume is read from one item that stands for it. When it is owned, its
        // parts also go into the remembered fields: an owned costume with shirt 7 leaves the tab
        // with 7, an unowned one returns to the shirt worn before.
        if (table->ownedByCategory && Owned(*table->ownedByCategory, table->ownedByIndex)) {
            // The pack costumes lower the glasses flag, the special costumes the hair flag.
            for (C c : {C::Shoes, hasHair ? C::Glass : C::Hair, C::Shirt, C::Trousers}) Flag(c) = false;
            idShirtCurrent = idShirt;
            idTrousCurrent = idTrous;
            idShoesCurrent = idShoes;
            if (hasHair) idHairCurrent = idHair;
            if (table->glasses) idGlassCurrent = idGlass;
            else if (costume == 1) idGlassCurrent = 0;
        }
    }
    // Resets the icon of the costume being left, so it has to precede the assignment to
    // `idFullCostume`.
    ScaleRowIcon(Row(C::FullCostume, idFullCostume), 1);
    const bool changed = costume != idFullCostume;
    idFullCostume = costume;
    if (changed) ScaleRowIcon(Row(C::FullCostume, costume), ShopContent::kRowIconScale);
    if (ListSound* sounds = ListSound::Instance()) ShopSounds::Play(sounds->clothesSelect);
    // The preview shows the costume whether or not it is owned; ownership matters only for the
    // flags and remembered values above.
    if (CharacterItem* preview = charItem.get()) preview->ChangeFullCostume(costume);
    if (ItemShop* row = Row(C::FullCostume, costume)) {
        if (plat::RectTransform* frame = trans_frmSelected.get()) {
            const plat::Vec3 scale = frame->transform().localScale;
            PutFrameOn(row, true);
            frame->transform().localScale = scale;
            ShopLayout::FitFrameToRow(*frame);
        }
    }
}

// --- Dressing the preview ---

void FormShop::DressGun(int gun, int idCall) {
    if (CharacterItem* preview = charItem.get()) preview->ChangeGun(gun, idCall);
}

// Changes the figure only and leaves selection, flags and store alone. That lets SelectShopItem
// show bare parts without passing through Select.
void FormShop::DressPart(C c, int item) {
    CharacterItem* preview = charItem.get();
    if (!preview) return;
    switch (c) {
    case C::Shirt: preview->ChangeShirt(item); break;
    case C::Trousers: preview->ChangeTrous(item); break;
    case C::Hair: preview->ChangeHair(item); break;
    case C::Face: preview->ChangeFace(item); break;
    case C::Shoes: preview->ChangeShoes(item); break;
    case C::Glass: preview->ChangeGlass(item); break;
    case C::Acc: preview->ChangeAcc(item); break;
    case C::Hat: preview->ChangeHat(item); break;
    case C::Gun: DressGun(item, 0); break;
    case C::FullCostume: preview->ChangeFullCostume(item); break;
    }
}

// Rebuilds the figure piece by piece from the current selections, which replaces a full costume
// shown before.
void FormShop::DressSelections() {
    DressGun(idGun, 0);
    DressGun(idGun, 1);
    for (C c : {C::Hair, C::Acc, C::Shirt, C::Trousers, C::Glass, C::Face, C::Hat, C::Shoes}) DressPart(c, Selection(c));
}

// --- Buy-all, free coins, unlock weapon ---

void FormShop::BuyAll() {
    ShopSounds::PlayBtnClick();
    bool allOwned = true;
    // Items at selection 0 are tested like any others, so the cart stays shut only if all nine
    // selections are owned.
    for (C c : kEquipOrder) allOwned = allOwned && Owned(c, Selection(c));
    // On the full-costume tab the cart does not open either, because the single selections are
    // zeroed there.
    if (allOwned || checkFullCostume) return;
    if (PopupBuyAll* cart = popUpCart.get()) cart->Open();
}

void FormShop::WatchVideoToEarnCoin(int idVideo) { cooldown.AskForVideo(idVideo); }

// The shop has its own length setting, separate from gun selection, and uses 60 when there are no
// services.
void FormShop::SetTimeWatchVideo() {
    const CC_Interface* services = CC_Interface::Current;
    cooldown.Start(services ? services->timeWatchVideoShopCostume : 60);
}

void FormShop::InitTimer() { cooldown.Init(); }

void FormShop::WatchVideoToUnlockWeapon() { PopupUnlockMap::OpenWeaponVariant(scene()); }
