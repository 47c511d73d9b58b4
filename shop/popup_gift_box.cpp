#include "shop/popup_gift_box.hpp"

#include "platform/core/scene.hpp"

PopupGiftBox& PopupGiftBox::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<PopupGiftBox>(scene, parent, "PopupGiftBox", "Close", [](PopupGiftBox& s) {
        s.CloseBtn();
    });
}
