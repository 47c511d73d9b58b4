/*
 * Loads one skill record from the game's JSON data into a Skill. Characters and enemies share one
 * Load: it parses the resource, picks the owner and then the skill by index, and fills the fields
 * through a table of member names and readers. Nothing is cached, so each call loads and parses
 * the resource again.
 */
#include "match/skill_model.hpp"

#include <span>
#include <string_view>

#include "core/goal_json.hpp"
#include "core/utils.hpp"

namespace {

using Core::Util::Utils;

// One value of a skill record: its member and where its text goes.
struct SkillValue {
    const char* member;
    // A plain function pointer is enough because the readers capture nothing, which also lets the
    // tables be constexpr.
    void (*read)(CoreSkill&, const std::string&);
};

// The two delays go through GetInt here but through GetFloat in the enemy table, so the tables
// cannot be merged without changing how those values are read.
constexpr SkillValue kCharacterValues[] = {
    {"timedelay", [](CoreSkill& s, const std::string& t) { s.timeDelay = static_cast<float>(Utils::GetInt(t)); }},
    {"timedir", [](CoreSkill& s, const std::string& t) { s.timeDir = static_cast<float>(Utils::GetInt(t)); }},
    {"countAction", [](CoreSkill& s, const std::string& t) { s.countAction = Utils::GetInt(t); }},
    {"dame", [](CoreSkill& s, const std::string& t) { s.dame = static_cast<float>(Utils::GetInt(t)); }},
    {"multimana", [](CoreSkill& s, const std::string& t) { s.multimana = Utils::GetFloat(t); }},
    {"indexObj", [](CoreSkill& s, const std::string& t) { s.indexObj = Utils::GetInt(t); }},
    {"posSkill", [](CoreSkill& s, const std::string& t) { s.posSkill = Utils::GetInt(t); }},
};

constexpr SkillValue kEnemyValues[] = {
    {"timedelay", [](CoreSkill& s, const std::string& t) { s.timeDelay = Utils::GetFloat(t); }},
    {"timedir", [](CoreSkill& s, const std::string& t) { s.timeDir = Utils::GetFloat(t); }},
    {"countAction", [](CoreSkill& s, const std::string& t) { s.countAction = Utils::GetInt(t); }},
    {"dame", [](CoreSkill& s, const std::string& t) { s.dame = static_cast<float>(Utils::GetInt(t)); }},
    {"indexObj", [](CoreSkill& s, const std::string& t) { s.indexObj = Utils::GetInt(t); }},
    {"percent", [](CoreSkill& s, const std::string& t) { s.percent = Utils::GetInt(t); }},
    {"indexSkill", [](CoreSkill& s, const std::string& t) { s.indexSkill = Utils::GetInt(t); }},
    {"idGroup", [](CoreSkill& s, const std::string& t) { s.idGroup = Utils::GetInt(t); }},
};

// Gives an empty optional when the resource, the parse or either index fails; a missing member
// does not fail the load.
std::optional<Skill> Load(std::string_view owners, int idOwner, int idSkill, std::span<const SkillValue> values) {
    const std::string text = GoalJson::LoadResource(TypeSkill::resourceName);
    if (text.empty()) return std::nullopt;
    const auto doc = plat::ParseJson(text, TypeSkill::resourceName);
    if (!doc) return std::nullopt;
    const std::string what = "skill " + TypeSkill::resourceName;
    const plat::Json* owner = GoalJson::IndexedElement(*doc, owners, idOwner, what);
    // The skill list is looked up inside the owner's element, so idSkill counts within that owner
    // only.
    const plat::Json* record = owner ? GoalJson::IndexedElement(*owner, "skill", idSkill, what) : nullptr;
    if (record == nullptr) return std::nullopt;
    Skill skill;
    // Fields that the table does not name keep their CoreSkill defaults; a character's percent,
    // for example, stays 0.
    for (const SkillValue& value : values) {
        const plat::Json* member = plat::JsonMember(*record, value.member);
        // A missing member is passed on as empty text, so its reader still runs and decides the
        // value.
        value.read(skill.coreSkill, member ? GoalJson::Text(*member) : std::string());
    }
    return skill;
}

} // namespace

std::optional<Skill> TypeSkill::CreateSkill(int idCharacter, int idSkill) {
    return Load("character", idCharacter, idSkill, kCharacterValues);
}

std::optional<Skill> TypeSkill::SkillEnemy(int idEnemy, int idSkill) {
    return Load("levelEnemy", idEnemy, idSkill, kEnemyValues);
}
