#pragma once
// The achievement table: one-time goals with a coin or gem reward, loaded from the resource
// "achievement". A row's id is its position in the list. The code that raises a counter tests
// its own thresholds and marks the row through AchievementFactory::SaveReveal.
#include <memory>
#include <string>
#include <vector>

#include "core/goal_table_holder.hpp"
#include "core/stored_keys.hpp"

namespace Core::Achievement {

class Achievement {
public:
    static inline const std::string& keyReveal = StoredKeys::AchievementReveal; // + id
    static inline const std::string& keyClaim = StoredKeys::AchievementClaim;   // + id

    int _id = 0;
    int _isRevealed = 0;
    int _isClaimed = 0;
    std::string _strInfor;
    int _goldReward = 0; // paid in gems below 50, in coins from 50

    int ID() const { return _id; }
    void SetID(int v) { _id = v; }
    // The flag writers save the flag under this row's id at once.
    int IsRevaled() const { return _isRevealed; }
    void SetIsRevaled(int v);
    int IsClaimed() const { return _isClaimed; }
    void SetIsClaimed(int v);
    const std::string& StrInfor() const { return _strInfor; }
    void SetStrInfor(std::string v) { _strInfor = std::move(v); }
    int GoldReward() const { return _goldReward; }
    void SetGoldReward(int v) { _goldReward = v; }
};

} // namespace Core::Achievement

// Rows are shared: the missions screen's rows and the store reach the same objects.
using AchievementList = std::vector<std::shared_ptr<Core::Achievement::Achievement>>;

class AchievementFactory {
public:
    // The rows of the text; empty (and a log line) when it does not parse or a row lacks a member.
    // A saved flag wins over the text's flag, and every flag is saved back under its row's id.
    static AchievementList LoadAchievementData(const std::string& jsonString);
    // Marks row `id` revealed / claimed unless it already is. An id outside the list is logged.
    static void SaveReveal(int id, AchievementList& achievements);
    static void SaveClaim(int id, AchievementList& achievements);
};

class AchievementData : public GoalTableHolder<AchievementData, AchievementList, &AchievementFactory::LoadAchievementData> {
public:
    static inline AchievementData* instance = nullptr;
    static inline const std::string resourceName = "achievement";
};
