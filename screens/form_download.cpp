#include "screens/form_download.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

void FormDownload::Close() {
    if (GameController::instance) GameController::instance->ShowPopUpGameOver(0.5f);
    FormBase::Close();
}

FormDownload& FormDownload::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormDownload", "No thanks");
    FormDownload& form = panel.AddComponent<FormDownload>();
    plat::Ref<FormDownload> self = form.ref<FormDownload>();
    if (plat::Button* button = StandIn::CloseButton(panel))
        button->onClick.AddListener([self] {
            if (FormDownload* f = self.get()) f->Close();
        });
    return form;
}
