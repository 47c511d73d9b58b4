#pragma once
// Taps and clicks as a player makes them, for the screens fixtures: pointer down, a frame, pointer
// up, a frame, through hit testing and the input system. `Fixture` provides scene() and Step().
#include <string>

#include <gtest/gtest.h>

#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/input.hpp"

namespace screens_test {

template <class Fixture>
class PlayerTaps {
public:
    // A tap (down, then up a frame later) at a screen point.
    void Tap(plat::Vec2 screenPoint) {
        auto& input = self().scene().template Extension<plat::InputSystem>();
        input.PointerDown(screenPoint);
        self().Step();
        input.PointerUp(screenPoint);
        self().Step();
    }
    // A tap at the centre of the element at `path`; false (with the reason added to the test's
    // failures) when the tap would not reach it.
    bool Click(const std::string& path) {
        const plat::ClickCheck check = plat::CheckClick(self().scene(), path);
        if (!check.ok) {
            ADD_FAILURE() << "click " << path << ": " << check.error;
            return false;
        }
        Tap(check.screenPoint);
        return true;
    }
    // Whether a tap at the element's centre would reach it now.
    bool Reachable(const std::string& path) { return plat::CheckClick(self().scene(), path).ok; }

private:
    Fixture& self() { return static_cast<Fixture&>(*this); }
};

} // namespace screens_test
