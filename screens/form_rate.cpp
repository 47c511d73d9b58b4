#include "screens/form_rate.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "screens/form_download.hpp"
#include "screens/screen_lookup.hpp"

void FormRate::Close() {
    FormBase::Close();
    GameController* controller = GameController::instance;
    if (!controller) return;
    controller->CheckShowDownload();
    const FormDownload* download = Screens::Find<FormDownload>(scene());
    if (!download || !download->isOpened) controller->ShowPopUpGameOver(0.5f);
}

FormRate& FormRate::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormRate", "Later");
    FormRate& form = panel.AddComponent<FormRate>();
    plat::Ref<FormRate> self = form.ref<FormRate>();
    if (plat::Button* button = StandIn::CloseButton(panel))
        button->onClick.AddListener([self] {
            if (FormRate* f = self.get()) f->Close();
        });
    return form;
}
