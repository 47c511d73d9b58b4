#pragma once
// A tap target: a click calls onClick when the button is interactable and no canvas group above
// switches interaction off. A button catches taps in either case.
#include "platform/ui/events.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/core/behaviour.hpp"

namespace plat {

class Graphic;

// Shared by buttons, toggles and sliders.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    // interactable, enabled, active, and allowed by the canvas groups above.
    bool IsInteractable() const;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    Graphic* targetGraphic = nullptr; // the image that shows the button (the object's own by default)

    void Awake() override;
    void OnPointerClick(const PointerEvent& e) override;
    // Does what a click does (nothing when not interactable).
    void Press();
};

} // namespace plat
