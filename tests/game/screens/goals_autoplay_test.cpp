// The autoplayer takes the lucky wheel's free spin and the claims the missions screen offers,
// then goes on along the road.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/daily_reward.hpp"
#include "match/autoplay.hpp"
#include "screens/autoplay_screens.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_mission.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

// Steps 7200 frames with both autoplayers in the scene, then reads what happened from the stored
// counters and from the screen player's own log. Only the one-form rule is checked while it runs;
// the other checks look at totals, so the order of the goals is not tested.
TEST(GoalsAutoplay, TheAutoplayerSpinsTheFreeSpinClaimsTheOfferedTasksAndPlays) {
    road_test::RoadWorld w([] {
        plat::PlayerPrefs::SetInt("TutorialStep", 25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    });
    w.StartUp();
    w.store().SetScoreMax(1000000); // today's best reaches its daily task (after the day's reset)
    // Kept by reference because its actions and goalVisits grow during the loop and are read after
    // it.
    ScreensAutoplay& player = AddScreensAutoplay(w.scene());
    AddMatchAutoplay(w.scene(), 5);
    const FormMenu& menu = w.Get<FormMenu>();
    const FormMission& missions = w.Get<FormMission>();
    for (int frame = 0; frame < 60 * 120; ++frame) {
        w.Step();
        // Checked after each frame, since an overlap lasting a single frame would be gone by the
        // end of the run.
        ASSERT_FALSE(menu.isOpened && missions.isOpened) << "one full-screen form at a time, at " << frame;
    }
    EXPECT_EQ(w.store().TimesSpinLuckyWheel(), 1) << "the one free spin";
    EXPECT_EQ(w.store().CountSpin(), 1);
    // Counts whole-string matches, so an action must be logged with exactly this verb and full
    // path to be counted.
    auto count = [&](const std::string& action) { return std::count(player.actions.begin(), player.actions.end(), action); };
    EXPECT_EQ(count("click Canvas/FormLuckyWheel/panel/btnSpin"), 1);
    EXPECT_GE(count("click Canvas/FormLuckyWheel/btnClose"), 1);
    EXPECT_GE(count("click Canvas/FormMenu/ColumnLeft/btnMission"), 1);
    const DailyRewardList& daily = DailyrewardData::instance->lst;
    // Empty entries in the list are skipped before IsClaim is called; one task with the value 1 is
    // enough.
    EXPECT_TRUE(std::any_of(daily.begin(), daily.end(), [](const auto& task) { return task && task->IsClaim() == 1; }))
        << "a reached daily task was claimed";
    EXPECT_GE(player.goalVisits, 2);
    EXPECT_GE(w.store().MatchPlayed(), 1) << "then on to the matches";
    EXPECT_EQ(w.world.log().CountErrors(), 0u);
}

} // namespace
