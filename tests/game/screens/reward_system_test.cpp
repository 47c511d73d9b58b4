// The older, automatic login calendar on its own object (the game's scene carries none): each
// enabling claims a new day's cell by itself on the device's date; the same day or a stored day
// above today's pays nothing. DailyRewardDay is an empty component.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/store/clock.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/daily_reward_content.hpp"
#include "screens/item_gift.hpp"
#include "screens/reward_system.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

constexpr int kToday = 10; // day of the year

struct CalendarCase {
    const char* name;
    std::optional<int> loginDay, dayOfYear; // stored; none: missing
    int loginAfter;
    int coins, gems;
    int storedDayAfter;
};

TEST(RewardSystem, EachEnablingClaimsANewDaysCellByItself) {
    const CalendarCase cases[] = {
        {"first run", {}, {}, 1, 100, 0, kToday},
        {"the next day after day 2", 2, kToday - 1, 3, 0, 3, kToday},
        {"a skipped day after day 4", 4, kToday - 3, 5, 500, 0, kToday},
        {"day 7 wraps to day 1", 7, kToday - 1, 1, 100, 0, kToday},
        {"the same day pays nothing", 3, kToday, 3, 0, 0, kToday},
        {"a stored day above today's does nothing", 2, kToday + 5, 2, 0, 0, kToday + 5},
        {"a stray login day does nothing", 12, kToday - 1, 12, 0, 0, kToday - 1},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.name);
        road_test::RoadWorld w([&] {
            plat::PlayerPrefs::SetInt("TutorialStep", 25);
            if (c.loginDay) plat::PlayerPrefs::SetInt("daily_gift_data", *c.loginDay);
            if (c.dayOfYear) plat::PlayerPrefs::SetInt("current_day", *c.dayOfYear);
        });
        w.world.clock().Set(plat::DateTime(2026, 1, kToday, 9));
        w.Step(); // the store's start-up load; the menu and its login reward are not up yet
        plat::GameObject& holder = w.world.Create("RewardSystem");
        holder.SetActive(false);
        RewardSystem& calendar = holder.AddComponent<RewardSystem>();
        holder.AddComponent<DailyRewardDay>();
        for (int id = 0; id < DailyRewardContent::kDays; ++id) {
            plat::GameObject& cellObject = w.world.Create("day" + std::to_string(id), &holder);
            ItemGift& cell = cellObject.AddComponent<ItemGift>();
            cell.id = id;
            cell.value_Gift = DailyRewardContent::kCalendar[static_cast<size_t>(id)].amount;
            calendar.lstButton.push_back(cell.ref<ItemGift>());
        }
        const int coins = w.store().Coin(), gems = w.store().Gem(), earned = w.store().EarnCoin();
        holder.SetActive(true);
        EXPECT_EQ(calendar.countGifted, c.loginAfter);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("daily_gift_data", 0), c.loginDay && c.loginAfter == *c.loginDay ? *c.loginDay : c.loginAfter);
        EXPECT_EQ(w.store().Coin() - coins, c.coins);
        EXPECT_EQ(w.store().Gem() - gems, c.gems);
        EXPECT_EQ(w.store().EarnCoin(), earned) << "the balance only";
        EXPECT_EQ(plat::PlayerPrefs::GetInt("current_day", 0), c.storedDayAfter);
    }
}

} // namespace
