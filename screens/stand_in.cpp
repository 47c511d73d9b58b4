#include "screens/stand_in.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

namespace StandIn {

plat::GameObject& BuildFormObject(plat::Scene& scene, plat::GameObject* parent, const std::string& name,
                                  const std::string& buttonLabel, std::function<void()> onButton) {
    using plat::ui::RectSpec;
    // The panel fills its parent but catches nothing; only the card's button does. The card sits
    // in the bottom-right corner, where the menu (which several of these open over) has no control.
    plat::GameObject& panel = plat::ui::MakeRect(scene, parent, name, RectSpec::Stretch());
    plat::Image& card = plat::ui::MakeImage(scene, &panel, "card", {{-20, 12}, {400, 110}, {1, 0}, {1, 0}, {1, 0}},
                                            "panel_standin", {0.12f, 0.14f, 0.2f, 0.92f});
    card.raycastTarget = false;
    plat::Text& title = plat::ui::MakeText(scene, &card.gameObject(), "txtName", {{0, -4}, {380, 36}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
                                           name, 26);
    title.color = {1, 1, 1, 1};
    title.raycastTarget = false;
    if (!buttonLabel.empty()) {
        plat::Button& button = plat::ui::MakeButton(scene, &panel, "btnClose", {{-220, 20}, {200, 56}, {1, 0}, {1, 0}, {0.5f, 0}},
                                                    buttonLabel, "btn_standin");
        if (onButton) button.onClick.AddListener(std::move(onButton));
    }
    panel.SetActive(false);
    return panel;
}

plat::Button* CloseButton(plat::GameObject& panel) {
    plat::GameObject* button = panel.ChildByName("btnClose");
    return button ? button->GetComponent<plat::Button>() : nullptr;
}

} // namespace StandIn
