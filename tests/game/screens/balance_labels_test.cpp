// What a player sees of the menu's balances: with 9,999,999 coins and gems each number is drawn
// inside its bar, between the icon and the "+", on every screen class.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "tests/game/screens/game_world.hpp"
#include "tests/support/screen_classes.hpp"

namespace screens_test {
namespace {

using testing_support::ScreenClass;

// The game is started with both balances at their largest, and the menu's two bars are measured as
// drawn. The number's extent comes from comparing two pictures, with and without the label's text,
// so the result covers the real glyph pixels and not the label's rectangle. The icon, the plus and
// the bar are then converted from canvas units to picture pixels, so that all the boxes can be
// compared directly.
constexpr int kLargestBalance = 9999999;

struct PixelBox {
    // The limits start inverted, so the first differing pixel sets all four. Both ends are
    // inclusive.
    int xMin = 1 << 30, yMin = 1 << 30, xMax = -1, yMax = -1;
    bool empty() const { return xMax < 0; }
};

class BalanceLabels : public testing::TestWithParam<ScreenClass> {
protected:
    BalanceLabels() : game({{"TutorialStep", 25}, {"hasGiftDaily", 1}, {"Coins", kLargestBalance}, {"Gems", kLargestBalance}},
                           GetParam().width, GetParam().height) {
        game.StartUp();
    }

    // The pixels that the label's text changes: two pictures, with and without its text.
    PixelBox Ink(plat::Text& label) {
        const std::string text = label.text;
        // Only the text changes between the two pictures, so whatever else is drawn cancels out in
        // the comparison. The text is put back before the second picture, which leaves the label
        // as it was found.
        label.text.clear();
        const plat::Capture without = Draw();
        label.text = text;
        const plat::Capture with = Draw();
        PixelBox box;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x)
                if (!(with.At(x, y) == without.At(x, y))) {
                    box.xMin = std::min(box.xMin, x);
                    box.xMax = std::max(box.xMax, x);
                    box.yMin = std::min(box.yMin, y);
                    box.yMax = std::max(box.yMax, y);
                }
        return box;
    }

    plat::Capture Draw() {
        plat::SceneRenderer renderer(*display);
        renderer.Draw(game.scene());
        return display->Read();
    }

    // An element's rectangle in screen pixels, rows counted from the top as in the picture.
    PixelBox OnScreen(const plat::GameObject& o) {
        const plat::Rect r = o.GetComponent<plat::RectTransform>()->CanvasRect();
        // Canvas units times the scale factor give pixels. On 1920 x 1080 with a 1280 x 720 canvas
        // the factor is 1.5, so a top edge at 700 units lies 1050 pixels up, which is row 1080 -
        // 1050 = 30.
        const float scale = game.game().canvas->GetComponent<plat::Canvas>()->scaleFactor();
        const int height = GetParam().height;
        return {static_cast<int>(r.xMin() * scale), height - static_cast<int>(r.yMax() * scale), static_cast<int>(r.xMax() * scale),
                height - static_cast<int>(r.yMin() * scale)};
    }

    GameWorld game;
    // Uses the same size as the game's screen, so picture pixels and converted rectangles share
    // one coordinate range.
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(GetParam().width, GetParam().height);
};

TEST_P(BalanceLabels, TheLargestBalancesFitBetweenTheIconAndThePlus) {
    for (const char* bar : {"Canvas/FormMenu/CoinBar", "Canvas/FormMenu/GemBar"}) {
        SCOPED_TRACE(bar);
        plat::GameObject* panel = game.scene().FindPath(bar);
        ASSERT_NE(panel, nullptr);
        plat::GameObject* icon = panel->ChildByName("icon");
        plat::GameObject* plus = panel->ChildByName("btnAdd");
        plat::Text* label = nullptr;
        for (const char* name : {"CoinLabel", "GemLabel"})
            if (plat::GameObject* o = panel->ChildByName(name)) label = o->GetComponent<plat::Text>();
        ASSERT_TRUE(icon && plus && label);
        ASSERT_EQ(label->text, "9.999.999");

        // A number running under the plus would otherwise have those pixels covered in both
        // pictures, and the overlap would go unnoticed.
        plus->SetActive(false); // nothing drawn over the number
        const PixelBox ink = Ink(*label);
        plus->SetActive(true);
        // An empty box would pass all four comparisons below, with its xMin of 1 << 30 and xMax of
        // -1, so it has to be ruled out first.
        ASSERT_FALSE(ink.empty());
        const PixelBox iconBox = OnScreen(*icon), plusBox = OnScreen(*plus), barBox = OnScreen(*panel);
        EXPECT_GT(ink.xMin, iconBox.xMax) << "the number starts right of the icon";
        EXPECT_LT(ink.xMax, plusBox.xMin) << "the number ends left of the +";
        EXPECT_GE(ink.yMin, barBox.yMin);
        EXPECT_LE(ink.yMax, barBox.yMax);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BalanceLabels, testing::ValuesIn(testing_support::kScreenClasses),
                         testing_support::ScreenClassName);

} // namespace
} // namespace screens_test
