// The main menu: what each opening does by the stored tutorial step, the walking boss, badges,
// the sale badge, the special-missions entry, the title's handler, and the buttons to every screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/data_scriptable.hpp"
#include "match/character_item.hpp"
#include "match/enemy_in_menu.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_mission.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/popup_infor.hpp"
#include "services/cc_interface.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
#include "tests/game/screens/game_world.hpp"
#include "screens/road_content.hpp"
#include "tests/game/screens/road_world.hpp"
#include "tests/support/screen_classes.hpp"

namespace {

using road_test::RoadWorld;

// Passed inside the setup callback of RoadWorld, so the value is already stored when the menu
// opens and reads it.
void StoreTutorialStep(int step) { plat::PlayerPrefs::SetInt("TutorialStep", step); }

// An unset reference counts as not shown, so EXPECT_FALSE(Shown(x)) also holds when x was never
// assigned. The flag read is the object's own, not that of its parents.
bool Shown(const plat::Ref<plat::GameObject>& o) { return o && o->activeSelf(); }

struct StepCase {
    // -1 means the key is left out of the preferences altogether, which is a different case from a
    // stored 0.
    int storedStep;
    bool overlay;     // the tutorial overlay opens 0.5 s after the menu
    bool bossTimer;   // the boss walk-ins are scheduled
    bool loginReward; // the login reward opens over the menu
    int stepInMemory; // also what is stored after the opening
};

TEST(MenuOpening, WhatTheMenuDoesByTheStoredTutorialStep) {
    // A row reads: 7 is stored, the game resumes at 11 and writes 11 back, the overlay opens, and
    // neither the boss timer nor the login reward starts. Steps 5, 6, 12 and 20 start none of the
    // three.
    const StepCase cases[] = {
        {-1, true, false, false, 0}, // nothing stored
        {0, true, false, false, 0},  {1, true, false, false, 1},   {2, true, false, false, 2},
        // Stored steps the game can no longer show where they stopped resume where they can.
        {3, true, false, false, 2},    {4, true, false, false, 2},    {5, false, false, false, 5},
        {6, false, false, false, 5},   {7, true, false, false, 11},   {10, true, false, false, 11},
        {11, true, false, false, 11},  {12, false, false, false, 12}, {20, false, false, false, 20},
        // A stored 21 (back from the shop lesson) and the menu-boss lesson are the end, stored.
        {21, false, true, true, 25},   {23, false, true, true, 25},   {25, false, true, true, 25},
        {40, false, true, true, 25},
    };
    // Each row gets a world of its own, because the opening writes the resumed step back and would
    // change the start of the next row.
    for (const StepCase& c : cases) {
        SCOPED_TRACE("stored step " + std::to_string(c.storedStep));
        RoadWorld w([&] {
            if (c.storedStep >= 0) StoreTutorialStep(c.storedStep);
        });
        // Stopping 0.02 s after the opening leaves most of the overlay's 0.5 s wait. The two
        // advances below end at 3.97 s and 4.07 s, on either side of the 4.0 s at which it is due.
        w.Advance(3.52); // the menu opens 3.5 s after the first frame
        FormMenu& menu = w.Get<FormMenu>();
        FormTutorial& tutorial = w.Get<FormTutorial>();
        ASSERT_TRUE(menu.isOpened);
        EXPECT_EQ(tutorial.idTut, c.stepInMemory);
        EXPECT_EQ(menu.IsInvoking("OpenBoss"), c.bossTimer);
        EXPECT_EQ(w.Get<FormDailyReward>().isOpened, c.loginReward);
        EXPECT_EQ(w.hub().isOpenedDaily, c.loginReward);
        EXPECT_EQ(Shown(menu.effLogo), !c.overlay) << "the title effect is hidden during the first steps";
        EXPECT_FALSE(tutorial.isOpened);
        w.Advance(0.45);
        EXPECT_FALSE(tutorial.isOpened) << "not before 0.5 s";
        w.Advance(0.1);
        EXPECT_EQ(tutorial.isOpened, c.overlay);
        // The overlay must render the resumed step, not the stored one, and exactly once: for a
        // stored 7 the call counted is "RenderItem 11".
        EXPECT_EQ(tutorial.CountCalls("RenderItem " + std::to_string(c.stepInMemory)), c.overlay ? 1 : 0);
        // With nothing stored the key must stay absent, so the fallback -1 comes back even though
        // the step in memory is 0.
        EXPECT_EQ(plat::PlayerPrefs::GetInt("TutorialStep", -1), c.storedStep < 0 ? -1 : c.stepInMemory);
    }
}

TEST(MenuOpening, MenuInputWaitsForTheFadeInDuringTheFirstSteps) {
    RoadWorld w;
    w.Advance(3.52);
    FormMenu& menu = w.Get<FormMenu>();
    EXPECT_FALSE(menu.Group().blocksRaycasts);
    // This ends 0.34 s after the opening, by which time the fade-in must be over.
    w.Advance(0.32);
    EXPECT_TRUE(menu.Group().blocksRaycasts) << "the end of the fade-in switches input on again";
}

TEST(MenuOpening, TheLoginRewardOpensByItselfOncePerRunAndNotWhenTaken) {
    {
        // The inner block ends this world before the second one is built, so the two runs do not
        // overlap.
        RoadWorld w([] { StoreTutorialStep(25); });
        w.StartUp();
        FormMenu& menu = w.Get<FormMenu>();
        FormDailyReward& daily = w.Get<FormDailyReward>();
        ASSERT_TRUE(daily.isOpened);
        daily.Close();
        // The reward is closed before the menu below it, and the half second lets both closings
        // run out before the menu is opened again.
        menu.Close();
        w.Advance(0.5);
        menu.Open();
        w.Advance(0.5);
        EXPECT_FALSE(daily.isOpened) << "a second opening of the menu in the same run";
    }
    // The step is the same as above, so the stored daily gift is the one difference that keeps the
    // reward closed.
    RoadWorld w([] {
        StoreTutorialStep(25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    });
    w.StartUp();
    EXPECT_FALSE(w.Get<FormDailyReward>().isOpened) << "today's reward is taken";
    EXPECT_FALSE(w.hub().isOpenedDaily);
}

TEST(MenuBoss, BossesWalkInEveryEightSecondsOneAtATimeAndWalkBack) {
    // Step 25 starts the boss timer, and the gift marked as taken keeps the login reward from
    // opening over the menu.
    RoadWorld w([] {
        StoreTutorialStep(25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    });
    w.Advance(3.52);
    FormMenu& menu = w.Get<FormMenu>();
    plat::RectTransform& boss0 = *menu.objBoss[0].get();
    plat::RectTransform& boss1 = *menu.objBoss[1].get();
    // The pick has to be queued before the timer fires, otherwise the boss that comes is not known
    // to the test.
    w.Script({0}); // the first walk-in picks boss 0
    // The clock goes to 6.47 s and then 6.57 s, around the walk-in due at 3.5 + 3 = 6.5 s.
    w.Advance(2.95);
    EXPECT_FALSE(boss0.gameObject().activeSelf()) << "the first walk-in comes 3 s after the opening";
    w.Advance(0.1);
    ASSERT_TRUE(boss0.gameObject().activeSelf());
    EXPECT_EQ(menu.idBossShow, 0);
    EXPECT_NEAR(boss0.anchoredPosition.y, 8, 1e-4);
    w.Advance(4);
    // The walk goes from 229 to -305, 534 units in 8 s, so the middle is -38. At an even pace the
    // extra 0.07 s on the clock is worth about 4.7 units, which is why the tolerance is 5.
    EXPECT_NEAR(boss0.anchoredPosition.x, (229 - 305) / 2.0, 5) << "halfway after 4 of its 8 s";
    w.Script({1}); // the walk-in due at 11 s picks boss 1 while boss 0 still walks: skipped
    // The clock now stands at about 14.67 s. The walk ended at 14.5 s, the same moment the second
    // walk-in was due (3.5 + 3 + 8), so boss 0 has been walking back for some 0.17 s.
    w.Advance(4.1);
    EXPECT_FALSE(boss1.gameObject().activeSelf());
    EXPECT_LT(boss0.anchoredPosition.x, -280) << "it reached -305 and has just turned back";
    auto& figure = *boss0.gameObject().GetComponent<plat::SkeletonGraphic>();
    EXPECT_TRUE(figure.skeleton().flipX) << "it turns to walk back";
    EXPECT_TRUE(boss0.gameObject().GetComponent<EnemyInMenu>()->isMoveBack);
    EXPECT_TRUE(menu.IsInvoking("OpenBoss")) << "the timer keeps running";
    // The way back takes another 8 s. Afterwards the boss must be hidden, facing forward again and
    // at its start x of 229, ready for a later walk-in.
    w.Advance(8.1);
    EXPECT_FALSE(boss0.gameObject().activeSelf());
    EXPECT_FALSE(figure.skeleton().flipX);
    EXPECT_NEAR(boss0.anchoredPosition.x, 229, 1e-3);
}

TEST(MenuBoss, AtStepTwentyOneTheThirdBossWalksInAndStays) {
    RoadWorld w([] { StoreTutorialStep(20); }); // no boss timer: the tutorial sends this one
    w.Advance(3.6);
    FormMenu& menu = w.Get<FormMenu>();
    // The step is changed in memory and OpenBoss is called by hand. No pick is scripted, because
    // at step 21 the step itself selects boss 2.
    w.Get<FormTutorial>().idTut = 21;
    menu.OpenBoss();
    plat::RectTransform& boss2 = *menu.objBoss[2].get();
    EXPECT_EQ(menu.idBossShow, 2);
    ASSERT_TRUE(boss2.gameObject().activeSelf());
    w.Advance(8.1);
    EXPECT_NEAR(boss2.anchoredPosition.x, -305, 1e-3);
    // Nine seconds would be enough for a complete 8 s walk back, so an unchanged position shows
    // that none was started.
    w.Advance(9);
    EXPECT_TRUE(boss2.gameObject().activeSelf()) << "no walk-back at step 21";
    EXPECT_NEAR(boss2.anchoredPosition.x, -305, 1e-3);
}

TEST(MenuBoss, ClosingTheMenuStopsTheTimerAndPutsTheWalkingBossAway) {
    RoadWorld w([] {
        StoreTutorialStep(25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    });
    w.Advance(3.52);
    FormMenu& menu = w.Get<FormMenu>();
    // Boss 1 is used because its index differs from the 0 that idBossShow must return to on
    // closing.
    w.Script({1}); // boss 1
    w.Advance(3.1);
    plat::RectTransform& boss1 = *menu.objBoss[1].get();
    ASSERT_TRUE(boss1.gameObject().activeSelf());
    menu.Close();
    EXPECT_FALSE(menu.IsInvoking("OpenBoss"));
    EXPECT_FALSE(boss1.gameObject().activeSelf());
    EXPECT_EQ(menu.idBossShow, 0);
    // The walk-in raises the boss to y 8, and closing in the middle of the walk has to undo that
    // as well.
    EXPECT_NEAR(boss1.anchoredPosition.y, 0, 1e-4);
    // The x where the walk was cut off is kept and compared exactly: a tween still running would
    // move the boss during the next second.
    const float x = boss1.anchoredPosition.x;
    w.Advance(1);
    EXPECT_EQ(boss1.anchoredPosition.x, x) << "its walk tween is gone";

    // Opening schedules the timer again, and DisableEnemy must cancel it before SpawnEnemy is
    // tried. The opening's own timer would need 3 s, so a boss seen after 2.05 s can come from
    // SpawnEnemy alone.
    menu.Open();
    menu.DisableEnemy();
    EXPECT_FALSE(menu.IsInvoking("OpenBoss"));
    menu.SpawnEnemy();
    w.Script({0});
    w.Advance(2.05);
    EXPECT_TRUE(menu.objBoss[0]->gameObject().activeSelf()) << "one walk-in 2 s after SpawnEnemy";
}

TEST(MenuBadges, SaleBadgeShowsThePercentageOrHides) {
    struct Case {
        int saleEnable;
        float percentage;
        // Null means that both the badge image and its text must be hidden.
        const char* text;
    };
    // The number is printed without padding zeros: 20 gives "20%" and 12.5 gives "12.5%". With the
    // sale switched off the percentage does not matter.
    const Case cases[] = {{0, 20, nullptr}, {1, 20, "Sale\n20%"}, {1, 12.5f, "Sale\n12.5%"}};
    RoadWorld w;
    w.StartUp();
    FormMenu& menu = w.Get<FormMenu>();
    for (const Case& c : cases) {
        // The percentage goes in first, since CheckSale builds the text from it.
        w.services().propo_sale = c.percentage;
        menu.CheckSale(c.saleEnable);
        EXPECT_EQ(menu.img_Sale->gameObject().activeSelf(), c.text != nullptr);
        EXPECT_EQ(menu.txt_Sale->gameObject().activeSelf(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(menu.txt_Sale->text, c.text);
        }
    }
}

TEST(MenuBadges, SpecialMissionsEntryHidesOnceTheFourSpecialCostumesAreOwned) {
    RoadWorld w;
    w.StartUp();
    FormMenu& menu = w.Get<FormMenu>();
    EXPECT_TRUE(Shown(menu.objSpecialMission));
    // This is a reference, so the writes below change the hub's own list, which
    // CheckShowSpecialMission then reads.
    auto& owned = w.hub().dataItem->lst_IdCheckFullCostume;
    // Index 6 is written below, so the list needs at least seven entries. The four special
    // costumes are entries 3 to 6.
    ASSERT_GE(owned.size(), 7u);
    for (size_t i : {3u, 4u, 5u}) owned[i] = 1;
    menu.CheckShowSpecialMission();
    EXPECT_TRUE(Shown(menu.objSpecialMission)) << "three of four";
    owned[6] = 1;
    menu.CheckShowSpecialMission();
    EXPECT_FALSE(Shown(menu.objSpecialMission));
}

TEST(MenuBadges, BadgesFollowTheirCountersAndTheCloseHidesThem) {
    // Step 10 resumes at 11, where the login reward does not open by itself, so the daily badge
    // can be checked with the reward untaken.
    RoadWorld w([] { StoreTutorialStep(10); });
    w.StartUp();
    FormMenu& menu = w.Get<FormMenu>();
    EXPECT_TRUE(Shown(menu.notifyDaily)) << "today's reward is not taken";
    EXPECT_FALSE(Shown(menu.notifyLuckyBox));
    EXPECT_FALSE(Shown(menu.notifyMission));
    // The mission screen has not been opened here, so its first daily item can have a task only
    // because the menu's opening had the list rendered.
    EXPECT_NE(w.Get<FormMission>().lstItemDaily[0]->dailyTask, nullptr) << "the daily tasks are rendered for the badge";

    w.store().SetCountBoxNormal(1);
    ASSERT_FALSE(AchievementData::instance->lst.empty());
    AchievementData::instance->lst[0]->SetIsRevaled(1);
    plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    // The three values were changed behind the menu's back; CheckNotify reads them again and
    // updates all three badges in one call.
    menu.CheckNotify();
    EXPECT_TRUE(Shown(menu.notifyLuckyBox));
    EXPECT_TRUE(Shown(menu.notifyMission));
    EXPECT_FALSE(Shown(menu.notifyDaily));

    // The box count and the achievement still stand, so the badges disappear because of the
    // closing and not because their counters fell.
    menu.Close();
    EXPECT_FALSE(Shown(menu.notifyLuckyBox));
    EXPECT_FALSE(Shown(menu.notifyMission));
    EXPECT_FALSE(Shown(menu.effLogo));
}

TEST(MenuBadges, ThePackBadgeShowsWhileSomePackIsNotBought) {
    struct Case {
        int bought1, bought2, bought3;
        bool badge;
    };
    // The badge goes away only when all three flags are 1. One pack bought, or any two of those
    // listed, still leaves it on.
    for (const Case c : {Case{0, 0, 0, true}, Case{1, 0, 0, true}, Case{0, 1, 1, true}, Case{1, 1, 0, true},
                         Case{1, 1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.bought1 << c.bought2 << c.bought3);
        RoadWorld w([&] {
            StoreTutorialStep(25);
            plat::PlayerPrefs::SetInt("BoughtPack1", c.bought1);
            plat::PlayerPrefs::SetInt("BoughtPack2", c.bought2);
            plat::PlayerPrefs::SetInt("BoughtPack3", c.bought3);
        });
        w.StartUp();
        EXPECT_EQ(Shown(w.Get<FormMenu>().notifyPack), c.badge);
    }
}

TEST(MenuBadges, ThePackBadgeHidesAtTheOpeningAfterTheLastPackIsBought) {
    RoadWorld w([] { StoreTutorialStep(25); });
    w.StartUp();
    FormMenu& menu = w.Get<FormMenu>();
    ASSERT_TRUE(Shown(menu.notifyPack));
    // The packs are bought while the menu is open; the badge is checked after the next opening,
    // which has to evaluate the flags afresh.
    w.store().SetBoughtPack1(1);
    w.store().SetBoughtPack2(1);
    w.store().SetBoughtPack3(1);
    menu.Close();
    w.Advance(0.4);
    menu.Open();
    EXPECT_FALSE(Shown(menu.notifyPack));
}

TEST(MenuTitle, TheTitleHandlerIsAddedOnceAndHandsOverToItsLoop) {
    RoadWorld w([] { StoreTutorialStep(10); });
    w.StartUp();
    FormMenu& menu = w.Get<FormMenu>();
    plat::SkeletonGraphic& logo = *menu.skeletonLogo.get();
    // StartUp makes the first opening and this loop three more. A handler added at each opening
    // would leave four entries in Complete instead of one.
    for (int i = 0; i < 3; ++i) {
        menu.Close();
        w.Advance(0.4);
        menu.Open();
    }
    EXPECT_EQ(logo.AnimationState().Complete.size(), 1u) << "four openings, one handler";
    EXPECT_EQ(logo.AnimationState().CurrentAnimationName(0), "idle");
    // When "idle" on track 0 completes, the handler must empty that track and start the loop
    // "idle_1" on track 1. The empty name stands for a track with no animation.
    w.Advance(1);
    EXPECT_EQ(logo.AnimationState().CurrentAnimationName(0), "");
    EXPECT_EQ(logo.AnimationState().CurrentAnimationName(1), "idle_1");
}

TEST(MenuPreview, ThePreviewWearsTheStoredItems) {
    RoadWorld w([] {
        plat::PlayerPrefs::SetInt("TutorialStep", 10);
    });
    // The items are stored at 1 s, well before the menu opens at 3.5 s, and the next advance ends
    // at 3.6 s. The preview therefore has to pick them up at the opening.
    w.Advance(1);
    w.store().SetIdShirt(3);
    w.store().SetIdGun(0);
    w.Advance(2.6);
    plat::SkeletonGraphic& figure = *w.Get<FormMenu>().charItem->skeletonCharacter.get();
    EXPECT_FALSE(figure.skeleton().GetAttachment("Shirt").empty());
}

// Every navigation button of the menu reaches its screen, tapped as a player would.
TEST(MenuButtons, EveryButtonLeadsToItsScreen) {
    struct Case {
        const char* button;
        const char* opens;
        bool menuStays; // the screen opens over the menu
    };
    const Case cases[] = {
        {"Canvas/FormMenu/btnPlay", "FormSelectGun", false},
        {"Canvas/FormMenu/ColumnRight/btnShop", "FormShop", false},
        {"Canvas/FormMenu/ColumnRight/btnBox", "FormOpenBox", false},
        {"Canvas/FormMenu/ColumnRight/btnPack", "FormPack", true},
        {"Canvas/FormMenu/ColumnLeft/btnDaily", "FormDailyReward", true},
        {"Canvas/FormMenu/ColumnLeft/btnMission", "FormMission", false},
        {"Canvas/FormMenu/ColumnLeft/btnLuckyWheel", "FormLuckyWheel", true},
        {"Canvas/FormMenu/ColumnLeft/btnFreeCoin", "FormFreeCoin", false},
        {"Canvas/FormMenu/btnSetting", "FormSetting", true},
        {"Canvas/FormMenu/CoinBar/btnAdd", "FormShopCoin", false},
        {"Canvas/FormMenu/GemBar/btnAdd", "FormShopCoin", false},
        {"Canvas/FormMenu/btnSpecialMission", "FormMission", false},
    };
    // A new world for each button keeps a screen opened by one tap from covering the next button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        RoadWorld w([] { StoreTutorialStep(10); });
        w.StartUp();
        ASSERT_TRUE(w.Click(c.button));
        // The wait gives a menu that is being replaced time to close before its state is compared
        // with menuStays.
        w.Advance(0.35);
        EXPECT_TRUE(w.IsOpen(c.opens));
        EXPECT_EQ(w.IsOpen("FormMenu"), c.menuStays);
    }
}

TEST(MenuButtons, TheSpecialMissionsEntryOpensTheirTab) {
    RoadWorld w([] { StoreTutorialStep(10); });
    w.StartUp();
    ASSERT_TRUE(w.Click("Canvas/FormMenu/btnSpecialMission"));
    FormMission& missions = w.Get<FormMission>();
    EXPECT_TRUE(Shown(missions.scrollView_SpecialMission));
    EXPECT_FALSE(Shown(missions.scrollView_Achie));
}

TEST(MenuButtons, OnTwoToOneScreensTheSpecialMissionsEntryMovesClearOfTheColumnsAndTheBossesWalk) {
    for (const testing_support::ScreenClass& c : testing_support::kScreenClasses) {
        SCOPED_TRACE(c.name);
        // The screen class is set before the world is built, so the menu is laid out for it. It is
        // also declared first so that it outlives the world.
        testing_support::ScreenOfClass screen(c);
        RoadWorld w([] { StoreTutorialStep(10); });
        w.StartUp();
        FormMenu& menu = w.Get<FormMenu>();
        plat::RectTransform& entry = *menu.objSpecialMission->GetComponent<plat::RectTransform>();
        const plat::Vec2 at = entry.anchoredPosition;
        // On the 2:1 class the entry is mirrored from x -330 to 330, while its height stays at 470
        // on every class.
        const bool moved = std::string(c.name) == "2:1";
        EXPECT_FLOAT_EQ(at.x, moved ? 330 : -330);
        EXPECT_FLOAT_EQ(at.y, 470);
        // A boss walking in from its start to its end never passes under the entry.
        plat::RectTransform& boss = *menu.objBoss[0];
        for (const float x : {RoadContent::kBossStartX, (RoadContent::kBossStartX + RoadContent::kBossEndX) / 2, RoadContent::kBossEndX}) {
            // The boss is placed by hand at the start, middle and end of its path, so no timer or
            // tween is needed.
            boss.anchoredPosition = {x, RoadContent::kBossStartY};
            const plat::Rect b = boss.CanvasRect(), e = entry.CanvasRect();
            // The overlap on one axis is the smaller far edge minus the larger near edge. Spans 0
            // to 10 and 12 to 20 give 10 - 12 = -2, a gap. The rectangles cross only if both
            // results are positive, so touching edges count as clear.
            const float w_ = std::min(b.xMax(), e.xMax()) - std::max(b.xMin(), e.xMin());
            const float h_ = std::min(b.yMax(), e.yMax()) - std::max(b.yMin(), e.yMin());
            EXPECT_FALSE(w_ > 0 && h_ > 0) << "the entry covers a boss at x " << x;
        }
        // Moving the entry must not cover the left column or the play button, nor leave the entry
        // itself out of reach.
        for (const char* path : {"Canvas/FormMenu/btnSpecialMission", "Canvas/FormMenu/ColumnLeft/btnDaily",
                                 "Canvas/FormMenu/ColumnLeft/btnMission", "Canvas/FormMenu/ColumnLeft/btnLuckyWheel",
                                 "Canvas/FormMenu/ColumnLeft/btnFreeCoin", "Canvas/FormMenu/btnPlay"})
            EXPECT_TRUE(w.Reachable(path)) << path;
    }
}

TEST(MenuButtons, TheMoreGamesButtonAsksTheServiceHub) {
    RoadWorld w([] { StoreTutorialStep(10); });
    w.StartUp();
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnRight/btnMoreGame"));
    EXPECT_TRUE(w.world.log().Contains("more games")) << "the hub logs the request";
}

// Without a catalogue the press used to do nothing a player could see.
TEST(MenuButtons, MoreGamesWithoutALinkSaysSoAndWithOneOpensIt) {
    RoadWorld w([] {
        StoreTutorialStep(25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    });
    w.StartUp();
    PopupInfor& message = *w.hub().popUpInfor;
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnRight/btnMoreGame"));
    EXPECT_TRUE(message.isOpened);
    EXPECT_EQ(message.txtInfor->text, FormMenu::kNoMoreGames);
    EXPECT_TRUE(plat::UrlOpener::Opened().empty());
    message.Close();
    // The message needs time to close before the same button is tapped a second time.
    w.Advance(0.5);

    // The link is set long after the start, so the button has to read it at the moment of the
    // press.
    CC_Interface::Current->UrlMoreGame = "https://games.example/other";
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnRight/btnMoreGame"));
    EXPECT_FALSE(message.isOpened);
    // The whole list is compared, so opening the link twice would fail as well.
    EXPECT_EQ(plat::UrlOpener::Opened(), std::vector<std::string>{"https://games.example/other"});
}

TEST(MenuLabels, TheBalancesFollowTheStore) {
    RoadWorld w;
    w.StartUp();
    FormMenu& menu = w.Get<FormMenu>();
    // The menu stays open while the store changes, so the labels must update without a new
    // opening. Thousands are grouped with a dot.
    w.store().SetCoin(12345);
    w.store().SetGem(7);
    EXPECT_EQ(menu.txtCoin->text, "12.345");
    EXPECT_EQ(menu.txtGem->text, "7");
}

} // namespace

namespace {

// After the settings and their credits a dark band used to stay behind the title, and a relaunch
// showed it from the start: the title effect draws nothing over the menu.
TEST(MenuTitle, NoBandStaysBehindTheTitleAfterTheSettingsOrARelaunch) {
    screens_test::GameWorld w({{"TutorialStep", 25}, {"hasGiftDaily", 1}});
    w.StartUp();
    // The size matters to the loops below: 720 is the height used to turn canvas y into pixel
    // rows.
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(1280, 720);
    auto draw = [&] {
        plat::SceneRenderer renderer(*display);
        renderer.Draw(w.scene());
        return display->Read();
    };
    // The right part of the title's band (the spinning logo stands at its left end), in pixels from the top.
    const plat::GameObject& glow = *w.hub().formMenu->effLogo;
    const plat::Rect band = glow.GetComponent<plat::RectTransform>()->CanvasRect();
    // Returns the number of differing pixels, so 0 means the same picture. Canvas y grows upwards
    // and rows count down: a band from y 600 to 700 is compared on rows 22 to 117, two pixels
    // inside each edge. The first 200 columns are left out because of the logo.
    auto sameBand = [&](const plat::Capture& a, const plat::Capture& b) {
        int differing = 0;
        for (int y = 720 - static_cast<int>(band.yMax()) + 2; y < 720 - static_cast<int>(band.yMin()) - 2; ++y)
            for (int x = static_cast<int>(band.xMin()) + 200; x < static_cast<int>(band.xMax()) - 2; ++x)
                differing += !(a.At(x, y) == b.At(x, y));
        return differing;
    };
    // Draws the same moment with the title effect switched off, as the reference for what the menu
    // looks like without it.
    auto background = [&] {
        const bool shown = glow.activeSelf();
        w.hub().formMenu->effLogo->SetActive(false);
        const plat::Capture without = draw();
        // The earlier state is put back, so the comparison does not alter the menu. C++ does not
        // fix which argument of sameBand is evaluated first, and thanks to this either order gives
        // the same two pictures.
        w.hub().formMenu->effLogo->SetActive(shown);
        return without;
    };
    EXPECT_EQ(sameBand(draw(), background()), 0) << "at the start";
    ASSERT_TRUE(w.Click("Canvas/FormMenu/btnSetting"));
    w.Advance(0.7);
    ASSERT_TRUE(w.Click("Canvas/FormSetting/obj_MainPopup/btnCredits"));
    w.Advance(1);
    ASSERT_TRUE(w.Click("Canvas/FormSetting/pn_Credits/btnClose"));
    w.Advance(1);
    ASSERT_TRUE(w.Click("Canvas/FormSetting/obj_MainPopup/btnClose"));
    w.Advance(1);
    // Without the menu on screen both pictures could match for the wrong reason, so its return is
    // required before they are compared.
    ASSERT_TRUE(w.hub().formMenu->isOpened);
    EXPECT_EQ(sameBand(draw(), background()), 0) << "after Settings, Credits and back";
}

} // namespace
