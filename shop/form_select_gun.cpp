#include "shop/form_select_gun.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "screens/form_menu.hpp"

void FormSelectGun::BuyItemSingle(ItemShop* item) { Record(item ? "BuyItemSingle" : "BuyItemSingle none"); }

void FormSelectGun::BackMenu() {
    Close();
    if (FormMenu* menu = scene().find<FormMenu>()) menu->Open();
}

FormSelectGun& FormSelectGun::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& panel = StandIn::BuildFormObject(scene, parent, "FormSelectGun", "Back");
    FormSelectGun& form = panel.AddComponent<FormSelectGun>();
    plat::Ref<FormSelectGun> self = form.ref<FormSelectGun>();
    if (plat::Button* button = StandIn::CloseButton(panel))
        button->onClick.AddListener([self] {
            if (FormSelectGun* f = self.get()) f->BackMenu();
        });
    return form;
}
