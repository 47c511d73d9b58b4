#include "screens/stand_in.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

namespace StandIn {

plat::GameObject& BuildFormObject(plat::Scene& scene, plat::GameObject* parent, const std::string& name,
                                  const std::string& buttonLabel, std::function<void()> onButton) {
    using plat::ui::RectSpec;
    plat::GameObject& panel = plat::ui::MakeRect(scene, parent, name, RectSpec::Stretch());
    plat::Text& title = plat::ui::MakeText(scene, &panel, "txtName", {{0, -40}, {600, 50}, {0.5f, 1}, {0.5f, 1}}, name, 30);
    title.raycastTarget = false;
    if (!buttonLabel.empty()) {
        plat::Button& button =
            plat::ui::MakeButton(scene, &panel, "btnClose", {{-20, -20}, {200, 70}, {1, 1}, {1, 1}, {1, 1}}, buttonLabel);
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
