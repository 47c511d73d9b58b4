#include "core/achievement.hpp"

#include "core/goal_json.hpp"
#include "core/stored_keys.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"

namespace Core::Achievement {

void Achievement::SetIsRevaled(int v) {
    _isRevealed = v;
    plat::PlayerPrefs::SetInt(StoredKeys::PatternKey(keyReveal, _id), v);
}

void Achievement::SetIsClaimed(int v) {
    _isClaimed = v;
    plat::PlayerPrefs::SetInt(StoredKeys::PatternKey(keyClaim, _id), v);
}

} // namespace Core::Achievement

namespace {
using Core::Achievement::Achievement;

Achievement* Row(int id, AchievementList& achievements, const char* what) {
    if (id < 0 || static_cast<size_t>(id) >= achievements.size() || !achievements[static_cast<size_t>(id)]) {
        plat::Log::Error("AchievementFactory::", what, ": no achievement ", id, " (table holds ", achievements.size(), ")");
        return nullptr;
    }
    return achievements[static_cast<size_t>(id)].get();
}
} // namespace

AchievementList AchievementFactory::LoadAchievementData(const std::string& jsonString) {
    using plat::PlayerPrefs;
    return GoalJson::LoadRows<Achievement>(jsonString, "achievement", [](const plat::Json& json, int p) {
        auto row = std::make_shared<Achievement>();
        row->SetID(GoalJson::IntOf(json, "id"));
        row->SetIsRevaled(
            PlayerPrefs::GetInt(StoredKeys::PatternKey(Achievement::keyReveal, p), GoalJson::IntOf(json, "isRevealed")));
        row->SetIsClaimed(
            PlayerPrefs::GetInt(StoredKeys::PatternKey(Achievement::keyClaim, p), GoalJson::IntOf(json, "isClaimed")));
        row->SetStrInfor(GoalJson::TextOf(json, "strInfor"));
        row->SetGoldReward(GoalJson::IntOf(json, "goldReward"));
        return row;
    });
}

void AchievementFactory::SaveReveal(int id, AchievementList& achievements) {
    if (Achievement* row = Row(id, achievements, "SaveReveal"); row && row->IsRevaled() != 1) row->SetIsRevaled(1);
}

void AchievementFactory::SaveClaim(int id, AchievementList& achievements) {
    if (Achievement* row = Row(id, achievements, "SaveClaim"); row && row->IsClaimed() != 1) row->SetIsClaimed(1);
}

void AchievementData::Awake() {
    if (instance != nullptr) {
        duplicate_ = true;
        scene().Destroy(gameObject());
        return;
    }
    BindStatic(instance);
}

void AchievementData::Start() {
    if (duplicate_) return;
    jsonString = GoalJson::LoadResource(resourceName);
    lst = AchievementFactory::LoadAchievementData(jsonString);
}
