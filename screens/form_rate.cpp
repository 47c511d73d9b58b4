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
    return StandIn::BuildScreen<FormRate>(scene, parent, "FormRate", "Later", [](FormRate& form) { form.Close(); });
}
