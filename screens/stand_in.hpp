#pragma once
// Placeholder screens for screens not built yet: a panel that shows the screen's name and has one
// button taking the exit the real screen's main control takes. The panel has no background, so
// it blocks no input beyond its own button.
#include <functional>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

namespace plat {
class Scene;
} // namespace plat

namespace StandIn {

// A placeholder's object under `parent` (hidden): a label with the screen's name and, unless
// `buttonLabel` is empty, one button "btnClose" calling `onButton`.
plat::GameObject& BuildFormObject(plat::Scene& scene, plat::GameObject* parent, const std::string& name,
                                  const std::string& buttonLabel, std::function<void()> onButton = {});
// The placeholder's button (null when it has none).
plat::Button* CloseButton(plat::GameObject& panel);

// A placeholder screen of class T: the panel with T on it, its button calling `exit(screen)`.
template <class T, class Exit>
T& BuildScreen(plat::Scene& scene, plat::GameObject* parent, const std::string& name, const std::string& buttonLabel,
               Exit exit) {
    plat::GameObject& panel = BuildFormObject(scene, parent, name, buttonLabel);
    T& screen = panel.AddComponent<T>();
    plat::Ref<T> self = screen.template ref<T>();
    if (plat::Button* button = CloseButton(panel))
        button->onClick.AddListener([self, exit] {
            if (T* s = self.get()) exit(*s);
        });
    return screen;
}

} // namespace StandIn
