#include "shop/popup_gift_pack.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

PopupGiftPack& PopupGiftPack::Build(plat::Scene& scene, plat::GameObject* parent) {
    PopupGiftPack& popup = StandIn::BuildScreen<PopupGiftPack>(scene, parent, "PopupGiftPack", "Close",
                                                               [](PopupGiftPack& s) { s.Close(); });
    for (int i = 0; i < 4; ++i) {
        plat::Text& row = plat::ui::MakeText(scene, &popup.gameObject(), "txtItem" + std::to_string(i),
                                             {{0, 120.0f - 50.0f * static_cast<float>(i)}, {300, 40}}, "", 26);
        row.raycastTarget = false;
        popup.lstTxtItems.push_back(row.ref<plat::Text>());
    }
    return popup;
}
