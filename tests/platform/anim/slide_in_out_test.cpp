// The slide-in/out component on shown and hidden elements.
#include <gtest/gtest.h>

#include "platform/anim/slide_in_out.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/ui_builders.hpp"
#include "tests/support/world.hpp"

using plat::SlideInOut;
using plat::Vec2;
using testing_support::World;
namespace ui = plat::ui;

namespace {

// Drives SlideInOut on elements of a small form and reads the anchored position after a known
// number of 10 ms steps. The fixture builds a canvas and a stretched form and loads the world, so
// the tests add their elements to a scene that is already live. The tests then start slides, show
// or hide the form, and compare the position with home (100, 50) or the offset (-400, 50). A slide
// lasts 20 steps, which is why steps of 10, 20 and 30 mean halfway, done and well past the end.
class SlideTest : public testing::Test {
protected:
    SlideTest() {
        auto& canvas = ui::MakeCanvas(world.scene());
        form = &ui::MakeRect(world.scene(), &canvas, "FormMenu", ui::RectSpec::Stretch());
        world.Load();
    }

    // An element at (100, 50) that slides 500 units to the left in 0.2 s, linear.
    SlideInOut& Element(const char* name, plat::GameObject* parent = nullptr) {
        // Elements hang under the form unless a parent is given, so switching the form off hides
        // them without touching their own active flag.
        auto& o = ui::MakeRect(world.scene(), parent ? parent : form, name, ui::RectSpec::Centered(100, 50, 80, 40));
        auto& slide = o.AddComponent<SlideInOut>();
        slide.direction = SlideInOut::Direction::Left;
        slide.distance = 500;
        slide.time = 0.2f;
        // Linear keeps the midpoint easy to work out: 10 of 20 steps from -400 cover 250 of the
        // 500 units and give -150.
        slide.ease = plat::Ease::Linear;
        return slide;
    }
    // Needs an element with a RectTransform, because the pointer is used unchecked.
    static Vec2 At(const SlideInOut& s) { return s.gameObject().GetComponent<plat::RectTransform>()->anchoredPosition; }

    World world;
    plat::GameObject* form = nullptr;
};

TEST_F(SlideTest, SlideInComesFromTheOffsetAndEndsExactlyHome) {
    auto& s = Element("logo");
    s.SlideIn();
    // No step has run yet, so the jump to the offset happens inside SlideIn itself and the element
    // is not seen at home first.
    EXPECT_EQ(At(s), (Vec2{-400, 50}));
    world.Step(10);
    EXPECT_EQ(At(s), (Vec2{-150, 50}));
    world.Step(10);
    EXPECT_EQ(At(s), (Vec2{100, 50}));
    EXPECT_FALSE(s.isSliding());
}

TEST_F(SlideTest, SlideOutLeavesAndDeactivationBringsItHome) {
    auto& s = Element("logo");
    s.SlideOut();
    // The out state is set by the call, not on arrival.
    EXPECT_TRUE(s.isOut());
    world.Step(20);
    EXPECT_EQ(At(s), (Vec2{-400, 50}));
    form->SetActive(false); // the form's fade-out ended
    // No step separates this from the deactivation, so SetActive(false) itself restores the
    // position and clears the out state.
    EXPECT_EQ(At(s), (Vec2{100, 50}));
    EXPECT_FALSE(s.isOut());
}

TEST_F(SlideTest, APopupHiddenInTheFrameItSlidesOutIsHomeWhenShownAgain) {
    auto& s = Element("popup");
    s.SlideOut();
    form->SetActive(false);
    // 30 steps outlast the 20-step slide, so a slide that survived the hiding would have carried
    // the element to -400 by now.
    world.Step(30);
    EXPECT_EQ(At(s), (Vec2{100, 50}));
    form->SetActive(true);
    EXPECT_EQ(At(s), (Vec2{100, 50}));
}

TEST_F(SlideTest, SlideInOnAHiddenFormBringsTheElementHomeOnceShown) {
    auto& s = Element("title");
    form->SetActive(false);
    s.SlideIn(); // a form slides its elements in just before it activates itself
    form->SetActive(true);
    // Activation must not snap the element home: the slide requested while hidden is still pending
    // and has its full 20 steps to go.
    EXPECT_EQ(At(s), (Vec2{-400, 50}));
    world.Step(20);
    EXPECT_EQ(At(s), (Vec2{100, 50}));
}

TEST_F(SlideTest, SlideInThatFinishesWhileHiddenStillEndsHome) {
    auto& s = Element("title");
    form->SetActive(false);
    s.SlideIn();
    // The slide has time to run out while the form is hidden, and showing the form must not start
    // it again.
    world.Step(30);
    form->SetActive(true);
    EXPECT_EQ(At(s), (Vec2{100, 50}));
}

TEST_F(SlideTest, SlideOutOnAHiddenElementStaysHome) {
    auto& s = Element("title");
    form->SetActive(false);
    // Unlike SlideIn, a SlideOut on a hidden element is dropped at once, so nothing is left to
    // move it when the form returns.
    s.SlideOut();
    EXPECT_FALSE(s.isSliding());
    world.Step(30);
    form->SetActive(true);
    EXPECT_EQ(At(s), (Vec2{100, 50}));
}

TEST_F(SlideTest, SlidingInAgainWhileGoingOutStartsOverFromTheOffset) {
    auto& s = Element("logo");
    s.SlideOut();
    world.Step(10);
    // The element is at -150 here, halfway out. SlideIn does not turn round from there but jumps
    // to -400 and takes the full 20 steps.
    s.SlideIn();
    EXPECT_EQ(At(s), (Vec2{-400, 50}));
    world.Step(20);
    EXPECT_EQ(At(s), (Vec2{100, 50}));
}

TEST_F(SlideTest, DirectionsAndDelay) {
    struct Case {
        SlideInOut::Direction direction;
        Vec2 start;
    };
    // Home plus or minus 500 on one axis, with y growing upwards: Up is 50 + 500 = 550, Down is 50
    // - 500 = -450.
    const Case cases[] = {{SlideInOut::Direction::Left, {-400, 50}},
                          {SlideInOut::Direction::Right, {600, 50}},
                          {SlideInOut::Direction::Up, {100, 550}},
                          {SlideInOut::Direction::Down, {100, -450}}};
    for (const auto& c : cases) {
        auto& s = Element("e");
        s.direction = c.direction;
        s.delay = 0.1f;
        s.SlideIn();
        // These 10 steps use up the 0.1 s delay. The element already waits at the offset during
        // it, and the next 20 steps are the slide.
        world.Step(10);
        EXPECT_EQ(At(s), c.start) << static_cast<int>(c.direction);
        world.Step(20);
        EXPECT_EQ(At(s), (Vec2{100, 50}));
    }
}

TEST_F(SlideTest, ScopeChoosesTheElementItsChildrenOrBoth) {
    auto& parent = Element("panel");
    auto& child = Element("button", &parent.gameObject());
    auto& hiddenChild = Element("badge", &parent.gameObject());
    hiddenChild.gameObject().SetActive(false);

    parent.SlideIn(SlideInOut::Scope::Self);
    EXPECT_TRUE(parent.isSliding());
    EXPECT_FALSE(child.isSliding());
    // Lets the parent's slide end, so that the next isSliding check on it can show that Children
    // leaves the parent out.
    world.Step(20);

    parent.SlideIn(SlideInOut::Scope::Children);
    EXPECT_FALSE(parent.isSliding());
    EXPECT_TRUE(child.isSliding());
    EXPECT_TRUE(hiddenChild.isSliding()); // hidden ones too, so they are right when shown
    world.Step(20);

    parent.SlideIn();
    EXPECT_TRUE(parent.isSliding());
    EXPECT_TRUE(child.isSliding());
}

TEST_F(SlideTest, AnElementWithoutARectangleIsAnErrorNotACrash) {
    auto& o = world.Create("bare");
    auto& s = o.AddComponent<SlideInOut>();
    s.SlideIn();
    s.SlideOut();
    world.Step(30);
    // One error for each of the two calls, and none added by the 30 steps after them.
    EXPECT_EQ(world.log().CountErrors(), 2u);
}

} // namespace
