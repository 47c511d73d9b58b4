#include "core/special_mission.hpp"

#include "core/goal_json.hpp"
#include "core/stored_keys.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"

namespace {

SpecialMission* Row(int id, SpecialMissionList& rows, const char* what) {
    if (id < 0 || static_cast<size_t>(id) >= rows.size() || !rows[static_cast<size_t>(id)]) {
        plat::Log::Error("SpecialMissionFactory::", what, ": no special mission ", id, " (table holds ", rows.size(), ")");
        return nullptr;
    }
    return rows[static_cast<size_t>(id)].get();
}

TypeSpecial ReadStep(const plat::Json& json, int position) {
    TypeSpecial step;
    step.ID = position;
    step.strInfor = GoalJson::TextOf(json, "strInfor");
    step.value = GoalJson::IntOf(json, "value");
    step.type = GoalJson::IntOf(json, "type");
    return step;
}

} // namespace

void SpecialMission::SetIsRevealed(int v) {
    isRevealed = v;
    plat::PlayerPrefs::SetInt(StoredKeys::PatternKey(keyReveal, ID), v);
}

void SpecialMission::SetIsClaimed(int v) {
    isClaim = v;
    plat::PlayerPrefs::SetInt(StoredKeys::PatternKey(keyClaim, ID), v);
}

SpecialMissionList SpecialMissionFactory::LoadSpecialMissionData(const std::string& jsonString) {
    using plat::PlayerPrefs;
    return GoalJson::LoadRows<SpecialMission>(jsonString, "specialmission", [](const plat::Json& json, int p) {
        auto row = std::make_shared<SpecialMission>();
        row->ID = GoalJson::IntOf(json, "id");
        row->SetIsRevealed(
            PlayerPrefs::GetInt(StoredKeys::PatternKey(SpecialMission::keyReveal, p), GoalJson::IntOf(json, "isRevealed")));
        row->SetIsClaimed(
            PlayerPrefs::GetInt(StoredKeys::PatternKey(SpecialMission::keyClaim, p), GoalJson::IntOf(json, "isClaimed")));
        const plat::Json& steps = GoalJson::Member(json, "mission");
        if (!steps.is_array()) throw GoalJson::MissingMember("\"mission\" of a row is not a list of steps");
        for (size_t j = 0; j < steps.size(); ++j) row->lstMission.push_back(ReadStep(steps[j], static_cast<int>(j)));
        return row;
    });
}

void SpecialMissionFactory::SaveReveal(int id, SpecialMissionList& specialmissions) {
    if (SpecialMission* row = Row(id, specialmissions, "SaveReveal"); row && row->IsRevealed() != 1)
        row->SetIsRevealed(1);
}

void SpecialMissionFactory::SaveClaim(int id, SpecialMissionList& specialmissions) {
    if (SpecialMission* row = Row(id, specialmissions, "SaveClaim"); row && row->IsClaimed() != 1)
        row->SetIsClaimed(1);
}

std::optional<TypeSpecial> CreateMission::Create(int id, int idMission, const std::string& file) {
    const auto doc = plat::ParseJson(file, "specialmission");
    const plat::Json* rows = GoalJson::RootArray(doc, "specialmission");
    if (rows == nullptr) return std::nullopt;
    try {
        if (id < 0 || static_cast<size_t>(id) >= rows->size())
            throw GoalJson::MissingMember("no mission " + std::to_string(id));
        const plat::Json& steps = GoalJson::Member((*rows)[static_cast<size_t>(id)], "mission");
        if (!steps.is_array() || idMission < 0 || static_cast<size_t>(idMission) >= steps.size())
            throw GoalJson::MissingMember("mission " + std::to_string(id) + " has no step " + std::to_string(idMission));
        return ReadStep(steps[static_cast<size_t>(idMission)], 0);
    } catch (const std::exception& e) {
        GoalJson::LogLoadError("specialmission", e.what());
        return std::nullopt;
    }
}

void SpecialMissionData::Awake() {
    if (instance != nullptr) {
        duplicate_ = true;
        scene().Destroy(gameObject());
        return;
    }
    BindStatic(instance);
}

void SpecialMissionData::Start() {
    if (duplicate_) return;
    jsonString = GoalJson::LoadResource(resourceName);
    lst = SpecialMissionFactory::LoadSpecialMissionData(jsonString);
}
