// Sprite animator states: play, loops, completion and frames.
#include <gtest/gtest.h>

#include "platform/anim/sprite_animator.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace {

// Plays sprite states on an object with an Image and checks which frame is shown, how far the
// state has run and when completion is reported. The fixture registers a one-shot of five frames
// and a loop without frames, and its onComplete handler collects the finished state names in
// order. Tests call Play and then step the world by 10 ms at a time, so the one-shot takes 50
// steps and one loop takes 20.
class SpriteAnimatorTest : public testing::Test {
protected:
    SpriteAnimatorTest() {
        object = &world.Create("effCoin");
        image = &object->AddComponent<plat::Image>();
        animator = &object->AddComponent<plat::SpriteAnimator>();
        animator->AddState("anim_GiftFly", 0.5f, false, {"fly_0", "fly_1", "fly_2", "fly_3", "fly_4"});
        animator->AddState("glow", 0.2f, true);
        animator->onComplete = [this](const std::string& state) { completions.push_back(state); };
        world.Load();
    }

    // Declared before the world so that it is destroyed after it: the handler held by the animator
    // writes into this vector.
    std::vector<std::string> completions;
    testing_support::World world;
    testing_support::StrictFigures strict;
    plat::GameObject* object = nullptr;
    plat::Image* image = nullptr;
    plat::SpriteAnimator* animator = nullptr;
};

TEST_F(SpriteAnimatorTest, AOneShotShowsItsFramesAndCompletesOnce) {
    EXPECT_EQ(animator->currentState(), "");
    ASSERT_TRUE(animator->Play("anim_GiftFly"));
    EXPECT_EQ(animator->currentState(), "anim_GiftFly");
    // Play shows the first frame itself, before any step.
    EXPECT_EQ(image->sprite, "fly_0");
    world.Step(25);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    // 0.25 s of 0.5 s is half, and 0.5 * 5 frames = 2.5, which rounds down to frame 2.
    EXPECT_EQ(image->sprite, "fly_2");
    EXPECT_TRUE(completions.empty());
    world.Step(25);
    EXPECT_EQ(completions, std::vector<std::string>{"anim_GiftFly"});
    // At time 1 the same sum gives 5, one past the end, so the last frame has to be held.
    EXPECT_EQ(image->sprite, "fly_4");
    world.Step(100);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
}

TEST_F(SpriteAnimatorTest, ALoopCompletesAtTheEndOfEveryLoop) {
    animator->Play("glow");
    world.Step(70);
    EXPECT_EQ(completions, (std::vector<std::string>{"glow", "glow", "glow"}));
    // 0.7 s / 0.2 s = 3.5: the time counts on over the loops instead of wrapping to 0.5. The state
    // has no frames, hence the index of -1 below.
    EXPECT_NEAR(animator->normalizedTime(), 3.5f, 1e-4);
    EXPECT_EQ(animator->frameIndex(), -1);
}

TEST_F(SpriteAnimatorTest, PlayRestartsAndSwitchesStates) {
    animator->Play("anim_GiftFly");
    world.Step(40);
    animator->Play("anim_GiftFly");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    EXPECT_EQ(image->sprite, "fly_0");
    // 40 + 40 steps would pass the 50-step end if Play had kept the old time.
    world.Step(40);
    EXPECT_TRUE(completions.empty());
    // Switching away 10 steps before the end drops the one-shot without a completion.
    animator->Play("glow");
    EXPECT_TRUE(animator->IsPlaying("glow"));
    world.Step(20);
    EXPECT_EQ(completions, std::vector<std::string>{"glow"});
}

TEST_F(SpriteAnimatorTest, AnInactiveAnimatorWaits) {
    animator->Play("anim_GiftFly");
    object->SetActive(false);
    // Twice the length of the state, yet no time is counted while the object is inactive. It needs
    // its full 50 steps afterwards.
    world.Step(100);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    object->SetActive(true);
    world.Step(50);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(SpriteAnimatorTest, ACompletionHandlerMayPlayTheNextState) {
    // Replaces the fixture's handler, so it has to record the names itself.
    animator->onComplete = [this](const std::string& state) {
        completions.push_back(state);
        if (state == "anim_GiftFly") animator->Play("glow");
    };
    animator->Play("anim_GiftFly");
    // 50 steps end the one-shot and 20 more end the first loop, so a Play from inside the handler
    // loses no frame.
    world.Step(70);
    EXPECT_EQ(completions, (std::vector<std::string>{"anim_GiftFly", "glow"}));
}

TEST(SpriteAnimator, AnUnknownStateIsLoggedAndChangesNothing) {
    testing_support::World world;
    auto& object = world.Create("anim_TextFly");
    auto& renderer = object.AddComponent<plat::SpriteRenderer>();
    auto& animator = object.AddComponent<plat::SpriteAnimator>();
    animator.AddState("spin", 0.4f, true, {"a", "b"});
    world.Load();
    animator.Play("spin");
    EXPECT_EQ(renderer.sprite, "a");
    EXPECT_FALSE(animator.Play("anim_Efftextfly"));
    EXPECT_TRUE(world.log().Contains("unknown state \"anim_Efftextfly\""));
    EXPECT_EQ(animator.currentState(), "spin");
    // Two frames share 0.4 s, so "b" is due after 20 steps. Reaching it shows that the failed Play
    // did not disturb the running state.
    world.Step(20);
    EXPECT_EQ(renderer.sprite, "b");
}

} // namespace
