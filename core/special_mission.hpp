#pragma once
// The special missions: goals of several steps whose reward is a special costume, loaded from
// the resource "specialmission". A row's id is its position in the list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/goal_table_holder.hpp"
#include "core/stored_keys.hpp"

// One step of a mission: done when its store counter reaches `value`.
struct TypeSpecial {
    // Step types and the store counter each compares.
    enum Kind {
        kVideosWatched = 1,  // TimesWatchVideo
        kMatchPoint1000 = 2, // MatchPoint1000
        kWheelSpins = 3,     // TimesSpinLuckyWheel
        kMatchPoint1500 = 4, // MatchPoint1500
        kShares = 5,         // SM_shareGame
        kMatchPoint2000 = 6, // MatchPoint2000
        kAllDailyTasks = 7,  // SM_CompleteallMission
        kMatchPoint2500 = 8, // MatchPoint2500
    };

    int ID = 0; // position within its mission
    std::string strInfor;
    int value = 0;
    int type = 0;
};

class SpecialMission {
public:
    static inline const std::string& keyReveal = StoredKeys::SpecialMissionReveal; // + id
    static inline const std::string& keyClaim = StoredKeys::SpecialMissionClaim; // + id

    int ID = 0;
    int isClaim = 0;
    int isRevealed = 0;
    std::vector<TypeSpecial> lstMission;

    // The flag writers save the flag under this row's id at once.
    int IsRevealed() const { return isRevealed; }
    void SetIsRevealed(int v);
    int IsClaimed() const { return isClaim; }
    void SetIsClaimed(int v);
};

using SpecialMissionList = std::vector<std::shared_ptr<SpecialMission>>;

class SpecialMissionFactory {
public:
    // The rows of the text; empty (and a log line) when it does not parse or a row lacks a member.
    static SpecialMissionList LoadSpecialMissionData(const std::string& jsonString);
    // Marks row `id` revealed / claimed unless it already is. An id outside the list is logged.
    static void SaveReveal(int id, SpecialMissionList& specialmissions);
    static void SaveClaim(int id, SpecialMissionList& specialmissions);
};

class CreateMission {
public:
    // Step `idMission` of mission `id` of a special-mission text, with ID 0; none (and a log
    // line) when the text has no such step.
    static std::optional<TypeSpecial> Create(int id, int idMission, const std::string& file);
};

class SpecialMissionData
    : public GoalTableHolder<SpecialMissionData, SpecialMissionList, &SpecialMissionFactory::LoadSpecialMissionData> {
public:
    static inline SpecialMissionData* instance = nullptr;
    static inline const std::string resourceName = "specialmission";
};
