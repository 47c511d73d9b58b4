/*
 * Assembles a JSON snapshot of the goals from live forms and data singletons, changing none of
 * them itself. GoalsState looks up the forms in the scene and merges the results of two helpers,
 * one for the wheel and one for claimable rows. Missing sources are tolerated by leaving their
 * part out or null.
 */
#include "screens/goals_state.hpp"

#include <string>

#include "core/achievement.hpp"
#include "core/daily_reward.hpp"
#include "core/special_mission.hpp"
#include "platform/core/game_object.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/mini_game_controller.hpp"
#include "screens/screen_lookup.hpp"

namespace {

plat::Json Wheel(const plat::Scene& scene) {
    const FormLuckyWheel* form = Screens::Find<FormLuckyWheel>(scene);
    const MiniGame_Controller* rounds = form ? form->miniController.get() : nullptr;
    // Without a form or its round controller the wheel section is null.
    if (!rounds) return nullptr;
    // While the wheel is closed its round controller sleeps: the stored times say what it would show.
    const bool live = rounds->gameObject().activeInHierarchy();
    MiniGame_Controller::Outlook now = rounds->StoredOutlook();
    // Replaces the stored outlook with the running controller's fields. Count-downs that have run
    // past zero are reported as 0, so -0.2 becomes 0.
    if (live) now = {rounds->stateID, rounds->mNumFreeRounds, rounds->mNumPayedRounds, rounds->flagActiveFree,
                     rounds->countdownTimeFree > 0 ? rounds->countdownTimeFree : 0, rounds->countdowntime > 0 ? rounds->countdowntime : 0};
    return {{"open", form->isOpened},
            {"state", now.state},
            {"freeRounds", now.freeRounds},
            {"videoRoundsUsed", now.videoRoundsUsed},
            {"freeSpinReady", now.freeSpinReady},
            {"freeSpinIn", now.freeSpinIn},
            {"videoSpinIn", now.videoSpinIn},
            {"spinning", rounds->spinning},
            {"videoRoundsWaiting", rounds->videoRoundsWaiting},
            {"price", rounds->SpinPrice()}};
}

// "achievement <id>", "daily <id>" and "special <id>" for every row revealed and not claimed.
plat::Json Claimable() {
    // Rows come out grouped: achievements, then daily tasks, then special missions. A list not yet
    // loaded adds nothing, and with no matches the result is an empty array.
    plat::Json rows = plat::Json::array();
    if (const AchievementData* achievements = AchievementData::instance)
        for (const auto& row : achievements->lst)
            if (row && row->IsRevaled() == 1 && row->IsClaimed() != 1) rows.push_back("achievement " + std::to_string(row->ID()));
    if (const DailyrewardData* tasks = DailyrewardData::instance)
        for (const auto& row : tasks->lst)
            if (row && row->IsReveal() == 1 && row->IsClaim() != 1) rows.push_back("daily " + std::to_string(row->Id()));
    if (const SpecialMissionData* missions = SpecialMissionData::instance)
        for (const auto& row : missions->lst)
            if (row && row->IsRevealed() == 1 && row->IsClaimed() != 1) rows.push_back("special " + std::to_string(row->ID));
    return rows;
}

} // namespace

plat::Json GoalsState(const plat::Scene& scene) {
    plat::Json out = plat::Json::object();
    // Without the login form both keys are absent, whereas "wheel" and "claimable" are set in
    // either case.
    if (const FormDailyReward* daily = Screens::Find<FormDailyReward>(scene)) {
        out["loginDay"] = daily->countGifted;
        out["loginClaimed"] = daily->hasGifted;
    }
    out["wheel"] = Wheel(scene);
    out["claimable"] = Claimable();
    return out;
}
