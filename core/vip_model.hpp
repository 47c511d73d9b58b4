#pragma once
// The VIP level model the game carries but does not use: a VIP level with its missions, benefits
// and rewards, each read on demand from a JSON text resource at "vip"[idVip].<list>[id]. Numbers
// are read leniently from their text form (a missing member reads 0). A missing resource, text
// that is not JSON or an index outside its list is logged and creates nothing.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"

struct VipMission {
    int IdMission = 0;
    std::string titleMission; // never set
    int typeMission = 0;
    int isSuccess = 0;
    int valueMax = 0;
    int valueCurrent = 0;
};

struct VipBenefit {
    int IdBenefit = 0;
    std::string titleBenifit;
    int typeBenefit = 0;
    int valueGift = 0;
};

struct VipReward {
    int idReward = 0;
    int typeReward = 0;
    int valueGift = 0;
};

struct VIP {
    int ID = 0;
    int VipCurrent = 0;
    int isClaim = 0;
    int isRevealed = 0;
    std::vector<VipMission> lstMissions;
    std::vector<VipBenefit> lstBenefits;
    std::vector<VipReward> lstRewards;
};

// The element's id is the element itself read as a number, so an object element reads 0.
class TypeBenefit : public plat::Behaviour {
public:
    // The title follows the type: coins, beans or gems daily, a free level-down removal, all of
    // the VIP level's benefits, or extra health for the heroes; another type has no title.
    std::optional<VipBenefit> CreateBenefit(int idVip, int idBenefit, const std::string& file) const;
};

class TypeMission : public plat::Behaviour {
public:
    // Met when its stored success flag is set; a mission with no goal (valueMax 0 or less) is met
    // at once and its flag stored.
    std::optional<VipMission> CreateMission(int idVip, int idMission, const std::string& file) const;
};

class TypeReward : public plat::Behaviour {
public:
    std::optional<VipReward> CreateReward(int idVip, int idReward, const std::string& file) const;
};
