#pragma once
// The frame shared by the game's popups: a full-screen dimmer that catches taps (so nothing
// beneath a popup can be pressed), a centred panel that slides in, and an OK button on it.
#include <string>

#include "platform/core/math.hpp"

namespace plat {
class Button;
class GameObject;
class Scene;
class SlideInOut;
} // namespace plat

class PopupBase;

namespace PopupLayout {

struct Frame {
    plat::GameObject* root = nullptr;  // the popup's object (hidden)
    plat::GameObject* panel = nullptr; // the sliding panel
    plat::Button* ok = nullptr;
};

// Builds the frame under `parent`; the caller adds the popup component to `root` and then calls
// Bind to wire its OK button and slide.
Frame Build(plat::Scene& scene, plat::GameObject* parent, const std::string& name, plat::Vec2 panelSize,
            const std::string& okLabel);
void Bind(PopupBase& popup, const Frame& frame);

} // namespace PopupLayout
