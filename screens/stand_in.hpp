#pragma once
// Placeholder screens for screens not built yet: a panel that shows the screen's name and has one
// button taking the exit the real screen's main control takes. The panel has no background, so
// it blocks no input beyond its own button.
#include <functional>
#include <string>

namespace plat {
class Button;
class GameObject;
class Scene;
} // namespace plat

namespace StandIn {

// A placeholder's object under `parent` (hidden): a label with the screen's name and, unless
// `buttonLabel` is empty, one button "btnClose" calling `onButton`.
plat::GameObject& BuildFormObject(plat::Scene& scene, plat::GameObject* parent, const std::string& name,
                                  const std::string& buttonLabel, std::function<void()> onButton = {});
// The placeholder's button (null when it has none).
plat::Button* CloseButton(plat::GameObject& panel);

} // namespace StandIn
