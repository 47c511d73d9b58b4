// The lucky wheel: its content rules, the prize table and its fallbacks, the item draws, the paid
// spin and its price, the round controller's states from the stored times, the video cool-down,
// the music, the lifetime-spin achievements, where the wheel stops, the round rules (no spin
// without a round, no overlap, the close button, a video that arrives while busy) and the click
// path from the menu to a prize.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/achievement.hpp"
#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/display.hpp"
#include "platform/render/icon_pictures.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/store/clock.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/goals_state.hpp"
#include "screens/icon_table.hpp"
#include "screens/mini_game_controller.hpp"
#include "screens/prize_wheel.hpp"
#include "screens/wheel_content.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/item_icons.hpp"
#include "shop/popup_not_enough.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;
using WheelContent::Prize;

// The fixed moment from which the stored times are worked out. Stepping frames runs the
// count-downs but does not move this clock, so a time the game stores after many stepped seconds
// can still be compared exactly, for instance with kNow plus 600 s.
const plat::DateTime kNow(2026, 3, 10, 12);

// The game after start-up (tutorial done, today's gift taken) on a store holding the wheel's
// stored times as offsets in seconds from now (none: the key is missing).
struct WheelWorld : RoadWorld {
    // A negative offset puts the time in the past, which is not the same as leaving it out:
    // without a key the game goes through its first-run reset and grants a free round. Most tests
    // pass -100 and 3600, giving open video rounds, no reset and no free round.
    explicit WheelWorld(std::optional<double> nextVideo = std::nullopt, std::optional<double> nextFree = std::nullopt)
        : RoadWorld([&] {
              plat::PlayerPrefs::SetInt("TutorialStep", 25);
              plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
              if (nextVideo) plat::PlayerPrefs::SetString("nextspin", kNow.AddSeconds(*nextVideo).ToString());
              if (nextFree) plat::PlayerPrefs::SetString("timeNextFreeSpin", kNow.AddSeconds(*nextFree).ToString());
          }) {
        // Set before the start-up so that whatever the start reads from the clock agrees with the
        // stored times.
        world.clock().Set(kNow);
        StartUp();
    }
    FormLuckyWheel& form() { return Get<FormLuckyWheel>(); }
    MiniGame_Controller& rounds() { return *form().miniController; }
    PrizeWheel& wheel() { return *form().prizeWheel; }
    DataScriptable& items() { return *hub().dataItem; }
    void OpenWheel() {
        hub().OpenLuckyWheel();
        Advance(1); // the fade-in and the controller's first next-round step
    }
    // Script the next spin: `draw` picks the sector, then the stop inside it, 4 cycles and the
    // spin's seconds.
    void ScriptSpin(double draw, double seconds = 5) { Script({draw, 0.5, 4, seconds}); }
    // The index is the item's own number and 1 marks it as owned.
    bool Owned(ItemCategory c, int i) { return ItemCatalogue::OwnedFlags(items(), c)[static_cast<size_t>(i)] == 1; }
    // Sets the flags from first to last, both included, in the live table only. It writes nothing
    // to PlayerPrefs.
    void OwnAll(ItemCategory c, int first, int last) {
        for (int i = first; i <= last; ++i) ItemCatalogue::OwnedFlags(items(), c)[static_cast<size_t>(i)] = 1;
    }
    // Finds the text by its position in the popup, as PopupIcon finds the picture. Reordering the
    // popup's children breaks both.
    std::string PopupText() { return wheel().PopupItem->children()[0]->children()[1]->GetComponent<plat::Text>()->text; }
    std::string PopupIcon() { return wheel().PopupItem->children()[0]->children()[3]->GetComponent<plat::Image>()->sprite; }
};

// A reference that is null counts as not shown.
bool Shown(const plat::Ref<plat::GameObject>& o) { return o && o->activeSelf(); }

// --- Content ---

TEST(WheelContentRules, TheSectorsFollowThePrizeSlots) {
    struct Slot {
        Prize prize;
        int amount;
    };
    // The index in this table is the slot number that Reward and StartSpinning take. For the
    // costume piece in slot 3 and the gun in slot 7, the amount is the coins paid when no item is
    // left to give.
    const Slot slots[] = {{Prize::Coins, 30},         {Prize::Gems, 1},   {Prize::Coins, 80},  {Prize::CostumePiece, 300},
                          {Prize::Gems, 3},           {Prize::Coins, 150}, {Prize::Coins, 250}, {Prize::Gun, 400}};
    ASSERT_EQ(WheelContent::kWheel.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const WheelContent::Sector& s = WheelContent::kWheel[i];
        EXPECT_EQ(s.prize, slots[i].prize);
        EXPECT_EQ(s.amount, slots[i].amount);
        EXPECT_GT(s.weight, 0);
        EXPECT_FALSE(s.icon.empty());
        EXPECT_EQ(s.text.front(), '+');
        // Only coin and gem sectors must print their amount. An item sector keeps its own wording,
        // because its amount is just the fallback in coins.
        if (s.prize == Prize::Coins || s.prize == Prize::Gems) {
            EXPECT_EQ(s.text, "+" + std::to_string(s.amount));
        }
    }
    // Item prizes that turn into coins borrow their picture from this slot, so it must stay a coin
    // sector.
    const WheelContent::Sector& fallback = WheelContent::kWheel[WheelContent::kCoinIconSlot];
    EXPECT_EQ(fallback.prize, Prize::Coins) << "an item paid in coins shows a coin icon";
    EXPECT_EQ(fallback.icon, "icon_coin");
}

TEST(WheelContentRules, TheSpinAlwaysEndsAndTheNextRoundWaitsForThePrizePopup) {
    const WheelContent::Spin& s = WheelContent::kSpin;
    EXPECT_LT(s.speedUpTime, s.minTime) << "else the ease never reaches its end";
    EXPECT_LE(s.minTime, s.maxTime);
    EXPECT_GT(s.friction, 0);
    EXPECT_LE(1, s.minCycles);
    EXPECT_LE(s.minCycles, s.maxCycles);
    EXPECT_GE(s.timeCollectReward, 0) << "a negative time gives no prize";
    // The popup sound waits 0.5 s and the popup then shows for 5 s. A shorter pause would let the
    // next round begin with the old prize still on the screen.
    EXPECT_GE(s.timeNewRound, 5.5f) << "the prize popup shows 0.5 s + 5 s";
    EXPECT_FLOAT_EQ(WheelContent::kPopupSoundDelay + WheelContent::kPopupShowSeconds, 5.5f);
    float smallest = 360;
    for (const auto& sector : WheelContent::kWheel) smallest = std::min(smallest, sector.weight);
    float total = 0;
    for (const auto& sector : WheelContent::kWheel) total += sector.weight;
    // Turns the smallest weight into degrees: a weight of 10 out of 100 is a slice of 36 degrees.
    // What remains after the spread and the knot is the room for a stop, which has to be positive.
    EXPECT_GT(smallest * 360 / total, s.elementsSpread + s.knotAngle) << "every sector keeps room to stop in";
}

TEST(WheelContentRules, TheRoundSettings) {
    const WheelContent::Rounds& r = WheelContent::kRounds;
    EXPECT_EQ(r.initialFreeRounds, 1);
    EXPECT_GT(r.initialVideoRounds, 0);
    // A first run stores times two days back, that is 172800 s. The reset pause must be shorter
    // than that, or a new player would get no free round.
    EXPECT_LT(r.timeToReset, 2 * 24 * 3600) << "a first run (times two days back) gets its free spin";
    EXPECT_GT(r.timeToReset, 600) << "the reset pause is longer than the video cool-down";
    EXPECT_GE(r.timeBeforeStartRound, 0);
    EXPECT_TRUE(r.startGameOnEnable);
}

TEST(WheelContentRules, TheDrawnItemRangesFitTheItemTables) {
    const WheelContent::ItemRange ranges[] = {WheelContent::kCostumeKinds[0], WheelContent::kCostumeKinds[1],
                                              WheelContent::kCostumeKinds[2], WheelContent::kCostumeKinds[3],
                                              WheelContent::kGuns};
    const ItemCategory expected[] = {ItemCategory::Shoes, ItemCategory::Shirt, ItemCategory::Trousers, ItemCategory::Hair,
                                     ItemCategory::Gun};
    const int lasts[] = {29, 31, 26, 33, 14};
    // Ranges begin at 1 because 0 is what the draw returns when nothing is left. The last index
    // has to stay below the table size, as it is used directly to reach the ownership flags.
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ranges[k].category, expected[k]);
        EXPECT_EQ(ranges[k].first, 1);
        EXPECT_EQ(ranges[k].last, lasts[k]);
        EXPECT_LT(ranges[k].last, ItemCatalogue::ItemCount(ranges[k].category));
    }
}

// --- Prizes ---

TEST(WheelPrizes, EachSlotPaysItsPrizeAndCountsTheSpin) {
    struct Case {
        int slot, coins, gems;
    };
    // Slots 3 and 7 are left out because they give items. Slots 8 and -1 lie outside the wheel:
    // they pay nothing, but the spin still counts.
    const Case cases[] = {{0, 30, 0}, {1, 0, 1}, {2, 80, 0}, {4, 0, 3}, {5, 150, 0}, {6, 250, 0}, {8, 0, 0}, {-1, 0, 0}};
    WheelWorld w;
    ConfigManager& s = w.store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // One world serves all the cases, so each one is judged by the change from these values
        // and not by the totals.
        const int coins = s.Coin(), gems = s.Gem(), earned = s.EarnCoin(), total = s.CoinEarned(), today = s.CountSpin(),
                  lifetime = s.TimesSpinLuckyWheel();
        w.form().Reward(c.slot);
        EXPECT_EQ(s.Coin() - coins, c.coins);
        EXPECT_EQ(s.EarnCoin() - earned, c.coins) << "coins are a grant";
        EXPECT_EQ(s.CoinEarned() - total, c.coins);
        EXPECT_EQ(s.Gem() - gems, c.gems);
        EXPECT_EQ(s.CountSpin() - today, 1);
        EXPECT_EQ(s.TimesSpinLuckyWheel() - lifetime, 1);
        EXPECT_FALSE(w.form().isGiftItem);
    }
}

TEST(WheelPrizes, ACostumePieceOrAGunIsOwnedAndSaved) {
    WheelWorld w;
    // The first draw picks one of four kinds in equal shares: 0.3 x 4 = 1.2, so kind 1. The second
    // picks among the items of that kind that are not owned.
    w.Script({0.3, 0.0}); // kind 1 (shirts), then the first unowned shirt
    w.form().Reward(3);
    ASSERT_TRUE(w.form().isGiftItem);
    EXPECT_EQ(w.form().idTypeGiftItem, 1);
    const int shirt = w.form().idGiftItem;
    EXPECT_GE(shirt, 1);
    EXPECT_TRUE(w.Owned(ItemCategory::Shirt, shirt));
    EXPECT_EQ(plat::PlayerPrefs::GetInt("ShirtData_" + std::to_string(shirt), 0), 1);

    // A gun needs just one draw, since there is no kind to choose first.
    w.Script({0.0});
    w.form().Reward(7);
    ASSERT_TRUE(w.form().isGiftItem);
    const int gun = w.form().idGiftItem;
    EXPECT_TRUE(gun >= 1 && gun <= 14) << gun;
    EXPECT_EQ(plat::PlayerPrefs::GetInt("GunData_" + std::to_string(gun), 0), 1);
}

TEST(WheelPrizes, WhenEveryItemOfTheKindIsOwnedTheItemPrizePaysCoinsAndThePopupSaysSo) {
    struct Case {
        const char* name;
        int slot;
        double kindDraw;
        int coins;
        const char* text;
    };
    // In the first case 0.1 x 4 = 0.4 gives kind 0, the shoes. They are used up, and the prize
    // turns to coins without trying another kind, although shirts, trousers and hair are still
    // open.
    const Case cases[] = {{"every shoe owned, the other kinds open", 3, 0.1, 300, "+300"},
                          {"guns 1..14 owned, gun 15 not", 7, 0.0, 400, "+400"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelWorld w;
        w.OwnAll(ItemCategory::Shoes, 1, 29);
        w.OwnAll(ItemCategory::Gun, 1, 14);
        // Gun 15 lies past the drawn range of 1 to 14. Left open on purpose, it shows that such an
        // item neither holds back the coins nor gets handed out.
        ItemCatalogue::OwnedFlags(w.items(), ItemCategory::Gun)[15] = 0;
        w.OpenWheel();
        const int coins = w.store().Coin();
        w.Script({0.5, 4, 5, c.kindDraw}); // a forced sector draws no sector: the stop, cycles, time, kind
        w.wheel().StartSpinning(c.slot);
        // A turn of 5 s, then the wait before the prize is paid. The popup is still up at this
        // moment, so its text and icon can be read.
        w.Advance(6.6); // the turn and the collect wait
        EXPECT_EQ(w.wheel().id_result, c.slot);
        EXPECT_EQ(w.store().Coin() - coins, c.coins);
        EXPECT_FALSE(w.form().isGiftItem);
        EXPECT_EQ(w.form().coinAdd, c.coins);
        EXPECT_TRUE(Shown(w.wheel().PopupItem));
        EXPECT_EQ(w.PopupText(), c.text);
        EXPECT_EQ(w.PopupIcon(), "icon_coin");
        EXPECT_FALSE(w.Owned(ItemCategory::Gun, 15));
    }
}

TEST(WheelPrizes, ADrawnItemIsNeverOwnedBeforeAndWithinItsRange) {
    WheelWorld w;
    for (size_t kind = 0; kind < WheelContent::kCostumeKinds.size(); ++kind) {
        const WheelContent::ItemRange& range = WheelContent::kCostumeKinds[kind];
        SCOPED_TRACE(ItemCatalogue::CategoryName(range.category));
        std::vector<int>& owned = ItemCatalogue::OwnedFlags(w.items(), range.category);
        // Owns 0, 3, 6 and so on, leaving gaps all through the range for the draw to find.
        for (size_t i = 0; i < owned.size(); ++i) owned[i] = i % 3 == 0 ? 1 : 0; // index 0 and every third owned
        // The draw only names an item and does not mark it as owned. Otherwise 200 draws would
        // soon use up the open ones and return 0.
        for (int draw = 0; draw < 200; ++draw) {
            const int item = w.form().CheckRandomGift1(static_cast<int>(kind));
            ASSERT_GE(item, range.first);
            ASSERT_LE(item, range.last);
            ASSERT_EQ(owned[static_cast<size_t>(item)], 0) << item;
        }
        // With a single item open, at the very end of the range, the result is certain whatever
        // the random numbers are. It also catches a range that stops one short.
        for (size_t i = 0; i < owned.size(); ++i) owned[i] = 1;
        owned[static_cast<size_t>(range.last)] = 0;
        EXPECT_EQ(w.form().CheckRandomGift1(static_cast<int>(kind)), range.last) << "the one unowned item";
        // Needs a table with at least one item after the range; kinds whose range reaches the end
        // of the table skip this part.
        if (static_cast<int>(owned.size()) > range.last + 1) {
            owned[static_cast<size_t>(range.last)] = 1;
            owned[static_cast<size_t>(range.last + 1)] = 0;
            EXPECT_EQ(w.form().CheckRandomGift1(static_cast<int>(kind)), 0) << "beyond the range never comes out";
        }
    }
}

TEST(WheelPrizes, AWonItemShowsItsIconAndPlusOne) {
    WheelWorld w;
    w.OpenWheel();
    // For the kind, 0.8 x 4 = 3.2 gives 3. The values are used up in this order, so one more or
    // one fewer draw during the spin would shift the ones after it.
    w.Script({0.5, 4, 5, 0.8, 0.0}); // forced slot 3: the stop, cycles, time; kind 3 (hair), the first unowned hair
    w.wheel().StartSpinning(3);
    w.Advance(6.6);
    ASSERT_TRUE(w.form().isGiftItem);
    EXPECT_EQ(w.form().idTypeGiftItem, 3);
    EXPECT_EQ(w.PopupText(), "+1");
    EXPECT_EQ(w.PopupIcon(), ItemCatalogue::IconTable(ItemCategory::Hair)[static_cast<size_t>(w.form().idGiftItem)]);
}

TEST(WheelPrizes, TheFifthTenthAndFiftiethLifetimeSpinRevealTheirAchievements) {
    struct Case {
        int before;
        int revealed; // -1 none
    };
    // The first number is the count before the spin. With 4 the spin is the fifth and reveals 36;
    // with 5 it is the sixth and reveals nothing, so the count has to match exactly and passing it
    // is not enough.
    const Case cases[] = {{3, -1}, {4, 36}, {5, -1}, {9, 37}, {10, -1}, {49, 38}, {50, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + 1);
        WheelWorld w;
        AchievementList& list = AchievementData::instance->lst;
        // Hides the three achievements first, so that one found revealed afterwards can only come
        // from this spin.
        for (int id : {36, 37, 38}) list[static_cast<size_t>(id)]->_isRevealed = 0;
        w.store().SetTimesSpinLuckyWheel(c.before);
        w.form().Reward(0);
        for (int id : {36, 37, 38}) EXPECT_EQ(list[static_cast<size_t>(id)]->IsRevaled(), id == c.revealed ? 1 : 0) << id;
    }
}

// --- The paid spin ---

TEST(WheelPaidSpin, ExactlyThePriceIsEnoughOneCoinLessOpensTheNotEnoughPopup) {
    struct Case {
        int coins;
        bool spins;
    };
    for (const Case c : {Case{100, true}, Case{99, false}}) {
        SCOPED_TRACE(c.coins);
        WheelWorld w(-100, 3600); // video rounds open, no free round
        w.OpenWheel();
        // The balance is set after the opening, right before the purchase, so that nothing on the
        // way can change it.
        w.store().SetCoin(c.coins);
        w.rounds().AllowPayRound();
        EXPECT_EQ(w.rounds().spinning, c.spins);
        // Paying exactly 100 leaves 0. With 99 the purchase is refused and the 99 coins stay
        // untouched.
        EXPECT_EQ(w.store().Coin(), c.spins ? 0 : 99);
        PopupNotEnough& popup = w.Get<PopupNotEnough>();
        EXPECT_EQ(popup.gameObject().activeSelf(), !c.spins);
        if (!c.spins) {
            EXPECT_EQ(popup.id, 0);
            EXPECT_TRUE(popup.isShowShopInGame);
        }
    }
}

TEST(WheelPaidSpin, ThePriceComesThroughTheSaturatingConversionAndNeverBelowZero) {
    struct Case {
        float asked;
        int price;
        const char* label;
    };
    // A fraction is cut off, not rounded, so 99.9 costs 99. A negative price gives way to the
    // normal 100, and a number too big for an int stops at the largest int instead of wrapping
    // round to a negative price.
    const Case cases[] = {{100, 100, "100"}, {99.9f, 99, "99"}, {-5, 100, "100"}, {1e12f, 2147483647, "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        WheelWorld w(-100, 3600);
        // Changed before the wheel opens, so that the button's label and the price taken can both
        // be checked against it.
        w.services().coinToSpinWheel = c.asked;
        w.OpenWheel();
        EXPECT_EQ(w.rounds().SpinPrice(), c.price);
        EXPECT_EQ(w.rounds().txt_btnPaySpin->text, c.label);
        w.store().SetCoin(500);
        w.rounds().AllowPayRound();
        EXPECT_LE(w.store().Coin(), 500) << "a spin never adds coins";
        // With 500 coins a price of 99 leaves 401. The largest price is more than the player has,
        // so the balance stays at 500.
        EXPECT_EQ(w.store().Coin(), c.price <= 500 ? 500 - c.price : 500);
    }
}

// --- The round controller ---

TEST(WheelRounds, TheStateFollowsTheStoredTimes) {
    // In these cases state 0 goes with a free round in hand, 1 with video rounds open and -1 with
    // the video cool-down. The free spin's own count-down is separate: flagActiveFree can be true
    // while there is no free round to play.
    struct Case {
        const char* name;
        std::optional<double> nextVideo, nextFree; // seconds from now
        int state, freeRounds, videoRoundsUsed;
        int countdown;     // the video cool-down's seconds
        bool freeReady;    // flagActiveFree
        int freeCountdown; // seconds to the free spin
        bool spinShown;
    };
    const Case cases[] = {
        {"first run: both keys missing", {}, {}, 0, 1, 0, 0, true, 0, true},
        {"last video round 100 s ago", -100, -7 * 3600, 1, 0, 0, 0, true, 0, false},
        {"in the cool-down for 300 s more", 300, -7 * 3600, -1, 0, 3, 300, true, 0, false},
        {"the free spin in an hour", -100, 3600, 1, 0, 0, 0, false, 3600, false},
        {"a long pause resets: a free round", -6 * 3600, 3600, 0, 1, 0, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelWorld w(c.nextVideo, c.nextFree);
        // Opened without stepping any frame, so the count-downs still hold their full values and
        // can be compared as whole seconds.
        w.hub().OpenLuckyWheel();
        MiniGame_Controller& r = w.rounds();
        EXPECT_EQ(r.stateID, c.state);
        EXPECT_EQ(r.mNumFreeRounds, c.freeRounds);
        // During the cool-down the three video rounds of the cycle count as used, although this
        // run has not played any.
        EXPECT_EQ(r.mNumPayedRounds, c.videoRoundsUsed);
        EXPECT_EQ(static_cast<int>(r.countdowntime), c.countdown);
        EXPECT_EQ(r.flagActiveFree, c.freeReady);
        EXPECT_EQ(static_cast<int>(r.countdownTimeFree), c.freeCountdown);
        EXPECT_TRUE(r.mIsPlaying);
        // The form has to fade in before its button can be reached by a tap.
        w.Advance(1);
        EXPECT_EQ(w.CanClick("Canvas/FormLuckyWheel/panel/btnSpin"), c.spinShown);
        // Only the first run lacks this key, so this is where the values written by the reset are
        // checked.
        if (!c.nextVideo) {
            EXPECT_EQ(plat::PlayerPrefs::GetString("nextspin", ""), kNow.AddDays(-2).ToString());
            EXPECT_EQ(plat::PlayerPrefs::GetString("timeNextFreeSpin", "?"), "") << "the reset clears it";
        }
    }
}

TEST(WheelRounds, TheCountDownTexts) {
    struct Case {
        float seconds;
        const char* video;
        const char* free;
    };
    // The extra half second keeps the whole seconds unchanged through the one frame stepped below.
    // For 3700 s, that is 1 h 1 min 40 s, the video text shows 01:40 without the hour. For 90000
    // s, that is 25 h, the free text shows 01:00:00, as full days are dropped.
    const Case cases[] = {{600.5f, "10:00", "00:10:00"}, {3700.5f, "01:40", "01:01:40"}, {90000.5f, "00:00", "01:00:00"}};
    WheelWorld w(-100, 3600);
    w.OpenWheel();
    MiniGame_Controller& r = w.rounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        r.countdowntime = c.seconds;
        r.countdownTimeFree = c.seconds;
        w.Step();
        EXPECT_EQ(r.CountTimeText->text, c.video) << "the cool-down drops the hours";
        EXPECT_EQ(r.txtCountTimeFree->text, c.free);
    }
}

TEST(WheelRounds, AfterTheVideoRoundsOfACycleTheVideoButtonWaitsForTheCoolDown) {
    WheelWorld w(-100, 3600);
    w.OpenWheel();
    MiniGame_Controller& r = w.rounds();
    // Three rounds make up a cycle, and the button must still work at the start of each one.
    for (int video = 1; video <= 3; ++video) {
        SCOPED_TRACE(video);
        EXPECT_TRUE(r.btnVSpin->interactable);
        w.ScriptSpin(0.0);
        r.ValidateRound(); // what the grant of a completed video calls
        EXPECT_TRUE(r.spinning);
        // Long enough for the whole round: the 5 s turn, the prize and the pause before the next
        // round. A shorter wait would make the next ValidateRound queue up instead of starting.
        w.Advance(12.7);
        EXPECT_FALSE(r.RoundInProgress());
    }
    EXPECT_EQ(r.stateID, -1);
    EXPECT_FALSE(r.btnVSpin->interactable);
    EXPECT_TRUE(r.CountTimeText->gameObject().activeSelf());
    const std::string left = r.CountTimeText->text;
    // The cool-down of 600 s begins when the third round ends, somewhere within this last wait, so
    // the text is a few seconds below ten minutes. The check accepts 09:50 to 09:59.
    EXPECT_TRUE(left.size() == 5 && left.rfind("09:5", 0) == 0) << left << ": 600 s from the third round's end, a moment ago";
    EXPECT_EQ(plat::PlayerPrefs::GetString("nextspin", ""), kNow.AddSeconds(600).ToString());
    // Shortens the running count-down in place of stepping through ten minutes of frames.
    r.countdowntime = 1; // the rest of the cool-down
    w.Advance(1.1);
    EXPECT_EQ(r.stateID, 1);
    EXPECT_TRUE(r.btnVSpin->interactable);
    EXPECT_FALSE(r.CountTimeText->gameObject().activeSelf());
}

TEST(WheelRounds, TheVideoButtonsVideoThreeSpinsTheWheelOnceItCompletes) {
    WheelWorld w(-100, 3600);
    w.OpenWheel();
    const int spins = w.store().TimesSpinLuckyWheel();
    ASSERT_TRUE(w.Click("Canvas/FormLuckyWheel/panel/btnVSpin"));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), 3);
    EXPECT_FALSE(w.rounds().spinning) << "a video that is not completed starts no round";
    // Only a video played to its end grants the round, and the extra 0.05 s makes sure that the
    // end has passed.
    w.Advance(plat::AdSettings{}.videoSeconds + 0.05); // played to its end: the grant of video 3
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), -1);
    EXPECT_TRUE(w.rounds().spinning);
    EXPECT_TRUE(w.wheel().mIsPlaying);
    w.Advance(12.7);
    EXPECT_FALSE(w.rounds().RoundInProgress());
    EXPECT_EQ(w.store().TimesSpinLuckyWheel(), spins + 1) << "the prize of the spin";
}

TEST(WheelRounds, FreeRoundsComeOnlyFromAResetSoAReadyFreeSpinCanBeTakenByAPaidSpin) {
    // The last video time is too recent for a reset, so no free round is handed out at the
    // opening. That separates the ready flag, which the count-down sets, from the free round,
    // which it does not.
    WheelWorld w(-100, 30); // no reset; the free spin due in 30 s
    w.OpenWheel();
    MiniGame_Controller& r = w.rounds();
    ASSERT_FALSE(r.flagActiveFree);
    EXPECT_TRUE(r.txtCountTimeFree->gameObject().activeSelf());
    w.Advance(30);
    EXPECT_TRUE(r.flagActiveFree) << "the count-down ended: the free spin shows as ready";
    EXPECT_FALSE(r.txtCountTimeFree->gameObject().activeSelf());
    EXPECT_EQ(r.mNumFreeRounds, 0);
    EXPECT_FALSE(w.CanClick("Canvas/FormLuckyWheel/panel/btnSpin")) << "but no free round comes of it";
    // Exactly the price of one spin.
    w.store().SetCoin(100);
    w.ScriptSpin(0.0);
    r.AllowPayRound();
    w.Advance(12.7);
    EXPECT_FALSE(r.flagActiveFree) << "the paid spin took the ready free spin";
    EXPECT_TRUE(r.txtCountTimeFree->gameObject().activeSelf());
    // The new wait of six hours has already been running for some seconds of stepped frames, hence
    // the margin. The stored time below comes from the clock, which stands still, and is therefore
    // exact.
    EXPECT_GT(r.countdownTimeFree, 6 * 3600 - 10);
    EXPECT_EQ(plat::PlayerPrefs::GetString("timeNextFreeSpin", ""), kNow.AddSeconds(6 * 3600).ToString());
}

TEST(WheelMusic, OpeningsAlternateTheTwoSpinTracksAndClosingBringsBackTheMenuMusic) {
    WheelWorld w;
    // The start-up may already have played the menu music, so only the plays after this point are
    // counted.
    const int menuMusic = w.ClipPlays("audioMusic");
    const char* expected[] = {"spinBGM2", "spinBGM", "spinBGM2", "spinBGM"};
    int second = 0, first = 0;
    for (const char* track : expected) {
        SCOPED_TRACE(track);
        w.OpenWheel();
        (std::string(track) == "spinBGM2" ? second : first) += 1;
        EXPECT_EQ(w.ClipPlays("spinBGM2"), second);
        EXPECT_EQ(w.ClipPlays("spinBGM"), first);
        w.form().CloseLuckyWheel();
        // Lets the closing finish before the next pass opens the wheel again.
        w.Advance(0.5);
    }
    EXPECT_EQ(w.ClipPlays("audioMusic") - menuMusic, 4);
    EXPECT_EQ(w.form().countChangeMusic, 4);
}

// --- The wheel's turn ---

TEST(WheelSpin, TheWheelStopsOnItsDrawnStopInsideItsSectorWithinTheSpinTime) {
    // Sector slices from the content weights (sum 100): sector 0 centred on 0, the others after it.
    float starts[8], slices[8];
    float at = 0;
    for (int i = 0; i < 8; ++i) {
        // Degrees for one unit of weight: 360 / 100 = 3.6. This holds only while the weights add
        // up to 100.
        slices[i] = WheelContent::kWheel[static_cast<size_t>(i)].weight * 3.6f;
        // Sector 0 straddles angle zero. If its slice were 36 degrees, it would run from -18 to 18
        // and sector 1 would start at 18.
        starts[i] = i == 0 ? -slices[0] / 2 : at;
        at = starts[i] + slices[i];
    }
    struct Case {
        int forced;
        double share, time; // the stop's share inside the sector, the spin's seconds
    };
    // Shares 0 and 1 test both ends of the allowed stopping room, and 4 s and 6 s both ends of the
    // spin time. The -1 leaves the sector to the weighted draw.
    const Case cases[] = {{0, 0.0, 4}, {1, 1.0, 6}, {3, 0.5, 4.6}, {4, 0.0, 6}, {7, 1.0, 4}, {-1, 0.5, 5}};
    WheelWorld w(-100, 3600);
    w.OpenWheel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forced);
        w.store().SetCoin(100);
        // A forced sector uses no draw for the sector, so its script is one value shorter. Without
        // forcing, 0.995 falls at the very end of the summed weights and picks sector 7.
        if (c.forced >= 0) w.Script({c.share, 5, c.time});
        else w.Script({0.995, c.share, 5, c.time}); // the last sector by weight
        w.wheel().mForceReward = c.forced; // a paid spin on a forced sector
        w.rounds().AllowPayRound();
        const float spin = w.wheel().lastSpinSeconds;
        EXPECT_GE(spin, 4.0f);
        EXPECT_LE(spin, 6.0f);
        EXPECT_FLOAT_EQ(spin, static_cast<float>(c.time));
        // The two advances check the wheel on either side of its stop: half a second before, and
        // 0.01 s after.
        w.Advance(spin - 0.5);
        EXPECT_TRUE(w.wheel().mIsPlaying) << "still turning half a second before its time";
        w.Advance(0.51);
        EXPECT_FALSE(w.wheel().mIsPlaying) << "stopped by its time";
        w.Advance(1);
        const int sector = w.wheel().id_result;
        EXPECT_EQ(sector, c.forced >= 0 ? c.forced : 7);
        // Brings the angle into the turn that begins at the start of sector 0. With a start of
        // -18, an angle of 350 gives 368, then 8, then -10, which lies in sector 0 as it should.
        // Plain 0 to 360 would place it after sector 7.
        float angle = std::fmod(w.wheel().WheelAngle() - starts[0], 360.0f);
        if (angle < 0) angle += 360;
        angle += starts[0];
        EXPECT_GE(angle, starts[sector] - 0.5f);
        EXPECT_LE(angle, starts[sector] + slices[sector] + 0.5f);
        // Exactly on the stop drawn inside the sector: past the knot, 0.2 to 0.8 of the rest.
        const PrizeWheel& wheel = w.wheel();
        const float knot = wheel.mWheelMaxAngleForKnot;
        // The part of the slice left once the spread and the knot are taken off. The share is
        // mapped to 0.2 to 0.8 of it, so share 0.5 stops in the middle and neither end comes close
        // to an edge.
        const float room = slices[sector] - wheel._Elements_Spread - knot;
        const float stop = starts[sector] + knot +
                           (wheel._CenterOnElement ? slices[sector] / 2 : (0.2f + 0.6f * static_cast<float>(c.share)) * room);
        EXPECT_NEAR(angle, stop, 0.01f) << "the drawn stop";
        // Waits out the rest of the round, since a paid spin during a round is refused and the
        // next case would not turn the wheel.
        w.Advance(12);
    }
}

// What the player sees when the wheel stops: under the selector, the wedge of the sector paid (the
// wedges alternate their two colours) with that sector's prize picture, a coin for coins and a gem
// for gems; and a knot sounded for every sector edge that passed the selector.
TEST(WheelSpin, ThePictureUnderTheSelectorIsTheSectorPaid) {
    // Without the icon pictures there is nothing to compare on the wheel, so the test is skipped,
    // not failed.
    if (!IconTable::Use().empty()) GTEST_SKIP() << "the icon cache " << plat::DefaultIconCacheDir() << " lacks a set (run scripts/deps.sh)";
    // The pictures are set for the whole program. The destructor clears them even when an
    // assertion leaves the test early, so later tests do not draw with them.
    struct Restore {
        ~Restore() { plat::UseIconPictures({}); }
    } restore;
    WheelWorld w(-100, 3600);
    w.OpenWheel();
    // The same size as the canvas, so one canvas unit is one pixel and positions need no scaling.
    auto display = plat::Display::Offscreen(1280, 720);
    plat::SceneRenderer renderer(*display, ItemIcons::Shapes);
    const plat::RectTransform& selector = *w.wheel().gameObject().ChildByName("_Selector")->GetComponent<plat::RectTransform>();
    const plat::Vec2 centre = w.wheel()._Wheel->GetComponent<plat::RectTransform>()->CanvasPivot();
    // The middle of the selector's lower edge, the point where it touches the wheel.
    const plat::Vec2 tip{selector.CanvasRect().center().x, selector.CanvasRect().yMin()};
    // Counts the pixels of a 24 x 24 square about a canvas point that are mostly yellow or mostly blue.
    auto count = [&](const plat::Capture& frame, plat::Vec2 at, bool yellow) {
        int n = 0;
        for (int dy = -12; dy < 12; ++dy)
            for (int dx = -12; dx < 12; ++dx) {
                // Canvas heights count upward and the rows of the picture downward, hence 720
                // minus y.
                const plat::Rgba p = frame.At(static_cast<int>(at.x) + dx, 720 - static_cast<int>(at.y) + dy);
                n += yellow ? (p.r > 190 && p.g > 120 && p.b < 110) : (p.b > 190 && p.r < 140);
            }
        return n;
    };
    struct Case {
        int sector;
        double share; // where inside the sector it stops
        bool coins;
    };
    // Even and odd sectors both occur more than once, which the colour comparison needs, and the
    // even ones include coins as well as gems, so the wedge colour cannot be standing in for the
    // kind of prize.
    const Case cases[] = {{0, 0.5, true}, {1, 0.5, false}, {4, 0.5, false}, {5, 0.5, true}, {2, 0.5, true}};
    // The first wedge seen with an even number, and the first with an odd one, sets the colour
    // that later wedges of that kind must match. No fixed colour is written here, so a new pair of
    // colours passes as long as the two differ.
    plat::Rgba wedgeOf[2] = {};
    bool wedgeSeen[2] = {false, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sector);
        w.store().SetCoin(500);
        const int knots = w.wheel().knotsPassed;
        w.Script({c.share, 3, 4}); // the stop inside the sector, 3 cycles (4 whole turns and the way there), 4 s
        w.wheel().mForceReward = c.sector;
        w.rounds().AllowPayRound();
        // Read after the price has been taken, so the later difference is the prize alone.
        const int coins = w.store().Coin(), gems = w.store().Gem(); // the price paid
        w.Advance(w.wheel().lastSpinSeconds + 0.05);
        ASSERT_FALSE(w.wheel().mIsPlaying);
        // Four whole turns past eight edges each give 32 knocks. The way on to the sector is less
        // than one more turn, so 40 is the upper limit.
        EXPECT_GE(w.wheel().knotsPassed - knots, 4 * 8) << "every edge of four whole turns knocks";
        EXPECT_LE(w.wheel().knotsPassed - knots, 5 * 8);
        renderer.Draw(w.scene());
        const plat::Capture frame = display->Read();
        // The wedge just below the selector, outside the face; the face's picture nearer the centre.
        const plat::Vec2 wedge = tip + plat::Vec2{0, -12};
        // Straight above the wheel's centre, a little beyond the face's radius, where the prize
        // picture of the chosen sector comes to rest.
        const plat::Vec2 face{tip.x, centre.y + w.wheel().faceRadius + 14};
        const plat::Rgba seen = frame.At(static_cast<int>(wedge.x), 720 - static_cast<int>(wedge.y));
        // Saves the picture for a person to look at when this variable is set. A failed save does
        // not affect the result of the test.
        if (std::getenv("RENDER_TEST_PNG_DIR")) {
            std::string ignored;
            display->SavePng(std::string(std::getenv("RENDER_TEST_PNG_DIR")) + "/wheel_" + std::to_string(c.sector) + ".png", ignored);
        }
        plat::Rgba& expected = wedgeOf[c.sector % 2];
        if (!wedgeSeen[c.sector % 2]) expected = seen;
        wedgeSeen[c.sector % 2] = true;
        EXPECT_EQ(seen.r, expected.r);
        EXPECT_EQ(seen.g, expected.g);
        EXPECT_EQ(seen.b, expected.b);
        // The square holds 576 pixels. The right colour must cover more than 40 of them and over
        // four times as many as the other, so a few stray pixels at the edges do not decide the
        // result.
        const int yellow = count(frame, face, true), blue = count(frame, face, false);
        if (c.coins) EXPECT_GT(yellow, 4 * blue + 40) << "a coin under the selector";
        else EXPECT_GT(blue, 4 * yellow + 40) << "a gem under the selector";
        w.Advance(1.2); // the prize
        EXPECT_EQ(w.wheel().id_result, c.sector);
        if (c.coins) EXPECT_EQ(w.store().Coin() - coins, WheelContent::kWheel[static_cast<size_t>(c.sector)].amount) << "the coins paid";
        else EXPECT_EQ(w.store().Gem() - gems, WheelContent::kWheel[static_cast<size_t>(c.sector)].amount) << "the gems paid";
        w.Advance(12);
    }
    EXPECT_FALSE(wedgeOf[0].r == wedgeOf[1].r && wedgeOf[0].g == wedgeOf[1].g && wedgeOf[0].b == wedgeOf[1].b)
        << "neighbouring sectors differ in colour";
}

TEST(WheelSpin, TheEaseStartsAtZeroRisesAndEndsAtOne) {
    for (float s : {0.0f, 0.1f, 0.5f}) {
        SCOPED_TRACE(s);
        EXPECT_FLOAT_EQ(PrizeWheel::Progress(0, s, 3), 0);
        EXPECT_FLOAT_EQ(PrizeWheel::Progress(1, s, 3), 1);
        // Starts below the lowest value of the ease, so the first sample passes. Equal neighbours
        // are allowed after that; only a step back fails, as it would turn the wheel the wrong
        // way.
        float last = -1;
        for (int k = 0; k <= 100; ++k) {
            const float p = PrizeWheel::Progress(static_cast<float>(k) / 100, s, 3);
            EXPECT_GE(p, last);
            last = p;
        }
    }
}

// --- Round rules ---

TEST(WheelRoundRules, TheSpinButtonWithoutAFreeRoundSpinsNothing) {
    WheelWorld w(-100, 3600);
    w.OpenWheel();
    w.wheel().StartSpinning();
    EXPECT_FALSE(w.rounds().spinning);
    EXPECT_FALSE(w.wheel().mIsPlaying);
    EXPECT_EQ(w.store().CountSpin(), 0);
}

TEST(WheelRoundRules, RoundsNeverOverlapAndTheCloseButtonWaitsForTheWholeRound) {
    // With no stored times this is a first run, which brings the one free round that the spin
    // below uses up.
    WheelWorld w;
    w.OpenWheel();
    w.store().SetCoin(1000);
    w.ScriptSpin(0.0, 4); // a 4 s spin
    w.wheel().StartSpinning();
    ASSERT_TRUE(w.wheel().mIsPlaying);
    // Tries both ways into a round during the turn. The balance of 1000 would pay for a spin, so
    // only the running round can be the reason for a refusal.
    w.rounds().AllowPayRound();
    w.rounds().RequestRound();
    EXPECT_EQ(w.store().Coin(), 1000) << "no paid spin during a spin";
    struct Moment {
        double at; // seconds after the start
        bool closable;
    };
    // The turn ends at 4 s, but the prize and the pause after it still belong to the round.
    // Closing becomes possible only between 10.1 s and 10.6 s.
    const Moment moments[] = {{1, false}, {4.6, false}, {9.0, false}, {10.1, false}, {10.6, true}};
    double now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        w.Advance(m.at - now);
        now = m.at;
        EXPECT_EQ(w.form().CanClose(), m.closable);
        if (!m.closable) {
            w.form().CloseLuckyWheel();
            EXPECT_TRUE(w.form().isOpened);
            w.rounds().AllowPayRound();
            // At least 1000 and not exactly, because the free spin's own 30 coins arrive during
            // these moments. A paid spin would take the balance below that.
            EXPECT_GE(w.store().Coin(), 1000) << "no paid spin before the round is over";
        }
    }
    EXPECT_EQ(w.store().TimesSpinLuckyWheel(), 1);
    w.form().CloseLuckyWheel();
    EXPECT_FALSE(w.form().isOpened);
}

TEST(WheelRoundRules, AVideoCompletedWhileTheWheelIsBusyGetsItsRoundAfterward) {
    WheelWorld w;
    w.OpenWheel();
    w.ScriptSpin(0.0, 4);
    w.wheel().StartSpinning(); // the free round
    w.Advance(1);
    // The player has already watched the video, so the round is put aside instead of being lost.
    w.rounds().ValidateRound(); // a video completes meanwhile
    EXPECT_EQ(w.rounds().videoRoundsWaiting, 1);
    // Scripted while the first wheel is still turning: that spin has taken its draws already, so
    // these values are left for the waiting one.
    w.ScriptSpin(0.0, 4);
    // This is 11 s after the first start. The first round ends a little after 10 s, so the second
    // wheel is turning by now.
    w.Advance(10);
    EXPECT_TRUE(w.wheel().mIsPlaying) << "the waiting video round started after the first one";
    EXPECT_EQ(w.rounds().videoRoundsWaiting, 0);
    EXPECT_EQ(w.rounds().mNumPayedRounds, 1);
    w.Advance(11);
    EXPECT_EQ(w.store().TimesSpinLuckyWheel(), 2);
    EXPECT_TRUE(w.form().CanClose());
}

// --- Through clicks ---

TEST(WheelClicks, FromTheMenuToAFreeSpinAndItsPrizeInTheBalance) {
    WheelWorld w;
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnLeft/btnLuckyWheel"));
    w.Advance(1);
    ASSERT_TRUE(w.IsOpen("FormLuckyWheel"));
    EXPECT_FALSE(w.CanClick("Canvas/FormMenu/btnPlay")) << "the wheel blocks the menu beneath";
    const int coins = w.store().Coin();
    // Scripted before the tap, as the draws are taken at the moment the spin starts.
    w.ScriptSpin(0.0); // the 30-coin sector
    ASSERT_TRUE(w.Click("Canvas/FormLuckyWheel/panel/btnSpin"));
    EXPECT_FALSE(w.CanClick("Canvas/FormLuckyWheel/btnClose")) << "blocked while the wheel turns";
    w.Advance(6);
    EXPECT_EQ(w.store().Coin() - coins, 30);
    EXPECT_EQ(w.store().CountSpin(), 1);
    EXPECT_EQ(w.PopupText(), "+30");
    // Brings the total to 12.5 s after the tap, past the end of the round, so the spin button is
    // gone because no free round is left and not because the wheel is busy.
    w.Advance(6.5);
    EXPECT_FALSE(w.CanClick("Canvas/FormLuckyWheel/panel/btnSpin")) << "the one free spin is taken";
    ASSERT_TRUE(w.Click("Canvas/FormLuckyWheel/btnClose"));
    w.Advance(0.5);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
}

} // namespace

namespace {

// The state dump used to show the round controller's built-in values until the wheel was first
// opened (a free spin "ready" with the stored one six hours away): closed, it shows what the
// stored times say, the same as the wheel shows once it opens.
TEST(WheelRounds, TheDumpShowsTheStoredStateBeforeTheWheelOpens) {
    struct Case {
        const char* name;
        std::optional<double> nextVideo, nextFree;
    };
    const Case cases[] = {
        {"first run", {}, {}},
        {"the free spin six hours away", -100, 6 * 3600},
        {"in the video cool-down", 300, -7 * 3600},
        {"a long pause resets", -6 * 3600, 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelWorld w(c.nextVideo, c.nextFree);
        // Read before the first opening, while the controller has not yet worked out its state
        // from the store.
        const plat::Json closed = GoalsState(w.scene()).at("wheel");
        EXPECT_EQ(closed.at("open"), false);
        w.hub().OpenLuckyWheel();
        w.Step();
        const plat::Json open = GoalsState(w.scene()).at("wheel");
        // States and counts must agree exactly. The two times may differ by up to a second,
        // because the open wheel has already begun to count down.
        for (const char* key : {"state", "freeRounds", "videoRoundsUsed", "freeSpinReady"}) EXPECT_EQ(closed.at(key), open.at(key)) << key;
        for (const char* key : {"freeSpinIn", "videoSpinIn"})
            EXPECT_NEAR(closed.at(key).get<double>(), open.at(key).get<double>(), 1.0) << key;
    }
    // Checks the closed dump against known numbers as well, since the comparison above would also
    // pass if both readings were wrong in the same way.
    WheelWorld w(-100, 6 * 3600);
    EXPECT_EQ(GoalsState(w.scene()).at("wheel").at("freeSpinReady"), false);
    EXPECT_NEAR(GoalsState(w.scene()).at("wheel").at("freeSpinIn").get<double>(), 6 * 3600, 10);
}

} // namespace
