/*
 * Fills a cart of item cards from the shop's current selections, totals them by currency, then
 * pays for and unlocks them together. Opening runs CheckItem, which fills and shows cards, then
 * CheckPrice, which adds up the shown ones. DeleteItem takes one card off its total, and Buy
 * charges what is left. A card's active state is what CheckPrice, DeleteItem and Buy go by.
 * Closing hides the cards and zeroes the totals, which the next opening depends on.
 */
#include "screens/screen_lookup.hpp"
#include "shop/popup_buy_all.hpp"

#include <algorithm>

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_sound.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_infor.hpp"
#include "screens/road_ui.hpp"
#include "shop/form_shop.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_not_enough.hpp"
#include "shop/shop_content.hpp"
#include "shop/shop_sounds.hpp"
#include "platform/store/preference_store.hpp"

using C = ItemCategory;

namespace {
constexpr int kSlots = 10;
// The costume slots after the gun's, in slot order.
constexpr C kCostumeSlots[] = {C::Shirt, C::Trousers, C::Shoes, C::Hair, C::Face, C::Acc, C::Glass, C::Hat};

} // namespace

// Hiding drops the cost, so code that still needs it must read it first. Showing leaves the cost
// alone; FillSlot sets it afterwards.
void ItemCart::Show(bool shown) {
    gameObject().SetActive(shown);
    isActive = shown;
    if (!shown) cost = 0;
}

void ItemCart::DeleteItem() { gameObject().SetActive(false); }


// Full costumes, and a value outside the enum, leave the switch and get the full costume table, so
// there is a table to return for any input.
const std::vector<std::string>& PopupBuyAll::Icons(C c) const {
    switch (c) {
    case C::Gun: return lst_SprGun;
    case C::Shirt: return lst_SprShirt;
    case C::Trousers: return lst_SprTrous;
    case C::Hair: return lst_SprHair;
    case C::Face: return lst_SprFace;
    case C::Shoes: return lst_SprShoes;
    case C::Glass: return lst_SprGlass;
    case C::Acc: return lst_SprAcc;
    case C::Hat: return lst_SprHat;
    case C::FullCostume: break;
    }
    return lst_SprFullCostume;
}

// Gives null both for a kind outside the list and for a card whose handle is empty, so callers
// test one pointer. List position equals item kind because Build appends the cards in kind order.
ItemCart* PopupBuyAll::Slot(int itemKind) const {
    if (itemKind < 0 || static_cast<size_t>(itemKind) >= lstItemCarts.size()) return nullptr;
    return lstItemCarts[static_cast<size_t>(itemKind)].get();
}

// CheckItem has to come before CheckPrice, because the totals are summed from the cards it has
// just shown.
void PopupBuyAll::OnOpen() {
    if (plat::GameObject* blocker = objBlocker.get()) blocker->SetActive(true);
    CheckItem();
    FormBase::OnOpen();
    CheckPrice();
}

void PopupBuyAll::OnClose() {
    for (auto& slot : lstItemCarts)
        if (ItemCart* s = slot.get()) s->Show(false);
    // CheckPrice adds to both totals without clearing them, so they must be zero before the next
    // opening. With 350 left over, a next cart worth 100 would read 450.
    cost = 0;
    ShowGemPanel(false);
    costGem = 0;
    if (plat::GameObject* blocker = objBlocker.get()) blocker->SetActive(false);
    FormBase::OnClose();
}

void PopupBuyAll::CheckItem() {
    FormShop* shop = formShop.get();
    if (!shop) return;
    // With no card shown both totals stay 0, and Buy then answers that there is nothing to buy.
    if (shop->CartStaysEmpty()) return;
    if (!shop->Owned(C::Gun, shop->idGun)) FillSlot(C::Gun, shop->idGun);
    for (C c : kCostumeSlots) {
        const int selected = shop->Selection(c);
        if (!shop->Owned(c, selected) && !ItemCatalogue::IsCostumeOnlyPart(c, selected)) FillSlot(c, selected);
    }
}

void PopupBuyAll::FillSlot(C c, int index) {
    ItemCart* slot = Slot(ItemCatalogue::ItemKind(c));
    FormShop* shop = formShop.get();
    if (!slot || !shop) return;
    slot->Show(true);
    const auto& icons = Icons(c);
    // An index outside the icon table skips the sprite change but not the card: its price and
    // currency are still set.
    if (plat::Image* icon = slot->imgItem.get(); icon && index >= 0 && static_cast<size_t>(index) < icons.size())
        icon->sprite = icons[static_cast<size_t>(index)];
    slot->cost = std::max(0, shop->Price(c, index)); // a price below 0 never pays the player
    CheckChangeSttPrice(slot, ItemCatalogue::CartPaysGems(c, index) ? 1 : 0);
    if (plat::Text* price = slot->txt_Price.get()) price->text = std::to_string(slot->cost);
}

// An idCurrency of 0 means coins, anything else gems. The flag is set before the icon check, so a
// card with too few icons still counts toward the right total.
void PopupBuyAll::CheckChangeSttPrice(ItemCart* item, int idCurrency) {
    if (!item) return;
    item->isBuybyGem = idCurrency != 0;
    if (item->lst_SttPrice.size() < 2) {
        plat::Log::Error("cart slot ", item->gameObject().name(), " lacks its currency icons");
        return;
    }
    if (plat::Image* coin = item->lst_SttPrice[0].get()) coin->gameObject().SetActive(!item->isBuybyGem);
    if (plat::Image* gem = item->lst_SttPrice[1].get()) gem->gameObject().SetActive(item->isBuybyGem);
}

// Adds each shown card to the total its currency flag picks: cards of 200 and 150 coins and one of
// 5 gems give cost 350 and costGem 5. Run it once per opening, since a second run would add the
// same cards again.
void PopupBuyAll::CheckPrice() {
    for (auto& slot : lstItemCarts) {
        ItemCart* s = slot.get();
        if (!s || !s->gameObject().activeSelf()) continue;
        (s->isBuybyGem ? costGem : cost) += s->cost;
    }
    if (costGem > 0) {
        ShowGemPanel(true);
        if (plat::Text* gems = txtGem.get()) gems->text = std::to_string(costGem);
    }
    if (plat::Text* coins = txtCoin.get()) coins->text = std::to_string(cost);
}

void PopupBuyAll::ShowGemPanel(bool shown) {
    if (plat::Text* gems = txtGem.get())
        if (plat::GameObject* panel = gems->gameObject().parent()) panel->SetActive(shown);
}

void PopupBuyAll::DeleteItem(int slotIndex) {
    ShopSounds::PlayBtnClick();
    ItemCart* slot = Slot(slotIndex);
    // A hidden card ends here, so a repeated removal cannot subtract twice.
    if (!slot || !slot->gameObject().activeSelf()) return;
    if (slot->isBuybyGem) {
        costGem -= slot->cost;
        if (plat::Text* gems = txtGem.get()) gems->text = std::to_string(costGem);
        slot->isBuybyGem = false;
    } else {
        cost -= slot->cost;
        if (plat::Text* coins = txtCoin.get()) coins->text = std::to_string(cost);
    }
    // Comes after the subtraction, which needs the cost that Show(false) zeroes.
    slot->Show(false);
}

void PopupBuyAll::Buy() {
    const plat::PlayerPrefs::Batch batch; // paying and owning are saved together
    ShopSounds::PlayBtnClick();
    GameManager* hub = Screens::Hub(scene());
    ConfigManager* store = ConfigManager::instance;
    FormShop* shop = formShop.get();
    if (!store || !shop) return;
    if (cost <= 0) {
        plat::Log::Info(ShopContent::kNothingToBuy);
        if (PopupInfor* message = Screens::Find<PopupInfor>(scene())) {
            if (plat::Text* text = message->txtInfor.get()) text->text = ShopContent::kNothingToBuy;
            message->Open();
        }
        return;
    }
    // Both balances are tested before either is charged, coins first. With 300 coins and 2 gems
    // against totals of 350 and 5, only the coin popup appears and nothing is paid.
    if (store->Coin() < cost) {
        plat::Log::Info("not enough Coin-- Show popup ");
        PopupNotEnough::Show(scene(), 0);
        return;
    }
    if (costGem > 0 && store->Gem() < costGem) {
        plat::Log::Info("not enough gem-- Show popup");
        PopupNotEnough::Show(scene(), 1);
        return;
    }
    if (costGem > 0) store->SetGem(store->Gem() - costGem);
    store->SetCoin(store->Coin() - cost);
    if (hub) hub->SetCoinAllText();
    DataScriptable* data = shop->Data();
    for (int kind = 0; kind < kSlots - 1; ++kind) {
        ItemCart* slot = Slot(kind);
        const std::optional<C> c = ItemCatalogue::CategoryOfItemKind(kind);
        if (!slot || !slot->gameObject().activeSelf() || !c || !data) continue;
        auto& owned = ItemCatalogue::OwnedFlags(*data, *c);
        // A card stores no item index, so the item is looked up again from the shop's selection.
        // This matches the card only while the selection stays unchanged under the open cart.
        const int selected = shop->Selection(*c);
        if (selected >= 0 && static_cast<size_t>(selected) < owned.size()) owned[static_cast<size_t>(selected)] = 1;
        shop->Flag(*c) = false;
    }
    if (data) data->SetData();
    if (ListSound* sounds = ListSound::Instance()) ShopSounds::PlaySpecial(sounds->yeahh);
    if (PopupBuySuccess* success = popupBuySuccess.get()) success->Open();
    shop->RenderItem(false);
    shop->RenderCountItemBuy();
    // Closing comes last: OnClose hides the cards, and the loop above recognises bought cards by
    // their being shown.
    Close();
}

// Leaves formShop and popupBuySuccess unset. Until formShop is set, the cart fills no card and Buy
// returns after its click sound; without popupBuySuccess a purchase shows no confirmation.
PopupBuyAll& PopupBuyAll::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    // The blocker lies beneath the cart, over the shop: while the cart fades in, taps meant for
    // the shop land on it.
    plat::Image& blocker = plat::ui::MakeImage(scene, parent, "objCartBlocker", RectSpec::Stretch(), "", {0, 0, 0, 0});
    blocker.gameObject().SetActive(false);
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "PopupBuyAll", ScreenContent::kPopupDimmer);
    PopupBuyAll& cart = root.AddComponent<PopupBuyAll>();
    cart.objBlocker = blocker.gameObject().ref();
    plat::Ref<PopupBuyAll> self = cart.ref<PopupBuyAll>();
    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 1180, 470), "panel_popup", ScreenContent::kPopupPanel)
            .gameObject();
    cart.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, ScreenContent::TimingOf("PopupBuyAll")).ref<plat::SlideInOut>());
    RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 190, 600, 56), "BUY ALL", 40).bold = true;

    constexpr float kSlotW = 104, kSlotStep = 112; // ten cards inside the panel's 1180
    for (int kind = 0; kind < kSlots; ++kind) {
        // Centres the row on the panel: kind 0 lands at 112 * -4.5 = -504 and kind 9 at 504. The
        // outer card edges are then at -556 and 556, inside the panel's 590 on either side, with 8
        // between neighbours.
        const float x = kSlotStep * (static_cast<float>(kind) - 4.5f);
        plat::Image& card = RoadUi::Picture(scene, &panel, "ItemCart" + std::to_string(kind),
                                            RectSpec::Centered(x, 30, kSlotW, 200), "", {0.1f, 0.12f, 0.2f, 1});
        ItemCart& slot = card.gameObject().AddComponent<ItemCart>();
        slot.id = kind;
        slot.imgItem = RoadUi::Picture(scene, &card.gameObject(), "imgItem", RectSpec::Centered(0, 40, 90, 90), "").ref<plat::Image>();
        // Both icons share one spot, so only one may show at a time; CheckChangeSttPrice switches
        // them and relies on this order.
        slot.lst_SttPrice = {
            RoadUi::Picture(scene, &card.gameObject(), "imgCoin", RectSpec::Centered(-36, -26, 28, 28), "icon_coin").ref<plat::Image>(),
            RoadUi::Picture(scene, &card.gameObject(), "imgGem", RectSpec::Centered(-36, -26, 28, 28), "icon_gem").ref<plat::Image>()};
        slot.txt_Price = RoadUi::Label(scene, &card.gameObject(), "txt_Price", RectSpec::Centered(14, -26, 76, 30), "", 22)
                             .ref<plat::Text>();
        // The kind is captured by value because the loop variable is gone by the time the button
        // is pressed.
        RoadUi::ActionButton(scene, &card.gameObject(), "btnDelete", RectSpec::Centered(0, -74, 96, 40), "REMOVE", "btn_cancel",
                             RoadUi::Bind(self, [kind](PopupBuyAll& p) { p.DeleteItem(kind); }), 16);
        card.gameObject().SetActive(false);
        cart.lstItemCarts.push_back(slot.ref<ItemCart>());
    }

    RoadUi::Picture(scene, &panel, "imgTotalCoin", RectSpec::Centered(-330, -150, 40, 40), "icon_coin");
    cart.txtCoin = RoadUi::Label(scene, &panel, "txtCoin", RectSpec::Centered(-240, -150, 130, 44), "0", 32).ref<plat::Text>();
    // ShowGemPanel finds this panel as the parent of txtGem, so the label must stay its direct
    // child.
    plat::GameObject& gemPanel = plat::ui::MakeRect(scene, &panel, "GemTotal", RectSpec::Centered(-60, -150, 200, 44));
    RoadUi::Picture(scene, &gemPanel, "imgTotalGem", RectSpec::Centered(-70, 0, 40, 40), "icon_gem");
    cart.txtGem = RoadUi::Label(scene, &gemPanel, "txtGem", RectSpec::Centered(20, 0, 130, 44), "0", 32).ref<plat::Text>();
    gemPanel.SetActive(false);
    RoadUi::ActionButton(scene, &panel, "btnBuy", RectSpec::Centered(200, -150, 200, 70), "BUY ALL", "btn_buy",
                         RoadUi::Bind(self, [](PopupBuyAll& p) { p.Buy(); }), 26);
    RoadUi::ActionButton(scene, &panel, "btnClose", {{-10, -10}, {64, 64}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close",
                         RoadUi::Bind(self, [](PopupBuyAll& p) {
                             ShopSounds::PlayBtnClick();
                             p.Close();
                         }));
    return cart;
}
