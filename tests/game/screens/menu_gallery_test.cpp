// The menu's shooting gallery: the background shot (cool-down, what blocks it, its timings) and
// the walking bosses (draws and rewards, the gold boss's videos, reset and next walk-in, the
// warning icon, the tutorial's boss).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/stored_keys.hpp"
#include "match/autoplay.hpp"
#include "match/character_item.hpp"
#include "match/enemy_in_menu.hpp"
#include "match/menu_gallery.hpp"
#include "match/play_in_menu.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/core/pool.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/autoplay_screens.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/popup_watch_video.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

constexpr const char* kShotClip = "gun_shot_07";
const plat::Vec2 kOpenBackground{420, 300}; // a spot of the menu with no control on it
const char* const kBoss0 = "Canvas/FormMenu/Bosses/objBoss0";
const char* const kBoss1 = "Canvas/FormMenu/Bosses/objBoss1";
// The tutorial's boss stands under the shadow image, not with the other two, so hiding the shadow
// hides it as well.
const char* const kBoss2 = "Canvas/FormMenu/imgShadow/objBoss2";

// The game at the finished tutorial with today's login reward taken: the menu stands open and
// sends bosses.
class GalleryWorld : public RoadWorld {
public:
    // The first-video key is written only when it is not 0, which leaves it absent as in a new
    // game. DisableEnemy has to come after StartUp, because it is the opening of the menu that
    // schedules the walk-ins.
    explicit GalleryWorld(int storedStep = TutorialSteps::kDone, int firstVideoKill = 0)
        : RoadWorld([storedStep, firstVideoKill] {
              plat::PlayerPrefs::SetInt(StoredKeys::TutorialStep, storedStep);
              plat::PlayerPrefs::SetInt(StoredKeys::HasGiftDaily, 1);
              if (firstVideoKill) plat::PlayerPrefs::SetInt(StoredKeys::FirstVideoKill, firstVideoKill);
          }) {
        StartUp();
        menu().DisableEnemy(); // only the walk-ins a test makes
    }

    FormMenu& menu() { return Get<FormMenu>(); }
    PlayInMenu& shot() { return Get<PlayInMenu>(); }
    // The menu's list holds the bosses' rects; the boss component sits on the same object.
    EnemyInMenu& boss(int i) { return *menu().objBoss[static_cast<size_t>(i)]->gameObject().GetComponent<EnemyInMenu>(); }
    plat::InputSystem& input() { return scene().Extension<plat::InputSystem>(); }
    size_t Marks() { return scene().pool().SpawnedCount("MenuHitMark"); }

    // Walks boss `index` (0 or 1) in now with draw `rd`.
    EnemyInMenu& WalkIn(int index, int rd) {
        // Boss first, then rd: the menu takes the draws in this order. They must be scripted
        // before OpenBoss, which uses them at once.
        Script({static_cast<double>(index), static_cast<double>(rd)});
        menu().OpenBoss();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return a reference.
        EXPECT_TRUE(boss(index).gameObject().activeSelf());
        Step();
        return boss(index);
    }
};

// --- The background shot ---

TEST(MenuShot, ATapOnTheOpenBackgroundShootsAndNothingElseDoes) {
    struct Case {
        const char* what;
        bool overButton;
        bool menuOpen;
        bool tagged;
        bool shoots;
    };
    // The first row shoots; each other row changes one condition of it, so a failure names the
    // condition that no longer blocks the shot.
    const Case cases[] = {
        {"the open background", false, true, true, true},
        {"a menu button", true, true, true, false},
        {"the menu closed", false, false, true, false},
        {"a collider not tagged HitSpace", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GalleryWorld w;
        if (!c.menuOpen) {
            w.menu().Close();
            // Lets the fade-out finish, so that the tap meets a menu that is really gone.
            w.Advance(0.5);
        }
        // The shot goes by the tag of the collider that the ray hits, here the menu background.
        if (!c.tagged) w.hub().bg->tag = "Untagged";
        const plat::Vec2 point = c.overButton ? plat::CheckClick(w.scene(), "Canvas/FormMenu/btnPlay").screenPoint : kOpenBackground;
        w.Tap(point);
        EXPECT_EQ(w.ClipPlays(kShotClip), c.shoots ? 1 : 0);
        EXPECT_EQ(w.Marks(), c.shoots ? 1u : 0u);
        EXPECT_EQ(w.shot().isCanClicked, !c.shoots) << "a tap that does not shoot leaves the shot ready";
    }
}

TEST(MenuShot, OneShotEveryZeroPointSixFiveSeconds) {
    struct Case {
        double secondTapAfter;
        int shots;
    };
    // 0.6 and 0.67 stand on either side of the 0.65 s cool-down.
    const Case cases[] = {{0.5, 1}, {0.6, 1}, {0.67, 2}, {1.0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("second tap after " + std::to_string(c.secondTapAfter) + " s");
        GalleryWorld w;
        w.Tap(kOpenBackground);
        // Two frames of 0.01 s are already gone, so taking 0.02 off puts the second tap at the
        // stated time after the first.
        w.Advance(c.secondTapAfter - 0.02); // the tap took two frames
        w.Tap(kOpenBackground);
        EXPECT_EQ(w.ClipPlays(kShotClip), c.shots);
    }
}

TEST(MenuShot, AHeldTouchShootsAgainEachTimeTheCoolDownHasPassed) {
    GalleryWorld w;
    w.input().PointerDown(kOpenBackground);
    w.Step();
    EXPECT_EQ(w.ClipPlays(kShotClip), 1);
    // The cool-down of 0.65 s ends between frames, so a held touch shoots again at 0.66 s: not yet
    // at 0.6, but by 0.7. The third shot follows at about 1.32 s, inside the 1.36 s reached below.
    w.Advance(0.6);
    EXPECT_EQ(w.ClipPlays(kShotClip), 1);
    w.Advance(0.1);
    EXPECT_EQ(w.ClipPlays(kShotClip), 2) << "0.66 s after the first";
    w.Advance(0.66);
    EXPECT_EQ(w.ClipPlays(kShotClip), 3);
    w.input().PointerUp(kOpenBackground);
    // About three cool-downs long, so a hold that outlived the release would show up as extra
    // shots.
    w.Advance(2);
    EXPECT_EQ(w.ClipPlays(kShotClip), 3) << "released: no more shots";
}

TEST(MenuShot, TheMarkGrowsSettlesAndGoesBackToThePoolAndThePreviewPosesHalfASecond) {
    GalleryWorld w;
    auto& preview = *w.menu().charItem->gameObject().GetComponent<plat::SkeletonGraphic>();
    const std::string idle = preview.AnimationState().CurrentAnimationName(0);
    // Pressed and released by hand with one frame between, so that the times below count from the
    // shot itself.
    w.input().PointerDown(kOpenBackground);
    w.Step();
    w.input().PointerUp(kOpenBackground);
    ASSERT_EQ(w.Marks(), 1u);
    plat::GameObject* mark = w.scene().FindPath("MenuHitMark");
    ASSERT_NE(mark, nullptr);
    // The component keeps the ray's last hit, which gives the expected place without working it
    // out again.
    const plat::Vec3 world = w.shot().hit.point;
    EXPECT_NEAR(mark->transform().position().x, world.x, 1e-4) << "placed where the ray met the background";
    EXPECT_NE(preview.AnimationState().CurrentAnimationName(0), idle) << "the shot pose";
    w.Advance(0.1);
    // At half of the 0.2 s the mark is already past half of 0.4, so the growth is fast at first
    // and then slows down.
    EXPECT_GT(mark->transform().localScale.x, 0.2f);
    EXPECT_LT(mark->transform().localScale.x, 0.4f);
    w.Advance(0.1);
    EXPECT_NEAR(mark->transform().localScale.x, 0.4f, 1e-4) << "0.4 after 0.2 s";
    w.Advance(0.01);
    EXPECT_NEAR(mark->transform().localScale.x, 0.3f, 1e-4) << "then 0.3 over 0.01 s";
    // 0.1 + 0.1 + 0.01 + 0.29 = 0.5 s since the shot, the length of the pose.
    w.Advance(0.29);
    EXPECT_EQ(preview.AnimationState().CurrentAnimationName(0), idle) << "back to the idle 0.5 s after the shot";
    w.Advance(0.53);
    EXPECT_EQ(w.Marks(), 0u) << "the mark went back to the pool by itself";
    // One free object shows that the mark was given back for reuse and not destroyed.
    EXPECT_EQ(w.scene().pool().FreeCount("MenuHitMark"), 1u);
}

// --- The bosses ---

struct KillCase {
    int boss;
    int rd;
    int step;           // the tutorial step in memory when the boss is shot
    int firstVideoKill; // stored before the start
    int coins;          // added to the balance
    const char* text;   // the burst's text
    bool popup;         // the watch-video popup opens
    bool video;         // a menu-boss video is asked for
};

TEST(MenuBossKill, TheDrawDecidesTheReward) {
    // In these rows draws 0, 2 and 3 pay one coin and 4, 5, 7, 8 and 9 pay nothing. Draw 6 is gold
    // for boss 0 alone, and then the tutorial step and the first-video key decide between a coin,
    // the popup and the video.
    const KillCase cases[] = {
        {0, 0, 25, 0, 1, "+1 Coin", false, false},  {0, 3, 25, 0, 1, "+1 Coin", false, false},
        {0, 4, 25, 0, 0, "", false, false},         {0, 5, 25, 0, 0, "", false, false},
        {0, 7, 25, 0, 0, "", false, false},         {0, 9, 25, 0, 0, "", false, false},
        {0, 6, 25, 0, 0, "", true, false},          // the gold boss's first video: the popup
        {0, 6, 25, 1, 0, "", false, true},          // later ones: the video at once
        {0, 6, 23, 0, 1, "+1 Coin", false, false},  // not yet past step 23: a coin boss
        {1, 6, 25, 0, 1, "+1 Coin", false, false},  // the other boss is never gold
        {1, 2, 25, 0, 1, "+1 Coin", false, false},  {1, 8, 25, 0, 0, "", false, false},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE("boss " + std::to_string(c.boss) + " draw " + std::to_string(c.rd) + " step " + std::to_string(c.step) +
                     " first video " + std::to_string(c.firstVideoKill));
        GalleryWorld w(TutorialSteps::kDone, c.firstVideoKill);
        // Changed in memory after start-up, because the menu turns a stored 23 into 25 when it
        // opens and the row for step 23 would be lost.
        w.Get<FormTutorial>().idTut = c.step;
        EnemyInMenu& boss = w.WalkIn(c.boss, c.rd);
        EXPECT_EQ(boss.rd, c.rd);
        const bool goldShown = boss.gameObject().Child(0)->activeSelf();
        // The marker goes by boss and draw and not by the tutorial step: at step 23 it shows
        // although the kill pays a plain coin.
        EXPECT_EQ(goldShown, c.boss == 0 && c.rd == 6) << "the gold marker shows on the gold boss's draw 6";
        EXPECT_EQ(boss.skeletonGraphic->AnimationState().CurrentAnimationName(0),
                  c.boss == 0 ? (c.rd == 6 ? "boos_run_2" : "boos_run_1") : "run_2");
        // Read before the kill, so that the checks compare differences and do not depend on the
        // starting balance.
        const int coins = w.store().Coin(), earned = w.store().EarnCoin(), shots = w.ClipPlays(kShotClip);
        w.Advance(1);
        ASSERT_TRUE(w.Click(c.boss == 0 ? kBoss0 : kBoss1));
        EXPECT_EQ(w.store().Coin(), coins + c.coins);
        EXPECT_EQ(w.store().EarnCoin(), earned) << "a plain add: the earned-coins counter stays";
        // The kill sets this when it spawns the burst, which happens for the rows without a coin
        // too.
        ASSERT_TRUE(boss.txtCoin);
        EXPECT_EQ(boss.txtCoin->text, c.text);
        EXPECT_EQ(w.Get<PopupWatchVideo>().isOpened, c.popup);
        // 5 is the number of the menu-boss video; -1 means that none is on show.
        EXPECT_EQ(ads_test::ShownVideo(w.scene()), c.video ? 5 : -1);
        // The gold boss's offers take the place of the shot, so no gun sound plays for them.
        EXPECT_EQ(w.ClipPlays(kShotClip), shots + (c.popup || c.video ? 0 : 1));
        EXPECT_EQ(boss.gameObject().Child(0)->activeSelf(), c.boss == 0 && c.rd == 6 && !c.popup && !c.video)
            << "the video offers hide the gold marker; a coin kill leaves it";
        EXPECT_EQ(w.menu().isHaveGoldKillEnemy, c.coins > 0 || (c.boss == 0 && c.rd == 6));
        if (c.boss == 0 && c.rd == 6 && c.step > 23) {
            // Holds for both gold rows: the popup row turns 0 into 1, which sends the next gold
            // boss straight to the video, and the video row keeps its 1.
            EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::FirstVideoKill, 0), 1);
        }
    }
}

TEST(MenuBossKill, TheBurstShowsWhereTheBossDiedAndGoesBackToThePool) {
    GalleryWorld w;
    EnemyInMenu& boss = w.WalkIn(0, 1);
    w.Advance(2);
    // Has to be read before the click, because the kill puts the boss back at x 229.
    const float x = boss.rect->anchoredPosition.x;
    ASSERT_TRUE(w.Click(kBoss0));
    ASSERT_EQ(w.scene().pool().SpawnedCount("MenuCoinBurst"), 1u);
    // The burst is reached through its text, whose parent is the pooled object.
    plat::GameObject& burst = *boss.txtCoin->gameObject().parent();
    EXPECT_EQ(burst.parent(), &boss.parentPos->gameObject());
    auto* place = burst.GetComponent<plat::RectTransform>();
    // The boss walks on for the frames of the click, at about 0.67 units a frame, so the place can
    // differ a little from x.
    EXPECT_NEAR(place->anchoredPosition.x, x, 3) << "at the boss's x";
    EXPECT_EQ(place->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(burst.transform().localScale.x, 0.5f);
    EXPECT_EQ(burst.GetComponent<plat::SkeletonGraphic>()->AnimationState().CurrentAnimationName(0), "effec_coin_1");
    w.Advance(1.05);
    EXPECT_EQ(w.scene().pool().SpawnedCount("MenuCoinBurst"), 0u);
}

TEST(MenuBossKill, AKilledBossIsPutBackAndTheNextOneWalksInTwoSecondsLater) {
    GalleryWorld w;
    EnemyInMenu& boss = w.WalkIn(0, 4);
    w.Advance(1);
    ASSERT_TRUE(w.Click(kBoss0));
    EXPECT_FALSE(boss.gameObject().activeSelf());
    // The start of the walk, so that the next walk-in of this boss begins from the right place and
    // facing the right way.
    EXPECT_EQ(boss.rect->anchoredPosition.x, 229);
    EXPECT_EQ(boss.rect->anchoredPosition.y, 0);
    EXPECT_FALSE(boss.skeletonGraphic->skeleton().flipX);
    EXPECT_FALSE(boss.isMoveBack);
    EXPECT_EQ(w.menu().idBossShow, 0);
    const float x = boss.rect->anchoredPosition.x;
    w.Advance(1);
    EXPECT_EQ(boss.rect->anchoredPosition.x, x) << "its walk was stopped";
    // Set before the timer fires: boss 1 with draw 0. 1 + 0.95 = 1.95 s after the kill nothing has
    // come yet, and 0.1 s later it has.
    w.Script({1, 0});
    w.Advance(0.95);
    EXPECT_FALSE(w.boss(1).gameObject().activeSelf());
    w.Advance(0.1);
    EXPECT_TRUE(w.boss(1).gameObject().activeSelf()) << "SpawnEnemy: the next walk-in 2 s after the kill";
}

TEST(MenuBossWarning, TheIconShowsPastMinusTwoHundredOnTheWayInAndHidesOnTheWayBack) {
    GalleryWorld w;
    EnemyInMenu& boss = w.WalkIn(0, 0);
    // From 229 to -200 is 429 units, and 429 / 66.75 = 6.43 s. This check comes just before that
    // and the next one just after.
    w.Advance(6.3); // x passes -200 at 6.43 s of the 8 s walk
    EXPECT_FALSE(boss.effIcon->activeSelf());
    EXPECT_EQ(w.ClipPlays(MenuGallery::kBossArrivalClip), 0);
    w.Advance(0.2);
    EXPECT_TRUE(boss.effIcon->activeSelf());
    EXPECT_EQ(w.ClipPlays(MenuGallery::kBossArrivalClip), 1);
    w.Advance(1.6);
    EXPECT_EQ(w.ClipPlays(MenuGallery::kBossArrivalClip), 1) << "the enemy sound plays once";
    ASSERT_TRUE(boss.isMoveBack);
    // The way back starts at 8 s, and the 105 units from -305 to -200 take 1.57 s. The boss is
    // about 1.46 s into it here, so the icon still shows until the next wait.
    w.Advance(1.35); // back past -200 at 1.57 s of the way back
    EXPECT_TRUE(boss.effIcon->activeSelf());
    w.Advance(0.3);
    EXPECT_FALSE(boss.effIcon->activeSelf());
}

TEST(MenuBossRunner, TheOtherBossShootsOnItsWayInPastMinusOneThirty) {
    GalleryWorld w;
    EnemyInMenu& boss = w.WalkIn(1, 0);
    plat::AnimationState& state = boss.skeletonGraphic->AnimationState();
    // 229 - (-130) = 359 units, and 359 / 66.75 = 5.38 s, so the boss has just passed the mark.
    w.Advance(5.4); // x passes -130 at 5.38 s
    EXPECT_EQ(state.CurrentAnimationName(0), "run_1");
    EXPECT_TRUE(boss.isChangeAnim);
    // The count so far is the baseline, so the check below finds exactly one more shot within the
    // next 0.8 s.
    const int shots = w.ClipPlays("enemyPistol");
    w.Advance(0.8);
    EXPECT_EQ(w.ClipPlays("enemyPistol"), shots + 1) << "\"attack_1\" plays the boss's own shot";
    EXPECT_EQ(state.CurrentAnimationName(0), "run_1") << "run_2 for one frame, then run_1 again while it stands past -130";
}

TEST(MenuBossTutorial, TheTutorialsBossMovesTheStepOnAndSendsNoOtherBoss) {
    GalleryWorld w(TutorialSteps::kStoredAsDone); // the menu treats 21 as done without a boss timer
    FormTutorial& tutorial = w.Get<FormTutorial>();
    tutorial.idTut = TutorialSteps::kStoredAsDone;
    // The script names boss 0, yet boss 2 walks in: at this step the tutorial decides which boss
    // comes.
    w.Script({0, 4});
    w.menu().OpenBoss();
    EnemyInMenu& boss = w.boss(2);
    ASSERT_TRUE(boss.gameObject().activeSelf());
    // Longer than the 8 s walk, so the boss stands at its end; at this step it does not turn back.
    w.Advance(8.2);
    // Changed only now, because the walk-in needs the earlier step and the kill needs the boss
    // lesson's step to move the tutorial on.
    tutorial.idTut = TutorialSteps::kMenuBoss; // the overlay's boss page
    ASSERT_TRUE(w.Click(kBoss2));
    EXPECT_EQ(tutorial.idTut, TutorialSteps::kMenuBoss + 1);
    EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::TutorialStep, 0), TutorialSteps::kMenuBoss + 1) << "stored";
    EXPECT_TRUE(tutorial.isOpened);
    EXPECT_FALSE(w.scene().FindPath("Canvas/FormMenu/imgShadow")->activeSelf());
    // An ordinary kill schedules the next walk-in 2 s later; this one must not, since the tutorial
    // goes on by itself.
    EXPECT_FALSE(w.menu().IsInvoking("OpenBoss")) << "no next boss";
}

} // namespace

namespace {

// The autoplayer waits on the menu for a boss now and then, shoots it, closes the boss's video
// offer when it opens, and goes on playing.
TEST(MenuBossAutoplay, TheAutoplayerShootsMenuBossesAndKeepsPlaying) {
    GalleryWorld w;
    w.menu().SpawnEnemy(); // the timer the fixture stopped
    ScreensAutoplay& player = AddScreensAutoplay(w.scene());
    AddMatchAutoplay(w.scene(), 3);
    // At 100 frames a second this is at most ten minutes of game time, so a player that stops
    // shooting fails the check below and does not hang the test.
    for (int frame = 0; frame < 100 * 600 && player.bossShots < 3; ++frame) w.Step();
    EXPECT_GE(player.bossShots, 3);
    // rfind with position 0 tests for a prefix. It counts the recorded clicks on bosses 0 and 1,
    // and these must match the player's own counter.
    const auto shots = std::count_if(player.actions.begin(), player.actions.end(),
                                     [](const std::string& a) { return a.rfind("click Canvas/FormMenu/Bosses/objBoss", 0) == 0; });
    EXPECT_EQ(shots, player.bossShots);
    // Time to leave the menu and play on, so that a boss offer left open would show up as missing
    // matches.
    w.Advance(120);
    EXPECT_GE(w.store().MatchPlayed(), 2) << "it goes on to the matches";
    EXPECT_FALSE(w.Get<PopupWatchVideo>().isOpened) << "a boss's video offer is closed, never left open";
    EXPECT_EQ(w.world.log().CountErrors(), 0u);
}

} // namespace
