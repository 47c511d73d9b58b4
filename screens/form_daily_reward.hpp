#pragma once
// The seven-day login reward (form id 10), opened over the menu by its daily button or once per
// run at start-up; its back button returns to the screen beneath through the hub. Each new day
// of play advances the login day by one (7 wraps to 1) and the day's cell can be claimed once;
// days 2 to 7 may offer a rewarded video (reward id 10) that multiplies the day's amount by the
// service hub's factor for that day.
#include <string>
#include <vector>

#include "core/stored_keys.hpp"
#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

namespace plat {
class GameObject;
}

class ItemGift;
class PopupInfor;
class PopupMoreGiftDay;

class FormDailyReward : public FormBase {
public:
    static inline const std::string& key_data_daily_gift = StoredKeys::DailyGiftData;
    int countGifted = 0;    // the login day
    bool hasGifted = false; // today's reward claimed
    std::string key_start_day = StoredKeys::LoginDayOfYear, key_start_year = StoredKeys::LoginYear;
    int day_start = 0, day_current = 0; // stored and current day of the year

    std::vector<plat::Ref<ItemGift>> lstObjItems; // the day cells in day order
    plat::Ref<plat::GameObject> effItemFinal;     // shown while open, except during a cell's effect
    plat::Ref<PopupInfor> popupInfor;
    plat::Ref<PopupMoreGiftDay> popupMoreGift;

    FormDailyReward() { escapeKeyBack = true; }

    void OnOpen() override;
    void OnClose() override;
    // The day check: advances the login day on a new day and marks the cells. A stored login day
    // outside 0..7 is read as day 1 (logged).
    void CheckDaily();
    // The claim button: the already-claimed message, the video offer, or today's cell paid.
    void ClaimOn();
    // After a completed video of reward id 10: today's cell paid times its factor.
    void SuccessVideoToBonusGift();
    // The offer's decline: today's cell paid plainly.
    void RewardNormal();

    static FormDailyReward& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    ItemGift* Today() const;
    void MarkCells(bool todayClaimable);
    void PayToday(bool bonus);
};
