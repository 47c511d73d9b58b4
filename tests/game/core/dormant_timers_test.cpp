// The refill timer and the daily count-down the game carries without using, and the VIP model
// read from a JSON resource: their stored keys keep their meaning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/count_down_timers.hpp"
#include "core/vip_model.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/services/remote_settings.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::DateTime;
using plat::PlayerPrefs;

// The stored moments in the daily tests begin with a day of the month that is compared with this
// one, the 7th. Changing the day here would turn cases for today into cases for another day.
const DateTime kNow(2026, 3, 7, 9, 30, 0);

// The object is switched off before the text is added, so a label found active later was shown by
// the code under test.
plat::Text& HiddenText(testing_support::World& world, const std::string& name) {
    plat::GameObject& object = world.Create(name);
    object.SetActive(false);
    return object.AddComponent<plat::Text>();
}

TEST(RefillTimer, ShowsTheTimeLeftOnlyWhileTheSaleFlagIsSet) {
    struct Case {
        const char* name;
        int saleFlag; // 0: unset
        double secondsLeft;
        const char* shown; // "" and inactive: nothing shown
    };
    // 3725 seconds are 3600 + 120 + 5, shown as 1:02:05. In the third case 93780 seconds are one
    // day, 2 hours and 3 minutes; the day is left out, which gives 2:03:00.
    const Case cases[] = {
        {"the game never sets the sale flag", 0, 3725, ""},
        {"the flag set, an hour and a bit left", 1, 3725, "1:02:05"},
        {"the hours component, not the total", 1, 26 * 3600 + 180, "2:03:00"},
        {"the end passed", 1, -5, ""},
        {"the end reached this moment", 1, 0, ""},
        {"never started: the minimum date", 1, -1e12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::World world;
        world.clock().Set(kNow);
        // For 0 the key is not written at all, so the first case tests an absent flag and not a
        // stored zero.
        if (c.saleFlag) PlayerPrefs::SetInt("sale_trans_blaze_id_", c.saleFlag);
        plat::Text& label = HiddenText(world, "txt_Time");
        plat::Text& popup = HiddenText(world, "txtime_InPopup");
        TimerManager& timer = world.Create("TimerManager").AddComponent<TimerManager>();
        timer.key = "refill_end";
        timer.txt_Time = label.ref<plat::Text>();
        timer.txtime_InPopup = popup.ref<plat::Text>();
        // Below -1e11 the number is only a marker for the minimum date. Adding -1e12 seconds, over
        // 31,000 years, to kNow would fall before the first date a DateTime can hold.
        timer.clockTimerEndTimestamp = c.secondsLeft < -1e11 ? DateTime::MinValue : kNow.AddSeconds(c.secondsLeft);
        world.Load();
        world.Step();
        EXPECT_EQ(label.text, c.shown);
        EXPECT_EQ(popup.text, c.shown);
        // The text is wrapped in std::string so that its characters are compared; comparing two
        // const char pointers would compare addresses.
        EXPECT_EQ(label.gameObject().activeSelf(), std::string(c.shown) != "");
        // The popup's text is filled in together with the main one, but its object stays switched
        // off, so whatever opens the popup has to activate it.
        EXPECT_FALSE(popup.gameObject().activeSelf()) << "only the main text is shown by the timer";
    }
}

TEST(RefillTimer, StartsWithTheMinimumDateAndAnHourPerRefill) {
    testing_support::World world;
    TimerManager& timer = world.Create("TimerManager").AddComponent<TimerManager>();
    world.Load();
    // No frame has run yet: the end, the refill length and the static `current` must all be in
    // place after Load alone.
    EXPECT_EQ(timer.clockTimerEndTimestamp, DateTime::MinValue);
    EXPECT_EQ(timer.secondToRefill, 3600.f);
    EXPECT_EQ(TimerManager::current, &timer);
}

TEST(RefillTimer, StoresItsEndAsPackedDateTextOnPauseAndQuit) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because lambdas without captures convert to it.
        void (*raise)(plat::Scene&);
        bool stored;
    };
    // Pause and resume arrive through the same event with a flag, and only the true flag may store
    // the end. Quitting stores it as well, so a game closed without a pause keeps its timer.
    const Case cases[] = {
        {"paused", [](plat::Scene& s) { s.RaiseApplicationPause(true); }, true},
        {"resumed", [](plat::Scene& s) { s.RaiseApplicationPause(false); }, false},
        {"quit", [](plat::Scene& s) { s.RaiseApplicationQuit(); }, true},
    };
    const DateTime end(2026, 3, 7, 11, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::World world;
        TimerManager& timer = world.Create("TimerManager").AddComponent<TimerManager>();
        timer.key = "refill_end";
        timer.clockTimerEndTimestamp = end;
        world.Load();
        c.raise(world.scene());
        // The packed form: the ticks in decimal (kind unspecified, so no top bits).
        EXPECT_EQ(PlayerPrefs::GetString("refill_end", "none"), c.stored ? std::to_string(end.Ticks()) : "none");
        // Reads the text back into a date, which proves that the stored form can be reversed. For
        // the resumed case nothing is stored and the default passed in comes back.
        EXPECT_EQ(TimerManager::ReadTimestamp("refill_end", DateTime::MinValue), c.stored ? end : DateTime::MinValue);
    }
}

TEST(RefillTimer, ReadTimestampGivesTheDefaultForZeroOrMissing) {
    testing_support::World world;
    const DateTime fallback(2020, 1, 1);
    EXPECT_EQ(TimerManager::ReadTimestamp("absent", fallback), fallback);
    // A stored text of "0" counts as no timestamp, so the caller's default is returned just as for
    // an absent key.
    PlayerPrefs::SetString("zero", "0");
    EXPECT_EQ(TimerManager::ReadTimestamp("zero", fallback), fallback);
}

TEST(RefillTimer, ResetTimeStartsOneRefillFromNowAndStoresIt) {
    testing_support::World world;
    world.clock().Set(kNow);
    TimerManager& timer = world.Create("TimerManager").AddComponent<TimerManager>();
    timer.key = "refill_end";
    timer.secondToRefill = 90;
    // Neither Load nor a frame comes before this call, so ResetTime has to work from the clock,
    // the key and the refill length alone. 9:30:00 plus 90 seconds gives 9:31:30.
    timer.ResetTime();
    EXPECT_EQ(timer.clockTimerEndTimestamp, DateTime(2026, 3, 7, 9, 31, 30));
    // Read back from the preferences and not from the field, to show that ResetTime saves the end
    // at once instead of waiting for a pause or quit.
    EXPECT_EQ(TimerManager::ReadTimestamp("refill_end", DateTime::MinValue), DateTime(2026, 3, 7, 9, 31, 30));
    EXPECT_TRUE(world.log().Contains("reset na"));
}

TEST(RefillTimer, TheRefillLengthFollowsTheRemoteTunableNamedByItsKey) {
    struct Case {
        const char* name;
        plat::Json builtIn;
        const char* document;
        float seconds;
    };
    // 120.5 differs both from the built-in 1.0 and from the 3600 a timer starts with, so it can
    // only come from the file. When the key is in neither source the length becomes 0; the 3600 is
    // not kept.
    const Case cases[] = {
        {"named", {{"refill_end", 1.0}}, R"({"refill_end": 120.5})", 120.5f},
        {"missing", {{"other", 1}}, R"({"other": 5})", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::World world;
        TimerManager& timer = world.Create("TimerManager").AddComponent<TimerManager>();
        // The same key names two things: the preference that holds the end, and the remote tunable
        // that holds the refill length.
        timer.key = "refill_end";
        world.Load();
        world.Step(); // subscribes in its first frame
        const auto file = world.dataDir() / "tunables.json";
        // The temporary stream is closed at the end of this statement, so the document is
        // completely written before Begin is told to read it.
        std::ofstream(file) << c.document;
        plat::RemoteSettings::Config config;
        config.builtIn = c.builtIn;
        config.file = file;
        plat::RemoteSettings& remote = world.scene().Extension<plat::RemoteSettings>();
        remote.Begin(config);
        // The file is read off the frame loop; the frame that takes the answer applies it.
        ASSERT_TRUE(testing_support::StepUntil(world, [&] { return !remote.waiting(); }));
        EXPECT_EQ(timer.secondToRefill, c.seconds);
    }
}

TEST(DailyCountDown, SetTimeStoresTheTrustedDayAndTimeWithoutLeadingZeros) {
    testing_support::World world;
    world.clock().Set(DateTime(2026, 3, 7, 9, 5, 3));
    // A static call, so no TimeHandler has to exist. The text is day:hour:minute:second, without
    // month or year: the 7th at 09:05:03 becomes 7:9:5:3.
    TimeHandler::SetTime("daily_moment");
    EXPECT_EQ(PlayerPrefs::GetString("daily_moment", ""), "7:9:5:3");
}

// Sets up one count-down around a stored moment. The label and the handler live in `world`, so the
// pointers are good only as long as this object is.
struct DailyWorld {
    testing_support::World world;
    plat::Text* label = nullptr;
    TimeHandler* handler = nullptr;
    int resets = 0;

    // Null writes no key, while "" writes an empty text; the two are separate cases below. The
    // moment is stored before the handler exists, as it would be from an earlier run.
    explicit DailyWorld(const char* stored) {
        world.clock().Set(kNow);
        if (stored) PlayerPrefs::SetString("daily_moment", stored);
        label = &HiddenText(world, "txt_Time");
        handler = &world.Create("TimeHandler").AddComponent<TimeHandler>();
        world.Load();
    }
    void Load(bool daily = true) {
        // The callback captures `this` to count the resets, so this object must stay where it is
        // while the count-down runs; the tests keep it as a local and never copy it.
        handler->LoadTimeToReset("daily_moment", 10, daily, label->ref<plat::Text>(), [this] { ++resets; });
    }
    // The fallback "none" tells a key that was never written from one that was cleared to an empty
    // text.
    std::string stored() const { return PlayerPrefs::GetString("daily_moment", "none"); }
};

TEST(DailyCountDown, CountsDownToTheEndOfTheStoredDayThenClearsAndResets) {
    // The count starts from the stored moment and not from the clock's 9:30: midnight minus
    // 23:59:00 leaves 60 seconds. After one frame slightly less remains, and since fractions are
    // cut off the label shows 59.
    DailyWorld w("7:23:59:0"); // a minute before midnight of today (the 7th)
    w.Load();
    w.world.Step();
    EXPECT_EQ(w.label->text, "00:00:59");
    EXPECT_TRUE(w.label->gameObject().activeSelf());
    // The hour and minute parts carry their own colon, so the label is simply the three parts
    // joined.
    EXPECT_EQ(w.handler->strhour, "00:");
    EXPECT_EQ(w.handler->strminute, "00:");
    EXPECT_EQ(w.handler->strsecond, "59");
    // Less than a second is left now, which is shown as 00:00:00 although the count-down has not
    // ended. The reset must wait until the time has really run out, one Advance later.
    w.world.Advance(59.4);
    EXPECT_EQ(w.label->text, "00:00:00");
    EXPECT_EQ(w.resets, 0);
    EXPECT_EQ(w.stored(), "7:23:59:0");
    w.world.Advance(1);
    EXPECT_EQ(w.resets, 1);
    // The key is emptied and not removed. An empty moment starts no new count-down, as the table
    // of odd moments below shows.
    EXPECT_EQ(w.stored(), "");
    w.world.Advance(5);
    EXPECT_EQ(w.resets, 1) << "the count-down ended";
}

TEST(DailyCountDown, ShowsHoursMinutesAndSecondsWithTwoDigits) {
    struct Case {
        const char* stored;
        const char* first; // one second after the start
    };
    // The time left is midnight minus the stored moment, with fractions cut off after the first
    // frame. 23:49:30 leaves 10 minutes 30 seconds, so 00:10:29 is shown; 0:0:0 leaves a full day,
    // so the label starts at 23:59:59.
    const Case cases[] = {
        {"7:1:0:0", "22:59:59"}, // 82800 s left: no leading zero from ten hours
        {"7:20:0:0", "03:59:59"},
        {"7:23:49:30", "00:10:29"},
        {"7:0:0:0", "23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DailyWorld w(c.stored);
        w.Load();
        w.world.Step();
        EXPECT_EQ(w.label->text, c.first);
    }
}

TEST(DailyCountDown, OddStoredMomentsAreHandledWithoutReadingPastTheirEnd) {
    struct Case {
        const char* name;
        const char* stored; // null: nothing stored
        bool daily;
        const char* storedAfter;
        int resets;
        bool error;
    };
    // A day other than the 7th, earlier or later, clears the key and resets once, in either mode.
    // A moment that cannot be read logs an error but stays stored, with no reset. 24:0:0 can be
    // read and leaves 0 seconds, which neither shows a text nor resets.
    const Case cases[] = {
        {"nothing stored", nullptr, true, "none", 0, false},
        {"an empty moment", "", true, "", 0, false},
        {"another day of the month clears at once", "6:23:59:0", true, "", 1, false},
        {"another day, outside the daily mode too", "8:1:0:0", false, "", 1, false},
        {"today outside the daily mode shows nothing", "7:23:59:0", false, "7:23:59:0", 0, false},
        {"too few parts", "7:23", true, "7:23", 0, true},
        {"a part that is not a number", "7:x:0:0", true, "7:x:0:0", 0, true},
        {"an empty last part", "7:23:59:", true, "7:23:59:", 0, true},
        {"past midnight already (the end of the day)", "7:24:0:0", true, "7:24:0:0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyWorld w(c.stored);
        w.Load(c.daily);
        // Two seconds are many frames, so a reset or an error repeated in every frame would push
        // the counts below past 1.
        w.world.Advance(2);
        EXPECT_EQ(w.stored(), c.storedAfter);
        EXPECT_EQ(w.resets, c.resets);
        EXPECT_EQ(w.label->text, "");
        EXPECT_EQ(w.world.log().CountErrors(), c.error ? 1u : 0u);
    }
}

class VipModel : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource root is static and shared by the whole test program, so the old one is
        // remembered here for TearDown.
        previousRoot_ = plat::Resources::Root();
        plat::Resources::SetRoot(world.dataDir().string());
        // The stream is a temporary, closed before any test reads the file. Level 0 has empty
        // lists and level 1 holds the data. Some numbers are written as text, such as "20", to
        // show that both forms are read, and the last benefit is the bare number 42 instead of an
        // object.
        std::ofstream(world.dataDir() / "vipdata.json") << R"({"vip": [
            {"benefit": [], "mission": [], "reward": []},
            {"benefit": [
                {"typebenifit": 0, "valuegift": 100}, {"typebenifit": "1", "valuegift": "20"},
                {"typebenifit": 2, "valuegift": 1}, {"typebenifit": 3, "valuegift": 9},
                {"typebenifit": 4, "valuegift": 5}, {"typebenifit": 5, "valuegift": 15},
                {"typebenifit": 6, "valuegift": 7}, 42],
             "mission": [{"typemission": 2, "valuemax": 10, "valuecurrent": 3}, {"typemission": 1, "valuemax": 0}],
             "reward": [{"typereward": 3, "valuegift": "250"}]}
        ]})";
    }
    // GoogleTest calls this even after a failed assertion in the test body, so later tests do not
    // inherit this root. The world is still alive here, so the root is moved away before its data
    // folder goes.
    void TearDown() override { plat::Resources::SetRoot(previousRoot_); }

    testing_support::World world;
    std::string previousRoot_;
};

TEST_F(VipModel, BenefitTitlesFollowTheirType) {
    struct Case {
        int id;
        int type, value;
        const char* title;
    };
    // The id is the element's position in the level 1 list, which here equals its type. For type 3
    // the value 9 does not appear in the title, and type 6 has no text, so its title stays empty
    // while type and value are still read.
    const Case cases[] = {
        {0, 0, 100, "Bonus 100 coins daily."},
        {1, 1, 20, "Bonus 20 beans daily."},
        {2, 2, 1, "+1Remove down level free."},
        {3, 3, 9, "All benefit vip 1"},
        {4, 4, 5, "Bonus 5 gems daily."},
        {5, 5, 15, "Bonus 15% health for heroes."},
        {6, 6, 7, ""},
    };
    const TypeBenefit& factory = world.Create("TypeBenefit").AddComponent<TypeBenefit>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The arguments are the VIP level, the position in that level's list, and the resource
        // name without its .json ending.
        const auto benefit = factory.CreateBenefit(1, c.id, "vipdata");
        // ASSERT and not EXPECT: it leaves the test on an empty result, which the lines below
        // would otherwise dereference.
        ASSERT_TRUE(benefit);
        EXPECT_EQ(benefit->typeBenefit, c.type);
        EXPECT_EQ(benefit->valueGift, c.value);
        EXPECT_EQ(benefit->titleBenifit, c.title);
        EXPECT_EQ(benefit->IdBenefit, 0) << "an object element read as a number";
    }
    // Position 7 holds the bare 42. Only such an element gives IdBenefit a value; an object leaves
    // it at 0.
    const auto numberElement = factory.CreateBenefit(1, 7, "vipdata");
    ASSERT_TRUE(numberElement);
    EXPECT_EQ(numberElement->IdBenefit, 42);
}

TEST_F(VipModel, AMissionWithNoGoalIsMetAndStoredOnceMet) {
    const TypeMission& factory = world.Create("TypeMission").AddComponent<TypeMission>();
    const auto open = factory.CreateMission(1, 0, "vipdata");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->typeMission, 2);
    EXPECT_EQ(open->valueMax, 10);
    EXPECT_EQ(open->valueCurrent, 3);
    EXPECT_EQ(open->isSuccess, 0);
    // With 3 of 10 reached the mission is open, and creating it must not write the key. The key's
    // two numbers are the VIP level and the position in the mission list.
    EXPECT_FALSE(PlayerPrefs::HasKey("mission_success_1_0"));
    EXPECT_EQ(open->titleMission, "");

    // This mission has a goal of 0 and no current value in the file, so it is met with no
    // progress. Merely creating it stores the mark.
    const auto noGoal = factory.CreateMission(1, 1, "vipdata");
    ASSERT_TRUE(noGoal);
    EXPECT_EQ(noGoal->isSuccess, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("mission_success_1_1", 0), 1);
    EXPECT_TRUE(world.log().Contains("luu id 1"));

    // The stored mark outranks the numbers: the file still says 3 of 10, yet the mission now comes
    // back as met.
    PlayerPrefs::SetInt("mission_success_1_0", 1);
    const auto metBefore = factory.CreateMission(1, 0, "vipdata");
    ASSERT_TRUE(metBefore);
    EXPECT_EQ(metBefore->isSuccess, 1);
}

TEST_F(VipModel, RewardsAreReadFromTheirTextForm) {
    const TypeReward& factory = world.Create("TypeReward").AddComponent<TypeReward>();
    // In the file the type is a number and the value is the text "250"; both must arrive as int.
    const auto reward = factory.CreateReward(1, 0, "vipdata");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->typeReward, 3);
    EXPECT_EQ(reward->valueGift, 250);
}

TEST_F(VipModel, AMissingResourceOrIndexCreatesNothing) {
    struct Case {
        const char* name;
        const char* file;
        int idVip, id;
    };
    // Level 1 has eight benefits at positions 0 to 7, two missions and one reward, so position 8
    // lies past the end of all three lists. Level 0 exists but its lists are empty, so even
    // position 0 fails there.
    const Case cases[] = {
        {"no such resource", "novip", 1, 0},
        {"a VIP level beyond the list", "vipdata", 2, 0},
        {"a negative VIP level", "vipdata", -1, 0},
        {"an empty list", "vipdata", 0, 0},
        {"an element beyond the list", "vipdata", 1, 8},
    };
    plat::GameObject& holder = world.Create("VipFactories");
    const TypeBenefit& benefits = holder.AddComponent<TypeBenefit>();
    const TypeMission& missions = holder.AddComponent<TypeMission>();
    const TypeReward& rewards = holder.AddComponent<TypeReward>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One World serves every case, so the log is emptied for the error count to cover this
        // case alone.
        world.log().Clear();
        EXPECT_FALSE(benefits.CreateBenefit(c.idVip, c.id, c.file));
        EXPECT_FALSE(missions.CreateMission(c.idVip, c.id, c.file));
        EXPECT_FALSE(rewards.CreateReward(c.idVip, c.id, c.file));
        // One error from each of the three factories: a failed creation is logged exactly once and
        // returns an empty result.
        EXPECT_EQ(world.log().CountErrors(), 3u);
    }
}

} // namespace
