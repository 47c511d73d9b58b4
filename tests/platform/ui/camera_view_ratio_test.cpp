// A camera's aspect follows the screen until one is set; the view then maps its width to the
// whole screen (stretched). A bad aspect is ignored.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/game_object.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/screen.hpp"
#include "tests/support/world.hpp"

namespace {

TEST(CameraAspectTest, ASetAspectReplacesTheScreensUntilReset) {
    testing_support::World world;
    plat::Screen::SetSize(1280, 720);
    auto& camera = world.Create("Main Camera").AddComponent<plat::Camera>();
    camera.orthographicSize = 5;
    EXPECT_NEAR(camera.aspect(), 16.f / 9, 1e-6);
    camera.SetAspect(4.f / 3);
    EXPECT_NEAR(camera.aspect(), 4.f / 3, 1e-6);
    EXPECT_NEAR(camera.halfWidth(), 20.f / 3, 1e-5);
    // The right edge of the view (x = 20/3) is the right edge of the screen.
    EXPECT_NEAR(camera.WorldToScreenPoint({20.f / 3, 0, 0}).x, 1280, 1e-2);
    for (const float bad : {0.f, -1.f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        camera.SetAspect(bad);
        EXPECT_NEAR(camera.aspect(), 4.f / 3, 1e-6) << bad;
    }
    camera.ResetAspect();
    EXPECT_NEAR(camera.aspect(), 16.f / 9, 1e-6);
}

} // namespace
