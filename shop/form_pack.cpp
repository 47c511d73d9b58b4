#include "shop/form_pack.hpp"

#include "platform/core/scene.hpp"
#include "screens/game_manager.hpp"

void FormPack::Close() {
    idPack = 0;
    isOffTab = false;
    idShow = 0;
    FormBase::Close();
}

FormPack& FormPack::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormPack>(scene, parent, "FormPack", "Close", [](FormPack&) {
        if (GameManager* hub = GameManager::instance) hub->ClosePack();
    });
}
