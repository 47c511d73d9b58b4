// Snap scrolling: where the panels stand, when the released list glides to the nearest panel and
// when it leaves the scroll view's inertia alone, the panels' target scales (guarded at no
// distance and with no panels), and the centre marker's "cell" contact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/physics2d.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/snap_scrolling.hpp"
#include "tests/support/world.hpp"

namespace {

// A 200 x 100 panel at (0, y) under its parent.
plat::Template Panel(float y) {
    return {"panel", [y](plat::Scene& scene) -> plat::GameObject& {
                plat::GameObject& o = scene.CreateObject("panel");
                auto& rect = o.AddComponent<plat::RectTransform>();
                rect.sizeDelta = {200, 100};
                rect.anchoredPosition = {0, y};
                o.transform().localPosition = {0, y, 0};
                return o;
            }};
}

// A scroll view whose content carries the snapping list, stepped once so the panels exist.
struct SnapList : testing::Test {
    testing_support::World world;
    plat::ScrollRect* view = nullptr;
    SnapScrolling* snap = nullptr;

    void Make(int panels, float panelY = 0, bool withTemplate = true) {
        plat::GameObject& canvas = plat::ui::MakeCanvas(world.scene(), "Canvas");
        plat::GameObject& viewObject = world.Create("Scroll View", &canvas);
        viewObject.AddComponent<plat::RectTransform>().sizeDelta = {600, 200};
        view = &viewObject.AddComponent<plat::ScrollRect>();
        plat::GameObject& content = world.Create("Content", &viewObject);
        view->content = &content.AddComponent<plat::RectTransform>();
        snap = &content.AddComponent<SnapScrolling>();
        snap->panCount = panels;
        snap->panOffset = 50;
        snap->scaleOffset = 1;
        if (withTemplate) snap->panPrefab = Panel(panelY);
        snap->scrollRect = view->ref<plat::ScrollRect>();
        world.Step(); // the first frame: the panels are made (no fixed step has run yet)
    }
    float ContentX() const { return snap->contentRect->anchoredPosition.x; }
    void SetContentX(float x) { snap->contentRect->anchoredPosition = {x, 0}; }
    // Speed factors that make each smooth step go halfway (or all the way) in one fixed step.
    static float Factor(float eased) { return eased / plat::Time::fixedDeltaTime(); }
};

TEST_F(SnapList, PanelsStandOneWidthAndTheGapApartAndRememberTheirCentringPositions) {
    Make(3, 30);
    ASSERT_EQ(snap->instPans.size(), 3u);
    const float xs[] = {0, 250, 500};
    const plat::Vec2 centring[] = {{0, 0}, {-250, -30}, {-500, -30}}; // the first one stays (0, 0)
    for (size_t i = 0; i < 3; ++i) {
        const plat::GameObject* panel = snap->instPans[i].get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parent(), &snap->gameObject());
        EXPECT_FLOAT_EQ(panel->transform().localPosition.x, xs[i]);
        EXPECT_FLOAT_EQ(panel->transform().localPosition.y, 30);
        EXPECT_EQ(snap->pansPos[i], centring[i]);
    }
}

struct GlideCase {
    float velocity;
    bool dragging;
    float x;      // the content's x after one fixed step, from -100
    bool inertia; // the scroll view's inertia after it (on before)
};

TEST_F(SnapList, AReleasedSlowListGlidesToTheNearestPanel) {
    const GlideCase cases[] = {
        {0, false, -50, false},   // slow: inertia off, halfway to the nearest panel (at 0)
        {399, false, -50, false},
        {400, false, -50, true},  // exactly 400: inertia left alone, the glide still runs
        {401, false, -100, true}, // faster: nothing moves
        {-401, false, -100, true},
        {0, true, -100, true},    // dragged: no glide
    };
    Make(3);
    snap->snapSpeed = Factor(0.5f); // halfway: the smooth step of 0.5 is 0.5
    for (const GlideCase& c : cases) {
        SCOPED_TRACE("velocity " + std::to_string(c.velocity) + (c.dragging ? ", dragged" : ""));
        SetContentX(-100);
        snap->contentRect->anchoredPosition.y = 40;
        view->inertia = true;
        view->velocity = {c.velocity, 0};
        snap->isScrolling = c.dragging;
        snap->FixedUpdate();
        EXPECT_NEAR(ContentX(), c.x, 1e-3);
        EXPECT_EQ(view->inertia, c.inertia);
        EXPECT_EQ(snap->selectedPanID, 0);
        if (c.x != -100) {
            EXPECT_EQ(snap->contentRect->anchoredPosition.y, 0) << "the glide sets y to 0";
        }
    }
}

TEST_F(SnapList, TheNearestPanelWinsAndTiesKeepTheLowerOne) {
    Make(3);
    snap->snapSpeed = Factor(1);
    const struct {
        float from;
        int selected;
        float to;
    } cases[] = {{-200, 1, -250}, {-125, 0, 0}, {-400, 2, -500}, {-375, 1, -250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        SetContentX(c.from);
        view->velocity = {};
        snap->FixedUpdate();
        EXPECT_EQ(snap->selectedPanID, c.selected);
        EXPECT_NEAR(ContentX(), c.to, 1e-3);
    }
}

TEST_F(SnapList, AtOrPastAnEndAFastReleasedListLosesItsInertia) {
    Make(3);
    for (const float x : {0.f, 30.f, -500.f, -520.f}) {
        SCOPED_TRACE(x);
        SetContentX(x);
        view->inertia = true;
        view->velocity = {1000, 0};
        snap->isScrolling = false;
        snap->FixedUpdate();
        EXPECT_FALSE(view->inertia);
        EXPECT_EQ(ContentX(), x);
    }
    SetContentX(30); // dragged past the end: inertia stays
    view->inertia = true;
    snap->Scrolling(true);
    snap->FixedUpdate();
    EXPECT_TRUE(view->inertia);
}

TEST_F(SnapList, ADragSwitchesInertiaOnAndItsEndOnlyClearsTheFlag) {
    Make(2);
    view->inertia = false;
    snap->Scrolling(true);
    EXPECT_TRUE(snap->isScrolling);
    EXPECT_TRUE(view->inertia);
    view->inertia = false;
    snap->Scrolling(false);
    EXPECT_FALSE(snap->isScrolling);
    EXPECT_FALSE(view->inertia);
}

TEST_F(SnapList, TargetScalesRunFrom1Point3AtTheCentreTo0Point8FarAway) {
    Make(1);
    const struct {
        float scaleOffset, distance, scale;
    } cases[] = {
        {1, 0, 1.3f},  {1, 50, 1.3f},  {1, 62.5f, 1.1f}, {1, 100, 0.8f},
        {1, 1e9f, 0.8f}, {0, 0, 1.3f}, // no size factor and no distance: still a number
        {0, 10, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scaleOffset) + " at " + std::to_string(c.distance));
        snap->scaleOffset = c.scaleOffset;
        const float s = snap->TargetScale(c.distance);
        EXPECT_FALSE(std::isnan(s));
        EXPECT_NEAR(s, c.scale, 1e-5);
    }
}

TEST_F(SnapList, PanelScalesFollowTheContentWhileDragged) {
    Make(3);
    snap->scaleSpeed = Factor(1); // all the way in one step
    SetContentX(0);
    snap->Scrolling(true);
    snap->FixedUpdate();
    const float want[] = {1.3f, 0.8f, 0.8f}; // 50 / 250 and 50 / 500 are below the floor of 0.5
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const plat::Vec3 scale = snap->instPans[i]->transform().localScale;
        EXPECT_NEAR(scale.x, want[i], 1e-5);
        EXPECT_NEAR(scale.y, want[i], 1e-5);
        EXPECT_EQ(scale.z, 0);
        EXPECT_NEAR(snap->pansScale[i].x, want[i], 1e-5);
    }
    EXPECT_EQ(ContentX(), 0);
}

// A factor below 1 eases each axis part of the way from where it stands, two steps one after
// the other: a smooth step of a quarter goes 0.15625 of the way.
TEST_F(SnapList, PanelScalesEaseEachAxisPartOfTheWayByTheSpeedFactor) {
    Make(2);
    snap->scaleSpeed = Factor(0.25f);
    SetContentX(0); // panel 0 eases toward 1.3, panel 1 toward 0.8
    snap->Scrolling(true);
    for (const auto& panel : snap->instPans) panel->transform().localScale = {1, 0.5f, 1};
    const float part = 0.15625f;
    float x[] = {1, 1}, y[] = {0.5f, 0.5f};
    const float target[] = {1.3f, 0.8f};
    for (int step = 1; step <= 2; ++step) {
        snap->FixedUpdate();
        for (size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", panel " << i);
            x[i] += (target[i] - x[i]) * part;
            y[i] += (target[i] - y[i]) * part;
            const plat::Vec3 scale = snap->instPans[i]->transform().localScale;
            EXPECT_NEAR(scale.x, x[i], 1e-5);
            EXPECT_NEAR(scale.y, y[i], 1e-5);
            EXPECT_NEAR(snap->pansScale[i].x, x[i], 1e-5);
            EXPECT_NEAR(snap->pansScale[i].y, y[i], 1e-5);
        }
    }
}

TEST_F(SnapList, WithNoPanelsNothingHappens) {
    Make(0);
    view->velocity = {};
    snap->FixedUpdate();
    EXPECT_TRUE(snap->instPans.empty());
    EXPECT_TRUE(view->inertia);
    world.Step(5);
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

TEST_F(SnapList, WithoutATemplateNoPanelIsMadeAndTheStepIsSafe) {
    Make(2, 0, false);
    EXPECT_TRUE(snap->instPans.empty());
    EXPECT_TRUE(world.log().Contains("no panel template"));
    snap->FixedUpdate();
}

// A cell under a row of three, tagged and numbered as given.
struct CellWorld {
    testing_support::World world;
    ScrollPositionController* controller = nullptr;
    CheckCenter* marker = nullptr;
    plat::GameObject* row = nullptr;
    plat::GameObject* cell = nullptr;

    CellWorld(const std::string& tag, const char* number) {
        plat::GameObject& list = world.Create("list");
        controller = &list.AddComponent<ScrollPositionController>();
        controller->idCell_Center = -1;
        row = &world.Create("row", &list);
        world.Create("row2", &list);
        world.Create("row3", &list);
        cell = &world.Create("cell", row);
        cell->tag = tag;
        cell->AddComponent<plat::Collider2D>().isTrigger = true;
        if (number) world.Create("label", cell).AddComponent<plat::Text>().text = number;
        plat::GameObject& centre = world.Create("centre");
        centre.AddComponent<plat::Collider2D>();
        marker = &centre.AddComponent<CheckCenter>();
        marker->scroll = controller->ref<ScrollPositionController>();
    }
    void Touch() { marker->OnTriggerEnter2D(*cell->GetComponent<plat::Collider2D>()); }
};

TEST(CheckCenter, ACellTouchingTheMarkerBecomesTheCentreAndIsDrawnOnTop) {
    CellWorld w("cell", " 7 ");
    w.Touch();
    EXPECT_EQ(w.controller->idCell_Center, 7);
    EXPECT_EQ(w.row->SiblingIndex(), 2);
}

TEST(CheckCenter, OtherTagsAndUnnumberedCellsChangeNothing) {
    {
        CellWorld w("row", "7");
        w.Touch();
        EXPECT_EQ(w.controller->idCell_Center, -1);
        EXPECT_EQ(w.row->SiblingIndex(), 0);
    }
    {
        CellWorld w("cell", nullptr);
        w.Touch();
        EXPECT_EQ(w.controller->idCell_Center, -1);
        EXPECT_EQ(w.row->SiblingIndex(), 0);
        EXPECT_TRUE(w.world.log().Contains("no number label"));
    }
}

TEST(CheckCenter, TheContactComesThroughTheFixedStep) {
    CellWorld w("cell", "4");
    w.world.Step(5);
    EXPECT_EQ(w.controller->idCell_Center, 4);
}

TEST(SnapScrollManager, FormsOneRecordPerCellNumber) {
    testing_support::World world;
    auto& manager = world.Create("manager").AddComponent<SnapScrollManager>();
    manager.maxCell = 3;
    const auto cells = manager.UpdateData();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].Message, "1");
    EXPECT_EQ(cells[2].Message, "3");
    manager.maxCell = 0;
    EXPECT_TRUE(manager.UpdateData().empty());
}

} // namespace
