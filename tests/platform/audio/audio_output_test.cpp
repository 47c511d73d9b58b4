// The device side: with SDL's dummy driver the output may open; either way sources keep working.
#include <gtest/gtest.h>

#include "platform/audio/audio_output.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/scene.hpp"
#include "tests/support/world.hpp"

namespace {

// The output is one instance for the whole process, and this test needs it closed. Play then
// returns an empty voice, and the calls that follow must accept that voice without effect.
TEST(AudioOutputTest, ClosedOutputIgnoresEverything) {
    auto& out = plat::AudioOutput::Instance();
    ASSERT_FALSE(out.isOpen());
    auto voice = out.Play(plat::AudioClips::Synthesise("coin"), 1, false);
    EXPECT_FALSE(voice);
    out.SetVolume(voice, 0.5f);
    out.Stop(voice);
    out.SetPaused(true);
}

TEST(AudioOutputTest, SourcesPlayThroughAnOpenDeviceAndCloseCleanly) {
    auto& out = plat::AudioOutput::Instance();
    // Opening may fail on a machine without a usable driver, so the result is only compared with
    // isOpen and the test goes on either way.
    const bool opened = out.Open();
    EXPECT_EQ(out.isOpen(), opened);
    {
        // The inner scope ends the world and its source while the output is still open, so sources
        // are torn down before Close.
        testing_support::World world;
        auto& music = world.Create("music").AddComponent<plat::AudioSource>();
        world.Load();
        music.clip = plat::AudioClips::Get("audioMusic");
        music.loop = true;
        music.Play();
        music.PlayOneShot(plat::AudioClips::Get("btnClick"));
        music.SetVolume(0.3f);
        music.mute = true;
        world.Step(5);
        music.Pause();
        music.UnPause();
        // Holds even if the device did not open, because a source keeps its own playing state.
        EXPECT_TRUE(music.isPlaying());
        music.Stop();
    }
    out.Close();
    EXPECT_FALSE(out.isOpen());
    // Closing an output that is already closed must be harmless.
    out.Close();
}

} // namespace
