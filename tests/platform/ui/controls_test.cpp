// Buttons, toggles, sliders and the event lists behind them.
#include <gtest/gtest.h>

#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/platform/ui/ui_world.hpp"

namespace {

using plat::Vec2;
using plat::ui::RectSpec;

TEST(Event, ListenersRunInOrderAndCanBeRemovedWhileRunning) {
    plat::Event<int> e;
    std::vector<int> got;
    int second = 0;
    e.AddListener([&](int v) { got.push_back(v); });
    // The listener captures its id by reference because the id is known only once AddListener has
    // returned. It still records 10 in the first invoke, the listener after it is not skipped, and
    // the second invoke gives just 2 and 200.
    second = e.AddListener([&](int v) {
        got.push_back(v * 10);
        e.RemoveListener(second); // takes effect from the next invoke
    });
    e.AddListener([&](int v) { got.push_back(v * 100); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(got, (std::vector<int>{1, 10, 100, 2, 200}));
    EXPECT_EQ(e.listenerCount(), 2u);
    e.RemoveAllListeners();
    e.Invoke(3);
    EXPECT_EQ(got.size(), 5u);
}

// The recording vectors are declared before the world, so they outlive the controls whose
// listeners write to them.
class Controls : public ::testing::Test {
protected:
    std::vector<float> values;
    std::vector<bool> toggles;
    ui_testing::UiWorld ui;

    plat::Slider& MakeSlider() {
        // 400 wide, from x 440 to 840 on the screen.
        auto& o = plat::ui::MakeImage(ui.scene(), &ui.canvas, "volume", RectSpec::Centered(0, 0, 400, 40)).gameObject();
        auto& fill = plat::ui::MakeImage(ui.scene(), &o, "Fill", RectSpec::Stretch());
        auto& s = o.AddComponent<plat::Slider>();
        // The slider shows its value by moving the right anchor of this rectangle, so the fill has
        // to be a child stretched over the slider.
        s.fillRect = fill.rectTransform();
        s.onValueChanged.AddListener([this](float v) { values.push_back(v); });
        return s;
    }
};

TEST_F(Controls, SliderSetValueFiresWhenTheValueChangesAndWithoutNotifyNever) {
    auto& s = MakeSlider();
    s.SetValue(0.25f);
    s.SetValue(0.25f); // unchanged: no call
    s.SetValue(7);     // clamped to 1
    s.SetValueWithoutNotify(0.5f);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.f}));
    EXPECT_FLOAT_EQ(s.value(), 0.5f);
    // Setting without notifying skips the listeners but still updates the value and the fill.
    EXPECT_FLOAT_EQ(s.fillRect->anchorMax.x, 0.5f);
}

TEST_F(Controls, SliderWholeNumbersRoundWithinItsRange) {
    auto& s = MakeSlider();
    s.minValue = 1;
    s.maxValue = 5;
    struct Case {
        float in, out, normalized;
    };
    // The normalized value is (value - min) / (max - min): 2.4 rounds to 2, and (2 - 1) / 4 =
    // 0.25. Inputs outside the range end at 1 or 5.
    for (const Case c : {Case{2.4f, 2, 0.25f}, Case{2.6f, 3, 0.5f}, Case{-3, 1, 0}, Case{99, 5, 1}}) {
        s.wholeNumbers = true;
        s.SetValue(c.in);
        EXPECT_FLOAT_EQ(s.value(), c.out) << c.in;
        EXPECT_FLOAT_EQ(s.normalizedValue(), c.normalized) << c.in;
    }
}

TEST_F(Controls, SliderFollowsThePointer) {
    auto& s = MakeSlider();
    // The position is measured from the left edge: (540 - 440) / 400 = 0.25. Each pointer event is
    // followed by a step, which handles it.
    ui.input().PointerDown({540, 360}); // a quarter along
    ui.world.Step();
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    ui.input().PointerMove({740, 360});
    ui.world.Step();
    ui.input().PointerMove({2000, 360}); // past the end
    ui.world.Step();
    ui.input().PointerUp({2000, 360});
    ui.world.Step();
    // The release makes a fourth step but no fourth call, since the value is already 1.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.f}));
}

TEST_F(Controls, NonInteractableSliderIgnoresThePointer) {
    auto& s = MakeSlider();
    s.interactable = false;
    // The same point gives 0.25 on an interactable slider, so a value of 0 shows that the tap was
    // ignored.
    ui.Tap({540, 360});
    EXPECT_FLOAT_EQ(s.value(), 0);
    EXPECT_TRUE(values.empty());
}

TEST_F(Controls, ToggleFlipsOnClickAndShowsItsMark) {
    auto& box = plat::ui::MakeImage(ui.scene(), &ui.canvas, "sound", RectSpec::Centered(0, 0, 80, 80));
    auto& mark = plat::ui::MakeImage(ui.scene(), &box.gameObject(), "Checkmark", RectSpec::Stretch());
    auto& t = box.gameObject().AddComponent<plat::Toggle>();
    t.graphic = &mark;
    t.onValueChanged.AddListener([this](bool on) { toggles.push_back(on); });
    EXPECT_TRUE(t.isOn());

    ui.Tap({640, 360});
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(mark.enabled());
    t.SetIsOn(false); // unchanged: no call
    t.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.enabled());
    // This stops taps but not code: the SetIsOn below still changes the value and makes the second
    // recorded call.
    t.interactable = false;
    ui.Tap({640, 360});
    EXPECT_TRUE(t.isOn());
    t.SetIsOn(false);
    EXPECT_EQ(toggles, (std::vector<bool>{false, false}));
}

TEST_F(Controls, ButtonPressInCodeHonoursInteractable) {
    auto& b = ui.AddButton("b", RectSpec::Centered(0, 0, 10, 10));
    EXPECT_EQ(b.targetGraphic, b.GetComponent<plat::Graphic>());
    b.Press();
    b.interactable = false;
    b.Press();
    b.interactable = true;
    b.SetEnabled(false);
    b.Press();
    // Only the first press counts; the second meets a button that is not interactable, the third
    // one that is disabled.
    EXPECT_EQ(ui.clicks, (std::vector<std::string>{"b"}));
}

} // namespace
