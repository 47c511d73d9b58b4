// Skeleton poses: bones, mirror, attachments, skins, bone values set by the game, and the shipped
// stick figure's animations.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/skeleton_animation.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/core/resources.hpp"
#include "platform/ui/ui_builders.hpp"
#include "tests/platform/anim/figure_test_support.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace {

// Plays animations on a figure in a test scene and checks the snapshot that Pose() gives back. The
// first fixture uses the small registered figure, whose simple geometry allows near-exact numbers;
// the second uses the stick figure and mostly checks ranges. Both constructors create the object,
// add the component and load the world; a test then sets an animation or changes the skeleton,
// steps if time must pass, and takes a new pose. The two lookups return pointers into the pose
// they are given, or null for an unknown name, so that pose must outlive the pointer.
const plat::BonePose* FindBone(const plat::FigurePose& pose, std::string_view name) {
    for (const auto& b : pose.bones)
        if (b.name == name) return &b;
    return nullptr;
}

const plat::SlotShape* FindSlot(const plat::FigurePose& pose, std::string_view slot) {
    for (const auto& s : pose.slots)
        if (s.slot == slot) return &s;
    return nullptr;
}

class FigurePoseTest : public testing::Test {
protected:
    FigurePoseTest() {
        // Registration comes before the component is added, so that the name "test" is known when
        // the figure asks for it.
        figure_test::RegisterTestFigure();
        object = &world.Create("figure");
        figure = &object->AddComponent<plat::SkeletonAnimation>("test");
        world.Load();
    }
    plat::Skeleton& skeleton() { return figure->skeleton(); }
    plat::FigurePose pose() { return skeleton().Pose(); }
    // Takes a fresh pose on every call and keeps it in pose_, so the returned reference is valid
    // until the next call overwrites it; copy a value to compare it with a later pose. An unknown
    // name fails the test but still returns a default bone, so the remaining checks can run.
    const plat::BonePose& bone(std::string_view name) {
        pose_ = pose();
        const auto* b = FindBone(pose_, name);
        EXPECT_NE(b, nullptr) << name;
        static const plat::BonePose kMissing;
        return b ? *b : kMissing;
    }

    testing_support::World world;
    testing_support::StrictFigures strict;
    plat::GameObject* object = nullptr;
    plat::SkeletonAnimation* figure = nullptr;
    plat::FigurePose pose_;
};

TEST_F(FigurePoseTest, SetupPoseAndAnimatedPose) {
    EXPECT_EQ(bone("arm").start, (plat::Vec2{0, 0}));
    EXPECT_EQ(bone("arm").end, (plat::Vec2{10, 0}));
    EXPECT_EQ(bone("hand").start, (plat::Vec2{10, 0}));
    EXPECT_FALSE(bone("root").stick);

    figure->AnimationState().SetAnimation(0, "loop", true);
    world.Step(50); // halfway: the arm has turned 45 degrees
    EXPECT_NEAR(bone("arm").rotation, 45, 1e-3);
    // The hand sits 10 units along the arm, so at 45 degrees it starts at 10 * cos 45 and 10 * sin
    // 45, about 7.07 each.
    EXPECT_NEAR(bone("hand").start.x, 10 * std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(bone("hand").start.y, 10 * std::sqrt(0.5f), 1e-3);
    world.Step(60); // looped: 0.1 s into the second play
    // 50 + 60 steps make 1.1 s. Less one loop of 1.0 s that leaves 0.1 s, and at 90 degrees per
    // second the arm stands at 9 degrees.
    EXPECT_NEAR(bone("arm").rotation, 9, 1e-3);
}

TEST_F(FigurePoseTest, FlipMirrorsTheFigure) {
    figure->AnimationState().SetAnimation(0, "loop", true);
    world.Step(50);
    // Copied by value, because the later bone() calls replace the pose this came from.
    const plat::Vec2 hand = bone("hand").start;
    const plat::Vec2 fist = FindSlot(pose(), "hand")->points[0];
    skeleton().flipX = true;
    // No step is needed after setting flipX; the next pose already shows it.
    EXPECT_NEAR(bone("hand").start.x, -hand.x, 1e-4);
    EXPECT_NEAR(bone("hand").start.y, hand.y, 1e-4);
    // Mirroring in x turns an angle a into 180 - a, here 180 - 45 = 135.
    EXPECT_NEAR(bone("arm").rotation, 135, 1e-3);
    EXPECT_NEAR(FindSlot(pose(), "hand")->points[0].x, -fist.x, 1e-4);
    skeleton().flipX = false;
    EXPECT_NEAR(bone("hand").start.x, hand.x, 1e-4);
}

TEST_F(FigurePoseTest, AttachmentsAreSetAndCleared) {
    // The comma operator stores the new pose in pose_ before the lookup, so the pointer refers to
    // the member and not to a temporary. It lasts until the next shape() or bone() call.
    auto shape = [&](std::string_view slot) { return pose_ = pose(), FindSlot(pose_, slot); };
    ASSERT_NE(shape("hand"), nullptr);
    EXPECT_EQ(shape("hand")->attachment, "fist");
    EXPECT_EQ(shape("hand")->kind, plat::ShapeKind::Circle);
    EXPECT_EQ(shape("hand")->points[0], (plat::Vec2{10, 0}));
    // The hat slot names no attachment in its setup, and an empty slot has no entry in the pose at
    // all.
    EXPECT_EQ(shape("hat"), nullptr);

    EXPECT_TRUE(skeleton().SetAttachment("hand", "glove"));
    EXPECT_EQ(skeleton().GetAttachment("hand"), "glove");
    EXPECT_FLOAT_EQ(shape("hand")->radius, 2);
    EXPECT_EQ(shape("hand")->color, (plat::Color{0, 1, 0, 1}));

    EXPECT_TRUE(skeleton().SetAttachment("hand", ""));
    EXPECT_EQ(skeleton().GetAttachment("hand"), "");
    EXPECT_EQ(shape("hand"), nullptr);
    // The fist is put back first, so that the next check shows null emptying a filled slot just as
    // "" did.
    skeleton().SetAttachment("hand", "fist");
    EXPECT_TRUE(skeleton().SetAttachment("hand", nullptr));
    EXPECT_EQ(shape("hand"), nullptr);

    skeleton().SetAttachment("hat", "cap");
    // Both directions are covered: the emptied hand gets its setup fist back, and the hat, which
    // had none, loses its cap.
    skeleton().SetSlotsToSetupPose();
    EXPECT_EQ(skeleton().GetAttachment("hand"), "fist");
    EXPECT_EQ(skeleton().GetAttachment("hat"), "");
}

TEST_F(FigurePoseTest, AttachmentKeysChangeSlotsAsTheirTimesPass) {
    figure->AnimationState().SetAnimation(0, "shot", false);
    // The glove key is at 0.2 s, which is step 20; after 19 steps it has not been reached.
    world.Step(19);
    EXPECT_EQ(skeleton().GetAttachment("hand"), "fist");
    world.Step();
    EXPECT_EQ(skeleton().GetAttachment("hand"), "glove");
    // A slot the game sets afterwards keeps what the game set.
    skeleton().SetAttachment("hand", "fist");
    // This runs to step 70, past the shot's end at step 40. The key acts when its time passes and
    // is not applied again while the last pose is held.
    world.Step(50);
    EXPECT_EQ(skeleton().GetAttachment("hand"), "fist");
}

TEST_F(FigurePoseTest, SkinsChangeWhatASlotShows) {
    skeleton().SetAttachment("hat", "cap");
    EXPECT_EQ(skeleton().skinName(), "default");
    EXPECT_EQ(FindSlot(pose(), "hat")->color, (plat::Color{0, 0, 1, 1}));
    EXPECT_TRUE(skeleton().SetSkin("red"));
    EXPECT_EQ(skeleton().skinName(), "red");
    const auto p = pose();
    // The red skin maps "cap" to "cap_red". The slot was set to "cap" before the skin changed, so
    // the skin is looked up without setting the attachment again.
    EXPECT_EQ(FindSlot(p, "hat")->attachment, "cap_red");
    EXPECT_EQ(FindSlot(p, "hat")->color, (plat::Color{1, 0, 0, 1}));
    EXPECT_EQ(FindSlot(p, "hand")->attachment, "fist"); // the default skin still provides it
    EXPECT_TRUE(skeleton().SetSkin("default"));
    EXPECT_EQ(FindSlot(pose(), "hat")->color, (plat::Color{0, 0, 1, 1}));
}

TEST_F(FigurePoseTest, BoneValuesTheGameSetsHoldUnlessAnAnimationKeysThem) {
    plat::Bone* arm = skeleton().FindBone("arm");
    ASSERT_NE(arm, nullptr);
    arm->scaleX = 0;
    arm->scaleY = 0;
    // The hand's offset of 10 is multiplied by the arm's zero scale, which pulls the hand to the
    // arm's origin.
    EXPECT_EQ(bone("hand").start, (plat::Vec2{0, 0}));
    EXPECT_EQ(bone("arm").length, 0);

    // "loop" turns the arm but leaves its scale alone.
    figure->AnimationState().SetAnimation(0, "loop", true);
    world.Step(50);
    EXPECT_EQ(arm->scaleX, 0);
    EXPECT_NEAR(arm->rotation, 45, 1e-3);

    // Once no animation keys the rotation it returns to the setup pose; the scale stays.
    figure->AnimationState().SetAnimation(0, "long", false);
    // "long" has no bone keys, and a single step is enough to drop the rotation left by "loop".
    world.Step();
    EXPECT_EQ(arm->rotation, 0);
    EXPECT_EQ(arm->scaleX, 0);

    skeleton().SetToSetupPose();
    EXPECT_EQ(arm->scaleX, 1);
    EXPECT_EQ(bone("hand").start, (plat::Vec2{10, 0}));
}

TEST_F(FigurePoseTest, AFigureInTheUiIsPlacedByItsRectTransform) {
    auto& canvas = plat::ui::MakeCanvas(world.scene());
    auto& element = plat::ui::MakeRect(world.scene(), &canvas, "preview", plat::ui::RectSpec::Centered(100, 0, 200, 300));
    auto& graphic = element.AddComponent<plat::SkeletonGraphic>("test");
    EXPECT_EQ(graphic.rectTransform(), element.GetComponent<plat::RectTransform>());
    EXPECT_EQ(graphic.scale, 1);
    EXPECT_FLOAT_EQ(figure->scale, plat::SkeletonAnimation::kWorldScale);
    // The element is added after the world was loaded, yet its animation must advance with the
    // same steps as the fixture's own figure.
    graphic.AnimationState().SetAnimation(0, "loop", true);
    world.Step(50);
    EXPECT_NEAR(FindBone(graphic.skeleton().Pose(), "arm")->rotation, 45, 1e-3);
}

// The shipped stick figure, sampled through each of its animations.
class StickFigureTest : public testing::Test {
protected:
    StickFigureTest() {
        plat::FigureCatalogue::Clear(); // read the file, not something a test registered
        object = &world.Create("stickman");
        figure = &object->AddComponent<plat::SkeletonAnimation>("stickman");
        world.Load();
    }
    // Replaces whatever track 0 was playing and returns the pose reached after the given time.
    plat::FigurePose Play(const std::string& animation, bool loop, double seconds) {
        figure->AnimationState().SetAnimation(0, animation, loop);
        world.Advance(seconds);
        return figure->skeleton().Pose();
    }
    // The bone must exist in the pose, as the lookup result is dereferenced directly.
    plat::Vec2 Start(const plat::FigurePose& p, std::string_view bone) { return FindBone(p, bone)->start; }
    plat::Vec2 End(const plat::FigurePose& p, std::string_view bone) { return FindBone(p, bone)->end; }

    testing_support::World world;
    testing_support::StrictFigures strict;
    plat::GameObject* object = nullptr;
    plat::SkeletonAnimation* figure = nullptr;
};

TEST_F(StickFigureTest, EveryAnimationKeepsTheFigureFiniteAndOnScreen) {
    ASSERT_TRUE(figure->valid());
    for (const char* name : {"idle", "walk", "aim", "shoot", "die"}) {
        SCOPED_TRACE(name);
        figure->AnimationState().SetAnimation(0, name, true);
        // 200 steps are 2 s for each animation, looped so that it keeps moving throughout.
        for (int step = 0; step < 200; ++step) {
            world.Step();
            const auto p = figure->skeleton().Pose();
            // One pose entry per skeleton bone, so the loop below leaves no bone out.
            ASSERT_EQ(p.bones.size(), figure->skeleton().bones().size());
            for (const auto& b : p.bones)
                for (const plat::Vec2 v : {b.start, b.end}) {
                    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << b.name;
                    ASSERT_TRUE(v.x > -210 && v.x < 210 && v.y > -10 && v.y < 220) << b.name << " " << v.x << "," << v.y;
                }
            for (const auto& s : p.slots)
                for (const plat::Vec2 v : s.points) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << s.slot;
        }
    }
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

TEST_F(StickFigureTest, IdleStandsUprightOnTheGround) {
    const auto p = Play("idle", true, 0.5);
    const float hip = Start(p, "hip").y;
    EXPECT_GT(Start(p, "head").y, hip + 50);
    EXPECT_NEAR(End(p, "leg_front_lower").y, 0, 6);
    EXPECT_NEAR(End(p, "leg_back_lower").y, 0, 6);
    const auto* head = FindSlot(p, "head");
    ASSERT_NE(head, nullptr);
    // The top of the head is the circle's centre plus its radius.
    EXPECT_GT(head->points[0].y + head->radius, 180); // about 2 m at 100 figure units per metre
    EXPECT_LT(head->points[0].y + head->radius, 210);
    // Hands hang below the shoulders.
    EXPECT_LT(End(p, "arm_front_lower").y, Start(p, "arm_front_upper").y - 30);
}

TEST_F(StickFigureTest, WalkSwingsTheLegsBackAndForth) {
    const auto first = Play("walk", true, 0.01); // striding one way at the start of the loop
    world.Advance(0.4); // half a loop later the other way
    const auto second = figure->skeleton().Pose();
    // Front foot minus back foot in x; its sign tells which leg leads, so a full swing must turn
    // it from above 20 to below -20.
    const float frontFirst = End(first, "leg_front_lower").x - End(first, "leg_back_lower").x;
    const float frontSecond = End(second, "leg_front_lower").x - End(second, "leg_back_lower").x;
    EXPECT_GT(frontFirst, 20);
    EXPECT_LT(frontSecond, -20);
}

TEST_F(StickFigureTest, AimHoldsTheGunOutAtShoulderHeight) {
    const auto p = Play("aim", false, 0.5);
    const plat::Vec2 shoulder = Start(p, "arm_front_upper");
    const plat::Vec2 hand = Start(p, "gun_hand");
    EXPECT_GT(hand.x, 45);
    EXPECT_NEAR(hand.y, shoulder.y, 20);
    ASSERT_NE(FindSlot(p, "gun"), nullptr);
}

TEST_F(StickFigureTest, ShootFiresItsEventEarlyWithAMuzzleFlash) {
    std::vector<float> events;
    bool flashAtEvent = false;
    figure->AnimationState().Event += [&](plat::TrackEntry&, const plat::AnimationEvent& e) {
        events.push_back(e.time);
        // Read inside the handler, because the flash is gone again by the end of the shot.
        flashAtEvent = figure->skeleton().GetAttachment("muzzle") == "flash";
        EXPECT_EQ(e.name, "attack_1");
    };
    Play("aim", false, 0.3);
    const auto* shot = figure->AnimationState().SetAnimation(0, "shoot", false);
    ASSERT_NE(shot, nullptr);
    EXPECT_GE(shot->duration, 0.3f);
    EXPECT_LE(shot->duration, 0.5f);
    // As long as the longest duration allowed above, so the shot is over when the muzzle is
    // checked.
    world.Advance(0.5);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_LT(events[0], 0.15f);
    EXPECT_TRUE(flashAtEvent);
    EXPECT_EQ(figure->skeleton().GetAttachment("muzzle"), "");
}

TEST_F(StickFigureTest, DieEndsLyingOnTheGround) {
    const auto p = Play("die", false, 1.5);
    EXPECT_LT(FindSlot(p, "head")->points[0].y, 50);
    EXPECT_LT(Start(p, "hip").y, 30);
    const plat::Vec2 neck = Start(p, "neck");
    // Neck and hip at nearly the same height mean the torso is no longer upright.
    EXPECT_LT(std::abs(neck.y - Start(p, "hip").y), 25); // the torso lies flat
}

TEST_F(StickFigureTest, TheEnemySkinDressesTheShirtRed) {
    // The colour is copied out before the skin changes, since the pose it comes from ends with
    // this statement.
    const plat::Color blue = FindSlot(figure->skeleton().Pose(), "shirt")->color;
    ASSERT_TRUE(figure->skeleton().SetSkin("enemy"));
    // Kept in a local because the shirt pointer below points into it.
    const auto pose = figure->skeleton().Pose();
    const auto* shirt = FindSlot(pose, "shirt");
    EXPECT_EQ(shirt->attachment, "shirt_red");
    EXPECT_GT(shirt->color.r, blue.r);
}

} // namespace
