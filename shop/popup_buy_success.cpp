#include "shop/popup_buy_success.hpp"

#include "platform/core/scene.hpp"

PopupBuySuccess& PopupBuySuccess::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<PopupBuySuccess>(scene, parent, "PopupBuySuccess", "Close", [](PopupBuySuccess& s) {
        s.Close();
    });
}
