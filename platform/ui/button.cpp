/*
 * Lets a press reach onClick only while the button and its canvas groups allow interaction; clicks
 * and direct calls share that check.
 */
#include "platform/ui/button.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"

namespace plat {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

void Button::Awake() {
    // A graphic assigned before Awake is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace plat
