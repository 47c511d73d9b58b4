/*
 * Builds one VIP benefit, mission or reward at a time from a JSON resource. Each Create method
 * goes through Find, which parses the text anew on every call, and then copies the element's
 * numbers into a plain struct. A failed lookup comes back as an empty optional, never as a
 * half-filled struct. Missions also use the player preferences: a stored success flag is read and
 * sometimes written, so creating a mission can change saved state.
 */
#include "core/vip_model.hpp"

#include "core/goal_json.hpp"
#include "core/stored_keys.hpp"
#include "core/utils.hpp"
#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"

namespace {

// "vip"[idVip].<list>[id] of the resource, or null (logged).
struct VipElement {
    // Held together with the pointer because element points into this document. Keep the struct
    // alive for as long as the element is read.
    std::optional<plat::Json> doc;
    const plat::Json* element = nullptr;
};

// Each failed step returns with element still null, which is the one thing callers test. For idVip
// 2, list "mission" and id 0 it reaches vip[2].mission[0].
VipElement Find(const std::string& file, int idVip, std::string_view list, int id) {
    VipElement found;
    const std::string text = GoalJson::LoadResource(file);
    if (text.empty()) return found;
    found.doc = plat::ParseJson(text, file);
    if (!found.doc) return found;
    const std::string what = "VIP " + file;
    if (const plat::Json* vip = GoalJson::IndexedElement(*found.doc, "vip", idVip, what))
        found.element = GoalJson::IndexedElement(*vip, list, id, what);
    return found;
}

int OwnNumber(const plat::Json& element) { return Core::Util::Utils::GetInt(GoalJson::Text(element)); }

// Type 5 with value 10 gives "Bonus 10% health for heroes."; type 3 ignores the value and names
// the VIP level instead.
std::string BenefitTitle(int type, int v, int idVip) {
    const std::string value = std::to_string(v);
    switch (type) {
    case 0: return "Bonus " + value + " coins daily.";
    case 1: return "Bonus " + value + " beans daily.";
    case 2: return "+" + value + "Remove down level free.";
    case 3: return "All benefit vip " + std::to_string(idVip);
    case 4: return "Bonus " + value + " gems daily.";
    case 5: return "Bonus " + value + "% health for heroes.";
    default: return "";
    }
}

} // namespace

std::optional<VipBenefit> TypeBenefit::CreateBenefit(int idVip, int idBenefit, const std::string& file) const {
    const VipElement found = Find(file, idVip, "benefit", idBenefit);
    if (found.element == nullptr) return std::nullopt;
    VipBenefit benefit;
    benefit.IdBenefit = OwnNumber(*found.element);
    // The member name must match the resource letter for letter. Respelling it here alone would
    // make the type read 0, which is the daily coins benefit.
    benefit.typeBenefit = GoalJson::IntOrZero(*found.element, "typebenifit");
    benefit.valueGift = GoalJson::IntOrZero(*found.element, "valuegift");
    benefit.titleBenifit = BenefitTitle(benefit.typeBenefit, benefit.valueGift, idVip);
    return benefit;
}

std::optional<VipMission> TypeMission::CreateMission(int idVip, int idMission, const std::string& file) const {
    const VipElement found = Find(file, idVip, "mission", idMission);
    if (found.element == nullptr) return std::nullopt;
    VipMission mission;
    mission.IdMission = OwnNumber(*found.element);
    mission.typeMission = GoalJson::IntOrZero(*found.element, "typemission");
    mission.valueMax = GoalJson::IntOrZero(*found.element, "valuemax");
    mission.valueCurrent = GoalJson::IntOrZero(*found.element, "valuecurrent");
    // The inner call puts in the VIP level and the outer one the mission after "_", so each
    // mission of each level has its own flag. Changing this form would lose the flags already
    // stored.
    const std::string successKey = StoredKeys::PatternKey(StoredKeys::PatternKey(StoredKeys::VipMissionSuccess, idVip) + "_", idMission);
    // The stored flag wins over the resource: a mission once met stays met even if its goal is
    // raised later.
    if (plat::PlayerPrefs::GetInt(successKey, 0) != 0) {
        mission.isSuccess = 1;
    } else if (mission.valueMax <= 0) {
        mission.isSuccess = 1;
        plat::Log::Info("luu id ", idVip);
        // With the flag stored, the next call takes the first branch and does not write again.
        plat::PlayerPrefs::SetInt(successKey, 1);
    }
    return mission;
}

std::optional<VipReward> TypeReward::CreateReward(int idVip, int idReward, const std::string& file) const {
    const VipElement found = Find(file, idVip, "reward", idReward);
    if (found.element == nullptr) return std::nullopt;
    VipReward reward;
    reward.idReward = OwnNumber(*found.element);
    reward.typeReward = GoalJson::IntOrZero(*found.element, "typereward");
    reward.valueGift = GoalJson::IntOrZero(*found.element, "valuegift");
    return reward;
}
