// What one test leaves in the process is gone for the next: the World fixture resets it.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/screen.hpp"
#include "tests/support/process_state.hpp"
#include "tests/support/world.hpp"

namespace {

// The first draws of a fresh world, taken before anything was left behind.
struct FreshDraws {
    float value;
    int game;
};

// Building a world resets the process first, so both draws come from generators at their starting
// point. Braced initialisers are evaluated left to right.
FreshDraws DrawFresh() {
    testing_support::World world;
    return {plat::Random::value(), plat::GameRandom::Shared().Next(1000000)};
}

// Leaves everything it can behind, as a careless test would.
void LeaveStateBehind() {
    testing_support::World world;
    world.Step(7);
    plat::Time::SetTimeScale(0.25f);
    plat::Random::Script({0.5, 0.5});
    plat::GameRandom::Shared().Script({3});
    plat::Screen::SetSize(640, 480);
    // Static because the clock source is kept by address and must stay valid after this function
    // returns.
    static const plat::ManualClock longAgo(plat::DateTime(2001, 1, 1));
    plat::Clocks::SetDeviceSource(&longAgo);
    world.Step();
}

TEST(ProcessState, AFreshWorldFindsNothingAnEarlierTestLeft) {
    const FreshDraws fresh = DrawFresh();
    LeaveStateBehind();
    // Set while no world is alive, as is the time scale below, so it falls to the next world's
    // construction to clear them.
    plat::PlayerPrefs::SetInt("leftBehind", 1); // no store in use: the in-memory one
    plat::Time::SetTimeScale(3);

    testing_support::World world;
    EXPECT_EQ(plat::Time::NowMicros(), 0);
    EXPECT_EQ(plat::Time::frameCount(), 0);
    EXPECT_EQ(plat::Time::timeScale(), 1);
    EXPECT_EQ(plat::Screen::width(), 1280);
    EXPECT_EQ(plat::Screen::height(), 720);
    EXPECT_FALSE(plat::Random::Scripted());
    EXPECT_FALSE(plat::GameRandom::Shared().Scripted());
    EXPECT_EQ(plat::Random::value(), fresh.value) << "the seeded sequence starts again";
    EXPECT_EQ(plat::GameRandom::Shared().Next(1000000), fresh.game);
    // A world puts its own store in use, so the in-memory one is switched in for the look and the
    // world's store is put back after it.
    plat::PlayerPrefs::Use(nullptr);
    EXPECT_FALSE(plat::PlayerPrefs::HasKey("leftBehind")) << "the in-memory store starts empty";
    plat::PlayerPrefs::Use(&world.prefs());
    EXPECT_EQ(plat::Clocks::Device().Now().Year(), 2026) << "the world's own clock, not the one left behind";
}

TEST(ProcessState, TheInMemoryStoreIsEmptiedWhenAWorldGoes) {
    {
        testing_support::World world;
        plat::PlayerPrefs::Use(nullptr);
        plat::PlayerPrefs::SetInt("inMemory", 4);
    }
    EXPECT_FALSE(plat::PlayerPrefs::HasKey("inMemory"));
    EXPECT_EQ(plat::Screen::width(), 1280);
}

TEST(ProcessState, AHeldScreenSizeOutlastsTheResetsWithinItsLife) {
    {
        // Declared before the world, so the hold is already in force when the world resets the
        // process, and still is when the world goes.
        testing_support::HeldScreen phone(2340, 1080);
        testing_support::World world;
        EXPECT_EQ(plat::Screen::width(), 2340);
        {
            testing_support::HeldScreen tablet(1024, 768);
            // The reset must come back to the innermost hold, 1024 by 768, and not to the default
            // or to the outer hold.
            testing_support::ResetProcessState();
            EXPECT_EQ(plat::Screen::height(), 768);
        }
        EXPECT_EQ(plat::Screen::width(), 2340) << "the outer hold again";
    }
    // The world has gone before the outer hold ends, so it is the end of the hold that brings the
    // default size back.
    EXPECT_EQ(plat::Screen::width(), 1280);
    EXPECT_EQ(plat::Screen::height(), 720);
}

TEST(ProcessState, ExtraResetsRunWithThePlatformsOwn) {
    static int calls = 0;
    // Static, so that repeating the test in one process registers the callback once only, and the
    // counter it adds to outlives the test body.
    static const bool registered = testing_support::AlsoReset([] { ++calls; });
    ASSERT_TRUE(registered);
    // Other resets may already have run the callback, so the test compares against the count so
    // far instead of expecting 1.
    const int before = calls;
    testing_support::ResetProcessState();
    EXPECT_EQ(calls, before + 1);
}

} // namespace
