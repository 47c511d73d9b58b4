// Audio sources in virtual time: what plays, for how long, and the history of it.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/scene.hpp"
#include "tests/support/world.hpp"

using plat::AudioClip;
using plat::AudioSource;
using testing_support::World;

namespace {

// A silent clip of an exact length.
std::shared_ptr<const AudioClip> ClipOf(const char* name, double seconds) {
    // The vector is filled with zeros, which is silence. The length is the sample count over the
    // rate, so 0.5 seconds becomes 22050 samples.
    return AudioClip::Make(name, std::vector<std::int16_t>(static_cast<size_t>(seconds * AudioClip::kSampleRate)));
}

class AudioSourceTest : public testing::Test {
protected:
    // The source is a reference into the world, so the world has to be declared, and thus built,
    // before it.
    AudioSourceTest() : source(world.Create("audioSound").AddComponent<AudioSource>()) { world.Load(); }
    const std::vector<plat::AudioPlayRecord>& History() { return plat::AudioSystem::Of(world.scene()).History(); }

    World world;
    AudioSource& source;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthThenStops) {
    source.clip = ClipOf("gameOver", 0.5);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    world.Step(30);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 1e-6);
    // A step is 0.01 seconds, so these 20 steps bring the 30 before them to exactly 0.5. A clip
    // has ended when its time equals its length, and its position then returns to 0.
    world.Step(20);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysOnUntilStopped) {
    source.clip = ClipOf("spinBGM", 0.5);
    source.loop = true;
    source.Play();
    // 130 steps are 1.3 seconds: two full rounds of the 0.5 second clip and 0.3 into the third.
    world.Step(130);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 1e-6);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    source.clip = ClipOf("gameOver", 0.5);
    source.Play();
    world.Step(20);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // A paused source reports that it is not playing, and the second that passes here must not
    // count towards the clip.
    world.Step(100);
    source.UnPause();
    EXPECT_NEAR(source.time(), 0.2f, 1e-6);
    // With the 20 steps before the pause this makes 49, or 0.49 seconds, so the clip is still
    // playing. The next step reaches 0.5 and ends it.
    world.Step(29);
    EXPECT_TRUE(source.isPlaying());
    world.Step(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndANewClipCutsTheOldOne) {
    source.clip = ClipOf("laugh1", 0.5);
    source.Play();
    world.Step(40);
    source.Stop();
    source.clip = ClipOf("yeahh", 0.2);
    source.Play();
    EXPECT_EQ(source.time(), 0);
    world.Step(20);
    EXPECT_FALSE(source.isPlaying()); // the second clip's own length counts
    ASSERT_EQ(History().size(), 2u);
    EXPECT_EQ(History()[0].clip, "laugh1");
    EXPECT_EQ(History()[1].clip, "yeahh");
    EXPECT_EQ(History()[1].source, "audioSound");
    // The record holds the moment the clip started, after 40 steps, not the moment it ended.
    EXPECT_FLOAT_EQ(History()[1].time, 0.4f);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteIsRecorded) {
    // Volume is held between 0 and 1: values beyond either end move to that end instead of being
    // refused.
    source.SetVolume(1.7f);
    EXPECT_EQ(source.volume(), 1);
    source.SetVolume(-2);
    EXPECT_EQ(source.volume(), 0);
    source.SetVolume(0.4f);
    source.mute = true;
    source.clip = ClipOf("btnClick", 0.05);
    source.Play();
    EXPECT_TRUE(source.isPlaying()); // muted sources still play, silently
    ASSERT_EQ(History().size(), 1u);
    // Muting is recorded beside the volume and does not change it, so the history shows what would
    // have been heard.
    EXPECT_FLOAT_EQ(History()[0].volume, 0.4f);
    EXPECT_TRUE(History()[0].muted);
}

TEST_F(AudioSourceTest, OneShotsPlayAlongsideTheClipAndAreCounted) {
    source.clip = ClipOf("audioMusic", 2);
    source.loop = true;
    source.SetVolume(0.5f);
    source.Play();
    const auto shot = ClipOf("enemyPistol", 0.1);
    source.PlayOneShot(shot);
    source.PlayOneShot(shot, 0.5f);
    EXPECT_EQ(plat::AudioSystem::Of(world.scene()).CountPlays("enemyPistol"), 2);
    ASSERT_EQ(History().size(), 3u);
    EXPECT_TRUE(History()[2].oneShot);
    // A one-shot's own scale is multiplied by the source volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(History()[2].volume, 0.25f);
    source.Stop();
    // With the looping clip stopped, this one-shot alone keeps the source playing for its 0.1
    // seconds, which is 10 steps. It does not move time(), which follows the main clip.
    source.PlayOneShot(shot);
    EXPECT_TRUE(source.isPlaying());
    world.Step(10);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0, 0);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileInactive) {
    // Playing without a clip is a silent no-op, as is playing on an inactive object below. Neither
    // leaves a history record or an error.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.clip = ClipOf("coin", 0.3);
    source.gameObject().SetActive(false);
    source.Play();
    source.PlayOneShot(source.clip);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnAwakePlaysOnEachActivation) {
    source.clip = ClipOf("spinBGM", 1);
    source.loop = true;
    // The world is already loaded and the source already active, so setting the flag now starts
    // nothing. It takes effect at the next activation.
    source.playOnAwake = true;
    source.gameObject().SetActive(false);
    EXPECT_TRUE(History().empty());
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(true);
    // One record for each of the two activations: a source that was switched off starts its clip
    // anew when it comes back.
    EXPECT_EQ(History().size(), 2u);
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSound) {
    source.clip = ClipOf("gameOver", 0.5);
    source.Play();
    // A scale of 0 freezes scaled game time. The clip still ends after 50 steps, so audio follows
    // unscaled time.
    plat::Time::SetTimeScale(0);
    world.Step(50);
    EXPECT_FALSE(source.isPlaying());
}

} // namespace
