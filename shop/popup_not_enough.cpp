#include "shop/popup_not_enough.hpp"

#include "platform/core/scene.hpp"

PopupNotEnough& PopupNotEnough::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<PopupNotEnough>(scene, parent, "PopupNotEnough", "Close", [](PopupNotEnough& s) {
        s.OnClickClose();
    });
}
