/*
 * Builds the pause dialog, a translucent backdrop with a panel that holds the title and two
 * buttons acting on the current GameController.
 */
#include "screens/form_pause.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/road_ui.hpp"

// Dereferences the parent, so unlike some factories taking a pointer it must not be given null.
FormPause& FormPause::Build(plat::Scene& scene, plat::GameObject* parent) { return BuildFormPause(scene, *parent); }

FormPause& BuildFormPause(plat::Scene& scene, plat::GameObject& canvas) {
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormPause");
    using RoadUi::RectSpec;
    plat::GameObject& form = RoadUi::MakeFormObject(scene, canvas, "FormPause", {0, 0, 0, 0.65f});
    FormPause& pause = form.AddComponent<FormPause>();

    plat::GameObject& panel = RoadUi::Picture(scene, &form, "panel", RectSpec::Centered(0, 0, 520, 420), "panel_dialog",
                                              {0.16f, 0.2f, 0.3f, 0.95f})
                                  .gameObject();
    // Title and buttons are children of the panel, so this one registered slide carries them all.
    pause.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, kTiming).ref<plat::SlideInOut>());
    plat::Text& title = RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 140, 440, 80), RoadContent::kPauseTitle, 56,
                                      {1, 0.85f, 0.3f, 1});
    title.bold = true;
    // Only asks the controller to unpause; nothing here closes the form. Both buttons look the
    // controller up when pressed and do nothing while there is no instance.
    RoadUi::ActionButton(scene, &panel, "btnResume", RectSpec::Centered(0, 20, 320, 90), "RESUME", "btn_green", [] {
        if (GameController* c = GameController::instance) c->PauseGame(false);
    });
    RoadUi::ActionButton(scene, &panel, "btnHome", RectSpec::Centered(0, -110, 320, 90), "HOME", "btn_orange", [] {
        if (GameController* c = GameController::instance) c->OutGame();
    });
    return pause;
}
