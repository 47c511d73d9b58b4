// The coin store's layout: the top bar (back, or the in-round close button; title; coin and gem
// balances), the two tab buttons and a page per tab, each a grid of cards: the free video, the
// seven packs, then the coins page's double coins and ad removal or the gems page's bundle packs.
// A card's one button is its buy (or video, or open) button.
#include <functional>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/shop_coin_content.hpp"

namespace SC = ShopCoinContent;

namespace {

using RoadUi::RectSpec;

// `template` is needed because `c` has a dependent type; without it the `<` would parse as a
// comparison.
template <class T> plat::Ref<T> RefOf(T& c) { return c.template ref<T>(); }

// Steps exceed card sizes, which leaves gaps of 183 - 172 = 11 between columns and 2 * 106 - 205 =
// 7 between rows.
constexpr float kCardW = 172, kCardH = 205, kStepX = 183, kRowY = 106;
constexpr int kColumns = 6;
constexpr plat::Color kCardColor{1, 1, 1, 0.12f};
constexpr plat::Color kOldColor{0.75f, 0.75f, 0.75f, 1};
constexpr plat::Color kGold{1, 0.85f, 0.3f, 1};

// Non-owning pointers into the scene, used only while the layout is being built; what the store
// keeps is turned into a Ref.
struct Card {
    plat::GameObject* root = nullptr;
    plat::Text* amount = nullptr;
    plat::Button* button = nullptr;
};

// Card `slot` of a page (left to right, top row first): frame, icon, caption and one button.
Card MakeCard(plat::Scene& scene, plat::GameObject& page, int slot, const std::string& name, const std::string& icon,
              const std::string& caption, const std::string& buttonName, const std::string& buttonLabel, std::function<void()> action) {
    // Centres the six columns on the page: column 0 lies at 183 * (0 - 2.5) = -457.5 and column 5
    // at 457.5. With half a card added the row reaches 543.5, just inside the page's half width of
    // 550.
    const float x = kStepX * (static_cast<float>(slot % kColumns) - (kColumns - 1) / 2.0f);
    // There are two rows, so a page holds slots 0 to 11. Slot 8 is column 2 of the lower row, at
    // (-91.5, -106); a slot 12 would land on top of slot 6.
    const float y = slot < kColumns ? kRowY : -kRowY;
    plat::GameObject& card = RoadUi::Picture(scene, &page, name, RectSpec::Centered(x, y, kCardW, kCardH), "frame_shop_card", kCardColor).gameObject();
    RoadUi::Picture(scene, &card, "icon", RectSpec::Centered(0, 52, 72, 72), icon);
    Card made;
    made.root = &card;
    // One label serves two uses: a fixed caption on video, offer and bundle cards, and the amount
    // on pack cards, which pass an empty caption and are filled by RenderItem.
    made.amount = &RoadUi::Label(scene, &card, "txtAmount", RectSpec::Centered(0, -4, 166, 44), caption, 24);
    made.button = &RoadUi::ActionButton(scene, &card, buttonName, RectSpec::Centered(0, -74, 150, 46), buttonLabel, "btn_buy", std::move(action), 22);
    return made;
}

// The old amount under a pack's amount, struck through (shown only during a sale).
plat::GameObject& OldAmount(plat::Scene& scene, plat::GameObject& card, plat::Text*& text) {
    // Label and strike share this group, so RenderPacks shows or hides them with a single
    // SetActive.
    plat::GameObject& group = plat::ui::MakeRect(scene, &card, "objOldPrice", RectSpec::Centered(0, -34, 160, 26));
    // `text` is a reference to the caller's pointer: the label is handed back through it, while
    // the return value is the group.
    text = &RoadUi::Label(scene, &group, "txtOld", RectSpec::Stretch(), "", 18, kOldColor);
    // The bar has a fixed width of 80, whatever the length of the amount behind it.
    RoadUi::Picture(scene, &group, "imgStrike", RectSpec::Centered(0, 0, 80, 2), "", kOldColor);
    group.SetActive(false);
    return group;
}

// A free-video card: its opaque badge covers the button's face and caption while the cool-down
// runs (the button still takes the tap and asks for nothing meanwhile).
void VideoCard(plat::Scene& scene, plat::GameObject& page, const std::string& name, const std::string& icon, const SC::FreeVideo& video,
               VideoCooldown& cooldown, std::function<void()> action) {
    // The video card takes slot 0 on both pages, which is why the packs start at slot 1.
    Card card = MakeCard(scene, page, 0, name, icon, video.caption, "btnVideo", "WATCH", std::move(action));
    // A child of the button, not of the card, so it stretches over exactly the button's area and
    // hides nothing else.
    plat::Image& badge = RoadUi::Picture(scene, &card.button->gameObject(), "objTimeWatchVideo", RectSpec::Stretch(), "", {0.05f, 0.05f, 0.1f, 1});
    plat::Text& label = RoadUi::Label(scene, &badge.gameObject(), "txtTime", RectSpec::Stretch(), "0:00:00", 22);
    badge.gameObject().SetActive(false);
    // Connects the badge and label to the cool-down owned by the store. Without these two handles
    // the cool-down would have nothing on this card to show its time on.
    cooldown.badge = badge.gameObject().ref();
    cooldown.label = RefOf(label);
}

// Both pages occupy the same rectangle, so only one may be active at a time; SelectShop sees to
// that.
plat::GameObject& Page(plat::Scene& scene, plat::GameObject& form, const std::string& name) {
    return plat::ui::MakeRect(scene, &form, name, RectSpec::Centered(0, -40, 1100, 430));
}

} // namespace

// Creates the whole object tree and fills the store's handles and lists. Amount labels stay empty
// until OnOpen renders them, so nothing here depends on a sale or on what was bought.
FormShopCoin& FormShopCoin::Build(plat::Scene& scene, plat::GameObject* parent) {
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormShopCoin");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, *parent, "FormShopCoin", {0.1f, 0.12f, 0.2f, 1});
    FormShopCoin& store = form.AddComponent<FormShopCoin>();
    // The button actions are bound to this handle, since they run long after this function has
    // returned.
    plat::Ref<FormShopCoin> self = store.ref<FormShopCoin>();
    store.stt_BtnShops = {SC::kStoreTabSpriteOff, SC::kStoreTabSpriteOn};
    // List position is the pack number: RenderPacks pairs amount `i` with label `i`, so the
    // amounts must be added in the same order as the cards below.
    for (const SC::CurrencyPack& pack : SC::kCoinPacks) store.lst_CoinPack.push_back(pack.amount);
    for (const SC::CurrencyPack& pack : SC::kGemPacks) store.lst_GemPack.push_back(pack.amount);

    plat::Image& inRound = RoadUi::Picture(scene, &form, "bgInShop", RectSpec::Stretch(), "bg_shop_in_round", {0.05f, 0.06f, 0.1f, 1});
    inRound.gameObject().SetActive(false);
    store.bgInShop = inRound.gameObject().ref();

    // Top bar.
    const RectSpec topLeft{{24, -24}, {150, 70}, {0, 1}, {0, 1}, {0, 1}};
    // 3 is this store's form id; the hub decides where back leads. The button is not bound to
    // `self`, as its action needs only the hub.
    store.btnBack = RoadUi::ActionButton(scene, &form, "btnBack", topLeft, "BACK", "btn_back", [] {
                        if (GameManager* hub = GameManager::instance) hub->BackButton(3);
                    }).gameObject().ref();
    // Shares the back button's rectangle, so exactly one of the two should be visible. It starts
    // hidden, and OnOpen swaps them when the store lies over a round.
    plat::Button& close = RoadUi::ActionButton(scene, &form, "btnCloseShop", topLeft, "CLOSE", "btn_close",
                                               RoadUi::Bind(self, [](FormShopCoin& s) { s.CloseInRound(); }));
    close.gameObject().SetActive(false);
    store.btnCloseShop = close.gameObject().ref();
    RoadUi::Label(scene, &form, "txtTitle", {{0, -24}, {420, 70}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, "SHOP", 50, kGold).bold = true;
    plat::GameObject& balances = plat::ui::MakeRect(scene, &form, "Balances", {{-24, -24}, {360, 70}, {1, 1}, {1, 1}, {1, 1}});
    RoadUi::Picture(scene, &balances, "iconCoin", RectSpec::Centered(-160, 0, 40, 40), "icon_coin");
    store.txt_Coin = RefOf(RoadUi::Label(scene, &balances, "CoinLabel", RectSpec::Centered(-80, 0, 130, 48), "0", 28));
    RoadUi::Picture(scene, &balances, "iconGem", RectSpec::Centered(20, 0, 40, 40), "icon_gem");
    store.txt_Gem = RefOf(RoadUi::Label(scene, &balances, "GemLabel", RectSpec::Centered(100, 0, 130, 48), "0", 28));

    // Tabs; child 0 of each (its caption) scales with the selection.
    plat::GameObject& tabs = plat::ui::MakeRect(scene, &form, "Tabs", RectSpec::Centered(0, 235, 540, 64));
    // Tabs and both pages get the same slide timing and are registered in `lst_ObjAnim` one by
    // one.
    store.lst_ObjAnim.push_back(RoadUi::AddSlide(tabs, kTiming).ref<plat::SlideInOut>());
    for (int i = 0; i < 2; ++i) {
        plat::Button& tab = RoadUi::ActionButton(scene, &tabs, i == 0 ? "btnCoins" : "btnGems",
                                                 RectSpec::Centered(i == 0 ? -135.0f : 135.0f, 0, 250, 60),
                                                 SC::kStoreTabNames[static_cast<size_t>(i)], SC::kStoreTabSpriteOff,
                                                 RoadUi::Bind(self, [i](FormShopCoin& s) { s.SelectShop(i); }), 28);
        // The picture on the button's own object, whose sprite SelectShop swaps. Tabs are added in
        // index order, so position 0 is coins and 1 is gems.
        store.imgBtnShops.push_back(RefOf(*tab.gameObject().GetComponent<plat::Image>()));
    }

    // The coins page.
    plat::GameObject& coins = Page(scene, form, "pageCoins");
    store.lst_ObjAnim.push_back(RoadUi::AddSlide(coins, kTiming).ref<plat::SlideInOut>());
    VideoCard(scene, coins, "videoCoin", "icon_video_coin", SC::kCoinVideo, store.coinCooldown,
              RoadUi::Bind(self, [](FormShopCoin& s) { s.WatchVideoToEarnCoin(SC::kCoinVideo.rewardId); }));
    for (int i = 0; i < SC::kPackCount; ++i) {
        // Pack number, offer id and slot are three different numbers: coin pack 2 is offer 2 but
        // sits in slot 3.
        const int offer = SC::kOfferFirstCoin + i;
        Card card = MakeCard(scene, coins, i + 1, "coinPack" + std::to_string(i), "icon_coin_pack_" + std::to_string(i), "", "btnBuy",
                             SC::kCoinPacks[static_cast<size_t>(i)].price,
                             RoadUi::Bind(self, [offer](FormShopCoin& s) { s.OnClickBuyCoin(offer); }));
        // Filled in by OldAmount during the next statement, so it must not be dereferenced before
        // that.
        plat::Text* old = nullptr;
        store.lst_OldPrice.push_back(OldAmount(scene, *card.root, old).ref());
        store.lst_TextCoinOld.push_back(RefOf(*old));
        store.lst_TextCoinPack.push_back(RefOf(*card.amount));
    }
    // Slots 1 to 7 belong to the packs, so the two single offers follow in 8 and 9.
    Card doubleCoin = MakeCard(scene, coins, 8, "objDoubleCoin", "icon_double_coin", SC::kDoubleCoinCaption, "btnBuy", SC::kDoubleCoinPrice,
                               RoadUi::Bind(self, [](FormShopCoin& s) { s.OnClickBuyDoubleCoin(SC::kOfferDoubleCoin); }));
    Card removeAds = MakeCard(scene, coins, 9, "objRemoveAds", "icon_remove_ads", SC::kRemoveAdsCaption, "btnBuy", SC::kRemoveAdsPrice,
                              RoadUi::Bind(self, [](FormShopCoin& s) { s.OnClickBuyRemoveAds(); }));
    // These captions are words rather than amounts, so they get 18 instead of the card's default
    // size of 24.
    for (Card* offer : {&doubleCoin, &removeAds}) offer->amount->fontSize = 18;
    // OnOpen and CheckPackAndRemoveAds hide the whole card through these handles. The other cards
    // keep their slots, so a hidden offer leaves a gap.
    store.objDoubleCoin = doubleCoin.root->ref();
    store.objRemoveAds = removeAds.root->ref();

    // The gems page.
    plat::GameObject& gems = Page(scene, form, "pageGems");
    store.lst_ObjAnim.push_back(RoadUi::AddSlide(gems, kTiming).ref<plat::SlideInOut>());
    VideoCard(scene, gems, "videoGem", "icon_video_gem", SC::kGemVideo, store.gemCooldown,
              RoadUi::Bind(self, [](FormShopCoin& s) { s.WatchVideoToEarnGem(); }));
    for (int i = 0; i < SC::kPackCount; ++i) {
        // Gem offers start at 8, because 7 is the double-coins offer: gem pack 2 is offer 10, in
        // slot 3.
        const int offer = SC::kOfferFirstGem + i;
        Card card = MakeCard(scene, gems, i + 1, "gemPack" + std::to_string(i), "icon_gem_pack_" + std::to_string(i), "", "btnBuy",
                             SC::kGemPacks[static_cast<size_t>(i)].price,
                             RoadUi::Bind(self, [offer](FormShopCoin& s) { s.OnClickBuyGem(offer); }));
        plat::Text* old = nullptr;
        store.lstOldPriceGem.push_back(OldAmount(scene, *card.root, old).ref());
        store.lst_TextGemOld.push_back(RefOf(*old));
        store.lst_TextGemPack.push_back(RefOf(*card.amount));
    }
    // Lets the loop fill three separate members by index. It has three entries, so `kBundleCount`
    // must not exceed 3 unless a member and an entry are added.
    plat::Ref<plat::GameObject>* packEntries[] = {&store.objPack1, &store.objPack2, &store.objPack3};
    for (int n = 0; n < SC::kBundleCount; ++n) {
        const SC::BundlePack& entry = SC::kBundlePacks[static_cast<size_t>(n)];
        // Object names count from 1 while OpenPack counts from 0: `objPack1` opens pack 0. The
        // button grants nothing itself; it only opens the bundle's popup.
        Card card = MakeCard(scene, gems, 8 + n, "objPack" + std::to_string(n + 1), entry.figureSprite, entry.title, "btnOpen", "VIEW",
                             RoadUi::Bind(self, [n](FormShopCoin& s) { s.OpenPack(n); }));
        card.amount->fontSize = 18;
        *packEntries[n] = card.root->ref();
    }
    // Must follow the order of the tab buttons, because SelectShop uses one index for both lists.
    store.lst_ScrollShop = {coins.ref(), gems.ref()};
    // Leaves the coins page as the one showing until SelectShop runs at the first opening.
    gems.SetActive(false);
    return store;
}
