#pragma once
// A World with a 1280 x 720 screen, one canvas and helpers that tap through the input system.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/ui_builders.hpp"
#include "tests/support/process_state.hpp"
#include "tests/support/world.hpp"

namespace ui_testing {

inline void ExpectRect(const plat::Rect& got, const plat::Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

// Holds the screen at a size for its lifetime; the size every test expects after.
using ScreenSize = testing_support::HeldScreen;

class UiWorld {
public:
    std::vector<std::string> clicks; // names of the buttons clicked, in order (before the world)
    testing_support::World world;
    plat::GameObject& canvas = plat::ui::MakeCanvas(world.scene());

    plat::Scene& scene() { return world.scene(); }
    plat::InputSystem& input() { return scene().Extension<plat::InputSystem>(); }

    plat::Button& AddButton(const std::string& name, const plat::ui::RectSpec& place, plat::GameObject* parent = nullptr) {
        auto& b = plat::ui::MakeButton(scene(), parent ? parent : &canvas, name, place);
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // A press in one frame and the release in the next.
    void Tap(plat::Vec2 screenPoint) {
        input().PointerDown(screenPoint);
        world.Step();
        input().PointerUp(screenPoint);
        world.Step();
    }
    void Drag(plat::Vec2 from, plat::Vec2 to, int steps) {
        input().PointerDown(from);
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            input().PointerMove(from + (to - from) * t);
            world.Step();
        }
        input().PointerUp(to);
        world.Step();
    }
};

} // namespace ui_testing
