// The box screen and its reward popup keep the layout rule on every screen class, as they look
// in use: both tabs with their free buttons, a box opening with its reward and counter, and the
// reward popup with ten rows, two of them with their equip buttons; the tenfold counter above the
// popup while its rows come in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shop/form_open_box.hpp"
#include "shop/open_box_control.hpp"
#include "shop/popup_gift_box.hpp"
#include "tests/game/screens/game_world.hpp"
#include "tests/game/screens/layout_rule.hpp"
#include "tests/support/screen_classes.hpp"

namespace {

using namespace BoxContent;
using testing_support::ScreenClass;

class BoxLayout : public testing::TestWithParam<ScreenClass> {
protected:
    BoxLayout()
        : game({{"TutorialStep", 25}, {"hasGiftDaily", 1}, {"CountBoxNormal", 1}, {"CountBoxEpic", 1}, {"Coins", 9000}},
               GetParam().width, GetParam().height) {
        game.StartUp();
        game.hub().OpenBox();
        game.Advance(1);
    }
    FormOpenBox& boxes() { return *game.hub().formOpenBox; }
    screens_test::GameWorld game;
};

TEST_P(BoxLayout, BothTabsAndAnOpeningKeepTheirButtonsApartAndTextsOnTheCanvas) {
    ASSERT_TRUE(boxes().isOpened);
    screens_test::ExpectLayoutRule(boxes().gameObject());
    boxes().SelectTabBox(1);
    screens_test::ExpectLayoutRule(boxes().gameObject());
    plat::Random::Script({0, 150});
    boxes().OpenEpiclBox(0);
    game.Advance(kStartSeconds + boxes().lstObjBoxs[kEpicOnce]->timeToOpen + kOpenSeconds + 0.1);
    screens_test::ExpectLayoutRule(boxes().gameObject());
}

TEST_P(BoxLayout, TheRewardPopupWithTenRowsKeepsItsButtonsApartAndTextsOnTheCanvas) {
    std::vector<double> script{0.75, 0.01, 3, 0.9, 0.5, 7};
    for (int n = 0; n < 8; ++n) script.insert(script.end(), {0, 150, 1});
    plat::Random::Script(script);
    boxes().OpenNormalBox(2);
    game.Advance(kStartSeconds + boxes().lstObjBoxs[kNormalTen]->timeToOpen + kOpenSeconds + 10 * kRowSeconds + 1);
    PopupGiftBox* popup = game.scene().find<PopupGiftBox>();
    ASSERT_TRUE(popup && popup->isOpened);
    screens_test::ExpectLayoutRule(popup->gameObject());
}

TEST_P(BoxLayout, TheTenfoldCounterStandsClearOfTheRewardPopupWhileTheRowsComeIn) {
    std::vector<double> script;
    for (int n = 0; n < 10; ++n) script.insert(script.end(), {0, 150, 1});
    plat::Random::Script(script);
    boxes().OpenNormalBox(2);
    game.Advance(kStartSeconds + boxes().lstObjBoxs[kNormalTen]->timeToOpen + kOpenSeconds + 3 * kRowSeconds);
    PopupGiftBox* popup = game.scene().find<PopupGiftBox>();
    ASSERT_TRUE(popup && popup->isOpened);
    plat::Text* counter = boxes().lstObjBoxs[kNormalTen]->txt_Count.get();
    ASSERT_TRUE(counter && counter->isActiveAndEnabled());
    ASSERT_NE(counter->text.find("/10"), std::string::npos);
    const plat::Rect shown = screens_test::CanvasRectOf(counter->gameObject());
    const plat::GameObject* panel = popup->gameObject().ChildByName("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(screens_test::Overlap(shown, screens_test::CanvasRectOf(*panel))) << "the counter sits behind the popup's edge";
    EXPECT_TRUE(screens_test::Inside(shown, popup->gameObject().GetComponent<plat::RectTransform>()->canvas()->size()));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BoxLayout, testing::ValuesIn(testing_support::kScreenClasses), testing_support::ScreenClassName);

} // namespace
