// Pointer state as the game reads it each frame, and drag dispatch.
#include <gtest/gtest.h>

#include "platform/ui/image.hpp"
#include "tests/platform/ui/ui_world.hpp"

namespace {

using plat::Input;
using plat::Vec2;
using plat::ui::RectSpec;

// What a behaviour sees of the pointer in each Update.
struct Seen {
    // down and up mark the single frame of the change, while held is the state in between. In the
    // frame of a release up is true and held is already false.
    bool down, held, up;
    int touches;
    // Only meaningful while touches is above zero; Watcher stores Ended as a filler otherwise.
    Input::Touch::Phase phase;
    bool overUI;
    // Compares member by member, which EXPECT_EQ on whole vectors of Seen relies on. A field added
    // later joins the comparison by itself.
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Takes one sample per Update, so entry n is what game code could have read in frame n. The list
// belongs to the fixture and is held by reference, so it has to outlive the scene.
class Watcher : public plat::Behaviour {
public:
    explicit Watcher(std::vector<Seen>& out) : out_(out) {}
    void Update() override {
        // Read first because touch 0 is only asked for when there is a touch.
        const int touches = Input::touchCount();
        out_.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), touches,
                        touches > 0 ? Input::GetTouch(0).phase : Input::Touch::Ended, plat::IsPointerOverUI()});
    }

private:
    std::vector<Seen>& out_;
};

class PointerState : public ::testing::Test {
protected:
    // Declared before ui on purpose: members are destroyed in reverse order, so the Watcher in the
    // scene goes before the list it refers to.
    std::vector<Seen> seen;
    ui_testing::UiWorld ui;
    void SetUp() override {
        ui.scene().CreateObject("watcher").AddComponent<Watcher>(seen);
        ui.world.Step(); // Start
        // Whatever the start-up frame recorded is dropped, so seen[0] is the first frame a test
        // runs itself.
        seen.clear();
    }
};

TEST_F(PointerState, DownAndUpAreTrueForExactlyOneFrame) {
    const Vec2 p{100, 100};
    ui.input().PointerDown(p);
    // Two frames for one event: the first takes the press (Began), the second finds nothing new
    // (Stationary). The release below gets two frames for the same reason, Ended and then no
    // touch.
    ui.world.Step(2);
    ui.input().PointerMove({120, 100});
    ui.world.Step();
    ui.input().PointerUp({120, 100});
    ui.world.Step(2);
    using P = Input::Touch::Phase;
    // One row per frame, in the field order down, held, up, touches, phase, overUI. The Ended in
    // the last row is Watcher's filler, since there is no touch any more.
    const std::vector<Seen> expected{
        {true, true, false, 1, P::Began, false},       {false, true, false, 1, P::Stationary, false},
        {false, true, false, 1, P::Moved, false},      {false, false, true, 1, P::Ended, false},
        {false, false, false, 0, P::Ended, false},
    };
    EXPECT_EQ(seen, expected);
    // The position outlives the touch: it stays where the pointer was released.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 120);
}

TEST_F(PointerState, PressAndReleaseQueuedTogetherTakeOneFrameEach) {
    ui.input().PointerDown({10, 10});
    ui.input().PointerUp({10, 10});
    ui.input().PointerDown({20, 20});
    // All three events are queued before any frame runs. Each frame takes one press or release and
    // leaves the rest waiting, because merging them would hide a quick tap from code that polls
    // once per frame. Three frames therefore empty the queue.
    ui.world.Step(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].down);
    EXPECT_TRUE(seen[1].up);
    EXPECT_TRUE(seen[2].down);
    EXPECT_EQ(ui.input().pendingEvents(), 0u);
}

TEST_F(PointerState, NothingQueuedMeansNoTouch) {
    ui.world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(PointerState, PointerOverUIFollowsWhatCatchesInput) {
    plat::ui::MakeImage(ui.scene(), &ui.canvas, "panel", RectSpec::BottomLeft(0, 0, 200, 200));
    plat::ui::MakeText(ui.scene(), &ui.canvas, "label", RectSpec::BottomLeft(300, 0, 200, 200), "text");
    ui.Tap({100, 100});  // over the panel
    ui.Tap({400, 100});  // over a label that does not catch input
    ui.Tap({1000, 500}); // over nothing
    // A tap takes two frames, press and release: entries 0 and 1 belong to the panel, 2 and 3 to
    // the label, 4 and 5 to the empty spot.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(seen[0].overUI);
    EXPECT_TRUE(seen[1].overUI); // also in the frame of the release
    EXPECT_FALSE(seen[2].overUI);
    EXPECT_FALSE(seen[4].overUI);
}

TEST_F(PointerState, PointerOverUIIsTakenBeforeTheTapIsHandled) {
    // A button that hides itself when pressed: the game's own Update in that frame still sees the
    // pointer as over UI, so a menu tap never also counts as a tap on the world behind it.
    auto& b = ui.AddButton("close", RectSpec::BottomLeft(0, 0, 200, 200));
    // The button is only deactivated, not destroyed, so b can still be read after the tap.
    b.onClick.AddListener([&b] { b.gameObject().SetActive(false); });
    ui.Tap({100, 100});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].up && seen[1].overUI);
    EXPECT_FALSE(b.gameObject().activeSelf());
}

// --- drags ---

class DragJournal : public plat::Behaviour,
                    public plat::IPointerDownHandler,
                    public plat::IPointerUpHandler,
                    public plat::IPointerClickHandler,
                    public plat::IBeginDragHandler,
                    public plat::IDragHandler,
                    public plat::IEndDragHandler {
public:
    // Each handler appends the object's name and the event to a list that several objects can
    // share, so one list shows the order of events across objects.
    explicit DragJournal(std::vector<std::string>& out) : out_(out) {}
    void OnPointerDown(const plat::PointerEvent&) override { out_.push_back(name() + " down"); }
    void OnPointerUp(const plat::PointerEvent&) override { out_.push_back(name() + " up"); }
    void OnPointerClick(const plat::PointerEvent&) override { out_.push_back(name() + " click"); }
    void OnBeginDrag(const plat::PointerEvent&) override { out_.push_back(name() + " begin"); }
    void OnDrag(const plat::PointerEvent& e) override {
        // Only the horizontal part is kept, cut to a whole number, so the expected strings stay
        // short: a move by 20 px reads "drag 20".
        out_.push_back(name() + " drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(const plat::PointerEvent&) override { out_.push_back(name() + " end"); }

private:
    std::vector<std::string>& out_;
};

// A press handler that is not a drag handler.
class PressJournal : public plat::Behaviour, public plat::IPointerDownHandler, public plat::IPointerUpHandler,
                     public plat::IPointerClickHandler {
public:
    // Writes to the same kind of list as DragJournal. Having no drag handlers, it leaves a drag
    // that starts on it to an ancestor.
    explicit PressJournal(std::vector<std::string>& out) : out_(out) {}
    void OnPointerDown(const plat::PointerEvent&) override { out_.push_back(name() + " down"); }
    void OnPointerUp(const plat::PointerEvent&) override { out_.push_back(name() + " up"); }
    void OnPointerClick(const plat::PointerEvent&) override { out_.push_back(name() + " click"); }

private:
    std::vector<std::string>& out_;
};

class Dragging : public ::testing::Test {
protected:
    // Outlives ui through the order of declaration, because the journals in the scene hold
    // references to it.
    std::vector<std::string> events;
    ui_testing::UiWorld ui;
};

TEST_F(Dragging, SmallMovesStayAClickAndLongerOnesBecomeADrag) {
    auto& area = plat::ui::MakeImage(ui.scene(), &ui.canvas, "area", RectSpec::Stretch());
    area.gameObject().AddComponent<DragJournal>(events);
    ui.Drag({100, 100}, {105, 100}, 1); // under the 10 px threshold
    EXPECT_EQ(events, (std::vector<std::string>{"area down", "area up", "area click"}));
    events.clear();
    // Two moves of 20 px each. The first already passes the threshold, so it brings both the begin
    // and a drag with its full 20 px; the deltas add up to the whole 40.
    ui.Drag({100, 100}, {140, 100}, 2);
    // The pressed and the dragged object are the same here, so the press stays alive: up and click
    // still come, and end is last.
    EXPECT_EQ(events, (std::vector<std::string>{"area down", "area begin", "area drag 20", "area drag 20",
                                                "area up", "area click", "area end"}));
}

TEST_F(Dragging, DragOfAnAncestorTakesThePressOverFromTheChild) {
    auto& list = plat::ui::MakeImage(ui.scene(), &ui.canvas, "list", RectSpec::Stretch());
    list.gameObject().AddComponent<DragJournal>(events);
    auto& cell = plat::ui::MakeImage(ui.scene(), &list.gameObject(), "cell", RectSpec::BottomLeft(0, 0, 300, 300));
    cell.gameObject().AddComponent<PressJournal>(events);
    ui.Drag({100, 100}, {160, 100}, 1);
    // Once the list begins its drag, the cell gets its up at once and loses the press, so no click
    // follows when the pointer is released. This is what keeps a scrolled list from activating the
    // cell under the finger.
    EXPECT_EQ(events, (std::vector<std::string>{"cell down", "list begin", "cell up", "list drag 60", "list end"}));
}

} // namespace
