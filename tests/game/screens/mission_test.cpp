// The missions screen: the currency rule at its boundaries, how achievement and special-mission
// rows are drawn from their stored flags after a relaunch (and that a claimed one is never paid
// again), the daily progress texts, the all-tasks row and its day counters, a special mission
// counted to done and claimed, the new-day reset and the tabs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_mission.hpp"
#include "shop/popup_show_special.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

using Saved = std::vector<std::pair<std::string, int>>;

// The callback captures the parameter by reference, and the default argument is a temporary, so
// the callback may run only while the constructor runs. Tests that need a relaunch over a save
// pass the stored key and value pairs here; the others get the two presets alone.
struct MissionWorld : RoadWorld {
    // `saved`: values stored before the launch (a relaunch over a player's save).
    explicit MissionWorld(const Saved& saved = {})
        : RoadWorld([&saved] {
              plat::PlayerPrefs::SetInt("TutorialStep", 25);
              plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
              // Written after the two presets, so a saved pair with the same key replaces the
              // preset.
              for (const auto& [key, value] : saved) plat::PlayerPrefs::SetInt(key, value);
          }) {
        StartUp();
    }
    FormMission& missions() { return Get<FormMission>(); }
    // This and the accessor below return the live list held by the data singleton, not a copy, so
    // a test that edits a task or achievement edits what the screen draws and pays from.
    DailyRewardList& daily() { return DailyrewardData::instance->lst; }
    AchievementList& achievements() { return AchievementData::instance->lst; }
};

// A null reference counts as not shown, so callers need no null check of their own.
bool Shown(const plat::Ref<plat::GameObject>& o) { return o && o->activeSelf(); }

// Both sides of each threshold are pinned: 49 and 50 for achievements, 19 and 20 for daily tasks.
// Moving a limit by one, or turning an exclusive comparison into an inclusive one, fails one of
// the four lines.
TEST(MissionRewards, GemsBelowTheThresholdCoinsFromIt) {
    EXPECT_TRUE(MissionRules::AchievementPaysGems(49));
    EXPECT_FALSE(MissionRules::AchievementPaysGems(50));
    EXPECT_TRUE(MissionRules::DailyPaysGems(19));
    EXPECT_FALSE(MissionRules::DailyPaysGems(20));
}

TEST(MissionRewards, ClaimingPaysTheAmountInItsCurrency) {
    struct Case {
        int amount;
        bool daily;
        int gems, coins;
    };
    // Each amount sits just below or exactly on its threshold, and the other currency is expected
    // to stay at 0, so a reward paid in both currencies fails too. An achievement of 50 must give
    // 0 gems and 50 coins.
    const Case cases[] = {{49, false, 49, 0}, {50, false, 0, 50}, {19, true, 19, 0}, {20, true, 0, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        MissionWorld w;
        ConfigManager& s = w.store();
        // Balances are compared as differences, so the test doesn't depend on what a new player
        // starts with.
        const int gem0 = s.Gem(), coin0 = s.Coin(), earned0 = s.EarnCoin();
        if (c.daily) {
            // The amount is changed before the screen opens, and the claim method is called
            // directly rather than through the button, so the task need not be reached first.
            w.daily()[0]->SetGiftReward(c.amount);
            w.missions().Open();
            w.missions().lstItemDaily[0]->RewardDailyTask();
        } else {
            w.achievements()[0]->SetGoldReward(c.amount);
            w.missions().Open();
            w.missions().lstItemAchie[0]->RewardAchie();
        }
        EXPECT_EQ(s.Gem() - gem0, c.gems);
        EXPECT_EQ(s.Coin() - coin0, c.coins);
        // The earned-coins counter must move with coin rewards and stay put for gem rewards. It is
        // also the counter behind daily task type 1, so a change here shifts that task's progress.
        EXPECT_EQ(s.EarnCoin() - earned0, c.coins) << "coins are a grant";
    }
}

// The missions screen opened from the menu, as the player opens it.
void OpenFromTheMenu(MissionWorld& w) {
    // A failed ASSERT returns from this helper only, not from the calling test, so the caller's
    // following lines still run after the failure is reported.
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnLeft/btnMission"));
    w.Advance(0.7);
    ASSERT_TRUE(w.IsOpen("FormMission"));
}

// Coins and gems are summed so that one number measures a claim in either currency. Which currency
// is paid is checked separately by ClaimingPaysTheAmountInItsCurrency.
int Balance(MissionWorld& w) { return w.store().Coin() + w.store().Gem(); }

// A tap on a row's claim button where the player sees it; what it paid.
int TapClaim(MissionWorld& w, const std::string& path) {
    const int before = Balance(w);
    // An unreachable button is not tapped, and the function then returns 0. So 0 covers both a
    // hidden button and one that is tapped but pays nothing.
    if (w.Reachable(path)) w.Tap(plat::CheckClick(w.scene(), path).screenPoint);
    w.Advance(1.7); // the reward burst closes itself
    return Balance(w) - before;
}

// An achievement row by its stored flags after a relaunch: unreached, reached (first on its page
// and claimable) or claimed (done for good: a second claim would pay twice), with the coin or the
// gem icon by its reward.
TEST(MissionAchievements, EachRowIsDrawnByItsStoredFlagsAndOnlyAReachedOneIsPaid) {
    // The stored flags are the input and the rest is the expected look. The fields claimable and
    // done are never both true, and an unreached row has neither.
    struct Case {
        const char* name;
        int row; // 2 pays 150 coins, 3 pays 3 gems
        int revealed, claimed;
        bool claimable, done;
        const char* frame;
        const char* icon;
        const char* price;
        int paid;
    };
    const Case cases[] = {
        {"unreached", 2, 0, 0, false, false, "frame_item", "icon_achie", "icon_coin", 0},
        {"reached", 2, 1, 0, true, false, "frame_item_done", "icon_achie", "icon_coin", 150},
        {"reached, gems", 3, 1, 0, true, false, "frame_item_done", "icon_achie", "icon_gem", 3},
        {"claimed", 2, 1, 1, false, true, "frame_item_done", "icon_achie_done", "icon_coin", 0},
        {"claimed, gems", 3, 1, 1, false, true, "frame_item_done", "icon_achie_done", "icon_gem", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = std::to_string(c.row);
        MissionWorld w({{"achievementReveal" + id, c.revealed}, {"achievementClaim" + id, c.claimed}});
        OpenFromTheMenu(w);
        // The list is indexed by achievement id and keeps that order, even when drawing moves a
        // reached row to the front of its page. The object name in the tap path carries the same
        // id, so both still find the right row.
        ItemAchie& row = *w.missions().lstItemAchie[static_cast<size_t>(c.row)];
        EXPECT_EQ(row.btnClaim->gameObject().activeSelf(), !c.done);
        EXPECT_EQ(row.btnClaim->interactable, c.claimable);
        // The button is inactive on a claimed row, so its sprite is checked only for the other two
        // states.
        if (!c.done) {
            EXPECT_EQ(row.btn->sprite, c.claimable ? "btn_claim_on" : "btn_claim_off");
        }
        EXPECT_EQ(Shown(row.imgSuccess), c.done);
        EXPECT_EQ(row.frame_Item->sprite, c.frame);
        EXPECT_EQ(row.icon->sprite, c.icon);
        EXPECT_EQ(row.imgPrice->sprite, c.price);
        // The comparison works both ways: a reached row must be first, and an unreached or claimed
        // one must not be.
        EXPECT_EQ(row.gameObject().SiblingIndex() == 0, c.claimable) << "a reached row stands first";
        EXPECT_EQ(TapClaim(w, "Canvas/FormMission/scrollView_Achie/Content/item" + id + "/btnClaim"), c.paid);
        if (c.claimable) {
            // The second tap is made in the same run, right after the first. For row 2 the first
            // pays 150 and this one 0, and the stored claim flag checked next is what carries that
            // over to a later launch.
            EXPECT_EQ(TapClaim(w, "Canvas/FormMission/scrollView_Achie/Content/item" + id + "/btnClaim"), 0) << "paid once";
            EXPECT_EQ(plat::PlayerPrefs::GetInt("achievementClaim" + id, 0), 1);
        }
    }
}

TEST(MissionDaily, EachCountedTypeShowsItsProgressAndGetsRevealedAtTheTarget) {
    struct Case {
        int type, counter;
        const char* text;
        bool revealed;
    };
    // With a target of 10, a count equal to the target is already reached, and 25 shows GET rather
    // than 25/10.
    const Case cases[] = {{0, 3, "3/10", false}, {0, 10, "GET", true}, {0, 25, "GET", true}, {1, 9, "9/10", false},
                          {1, 10, "GET", true},  {2, 4, "4/10", false}, {2, 12, "GET", true}, {3, 0, "0/10", false},
                          {3, 10, "GET", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.counter));
        MissionWorld w;
        auto& task = *w.daily()[0];
        task.SetType(c.type);
        task.SetValueMax(10);
        // The reveal flag is cleared by hand so that a 1 found afterwards can only come from the
        // drawing call below.
        task.SetIsReveal(0);
        ConfigManager& s = w.store();
        // The three counters that don't belong to the type are set to 0. For type 0 at 3, a row
        // reading the wrong counter would show 0/10 instead of 3/10.
        s.SetScoreMax(c.type == 0 ? c.counter : 0);
        s.SetEarnCoin(c.type == 1 ? c.counter : 0);
        s.SetCountSpin(c.type == 2 ? c.counter : 0);
        s.SetCountShare(c.type == 3 ? c.counter : 0);
        // Drawing is not a pure read: it compares counter and target, and on reaching the target
        // it sets the task's reveal flag and stores it.
        w.missions().RenderItemDailyTask(w.daily());
        EXPECT_EQ(w.missions().lstItemDaily[0]->txtProcess->text, c.text);
        EXPECT_EQ(task.IsReveal(), c.revealed ? 1 : 0);
        EXPECT_EQ(plat::PlayerPrefs::GetInt(Core::DailyTask::DailyReward::keyReveal + "0", 0), c.revealed ? 1 : 0) << "persisted";
        EXPECT_EQ(w.missions().lstItemDaily[0]->btnClaim->interactable, c.revealed);
    }
}

TEST(MissionDaily, TheBadgeCheckDrawsWithTheStoreBeforeTheFirstOpeningAndSkipsRowsBeyondTheScreen) {
    MissionWorld w;
    FormMission& m = w.missions();
    // The screen's own reference to the store is emptied, so drawing has to obtain the store by
    // itself.
    m.configManager = {};
    // Copying the list copies pointers, so its tasks are still those of the live data. That is why
    // the first entry is replaced by a copied task before its type and target are changed.
    DailyRewardList longer = w.daily();
    auto extra = std::make_shared<Core::DailyTask::DailyReward>();
    extra->SetValueMax(1);
    longer.push_back(extra);
    longer.push_back(extra);
    auto first = std::make_shared<Core::DailyTask::DailyReward>(*longer[0]);
    first->SetType(Core::DailyTask::kCoinsEarnedToday);
    first->SetValueMax(500);
    longer[0] = first;
    w.store().SetEarnCoin(7);
    m.RenderItemDailyTask(longer);
    EXPECT_EQ(m.lstItemDaily[0]->txtProcess->text, "7/500") << "the counter comes from the store";
    // The list passed in is two tasks longer than the screen has rows. Drawing must neither add
    // rows nor index past them, and the last row ends up with the last task that fits.
    EXPECT_EQ(m.lstItemDaily.size(), w.daily().size());
    EXPECT_EQ(m.lstItemDaily.back()->dailyTask, longer[m.lstItemDaily.size() - 1]);
}

TEST(MissionDaily, TheAllTasksRowWaitsForEveryEarlierTask) {
    MissionWorld w;
    auto& list = w.daily();
    ASSERT_EQ(list.back()->Type(), 4);
    // The bound leaves out the last entry, the all-tasks row itself. Writing it as i + 1 also
    // avoids wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < list.size(); ++i) list[i]->SetIsReveal(1);
    list[3]->SetIsReveal(0);
    // Drawing reveals a task whose counter has reached its target, so clearing the flag alone
    // would not be enough; the huge target keeps task 3 open.
    list[3]->SetValueMax(1000000); // stays unreached
    w.missions().RenderItemDailyTask(list);
    // Progress here is all or nothing: with a single earlier task open the text is 0/1, not a
    // count of the finished ones.
    EXPECT_EQ(w.missions().lstItemDaily.back()->txtProcess->text, "0/1");
    list[3]->SetIsReveal(1);
    // The task is now both revealed and claimed, and it must still count as finished for the
    // all-tasks row.
    list[3]->SetIsClaim(1);
    w.missions().RenderItemDailyTask(list);
    EXPECT_EQ(w.missions().lstItemDaily.back()->txtProcess->text, "GET");
    EXPECT_TRUE(w.missions().lstItemDaily.back()->btnClaim->interactable);
}

TEST(MissionDaily, TheThirdAndSeventhAllTasksClaimRevealTheirAchievements) {
    MissionWorld w;
    // Running on to 8 shows that the reveals happen on exactly the third and seventh claim, not on
    // every claim from then on.
    for (int claim = 1; claim <= 8; ++claim) {
        SCOPED_TRACE(claim);
        // Both flags are put back to 0 each round, so the checks below see only what this round's
        // claim did. Without it, the reveal from claim 3 would still be there at claim 4.
        w.achievements()[39]->_isRevealed = 0;
        w.achievements()[40]->_isRevealed = 0;
        // Task and id are set by hand each round, so the claim does not rely on the screen having
        // been drawn.
        w.missions().lstItemDaily[MissionRules::kAllTasksRow]->dailyTask = w.daily()[9];
        w.missions().lstItemDaily[MissionRules::kAllTasksRow]->id = 9;
        w.missions().lstItemDaily[MissionRules::kAllTasksRow]->RewardDailyTask();
        EXPECT_EQ(w.store().TimesCompleteMissiondaily(), claim);
        EXPECT_EQ(w.store().SM_CompleteallMission(), claim);
        EXPECT_EQ(w.achievements()[39]->IsRevaled(), claim == 3 ? 1 : 0);
        EXPECT_EQ(w.achievements()[40]->IsRevaled(), claim == 7 ? 1 : 0);
    }
}

TEST(MissionDaily, ResetDailyClearsTheFlagsAndTheDailyCounters) {
    MissionWorld w;
    w.daily()[2]->SetIsReveal(1);
    w.daily()[2]->SetIsClaim(1);
    w.store().SetCountSpin(3);
    w.store().SetEarnCoin(40);
    w.store().SetScoreMax(90);
    w.store().SetCountShare(2);
    w.missions().ResetDaily();
    EXPECT_EQ(w.daily()[2]->IsReveal(), 0);
    EXPECT_EQ(w.daily()[2]->IsClaim(), 0);
    // The fallback is 1 on purpose: a key that was never written would read as 1 and fail, so the
    // reset must really store a 0.
    EXPECT_EQ(plat::PlayerPrefs::GetInt(Core::DailyTask::DailyReward::keyClaim + "2", 1), 0);
    // These four counters feed daily task types 2, 1, 0 and 3. One left standing would carry
    // yesterday's progress into the new day.
    EXPECT_EQ(w.store().CountSpin() + w.store().EarnCoin() + w.store().ScoreMax() + w.store().CountShare(), 0);
}

TEST(MissionDaily, ANewLoginDayInTheSameRunMakesYesterdaysClaimedRowClaimableAgain) {
    MissionWorld w;
    FormMission& m = w.missions();
    ItemDaily& row = *m.lstItemDaily[0];
    // The rest of the test drives this row through the best score, which works only while task 0
    // is of type 0.
    ASSERT_EQ(w.daily()[0]->Type(), 0);
    w.store().SetScoreMax(1000000);
    m.Open();
    row.RewardDailyTask();
    ASSERT_EQ(w.daily()[0]->IsClaim(), 1);
    m.RenderItemDailyTask(w.daily());
    ASSERT_FALSE(row.btnClaim->gameObject().activeSelf());

    w.world.clock().Advance(24 * 3600);
    // The screen is not reopened or redrawn by the test here. The menu's check alone must notice
    // the new day, clear the claim and refresh the existing row.
    w.Get<FormMenu>().CheckNotify(); // the login day moves on; today's tasks start afresh
    EXPECT_EQ(w.daily()[0]->IsClaim(), 0);
    EXPECT_TRUE(row.btnClaim->gameObject().activeSelf());
    EXPECT_EQ(row.icon->sprite, m.stt_SprIconDaily[0]);
    EXPECT_FALSE(Shown(row.imgSuccess));
    EXPECT_FALSE(row.btnClaim->interactable) << "today's best score starts at 0";

    w.store().SetScoreMax(1000000);
    m.RenderItemDailyTask(w.daily());
    EXPECT_TRUE(row.btnClaim->interactable);
    const int coins = w.store().Coin(), gems = w.store().Gem();
    row.RewardDailyTask();
    // The two differences are added, so the check holds whichever currency the task pays.
    EXPECT_GT(w.store().Coin() - coins + w.store().Gem() - gems, 0) << "today's claim pays without a restart";
    EXPECT_EQ(row.icon->sprite, m.stt_SprIconDaily[1]);
}

TEST(MissionSpecial, ACompletedMissionIsRevealedClaimableAndClaimedThroughThePopup) {
    MissionWorld w;
    SpecialMission& mission = *SpecialMissionData::instance->lst[0];
    // The steps are replaced by two small ones: two videos watched and one wheel spin.
    mission.lstMission = {{0, "watch", 2, TypeSpecial::kVideosWatched}, {1, "spin", 1, TypeSpecial::kWheelSpins}};
    w.store().SetTimesWatchVideo(1);
    w.store().SetTimesSpinLuckyWheel(1);
    w.missions().RenderSpecialMission(SpecialMissionData::instance->lst);
    ItemSpecialMission& row = *w.missions().itemsSpecial[0];
    // The two equal texts mean different things. Here it is one finished step (the spin) out of
    // two; on the next line it is one video out of the two needed.
    EXPECT_EQ(row.txtProcessAll->text, "1/2");
    EXPECT_EQ(row.lstTextProcess[0]->text, "1/2");
    EXPECT_FALSE(row.btnClaim->gameObject().activeSelf());

    w.store().SetTimesWatchVideo(5);
    w.missions().RenderSpecialMission(SpecialMissionData::instance->lst);
    // Five videos against a goal of two still finish one step. The earlier drawing had counted 1,
    // so a result of 2 also shows that each drawing counts afresh instead of adding to the
    // previous total.
    EXPECT_EQ(row.MissionComplete, 2);
    EXPECT_EQ(mission.IsRevealed(), 1);
    EXPECT_TRUE(row.btnClaim->gameObject().activeSelf());
    EXPECT_TRUE(Shown(row.effBtn));

    row.OnClaim();
    EXPECT_EQ(mission.IsClaimed(), 1);
    EXPECT_TRUE(w.missions().popupShowSpecial->isOpenSuccess);
    EXPECT_EQ(w.missions().popupShowSpecial->id, row.ID);
    EXPECT_FALSE(row.btnClaim->gameObject().activeSelf());
}

// A special mission by its stored counters and claim after a relaunch, on two openings: a
// completed, unclaimed one offers its claim first on its page each time; a claimed one never again.
TEST(MissionSpecial, EachRowIsDrawnByItsStoredCountersAndClaimOnEveryOpening) {
    // Mission 1: 10 videos, three matches of 1500 points, one share.
    const Saved done = {{"timesWatchVideo", 10}, {"specialMission_matchPoin1500", 3}, {"specialMission_ShareGame", 1}};
    struct Case {
        const char* name;
        Saved saved;
        bool claimable, claimed;
        const char* progress;
    };
    Saved claimed = done;
    claimed.push_back({"specialmissionClaimed1", 1});
    claimed.push_back({"specialmissionReveal1", 1});
    Saved revealed = done;
    revealed.push_back({"specialmissionReveal1", 1});
    Saved partly = {{"timesWatchVideo", 10}, {"specialMission_ShareGame", 1}};
    // The second and third cases differ only in the stored reveal flag and expect the same look,
    // so a claim left open before the relaunch must be offered again.
    const Case cases[] = {
        {"two steps of three", partly, false, false, "2/3"},
        {"completed", done, true, false, "3/3"},
        {"completed and shown before the relaunch", revealed, true, false, "3/3"},
        {"claimed", claimed, false, true, "3/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionWorld w(c.saved);
        // Both openings share one world, so the second runs over whatever the first drawing
        // revealed and stored.
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            OpenFromTheMenu(w);
            ASSERT_TRUE(w.Click("Canvas/FormMission/btn_SelectSpecialMisison"));
            ItemSpecialMission& row = *w.missions().itemsSpecial[1];
            EXPECT_EQ(row.txtProcessAll->text, c.progress);
            EXPECT_EQ(row.btnClaim->gameObject().activeSelf(), c.claimable);
            EXPECT_EQ(w.Reachable("Canvas/FormMission/scrollView_SpecialMission/Content/item1/btnClaim"), c.claimable);
            EXPECT_EQ(Shown(row.effBtn), c.claimable);
            // The progress part is shown only while steps remain; it is hidden for a claimable
            // mission and for a claimed one.
            EXPECT_EQ(Shown(row.objProcessAll), !c.claimable && !c.claimed);
            EXPECT_EQ(row.gameObject().SiblingIndex() == 0, c.claimable) << "a claimable mission stands first";
            EXPECT_EQ(plat::PlayerPrefs::GetInt("specialmissionReveal1", 0), c.claimable || c.claimed ? 1 : 0);
            // Closing returns to the menu, which the next opening needs because it starts from the
            // menu's button.
            ASSERT_TRUE(w.Click("Canvas/FormMission/btnClose"));
            w.Advance(0.7);
            ASSERT_TRUE(w.IsOpen("FormMenu"));
        }
    }
}

TEST(MissionTabs, SelectingATabShowsOnlyItsPageAndClosingGoesBackToAchievements) {
    MissionWorld w;
    FormMission& m = w.missions();
    m.Open();
    // The unknown ids 0 and 4 come right after the special page, so ignoring them can be told
    // apart from falling back to achievements. The two arrays below line up with this one by
    // position.
    const int tabs[] = {2, 3, 0, 4, 1};
    const bool daily[] = {true, false, false, false, false}, special[] = {false, true, true, true, false};
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(tabs[k]);
        m.SelectTab(tabs[k]);
        EXPECT_EQ(Shown(m.scrollView_Daily), daily[k]);
        EXPECT_EQ(Shown(m.scrollView_SpecialMission), special[k]) << "an unknown id changes nothing";
        EXPECT_EQ(Shown(m.scrollView_Achie), !daily[k] && !special[k]);
    }
    // Another tab is selected first; otherwise the achievements page would already be showing and
    // closing would prove nothing.
    m.SelectTab(3);
    m.Close();
    EXPECT_TRUE(Shown(m.scrollView_Achie));
    EXPECT_EQ(m.btn_SelectAchie->sprite, m.stt_SprTittle[1]);
}

} // namespace

namespace {

TEST(MissionClicks, FromTheMenuToTheDailyTabAndAClaim) {
    MissionWorld w;
    ConfigManager& s = w.store();
    // These four counters drive task types 0 to 3. All are set far beyond any plausible target,
    // because the all-tasks row can be claimed only once every earlier task is reached.
    s.SetScoreMax(1000000);
    s.SetEarnCoin(1000000);
    s.SetCountSpin(1000000);
    s.SetCountShare(1000000);
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnLeft/btnMission"));
    w.Advance(0.7);
    ASSERT_TRUE(w.IsOpen("FormMission"));
    EXPECT_FALSE(w.IsOpen("FormMenu")) << "the screen blocks the menu";
    ASSERT_TRUE(w.Click("Canvas/FormMission/btn_SelectDailyTask"));
    // Every task is reached; the all-tasks row, drawn last, stands first.
    ASSERT_TRUE(w.Click("Canvas/FormMission/scrollView_Daily/Content/item9/btnClaim"));
    EXPECT_EQ(s.TimesCompleteMissiondaily(), 1);
    EXPECT_EQ(w.daily()[9]->IsClaim(), 1);
    w.Advance(1.7); // the reward burst closes itself
    ASSERT_TRUE(w.Click("Canvas/FormMission/btnClose"));
    w.Advance(0.7);
    EXPECT_TRUE(w.IsOpen("FormMenu"));
}

} // namespace

namespace {

// Each counted achievement's goal is the number its text names.
TEST(MissionRewards, EveryCountedAchievementsGoalIsTheNumberInItsText) {
    MissionWorld w;
    int counted = 0;
    for (const auto& row : w.achievements()) {
        SCOPED_TRACE(row->StrInfor());
        const std::optional<MissionRules::Count> count = MissionRules::AchievementCount(w.store(), row->ID());
        // Achievements without a counted goal return an empty optional and are skipped.
        if (!count) continue;
        ++counted;
        // The surrounding spaces make the number match as a whole word: a goal of 5 is not found
        // inside 50 or 15.
        EXPECT_NE(row->StrInfor().find(" " + std::to_string(count->target) + " "), std::string::npos);
    }
    // The exact count keeps the loop from passing by skipping rows; adding or removing a counted
    // achievement means updating it.
    EXPECT_EQ(counted, 50) << "all but the three score goals and the costume one";
}

TEST(MissionClicks, AClaimShowsTheNewBalanceAndCountedAchievementsShowTheirProgress) {
    MissionWorld w;
    ConfigManager& s = w.store();
    s.SetCoin(151);
    s.SetTimesBuyItems(3);
    s.SetTimesRevive(12);
    AchievementFactory::SaveReveal(42, w.achievements()); // 600 coins
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnLeft/btnMission"));
    w.Advance(0.7);
    ASSERT_TRUE(w.IsOpen("FormMission"));
    EXPECT_EQ(w.missions().txt_Coin->text, "151");
    struct Case {
        int row;
        const char* progress;
    };
    // Three bought items give 3/10 and 3/50 on rows 41 and 43, but 20/20 on row 42, whose reveal
    // was saved above. Twelve revives are cut to 10/10 on row 52 and stay 12/50 on row 53.
    const Case cases[] = {
        {41, "3/10"}, {43, "3/50"}, {42, "20/20"}, // bought items; a revealed goal reads full
        {52, "10/10"}, {53, "12/50"},               // revives, capped at the goal
        {2, "0/5"},   {33, ""},     {32, ""},      // a gun's matches; a score and a costume are no counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(w.missions().lstItemAchie[static_cast<size_t>(c.row)]->txtProcess->text, c.progress);
    }
    ASSERT_TRUE(w.Click("Canvas/FormMission/scrollView_Achie/Content/item42/btnClaim"));
    // The starting 151 plus the 600 of row 42.
    EXPECT_EQ(s.Coin(), 751);
    EXPECT_EQ(w.missions().txt_Coin->text, "751") << "the label follows the claim";
}

} // namespace
