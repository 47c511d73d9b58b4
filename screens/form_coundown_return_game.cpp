/*
 * Runs a count-down as a routine and, when it runs out, revives the player through the match
 * controller and closes the form. OnOpen books the revive and starts the routine; the routine ends
 * by calling Close, whose own step clears the text. Both work on `count`, which the routine sets
 * afresh at its start, so an earlier opening leaves nothing behind.
 */
#include "screens/form_coundown_return_game.hpp"

#include <string>

#include "core/achievement_reveal.hpp"
#include "core/config_manager.hpp"
#include "match/game_controller.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"
#include "screens/road_ui.hpp"

void FormCoundownReturnGame::OnOpen() {
    FormBase::OnOpen();
    if (ConfigManager* store = configManager ? configManager.get() : ConfigManager::instance) {
        // The add saturates, so a counter at its maximum stays there. The equality tests below ask
        // for an achievement as the total arrives at 10 or 50, not on later revives.
        const int revives = plat::SaturatingAdd(store->TimesRevive(), 1);
        store->SetTimesRevive(revives);
        if (revives == kRevivesForFirst) RevealAchievement(kFirstAchievement, store);
        if (revives == kRevivesForSecond) RevealAchievement(kSecondAchievement, store);
    }
    StartCoroutine(IECountDown());
}

plat::Routine FormCoundownReturnGame::IECountDown() {
    count = kStart;
    while (true) {
        // Tested before the decrement: 4 shows 3, then 2, 1 and, at 0, the start text, which also
        // stays for a second before the revive.
        if (count <= 0) {
            if (GameController* controller = GameController::instance) controller->RebornChar();
            Close();
            co_return;
        }
        --count;
        RoadUi::SetText(txtCountdown, count <= 0 ? std::string(kStartText) : std::to_string(count));
        co_await plat::Wait(1);
    }
}

void FormCoundownReturnGame::OnClose() {
    count = 0;
    RoadUi::SetText(txtCountdown, "");
    FormBase::OnClose();
}

FormCoundownReturnGame& FormCoundownReturnGame::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    plat::GameObject& form = RoadUi::MakeFormObject(scene, *parent, "FormCoundownReturnGame", {0, 0, 0, 0.3f});
    FormCoundownReturnGame& countdown = form.AddComponent<FormCoundownReturnGame>();
    plat::Text& number = RoadUi::Label(scene, &form, "txtCountdown", RectSpec::Centered(0, 40, 600, 220), "", 160, {1, 0.9f, 0.3f, 1});
    number.bold = true;
    countdown.txtCountdown = number.ref<plat::Text>();
    return countdown;
}
