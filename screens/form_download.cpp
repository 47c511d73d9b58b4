#include "screens/form_download.hpp"

#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

void FormDownload::Close() {
    if (GameController::instance) GameController::instance->ShowPopUpGameOver(0.5f);
    FormBase::Close();
}

FormDownload& FormDownload::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormDownload>(scene, parent, "FormDownload", "No thanks", [](FormDownload& form) { form.Close(); });
}
