#include "screens/form_tutorial.hpp"

#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_menu.hpp"
#include "screens/game_manager.hpp"
#include "screens/screen_lookup.hpp"

void FormTutorial::SaveID() {
    Record("SaveID " + std::to_string(idTut));
    plat::PlayerPrefs::SetInt(keySave, idTut);
}

void FormTutorial::OnClickContinue() {
    ++idTut;
    SaveID();
    RenderItem();
}

void FormTutorial::SkipTutorial() {
    Record("SkipTutorial");
    idTut = TutorialSteps::kDone;
    SaveID();
    GameManager* hub = GameManager::instance;
    FormDailyReward* daily = Screens::Find<FormDailyReward>(scene());
    const FormMenu* menu = Screens::Find<FormMenu>(scene());
    if (hub && daily && !daily->hasGifted && menu && menu->isOpened && !hub->isOpenedDaily) {
        daily->Open();
        hub->isOpenedDaily = true;
    }
    Close();
}

FormTutorial& FormTutorial::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormTutorial>(scene, parent, "FormTutorial", "Skip", [](FormTutorial& form) { form.SkipTutorial(); });
}
