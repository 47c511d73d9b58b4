#pragma once
// A value between minValue and maxValue, set in code or by pressing and dragging along the slider.
// SetValue fires onValueChanged whenever the (clamped, rounded) value changes, also when called from
// code; SetValueWithoutNotify never fires it. The fill rectangle's and handle's anchors follow the value.
#include "platform/ui/button.hpp"

namespace plat {

class RectTransform;

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value mapped to [0, 1].
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void Awake() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();
    float value_ = 0;
};

} // namespace plat
