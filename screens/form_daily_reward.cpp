/*
 * Keeps the login calendar in the preference store and draws it onto the day cells. CheckDaily is
 * the centre: it rereads the stored day, count and claimed flag, moves them on when the day has
 * changed, and has MarkCells mark the cells. A claim goes from ClaimOn either straight to PayToday
 * or by way of the video offer, whose two answers both end there. PayToday stores the claim and
 * runs CheckDaily again, so the cells are drawn from what was stored.
 */
#include "screens/form_daily_reward.hpp"

#include <string>

#include "core/stored_keys.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/daily_reward_content.hpp"
#include "screens/form_mission.hpp"
#include "screens/game_manager.hpp"
#include "screens/item_gift.hpp"
#include "screens/popup_infor.hpp"
#include "screens/popup_more_gift_day.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"

using RoadUi::SetShown;

namespace {

void ResetDailyTasks(const plat::Scene& scene) {
    if (FormMission* mission = Screens::Find<FormMission>(scene)) mission->ResetDaily();
}

} // namespace

void FormDailyReward::OnOpen() {
    SetShown(effItemFinal, true);
    // The cells are marked before the base shows the form, so it does not appear with the state of
    // an earlier day.
    CheckDaily();
    FormBase::OnOpen();
}

void FormDailyReward::OnClose() {
    SetShown(effItemFinal, false);
    FormBase::OnClose();
}

ItemGift* FormDailyReward::Today() const {
    const int position = countGifted - 1;
    if (position < 0 || position >= static_cast<int>(lstObjItems.size())) return nullptr;
    return lstObjItems[static_cast<size_t>(position)].get();
}

void FormDailyReward::MarkCells(bool todayClaimable) {
    // With login day 3 still to be claimed, cells 0 and 1 are marked as gifted and cell 2 as
    // claimable; once it is claimed, cells 0 to 2 are gifted.
    const int claimedBefore = todayClaimable ? countGifted - 1 : countGifted;
    for (int i = 0; i < claimedBefore && i < static_cast<int>(lstObjItems.size()); ++i)
        if (ItemGift* cell = lstObjItems[static_cast<size_t>(i)].get()) cell->Gifted();
    if (todayClaimable)
        if (ItemGift* today = Today()) today->CanClaim();
}

void FormDailyReward::CheckDaily() {
    const plat::PlayerPrefs::Batch batch; // the calendar's day and count move together
    Record("CheckDaily");
    countGifted = plat::PlayerPrefs::GetInt(key_data_daily_gift, 0);
    // 0 is accepted: it means that no login day has begun, and the check below turns it into 1.
    if (countGifted < 0 || countGifted > DailyRewardContent::kDays) {
        plat::Log::Warning("stored login day ", countGifted, " is outside 1..7; read as day 1");
        countGifted = 1;
        plat::PlayerPrefs::SetInt(key_data_daily_gift, countGifted);
    }
    hasGifted = plat::PlayerPrefs::GetInt(StoredKeys::HasGiftDaily, 0) == 1;
    const plat::DateTime now = plat::Clocks::Trusted().Now();
    if (!plat::PlayerPrefs::HasKey(key_start_day)) {
        plat::PlayerPrefs::SetInt(key_start_day, now.DayOfYear());
        plat::PlayerPrefs::SetInt(key_start_year, now.Year());
    }
    day_start = plat::PlayerPrefs::GetInt(key_start_day, 0);
    day_current = now.DayOfYear();
    // The first run lands in this branch, as the start day was written just above; a count of 0
    // tells it from a later check on the same day.
    if (day_current == day_start) {
        if (countGifted > 0) {
            MarkCells(!hasGifted);
            return;
        }
        ResetDailyTasks(scene());
        countGifted = 1;
        plat::PlayerPrefs::SetInt(key_data_daily_gift, countGifted);
        MarkCells(true);
    } else {
        // A gap of several days still advances by one: 3 becomes 4, and 7 becomes 1. The claimed
        // flag is cleared as well, or the new day would count as already claimed.
        countGifted = countGifted + 1 > DailyRewardContent::kDays ? 1 : countGifted + 1;
        ResetDailyTasks(scene());
        plat::PlayerPrefs::SetInt(key_data_daily_gift, countGifted);
        plat::PlayerPrefs::SetInt(StoredKeys::HasGiftDaily, 0);
        hasGifted = false;
        MarkCells(true);
    }
    plat::PlayerPrefs::SetInt(key_start_day, day_current);
}

void FormDailyReward::ClaimOn() {
    if (hasGifted) {
        if (PopupInfor* message = popupInfor.get()) {
            if (plat::Text* text = message->txtInfor.get()) text->text = DailyRewardContent::kAlreadyClaimed;
            message->Open();
        }
        return;
    }
    if (countGifted < 1 || countGifted > DailyRewardContent::kDays) return;
    // DayFactor takes the cell's index, so login day 4 passes 3.
    const int factor = ItemGift::DayFactor(countGifted - 1);
    if (countGifted >= 2 && factor >= 1) {
        if (PopupMoreGiftDay* offer = popupMoreGift.get()) {
            if (plat::Text* title = offer->txtTitle.get())
                title->text = DailyRewardContent::kOfferBefore + std::to_string(factor) + DailyRewardContent::kOfferAfter;
            // Nothing is paid yet: the answer comes back through SuccessVideoToBonusGift or
            // RewardNormal. Without the popup the plain amount is paid below.
            offer->Open();
            return;
        }
    }
    PayToday(false);
}

void FormDailyReward::PayToday(bool bonus) {
    const plat::PlayerPrefs::Batch batch; // the day's gift and its claim are saved together
    ItemGift* today = Today();
    if (!today) return;
    today->isBonusGift = bonus;
    today->ClaimOn();
    // Has to be stored before CheckDaily, which reads it back; otherwise today's cell would be
    // marked claimable again.
    plat::PlayerPrefs::SetInt(StoredKeys::HasGiftDaily, 1);
    hasGifted = true;
    CheckDaily();
}

void FormDailyReward::SuccessVideoToBonusGift() {
    if (PopupMoreGiftDay* offer = popupMoreGift.get()) offer->Close();
    PayToday(true);
}

void FormDailyReward::RewardNormal() {
    RoadUi::PlayClick();
    if (PopupMoreGiftDay* offer = popupMoreGift.get()) offer->Close();
    PayToday(false);
}
