/*
 * Works out on each enabling whether a new login day has begun, and moves the calendar on by one
 * cell if so. Awake loads the gifted count once; OnEnable compares the stored day with today's,
 * claims through Cell, then has MarkGiftedBefore and ShowNextDay redraw from countGifted. That
 * member is both the number of gifted days and the zero-based index of the next cell, so it has to
 * be updated before either redraw.
 */
#include "screens/reward_system.hpp"

#include "core/stored_keys.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/daily_reward_content.hpp"
#include "screens/item_gift.hpp"
#include "screens/road_ui.hpp"

namespace {
const std::string kNextWeek = "nextWeek_DailyDay", kDay0 = "Day0";
} // namespace

void RewardSystem::Awake() {
    countGifted = plat::PlayerPrefs::GetInt(StoredKeys::DailyGiftData, 0);
    nextWeek = plat::PlayerPrefs::GetInt(kNextWeek, 0);
}

ItemGift* RewardSystem::Cell(int position) const {
    if (position < 0 || position >= static_cast<int>(lstButton.size())) {
        plat::Log::Error("login calendar has no day cell ", position);
        return nullptr;
    }
    return lstButton[static_cast<size_t>(position)].get();
}

void RewardSystem::MarkGiftedBefore(int position) const {
    for (int i = 0; i < position && i < static_cast<int>(lstButton.size()); ++i)
        if (ItemGift* cell = lstButton[static_cast<size_t>(i)].get()) cell->Gifted();
}

void RewardSystem::OnEnable() {
    const plat::PlayerPrefs::Batch batch; // the calendar's day and count move together
    hasGift = false;
    countDay = plat::PlayerPrefs::GetInt(kDay0, 0);
    const plat::DateTime today = plat::Clocks::Device().Now();
    // On the first login today is stored before day_start is read back, so the two are equal and
    // the same-day branch below claims day 1.
    if (!plat::PlayerPrefs::HasKey(StoredKeys::LoginDayOfYear)) {
        plat::PlayerPrefs::SetInt(StoredKeys::LoginDayOfYear, today.DayOfYear());
        plat::PlayerPrefs::SetInt(StoredKeys::LoginYear, today.Year());
    }
    day_start = plat::PlayerPrefs::GetInt(StoredKeys::LoginDayOfYear, 0);
    day_current = today.DayOfYear();
    // Checked before the count is used as a cell index; nothing is claimed or redrawn outside the
    // range.
    if (countGifted < 0 || countGifted > DailyRewardContent::kDays) {
        plat::Log::Warning("stored login day ", countGifted, " is outside 0..7; the calendar does nothing");
        return;
    }
    if (day_start == day_current) {
        if (countGifted == 0) {
            countGifted = 1;
            if (ItemGift* first = Cell(0)) {
                first->ClaimOn();
                first->Gifted();
            }
            plat::PlayerPrefs::SetInt(StoredKeys::DailyGiftData, countGifted);
            plat::PlayerPrefs::SetInt(StoredKeys::LoginDayOfYear, day_current);
        } else {
            // Today's cell was claimed at an earlier enabling, so only the marks are restored.
            MarkGiftedBefore(countGifted);
        }
        ShowNextDay();
        hasGifted = true;
        return;
    }
    if (day_start > day_current) return;
    // A full week wraps to the first cell: a count of 3 claims cell 3 and becomes 4, while a count
    // of 7 claims cell 0 and becomes 1, so only the first cell is marked again.
    const int position = countGifted >= DailyRewardContent::kDays ? 0 : countGifted;
    if (ItemGift* cell = Cell(position)) cell->ClaimOn();
    countGifted = position + 1;
    hasGifted = true;
    ShowNextDay();
    MarkGiftedBefore(countGifted);
    plat::PlayerPrefs::SetInt(StoredKeys::LoginDayOfYear, day_current);
    plat::PlayerPrefs::SetInt(StoredKeys::DailyGiftData, countGifted);
}

// A count of 3 frames cell 3 and writes "DAY 4"; a finished week frames no cell and writes "DAY
// 1". The bounds are tested here, not through Cell, so a short list logs no error.
void RewardSystem::ShowNextDay() {
    const bool weekDone = countGifted >= DailyRewardContent::kDays;
    const int next = weekDone ? 0 : countGifted;
    if (!weekDone)
        if (ItemGift* cell = next < static_cast<int>(lstButton.size()) ? lstButton[static_cast<size_t>(next)].get() : nullptr)
            RoadUi::SetObjectShown(cell->img_EffFrame, true);
    RoadUi::SetText(txt_NextDay, "DAY " + std::to_string(next + 1));
    if (plat::Image* image = img_NextGift.get(); image && next < static_cast<int>(lst_SprGiftNext.size()))
        image->sprite = lst_SprGiftNext[static_cast<size_t>(next)];
    if (weekDone || nextWeek == 1)
        if (plat::SpriteAnimator* x2 = txt_X2.get()) {
            x2->gameObject().SetActive(true);
            x2->Play("anim_textScale");
        }
}
