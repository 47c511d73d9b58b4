#include "shop/popup_buy_costume.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_builders.hpp"

PopupBuyCostume& PopupBuyCostume::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "PopupBuyCostume", "Close");
    PopupBuyCostume& form = panel.AddComponent<PopupBuyCostume>();
    plat::Ref<PopupBuyCostume> self = form.ref<PopupBuyCostume>();
    if (plat::Button* button = StandIn::CloseButton(panel))
        button->onClick.AddListener([self] {
            if (PopupBuyCostume* f = self.get()) f->Close();
        });
    // The cover sits beside the popup so that it can show while the popup is hidden.
    plat::Image& cover = plat::ui::MakeImage(scene, parent, "objLoadingTry", plat::ui::RectSpec::Stretch(), "",
                                             plat::Color{0, 0, 0, 0.8f});
    cover.gameObject().SetActive(false);
    form.objLoadingTry = cover.gameObject().ref();
    return form;
}
