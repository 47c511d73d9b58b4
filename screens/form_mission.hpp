#pragma once
// Stand-in for the missions screen (form id 5): shows its name and records the tab selections,
// renders and new-day resets it is asked for; its back button returns to the menu through the hub.
#include <string>

#include "core/achievement.hpp"
#include "core/daily_reward.hpp"
#include "core/special_mission.hpp"
#include "screens/form_base.hpp"

class FormMission : public FormBase {
public:
    void SelectTab(int id) { Record("SelectTab " + std::to_string(id)); }
    void RenderItemAchive(const AchievementList& /*list*/) { Record("RenderItemAchive"); }
    void RenderItemDailyTask(const DailyRewardList& /*list*/) { Record("RenderItemDailyTask"); }
    void RenderSpecialMission(const SpecialMissionList& /*list*/) { Record("RenderSpecialMission"); }
    void ResetDaily() { Record("ResetDaily"); }

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static FormMission& Build(plat::Scene& scene, plat::GameObject* parent);
};
