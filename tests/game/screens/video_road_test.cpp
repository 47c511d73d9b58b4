// Rewarded videos as a player watches them, through clicks on the running game: the video's
// card covers the screen that asked (its buttons cannot be reached, the game's audio is
// muted), plays for the configured time on game time, and in the next frame the video's
// reward is there: the map unlocked on map selection, the match coins doubled on the result
// screen. A video closed early pays nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_system.hpp"
#include "platform/services/local_ad_network.hpp"
#include "platform/ui/button.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_select_map.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

// The tutorial finished and today's login reward taken; the built-in video length.
struct VideoRoad : RoadWorld {
    const double kVideoSeconds = plat::AdSettings{}.videoSeconds;

    VideoRoad()
        : RoadWorld([] {
              plat::PlayerPrefs::SetInt("TutorialStep", 25);
              plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
          }) {
        StartUp();
    }
    FormSelectMap& map() { return Get<FormSelectMap>(); }
    FormGameOver& over() { return Get<FormGameOver>(); }
    bool Muted() { return plat::AudioSystem::Of(scene()).muted(); }
    // Watches the video on the card to the frame in which it ends by itself; true when that comes
    // on time.
    bool WatchToTheEnd() {
        Advance(kVideoSeconds - 0.05);
        if (ads_test::Showing(scene()) != plat::LocalAdNetwork::Showing::Video) return false;
        for (int i = 0; i < 6 && ads_test::Showing(scene()) != plat::LocalAdNetwork::Showing::None; ++i) Step();
        return ads_test::Showing(scene()) == plat::LocalAdNetwork::Showing::None;
    }
};

TEST(VideoRoad, AWatchedMapVideoUnlocksTheMapOnMapSelection) {
    VideoRoad w;
    w.PlayToMapSelection();
    const std::string button = "Canvas/FormSelectMap/Maps/btnMap5";
    ASSERT_TRUE(w.Click(button));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), 8);
    EXPECT_TRUE(w.Muted()) << "the game is silent under the advertisement";
    EXPECT_FALSE(w.CanClick("Canvas/FormSelectMap/btnPlay")) << "the card covers the screen";
    ASSERT_TRUE(w.WatchToTheEnd());
    w.Step();
    EXPECT_FALSE(w.Muted()) << "the card has gone";
    EXPECT_EQ(plat::PlayerPrefs::GetInt("Openmap_5", 0), 1);
    EXPECT_EQ(w.map().idMap, 5) << "the unlocked map is selected";
    EXPECT_TRUE(w.CanClick("Canvas/FormSelectMap/btnPlay"));
    w.Advance(w.kVideoSeconds + 1);
    EXPECT_EQ(w.store().TimesWatchVideo(), 1) << "granted once";
}

TEST(VideoRoad, AMapVideoClosedEarlyLeavesTheMapLocked) {
    VideoRoad w;
    w.PlayToMapSelection();
    ASSERT_TRUE(w.Click("Canvas/FormSelectMap/Maps/btnMap5"));
    w.Advance(1);
    ASSERT_TRUE(w.Click(ads_test::kCloseButton));
    w.Advance(w.kVideoSeconds);
    EXPECT_EQ(plat::PlayerPrefs::GetInt("Openmap_5", 0), 0);
    EXPECT_EQ(w.store().TimesWatchVideo(), 0);
    EXPECT_TRUE(w.CanClick("Canvas/FormSelectMap/btnPlay"));
}

TEST(VideoRoad, AWatchedDoubleCoinsVideoPaysTheMatchCoinsAgain) {
    VideoRoad w;
    w.Get<FormMenu>().Close();
    w.Advance(0.35);
    w.over().indexRdMatchShowX2 = 1; // the offer comes at this game over
    w.over().countMatchAutox2Coin = 0;
    w.gc().score = 80;
    w.gc().coinEarned = 30;
    w.over().Open(); // as the match's end opens it
    const int paid = w.store().Coin();
    w.Advance(1.35);
    ASSERT_TRUE(w.over().btnClickInChar->gameObject().activeSelf()) << "the double-coins offer";
    ASSERT_TRUE(w.Click("Canvas/FormGameOver/btnClickInChar"));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), FormGameOver::kVideoDoubleCoins);
    ASSERT_TRUE(w.WatchToTheEnd());
    EXPECT_EQ(w.store().Coin(), paid) << "not in the frame the video ended";
    w.Step();
    EXPECT_EQ(w.store().Coin(), paid + 30);
    EXPECT_FALSE(w.over().btnClickInChar->gameObject().activeSelf()) << "the offer is taken";
    EXPECT_TRUE(w.over().img_Certificate->activeSelf());
    EXPECT_TRUE(w.CanClick("Canvas/FormGameOver/obj_Data/btnMenu"));
}

} // namespace
