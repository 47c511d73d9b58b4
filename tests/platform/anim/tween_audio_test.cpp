// Volume fades of audio sources.
#include <gtest/gtest.h>

#include "platform/anim/tween_audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/scene.hpp"
#include "tests/support/world.hpp"

namespace {

// Fades an audio source's volume with DOFade and steps the world 10 ms at a time. A fade to 0 must
// not stop playback, and a finished fade leaves no tween on the object.
TEST(TweenAudioTest, FadeMovesTheVolumeAndLeavesTheSourcePlaying) {
    testing_support::World world;
    auto& music = world.Create("music").AddComponent<plat::AudioSource>();
    world.Load();
    music.clip = plat::AudioClips::Get("audioMusic");
    music.loop = true;
    music.SetVolume(0.4f);
    music.Play();
    plat::DOFade(music, 0, 0.2f).SetEase(plat::Ease::Linear);
    world.Step(10);
    // Halfway through 20 steps: 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(music.volume(), 0.2f);
    world.Step(10);
    EXPECT_EQ(music.volume(), 0);
    EXPECT_TRUE(music.isPlaying());

    plat::DOFade(music, 3, 0.1f); // volumes stay within 0..1
    world.Step(10);
    EXPECT_EQ(music.volume(), 1);
    EXPECT_FALSE(plat::Tweens::IsTweening(music.gameObject()));
}

} // namespace
