// Layout of the road's screens in the states the one-screen-at-a-time check does not reach, on
// every screen class: the HUD during play (its pause button beside the six position buttons, and
// all it draws clear of the enemies standing at the positions) and the result screen with the
// double-coins offer, then with the certificate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/match_content.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "tests/game/screens/layout_rule.hpp"
#include "tests/game/screens/road_world.hpp"
#include "tests/support/screen_classes.hpp"

namespace {

using road_test::RoadWorld;
using screens_test::ExpectLayoutRule;
using testing_support::ScreenClass;

// After start-up, the tutorial done and today's login reward taken, on one screen class.
class RoadLayout : public testing::TestWithParam<ScreenClass> {
protected:
    RoadLayout() { w.StartUp(); }
    testing_support::ScreenOfClass screen{GetParam()};
    RoadWorld w{[] {
        plat::PlayerPrefs::SetInt("TutorialStep", 25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
    }};

    // From the menu into a match under way: the intro enemy shot, the HUD's play part shown.
    void StartPlaying() {
        w.Get<FormMenu>().Close();
        w.gc().StartIntro();
        w.Advance(1.3);
        const int p = w.StandingEnemy();
        ASSERT_GE(p, 0);
        w.gc().OnClickBtnTarget(p);
        w.Advance(0.5);
        ASSERT_TRUE(w.Get<FormGamePlay>().obj_Start->activeSelf());
    }
};

TEST_P(RoadLayout, TheHudDuringPlayKeepsThePauseButtonClearOfThePositionButtons) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ExpectLayoutRule(w.Get<FormGamePlay>().gameObject());
}

// An enemy standing at a position as the camera shows it: its figure's middle is the position,
// its height twice the half height, and its gun arm as wide to either side.
plat::Rect EnemyOnCanvas(const plat::Camera& camera, const plat::Canvas& canvas, plat::Vec3 position) {
    const float half = MatchContent::kEnemyHalfHeight;
    const plat::Vec2 lo = plat::WorldToCanvas(camera, canvas, position + plat::Vec3{-half, -half, 0});
    const plat::Vec2 hi = plat::WorldToCanvas(camera, canvas, position + plat::Vec3{half, half, 0});
    return plat::Rect::MinMax(lo, hi);
}

TEST_P(RoadLayout, TheHudStandsClearOfTheEnemiesAtEveryPosition) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    FormGamePlay& hud = w.Get<FormGamePlay>();
    const plat::Camera* camera = plat::Camera::main();
    const plat::Canvas* canvas = hud.gameObject().GetComponent<plat::RectTransform>()->canvas();
    ASSERT_TRUE(camera && canvas);
    // What the HUD draws: its pictures and texts, not the position buttons' tap areas over the field
    // nor the texts that pop up at the enemies.
    std::vector<plat::GameObject*> drawn;
    std::vector<plat::Graphic*> graphics;
    hud.gameObject().GetComponentsInChildren<plat::Graphic>(graphics);
    for (plat::Graphic* g : graphics) {
        const std::string path = g->gameObject().Path();
        if (!g->isActiveAndEnabled() || path.find("/Targets/") != std::string::npos || path.find("/TextLayer") != std::string::npos)
            continue;
        if (const auto* text = dynamic_cast<const plat::Text*>(g); text && text->text.empty()) continue;
        if (g->color.a <= 0) continue;
        drawn.push_back(&g->gameObject());
    }
    ASSERT_FALSE(drawn.empty());
    for (int position = 0; position < 6; ++position) {
        const plat::Rect enemy = EnemyOnCanvas(*camera, *canvas, w.gc().lstPos[static_cast<size_t>(position)]->transform().position());
        for (plat::GameObject* o : drawn)
            EXPECT_FALSE(screens_test::Overlap(screens_test::CanvasRectOf(*o), enemy)) << o->Path() << " over position " << position;
    }
}

TEST_P(RoadLayout, TheResultScreenWithTheOfferAndWithTheCertificate) {
    FormGameOver& over = w.Get<FormGameOver>();
    w.Get<FormMenu>().Close();
    w.Advance(0.4);
    over.indexRdMatchShowX2 = 1;
    w.gc().score = 123456;
    w.gc().coinEarned = 99999;
    over.Open();
    w.Advance(1.4);
    ASSERT_TRUE(over.btnClickInChar->gameObject().activeSelf());
    over.txtRank->text = " CALCULATING...";
    ExpectLayoutRule(over.gameObject());
    over.AddDoubleCoin();
    w.Advance(1);
    ASSERT_TRUE(over.img_Certificate->activeSelf());
    ExpectLayoutRule(over.gameObject());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RoadLayout, testing::ValuesIn(testing_support::kScreenClasses),
                         testing_support::ScreenClassName);

} // namespace
