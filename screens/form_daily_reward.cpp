#include "screens/form_daily_reward.hpp"

#include "core/stored_keys.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/game_manager.hpp"

void FormDailyReward::CheckDaily() {
    Record("CheckDaily");
    hasGifted = plat::PlayerPrefs::GetInt(StoredKeys::HasGiftDaily, 0) == 1;
}

FormDailyReward& FormDailyReward::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormDailyReward>(scene, parent, "FormDailyReward", "Back", [](FormDailyReward&) {
        if (GameManager* hub = GameManager::instance) hub->BackButton(10);
    });
}
