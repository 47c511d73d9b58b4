#pragma once
// The daily tasks: goals that start over at each new login day, loaded from the resource
// "dailyreward". A row's id is its position; the all-tasks task (type 4) stands last.
#include <memory>
#include <string>
#include <vector>

#include "core/stored_keys.hpp"
#include "platform/core/behaviour.hpp"

namespace Core::DailyTask {

// What a daily task counts (the missions screen compares it with ValueMax).
enum DailyTaskType {
    kBestScoreToday = 0, // ScoreMax
    kCoinsEarnedToday = 1, // EarnCoin
    kSpinsToday = 2,     // CountSpin
    kSharesToday = 3,    // CountShare
    kAllTasks = 4,       // every task before the last one is revealed
};

class DailyReward {
public:
    static inline const std::string& keyReveal = StoredKeys::DailyTaskReveal; // + id
    static inline const std::string& keyClaim = StoredKeys::DailyTaskClaim;   // + id

    int id = 0;
    int isReveal = 0;
    int isClaim = 0;
    std::string strInfor;
    int giftReward = 0; // paid in gems below 20, in coins from 20
    int valueMax = 0;
    int type = 0;

    int Id() const { return id; }
    void SetId(int v) { id = v; }
    // The flag writers save the flag under this row's id at once.
    int IsReveal() const { return isReveal; }
    void SetIsReveal(int v);
    int IsClaim() const { return isClaim; }
    void SetIsClaim(int v);
    const std::string& StrInfor() const { return strInfor; }
    void SetStrInfor(std::string v) { strInfor = std::move(v); }
    int GiftReward() const { return giftReward; }
    void SetGiftReward(int v) { giftReward = v; }
    int ValueMax() const { return valueMax; }
    void SetValueMax(int v) { valueMax = v; }
    int Type() const { return type; }
    void SetType(int v) { type = v; }
};

} // namespace Core::DailyTask

using DailyRewardList = std::vector<std::shared_ptr<Core::DailyTask::DailyReward>>;

class DailyrewardFactory {
public:
    // The rows of the text; empty (and a log line) when it does not parse or a row lacks a member.
    static DailyRewardList LoadDailyRewardsData(const std::string& jsonString);
    // Marks row `id` revealed unless it already is. An id outside the list is logged.
    static void SaveReveal(int id, DailyRewardList& dailyRewards);
    // Marks row `id` claimed, whatever it held before. An id outside the list is logged.
    static void SaveClaim(int id, DailyRewardList& dailyRewards);
    // Deletes both saved flags of every position of the text's daily array.
    static void ResetKey(const std::string& jsonString);
};

class DailyrewardData : public plat::Behaviour {
public:
    static inline DailyrewardData* instance = nullptr;
    static inline const std::string resourceName = "dailyreward";

    std::string jsonString;
    DailyRewardList lst;

    void Start() override { Load(); }
    // Becomes the instance and loads the table.
    void Load();
    void ResetDailyKey() const { DailyrewardFactory::ResetKey(jsonString); }
};
