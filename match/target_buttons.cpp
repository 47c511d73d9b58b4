/*
 * Compares the screen size with the one last placed for on each frame, so the camera projection
 * runs only on a change or when the component is enabled.
 */
#include "match/target_buttons.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/screen.hpp"

void TargetButtonLayout::Update() {
    if (plat::Screen::width() != placedWidth_ || plat::Screen::height() != placedHeight_) Place();
}

void TargetButtonLayout::Place() {
    placedWidth_ = plat::Screen::width();
    placedHeight_ = plat::Screen::height();
    const plat::Camera* cam = camera.get();
    const plat::Canvas* onto = canvas.get();
    if (!cam || !onto) return;
    // Buttons and positions pair up by index; entries beyond the shorter list stay where they are.
    for (size_t i = 0; i < buttons.size() && i < positions.size(); ++i) {
        plat::RectTransform* button = buttons[i].get();
        const plat::GameObject* position = positions[i].get();
        if (!button || !position) continue;
        button->SetCanvasPivot(plat::WorldToCanvas(*cam, *onto, position->transform().position()));
    }
}
