/*
 * Turns the special-mission text into rows of steps and keeps two flags for each row, revealed and
 * claimed, in the saved values. Loading builds the rows and sets their flags; SaveReveal and
 * SaveClaim later look a row up by id and change it through the same setters, so the row and the
 * save stay in step. CreateMission reads a single step straight from the text, without rows or
 * flags.
 */
#include "core/special_mission.hpp"

#include "core/goal_json.hpp"

namespace {

// The `call` text names the factory method that asked, so callers pass their own name.
SpecialMission* Row(int id, const SpecialMissionList& rows, const char* call) {
    return GoalJson::CheckedRow(rows, id, "SpecialMissionFactory", call, "special mission");
}

// The step's ID comes from the caller, not from the text.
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
    GoalJson::StoreFlag(keyReveal, ID, v);
}

void SpecialMission::SetIsClaimed(int v) {
    isClaim = v;
    GoalJson::StoreFlag(keyClaim, ID, v);
}

SpecialMissionList SpecialMissionFactory::LoadSpecialMissionData(const std::string& jsonString) {
    return GoalJson::LoadRows<SpecialMission>(jsonString, "specialmission", [](const plat::Json& json, int p) {
        auto row = std::make_shared<SpecialMission>();
        // The id must be set before the two setters below, because they save under it; otherwise
        // each row would write to the keys ending in 0.
        row->ID = GoalJson::IntOf(json, "id");
        row->SetIsRevealed(GoalJson::StoredFlag(SpecialMission::keyReveal, p, json, "isRevealed"));
        row->SetIsClaimed(GoalJson::StoredFlag(SpecialMission::keyClaim, p, json, "isClaimed"));
        const plat::Json& steps = GoalJson::Member(json, "mission");
        if (!steps.is_array()) throw GoalJson::MissingMember("\"mission\" of a row is not a list of steps");
        // Steps are numbered from 0 in the order of the text.
        for (size_t j = 0; j < steps.size(); ++j) row->lstMission.push_back(ReadStep(steps[j], static_cast<int>(j)));
        return row;
    });
}

void SpecialMissionFactory::SaveReveal(int id, SpecialMissionList& specialmissions) {
    // Only a value other than 1 leads to a write, so repeated calls don't save again.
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
        // Ids count from 0: with three rows, 0 to 2 pass and 3 throws into the catch below.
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
