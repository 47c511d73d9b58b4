// Screen-ratio classes, the camera view's size, the spawners' placement per class, the position
// buttons over the positions, and the background fitting with its debug shake.
#include <cmath>

#include <gtest/gtest.h>

#include "match/camera_shake.hpp"
#include "match/enemy.hpp"
#include "match/match_content.hpp"
#include "match/screen_ratio.hpp"
#include "match_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "screens/form_tutorial.hpp"
#include "tests/support/screen_classes.hpp"

namespace match_test {
namespace {

// Builds a match at many window sizes and checks what is derived from the shape of the view. The
// window's ratio becomes a text and a class number, the class decides whether the spawners move or
// keep their scene places, the position buttons follow the spawners through the camera and canvas,
// and the backgrounds are stretched to the view. The results are read from static members that the
// running match fills in, so the tests build one MatchWorld at a time and let it go before the
// next.
TEST(ScreenRatio, ClassesByTheRatioText) {
    struct Case {
        int width, height;
        const char* text;
        int index;
    };
    // The class goes by the two-decimal text: 1850x900 is 2.0556, reads 2.06 and falls back to
    // class 4, while 2050x1000 reads 2.05 and is class 5.
    const Case cases[] = {
        {1280, 720, "1.78", 4},  {1600, 1200, "1.33", 1}, {1500, 1000, "1.50", 2}, {1600, 1000, "1.60", 3},
        {1800, 900, "2.00", 5},  {1850, 900, "2.06", 4},  {1950, 900, "2.17", 4},  {2050, 1000, "2.05", 5},
        {2110, 1000, "2.11", 5},
        // Narrower than 16:9 between the classes: the narrower class; narrower than 4:3: 4:3.
        {1400, 1000, "1.40", 1}, {1550, 1000, "1.55", 2}, {1700, 1000, "1.70", 3}, {1280, 1024, "1.25", 1},
        {1000, 1000, "1.00", 1}, {1000, 1600, "0.62", 1},
        // Wider than 16:9 and no class: the 16:9 placement, which their wider view holds.
        {1900, 1000, "1.90", 4}, {2400, 1080, "2.22", 4}, {3200, 1000, "3.20", 4},
    };
    for (const Case& c : cases) {
        MatchWorld m(c.width, c.height);
        // Stops the test before the pointer is used if no instance has registered itself.
        ASSERT_NE(SetAspectRatio::current, nullptr);
        EXPECT_EQ(SetAspectRatio::current->screenRatio, c.text) << c.width << "x" << c.height;
        EXPECT_EQ(SetAspectRatio::current->indexScreen, c.index) << c.width << "x" << c.height;
    }
}

TEST(ScreenRatio, TheSizesTheLayoutTestsUseFallInTheirClasses) {
    for (const testing_support::ScreenClass& c : testing_support::kScreenClasses) {
        MatchWorld m(c.width, c.height);
        ASSERT_NE(SetAspectRatio::current, nullptr);
        EXPECT_EQ(SetAspectRatio::current->screenRatio, c.ratioText) << c;
        EXPECT_EQ(SetAspectRatio::current->indexScreen, c.indexScreen) << c;
    }
}

TEST(ScreenRatio, TheViewSizeInWorldUnits) {
    MatchWorld m(2000, 1000);
    // The camera is 10 units high whatever the window, and the width follows the ratio: 10 * 2000
    // / 1000 = 20.
    EXPECT_FLOAT_EQ(SetAspectRatio::CAMERA_HEIGHT, 10);
    EXPECT_FLOAT_EQ(SetAspectRatio::CAMERA_WIDTH, 20);
}

TEST(ScreenRatio, ASecondInstanceRemovesItself) {
    MatchWorld m;
    SetAspectRatio* first = SetAspectRatio::current;
    m.scene().CreateObject("another").AddComponent<SetAspectRatio>();
    m.Step();
    EXPECT_EQ(SetAspectRatio::current, first);
    // The whole extra object goes, not just its component, and the first instance stays the
    // current one.
    EXPECT_EQ(m.scene().FindPath("another"), nullptr);
}

TEST(Spawners, OnATwoToOneViewThePositionsMoveToTheEdges) {
    MatchWorld m(2000, 1000);
    // Positions 0 to 2 run down the left side and 3 to 5 down the right. Each is a fixed distance
    // from an edge: with half the width at 10, position 0 stands at -10 + 2.66889 = -7.33111 and
    // position 1 at -10 + 1.446445 = -8.553555.
    const plat::Vec3 expected[] = {{-7.33111f, 3.297771f}, {-8.553555f, -0.062712f}, {-8.341111f, -3.77f},
                                   {7.33111f, 3.297771f},  {8.553555f, -0.062712f},  {8.341111f, -3.77f}};
    for (int p = 0; p < 6; ++p) {
        const plat::Vec3 at = m.spawner(p).transform().position();
        EXPECT_NEAR(at.x, expected[p].x, 1e-4) << p;
        EXPECT_NEAR(at.y, expected[p].y, 1e-4) << p;
    }
}

TEST(Spawners, SixteenToNineAndSixteenToTenKeepTheScenePositions) {
    // 1950x900 is wider than 2:1, yet its text 2.17 puts it in class 4, so it keeps the scene's
    // positions like a 16:9 window.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {1600, 1000}, {1950, 900}}) {
        MatchWorld m(w, h);
        for (int p = 0; p < 6; ++p) {
            const plat::Vec3 at = m.spawner(p).transform().position();
            const plat::Vec3 scene = MatchContent::SpawnerScenePosition(p);
            EXPECT_FLOAT_EQ(at.x, scene.x) << w << "x" << h << " position " << p;
            EXPECT_FLOAT_EQ(at.y, scene.y) << w << "x" << h << " position " << p;
        }
    }
    // The scene's positions are the formulas on a 16:9 view of the 10-unit camera.
    const plat::Vec3 p0 = MatchContent::SpawnerScenePosition(0);
    // Worked out, the left edge is at -8.88889 and the position at -6.22; the tolerance allows for
    // float rounding.
    EXPECT_NEAR(p0.x, -10.f * 16 / 9 / 2 + 2.66889f, 1e-5);
    EXPECT_NEAR(p0.y, 5 - 1.702229f, 1e-5);
}

TEST(Spawners, FourToThreeAndThreeToTwoMoveThemToo) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1600, 1200}, {1500, 1000}}) {
        MatchWorld m(w, h);
        // Half of the 10-unit height times the ratio: about 6.667 for 4:3 and 7.5 for 3:2, which
        // puts position 4 at about 5.220 and 6.054.
        const float halfWidth = 5.f * static_cast<float>(w) / static_cast<float>(h);
        EXPECT_NEAR(m.spawner(4).transform().position().x, halfWidth - 1.446445f, 1e-4) << w << "x" << h;
        EXPECT_NEAR(m.spawner(2).transform().position().y, -5 + 1.23f, 1e-4) << w << "x" << h;
    }
}

TEST(Spawners, EveryPositionStandsInsideTheViewOnEveryShape) {
    for (const testing_support::ScreenClass& c : testing_support::kScreenClasses) {
        MatchWorld m(c.width, c.height);
        const float halfWidth = SetAspectRatio::CAMERA_WIDTH / 2, halfHeight = SetAspectRatio::CAMERA_HEIGHT / 2;
        for (int p = 0; p < 6; ++p) {
            const plat::Vec3 at = m.spawner(p).transform().position();
            // Sideways a position must keep half a unit from the edge; up and down it only has to
            // be inside.
            EXPECT_LT(std::abs(at.x), halfWidth - 0.5f) << c << " position " << p;
            EXPECT_LT(std::abs(at.y), halfHeight) << c << " position " << p;
        }
    }
}

// The tutorial's two hints over the intro enemy, wherever it stands: every part of them on screen.
TEST(TutorialHints, StayInsideTheViewAtEveryFirstSpawnOnEveryShape) {
    // Draws of the first-spawn weights (0..5 of 15) that pick positions 1 to 5.
    const std::pair<double, int> draws[] = {{0.0, 1}, {0.1, 2}, {0.3, 3}, {0.5, 4}, {0.9, 5}};
    // With weights 0 to 5 the running sums are 0, 1, 3, 6, 10 and 15. A draw of 0.3 lands on 4.5,
    // between 3 and 6, and so picks position 3; position 0 has no weight and cannot be drawn.
    for (const testing_support::ScreenClass& c : testing_support::kScreenClasses) {
        for (const auto& [u, position] : draws) {
            SCOPED_TRACE(testing::Message() << c << " position " << position);
            MatchWorld m(c.width, c.height);
            FormTutorial& tutorial = *m.scene().find<FormTutorial>();
            tutorial.idTut = 6;
            // The draw has to be queued before the intro starts, since the intro's spawn uses it
            // up.
            m.Script({u});
            m.StartIntroAndWait();
            // Confirms that the draw led to the wanted position; otherwise the hints would be
            // measured at another place than the trace names.
            ASSERT_EQ(m.gc().idrdTut, position);
            tutorial.RenderItem();
            m.Step();
            Enemy* enemy = m.enemy(position);
            ASSERT_NE(enemy, nullptr);
            const plat::Vec3 eye = m.match.camera->transform().position();
            const float halfWidth = SetAspectRatio::CAMERA_WIDTH / 2, halfHeight = SetAspectRatio::CAMERA_HEIGHT / 2;
            for (size_t i = 0; i < 2; ++i) {
                // The two hints are expected as the enemy's first two children, so the order of
                // its children matters here.
                const plat::GameObject* hint = enemy->gameObject().Child(i);
                ASSERT_TRUE(hint && hint->activeInHierarchy());
                const plat::SpriteInfo sprite = plat::Sprites::Get(hint->GetComponent<plat::SpriteRenderer>()->sprite);
                const plat::Vec3 at = hint->transform().position(), scale = hint->transform().lossyScale();
                // Half the drawn size, taken from the sprite's size and the scale inherited from
                // all parents. The scale's sign is dropped because a mirrored hint has a negative
                // one.
                const float w = sprite.worldWidth() * std::abs(scale.x) / 2, h = sprite.worldHeight() * std::abs(scale.y) / 2;
                EXPECT_GE(at.x - w, eye.x - halfWidth) << hint->name();
                EXPECT_LE(at.x + w, eye.x + halfWidth) << hint->name();
                EXPECT_GE(at.y - h, eye.y - halfHeight) << hint->name();
                EXPECT_LE(at.y + h, eye.y + halfHeight) << hint->name() << " is cut off at the top";
            }
        }
    }
}

TEST(PositionButtons, EachButtonSitsOverItsPositionOnEveryRatio) {
    for (const testing_support::ScreenClass& c : testing_support::kScreenClasses) {
        const int w = c.width, h = c.height;
        MatchWorld m(w, h);
        m.match.hud->Open();
        m.Advance(0.31); // faded in: its input is on
        const plat::Camera& camera = *m.match.camera;
        const plat::Canvas& canvas = *m.match.canvas->GetComponent<plat::Canvas>();
        for (int p = 0; p < 6; ++p) {
            // The expected centre is computed from the spawner's real position, so the buttons
            // must follow when a class moves the spawners.
            const plat::Vec2 expected = plat::WorldToCanvas(camera, canvas, m.spawner(p).transform().position());
            const plat::Vec2 centre = m.match.buttons[static_cast<size_t>(p)]->gameObject()
                                          .GetComponent<plat::RectTransform>()->CanvasCenter();
            EXPECT_NEAR(centre.x, expected.x, 0.01) << w << "x" << h << " position " << p;
            EXPECT_NEAR(centre.y, expected.y, 0.01) << w << "x" << h << " position " << p;
        }
        // A window resized later: the buttons follow the new mapping.
        plat::Screen::SetSize(w + 200, h);
        // The buttons are placed anew during a frame, not inside the size change, so one has to
        // run before reading them.
        m.Step();
        const plat::Vec2 moved = plat::WorldToCanvas(camera, canvas, m.spawner(5).transform().position());
        const plat::Vec2 now = m.match.buttons[5]->gameObject().GetComponent<plat::RectTransform>()->CanvasCenter();
        EXPECT_NEAR(now.x, moved.x, 0.01) << "after a resize";
        EXPECT_NEAR(now.y, moved.y, 0.01) << "after a resize";
        // A press on a position button is a tap on its position.
        m.gc().isIntroed = true;
        // The match is marked as running by hand, without playing the intro. No enemy stands at
        // position 2, so the press counts as one miss there.
        m.gc().isStarted = true;
        m.match.buttons[2]->Press();
        EXPECT_EQ(m.gc().countMiss, 1);
        EXPECT_EQ(m.gc().idClick, 2);
    }
}

TEST(CameraShake, TheBackgroundsCoverTheView) {
    MatchWorld m(2000, 1000);
    auto* shake = CameraShake::instance;
    ASSERT_NE(shake, nullptr);
    EXPECT_FLOAT_EQ(shake->height, 10);
    EXPECT_FLOAT_EQ(shake->width, 20);
    for (const auto& ref : shake->lstSprSize) {
        const plat::SpriteInfo info = plat::Sprites::Get(ref->sprite);
        // Width and height are fitted separately, so a background of another shape is stretched to
        // 20 by 10 rather than cropped.
        EXPECT_NEAR(ref->transform().localScale.x * info.worldWidth(), 20, 1e-4) << ref->sprite;
        EXPECT_NEAR(ref->transform().localScale.y * info.worldHeight(), 10, 1e-4) << ref->sprite;
    }
}

TEST(CameraShake, TheViewSizeItPublishesGoesWithTheTest) {
    {
        MatchWorld m(2000, 1000);
        ASSERT_FLOAT_EQ(CameraShake::CAMERA_WIDTH, 20);
    }
    // Leaving the inner block destroys the world, which must also reset these static values, or
    // the next test would start with an old view size and a dangling instance.
    EXPECT_EQ(CameraShake::CAMERA_WIDTH, 0);
    EXPECT_EQ(CameraShake::CAMERA_HEIGHT, 0);
    EXPECT_EQ(CameraShake::instance, nullptr);
}

TEST(CameraShake, AShakeFadesOutAndOnlyOneRuns) {
    MatchWorld m;
    auto& shake = *CameraShake::instance;
    shake.haveRota = true;
    shake.ShakeCamera(2, 0.5f);
    EXPECT_TRUE(shake.isRunning);
    m.Step(3);
    // Read after three frames, when part of the shake has faded, because the second call builds on
    // what is left and not on the first call's full 2.
    const float amount = shake.shakeAmount;
    shake.ShakeCamera(1, 0.2f); // adds to the running shake, no second routine
    EXPECT_NEAR(shake.startAmount, amount + 1, 1e-5);
    // The limit turns a shake that never ends into a failed check below instead of a test that
    // hangs.
    int frames = 0;
    while (shake.isRunning && frames < 2000) m.Step(), ++frames;
    EXPECT_FALSE(shake.isRunning);
    EXPECT_EQ(shake.shakeAmount, 0);
    EXPECT_EQ(shake.shakeDuration, 0);
    EXPECT_EQ(shake.rotation, (plat::Vec3{60, 0, 0}));
}

} // namespace
} // namespace match_test
