// Layout groups: where children go for each alignment, grids, size fitting.
#include <gtest/gtest.h>

#include "platform/ui/layout.hpp"
#include "tests/platform/ui/ui_world.hpp"

namespace {

using plat::Rect;
using plat::TextAnchor;
using plat::ui::RectSpec;

using ui_testing::ExpectRect;

// The tests add a layout component to group, fill it through Child, let the layout run and compare
// canvas rectangles, given as left, bottom, width, height with y upwards. group has to stay
// declared after ui, since its initialiser uses the scene and the canvas.
class Layouts : public ::testing::Test {
protected:
    ui_testing::UiWorld ui;
    // 500 x 100 over x 390..890, y 310..410 of the canvas.
    plat::GameObject& group = plat::ui::MakeRect(ui.scene(), &ui.canvas, "group", RectSpec::Centered(0, 0, 500, 100));

    plat::RectTransform& Child(const std::string& name, float w, float h) {
        // Placed anywhere: the group decides.
        return *plat::ui::MakeRect(ui.scene(), &group, name, RectSpec::Centered(123, -45, w, h))
                    .GetComponent<plat::RectTransform>();
    }
};

TEST_F(Layouts, HorizontalGroupPlacesChildrenByAlignment) {
    auto& h = group.AddComponent<plat::HorizontalLayoutGroup>();
    // The first value is the left inset and the third the top inset, as the UpperLeft case shows
    // with 10 and 5.
    h.padding = {10, 0, 5, 0};
    h.spacing = 20;
    auto& a = Child("a", 100, 50);
    // An inactive child takes neither width nor spacing. If it counted, b would start 50 further
    // right.
    Child("skipped", 30, 30).gameObject().SetActive(false);
    auto& b = Child("b", 50, 80);
    // Free space along: 500 - 10 - 170 = 320; inner height: 95.
    struct Case {
        TextAnchor alignment;
        float startX; // from the group's left edge
        float aTop, bTop; // from the group's top edge
    };
    // MiddleCenter starts at 10 + 320 / 2 = 170, with tops at 5 + (95 - 50) / 2 = 27.5 for a and 5
    // + (95 - 80) / 2 = 12.5 for b. LowerRight uses all the free space: 10 + 320 = 330, 100 - 50 =
    // 50 and 100 - 80 = 20.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 10, 5, 5},
        {TextAnchor::MiddleCenter, 170, 27.5f, 12.5f},
        {TextAnchor::LowerRight, 330, 50, 20},
    };
    for (const auto& c : cases) {
        h.childAlignment = c.alignment;
        // Applies the new alignment at once, so the loop needs no frame between cases.
        plat::RebuildLayout(*group.GetComponent<plat::RectTransform>());
        const std::string what = "alignment " + std::to_string(static_cast<int>(c.alignment));
        ExpectRect(a.CanvasRect(), {390 + c.startX, 410 - c.aTop - 50, 100, 50}, what + " a");
        // 120 is a's width of 100 plus the spacing of 20.
        ExpectRect(b.CanvasRect(), {390 + c.startX + 120, 410 - c.bTop - 80, 50, 80}, what + " b");
    }
}

TEST_F(Layouts, ForceExpandSharesTheFreeSpace) {
    auto& h = group.AddComponent<plat::HorizontalLayoutGroup>();
    h.childForceExpandWidth = true;
    h.childAlignment = TextAnchor::UpperCenter;
    auto& a = Child("a", 100, 100);
    auto& b = Child("b", 100, 100);
    ui.world.Step(); // applied in the frame's late phase
    // Each gets a 250-wide slot and sits in its middle.
    EXPECT_NEAR(a.CanvasCenter().x, 390 + 125, 1e-3);
    // The free 500 - 200 = 300 is split evenly, 150 on top of each child's 100. The second slot
    // thus runs from 250 to 500, with its middle at 375.
    EXPECT_NEAR(b.CanvasCenter().x, 390 + 375, 1e-3);
}

TEST_F(Layouts, VerticalGroupStacksFromTheTop) {
    auto& v = group.AddComponent<plat::VerticalLayoutGroup>();
    v.padding = {0, 0, 10, 0};
    v.spacing = 5;
    v.childAlignment = TextAnchor::UpperRight;
    auto& a = Child("a", 100, 20);
    auto& b = Child("b", 200, 30);
    ui.world.Step();
    // The top inset puts a's upper edge at 410 - 10 = 400, so its bottom is 380. b follows 5
    // lower: 380 - 5 - 30 = 345. Both end at the right edge, 890, whatever their widths.
    ExpectRect(a.CanvasRect(), {790, 380, 100, 20}, "a");
    ExpectRect(b.CanvasRect(), {690, 345, 200, 30}, "b");
}

TEST_F(Layouts, GridFillsRowsFromTheUpperLeft) {
    auto& g = group.AddComponent<plat::GridLayoutGroup>();
    g.cellSize = {100, 40};
    g.spacing = {10, 5};
    g.constraint = plat::GridLayoutGroup::Constraint::FixedColumnCount;
    g.constraintCount = 3;
    std::vector<plat::RectTransform*> cells;
    // The children's own 7 x 7 is replaced by cellSize.
    for (int i = 0; i < 5; ++i) cells.push_back(&Child("cell", 7, 7));
    ui.world.Step();
    ExpectRect(cells[0]->CanvasRect(), {390, 370, 100, 40}, "cell 0");
    ExpectRect(cells[2]->CanvasRect(), {610, 370, 100, 40}, "cell 2");
    // Index 4 is the second row, second column. One column step is 100 + 10 and one row step 40 +
    // 5, which gives 390 + 110 = 500 and 370 - 45 = 325.
    ExpectRect(cells[4]->CanvasRect(), {500, 325, 100, 40}, "cell 4");

    struct Case {
        plat::GridLayoutGroup::Constraint constraint;
        int count, columns, rows;
    };
    using C = plat::GridLayoutGroup::Constraint;
    // Five cells in two columns need three rows, and in two rows three columns. Flexible goes by
    // the width: four cells take 4 * 100 + 3 * 10 = 430 of 500, a fifth would need 540.
    for (const Case c : {Case{C::FixedColumnCount, 2, 2, 3}, Case{C::FixedRowCount, 2, 3, 2}, Case{C::Flexible, 0, 4, 2}}) {
        g.constraint = c.constraint;
        g.constraintCount = c.count;
        int columns = 0, rows = 0;
        g.GridShape(5, columns, rows);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(Layouts, ContentSizeFitterSizesAScrollContentToItsRows) {
    auto& v = group.AddComponent<plat::VerticalLayoutGroup>();
    v.padding = {0, 0, 5, 5};
    v.spacing = 10;
    auto& fitter = group.AddComponent<plat::ContentSizeFitter>();
    fitter.verticalFit = plat::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Child("row", 100, 40);
    ui.world.Step();
    // Padding 5 + 5, three rows of 40 and two gaps of 10 make 150. The width stays at 500 because
    // only the vertical fit is set.
    EXPECT_NEAR(group.GetComponent<plat::RectTransform>()->size().y, 150, 1e-3);
    EXPECT_NEAR(group.GetComponent<plat::RectTransform>()->size().x, 500, 1e-3);
    group.Child(0)->SetActive(false);
    ui.world.Step();
    // With one row hidden, its height and one gap go as well: 10 + 80 + 10 = 100.
    EXPECT_NEAR(group.GetComponent<plat::RectTransform>()->size().y, 100, 1e-3);
}

} // namespace
