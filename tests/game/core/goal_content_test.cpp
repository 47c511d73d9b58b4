// The goal tables the game ships: the rules their content must keep.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/game/core/core_game.hpp"
#include "tests/support/world.hpp"

namespace {

using core_test::CoreGame;

// Checks the game's achievement, daily task and special mission rows against fixed rules for
// order, starting state, rewards and wording. Each test gets its own world and a game built on it,
// then only reads the loaded rows, so the tests need no order among themselves. EXPECT lets one
// run report several bad rows, while ASSERT ends a test early when a table has the wrong size or a
// mission has no steps.
class GoalContentTest : public ::testing::Test {
protected:
    // Must stay above game: members are built in declaration order, and game's initialiser uses
    // world.
    testing_support::World world;
    CoreGame game{world};
};

// The number each achievement's goal names, from what reveals it (0: none).
int AchievementTarget(int id) {
    if (id <= 1) return 10;                     // matches with gun 0 and gun 1
    if (id <= 29) return id % 2 == 0 ? 5 : 10; // guns 2..15, two goals each
    // Ids 30 to 53, one entry each: id 33 reads targets[3], which is 1000. Id 32 gives 0, so the
    // caller skips its number check. An id of 54 or more would read past the array, so the caller
    // must stop before it.
    const int targets[] = {20, 50, 0, 1000, 2000, 5000, 5, 10, 50, 3, 7, 10, 20, 50, 5, 10, 5, 10, 50, 5, 10, 50, 10, 50};
    return targets[id - 30];
}

const char* const kGunNames[] = {"Desert Eagle", "Paint Ball", "Bu Beam", "M4A1", "Minigun", "AK-47",
                                 "Crossbow", "Sniper Rifle", "Silverlight", "Laser", "Colt", "Ice Gun",
                                 "Dual Shotgun", "Uzi", "Energy Blast", "M60"};

TEST_F(GoalContentTest, ShippedTablesLoadCleanly) {
    EXPECT_EQ(world.log().CountErrors(), 0u);
    EXPECT_FALSE(game.achievements().jsonString.empty());
    EXPECT_FALSE(game.daily().jsonString.empty());
    EXPECT_FALSE(game.special().jsonString.empty());
}

TEST_F(GoalContentTest, AchievementsCoverEveryRevealedIdWithMatchingGoals) {
    const auto& rows = game.achievements().lst;
    ASSERT_GE(rows.size(), 54u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        SCOPED_TRACE(row.StrInfor());
        EXPECT_EQ(row.ID(), static_cast<int>(i));
        EXPECT_EQ(row.IsRevaled(), 0);
        EXPECT_EQ(row.IsClaimed(), 0);
        EXPECT_FALSE(row.StrInfor().empty());
        // Below 50 pays gems, from 50 coins: both kinds stay in a sensible range.
        EXPECT_GT(row.GoldReward(), 0);
        EXPECT_LE(row.GoldReward(), 5000);
        // Rows past the 54 known ids are allowed and still get the general checks above, but have
        // no expected number or gun name.
        if (i >= 54) continue;
        const int target = AchievementTarget(static_cast<int>(i));
        if (target > 0) {
            EXPECT_NE(row.StrInfor().find(std::to_string(target)), std::string::npos);
        }
        if (i < 30) {
            // From id 2 on, two rows share a gun: ids 2 and 3 give 2, ids 28 and 29 give 15. Id 0
            // needs its own case, because the formula would turn it into gun 1.
            const size_t gun = i <= 1 ? i : (i + 2) / 2;
            EXPECT_NE(row.StrInfor().find(kGunNames[gun]), std::string::npos) << "gun " << gun;
        }
    }
}

TEST_F(GoalContentTest, TenDailyTasksWithTheAllTasksTaskLast) {
    const auto& rows = game.daily().lst;
    ASSERT_EQ(rows.size(), 10u);
    std::set<int> types;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        SCOPED_TRACE(row.StrInfor());
        EXPECT_EQ(row.Id(), static_cast<int>(i));
        EXPECT_EQ(row.IsReveal(), 0);
        EXPECT_EQ(row.IsClaim(), 0);
        EXPECT_FALSE(row.StrInfor().empty());
        EXPECT_GT(row.GiftReward(), 0); // below 20 gems, from 20 coins
        EXPECT_LE(row.GiftReward(), 2000);
        EXPECT_GT(row.ValueMax(), 0);
        // The last row is left out so that its all-tasks type neither fails the 0 to 3 range nor
        // enters the set compared below.
        if (i + 1 < rows.size()) {
            EXPECT_GE(row.Type(), 0);
            EXPECT_LE(row.Type(), 3);
            types.insert(row.Type());
        }
    }
    EXPECT_EQ(rows.back()->Type(), Core::DailyTask::kAllTasks);
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3})) << "every counted kind of task appears";
}

// The best-score tasks count today's best score, not the all-time best: their texts used to ask
// for "a new best score".
TEST_F(GoalContentTest, TheBestScoreTasksSayTheyCountToday) {
    int tasks = 0;
    for (const auto& row : game.daily().lst) {
        if (row->Type() != Core::DailyTask::kBestScoreToday) continue;
        SCOPED_TRACE(row->StrInfor());
        ++tasks;
        EXPECT_NE(row->StrInfor().find("today"), std::string::npos);
        EXPECT_EQ(row->StrInfor().find("new best"), std::string::npos);
        EXPECT_NE(row->StrInfor().find(std::to_string(row->ValueMax()) + " points"), std::string::npos);
    }
    // Without this count the test would pass when the loop found no such task.
    EXPECT_EQ(tasks, 2);
}

TEST_F(GoalContentTest, FourSpecialMissionsWhoseStepsUseEveryStepType) {
    const auto& rows = game.special().lst;
    ASSERT_EQ(rows.size(), 4u) << "one per special costume";
    std::set<int> types;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        EXPECT_EQ(row.ID, static_cast<int>(i));
        EXPECT_EQ(row.IsRevealed(), 0);
        EXPECT_EQ(row.IsClaimed(), 0);
        ASSERT_FALSE(row.lstMission.empty()) << i;
        for (size_t j = 0; j < row.lstMission.size(); ++j) {
            const auto& step = row.lstMission[j];
            // Step ids start again at 0 in each mission.
            EXPECT_EQ(step.ID, static_cast<int>(j));
            EXPECT_FALSE(step.strInfor.empty());
            EXPECT_GT(step.value, 0);
            EXPECT_GE(step.type, TypeSpecial::kVideosWatched);
            EXPECT_LE(step.type, TypeSpecial::kMatchPoint2500);
            types.insert(step.type);
        }
    }
    // The set holds a type once however often it is used, so the missions together must supply
    // eight different ones.
    EXPECT_EQ(types.size(), 8u);
}

} // namespace
