// Colliders and the ray from a screen point into the world.
#include <gtest/gtest.h>

#include "platform/ui/camera.hpp"
#include "platform/ui/physics2d.hpp"
#include "platform/ui/screen.hpp"
#include "tests/platform/ui/ui_world.hpp"

namespace {

using plat::Collider2D;
using plat::Physics2D;
using plat::Vec2;

// A bare world with one camera and no canvas. camera has to stay declared after world, because its
// initialiser creates the object there.
class Physics : public ::testing::Test {
protected:
    testing_support::World world;
    plat::Camera& camera = world.Create("Main Camera").AddComponent<plat::Camera>();

    // Gives back a collider with its default shape and size; tests change only what matters to
    // them. The order of the calls counts, since a ray that matches several colliders takes the
    // one created first.
    Collider2D& Make(const std::string& name, const std::string& tag, plat::Vec3 at) {
        auto& o = world.Create(name);
        o.tag = tag;
        o.transform().localPosition = at;
        return o.AddComponent<Collider2D>();
    }
    // The screen point over a world point: with size 5 on 1280 x 720, 72 pixels per unit from the centre.
    static Vec2 Over(float x, float y) { return {640 + 72 * x, 360 + 72 * y}; }
};

TEST_F(Physics, RayHitsTheFirstColliderUnderThePointOfATag) {
    auto& background = Make("background", "HitSpace", {0, 0, 0});
    background.size = {20, 12};
    auto& boss = Make("boss", "Enemy", {2, 1, 0});
    boss.shape = Collider2D::Shape::Circle;
    // The layer number is a bit position in the mask: ~(1 << 3) keeps every layer but this one,
    // and -1 keeps them all.
    boss.gameObject().layer = 3;

    struct Case {
        Vec2 screen;
        const char* tag;
        int mask;
        Collider2D* expected;
    };
    // An empty tag accepts any collider. For the circle around (2, 1), the point (2.4, 1.2) is
    // about 0.45 away and hits, while (2.4, 1.4) is about 0.57 away and misses. The background is
    // 20 wide, so it ends at x 10.
    const Case cases[] = {
        {Over(2, 1), "", -1, &background},         // any tag: the first in creation order
        {Over(2, 1), "Enemy", -1, &boss},
        {Over(2.4f, 1.2f), "Enemy", -1, &boss},    // inside the circle's radius of 0.5
        {Over(2.4f, 1.4f), "Enemy", -1, nullptr},  // outside it
        {Over(2, 1), "Enemy", ~(1 << 3), nullptr}, // its layer masked out
        {Over(2, 1), "Missing", -1, nullptr},
        {Over(10.5f, 0), "HitSpace", -1, nullptr}, // past the background's edge
    };
    for (const auto& c : cases) {
        const auto hit = Physics2D::Raycast(world.scene(), camera, c.screen, c.tag, c.mask);
        EXPECT_EQ(hit.collider, c.expected) << c.tag << " at " << c.screen.x << ", " << c.screen.y;
        if (hit) {
            // Undoes Over: the hit point has to be the world point under the screen point, not the
            // collider's centre.
            EXPECT_NEAR(hit.point.x, (c.screen.x - 640) / 72, 1e-4);
            EXPECT_NEAR(hit.point.y, (c.screen.y - 360) / 72, 1e-4);
        }
    }
}

TEST_F(Physics, InactiveAndDisabledCollidersAreNotHit) {
    auto& a = Make("a", "HitSpace", {0, 0, 0});
    a.gameObject().SetActive(false);
    auto& b = Make("b", "HitSpace", {0, 0, 0});
    b.SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast(world.scene(), camera, Over(0, 0), "HitSpace"));
    b.SetEnabled(true);
    // "a" was created first but is still inactive, so the ray has to pass over it and find b.
    EXPECT_EQ(Physics2D::Raycast(world.scene(), camera, Over(0, 0), "HitSpace").collider, &b);
}

TEST_F(Physics, BoxesFollowOffsetScaleRotationAndTheCamera) {
    auto& box = Make("box", "", {1, 1, 0});
    box.size = {2, 1};
    box.offset = {0.5f, 0};
    box.transform().localScale = {2, 1, 1};
    // The offset is scaled and turned along with the box: (0.5, 0) becomes (1, 0), then (0, 1),
    // and is added to the position (1, 1). The box covers x 0.5..1.5 and y 0..4, which the four
    // points below probe just inside and outside.
    box.transform().localRotation = 90; // 4 x 1 in the world, standing upright, centred at (1, 2)
    EXPECT_TRUE(box.OverlapPoint({1, 3.9f, 0}));
    EXPECT_TRUE(box.OverlapPoint({1.45f, 0.2f, 0}));
    EXPECT_FALSE(box.OverlapPoint({2.2f, 2, 0}));
    EXPECT_FALSE(box.OverlapPoint({1, 4.1f, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint(world.scene(), {1, 2, 0}), (std::vector<Collider2D*>{&box}));

    camera.transform().localPosition = {10, 0, -10}; // the view moved: the same screen point sees x 11
    EXPECT_FALSE(Physics2D::Raycast(world.scene(), camera, Over(1, 2)));
    // Screen offset -9 from a camera at x 10 is world x 1, on the box again.
    EXPECT_TRUE(Physics2D::Raycast(world.scene(), camera, Over(-9, 2)));
}

// --- trigger contacts ---

class ContactJournal : public plat::Behaviour, public plat::ITriggerHandler2D {
public:
    // Notes both sides of a contact by name, so the shared list shows who was told, about whom and
    // in which order.
    explicit ContactJournal(std::vector<std::string>& out) : out_(out) {}
    void OnTriggerEnter2D(Collider2D& other) override { out_.push_back(name() + " enter " + other.name()); }
    void OnTriggerExit2D(Collider2D& other) override { out_.push_back(name() + " exit " + other.name()); }

private:
    std::vector<std::string>& out_;
};

// The order of declaration matters: Add uses events and world, so both must exist before marker
// and cell are initialised. The cell starts 3 units left of the marker, apart from it.
class Triggers : public ::testing::Test {
protected:
    std::vector<std::string> events;
    testing_support::World world;
    Collider2D& marker = Add("marker", {0, 0, 0}, true);
    Collider2D& cell = Add("cell", {-3, 0, 0}, false);

    Collider2D& Add(const std::string& name, plat::Vec3 at, bool trigger) {
        auto& o = world.Create(name);
        o.transform().localPosition = at;
        auto& c = o.AddComponent<Collider2D>();
        c.isTrigger = trigger;
        // The journal sits on the collider's own object, where the contact calls arrive.
        o.AddComponent<ContactJournal>(events);
        return c;
    }
    // Moves the cell and runs one fixed step (20 ms: two test frames).
    void MoveCellTo(float x) {
        cell.transform().localPosition.x = x;
        world.Step(2);
    }
};

TEST_F(Triggers, BothSidesHearWhenAContactStartsAndEnds) {
    marker.shape = Collider2D::Shape::Circle;
    world.Step(2);
    // Five positions, but only one enter and one exit for each side: a contact that goes on is not
    // told again. One trigger of the two is enough for both to hear.
    for (float x : {-2.f, -0.9f, 0.f, 0.9f, 2.f}) MoveCellTo(x);
    EXPECT_EQ(events, (std::vector<std::string>{"cell enter marker", "marker enter cell", "cell exit marker",
                                                "marker exit cell"}));
}

TEST_F(Triggers, TwoSolidCollidersMakeNoContact) {
    // With both solid, even lying exactly on top of each other tells nobody anything.
    marker.isTrigger = false;
    MoveCellTo(0);
    EXPECT_TRUE(events.empty());
}

TEST_F(Triggers, ADisabledColliderEndsItsContactsSilentlyAndStartsAgainWhenBack) {
    MoveCellTo(0);
    events.clear();
    // Neither side hears an exit, not even the marker, which stayed active. Code that counts
    // enters and exits cannot rely on them pairing up here.
    cell.gameObject().SetActive(false);
    world.Step(2);
    EXPECT_TRUE(events.empty());
    cell.gameObject().SetActive(true);
    world.Step(2);
    // The old contact was forgotten while the cell was away, so its return counts as a new one
    // although nothing moved.
    EXPECT_EQ(events, (std::vector<std::string>{"cell enter marker", "marker enter cell"}));
}

} // namespace
