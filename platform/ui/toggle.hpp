#pragma once
// An on/off switch: a click flips it. `graphic` (the check mark) is enabled while it is on.
#include "platform/ui/button.hpp"

namespace plat {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Graphic* graphic = nullptr;

    bool isOn() const { return isOn_; }
    // Fires onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Awake() override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void UpdateGraphic();
    bool isOn_ = true;
};

} // namespace plat
