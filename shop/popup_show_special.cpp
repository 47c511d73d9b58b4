#include "shop/popup_show_special.hpp"

#include "platform/core/scene.hpp"

PopupShowSpecial& PopupShowSpecial::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<PopupShowSpecial>(scene, parent, "PopupShowSpecial", "Close", [](PopupShowSpecial& s) {
        s.Close();
    });
}
