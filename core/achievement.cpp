/*
 * Builds the achievement rows from their JSON text and marks single rows as revealed or claimed.
 * Every flag change goes through a row's setter, which updates the field and stores the flag under
 * the row's id, so loading and marking share one way of saving.
 */
#include "core/achievement.hpp"

#include "core/goal_json.hpp"

namespace Core::Achievement {

void Achievement::SetIsRevaled(int v) {
    _isRevealed = v;
    GoalJson::StoreFlag(keyReveal, _id, v);
}

void Achievement::SetIsClaimed(int v) {
    _isClaimed = v;
    GoalJson::StoreFlag(keyClaim, _id, v);
}

} // namespace Core::Achievement

namespace {
using Core::Achievement::Achievement;

// Gives null for an id that has no row, so both savers test the pointer before they use it.
Achievement* Row(int id, const AchievementList& achievements, const char* call) {
    return GoalJson::CheckedRow(achievements, id, "AchievementFactory", call, "achievement");
}
} // namespace

AchievementList AchievementFactory::LoadAchievementData(const std::string& jsonString) {
    return GoalJson::LoadRows<Achievement>(jsonString, "achievement", [](const plat::Json& json, int p) {
        auto row = std::make_shared<Achievement>();
        // The id must be set before the flags, because their setters save under it; otherwise each
        // row would save over the flags of id 0.
        row->SetID(GoalJson::IntOf(json, "id"));
        // Saved flags are looked up by position p but written back by id, so the two must agree in
        // the text.
        row->SetIsRevaled(GoalJson::StoredFlag(Achievement::keyReveal, p, json, "isRevealed"));
        row->SetIsClaimed(GoalJson::StoredFlag(Achievement::keyClaim, p, json, "isClaimed"));
        row->SetStrInfor(GoalJson::TextOf(json, "strInfor"));
        row->SetGoldReward(GoalJson::IntOf(json, "goldReward"));
        return row;
    });
}

void AchievementFactory::SaveReveal(int id, AchievementList& achievements) {
    // A row already at 1 is left alone, which spares a repeated save.
    if (Achievement* row = Row(id, achievements, "SaveReveal"); row && row->IsRevaled() != 1) row->SetIsRevaled(1);
}

void AchievementFactory::SaveClaim(int id, AchievementList& achievements) {
    if (Achievement* row = Row(id, achievements, "SaveClaim"); row && row->IsClaimed() != 1) row->SetIsClaimed(1);
}
