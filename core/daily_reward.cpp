/*
 * Builds the daily task rows from a JSON table and keeps their revealed and claimed flags in the
 * preference store. Loading joins each row's table values with its flags, and later changes go
 * through the row's setters, which save at once. ResetKey removes only the saved flags, so rows
 * already in memory keep theirs until Load builds new ones.
 */
#include "core/daily_reward.hpp"

#include "core/goal_json.hpp"
#include "core/stored_keys.hpp"
#include "platform/store/preference_store.hpp"

namespace Core::DailyTask {

void DailyReward::SetIsReveal(int v) {
    isReveal = v;
    GoalJson::StoreFlag(keyReveal, id, v);
}

void DailyReward::SetIsClaim(int v) {
    isClaim = v;
    GoalJson::StoreFlag(keyClaim, id, v);
}

} // namespace Core::DailyTask

namespace {
using Core::DailyTask::DailyReward;

DailyReward* Row(int id, const DailyRewardList& rows, const char* call) {
    return GoalJson::CheckedRow(rows, id, "DailyrewardFactory", call, "daily task");
}
} // namespace

DailyRewardList DailyrewardFactory::LoadDailyRewardsData(const std::string& jsonString) {
    return GoalJson::LoadRows<DailyReward>(jsonString, "dailyreward", [](const plat::Json& json, int p) {
        auto row = std::make_shared<DailyReward>();
        // The id has to be set before the flags, since their setters save under it; otherwise each
        // row would write to the keys of id 0.
        row->SetId(GoalJson::IntOf(json, "id"));
        // Flags are looked up by position p but saved back under the row's id, so the table's ids
        // must match their positions, counted from 0.
        row->SetIsReveal(GoalJson::StoredFlag(DailyReward::keyReveal, p, json, "isRevealed"));
        row->SetIsClaim(GoalJson::StoredFlag(DailyReward::keyClaim, p, json, "isClaimed"));
        row->SetStrInfor(GoalJson::TextOf(json, "strInfor"));
        row->SetGiftReward(GoalJson::IntOf(json, "giftreward"));
        row->SetValueMax(GoalJson::IntOf(json, "value"));
        row->SetType(GoalJson::IntOf(json, "type"));
        return row;
    });
}

void DailyrewardFactory::SaveReveal(int id, DailyRewardList& dailyRewards) {
    // A row already revealed is left alone, which spares a second write of the same flag.
    if (DailyReward* row = Row(id, dailyRewards, "SaveReveal"); row && row->IsReveal() != 1) row->SetIsReveal(1);
}

void DailyrewardFactory::SaveClaim(int id, DailyRewardList& dailyRewards) {
    if (DailyReward* row = Row(id, dailyRewards, "SaveClaim")) row->SetIsClaim(1);
}

void DailyrewardFactory::ResetKey(const std::string& jsonString) {
    const auto doc = plat::ParseJson(jsonString, "dailyreward");
    const plat::Json* rows = GoalJson::RootArray(doc, "dailyreward");
    if (rows == nullptr) return;
    for (size_t p = 0; p < rows->size(); ++p) {
        plat::PlayerPrefs::DeleteKey(StoredKeys::PatternKey(DailyReward::keyReveal, static_cast<int>(p)));
        plat::PlayerPrefs::DeleteKey(StoredKeys::PatternKey(DailyReward::keyClaim, static_cast<int>(p)));
    }
}

void DailyrewardData::Load() {
    // The check lets Load run again on the current instance to rebuild the rows without binding it
    // twice.
    if (instance != this) BindStatic(instance);
    jsonString = GoalJson::LoadResource(resourceName);
    lst = DailyrewardFactory::LoadDailyRewardsData(jsonString);
}
