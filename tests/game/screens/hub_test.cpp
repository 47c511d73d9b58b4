// The screen hub: opening by form id, the menu's navigation, the back buttons, the overlays,
// interstitials, the coin and gem labels, and what blocks input beneath it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "match/game_controller.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_mission.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_setting.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/popup_infor.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_open_box.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_select_pack.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/game_world.hpp"

namespace screens_test {
namespace {

// A returning player past the tutorial whose login reward is taken: the menu opens plainly.
const GameWorld::Saved kPlainMenu = {{"TutorialStep", 25}, {"hasGiftDaily", 1}};

// Exact name match. For tests that care about one form and not about what else is open; the others
// compare the whole list.
bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Each test gets a new fixture, so a new world with its own stored values; changes to the balance,
// the tutorial step or a form's timing do not reach the next test.
class HubTest : public ::testing::Test {
protected:
    GameWorld game{kPlainMenu};
    // Must stay below game: members are initialised in the order of declaration, and this
    // reference is taken from it.
    GameManager& hub = game.hub();

    void SetUp() override { game.StartUp(); }
    std::vector<std::string> Open() { return OpenForms(game.scene()); }
    // A running total since the world was built. Tests take it before an action and compare the
    // difference.
    int Clicks() { return plat::AudioSystem::Of(game.scene()).CountPlays("gun_tap_00"); }
    // Closes every open form and lets the fades end.
    void CloseAll() {
        // Forms already closed are skipped, so Close runs once for each open one. The second of
        // waiting outlasts the longest fade-out these tests set, 0.2 + 0.05 * 11 = 0.75 s.
        for (FormBase* form : game.scene().findAll<FormBase>())
            if (form->isOpened) form->Close();
        game.Advance(1);
    }
};

TEST_F(HubTest, TheMenuIsTheOnlyOpenScreenAfterStartUp) {
    EXPECT_EQ(Open(), std::vector<std::string>{"FormMenu"});
    EXPECT_TRUE(OpenPopups(game.scene()).empty());
}

// Covers both sides of the delay: with 0.5 s asked for, nothing is open after 0.49 s and the form
// is there 0.01 s later. The table also holds ids that open no form, among them 9, which lies
// between valid ones.
TEST_F(HubTest, OpeningByFormIdAfterItsDelay) {
    const struct {
        int id;
        const char* form; // "" opens nothing
    } cases[] = {{1, "FormMenu"},       {2, "FormShop"},   {3, "FormShopCoin"},   {4, "FormFreeCoin"},
                 {5, "FormMission"},    {6, "FormSelectMap"}, {7, "FormSelectPack"}, {8, "FormOpenBox"},
                 {9, ""},               {10, "FormDailyReward"}, {11, "FormSelectGun"}, {12, "FormPack"},
                 {0, ""},               {13, ""},          {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts each case with nothing open, so the list afterwards holds only what this id
        // opened.
        CloseAll();
        hub.IEDelayStart(0.5f, c.id);
        game.Advance(0.49);
        EXPECT_TRUE(Open().empty());
        game.Advance(0.01);
        const std::vector<std::string> expected = *c.form ? std::vector<std::string>{c.form} : std::vector<std::string>{};
        EXPECT_EQ(Open(), expected);
    }
}

// Only step 2 reacts to the map opening: it becomes 3, is stored and renders item 3 once. Steps 3
// and 25 show that the same opening neither repeats that nor moves a later step.
TEST_F(HubTest, MapSelectionOpenedAtTutorialStepTwoMovesTheTutorialOn) {
    FormTutorial& tutorial = *hub.formTutorial;
    for (int step : {2, 3, 25}) {
        SCOPED_TRACE(step);
        CloseAll();
        tutorial.idTut = step;
        // The call count adds up over the loop, so each step compares against its own starting
        // value.
        const int renders = tutorial.CountCalls("RenderItem 3");
        // Opens at once, unlike IEDelayStart, so the checks below follow without advancing time.
        hub.OpenFormById(6);
        EXPECT_TRUE(hub.formSelectMap->isOpened);
        EXPECT_EQ(tutorial.idTut, step == 2 ? 3 : step);
        EXPECT_EQ(tutorial.CountCalls("RenderItem 3") - renders, step == 2 ? 1 : 0);
        if (step == 2) {
            EXPECT_EQ(game.world().prefs().GetInt("TutorialStep"), 3);
        }
    }
}

// The menu's object goes inactive while the opening is still pending, and the opening must survive
// that. It is due 1 s after the fade-out; the first wait ends about 0.95 s before it and the
// second passes it.
TEST_F(HubTest, TheDelayedOpeningRunsOnTheHubPastTheClosingFormsFadeOut) {
    FormMenu& menu = *hub.formMenu;
    menu.Close();
    hub.IEDelayStart(menu.timeMoveOut + 1, 5);
    game.Advance(menu.timeMoveOut + 0.05);
    ASSERT_FALSE(menu.gameObject().activeSelf()) << "the menu is hidden before the opening is due";
    game.Advance(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"FormMission"});
}

// Each action must do three things in order: click once and close the menu at once, leave the
// screen empty for the menu's timeMoveOut, then open the next form. The stored tutorial step is
// 25, so Play leads to the gun selection here.
TEST_F(HubTest, TheMenusNavigationClosesItAndOpensTheNextAfterItsFadeOut) {
    const struct {
        const char* name;
        std::function<void(GameManager&)> action;
        const char* next;
    } cases[] = {{"OpenShop", [](GameManager& h) { h.OpenShop(); }, "FormShop"},
                 {"OpenShopCoin", [](GameManager& h) { h.OpenShopCoin(); }, "FormShopCoin"},
                 {"OpenFreeCoin", [](GameManager& h) { h.OpenFreeCoin(); }, "FormFreeCoin"},
                 {"OpenMission", [](GameManager& h) { h.OpenMission(); }, "FormMission"},
                 {"OpenBox", [](GameManager& h) { h.OpenBox(); }, "FormOpenBox"},
                 {"OnClickPlay", [](GameManager& h) { h.OnClickPlay(); }, "FormSelectGun"}};
    FormMenu& menu = *hub.formMenu;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAll();
        menu.Open();
        // Lets the menu finish opening, so the action starts from a settled screen as it would for
        // a player.
        game.Advance(0.5);
        const int clicks = Clicks();
        c.action(hub);
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_FALSE(menu.isOpened);
        // Stops 0.01 s short of the fade-out to show that the next form does not open early; the
        // wait after it crosses that limit.
        game.Advance(menu.timeMoveOut - 0.01);
        EXPECT_TRUE(Open().empty());
        game.Advance(0.01);
        EXPECT_EQ(Open(), std::vector<std::string>{c.next});
    }
}

// At step 2 Play skips the gun selection it opens at step 25 and goes to the map, and that opening
// is what moves the step to 3 and stores it.
TEST_F(HubTest, PlayAtTutorialStepTwoLeadsToMapSelectionAndStepThree) {
    hub.formTutorial->idTut = 2;
    hub.OnClickPlay();
    game.Advance(1);
    EXPECT_TRUE(hub.formSelectMap->isOpened);
    EXPECT_EQ(hub.formTutorial->idTut, 3);
    EXPECT_EQ(game.world().prefs().GetInt("TutorialStep"), 3);
}

// Walks the ids that have a back button. The click and the close are immediate; the menu follows
// only after the fade-out of the form being left.
TEST_F(HubTest, EveryBackButtonClosesItsFormAndOpensTheMenuAfterThatFormsFadeOut) {
    const struct {
        int id;
        std::function<FormBase*(GameManager&)> form;
    } cases[] = {
        {2, [](GameManager& h) -> FormBase* { return h.formShop.get(); }},
        {3, [](GameManager& h) -> FormBase* { return h.formShopCoin.get(); }},
        {4, [](GameManager& h) -> FormBase* { return h.formFreeCoin.get(); }},
        {5, [](GameManager& h) -> FormBase* { return h.formMission.get(); }},
        {6, [](GameManager& h) -> FormBase* { return h.formSelectMap.get(); }},
        {7, [](GameManager& h) -> FormBase* { return h.formSelectPack.get(); }},
        {8, [](GameManager& h) -> FormBase* { return h.formOpenBox.get(); }},
        {10, [](GameManager& h) -> FormBase* { return h.formDaily.get(); }},
        {11, [](GameManager& h) -> FormBase* { return h.formSelectGun.get(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CloseAll();
        FormBase* form = c.form(hub);
        ASSERT_NE(form, nullptr);
        // Gives every case a different length, from 0.3 s for id 2 to 0.75 s for id 11. A delay
        // fixed in the hub, or taken from another form, would miss the 0.01 s window below.
        form->timeMoveOut = 0.2f + 0.05f * static_cast<float>(c.id); // each form's own fade-out counts
        form->Open();
        game.Advance(0.5);
        const int clicks = Clicks();
        hub.BackButton(c.id);
        // The missions screen's close selects its first tab again, which clicks too.
        EXPECT_EQ(Clicks(), clicks + (c.id == 5 ? 2 : 1));
        EXPECT_FALSE(form->isOpened);
        game.Advance(form->timeMoveOut - 0.01);
        // Only the menu is checked here, as the closing form has already been found closed above.
        EXPECT_FALSE(hub.formMenu->isOpened);
        game.Advance(0.01);
        EXPECT_EQ(Open(), std::vector<std::string>{"FormMenu"});
    }
}

// Compares the screen and the click count before and after, with a second of waiting so that a
// delayed opening would show as well. The menu (1) and the pack form (12) are among these ids; the
// pack form is left through ClosePack instead.
TEST_F(HubTest, IdsWithoutABackButtonDoNothingNotEvenTheClick) {
    for (int id : {1, 9, 12, 0, 13}) {
        SCOPED_TRACE(id);
        const auto before = Open();
        const int clicks = Clicks();
        hub.BackButton(id);
        game.Advance(1);
        EXPECT_EQ(Open(), before);
        EXPECT_EQ(Clicks(), clicks);
    }
}

// idBack picks where the store's back button leads: 1 goes to the shop, 0 to the menu. The value
// serves for one return only, which the second half proves by opening the store again without
// setting it.
TEST_F(HubTest, BackFromTheCoinStoreReturnsToTheShopOnceWhenSentFromThere) {
    FormShopCoin& store = *hub.formShopCoin;
    CloseAll();
    store.idBack = 1;
    store.Open();
    game.Advance(0.5);
    hub.BackButton(3);
    // Already cleared when BackButton returns, before the shop has opened, so the target is chosen
    // at the press and not after the delay.
    EXPECT_EQ(store.idBack, 0);
    game.Advance(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"FormShop"});

    // Same steps with idBack left at 0 by the first return: this time the menu opens.
    CloseAll();
    store.Open();
    game.Advance(0.5);
    hub.BackButton(3);
    game.Advance(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"FormMenu"});
}

// The shop's back button does its usual work and also finishes step 20: the step becomes 21 and is
// stored, the highlight is hidden and the tutorial form closes. All of that happens within the
// press; only the menu waits for the fade-out.
TEST_F(HubTest, BackFromTheShopAtTutorialStepTwentyEndsThatLesson) {
    FormTutorial& tutorial = *hub.formTutorial;
    // A plain object put in the tutorial's btBack, so that its hiding can be read from activeSelf.
    plat::GameObject& highlight = game.world().Create("btBack");
    tutorial.btBack = highlight.ref();
    CloseAll();
    // Set after CloseAll and before the tutorial opens, so the form opens on the step being
    // tested.
    tutorial.idTut = 20;
    tutorial.Open();
    hub.formShop->Open();
    game.Advance(0.5);
    hub.BackButton(2);
    EXPECT_EQ(tutorial.idTut, 21);
    EXPECT_EQ(game.world().prefs().GetInt("TutorialStep"), 21);
    EXPECT_FALSE(highlight.activeSelf());
    EXPECT_FALSE(tutorial.isOpened);
    game.Advance(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"FormMenu"});
}

// These four leave the menu open beneath them, unlike the navigation actions that close it first.
// The list comparison is ordered, so the menu must come before the overlay.
TEST_F(HubTest, OverlaysOpenOverTheMenuWithoutClosingIt) {
    const struct {
        std::function<void(GameManager&)> action;
        const char* form;
    } cases[] = {{[](GameManager& h) { h.OpenDaily(); }, "FormDailyReward"},
                 {[](GameManager& h) { h.OpenSetting(); }, "FormSetting"},
                 {[](GameManager& h) { h.OpenLuckyWheel(); }, "FormLuckyWheel"},
                 {[](GameManager& h) { h.OpenSelectPack(); }, "FormPack"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        CloseAll();
        hub.formMenu->Open();
        game.Advance(0.5);
        c.action(hub);
        game.Advance(0.5);
        EXPECT_EQ(Open(), (std::vector<std::string>{"FormMenu", c.form}));
    }
}

// Siblings with a higher index are drawn later, so in front. The wheel starts below the free coins
// and is moved only when it is opened while that form is open; the move then lasts through closing
// and opening again.
TEST_F(HubTest, TheLuckyWheelOpenedOverTheFreeCoinsFormIsDrawnInFrontOfIt) {
    plat::GameObject& wheel = hub.formLuckyWheel->gameObject();
    plat::GameObject& freeCoin = hub.formFreeCoin->gameObject();
    ASSERT_LT(wheel.SiblingIndex(), freeCoin.SiblingIndex()) << "over the menu the wheel sits below the free coins";
    hub.OpenLuckyWheel();
    EXPECT_LT(wheel.SiblingIndex(), freeCoin.SiblingIndex()) << "not moved while the free-coins form is closed";
    // The wheel is closed first so that the next OpenLuckyWheel is a real opening, now with the
    // free coins beneath it.
    hub.formLuckyWheel->Close();
    hub.formFreeCoin->Open();
    game.Advance(1);
    hub.OpenLuckyWheel();
    EXPECT_GT(wheel.SiblingIndex(), freeCoin.SiblingIndex());
    hub.formLuckyWheel->Close();
    game.Advance(1);
    hub.OpenLuckyWheel();
    EXPECT_GT(wheel.SiblingIndex(), freeCoin.SiblingIndex()) << "opened again over the free coins: still in front";
}

// The message replaces the form only when all three packs are bought. With packs 1 and 2 bought
// the form still opens; adding pack 3 turns the same call into the popup.
TEST_F(HubTest, ThePackButtonWithEveryPackBoughtOnlyShowsTheMessage) {
    ConfigManager& store = *game.game().store;
    store.SetBoughtPack1(1);
    store.SetBoughtPack2(1);
    hub.OpenSelectPack();
    game.Advance(0.5);
    EXPECT_TRUE(hub.formPack->isOpened) << "two packs bought: the pack form opens";
    // Closes the form opened by the first half, otherwise the check that it stays closed would
    // fail on the old one.
    CloseAll();
    hub.formMenu->Open();
    store.SetBoughtPack3(1);
    hub.OpenSelectPack();
    game.Advance(0.5);
    EXPECT_FALSE(hub.formPack->isOpened);
    EXPECT_EQ(OpenPopups(game.scene()), std::vector<std::string>{"PopupInfor"});
    EXPECT_EQ(hub.popUpInfor->txtInfor->text, "You've already got all packs. Please wait the next update to get more");
}

// idShow 0 means the picker follows the pack form, 1 means it does not. Either way the close sets
// it back to 0, so a visit from the coin store does not change the next one.
TEST_F(HubTest, ClosingThePackFormOpensThePickerUnlessItCameFromTheCoinStore) {
    FormPack& pack = *hub.formPack;
    for (int idShow : {0, 1}) {
        SCOPED_TRACE(idShow);
        CloseAll();
        pack.Open();
        pack.idShow = idShow;
        game.Advance(0.5);
        hub.ClosePack();
        // Read at once after ClosePack, while the picker is still waiting for the fade-out: the
        // choice is made before the value is cleared.
        EXPECT_EQ(pack.idShow, 0) << "the close clears it";
        game.Advance(pack.timeMoveOut + 0.1);
        // Looks for the picker alone; what else may be open is not part of this rule.
        EXPECT_EQ(Has(Open(), "FormSelectPack"), idShow == 0);
    }
}

TEST_F(HubTest, LeavingAnOverlayOverTheOpenMenuLeavesTheMenuAsItIs) {
    // The login reward and the pack picker reached through the pack button both lie over the menu;
    // their backs return to it without opening it again: no fade from zero, no second opening.
    const struct {
        const char* form;
        std::function<void(GameManager&, GameWorld&)> reachAndLeave;
    } cases[] = {
        {"FormDailyReward",
         [](GameManager& h, GameWorld& g) {
             h.OpenDaily();
             g.Advance(0.5);
             h.BackButton(10);
         }},
        {"FormSelectPack",
         [](GameManager& h, GameWorld& g) {
             h.OpenSelectPack();
             g.Advance(0.5);
             h.ClosePack();
             // Gives the pack form time to fade out and the picker to open in its place, so that
             // the back button below leaves the picker.
             g.Advance(0.65);
             // A failed ASSERT returns from this lambda only; the loop that called it still runs
             // its own checks.
             ASSERT_TRUE(h.formSelectPack->isOpened);
             h.BackButton(7);
         }},
    };
    FormMenu& menu = *hub.formMenu;
    const plat::CanvasGroup& group = menu.Group();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // No CloseAll here, because the menu must stay open throughout. The second case therefore
        // also depends on the first having left the menu alone on screen.
        ASSERT_EQ(Open(), std::vector<std::string>{"FormMenu"});
        ASSERT_FLOAT_EQ(group.alpha, 1);
        const int openings = menu.CountCalls("Open");
        c.reachAndLeave(hub, game);
        // Looks at every frame, because a menu opened again would fade from zero and be back at 1
        // by the end, where a final check would see nothing.
        for (int frame = 0; frame < 100; ++frame) {
            game.Step();
            ASSERT_FLOAT_EQ(group.alpha, 1) << "frame " << frame;
            ASSERT_TRUE(group.blocksRaycasts) << "frame " << frame;
        }
        EXPECT_EQ(Open(), std::vector<std::string>{"FormMenu"});
        EXPECT_EQ(menu.CountCalls("Open"), openings) << "the menu was not opened again";
    }
}

// The first call proves that an interstitial can show in this world; the second, with
// RemoveAdsForever stored as 1, must show none.
TEST_F(HubTest, InterstitialsShowUntilAdRemovalIsStored) {
    using Showing = plat::LocalAdNetwork::Showing;
    hub.ShowAds();
    EXPECT_EQ(ads_test::Showing(game.scene()), Showing::Interstitial);
    // The first ad has to be gone before the second call, or Showing would still report it.
    ASSERT_TRUE(game.Click(ads_test::kCloseButton));
    game.Step(2); // the next interstitial loads
    // Stored only after the next ad has had time to load, so None below comes from this value and
    // not from an ad that is not ready.
    game.world().prefs().SetInt("RemoveAdsForever", 1);
    hub.ShowAds();
    EXPECT_EQ(ads_test::Showing(game.scene()), Showing::None);
}

// Both exits reset the match, bring the background back and close the result screen at once, then
// open the next form after its fade-out. Only the costume exit moves the tutorial, and only from
// step 12 to 13; at 25 the step stays and the shop opens alone.
TEST_F(HubTest, LeavingTheResultScreenThroughTheHub) {
    GameController& controller = *game.game().controller;
    FormGameOver& gameOver = *hub.formGameOver;
    const struct {
        std::function<void(GameManager&)> exit;
        int tutorialBefore, tutorialAfter;
        std::vector<std::string> next; // the shop lesson comes over the shop from step 13
    } cases[] = {{[](GameManager& h) { h.BackMenuFromInGame(); }, 12, 12, {"FormMenu"}},
                 {[](GameManager& h) { h.BackConstumeFromInGame(); }, 12, 13, {"FormShop", "FormTutorial"}},
                 {[](GameManager& h) { h.BackConstumeFromInGame(); }, 25, 25, {"FormShop"}}};
    for (const auto& c : cases) {
        CloseAll();
        // Hidden first, so that finding it active afterwards shows the exit turned it on.
        hub.bg->SetActive(false);
        hub.formTutorial->idTut = c.tutorialBefore;
        gameOver.Open();
        game.Advance(0.5);
        // Any value but 0 would do: it makes the reset visible.
        controller.score = 42;
        c.exit(hub);
        EXPECT_EQ(controller.score, 0) << "the match was reset";
        EXPECT_TRUE(hub.bg->activeSelf());
        EXPECT_EQ(hub.formTutorial->idTut, c.tutorialAfter);
        EXPECT_FALSE(gameOver.isOpened);
        game.Advance(gameOver.timeMoveOut + 0.01);
        EXPECT_EQ(Open(), c.next);
    }
}

// Counts the labels by object name and compares with the hub's two lists, so a label added to a
// screen but not to the hub fails here. Then each balance change must reach all of them.
TEST_F(HubTest, EveryCoinAndGemLabelShowsTheBalanceAfterEveryChange) {
    ConfigManager& store = *game.game().store;
    // Every label the screens name as a balance label is the hub's.
    size_t coinLabels = 0, gemLabels = 0;
    for (plat::Text* text : game.scene().findAll<plat::Text>()) {
        // The comparison adds 1 for a match and 0 otherwise.
        coinLabels += text->gameObject().name() == "CoinLabel";
        gemLabels += text->gameObject().name() == "GemLabel";
    }
    // Without one coin label the sizes could match at zero and the text loops would check nothing.
    ASSERT_GE(coinLabels, 1u);
    EXPECT_EQ(hub.CoinText.size(), coinLabels);
    EXPECT_EQ(hub.lstGemText.size(), gemLabels);

    const auto expectLabels = [&](const std::string& coins, const std::string& gems) {
        for (auto& label : hub.CoinText) EXPECT_EQ(label->text, coins) << label->gameObject().Path();
        for (auto& label : hub.lstGemText) EXPECT_EQ(label->text, gems) << label->gameObject().Path();
    };
    expectLabels("300", "5");
    // No frame is stepped between a setter and its check, so the labels must change within the
    // call. Thousands are split by a dot: 12500 reads 12.500.
    store.SetCoin(12500);
    expectLabels("12.500", "5");
    store.SetGem(1000);
    expectLabels("12.500", "1.000");
    // 12500 - 2500 = 10000, so a spend refreshes the labels just as a direct set does; the gem
    // text must stay as it was.
    store.SetCoin(store.Coin() - 2500);
    expectLabels("10.000", "1.000");
}

// The menu is already open at 3.9 s, yet no button can be reached until the cover hides at 4.0 s.
// StartUp would run to 4.2 s and miss the blocked stretch.
TEST(HubInput, TheLoadingCoverBlocksEveryButtonUntilItHides) {
    GameWorld game(kPlainMenu);
    // AdvanceTo counts from the first frame, not from now, so the 4.0 below means 0.1 s more.
    game.AdvanceTo(3.9);
    ASSERT_TRUE(game.hub().formMenu->isOpened);
    EXPECT_TRUE(plat::ClickableButtonPaths(game.scene()).empty());
    const std::string play = "Canvas/FormMenu/btnPlay";
    EXPECT_FALSE(game.Reachable(play));
    game.AdvanceTo(4.0);
    EXPECT_TRUE(game.Reachable(play));
    EXPECT_FALSE(plat::ClickableButtonPaths(game.scene()).empty());
}

// The pause form blocks by its fade: after 0.1 s taps still reach the HUD, after 0.3 s they do
// not, and closing lifts the block within 0.01 s without waiting for the fade-out.
TEST(HubInput, ThePauseFormBlocksTheHudOnceFadedIn) {
    GameWorld game(kPlainMenu);
    game.StartUp();
    GameManager& hub = game.hub();
    hub.formMenu->Close();
    game.Advance(1);
    hub.formGamePlay->Open();
    game.Advance(0.5);
    std::vector<std::string> hudButtons;
    // Gathered before the pause opens, so the list holds buttons known to be reachable. The rfind
    // from position 0 is a prefix test that keeps only those of the HUD.
    for (const std::string& path : plat::ClickableButtonPaths(game.scene()))
        if (path.rfind("Canvas/FormGamePlay/", 0) == 0) hudButtons.push_back(path);
    // An empty list would let the three loops below pass without checking a button.
    ASSERT_FALSE(hudButtons.empty());

    hub.formPause->Open();
    game.Advance(0.1);
    for (const std::string& path : hudButtons) EXPECT_TRUE(game.Reachable(path)) << path << " during the fade-in";
    game.Advance(0.2);
    for (const std::string& path : hudButtons) EXPECT_FALSE(game.Reachable(path)) << path;
    hub.formPause->Close();
    game.Advance(0.01);
    for (const std::string& path : hudButtons) EXPECT_TRUE(game.Reachable(path)) << path << " once the pause closes";
}

// Opens two overlays and a popup over the menu, then reads the scene's dump sections. Forms are
// listed in opening order, and popups have a list of their own.
TEST(HubDump, FormsInOpeningOrderPopupsAndTheStore) {
    GameWorld game(kPlainMenu);
    game.StartUp();
    GameManager& hub = game.hub();
    hub.OpenSetting();
    hub.OpenDaily();
    hub.popUpInfor->Open();
    game.Advance(0.5);
    plat::Json dump = plat::Json::object();
    // Each section is a function run at this moment, so the dump shows the state after the
    // openings above.
    for (const auto& [name, section] : game.game().dumpSections) dump[name] = section();
    EXPECT_EQ(dump["forms"], plat::Json({"FormMenu", "FormSetting", "FormDailyReward"}));
    EXPECT_EQ(dump["popups"], plat::Json({"PopupInfor"}));
    EXPECT_EQ(dump["store"]["Coins"], 300);
    EXPECT_EQ(dump["store"]["TutorialStep"], 25);
    ASSERT_TRUE(dump["buttons"].is_array());
    // The list of buttons must agree with hit testing: a path covered by one of the open forms may
    // not appear in it.
    for (const auto& path : dump["buttons"]) EXPECT_TRUE(game.Reachable(path.get<std::string>())) << path;
    // The popup was opened last, so its button must be in the list; this also rules out an empty
    // array, which the loop would accept.
    EXPECT_TRUE(Has(dump["buttons"].get<std::vector<std::string>>(), "Canvas/PopupInfor/panel/btnOk"));
}

} // namespace
} // namespace screens_test
