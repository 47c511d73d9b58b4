#include "screens/form_menu.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

void FormMenu::Play() {
    Record("Play");
    Close();
    if (GameController* controller = GameController::instance) {
        controller->ResetGame();
        controller->StartIntro();
    }
}

FormMenu& FormMenu::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormMenu", "Play");
    FormMenu& form = panel.AddComponent<FormMenu>();
    plat::Ref<FormMenu> self = form.ref<FormMenu>();
    if (plat::Button* button = StandIn::CloseButton(panel))
        button->onClick.AddListener([self] {
            if (FormMenu* f = self.get()) f->Play();
        });
    return form;
}
