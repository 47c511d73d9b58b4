#pragma once
// The missions screen (form id 5): achievements, daily tasks and special missions on three tabs.
// Every opening draws the three goal tables again from the stored flags and the store's counters;
// drawing a reached daily task or special mission marks it revealed (the menu's badge check relies
// on that). Rewards below a threshold are paid in gems (achievements below 50, daily tasks below
// 20), the others as a coin grant; a special mission's reward is its costume, shown by the
// special-costume popup. The screen blocks the menu beneath it; "btnClose" goes back to the menu.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/achievement.hpp"
#include "core/daily_reward.hpp"
#include "core/special_mission.hpp"
#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

namespace plat {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
} // namespace plat

class ConfigManager;
class FormMission;
class PopupShowSpecial;

namespace MissionRules {
constexpr int kAchievementGemBelow = 50;
constexpr int kDailyGemBelow = 20;
constexpr int kAllTasksRow = 9;       // the daily task whose claims count completed days
constexpr int kThirdDayAchievement = 39, kSeventhDayAchievement = 40;
constexpr int kTabAchievements = 1, kTabDaily = 2, kTabSpecial = 3;
inline bool AchievementPaysGems(int amount) { return amount < kAchievementGemBelow; }
inline bool DailyPaysGems(int amount) { return amount < kDailyGemBelow; }
// The progress text of a counted daily task: "GET" at the target, else "shown/target".
std::string DailyProgress(int counter, int target);
// An achievement whose goal is a count: the store's counter and the goal.
struct Count {
    int counter, target;
};
// None for an achievement whose goal is not a count (a score in one match, a costume worn).
std::optional<Count> AchievementCount(const ConfigManager& store, int id);
} // namespace MissionRules

class ItemAchie : public plat::Behaviour {
public:
    std::shared_ptr<Core::Achievement::Achievement> achievement;
    plat::Ref<plat::Image> frame_Item, icon, btn, imgPrice;
    plat::Ref<plat::Text> txt_Infor, txt_Coin;
    plat::Ref<plat::Text> txtProcess; // "shown/goal" where the goal is a count, else empty
    plat::Ref<plat::Button> btnClaim;
    plat::Ref<plat::GameObject> imgSuccess;
    plat::Ref<FormMission> form;

    void RewardAchie();
};

class ItemDaily : public plat::Behaviour {
public:
    int id = 0;
    std::shared_ptr<Core::DailyTask::DailyReward> dailyTask;
    plat::Ref<plat::Image> frame_Item, icon, btn, imgTypePrice;
    plat::Ref<plat::Text> txt_Infor, txt_Coin, txtProcess;
    plat::Ref<plat::Button> btnClaim; // on `btn`'s object
    plat::Ref<plat::GameObject> imgSuccess;
    plat::Ref<FormMission> form;

    void RewardDailyTask();
};

class ItemSpecialMission : public plat::Behaviour {
public:
    int ID = 0; // the special costume 0..3 the mission awards
    std::shared_ptr<SpecialMission> specialMission;
    int NumberOfMission = 0;
    int MissionComplete = 0;
    int isClaim = 0;
    int isRevealed = 0;
    std::vector<plat::Ref<plat::Text>> lstTextMission, lstTextProcess;
    std::vector<plat::Ref<plat::GameObject>> lstImgSuccess;
    plat::Ref<plat::Button> btnClaim;
    plat::Ref<plat::GameObject> objProcessAll, effBtn;
    plat::Ref<plat::Text> txtProcessAll;
    plat::Ref<PopupShowSpecial> popupShowSpecial;

    void OnClaim();
    void CanClaim();
    void CantOpen();
    void CheckGifted();
};

class FormMission : public FormBase {
public:
    plat::Ref<plat::Text> txt_Coin;
    std::vector<std::string> stt_SprTittle, stt_SprBtnClick, stt_FrameItem, stt_SprIconAchie, stt_SprIconDaily, sttSprPrice;
    plat::Ref<plat::GameObject> scrollView_Achie, scrollView_Daily, scrollView_SpecialMission;
    plat::Ref<plat::Image> btn_SelectAchie, btn_SelectDailyTask, btn_SelectSpecialMisison;
    std::vector<plat::Ref<ItemAchie>> lstItemAchie;
    std::vector<plat::Ref<ItemDaily>> lstItemDaily;
    std::vector<plat::Ref<ItemSpecialMission>> itemsSpecial;
    plat::Ref<ConfigManager> configManager; // null: ConfigManager::instance
    plat::Ref<PopupShowSpecial> popupShowSpecial;

    void OnOpen() override;
    void OnClose() override;
    // 1 achievements, 2 daily tasks, 3 special missions; another id only clicks.
    void SelectTab(int id);
    // Rows beyond the screen's rows are logged and skipped.
    void RenderItemAchive(const AchievementList& list);
    void RenderItemDailyTask(const DailyRewardList& list);
    void RenderSpecialMission(const SpecialMissionList& list);
    // The coin label from the store: on opening and after every claim.
    void ShowBalance();
    // A preview of special costume `id` (no reward).
    void ShowSpecial(int id);
    // The new login day: daily flags and daily counters back to 0.
    void ResetDaily();

    // The store (configManager, else the store's instance; null when there is none).
    ConfigManager* Store();

    static FormMission& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void SelectHeads(int id); // head sprites and the one active page
};
