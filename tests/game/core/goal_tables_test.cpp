// Goal tables: loading rules, saved flags over the text's flags, guarded and unguarded marks,
// and tables that fail to load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/achievement.hpp"
#include "core/daily_reward.hpp"
#include "core/special_mission.hpp"
#include "platform/core/resources.hpp"
#include "platform/store/preference_store.hpp"
#include "tests/support/world.hpp"

namespace {
namespace fs = std::filesystem;

// The flags go into the row as raw JSON text, so a caller decides their kind: "1" gives the number
// 1. The id also ends up in the description, so AchievementRow(1, "1", "1") gives a revealed and
// claimed row reading "goal 1" with goldReward 100.
std::string AchievementRow(int id, const std::string& revealed = "0", const std::string& claimed = "0") {
    return R"({"id": )" + std::to_string(id) + R"(, "isRevealed": )" + revealed + R"(, "isClaimed": )" + claimed +
           R"(, "strInfor": "goal )" + std::to_string(id) + R"(", "goldReward": 100})";
}

// Ids run from 0 to count - 1 and so equal the positions in the list. The tests rely on this when
// they pass an id to a saver and then look at rows[id]. A count of 0 gives a valid table with an
// empty list.
std::string Achievements(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += (i ? ", " : "") + AchievementRow(i);
    return R"({"achievement": [)" + rows + "]}";
}

std::string DailyTasks(int count) {
    std::string rows;
    // The explicit std::string is needed: both the separator and the raw literal are character
    // arrays, and two of those cannot be joined with +. Achievements() needs no such wrapper
    // because AchievementRow() already returns a string.
    for (int i = 0; i < count; ++i)
        rows += std::string(i ? ", " : "") + R"({"id": )" + std::to_string(i) +
                R"(, "isRevealed": 0, "isClaimed": 0, "strInfor": "task", "giftreward": 50, "value": 3, "type": 1})";
    return R"({"dailyreward": [)" + rows + "]}";
}

// The second step of mission 0 gives its value and type as quoted text, to show that these read as
// numbers too. Steps carry no id of their own. Mission 1 is revealed by the text and has an empty
// step list, which is valid.
const char* kTwoMissions = R"({"specialmission": [
    {"id": 0, "isRevealed": 0, "isClaimed": 0, "mission": [
        {"strInfor": "watch", "value": 5, "type": 1}, {"strInfor": "score", "value": "3", "type": "2"}]},
    {"id": 1, "isRevealed": 1, "isClaimed": 0, "mission": []}]})";

class GoalTablesTest : public ::testing::Test {
protected:
    // An empty folder_ means UseResources() never ran, so savedRoot_ holds nothing worth
    // restoring. The resource root is shared by the whole process, so leaving it changed would
    // make later tests read from a deleted folder.
    void TearDown() override {
        if (!folder_.empty()) {
            plat::Resources::SetRoot(savedRoot_);
            fs::remove_all(folder_);
        }
    }
    // Makes a resource folder of its own the root, holding these files.
    void UseResources(std::initializer_list<std::pair<const char*, std::string>> files) {
        // The old root has to be read before SetRoot() replaces it. Call this once per test: a
        // second call would record the test's own folder as the root to go back to.
        savedRoot_ = plat::Resources::Root();
        folder_ = world.dataDir() / "resources";
        fs::create_directories(folder_);
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete on disk before the root points at them. Binary mode keeps the text byte for
        // byte.
        for (const auto& [name, text] : files) std::ofstream(folder_ / name, std::ios::binary) << text;
        plat::Resources::SetRoot(folder_.string());
    }

    testing_support::World world;
    // Stays empty unless UseResources() was called; TearDown() uses that as its sign that there is
    // a root to restore and a folder to delete.
    fs::path folder_;
    std::string savedRoot_;
};

// Each flag is decided on its own. Row 0 is claimed by the store against the text, row 1 is hidden
// by the store against the text, and row 1's claim has no saved value, so the text's 1 counts.
TEST_F(GoalTablesTest, SavedFlagsWinOverTheTextAndAreSavedBackUnderTheRowsId) {
    world.prefs().SetInt("achievementClaim0", 1);  // the text says 0
    world.prefs().SetInt("achievementReveal1", 0); // the text says 1
    const std::string text = R"({"achievement": [)" + AchievementRow(0) + ", " + AchievementRow(1, "1", "1") + "]}";
    auto rows = AchievementFactory::LoadAchievementData(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->IsClaimed(), 1);
    EXPECT_EQ(rows[1]->IsRevaled(), 0);
    EXPECT_EQ(rows[1]->IsClaimed(), 1);
    // The test set only achievementClaim0 and achievementReveal1. Finding the other two keys as
    // well shows that loading itself writes the flags it settled on.
    for (const char* key : {"achievementReveal0", "achievementClaim0", "achievementReveal1", "achievementClaim1"})
        EXPECT_TRUE(world.prefs().HasKey(key)) << key;
    EXPECT_EQ(world.prefs().GetInt("achievementClaim1"), 1);
    EXPECT_EQ(rows[1]->StrInfor(), "goal 1");
    EXPECT_EQ(rows[1]->GoldReward(), 100);
}

TEST_F(GoalTablesTest, ValuesAreReadInTheirTextForm) {
    // The json text is spliced in without quotes, so a case that means a string brings its own.
    // Only whole numbers that fit an int count, bare or quoted, with spaces around them allowed;
    // anything else reads as 0. Even 3.0 gives 0, so nothing is rounded or cut to its whole part.
    struct Case {
        const char* json;
        int value;
    } const cases[] = {
        {"7", 7}, {R"("7")", 7}, {R"(" 7 ")", 7}, {"-2", -2}, {"1.5", 0},  {"3.0", 0},
        {"true", 0}, {"false", 0}, {R"("seven")", 0}, {"null", 0}, {"[1]", 0}, {"1e20", 0},
        {"4294967296", 0},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"achievement": [{"id": )") + c.json + R"(, "isRevealed": )" +
                                 c.json + R"(, "isClaimed": 0, "strInfor": )" + c.json + R"(, "goldReward": )" +
                                 c.json + "}]}";
        // Loading saves flags, and saved flags win over the text. Without this wipe a case could
        // read a flag left by an earlier case instead of its own text.
        world.prefs().DeleteAll();
        auto rows = AchievementFactory::LoadAchievementData(text);
        // A value of the wrong kind does not fail the table: the row still loads, even with null
        // or a list as its description. A missing member is different and empties the whole table,
        // as TablesThatFailToLoadAreEmpty shows.
        ASSERT_EQ(rows.size(), 1u) << c.json;
        EXPECT_EQ(rows[0]->ID(), c.value) << c.json;
        EXPECT_EQ(rows[0]->IsRevaled(), c.value) << c.json;
        EXPECT_EQ(rows[0]->GoldReward(), c.value) << c.json;
    }
    auto rows = AchievementFactory::LoadAchievementData(
        R"({"achievement": [{"id": 0, "isRevealed": 0, "isClaimed": 0, "strInfor": 250, "goldReward": 1}]})");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->StrInfor(), "250") << "a number as a description reads as its text";
}

TEST_F(GoalTablesTest, GuardedMarksWriteOnce) {
    auto rows = AchievementFactory::LoadAchievementData(Achievements(5));
    AchievementFactory::SaveReveal(3, rows);
    EXPECT_EQ(rows[3]->IsRevaled(), 1);
    EXPECT_EQ(world.prefs().GetInt("achievementReveal3"), 1);

    // A second mark of a revealed row writes nothing: a value changed behind its back stays.
    world.prefs().SetInt("achievementReveal3", 5);
    AchievementFactory::SaveReveal(3, rows);
    EXPECT_EQ(world.prefs().GetInt("achievementReveal3"), 5);

    // The same probe for claims. The first call marks the row, then 5 is planted in the store; an
    // unguarded second call would put 1 back over it.
    AchievementFactory::SaveClaim(3, rows);
    world.prefs().SetInt("achievementClaim3", 5);
    AchievementFactory::SaveClaim(3, rows);
    EXPECT_EQ(world.prefs().GetInt("achievementClaim3"), 5);
    EXPECT_EQ(rows[2]->IsRevaled(), 0) << "only the row asked for is marked";
}

TEST_F(GoalTablesTest, DailyClaimIsUnguardedAndDailyRevealGuarded) {
    auto rows = DailyrewardFactory::LoadDailyRewardsData(DailyTasks(10));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[4]->GiftReward(), 50);
    EXPECT_EQ(rows[4]->ValueMax(), 3);
    EXPECT_EQ(rows[4]->Type(), 1);

    // The planted 5 is overwritten here, unlike in the achievement test, because a daily claim
    // saves its 1 on each call. The reveal below uses the same probe and expects the 5 to stay.
    // The two savers differ, so do not make them alike without changing what this test expects.
    DailyrewardFactory::SaveClaim(4, rows);
    world.prefs().SetInt("dailyreward_IsClaim4", 5);
    DailyrewardFactory::SaveClaim(4, rows);
    EXPECT_EQ(world.prefs().GetInt("dailyreward_IsClaim4"), 1) << "a claim writes 1 again";

    DailyrewardFactory::SaveReveal(4, rows);
    world.prefs().SetInt("dailyreward_IsReveal4", 5);
    DailyrewardFactory::SaveReveal(4, rows);
    EXPECT_EQ(world.prefs().GetInt("dailyreward_IsReveal4"), 5);
}

TEST_F(GoalTablesTest, SpecialMissionMarksAreGuardedAndStepsKeepTheirOrder) {
    auto rows = SpecialMissionFactory::LoadSpecialMissionData(kTwoMissions);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0]->lstMission.size(), 2u);
    // The text gives steps no id, so the loader numbers them by position: the second step gets ID
    // 1.
    EXPECT_EQ(rows[0]->lstMission[1].ID, 1);
    EXPECT_EQ(rows[0]->lstMission[1].strInfor, "score");
    EXPECT_EQ(rows[0]->lstMission[1].value, 3);
    EXPECT_EQ(rows[0]->lstMission[1].type, 2);
    EXPECT_TRUE(rows[1]->lstMission.empty());
    EXPECT_EQ(rows[1]->IsRevealed(), 1);

    SpecialMissionFactory::SaveClaim(0, rows);
    EXPECT_EQ(world.prefs().GetInt("specialmissionClaimed0"), 1);
    // Mission 1 is already revealed by its text, so even the first SaveReveal() counts as a repeat
    // mark and must leave the planted 5 alone.
    world.prefs().SetInt("specialmissionReveal1", 5);
    SpecialMissionFactory::SaveReveal(1, rows);
    EXPECT_EQ(world.prefs().GetInt("specialmissionReveal1"), 5);
}

TEST_F(GoalTablesTest, IdsOutsideATableAreLoggedAndIgnored) {
    auto achievements = AchievementFactory::LoadAchievementData(Achievements(3));
    auto daily = DailyrewardFactory::LoadDailyRewardsData(DailyTasks(3));
    auto special = SpecialMissionFactory::LoadSpecialMissionData(kTwoMissions);
    AchievementList emptyAchievements;
    // Taken after the three loads, so that the count below covers the savers alone.
    const size_t errorsBefore = world.log().CountErrors();

    // These are an id below the table, the first one past its three rows, and two far beyond. In
    // the empty list there is no valid id at all, so the same values serve there.
    for (int id : {-1, 3, 54, 1000000}) {
        AchievementFactory::SaveReveal(id, achievements);
        AchievementFactory::SaveClaim(id, achievements);
        AchievementFactory::SaveReveal(id, emptyAchievements);
        DailyrewardFactory::SaveReveal(id, daily);
        DailyrewardFactory::SaveClaim(id, daily);
        // For the two-row table the first id past the end is 2, so 3 is swapped for it to test the
        // exact boundary. The other ids are outside both sizes already.
        const int specialId = id == 3 ? 2 : id; // that table holds two rows
        SpecialMissionFactory::SaveReveal(specialId, special);
        SpecialMissionFactory::SaveClaim(specialId, special);
    }
    // Four ids times seven saver calls make 28 errors, exactly one for each call. Adding a call or
    // an id to the loop means changing this product.
    EXPECT_EQ(world.log().CountErrors() - errorsBefore, 4u * 7u);
    for (const char* key : {"achievementReveal3", "achievementReveal54", "dailyreward_IsClaim3", "specialmissionReveal2"})
        EXPECT_FALSE(world.prefs().HasKey(key)) << key;
}

TEST_F(GoalTablesTest, TablesThatFailToLoadAreEmpty) {
    // Loading is all or nothing. The last two cases start with a good row 0 and still must give an
    // empty list, so one bad row drops the rows before it too. The "no root member" case differs
    // from the real name by a single letter.
    struct Case {
        const char* what;
        std::string text;
    } const cases[] = {
        {"not JSON", "{\"achievement\": [" },
        {"empty text", ""},
        {"no root member", R"({"achievements": []})"},
        {"root not a list", R"({"achievement": {"id": 0}})"},
        {"a row without goldReward",
         R"({"achievement": [)" + AchievementRow(0) + R"(, {"id": 1, "isRevealed": 0, "isClaimed": 0, "strInfor": ""}]})"},
        {"a row that is not an object", R"({"achievement": [)" + AchievementRow(0) + R"(, 5]})"},
    };
    for (const auto& c : cases) {
        const size_t errorsBefore = world.log().CountErrors();
        EXPECT_TRUE(AchievementFactory::LoadAchievementData(c.text).empty()) << c.what;
        // Only a rise is asked for, not a number, because a failed load may log more than one
        // error.
        EXPECT_GT(world.log().CountErrors(), errorsBefore) << c.what;
    }
    const char* dailyWithoutType = R"({"dailyreward": [
        {"id": 0, "isRevealed": 0, "isClaimed": 0, "strInfor": "", "giftreward": 1, "value": 1}]})";
    const char* missionNotAList = R"({"specialmission": [{"id": 0, "isRevealed": 0, "isClaimed": 0, "mission": 3}]})";
    // A fault deep inside one step empties the whole mission table, just as a bad row does. These
    // three texts are checked for the empty result only, not for what they log.
    const char* stepWithoutText = R"({"specialmission": [
        {"id": 0, "isRevealed": 0, "isClaimed": 0, "mission": [{"value": 1, "type": 1}]}]})";
    EXPECT_TRUE(DailyrewardFactory::LoadDailyRewardsData(dailyWithoutType).empty());
    EXPECT_TRUE(SpecialMissionFactory::LoadSpecialMissionData(missionNotAList).empty());
    EXPECT_TRUE(SpecialMissionFactory::LoadSpecialMissionData(stepWithoutText).empty());
}

TEST_F(GoalTablesTest, HoldersWithMissingOrBrokenResourcesKeepAnEmptyList) {
    // Each holder fails in its own way: the achievement text does not parse, the daily root is a
    // number instead of a list, and the special mission file is left out altogether.
    UseResources({{"achievement.json", "not json at all"}, {"dailyreward.json", R"({"dailyreward": 7})"}});
    auto& goals = world.Create("Data");
    auto& achievements = world.Create("AchievementData", &goals).AddComponent<AchievementData>();
    auto& daily = world.Create("DailyrewardData", &goals).AddComponent<DailyrewardData>();
    auto& special = world.Create("SpecialMissionData", &goals).AddComponent<SpecialMissionData>();
    world.Load();
    world.Step();

    // A holder registers itself as the instance even when its table fails, so code that goes
    // through instance finds an empty list rather than no holder.
    EXPECT_EQ(AchievementData::instance, &achievements);
    EXPECT_EQ(DailyrewardData::instance, &daily);
    EXPECT_EQ(SpecialMissionData::instance, &special);
    EXPECT_TRUE(achievements.lst.empty());
    // The text is kept although it could not be parsed, so jsonString can be filled while lst is
    // empty.
    EXPECT_EQ(achievements.jsonString, "not json at all");
    EXPECT_TRUE(daily.lst.empty());
    EXPECT_TRUE(special.lst.empty());
    EXPECT_TRUE(special.jsonString.empty()) << "a missing resource leaves the text empty";
    EXPECT_TRUE(world.log().Contains("goal table \"achievement\" not loaded"));
    EXPECT_TRUE(world.log().Contains("goal table \"dailyreward\" not loaded"));
    EXPECT_TRUE(world.log().Contains("specialmission"));

    AchievementFactory::SaveReveal(44, achievements.lst); // what the video grant would do: logged, harmless
    EXPECT_FALSE(world.prefs().HasKey("achievementReveal44"));
}

TEST_F(GoalTablesTest, ASecondHolderDestroysItself) {
    UseResources({{"achievement.json", Achievements(2)}, {"specialmission.json", kTwoMissions}});
    auto& first = world.Create("AchievementData").AddComponent<AchievementData>();
    // The second holder's object is held through ref(), because it is about to be destroyed. The
    // handle then tests false, where a plain C++ reference would dangle.
    auto second = world.Create("AchievementData(2)").ref();
    second->AddComponent<AchievementData>();
    auto& firstSpecial = world.Create("SpecialMissionData").AddComponent<SpecialMissionData>();
    auto secondSpecial = world.Create("SpecialMissionData(2)").ref();
    secondSpecial->AddComponent<SpecialMissionData>();
    world.Load();
    world.Step();

    EXPECT_EQ(AchievementData::instance, &first);
    EXPECT_EQ(first.lst.size(), 2u);
    EXPECT_FALSE(second) << "the second holder's object is gone";
    EXPECT_EQ(SpecialMissionData::instance, &firstSpecial);
    EXPECT_EQ(firstSpecial.lst.size(), 2u);
    EXPECT_FALSE(secondSpecial);
    // The instance check alone would not notice a leftover component, so the scene is searched as
    // well.
    EXPECT_EQ(world.scene().findAll<AchievementData>().size(), 1u);
}

TEST_F(GoalTablesTest, ResetKeyDeletesTheDailyFlagsOfEveryPosition) {
    UseResources({{"dailyreward.json", DailyTasks(10)}});
    auto& daily = world.Create("DailyrewardData").AddComponent<DailyrewardData>();
    world.Load();
    world.Step();
    DailyrewardFactory::SaveReveal(9, daily.lst);
    DailyrewardFactory::SaveClaim(2, daily.lst);
    // Ten rows use positions 0 to 9, so 10 is the first key outside the table. It shows that the
    // reset goes by the table's length and not by whatever keys share the prefix.
    world.prefs().SetInt("dailyreward_IsClaim10", 1); // no such position: left alone

    daily.ResetDailyKey();
    for (int p = 0; p < 10; ++p) {
        EXPECT_FALSE(world.prefs().HasKey("dailyreward_IsReveal" + std::to_string(p))) << p;
        EXPECT_FALSE(world.prefs().HasKey("dailyreward_IsClaim" + std::to_string(p))) << p;
    }
    EXPECT_TRUE(world.prefs().HasKey("dailyreward_IsClaim10"));

    // The keys are gone, so loading again falls back to the text, where both flags are 0. Rows 9
    // and 2 were the ones marked above.
    daily.Load();
    EXPECT_EQ(daily.lst[9]->IsReveal(), 0);
    EXPECT_EQ(daily.lst[2]->IsClaim(), 0);
}

TEST_F(GoalTablesTest, CreateMissionBuildsOneStep) {
    // The arguments are the mission, the step within it and the table's text. The result's ID is 0
    // here, although the same step has ID 1 when SpecialMissionFactory loads the table, so the two
    // IDs must not be mixed.
    auto step = CreateMission::Create(0, 1, kTwoMissions);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->ID, 0);
    EXPECT_EQ(step->strInfor, "score");
    EXPECT_EQ(step->value, 3);
    EXPECT_EQ(step->type, 2);

    // The four failures are a mission without steps, a mission past the end, a negative mission
    // and a text that does not parse. Each logs one error and the last adds its parse error, which
    // makes five.
    const size_t errorsBefore = world.log().CountErrors();
    EXPECT_FALSE(CreateMission::Create(1, 0, kTwoMissions).has_value());
    EXPECT_FALSE(CreateMission::Create(2, 0, kTwoMissions).has_value());
    EXPECT_FALSE(CreateMission::Create(-1, 0, kTwoMissions).has_value());
    EXPECT_FALSE(CreateMission::Create(0, 0, "nonsense").has_value());
    EXPECT_EQ(world.log().CountErrors() - errorsBefore, 4u + 1u) << "the broken text also logs its parse error";
}

} // namespace
