// The audio banks: found or made on first use, one clip at a time on each source, and the switch.
#include <gtest/gtest.h>

#include "core/list_music.hpp"
#include "core/list_sound.hpp"
#include "core/sound_manager.hpp"
#include "core/sound_special.hpp"
#include "match/match_content.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "tests/support/world.hpp"

namespace {

// The scene's own bank wins: both Instance() calls return it, while ListMusic, which nothing in
// this world holds, has to be made by its first call and then kept.
TEST(SoundBanks, TheBankInTheSceneIsFoundAndAMissingOneIsMadeSilent) {
    testing_support::World world;
    plat::GameObject& o = world.Create("Sounds");
    auto& source = o.AddComponent<plat::AudioSource>();
    auto& bank = o.AddComponent<ListSound>();
    bank.audio = source.ref<plat::AudioSource>();
    world.Load();
    EXPECT_EQ(ListSound::Instance(), &bank);
    EXPECT_EQ(ListSound::Instance(), &bank);

    // The path lookup shows that the made bank sits in the scene as an object of its own. Its
    // audio field was never set, so PlaySound must cope with a missing source and leave the play
    // count at 0.
    ListMusic* music = ListMusic::Instance();
    ASSERT_NE(music, nullptr);
    EXPECT_NE(world.scene().FindPath("(singleton) ListMusic"), nullptr);
    EXPECT_EQ(ListMusic::Instance(), music) << "made once";
    music->PlaySound(plat::AudioClips::Get("gameOver"));
    EXPECT_EQ(plat::AudioSystem::Of(world.scene()).CountPlays("gameOver"), 0) << "a made bank has no source";
}

// The first world is gone before the second is made, so a pointer kept from it would dangle. The
// last check compares scenes and not addresses, because the new bank could be allocated where the
// old one stood.
TEST(SoundBanks, ANewSceneFindsItsOwnBank) {
    SoundSpecial* first = nullptr;
    {
        testing_support::World world;
        world.Load();
        first = SoundSpecial::Instance();
        ASSERT_NE(first, nullptr);
    }
    testing_support::World world;
    world.Load();
    SoundSpecial* second = SoundSpecial::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->scene(), &world.scene());
}

// Both sounds share one source and no time passes between them, so the later clip replaces the
// earlier instead of waiting for it.
TEST(SoundBanks, TwoSoundsInOneFrameLeaveTheSecondPlaying) {
    testing_support::World world;
    plat::GameObject& o = world.Create("Sounds");
    auto& source = o.AddComponent<plat::AudioSource>();
    auto& bank = o.AddComponent<ListSound>();
    bank.audio = source.ref<plat::AudioSource>();
    MatchContent::FillSoundBank(bank);
    world.Load();
    bank.PlaySound(bank.coin);
    bank.PlaySound(bank.miss);
    EXPECT_EQ(source.clip, bank.miss);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(ListSound::Entry(bank.lstAudioGun, 15, "lstAudioGun"), nullptr) << "no such entry: none";
}

TEST(SoundSwitch, PlaysASourceOnlyWhenOnAndNotAlreadyPlaying) {
    testing_support::World world;
    auto& source = world.Create("fx").AddComponent<plat::AudioSource>();
    source.clip = plat::AudioClips::Get("effect");
    auto& control = world.Create("particles").AddComponent<AudioControl>();
    control.audioSource = source.ref<plat::AudioSource>();
    // Inactive before the load, so that the later SetActive(true) is a real activation and
    // accounts for the second play.
    control.gameObject().SetActive(false);
    world.Load();
    auto& history = plat::AudioSystem::Of(world.scene());

    Core::Model::SoundManager::PlaySound(&source);
    Core::Model::SoundManager::PlaySound(&source); // playing already: not restarted
    EXPECT_EQ(history.CountPlays("effect"), 1);
    source.Stop();
    control.gameObject().SetActive(true); // an activated particle effect plays its sound
    EXPECT_EQ(history.CountPlays("effect"), 2);
    source.Stop();
    Core::Model::SoundManager::isSound = false;
    Core::Model::SoundManager::PlaySound(&source);
    Core::Model::SoundManager::PlaySoundNew(&source, plat::AudioClips::Get("coin"));
    // The switch is static and outlives this world, so it goes back on here; left off, it would
    // silence later tests in the same process.
    Core::Model::SoundManager::isSound = true;
    EXPECT_EQ(history.CountPlays("effect"), 2);
    EXPECT_EQ(history.CountPlays("coin"), 0);
}

} // namespace
