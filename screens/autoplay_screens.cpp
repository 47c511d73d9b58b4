/*
 * Plays through the app's screens by tapping their buttons. Each update waits for queued input and
 * adverts, then finds the form on top; a change of top form restarts a timer and updates the visit
 * counters. Once the form has been up long enough, PressScreenButton asks ScreenButton for a
 * button path and Click sends the tap if the button can be reached. A sent tap then updates the
 * counters and flags that steer later choices. The match itself is left to another autoplayer.
 */
#include "screens/autoplay_screens.hpp"

#include <algorithm>

#include "core/config_manager.hpp"
#include "match/enemy_in_menu.hpp"
#include "match/autoplay.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/input.hpp"
#include "platform/services/local_ad_network.hpp"
#include "platform/ui/rect_transform.hpp"
#include "screens/form_base.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_mission.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/mini_game_controller.hpp"
#include "screens/popup_watch_video.hpp"
#include "screens/screen_lookup.hpp"
#include "shop/form_open_box.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/form_shop.hpp"
#include "shop/item_shop.hpp"
#include "services/cc_ad.hpp"
#include "shop/popup_buy_costume.hpp"
#include "shop/popup_show_special.hpp"

namespace {
// PressScreenButton compares the chosen path with several of these constants to learn what was
// pressed, so the functions that choose a button must return the same text.
constexpr const char* kBoxesButton = "Canvas/FormMenu/ColumnRight/btnBox";
constexpr const char* kWheelButton = "Canvas/FormMenu/ColumnLeft/btnLuckyWheel";
constexpr const char* kMissionsButton = "Canvas/FormMenu/ColumnLeft/btnMission";
// A prefix, not a full path: BossButton adds the index, giving objBoss0 or objBoss1.
constexpr const char* kBossPath = "Canvas/FormMenu/Bosses/objBoss";
constexpr const char* kBossVideoClose = "Canvas/PopupWatchVideo/panel/btnClose";
constexpr int kBossArrivals = 3;       // every third arrival on the menu waits for a boss
constexpr float kBossWaitSeconds = 5;  // the first boss walks in 3 s after the menu opens
constexpr int kMissionPressesPerVisit = 12;
// Map selection: the random choice (its last button), Play; the result screen's video offer.
constexpr int kRandomMapId = 8;
constexpr const char* kRandomMapButton = "Canvas/FormSelectMap/Maps/btnMap8";
constexpr const char* kMapPlayButton = "Canvas/FormSelectMap/btnPlay";
constexpr const char* kDoubleCoinsButton = "Canvas/FormGameOver/btnClickInChar";
constexpr const char* kStoreButton = "Canvas/FormMenu/CoinBar/btnAdd";
constexpr const char* kStoreGemTab = "Canvas/FormShopCoin/Tabs/btnGems";
constexpr const char* kStoreBuy = "Canvas/FormShopCoin/pageGems/gemPack0/btnBuy";
// The result screen's sequence: results at 1 s, then the prompts and offers 0.3 s later.
constexpr float kResultSequenceSeconds = 1.3f;
} // namespace

void ScreensAutoplay::Update() {
    // One tap at a time: the last one (this player's or the match's) is pressed and released first.
    if (scene().Extension<plat::InputSystem>().pendingEvents() > 0) return;
    // An advertisement covers the game: a video this player asked for is watched to its end (its
    // reward comes with it); any other one is closed after a look.
    if (AdvertShowing()) {
        advertFor_ += plat::Time::unscaledDeltaTime();
        if (!watchingVideo_ && advertFor_ >= thinkSeconds && Click(plat::LocalAdNetwork::kCloseButtonPath)) advertFor_ = 0;
        return;
    }
    advertFor_ = 0;
    // Cleared on the first update that finds no advert, so a requested video has to be showing by
    // the time its tap has left the input queue.
    watchingVideo_ = false;
    const std::vector<std::string> forms = OpenForms(Forms());
    const std::string top = forms.empty() ? std::string() : forms.back();
    // A form also counts as newly on top when it reappears because something above it closed. The
    // branches below count visits, so they must run once per change.
    if (top != top_) {
        top_ = top;
        onTopFor_ = 0;
        if (top != "FormSelectMap") mapPicked_ = false;
        if (top == "FormSelectMap") ++mapVisits_;
        // Coming back from the wheel or the missions is not a new arrival: menuArrivals_ stays the
        // same, so GoalButton can still tell which goals this arrival has had.
        if (top == "FormMenu" && backFromGoal_) backFromGoal_ = false;
        else if (top == "FormMenu") {
            // With counters starting at 0, arrivals 1 to 4 mean play, shop, play, coin store:
            // shopTurns_ moves only on even arrivals, because && skips the increment on odd ones.
            wantShop_ = ++menuArrivals_ % 2 == 0;
            wantStore_ = wantShop_ && ++shopTurns_ % 2 == 0; // every other shop turn goes to the coin store
            if (wantStore_) wantShop_ = false;
        }
        if (top == "FormShop" && shopRow_.empty()) shopStage_ = 0; // a new visit (back from the buy popup goes on)
        if (top == "FormMission") missionPresses_ = 0;
    }
    onTopFor_ += plat::Time::unscaledDeltaTime();
    // The playfield belongs to the match autoplayer.
    if (top.empty() || top == "FormGamePlay" || onTopFor_ < thinkSeconds) return;
    // The last form opened first; when another screen covers its button, the one below it.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if (PressScreenButton(*it)) return;
}

// The scene is searched only while the cache is empty, so forms must exist by the first search
// that finds one. Refs that no longer give a form are left out.
std::vector<FormBase*> ScreensAutoplay::Forms() {
    if (forms_.empty())
        for (FormBase* form : scene().findAll<FormBase>()) forms_.push_back(form->ref<FormBase>());
    std::vector<FormBase*> live;
    for (const auto& form : forms_)
        if (FormBase* f = form.get()) live.push_back(f);
    return live;
}

// Returns before the bookkeeping unless the tap was sent, so a blocked button is not counted as a
// press.
bool ScreensAutoplay::PressScreenButton(const std::string& form) {
    const std::string path = ScreenButton(form);
    if (path.empty() || !Click(path)) return false;
    onTopFor_ = 0; // the next press waits as long again
    const bool video = path == kDoubleCoinsButton || (form == "FormSelectMap" && path != kRandomMapButton && path != kMapPlayButton);
    if (video) {
        watchingVideo_ = true;
        ++videosAsked;
    }
    if (form == "FormSelectMap") mapPicked_ = true;
    if (form == "FormGameOver" && !video) ++resultsLeft_;
    if (form == "FormMission") ++missionPresses_;
    // rfind with position 0 tests for a prefix. Closing the video offer has another path, so it
    // does not count as a shot.
    if (path.rfind(kBossPath, 0) == 0) {
        ++bossShots;
        bossArrival_ = menuArrivals_;
    }
    if (path == kStoreButton) {
        wantStore_ = storeBought_ = false;
        ++storeVisits;
    }
    if (path == kStoreBuy) storeBought_ = true;
    if (path == kBoxesButton) ++boxVisits;
    else if (path == kWheelButton || path == kMissionsButton) {
        ++goalVisits;
        (path == kWheelButton ? wheelArrival_ : missionArrival_) = menuArrivals_;
        backFromGoal_ = true;
    }
    else if (form == "FormMenu" && wantShop_) {
        wantShop_ = false;
        ++shopVisits;
    }
    // Stages of a visit: 0 opens the item's tab, 1 selects it, 2 presses buy, 3 goes back. Leaving
    // clears shopRow_, which tells Update that the shop's next time on top is a new visit.
    if (form == "FormShop") {
        if (shopStage_ == 3) shopRow_.clear();
        shopStage_ = shopStage_ == 3 ? 0 : shopStage_ + 1;
    }
    return true;
}

// Picks the next button for a form; an empty string means press nothing on it for now. On the menu
// the order of the tests is the priority. This is more than a lookup, since ShopButton changes the
// shop stage and row.
std::string ScreensAutoplay::ScreenButton(const std::string& top) {
    // An optional holding an empty string returns here too and keeps the menu waiting for a boss,
    // while nullopt lets the tests below run.
    if (top == "FormMenu")
        if (std::optional<std::string> boss = BossButton()) return *boss;
    if (top == "FormMenu" && FreeBoxes()) return kBoxesButton;
    if (top == "FormMenu" && wantStore_) return kStoreButton; // a shop turn: no goal visit first
    if (top == "FormMenu")
        if (std::string goal = GoalButton(); !goal.empty()) return goal;
    if (top == "FormMenu") return wantShop_ ? "Canvas/FormMenu/ColumnRight/btnShop" : "Canvas/FormMenu/btnPlay";
    if (top == "FormLuckyWheel") return WheelButton();
    if (top == "FormMission") return MissionButton();
    if (top == "FormShopCoin") return StoreButton();
    if (top == "FormOpenBox") return BoxButton();
    if (top == "FormShop") return ShopButton();
    if (top == "PopupBuyCostume") {
        const FormShop* shop = Screens::Find<FormShop>(scene());
        const PopupBuyCostume* popup = shop ? shop->popupBuyCostume.get() : nullptr;
        const bool canBuy = popup && popup->btnBuyInShop && popup->btnBuyInShop->gameObject().activeSelf();
        return canBuy ? "Canvas/PopupBuyCostume/panel/btnBuyInShop" : "Canvas/PopupBuyCostume/panel/btnX";
    }
    if (top == "FormSelectGun") return "Canvas/FormSelectGun/btnPlay";
    if (top == "FormSelectMap") {
        if (mapPicked_) return kMapPlayButton;
        // Every other visit, a locked map's unlock video; else the random choice.
        if (mapVisits_ % 2 == 0)
            if (std::string locked = LockedMapButton(); !locked.empty()) return locked;
        return kRandomMapButton;
    }
    if (top == "FormDailyReward") {
        // Claims today's cell first; once it is taken (and its effect has played), goes back.
        const FormDailyReward* daily = Screens::Find<FormDailyReward>(scene());
        return daily && !daily->hasGifted ? "Canvas/FormDailyReward/panel/btnClaim" : "Canvas/FormDailyReward/btnClose";
    }
    if (top == "FormPause") return "Canvas/FormPause/panel/btnResume";
    if (top == "FormRate") return "Canvas/FormRate/panel/btnLater";
    if (top == "FormFreeCoin") {
        const FormFreeCoin* freeCoin = Screens::Find<FormFreeCoin>(scene());
        return freeCoin && freeCoin->isShowInGame ? "Canvas/FormFreeCoin/btnClose" : "Canvas/FormFreeCoin/btnBack";
    }
    if (top == "FormTutorial") {
        const FormTutorial* tutorial = Screens::Find<FormTutorial>(scene());
        return !followTutorial ? "Canvas/FormTutorial/btnSkipTutorial" : tutorial ? tutorial->NextPress() : std::string();
    }
    if (top == "FormGameOver") {
        // After the whole result sequence, which may open a prompt or an offer over the screen.
        if (onTopFor_ < kResultSequenceSeconds + thinkSeconds) return {};
        // The double-coins offer's video whenever it is offered.
        const FormGameOver* over = Screens::Find<FormGameOver>(scene());
        if (over && over->btnClickInChar && over->btnClickInChar->gameObject().activeInHierarchy()) return kDoubleCoinsButton;
        // Counting from 0, the first result screen is left by Play Again, the second by Menu, and
        // so on in turn.
        return resultsLeft_ % 2 == 0 ? "Canvas/FormGameOver/obj_Data/btnPlayAgain" : "Canvas/FormGameOver/obj_Data/btnMenu";
    }
    // Screens that open over the road (the tutorial, prompts and offers, the login reward's video
    // offer, whose button declines it) are left by their one button.
    return "Canvas/" + top + "/btnClose";
}

bool ScreensAutoplay::AdvertShowing() const {
    const CC_Ad* ads = CC_Ad::Current;
    return ads && ads->IsShowing();
}

std::string ScreensAutoplay::LockedMapButton() {
    const FormSelectMap* map = Screens::Find<FormSelectMap>(scene());
    if (!map) return {};
    // Finds the lowest id missing from lstMapOpen: with maps 1, 2 and 4 open it is btnMap3. With 1
    // to 7 all open the result is empty and the caller takes the random choice.
    for (int id = 1; id < kRandomMapId; ++id)
        if (std::find(map->lstMapOpen.begin(), map->lstMapOpen.end(), id) == map->lstMapOpen.end())
            return "Canvas/FormSelectMap/Maps/btnMap" + std::to_string(id);
    return {};
}

std::string ScreensAutoplay::StoreButton() {
    const FormShopCoin* store = Screens::Find<FormShopCoin>(scene());
    if (!store) return {};
    const plat::GameObject* gems = store->lst_ScrollShop.size() > 1 ? store->lst_ScrollShop[1].get() : nullptr;
    // Buying takes two presses when the gem page is hidden: its tab, then the buy button. After
    // that storeBought_ sends the next press to a way out.
    if (!storeBought_) return gems && gems->activeSelf() ? kStoreBuy : kStoreGemTab;
    return store->isShowBgShop ? "Canvas/FormShopCoin/btnCloseShop" : "Canvas/FormShopCoin/btnBack";
}

bool ScreensAutoplay::FreeBoxes() const {
    const ConfigManager* store = ConfigManager::instance;
    return store && (store->CountBoxNormal() > 0 || store->CountBoxEpic() > 0);
}

std::string ScreensAutoplay::BoxButton() {
    static const std::string kBack = "Canvas/FormOpenBox/btnBack";
    const FormOpenBox* boxes = Screens::Find<FormOpenBox>(scene());
    const ConfigManager* store = ConfigManager::instance;
    if (!boxes || !store) return kBack;
    if (boxes->IsOpening()) return {}; // watched to its end
    // A free box of the tab shown, else the other tab when it has one, else back.
    for (const bool epic : {false, true}) {
        // Normal boxes come first whichever tab is open: with the epic tab showing and one normal
        // box free, the normal tab is pressed before an epic box is opened.
        if ((epic ? store->CountBoxEpic() : store->CountBoxNormal()) <= 0) continue;
        const size_t view = epic ? 1 : 0;
        const bool shown = view < boxes->lst_ObjBox.size() && boxes->lst_ObjBox[view] && boxes->lst_ObjBox[view]->activeSelf();
        if (!shown) return epic ? "Canvas/FormOpenBox/Tabs/btnTabEpic" : "Canvas/FormOpenBox/Tabs/btnTabNormal";
        return epic ? "Canvas/FormOpenBox/ViewEpic/btnFree" : "Canvas/FormOpenBox/ViewNormal/btnFree";
    }
    return kBack;
}

std::string ScreensAutoplay::ShopButton() {
    static const std::string kBack = "Canvas/FormShop/btnBack";
    FormShop* shop = Screens::Find<FormShop>(scene());
    const ConfigManager* store = ConfigManager::instance;
    if (!shop || !store) return kBack;
    if (shopStage_ == 0) {
        // The first affordable item for sale on the first two lines of a costume tab, which show
        // without scrolling.
        shopRow_.clear();
        for (ItemCategory c : ItemCatalogue::Categories()) {
            if (c == ItemCategory::Gun || c == ItemCategory::FullCostume) continue;
            const auto& rows = shop->Rows(c);
            for (size_t i = 0; i < rows.size() && i < 2 * ShopContent::kColumns; ++i) {
                const ItemShop* row = rows[i].get();
                if (!row || row->isNotBuy || !row->btnBuy || !row->btnBuy->gameObject().activeSelf()) continue;
                const int price = row->ShownPrice();
                // With 500 coins a price of 500 passes and 501 does not; a price of 0 or one in
                // gems is skipped.
                if (price <= 0 || price > store->Coin() || row->isBuybyGem) continue;
                // Remembers the row for the select and buy presses, while this call returns only
                // its tab. The item's name must carry its index in Rows(c) for the path to match.
                shopRow_ = "Canvas/FormShop/Lists/lst" + std::string(ItemCatalogue::CategoryName(c)) + "/Content/item" +
                           std::to_string(i);
                return "Canvas/FormShop/Tabs/btnTab" + std::to_string(ItemCatalogue::ShopTab(c));
            }
        }
        // Nothing to buy: jumping to the last stage makes the Back press end the visit and return
        // the stage to 0.
        shopStage_ = 3;
        return kBack;
    }
    if (shopStage_ == 1 && !shopRow_.empty()) return shopRow_ + "/btnSelect";
    if (shopStage_ == 2 && !shopRow_.empty()) return shopRow_ + "/btnBuy";
    return kBack;
}

// Each goal is pressed at most once per menu arrival, the wheel before the missions, so one
// arrival can lead to both before Play.
std::string ScreensAutoplay::GoalButton() {
    if (wantShop_) return {};
    const FormLuckyWheel* wheel = Screens::Find<FormLuckyWheel>(scene());
    const MiniGame_Controller* rounds = wheel ? wheel->miniController.get() : nullptr;
    if (wheelArrival_ != menuArrivals_ && rounds && rounds->FreeSpinWaiting()) return kWheelButton;
    const FormMenu* menu = Screens::Find<FormMenu>(scene());
    const bool badge = menu && menu->notifyMission && menu->notifyMission->activeSelf();
    if (missionArrival_ != menuArrivals_ && badge) return kMissionsButton;
    return {};
}

std::optional<std::string> ScreensAutoplay::BossButton() {
    if (const PopupWatchVideo* offer = Screens::Find<PopupWatchVideo>(scene()); offer && offer->isOpened) return kBossVideoClose;
    // Arrivals 1, 4, 7 and so on pass until a boss is pressed, which makes bossArrival_ equal to
    // menuArrivals_.
    if (menuArrivals_ % kBossArrivals != 1 || bossArrival_ == menuArrivals_) return std::nullopt;
    const FormMenu* menu = Screens::Find<FormMenu>(scene());
    for (size_t i = 0; menu && i < 2 && i < menu->objBoss.size(); ++i) {
        const plat::RectTransform* boss = menu->objBoss[i].get();
        const EnemyInMenu* enemy = boss ? boss->gameObject().GetComponent<EnemyInMenu>() : nullptr;
        if (!enemy || !boss->gameObject().activeInHierarchy() || enemy->isMoveBack) continue;
        const std::string path = kBossPath + std::to_string(i);
        if (plat::CheckClick(scene(), path).ok) return path;
    }
    // onTopFor_ restarts with each press, so the 5 s run from the menu's last press or its
    // opening.
    if (onTopFor_ < kBossWaitSeconds) return std::string();
    return std::nullopt;
}

std::string ScreensAutoplay::WheelButton() {
    const FormLuckyWheel* wheel = Screens::Find<FormLuckyWheel>(scene());
    const MiniGame_Controller* rounds = wheel ? wheel->miniController.get() : nullptr;
    if (!wheel || !rounds) return {};
    // Spins while a free round is ready and none is running; otherwise leaves, and an empty path
    // waits until CanClose allows it.
    if (rounds->FreeRoundReady() && !rounds->RoundInProgress()) return "Canvas/FormLuckyWheel/panel/btnSpin";
    return wheel->CanClose() ? "Canvas/FormLuckyWheel/btnClose" : std::string();
}

std::string ScreensAutoplay::MissionButton() {
    if (const PopupShowSpecial* special = Screens::Find<PopupShowSpecial>(scene()); special && special->gameObject().activeSelf()) {
        const plat::Button* close = special->btnX.get();
        return close && close->gameObject().activeInHierarchy() ? close->gameObject().Path() : std::string();
    }
    static const std::string kBack = "Canvas/FormMission/btnClose";
    FormMission* missions = Screens::Find<FormMission>(scene());
    // The cap counts tab presses as well as claims. A claim that stays offered but can't be
    // clicked could otherwise send the choice back and forth between two tabs; after 12 presses
    // the next one is Back.
    if (!missions || missionPresses_ >= kMissionPressesPerVisit) return kBack;
    // Looks at the button and its direct parent only. activeInHierarchy would be false for a claim
    // on a hidden tab, and those must be found so the tab can be opened.
    auto offered = [](const plat::Ref<plat::Button>& claim) {
        const plat::Button* b = claim.get();
        return b && b->interactable && b->gameObject().activeSelf() && b->gameObject().parent() &&
               b->gameObject().parent()->activeSelf();
    };
    struct Tab {
        plat::Ref<plat::GameObject> page;
        const char* head;
        std::vector<plat::Ref<plat::Button>> claims;
    };
    std::vector<Tab> tabs(3);
    tabs[0] = {missions->scrollView_Achie, "Canvas/FormMission/btn_SelectAchie", {}};
    tabs[1] = {missions->scrollView_Daily, "Canvas/FormMission/btn_SelectDailyTask", {}};
    tabs[2] = {missions->scrollView_SpecialMission, "Canvas/FormMission/btn_SelectSpecialMisison", {}};
    for (const auto& row : missions->lstItemAchie)
        if (row) tabs[0].claims.push_back(row->btnClaim);
    for (const auto& row : missions->lstItemDaily)
        if (row) tabs[1].claims.push_back(row->btnClaim);
    for (const auto& row : missions->itemsSpecial)
        if (row) tabs[2].claims.push_back(row->btnClaim);
    for (const Tab& tab : tabs)
        for (const auto& claim : tab.claims) {
            if (!offered(claim)) continue;
            const std::string path = claim->gameObject().Path();
            // A claim on a hidden page takes two presses: the tab head now, the claim itself on a
            // later call when the page is active.
            if (!tab.page || !tab.page->activeSelf()) return tab.head;
            if (plat::CheckClick(scene(), path).ok) return path;
        }
    return kBack;
}

bool ScreensAutoplay::Click(const std::string& path) {
    const plat::ClickCheck check = plat::CheckClick(scene(), path);
    if (!check.ok) return false;
    auto& input = scene().Extension<plat::InputSystem>();
    // Press and release are queued at one point, and Update holds back while either is pending.
    input.PointerDown(check.screenPoint);
    input.PointerUp(check.screenPoint);
    actions.push_back("click " + path);
    plat::Log::Info("autoplay at ", plat::Time::unscaledTime(), " s: ", actions.back());
    return true;
}

ScreensAutoplay& AddScreensAutoplay(plat::Scene& scene) {
    return scene.CreateObject("ScreensAutoplay").AddComponent<ScreensAutoplay>();
}

void AddAutoplay(plat::Scene& scene, std::uint32_t seed) {
    // An even seed, such as 4, follows the tutorial's steps; an odd one, such as 7, skips it.
    AddScreensAutoplay(scene).followTutorial = seed % 2 == 0;
    AddMatchAutoplay(scene, seed);
}
