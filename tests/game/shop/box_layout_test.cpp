// The box screen and its reward popup keep the layout rule on every screen class, as they look
// in use: both tabs with their free buttons, a box opening with its reward and counter, and the
// reward popup with ten rows, two of them with their equip buttons; the tenfold counter above the
// popup, in front of its dimmer and clear of the opened box's lid, while its rows come in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/config_manager.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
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

// The counter once sat behind the popup's top edge, then above it but still under the popup's
// dimmer, with the opened box's lid across its first digit: as drawn, its letters show in their
// own gold, clear of the popup's panel and of the lid.
TEST_P(BoxLayout, TheTenfoldCounterIsDrawnInFullClearOfThePopupAndTheLidWhileTheRowsComeIn) {
    std::vector<double> script;
    for (int n = 0; n < 10; ++n) script.insert(script.end(), {0, 150, 1});
    plat::Random::Script(script);
    boxes().OpenNormalBox(2);
    game.Advance(kStartSeconds + boxes().lstObjBoxs[kNormalTen]->timeToOpen + kOpenSeconds + 3 * kRowSeconds);
    PopupGiftBox* popup = game.scene().find<PopupGiftBox>();
    ASSERT_TRUE(popup && popup->isOpened);
    plat::Text* counter = boxes().lstObjBoxs[kNormalTen]->txt_Count.get();
    ASSERT_TRUE(counter && counter->isActiveAndEnabled());
    ASSERT_EQ(counter->text, "4/10");
    const plat::Rect shown = screens_test::CanvasRectOf(counter->gameObject());
    const plat::GameObject* panel = popup->gameObject().ChildByName("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(screens_test::Overlap(shown, screens_test::CanvasRectOf(*panel))) << "the counter sits behind the popup's edge";
    const plat::Canvas* canvas = popup->gameObject().GetComponent<plat::RectTransform>()->canvas();
    EXPECT_TRUE(screens_test::Inside(shown, canvas->size()));

    // The lid's corners as drawn, in canvas units.
    const plat::SkeletonGraphic* figure = boxes().lstObjBoxs[kNormalTen]->skeletonData.get();
    ASSERT_TRUE(figure && figure->rectTransform());
    std::vector<plat::Vec2> lid;
    for (const plat::SlotShape& shape : figure->skeleton().Pose().slots)
        if (shape.slot == "lid")
            for (plat::Vec2 p : shape.points) lid.push_back(figure->rectTransform()->LocalToCanvas(figure->FigureToLocal(p)));
    ASSERT_EQ(lid.size(), 4u);
    plat::Vec2 lo = lid[0], hi = lid[0];
    for (plat::Vec2 p : lid) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    EXPECT_FALSE(screens_test::Overlap(shown, plat::Rect::MinMax(lo, hi))) << "the lid crosses the counter";

    // Drawn: the counter's brightest letter pixel is its own gold, not dimmed by the popup's backdrop.
    const plat::Vec2 size = canvas->size();
    const float scale = static_cast<float>(GetParam().height) / size.y;
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(GetParam().width, GetParam().height);
    plat::SceneRenderer renderer(*display);
    renderer.Draw(game.scene());
    const plat::Capture picture = display->Read();
    plat::Rgba best{};
    for (int y = static_cast<int>((size.y - shown.yMax()) * scale); y < static_cast<int>((size.y - shown.yMin()) * scale); ++y)
        for (int x = static_cast<int>(shown.xMin() * scale); x < static_cast<int>(shown.xMax() * scale); ++x)
            if (const plat::Rgba p = picture.At(x, y); p.r + p.g > best.r + best.g) best = p;
    EXPECT_GE(best.r, 240);
    EXPECT_GE(best.g, 200);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BoxLayout, testing::ValuesIn(testing_support::kScreenClasses), testing_support::ScreenClassName);

} // namespace
