// The seven-day login reward: the day check by stored values and the trusted clock, each cell's
// payment and effect, the already-claimed message, the video offer with its watch and decline
// paths, the calendar's content rules, and a claim on one day and the next cell after a relaunch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/store/date_time.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_builders.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/daily_reward_content.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/item_gift.hpp"
#include "screens/popup_infor.hpp"
#include "screens/popup_more_gift_day.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

// Each test writes the stored values first, builds the game on them and then sets the clock,
// because the day check works from both. That check settles the login day and marks the seven
// cells; a claim then either pays the current cell at once or opens the video offer, where both
// answers end in a payment. Most tests call the form directly, while the video and road tests go
// through real clicks, and the road test also rebuilds the scene to show what survives a relaunch.
constexpr int kToday = 10; // 2026-01-10

struct Stored {
    int loginDay = -1;  // -1: not stored (other negative values are stored)
    int claimed = -1;   // "hasGiftDaily"
    int dayOfYear = -1; // "current_day"
};

// The game built on a store holding `stored`, the clock on day-of-year 10 of 2026 (the menu has
// not opened yet, so nothing has checked the day).
struct DailyWorld : RoadWorld {
    explicit DailyWorld(Stored stored = {})
        : RoadWorld([stored] {
              plat::PlayerPrefs::SetInt("TutorialStep", 25);
              // Compared with -1 and not with 0, because one case needs -3 to reach the store. The
              // other two values are written only from 0 up.
              if (stored.loginDay != -1) plat::PlayerPrefs::SetInt("daily_gift_data", stored.loginDay);
              if (stored.claimed >= 0) plat::PlayerPrefs::SetInt("hasGiftDaily", stored.claimed);
              if (stored.dayOfYear >= 0) plat::PlayerPrefs::SetInt("current_day", stored.dayOfYear);
          }) {
        // Noon, so moving the clock by 24 hours lands on noon of the next day.
        world.clock().Set(plat::DateTime(2026, 1, kToday, 12));
    }
    FormDailyReward& daily() { return Get<FormDailyReward>(); }
    // Ids count from 0, so login day n belongs to cell n - 1.
    ItemGift& Cell(int id) { return *daily().lstObjItems[static_cast<size_t>(id)]; }
    // Both signs are required, the active frame effect and the claimable picture, so a cell
    // showing only one of them does not count.
    bool Claimable(int id) {
        ItemGift& c = Cell(id);
        return c.img_EffFrame->gameObject().activeSelf() && c.imgItem->sprite == "frame_day_claimable";
    }
    bool Gifted(int id) { return Cell(id).obj_frameBlack->activeSelf(); }
    // Opens the form (its day check runs) and lets it fade in.
    void OpenDaily() {
        daily().Open();
        Advance(0.5);
    }
};

// One stored state and clock reading, with what the check must make of them. loginDay and claimed
// are the values after the check; those in stored are the ones before it.
struct CheckCase {
    const char* name;
    Stored stored;
    plat::DateTime now;
    int loginDay;
    bool claimed;
    bool resetsDaily; // the check resets the daily tasks and counters
    int claimable; // the cell made claimable, -1 none
    int gifted;    // cells 0..gifted-1 marked claimed
};

TEST(DailyGiftCheck, TheLoginDayAndTheCellsByTheStoredDayAndTheClock) {
    const plat::DateTime today(2026, 1, kToday, 12);
    // In "next day", day 3 was claimed yesterday, so the login day becomes 4: cells 0 to 2 are
    // marked and cell 3 is claimable. An absence of five days also moves on by one step, and day 7
    // wraps to day 1. A stored day outside 1 to 7 first becomes 1, so -3 with a claim yesterday
    // ends at day 2.
    const CheckCase cases[] = {
        {"first run", {}, today, 1, false, 1, 0, 0},
        {"next day", {3, 1, kToday - 1}, today, 4, false, 1, 3, 3},
        {"five days later: one step", {3, 1, kToday - 5}, today, 4, false, 1, 3, 3},
        {"day 7 claimed, next day: day 1", {7, 1, kToday - 1}, today, 1, false, 1, 0, 0},
        {"same day, day 7 not claimed", {7, 0, kToday}, today, 7, false, 0, 6, 6},
        {"same day, claimed", {4, 1, kToday}, today, 4, true, 0, -1, 4},
        {"same day of the year a year later", {4, 1, kToday}, plat::DateTime(2027, 1, kToday, 12), 4, true, 0, -1, 4},
        {"stored day 9 is read as day 1", {9, 0, kToday}, today, 1, false, 0, 0, 0},
        {"stored day -3 is read as day 1, then the next day", {-3, 1, kToday - 1}, today, 2, false, 1, 1, 1},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        DailyWorld w(c.stored);
        // Replaces the time set by the constructor, before anything has checked the day.
        w.world.clock().Set(c.now);
        // Any value other than 0 would do: it is still there when the check finds the same day and
        // gone when the daily reset ran.
        w.store().SetEarnCoin(77); // today's coins-earned counter, which the daily reset clears
        w.daily().CheckDaily();
        EXPECT_EQ(w.daily().countGifted, c.loginDay);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("daily_gift_data", 0), c.loginDay);
        EXPECT_EQ(w.daily().hasGifted, c.claimed);
        // On a new day the claimed flag returns to 0, even where it was stored as 1.
        EXPECT_EQ(plat::PlayerPrefs::GetInt("hasGiftDaily", 0), c.claimed ? 1 : 0);
        EXPECT_EQ(w.store().EarnCoin(), c.resetsDaily ? 0 : 77);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("current_day", 0), kToday);
        // All seven cells are looked at, so a mark left on a wrong cell fails as well as one
        // missing from the right cell.
        for (int id = 0; id < 7; ++id) {
            EXPECT_EQ(w.Claimable(id), id == c.claimable) << "cell " << id;
            EXPECT_EQ(w.Gifted(id), id < c.gifted) << "cell " << id;
        }
    }
}

TEST(DailyGiftCheck, TheFirstCheckStoresTheDayAndYearAndAStrayLoginDayIsLogged) {
    {
        DailyWorld w;
        w.daily().CheckDaily();
        EXPECT_EQ(plat::PlayerPrefs::GetInt("current_day", 0), kToday);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("current_year", 0), 2026);
    }
    DailyWorld w({12, 0, kToday});
    w.daily().CheckDaily();
    EXPECT_TRUE(w.world.log().Contains("stored login day 12 is outside 1..7"));
    w.OpenDaily();
    // Read after the form has opened, so the difference is the claim's payment alone.
    const int coins = w.store().Coin();
    w.daily().ClaimOn();
    EXPECT_EQ(w.store().Coin() - coins, 100) << "day 1's coins";
}

TEST(DailyGiftContent, CoinsOnDays125GemsOnDays346AndDay7GemsWithItsCoinBonus) {
    using DailyRewardContent::Reward;
    // The index is the login day minus 1. Only the kinds are compared in full here; amounts need
    // just be positive, as the claim test below holds the exact figures.
    const Reward expected[] = {Reward::Coins, Reward::Coins, Reward::Gems, Reward::Gems,
                               Reward::Coins, Reward::Gems,  Reward::GemsAndCoins};
    for (int id = 0; id < 7; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(DailyRewardContent::kCalendar[static_cast<size_t>(id)].reward, expected[id]);
        EXPECT_GT(DailyRewardContent::kCalendar[static_cast<size_t>(id)].amount, 0);
    }
    // Day 7 pays 10 gems, and its coin bonus is 10 x 40 = 400, the amount expected of cell 6 in
    // the claim test.
    EXPECT_EQ(DailyRewardContent::kDay7CoinsPerGem, 40);
    EXPECT_FLOAT_EQ(DailyRewardContent::kEffectSeconds, 1.8f);
}

struct PayCase {
    int cell;
    int coins, gems;
    const char* effect; // the effect shown and the text it flies
    // A list, because the last cell flies two texts and the others one.
    std::vector<std::string> texts;
};

TEST(DailyGiftClaim, EachCellPaysTheBalanceOnlyAndItsEffectEndsAfterOnePointEightSeconds) {
    const PayCase cases[] = {
        {0, 100, 0, "effCoin", {"+100"}}, {1, 200, 0, "effCoin", {"+200"}}, {2, 0, 3, "effGem", {"+3"}},
        {3, 0, 5, "effGem", {"+5"}},      {4, 500, 0, "effCoin", {"+500"}}, {5, 0, 8, "effGem", {"+8"}},
        {6, 400, 10, "effItem", {"+400", "+10"}}, // coins child first, gems second
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell));
        // The stored day is today's and unclaimed, so the check does not move on and the form
        // opens on exactly this cell.
        DailyWorld w({c.cell + 1, 0, kToday});
        w.OpenDaily();
        const int coins = w.store().Coin(), gems = w.store().Gem();
        // The reward raises the balances but must not count as coins earned, either in total or
        // for today.
        const int earned = w.store().CoinEarned(), earnedToday = w.store().EarnCoin();
        w.daily().ClaimOn();
        EXPECT_EQ(w.store().Coin() - coins, c.coins);
        EXPECT_EQ(w.store().Gem() - gems, c.gems);
        EXPECT_EQ(w.store().CoinEarned(), earned) << "no earned counters";
        EXPECT_EQ(w.store().EarnCoin(), earnedToday);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("hasGiftDaily", 0), 1);
        EXPECT_TRUE(w.daily().hasGifted);
        // The cell is marked at once, while its effect is still playing.
        EXPECT_TRUE(w.Gifted(c.cell));

        plat::GameObject& cell = w.Cell(c.cell).gameObject();
        plat::GameObject& effect = *cell.ChildByName(c.effect);
        EXPECT_TRUE(effect.activeSelf());
        std::vector<std::string> texts;
        // The last cell's effect has two children, each with its own text and animator, so their
        // order decides the order of the texts. In the other cells the animator sits on the effect
        // itself.
        if (c.cell == 6)
            for (plat::GameObject* child : effect.children()) {
                texts.push_back(child->GetComponentInChildren<plat::Text>(true)->text);
                EXPECT_TRUE(child->GetComponent<plat::SpriteAnimator>()->IsPlaying("anim_GiftFly"));
            }
        else {
            texts.push_back(effect.GetComponentInChildren<plat::Text>(true)->text);
            EXPECT_TRUE(effect.GetComponent<plat::SpriteAnimator>()->IsPlaying("anim_GiftFly"));
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_TRUE(cell.ChildByName("objectPnGift")->activeSelf());
        EXPECT_FALSE(w.daily().effItemFinal->activeSelf()) << "hidden while the cell's effect plays";
        // 1.78 s is two frames before the end of the 1.8 s effect, and another 0.04 s is two
        // frames after it.
        w.Advance(1.78);
        EXPECT_TRUE(effect.activeSelf()) << "not before 1.8 s";
        w.Advance(0.04);
        EXPECT_FALSE(effect.activeSelf());
        EXPECT_FALSE(cell.ChildByName("objectPnGift")->activeSelf());
        EXPECT_TRUE(w.daily().effItemFinal->activeSelf());
    }
}

TEST(DailyGiftClaim, ASecondClaimTheSameDayShowsTheMessageAndPaysNothing) {
    DailyWorld w({1, 0, kToday});
    w.OpenDaily();
    w.daily().ClaimOn();
    // Read after the first claim, so its payment is not taken for one by the second.
    const int coins = w.store().Coin();
    w.daily().ClaimOn();
    EXPECT_EQ(w.store().Coin(), coins);
    PopupInfor& message = *w.daily().popupInfor;
    EXPECT_TRUE(message.isOpened);
    EXPECT_EQ(message.txtInfor->text, "You claimed gift today!\n Please return to claim gift tomorrow");
}

TEST(DailyGiftVideo, DayTwoWithFactorThreeAsksWatchingPaysThreeTimesOrDeclinedOnce) {
    const struct {
        const char* name;
        bool watch;
        int coins;
    } cases[] = {{"watched to the end", true, 600}, {"declined", false, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DailyWorld w({2, 0, kToday});
        w.StartUp(); // the login reward opens itself over the menu
        ASSERT_TRUE(w.IsOpen("FormDailyReward"));
        w.services().factorDay2 = 3; // the remote value arrives after the cell's set-up
        const int coins = w.store().Coin();
        ASSERT_TRUE(w.Click("Canvas/FormDailyReward/panel/btnClaim"));
        PopupMoreGiftDay& offer = *w.daily().popupMoreGift;
        ASSERT_TRUE(offer.isOpened);
        EXPECT_EQ(offer.txtTitle->text, "Do you want watch video to X3 reward today?");
        EXPECT_EQ(w.store().Coin(), coins) << "nothing paid while the offer stands";
        EXPECT_EQ(plat::PlayerPrefs::GetInt("hasGiftDaily", 0), 0);
        w.Advance(0.5);
        if (c.watch) {
            ASSERT_TRUE(w.Click("Canvas/PopupMoreGiftDay/panel/btnOk"));
            EXPECT_EQ(ads_test::ShownVideo(w.scene()), 10);
            EXPECT_EQ(w.store().Coin(), coins) << "a video not completed pays nothing";
            EXPECT_TRUE(offer.isOpened);
            w.Advance(plat::AdSettings{}.videoSeconds + 0.05); // played to its end: the grant of video 10
            EXPECT_EQ(ads_test::ShownVideo(w.scene()), -1);
        } else {
            ASSERT_TRUE(w.Click("Canvas/PopupMoreGiftDay/btnClose"));
            EXPECT_EQ(ads_test::ShownVideo(w.scene()), -1);
        }
        EXPECT_FALSE(offer.isOpened);
        EXPECT_EQ(w.store().Coin() - coins, c.coins);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("hasGiftDaily", 0), 1);
        EXPECT_FALSE(w.Cell(1).isBonusGift) << "the bonus applies to that claim only";
        w.Cell(1).ClaimOn();
        EXPECT_EQ(w.store().Coin() - coins, c.coins + 200) << "a later claim of the cell is not multiplied";
    }
}

TEST(DailyGiftVideo, NoOfferOnDayOneOrWithoutAFactor) {
    for (int day : {1, 2}) {
        SCOPED_TRACE(day);
        DailyWorld w({day, 0, kToday});
        w.OpenDaily();
        // Day 1 has a factor and still gets no offer, while day 2 has none. The factor for day 3
        // is set in both passes and must not be used for either day.
        w.services().factorDay2 = day == 1 ? 3 : 0;
        w.services().factorDay3 = 3;
        w.daily().ClaimOn();
        EXPECT_FALSE(w.daily().popupMoreGift->isOpened);
        // Without an offer the claim goes through at once.
        EXPECT_EQ(plat::PlayerPrefs::GetInt("hasGiftDaily", 0), 1);
    }
}

TEST(DailyGiftRoad, MenuDailyGiftClaimThenRelaunchTheNextDayShowsTheNextCell) {
    // Nothing about the reward is stored, so this is a first run and the login day is 1.
    DailyWorld w;
    w.StartUp();
    ASSERT_TRUE(w.IsOpen("FormDailyReward")) << "it opens itself over the menu once per run";
    ASSERT_TRUE(w.Click("Canvas/FormDailyReward/btnClose"));
    w.Advance(0.7);
    ASSERT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnLeft/btnDaily"));
    w.Advance(0.5);
    ASSERT_TRUE(w.IsOpen("FormDailyReward"));
    EXPECT_FALSE(w.CanClick("Canvas/FormMenu/btnPlay")) << "the login reward blocks the menu beneath";
    const int coins = w.store().Coin();
    ASSERT_TRUE(w.Click("Canvas/FormDailyReward/panel/btnClaim"));
    EXPECT_EQ(w.store().Coin() - coins, 100);
    // Longer than the 1.8 s effect, so it has ended before the form is closed.
    w.Advance(2);
    ASSERT_TRUE(w.Click("Canvas/FormDailyReward/btnClose"));
    w.Advance(0.7);
    ASSERT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));

    w.world.clock().Advance(24 * 3600);
    // The relaunch in order: the old scene goes, the preferences are opened again, and the new
    // scene is built on them. What the checks below find can therefore come only from the store
    // and the clock.
    w.world.ResetScene();
    w.world.ReopenPrefs();
    // The new scene's parts replace the old ones here, so that the helpers do not reach into the
    // destroyed scene.
    w.game = app::BuildGameScene(w.world.scene());
    w.world.Load();
    w.StartUp();
    ASSERT_TRUE(w.IsOpen("FormDailyReward")) << "a new day's reward is waiting";
    // Day 1 was claimed yesterday, so the login day moves to 2: cell 0 is marked and cell 1 can be
    // claimed.
    EXPECT_EQ(w.daily().countGifted, 2);
    EXPECT_TRUE(w.Gifted(0));
    EXPECT_TRUE(w.Claimable(1));
    const int before = w.store().Coin();
    ASSERT_TRUE(w.Click("Canvas/FormDailyReward/panel/btnClaim"));
    // Day 2's plain amount, paid by the click itself without an offer in between.
    EXPECT_EQ(w.store().Coin() - before, 200);
}

} // namespace

namespace {

// Today's claimable cell used to be drawn grey, like a disabled one, and the days not reached
// yet bright; then its frame turned gold but its glow lay over its icon and amount, fading them.
// As drawn: today's cell is the brightest of the week, its icon looks as the icon does on its own
// and its amount is plain white; the days not reached yet are dimmer, contents and all; the day
// claimed carries its cover and a tick.
TEST(DailyGiftLook, TodaysCellIsDrawnInFullAndTheDaysNotReachedYetDimmer) {
    DailyWorld w(Stored{1, 1, kToday - 1}); // day 1 taken yesterday: day 2 comes today
    w.StartUp();
    ASSERT_TRUE(w.IsOpen("FormDailyReward"));
    w.Advance(0.5);
    // The coin icon on its own, on a canvas of its own over the form's dim corner.
    plat::GameObject& canvas = plat::ui::MakeCanvas(w.scene(), "Reference", 100);
    plat::Image& reference = plat::ui::MakeImage(w.scene(), &canvas, "icon", plat::ui::RectSpec::Centered(-560, 300, 64, 64), "icon_coin");
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(1280, 720);
    plat::SceneRenderer renderer(*display);
    renderer.Draw(w.scene());
    const plat::Capture picture = display->Read();
    auto luminance = [](plat::Rgba p) { return 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b; };
    auto each = [&](const plat::Rect& r, int inset, auto&& f) {
        for (int y = 720 - static_cast<int>(r.yMax()) + inset; y < 720 - static_cast<int>(r.yMin()) - inset; ++y)
            for (int x = static_cast<int>(r.xMin()) + inset; x < static_cast<int>(r.xMax()) - inset; ++x) f(picture.At(x, y));
    };
    auto rectOf = [](const plat::GameObject& o) { return o.GetComponent<plat::RectTransform>()->CanvasRect(); };
    auto part = [&](int id, const char* name) -> const plat::GameObject& { return *w.Cell(id).gameObject().ChildByName(name); };
    // The mean brightness of a cell's frame: a band along its left edge, clear of its texts and icon.
    auto frame = [&](int id) {
        plat::Rect r = rectOf(w.Cell(id).gameObject());
        r = plat::Rect::MinMax({r.xMin() + 4, r.yMin() + 50}, {r.xMin() + 14, r.yMax() - 50});
        double sum = 0;
        int n = 0;
        each(r, 0, [&](plat::Rgba p) { sum += luminance(p), ++n; });
        return sum / n;
    };
    // The mean colour of an icon's middle.
    auto iconColour = [&](const plat::GameObject& icon) {
        double sum[3] = {0, 0, 0};
        int n = 0;
        each(rectOf(icon), 22, [&](plat::Rgba p) { sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, ++n; });
        return std::array<double, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
    };
    // The brightest pixel of an amount: its letters.
    auto letters = [&](int id) {
        plat::Rgba best{};
        each(rectOf(part(id, "txt_Status")), 0, [&](plat::Rgba p) {
            if (luminance(p) > luminance(best)) best = p;
        });
        return best;
    };
    ASSERT_TRUE(w.Claimable(1));
    ASSERT_TRUE(w.Gifted(0));
    const std::array<double, 3> full = iconColour(reference.gameObject());
    const std::array<double, 3> today = iconColour(part(1, "imgGift"));
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(today[c], full[c], 8) << "today's icon, channel " << c;
    const plat::Rgba amount = letters(1);
    EXPECT_GE(std::min({amount.r, amount.g, amount.b}), 240) << "today's amount is plain white";
    EXPECT_LT(frame(0), frame(1) - 20) << "the day claimed is covered";
    double mark = 0;
    each(rectOf(part(0, "imgGift")), 0, [&](plat::Rgba p) { mark = std::max(mark, luminance(p)); });
    EXPECT_GT(mark, 220) << "the day claimed carries its tick over its icon";
    for (int later = 2; later < 7; ++later) {
        SCOPED_TRACE(testing::Message() << "day " << later + 1);
        EXPECT_GT(frame(1), frame(later) + 20);
        EXPECT_GT(luminance(amount), luminance(letters(later)) + 60);
    }
    const std::array<double, 3> dayFive = iconColour(part(4, "imgGift")); // a coin as well
    auto mean = [](const std::array<double, 3>& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; };
    EXPECT_GT(mean(full), mean(dayFive) + 40) << "a coin of a day not reached yet";
}

} // namespace
