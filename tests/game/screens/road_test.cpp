// The road of a match played as a person plays it, only through taps on buttons (by their paths,
// through hit testing) and on the position buttons: start-up behind the loading cover, the
// tutorial overlay skipped, the login reward left, the menu, map selection, a match to its end,
// the result screen, and back to the menu or straight into the next match. Also the autoplayer
// on the same road: its screens' hand on the buttons, its match hand on the enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "match/autoplay.hpp"
#include "screens/autoplay_screens.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_select_map.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

struct Road : RoadWorld {
    using RoadWorld::RoadWorld;

    // From the first frame to the menu, as a new player: the tutorial overlay is skipped and the
    // login reward it opens is left.
    void ToMenu() {
        Advance(0.5);
        EXPECT_TRUE(game.loadingCover->activeSelf()) << "the loading cover hides the start-up";
        EXPECT_FALSE(CanClick("Canvas/FormMenu/btnPlay"));
        Advance(3.9); // the overlay opens 0.5 s after the menu and fades in
        ASSERT_FALSE(game.loadingCover->activeSelf());
        ASSERT_TRUE(IsOpen("FormTutorial")) << "a fresh store starts the tutorial";
        ASSERT_TRUE(Click("Canvas/FormTutorial/btnSkipTutorial"));
        Advance(0.4);
        ASSERT_TRUE(IsOpen("FormDailyReward"));
        ASSERT_TRUE(Click("Canvas/FormDailyReward/btnClose"));
        Advance(0.7);
        ASSERT_EQ(Forms(), (std::vector<std::string>{"FormMenu"}));
    }
    // Menu -> gun selection -> map selection -> Play; returns once the loading cover is gone.
    void ToMatch() {
        ASSERT_TRUE(Click("Canvas/FormMenu/btnPlay"));
        Advance(0.65);
        ASSERT_EQ(Forms(), (std::vector<std::string>{"FormSelectGun"}));
        ASSERT_TRUE(Click("Canvas/FormSelectGun/btnPlay"));
        Advance(0.65);
        ASSERT_EQ(Forms(), (std::vector<std::string>{"FormSelectMap"}));
        ASSERT_TRUE(Click("Canvas/FormSelectMap/btnPlay"));
        Advance(2.05);
        ASSERT_TRUE(IsOpen("FormGamePlay"));
        ASSERT_FALSE(IsOpen("FormSelectMap"));
    }
    // Shoots `kills` standing enemies (the intro enemy first), then waits for the enemies to end
    // the match; returns when the result screen has shown its results.
    void PlayMatch(int kills) {
        for (int shot = 0; shot <= kills;) {
            const int p = StandingEnemy();
            if (p >= 0 && CanClick(PositionButton(p))) {
                ASSERT_TRUE(Click(PositionButton(p)));
                ++shot;
            } else {
                Step();
            }
            ASSERT_LT(plat::Time::time(), 600) << "enemies keep coming";
        }
        ASSERT_TRUE(gc().isStarted);
        for (int i = 0; i < 3000 && !Get<FormGameOver>().isOpened; ++i) Step();
        ASSERT_TRUE(Get<FormGameOver>().isOpened) << "an enemy's shot ends the match";
        EXPECT_FALSE(IsOpen("FormGamePlay")) << "the HUD closes with the end";
        ASSERT_EQ(ads_test::Showing(scene()), plat::LocalAdNetwork::Showing::Interstitial)
            << "the game over's interstitial covers the result screen";
        ASSERT_TRUE(Click(ads_test::kCloseButton));
        Advance(1.4);
    }
};

TEST(Road, FromStartUpThroughAMatchToTheResultScreenAndBackToTheMenu) {
    Road w;
    ASSERT_NO_FATAL_FAILURE(w.ToMenu());
    const int coinsBefore = w.store().Coin();
    ASSERT_NO_FATAL_FAILURE(w.ToMatch());
    ASSERT_NO_FATAL_FAILURE(w.PlayMatch(3));
    const int score = w.gc().score;
    EXPECT_GT(score, 0);
    FormGameOver& over = w.Get<FormGameOver>();
    EXPECT_EQ(over.txtScore->text, std::to_string(score));
    EXPECT_EQ(plat::PlayerPrefs::GetInt("keyHightScore", 0), score);
    EXPECT_EQ(w.store().MatchPlayed(), 1);
    EXPECT_GE(w.store().Coin(), coinsBefore) << "the match's coins are paid";
    EXPECT_TRUE(w.Get<FormSelectMap>().bgMap->activeSelf()) << "the map's background behind the result";

    ASSERT_TRUE(w.Click("Canvas/FormGameOver/obj_Data/btnMenu"));
    w.Advance(0.7);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
    EXPECT_TRUE(w.hub().bg->activeSelf());
    EXPECT_TRUE(w.CanClick("Canvas/FormMenu/btnPlay"));
    EXPECT_EQ(w.Get<FormMenu>().txtCoin->text, Core::Util::Utils::ConvertToMoneyString(std::to_string(w.store().Coin())));
}

TEST(Road, PlayAgainRestartsAtOnceWithoutMapSelection) {
    Road w;
    ASSERT_NO_FATAL_FAILURE(w.ToMenu());
    ASSERT_NO_FATAL_FAILURE(w.ToMatch());
    ASSERT_NO_FATAL_FAILURE(w.PlayMatch(2));
    const std::string background = w.Get<FormSelectMap>().bgMap->GetComponent<plat::SpriteRenderer>()->sprite;
    ASSERT_TRUE(w.Click("Canvas/FormGameOver/obj_Data/btnPlayAgain"));
    EXPECT_EQ(w.gc().score, 0);
    w.Advance(0.55);
    EXPECT_TRUE(w.IsOpen("FormGamePlay")) << "the next intro is under way";
    EXPECT_FALSE(w.IsOpen("FormSelectMap"));
    EXPECT_FALSE(w.IsOpen("FormMenu"));
    w.Advance(1.5);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormGamePlay"}));
    EXPECT_EQ(w.Get<FormSelectMap>().bgMap->GetComponent<plat::SpriteRenderer>()->sprite, background) << "the same map";
    ASSERT_NO_FATAL_FAILURE(w.PlayMatch(1));
    EXPECT_EQ(w.store().MatchPlayed(), 2);
}

TEST(Road, ThePackFormAndItsPickerBlockTheMenuAndLeaveBackToIt) {
    // The pack form and the picker its close opens lie over the menu and block it; leaving the
    // picker returns to the menu beneath, which was never closed.
    Road w([] {
        plat::PlayerPrefs::SetInt("TutorialStep", 25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    });
    w.StartUp();
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnRight/btnPack"));
    w.Advance(0.5);
    EXPECT_FALSE(w.CanClick("Canvas/FormMenu/btnPlay")) << "the pack form blocks the menu";
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu", "FormPack"}));
    ASSERT_TRUE(w.Click("Canvas/FormPack/btnClose"));
    w.Advance(0.65);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu", "FormSelectPack"}));
    EXPECT_FALSE(w.CanClick("Canvas/FormMenu/btnPlay")) << "the picker blocks the menu";
    ASSERT_TRUE(w.Click("Canvas/FormSelectPack/btnClose"));
    w.Advance(0.65);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
    EXPECT_TRUE(w.CanClick("Canvas/FormMenu/btnPlay"));
}

TEST(Road, LeavingAnOverlayWithNoScreenBeneathOpensTheMenu) {
    Road w([] {
        plat::PlayerPrefs::SetInt("TutorialStep", 25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    });
    w.StartUp();
    w.Get<FormMenu>().Close();
    w.hub().formDaily->Open();
    w.Advance(0.5);
    ASSERT_EQ(w.Forms(), (std::vector<std::string>{"FormDailyReward"}));
    ASSERT_TRUE(w.Click("Canvas/FormDailyReward/btnClose"));
    w.Advance(0.65);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
}

TEST(Road, TheAutoplayerPlaysTheRoadThroughTheScreens) {
    RoadWorld w;
    ScreensAutoplay& player = AddScreensAutoplay(w.scene());
    MatchAutoplay& shooter = AddMatchAutoplay(w.scene(), 7);
    w.Advance(150); // the road with its interstitials and a video or two
    auto count = [&](const std::string& action) {
        return std::count(player.actions.begin(), player.actions.end(), action);
    };
    EXPECT_EQ(count("click Canvas/FormTutorial/btnSkipTutorial"), 1);
    EXPECT_EQ(count("click Canvas/FormDailyReward/panel/btnClaim"), 1) << "today's login reward claimed";
    EXPECT_EQ(count("click Canvas/FormDailyReward/btnClose"), 1);
    EXPECT_EQ(plat::PlayerPrefs::GetInt("hasGiftDaily", 0), 1);
    EXPECT_GE(count("click Canvas/FormMenu/btnPlay"), 2);
    EXPECT_GE(count("click Canvas/FormSelectGun/btnPlay"), 2);
    EXPECT_GE(count("click Canvas/FormSelectMap/btnPlay"), 2);
    EXPECT_GE(count("click Canvas/FormGameOver/obj_Data/btnPlayAgain"), 1);
    EXPECT_GE(count("click Canvas/FormGameOver/obj_Data/btnMenu"), 1);
    EXPECT_GE(w.store().MatchPlayed(), 3) << "misses and the enemies' shots end the matches";
    EXPECT_GE(player.shopVisits, 1) << "now and then the shop between matches";
    EXPECT_GE(player.videosAsked, 1) << "now and then a rewarded video";
    EXPECT_EQ(w.store().TimesWatchVideo(), player.videosAsked) << "each watched to its end and granted";
    EXPECT_GE(count("click AdCard/btnClose"), 1) << "the game overs' interstitials closed";
    EXPECT_GE(count("click Canvas/PopupBuyCostume/panel/btnBuyInShop"), 1);
    EXPECT_GE(w.store().TimesBuyItems(), 1) << "an affordable item bought";
    EXPECT_GT(plat::PlayerPrefs::GetInt("keyHightScore", 0), 0);
    // The screens' hand leaves the playfield to the match's.
    EXPECT_EQ(std::count_if(player.actions.begin(), player.actions.end(),
                            [](const std::string& a) { return a.find("/Targets/") != std::string::npos; }),
              0);
    EXPECT_GT(shooter.taps(), 10);
    EXPECT_GT(w.store().EnemiesKilled(), 5);
    // The order of the road: the first gun-screen Play comes after the first menu Play, the
    // first map Play after it, the first result exit after the first map Play.
    auto first = [&](const std::string& action) {
        return std::find(player.actions.begin(), player.actions.end(), action) - player.actions.begin();
    };
    EXPECT_LT(first("click Canvas/FormMenu/btnPlay"), first("click Canvas/FormSelectGun/btnPlay"));
    EXPECT_LT(first("click Canvas/FormSelectGun/btnPlay"), first("click Canvas/FormSelectMap/btnPlay"));
    EXPECT_LT(first("click Canvas/FormSelectMap/btnPlay"), first("click Canvas/FormGameOver/obj_Data/btnPlayAgain"));
    EXPECT_EQ(w.world.log().CountErrors(), 0u);
}

} // namespace
