// Clips from files and synthesised placeholders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/synth.hpp"
#include "platform/audio/wav.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "tests/support/world.hpp"

using plat::AudioClip;
using plat::AudioClips;

namespace {

using plat::synth::Kind;

// Words of a made-up game, given up again after each test.
class SynthTest : public ::testing::Test {
protected:
    // The word table is shared by the whole process, so it is filled before each test and emptied
    // in the destructor. Otherwise these words would change the placeholders that later tests get.
    SynthTest() {
        plat::synth::SetKindWords({{Kind::Music, {"music", "loop"}},
                                   {Kind::Click, {"click"}},
                                   {Kind::Shot, {"laser"}},
                                   {Kind::Coin, {"coin"}},
                                   {Kind::Miss, {"miss"}},
                                   {Kind::Die, {"die"}},
                                   {Kind::Reload, {"reload"}},
                                   {Kind::Beep, {"beep"}}});
    }
    ~SynthTest() override { plat::synth::SetKindWords({}); }
};

TEST_F(SynthTest, RegisteredWordsPickTheKindFirstRowFirst) {
    // Matching ignores case and finds a word anywhere in the name, as "menuLOOP" shows.
    // "musicClick" contains words of two rows and becomes Music because that row was registered
    // first. "fight" holds no registered word and falls back to Tone.
    const std::pair<const char*, Kind> cases[] = {
        {"uiClick", Kind::Click}, {"LaserBlast", Kind::Shot}, {"coinPickup", Kind::Coin}, {"miss", Kind::Miss},
        {"playerDie", Kind::Die}, {"reload", Kind::Reload}, {"countBeep", Kind::Beep},  {"menuLOOP", Kind::Music},
        {"fight", Kind::Tone},    {"musicClick", Kind::Music},
    };
    for (auto [name, kind] : cases) EXPECT_EQ(plat::synth::KindOf(name), kind) << name;
}

TEST_F(SynthTest, WithoutRegisteredWordsEveryClipIsAShortTone) {
    // Replaces the table that the constructor has just filled, so names that would otherwise
    // match, such as "uiClick", must now all give the 0.2 second tone.
    plat::synth::SetKindWords({});
    for (const char* name : {"uiClick", "menuMusic", "coin"}) {
        EXPECT_EQ(plat::synth::KindOf(name), Kind::Tone) << name;
        EXPECT_NEAR(AudioClips::Synthesise(name)->length, 0.2f, 1e-3) << name;
    }
}

TEST_F(SynthTest, PlaceholdersAreDeterministicDistinctAndAudible) {
    const char* names[] = {"uiClick", "laserBlast", "coin", "miss", "playerDie", "reload", "menuMusic", "fight"};
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const char* n : names) {
        auto a = AudioClips::Synthesise(n);
        auto b = AudioClips::Synthesise(n);
        // Two separate syntheses of one name must agree sample for sample, so the sound can depend
        // on nothing but the name and the registered words.
        EXPECT_EQ(a->samples, b->samples) << n;
        EXPECT_EQ(a->name, n);
        EXPECT_GT(a->length, 0.02f) << n;
        EXPECT_FLOAT_EQ(a->length, static_cast<float>(a->samples.size()) / AudioClip::kSampleRate);
        const auto loudest = *std::max_element(a->samples.begin(), a->samples.end());
        // Samples are 16-bit, so a peak above 3000 is roughly a tenth of full scale, enough to
        // rule out a silent or nearly silent placeholder.
        EXPECT_GT(loudest, 3000) << n;
        // Compares each clip with those before it, so every pair in the list is checked once.
        for (const auto& earlier : clips) EXPECT_NE(earlier->samples, a->samples) << n;
        clips.push_back(a);
    }
    // Music is a loop long enough not to nag, and clips of one kind still differ by name.
    EXPECT_GE(AudioClips::Synthesise("menuMusic")->length, 4.0f);
    // Both names contain "music" and so share a kind. Only the name itself can make their samples
    // differ.
    EXPECT_NE(AudioClips::Synthesise("menuMusic")->samples, AudioClips::Synthesise("menuMusic2")->samples);
}

TEST(WavTest, EncodedClipsDecodeBack) {
    // Includes both ends of the 16-bit range, where a scaling or sign mistake in the round trip
    // would show first.
    std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32768};
    std::string error;
    auto back = plat::wav::Decode(plat::wav::Encode(samples, AudioClip::kSampleRate), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, samples);
}

TEST(WavTest, StereoAndOtherRatesBecomeMonoAt44100) {
    // 8-bit stereo at 22050 Hz: 4 frames; channels average, the rate doubles.
    std::string file = plat::wav::Encode({}, 22050);
    // Encoding no samples leaves just the 44-byte header, which is then patched by offset. A frame
    // of 8-bit stereo takes 2 bytes, the same as 16-bit mono, so the block size and byte rate
    // fields still hold.
    std::string bytes = file.substr(0, 44);
    bytes[22] = 2;                                  // channels
    bytes[34] = 8;                                  // bits
    // 8-bit WAV samples are unsigned with silence at 128. The left and right pairs are therefore
    // silence, full positive, full negative, and one silent side with one loud side.
    const unsigned char frames[] = {128, 128, 255, 255, 0, 0, 128, 255};
    // Offset 40 holds the length of the data chunk in little-endian order, here 8 bytes. The
    // explicit length of 4 keeps the zero bytes, which would otherwise end the string early.
    bytes.replace(40, 4, std::string("\x08\0\0\0", 4));
    bytes.append(reinterpret_cast<const char*>(frames), sizeof frames);
    std::string error;
    auto mono = plat::wav::Decode(bytes, error);
    ASSERT_TRUE(mono) << error;
    EXPECT_EQ(mono->size(), 8u);
    EXPECT_EQ((*mono)[0], 0);
    // Doubling the rate turns 4 frames into 8 samples, so input frame 1 lands at output index 2.
    // Its value is (255 - 128) * 256 = 32512.
    EXPECT_EQ((*mono)[2], 127 * 256);
}

TEST(WavTest, MalformedFilesAreRefusedWithAReason) {
    const std::string good = plat::wav::Encode({1, 2, 3}, AudioClip::kSampleRate);
    std::string notPcm = good;
    // Offset 20 is the format tag, where 1 means PCM and 3 means floating point samples.
    notPcm[20] = 3;
    std::string tooLong = good;
    tooLong[40] = 100; // data chunk claims more than there is
    std::string monoTooFast = good;
    // The sample rate is stored at offsets 24 to 27, lowest byte first. Bytes 0, 0, 0x10, 0 give
    // 0x100000, which is 1048576 Hz.
    monoTooFast[24] = 0;
    monoTooFast[25] = 0;
    monoTooFast[26] = 0x10; // 1 MHz
    const std::string cases[] = {"", "RIFF", "RIFF....WAVE", good.substr(0, 36), notPcm, tooLong, monoTooFast,
                                 "RIFF\x04\0\0\0WAVEjunk"};
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(plat::wav::Decode(bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

class ClipFileTest : public testing::Test {
protected:
    // The resource root and the clip cache are shared by the process. The old root is saved before
    // it is replaced, and the cache is cleared so that a clip loaded by another test cannot hide
    // the files written here.
    ClipFileTest() {
        std::filesystem::create_directories(world.dataDir() / "audio");
        oldRoot = plat::Resources::Root();
        plat::Resources::SetRoot(world.dataDir().string());
        AudioClips::Clear();
    }
    // Puts the root back and drops the clips read from this test's folder, so later tests do not
    // get them by name.
    ~ClipFileTest() override {
        plat::Resources::SetRoot(oldRoot);
        AudioClips::Clear();
    }
    void Write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read at once. Binary mode keeps bytes that look like line ends
        // unchanged.
        std::ofstream(world.dataDir() / "audio" / (name + ".wav"), std::ios::binary) << bytes;
    }

    testing_support::World world;
    std::string oldRoot;
};

TEST_F(ClipFileTest, AFileWinsOverThePlaceholderAndIsCached) {
    // 4410 samples at 44100 Hz make the 0.1 seconds expected below, and the constant value 77
    // cannot be mistaken for a synthesised sound.
    Write("coin", plat::wav::Encode(std::vector<std::int16_t>(4410, 77), AudioClip::kSampleRate));
    auto clip = AudioClips::Get("coin");
    EXPECT_EQ(clip->samples, std::vector<std::int16_t>(4410, 77));
    EXPECT_FLOAT_EQ(clip->length, 0.1f);
    // Compares shared pointers, not samples: the second call must hand back the very same clip.
    EXPECT_EQ(AudioClips::Get("coin"), clip);
    // A name without a file quietly gets its placeholder. The log check that follows shows that a
    // missing file does not count as an error.
    EXPECT_EQ(AudioClips::Get("miss")->samples, AudioClips::Synthesise("miss")->samples);
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

TEST_F(ClipFileTest, AMalformedFileIsLoggedAndReplaced) {
    Write("shot", "RIFF\x10\0\0\0WAVEnot really");
    auto clip = AudioClips::Get("shot");
    EXPECT_EQ(clip->samples, AudioClips::Synthesise("shot")->samples);
    // Unlike a missing file, a broken one is reported, once and with its path, and the caller
    // still gets a usable clip.
    EXPECT_EQ(world.log().CountErrors(), 1u);
    EXPECT_TRUE(world.log().Contains("audio/shot.wav"));
}

TEST_F(ClipFileTest, NamesCannotLeaveTheAudioFolder) {
    // Writes a valid clip one level above the audio folder. Simply joining the name to the folder
    // would find it, so getting different samples shows that it was not read.
    Write("../escape", plat::wav::Encode({5, 5}, AudioClip::kSampleRate));
    auto clip = AudioClips::Get("../escape");
    EXPECT_NE(clip->samples, (std::vector<std::int16_t>{5, 5}));
}

} // namespace
