#include "shop/popup_buy_all.hpp"

#include "platform/core/scene.hpp"

PopupBuyAll& PopupBuyAll::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<PopupBuyAll>(scene, parent, "PopupBuyAll", "Close", [](PopupBuyAll& s) {
        s.Close();
    });
}
