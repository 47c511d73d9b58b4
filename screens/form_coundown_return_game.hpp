#pragma once
// The revive count-down: opened by the revive offer's gem button and by the revive video's grant.
// It counts "3", "2", "1", "Start!" a second apart and revives the player through the match
// controller 4 s after opening, then closes. Each opening counts a revive of all time: the
// tenth reveals achievement 52, the fiftieth achievement 53.
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"

namespace plat {
class Text;
}

class ConfigManager;

class FormCoundownReturnGame : public FormBase {
public:
    static constexpr int kStart = 4;
    static constexpr int kRevivesForFirst = 10, kFirstAchievement = 52;
    static constexpr int kRevivesForSecond = 50, kSecondAchievement = 53;
    static inline const char* const kStartText = "Start!";

    plat::Ref<ConfigManager> configManager; // null: ConfigManager::instance
    plat::Ref<plat::Text> txtCountdown;
    int count = 0;

    void OnOpen() override;
    void OnClose() override;

    // The count-down under `parent` (hidden): a light dimmer over the playfield and the number.
    static FormCoundownReturnGame& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    plat::Routine IECountDown();
};
