#include "shop/popup_gift_pack.hpp"

#include "platform/core/scene.hpp"

PopupGiftPack& PopupGiftPack::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<PopupGiftPack>(scene, parent, "PopupGiftPack", "Close", [](PopupGiftPack& s) {
        s.Close();
    });
}
