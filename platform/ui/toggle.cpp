/*
 * Holds one flag, mirrors it in a graphic, and notifies listeners on a real change.
 */
#include "platform/ui/toggle.hpp"

#include "platform/ui/graphic.hpp"

namespace plat {

void Toggle::Awake() { UpdateGraphic(); }

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    UpdateGraphic();
    // Runs last, so listeners find both flag and graphic already updated.
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    UpdateGraphic();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::UpdateGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

} // namespace plat
