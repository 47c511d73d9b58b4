// Layout of the road's screens in the states the one-screen-at-a-time check does not reach, on
// every screen class: the HUD during play (its pause button beside the six position buttons) and
// the result screen with the double-coins offer, then with the certificate.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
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
};

TEST_P(RoadLayout, TheHudDuringPlayKeepsThePauseButtonClearOfThePositionButtons) {
    w.Get<FormMenu>().Close();
    w.gc().StartIntro();
    w.Advance(1.3);
    const int p = w.StandingEnemy();
    ASSERT_GE(p, 0);
    w.gc().OnClickBtnTarget(p);
    w.Advance(0.5);
    ASSERT_TRUE(w.Get<FormGamePlay>().obj_Start->activeSelf());
    ExpectLayoutRule(w.Get<FormGamePlay>().gameObject());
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
