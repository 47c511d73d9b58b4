#include "screens/form_select_map.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

void FormSelectMap::Close() {
    idMap = 0;
    FormBase::Close();
}

void FormSelectMap::Play() {
    Record("Play");
    if (auto* bg = bgMap.get()) bg->SetActive(true);
    if (GameController* controller = GameController::instance) controller->StartIntro();
    Close();
}

FormSelectMap& FormSelectMap::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormSelectMap", "Play");
    FormSelectMap& form = panel.AddComponent<FormSelectMap>();
    plat::Ref<FormSelectMap> self = form.ref<FormSelectMap>();
    if (plat::Button* button = StandIn::CloseButton(panel))
        button->onClick.AddListener([self] {
            if (FormSelectMap* f = self.get()) f->Play();
        });
    return form;
}
