// The match pieces the game carries but does not place: the skill records read from "datagame"
// and the pointer line drawer with its colliders.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "match/draw_line_render.hpp"
#include "match/skill_model.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/line_renderer.hpp"
#include "platform/ui/physics2d.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::Vec3;

// The angle follows the slope, not the drawing direction, so swapping the two ends leaves it
// unchanged. From (1, 0) to (0, 1) the slope is 1 / -1, which gives -45, the same as for (0, 1) to
// (1, 0). A vertical line has no finite slope and gives 90 both ways, and two equal points give 0.
// The shallow line is the arctangent of 1/2.
TEST(LineCollider, TurnsByTheLinesSlope) {
    struct Case {
        const char* name;
        Vec3 start, end;
        float degrees;
    };
    const Case cases[] = {
        {"horizontal", {0, 0}, {3, 0}, 0},
        {"horizontal, drawn leftwards", {3, 1}, {-1, 1}, 0},
        {"rising to the right", {0, 0}, {1, 1}, 45},
        {"rising to the left", {1, 0}, {0, 1}, -45},
        {"falling to the right", {0, 1}, {1, 0}, -45},
        {"falling to the left", {1, 1}, {0, 0}, 45},
        {"vertical upwards", {2, 0}, {2, 4}, 90},
        {"vertical downwards", {2, 4}, {2, 0}, 90},
        {"a shallow line", {0, 0}, {2, 1}, 26.565051f},
        {"coincident points", {1, 1}, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(DrawLineRender::ColliderAngle(c.start, c.end), c.degrees, 1e-3f);
    }
}

// A 1280 x 720 screen through a camera at the origin showing 10 world units of height: 72 pixels
// per unit, the world's origin at the screen's centre.
class LineDrawer : public ::testing::Test {
protected:
    // The camera is created along with the drawer, before the load, because pointer positions in
    // pixels need it to become world points.
    void SetUp() override {
        world.Create("Main Camera").AddComponent<plat::Camera>();
        drawer = &world.Create("DrawLineRender").AddComponent<DrawLineRender>();
        world.Load();
    }
    // Turns a world point into the pixel the pointer must be at: (1, 0) becomes (712, 360) and (0,
    // 1) becomes (640, 432).
    static plat::Vec2 Screen(float x, float y) { return {640 + 72 * x, 360 + 72 * y}; }
    plat::InputSystem& input() { return world.scene().Extension<plat::InputSystem>(); }
    // Looks through the scene's roots, not their children, and passes over destroyed objects.
    // Gives null when nothing matches.
    plat::GameObject* Find(const std::string& name) {
        for (plat::GameObject* root : world.scene().roots())
            if (root->name() == name && !root->destroyed()) return root;
        return nullptr;
    }

    // The test framework builds a new fixture for each test, so lines drawn in one test are not
    // there in the next.
    testing_support::World world;
    DrawLineRender* drawer = nullptr;
};

TEST_F(LineDrawer, APressDragAndReleaseDrawsALineWithATurnedColliderOnIt) {
    // Pointer calls come before a step, and the drawer's reaction is checked after it. The same
    // pairing is used for the move and the release.
    input().PointerDown(Screen(1, 0));
    world.Step();
    // Kept as a plain pointer because the drawer lets go of its own reference at the release,
    // while the line stays in the scene and is checked further on.
    plat::LineRenderer* line = drawer->line.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject().name(), "Line");
    EXPECT_EQ(line->material, "Diffuse");
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->startWidth, 0.1f);
    EXPECT_EQ(line->endWidth, 0.1f);
    EXPECT_EQ(line->startColor, (plat::Color{0, 0, 0, 1}));
    EXPECT_EQ(line->endColor, (plat::Color{0, 0, 0, 1}));
    EXPECT_TRUE(line->useWorldSpace);
    EXPECT_NEAR(line->GetPosition(0).x, 1, 1e-4f);
    EXPECT_NEAR(drawer->startPos.x, 1, 1e-4f);

    input().PointerMove(Screen(0.5f, 0.5f));
    world.Step();
    EXPECT_NEAR(line->GetPosition(1).x, 0.5f, 1e-4f);
    EXPECT_NEAR(line->GetPosition(1).y, 0.5f, 1e-4f);

    // The release is at a new place with no move before it, so the line's end has to come from the
    // release position and not from the last drag at (0.5, 0.5).
    input().PointerUp(Screen(0, 1));
    world.Step();
    EXPECT_FALSE(drawer->line) << "the next press starts a new line";
    EXPECT_NEAR(line->GetPosition(1).y, 1, 1e-4f);
    EXPECT_NEAR(drawer->endPos.x, 0, 1e-4f);
    // The collider sits on a child of the line, so it can be turned and placed without changing
    // the line's own object.
    ASSERT_EQ(line->gameObject().children().size(), 1u);
    plat::GameObject& holder = *line->gameObject().children()[0];
    EXPECT_EQ(holder.name(), "Collider");
    auto* box = holder.GetComponent<plat::Collider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->shape, plat::Collider2D::Shape::Box);
    // The box is as long as the line, the square root of 2 from (1, 0) to (0, 1), and as thick as
    // its width of 0.1. It is centred on the midpoint (0.5, 0.5) and turned by the slope, -45
    // degrees.
    EXPECT_NEAR(box->size.x, 1.41421f, 1e-3f);
    EXPECT_NEAR(box->size.y, 0.1f, 1e-6f);
    EXPECT_NEAR(holder.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(holder.transform().position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(holder.transform().rotation(), -45, 1e-3f);
    // Turned with the line: points along it are inside, the corners of its bounds are not.
    EXPECT_TRUE(box->OverlapPoint({0.2f, 0.8f}));
    EXPECT_TRUE(box->OverlapPoint({0.8f, 0.2f}));
    // This point is about 0.57 from the line, far more than the box's half thickness of 0.05,
    // although a box left unturned around both ends would contain it.
    EXPECT_FALSE(box->OverlapPoint({0.1f, 0.1f}));
    EXPECT_FALSE(box->OverlapPoint({0.9f, 0.9f}));
}

// The two presses are at different heights, and each is released before the next, so the second
// must not reuse the first one's line.
TEST_F(LineDrawer, EachPressStartsANewLine) {
    for (float y : {0.f, 2.f}) {
        input().PointerDown(Screen(0, y));
        world.Step();
        input().PointerUp(Screen(1, y));
        world.Step();
    }
    int lines = 0;
    // The comparison adds 1 for a root named "Line" and 0 for another.
    for (plat::GameObject* root : world.scene().roots()) lines += root->name() == "Line";
    EXPECT_EQ(lines, 2);
}

TEST_F(LineDrawer, AReleaseWithNoLineBeingDrawnDoesNothing) {
    input().PointerUp(Screen(1, 1));
    world.Step();
    EXPECT_EQ(Find("Line"), nullptr);
    EXPECT_EQ(Find("Collider"), nullptr);
    EXPECT_FALSE(drawer->line);
}

// Start and end are the same point, the case where the slope would be 0 / 0. The collider is still
// created, with an angle of exactly 0 and a length of 0, so callers can count on one child per
// finished line.
TEST_F(LineDrawer, AClickInPlaceGivesAFlatColliderOfNoLength) {
    input().PointerDown(Screen(2, 2));
    world.Step();
    plat::LineRenderer* line = drawer->line.get();
    ASSERT_NE(line, nullptr);
    input().PointerUp(Screen(2, 2));
    world.Step();
    ASSERT_EQ(line->gameObject().children().size(), 1u);
    const plat::GameObject& holder = *line->gameObject().children()[0];
    EXPECT_EQ(holder.transform().rotation(), 0.f);
    EXPECT_EQ(holder.GetComponent<plat::Collider2D>()->size.x, 0.f);
}

// With two points the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
// first one before the start.
TEST(LineRendererPoints, AnIndexOutsideThePointsIsLoggedAndChangesNothing) {
    testing_support::World world;
    plat::LineRenderer& line = world.Create("Line").AddComponent<plat::LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(2, {5, 5});
    line.SetPosition(-1, {5, 5});
    // Counted before the reads below, so the two errors belong to the two writes. A read outside
    // the points gives the zero vector instead of failing.
    EXPECT_EQ(world.log().CountErrors(), 2u);
    EXPECT_EQ(line.GetPosition(1), Vec3());
    EXPECT_EQ(line.GetPosition(7), Vec3());
}

class SkillRecords : public ::testing::Test {
protected:
    // The resource root is shared by the whole process, so the earlier one is kept here and put
    // back in TearDown; otherwise later tests would look for their resources in this test's
    // directory.
    void SetUp() override {
        previousRoot_ = plat::Resources::Root();
        plat::Resources::SetRoot(world.dataDir().string());
    }
    void TearDown() override { plat::Resources::SetRoot(previousRoot_); }
    // The stream is a temporary that closes at the end of the statement, so the text is fully on
    // disk before a skill is read. An existing file is replaced.
    void Write(const std::string& text) { std::ofstream(world.dataDir() / "datagame.json") << text; }

    testing_support::World world;
    std::string previousRoot_;
};

// Numbers appear both plain and in quotes, since the reader has to accept either. The second
// character holds the odd values: a fraction, a word and a record with no values at all.
constexpr const char* kDataGame = R"({
    "character": [
        {"skill": [{"timedelay": "2", "timedir": 3, "countAction": "4", "dame": 50, "multimana": "1.5",
                    "indexObj": 6, "posSkill": "7", "percent": 80, "indexSkill": 9, "idGroup": 10}]},
        {"skill": [{"timedelay": "0.5", "dame": "x"}, {}]}
    ],
    "levelEnemy": [
        {"skill": [{"timedelay": "0.25", "timedir": 1.5, "countAction": 2, "dame": "30", "multimana": 4,
                    "indexObj": 1, "posSkill": 5, "percent": "60", "indexSkill": "3", "idGroup": 2}]}
    ]
})";

// The record gives values to all ten keys, so a field left at 0 shows that the character reader
// passes over its key, not that the data lacks it.
TEST_F(SkillRecords, ACharacterSkillReadsWholeNumbersAndItsOwnValues) {
    Write(kDataGame);
    const auto skill = TypeSkill::CreateSkill(0, 0);
    ASSERT_TRUE(skill);
    const CoreSkill& s = skill->coreSkill;
    EXPECT_EQ(s.timeDelay, 2.f);
    EXPECT_EQ(s.timeDir, 3.f);
    EXPECT_EQ(s.countAction, 4);
    EXPECT_EQ(s.dame, 50.f);
    // Unlike the delay, this value keeps its fraction for a character.
    EXPECT_EQ(s.multimana, 1.5f);
    EXPECT_EQ(s.indexObj, 6);
    EXPECT_EQ(s.posSkill, 7);
    EXPECT_EQ(s.percent, 0) << "not read for characters";
    EXPECT_EQ(s.indexSkill, 0);
    EXPECT_EQ(s.idGroup, 0);
    EXPECT_EQ(skill->idSkill, 0);
    EXPECT_EQ(skill->nameSkill, "");
}

// The enemy reader keeps fractions in the delay, where the character reader wants whole numbers,
// and takes percent, indexSkill and idGroup in place of multimana and posSkill.
TEST_F(SkillRecords, AnEnemySkillReadsDecimalDelaysAndItsOwnValues) {
    Write(kDataGame);
    const auto skill = TypeSkill::SkillEnemy(0, 0);
    ASSERT_TRUE(skill);
    const CoreSkill& s = skill->coreSkill;
    EXPECT_EQ(s.timeDelay, 0.25f);
    EXPECT_EQ(s.timeDir, 1.5f);
    EXPECT_EQ(s.countAction, 2);
    EXPECT_EQ(s.dame, 30.f);
    EXPECT_EQ(s.indexObj, 1);
    EXPECT_EQ(s.percent, 60);
    EXPECT_EQ(s.indexSkill, 3);
    EXPECT_EQ(s.idGroup, 2);
    EXPECT_EQ(s.multimana, 0.f) << "not read for enemies";
    EXPECT_EQ(s.posSkill, 0);
}

// A value that cannot be read leaves a record with 0 in that field, and no error is logged. This
// differs from a missing record, which gives no skill at all and one error.
TEST_F(SkillRecords, LenientValuesReadAsZero) {
    Write(kDataGame);
    const auto odd = TypeSkill::CreateSkill(1, 0);
    ASSERT_TRUE(odd);
    // The text "0.5" is neither cut nor rounded; the whole value is refused, which gives 0.
    EXPECT_EQ(odd->coreSkill.timeDelay, 0.f) << "a fraction where a whole number is wanted";
    EXPECT_EQ(odd->coreSkill.dame, 0.f) << "a word";
    const auto empty = TypeSkill::CreateSkill(1, 1);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->coreSkill.countAction, 0) << "a missing value";
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

TEST_F(SkillRecords, AMissingResourceOrIndexIsLoggedAndCreatesNothing) {
    struct Case {
        const char* name;
        const char* text; // null: no resource
        bool enemy;
        int owner, skill;
    };
    // The data holds two characters and one enemy, so character 2 and enemy 1 are the first
    // indexes past their lists. The first character has a single skill, so skill 1 is past its
    // list too, though the second character does have one.
    const Case cases[] = {
        {"no resource", nullptr, false, 0, 0},
        {"not JSON", "{", false, 0, 0},
        {"a character beyond the list", kDataGame, false, 2, 0},
        {"a negative character", kDataGame, false, -1, 0},
        {"a skill beyond the list", kDataGame, false, 0, 1},
        {"an enemy beyond the list", kDataGame, true, 1, 0},
        {"a negative enemy skill", kDataGame, true, 0, -1},
        {"no enemy list", R"({"character": []})", true, 0, 0},
        {"a skill list that is not a list", R"({"levelEnemy": [{"skill": 3}]})", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the previous case's file, so that the case without a resource really has
        // none. Removing a file that is not there is not an error.
        std::filesystem::remove(world.dataDir() / "datagame.json");
        if (c.text) Write(c.text);
        // Without this the errors of earlier cases would add up and the count of one would hold
        // for the first case alone.
        world.log().Clear();
        const auto skill = c.enemy ? TypeSkill::SkillEnemy(c.owner, c.skill) : TypeSkill::CreateSkill(c.owner, c.skill);
        EXPECT_FALSE(skill);
        EXPECT_EQ(world.log().CountErrors(), 1u);
    }
}

} // namespace
