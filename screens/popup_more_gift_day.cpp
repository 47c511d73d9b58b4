#include "screens/popup_more_gift_day.hpp"

#include "platform/core/scene.hpp"

PopupMoreGiftDay& PopupMoreGiftDay::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<PopupMoreGiftDay>(scene, parent, "PopupMoreGiftDay", "Close", [](PopupMoreGiftDay& s) {
        s.Close();
    });
}
