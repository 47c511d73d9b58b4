// The autoplayer opens the free boxes it owns on the box screen, one at a time, and then goes
// on along the road.
#include <algorithm>

#include <gtest/gtest.h>

#include "match/autoplay.hpp"
#include "screens/autoplay_screens.hpp"
#include "screens/form_menu.hpp"
#include "shop/form_open_box.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

// Runs the scene with both autoplayers attached, two normal boxes and one epic box stored in the
// setup callback, and judges the run from the store's counters and the player's action log. The
// frame loop has a fixed length and no early exit, so the openings, the way back and at least one
// match must all fit into its 6000 frames.
TEST(BoxAutoplay, TheAutoplayerOpensEveryFreeBoxThenPlays) {
    road_test::RoadWorld w([] {
        plat::PlayerPrefs::SetInt("CountBoxNormal", 2);
        plat::PlayerPrefs::SetInt("CountBoxEpic", 1);
    });
    ScreensAutoplay& player = AddScreensAutoplay(w.scene());
    AddMatchAutoplay(w.scene(), 5);
    const FormMenu& menu = w.Get<FormMenu>();
    const FormOpenBox& boxes = w.Get<FormOpenBox>();
    for (int frame = 0; frame < 60 * 100; ++frame) {
        w.Step();
        ASSERT_FALSE(menu.isOpened && boxes.isOpened) << "one full-screen form at a time, at " << frame;
    }
    EXPECT_EQ(w.store().CountBoxNormal(), 0);
    EXPECT_EQ(w.store().CountBoxEpic(), 0);
    EXPECT_EQ(w.store().TimesOpenNormalBox(), 2);
    EXPECT_EQ(w.store().TimesOpenEpicBox(), 1);
    EXPECT_GE(player.boxVisits, 1);
    auto count = [&](const std::string& action) { return std::count(player.actions.begin(), player.actions.end(), action); };
    // The free buttons need exact counts, one press per stored box, while going back and playing
    // matches have just a lower bound.
    EXPECT_EQ(count("click Canvas/FormOpenBox/ViewNormal/btnFree"), 2);
    EXPECT_EQ(count("click Canvas/FormOpenBox/ViewEpic/btnFree"), 1);
    EXPECT_GE(count("click Canvas/FormOpenBox/btnBack"), 1);
    EXPECT_GE(w.store().MatchPlayed(), 1) << "then on to the matches";
    EXPECT_EQ(w.world.log().CountErrors(), 0u);
}

} // namespace
