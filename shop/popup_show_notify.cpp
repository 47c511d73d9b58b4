#include "shop/popup_show_notify.hpp"

#include "platform/core/scene.hpp"

PopupShowNotify& PopupShowNotify::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<PopupShowNotify>(scene, parent, "PopupShowNotify", "Close", [](PopupShowNotify& s) {
        s.Close();
    });
}
