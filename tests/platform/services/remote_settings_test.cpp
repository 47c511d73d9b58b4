/*
 * Runs RemoteSettings against a loopback web server and against files in the world's data folder,
 * and checks which document the values come from: the source, the cache of an earlier start or the
 * built-in one. Most tests go through the fixture's Run, which subscribes, begins, steps until the
 * source has been answered and then steps on, because the update comes on a later frame than the
 * answer. A new start is played by resetting the scene while the cache file stays on disk. The
 * tests without the fixture cover typed reads and the configuration taken from a settings file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/file_text.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/remote_settings.hpp"
#include "platform/services/service_settings.hpp"
#include "tests/support/loopback_server.hpp"

namespace fs = std::filesystem;
using Origin = plat::RemoteSettings::Origin;
using testing_support::LoopbackServer;
using testing_support::StepUntil;
using testing_support::World;

namespace {

// These values differ from the ones the sources and caches supply for the same keys, so a result
// shows where it came from. They also fix the types: a count of "7" is refused because the count
// here is a number.
const plat::Json kBuiltIn = {{"count", 5}, {"seconds", 60}, {"factor", 0.5}};

class RemoteSettingsTest : public testing::Test {
protected:
    RemoteSettingsTest() {
        server.Serve("/good", 200, R"({"count": 7, "seconds": 30, "factor": 1.5})");
        server.Serve("/partial", 200, R"({"seconds": 45})");
        server.Serve("/extra", 200, R"({"count": 8, "unheard": "kept"})");
        server.Serve("/not-json", 200, R"({"count": 7,)");
        server.Serve("/list", 200, "[1, 2]");
        server.Serve("/wrong-type", 200, R"({"count": "7"})");
        server.Serve("/error", 500, R"({"count": 7})");
        // This answer has to take longer than the half second that UrlConfig allows, or the
        // "/slow" case would succeed.
        server.ServeSlowly("/slow", 5, R"({"count": 7})");
        // Well-formed JSON with a valid count, so its size alone can refuse it: the padding of
        // 2048 characters exceeds the 1024 bytes UrlConfig allows.
        server.Serve("/big", 200, R"({"count": 7, "pad": ")" + std::string(2048, 'x') + "\"}");
        // The 800 brackets make a text of 824 bytes, still under the 1024 limit, so it is the
        // depth that gets refused and not the size.
        server.Serve("/deep", 200, R"({"count": 7, "nested": )" + std::string(400, '[') + std::string(400, ']') + "}");
        // The target of the redirect exists and holds a valid document. If the redirect were
        // followed, the count would read 666 instead of the request failing for want of a file.
        server.Redirect("/to-file", "file://" + (world.dataDir() / "secret.json").string());
        std::ofstream(world.dataDir() / "secret.json") << R"({"count": 666})";
    }

    plat::RemoteSettings::Config UrlConfig(const std::string& path) {
        plat::RemoteSettings::Config c;
        c.builtIn = kBuiltIn;
        c.url = server.Url(path);
        c.cacheFile = cacheFile;
        c.totalTimeoutSeconds = 0.5;
        c.maxBytes = 1024;
        return c;
    }

    // Begins and steps until the source has been answered, then two frames more.
    plat::RemoteSettings& Run(plat::RemoteSettings::Config config) {
        plat::RemoteSettings& remote = world.scene().Extension<plat::RemoteSettings>();
        // The counter belongs to the fixture and a test may call Run several times, so it starts
        // again here. Subscribing comes before Begin so that no update can be missed.
        updates = 0;
        remote.Subscribe([this] { ++updates; });
        remote.Begin(std::move(config));
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(StepUntil(world, [&] { return !remote.waiting(); }));
        world.Step(2);
        return remote;
    }

    // Puts a good document in the cache, as an earlier start would have left it.
    void Cache(const std::string& text) {
        std::string problem;
        // A failed ASSERT leaves only this function; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(plat::WriteFileAtomically(cacheFile, text, problem)) << problem;
    }

    LoopbackServer server;
    World world;
    // Must stay declared after world: members are initialised in order of declaration, and this
    // one asks world for its data folder.
    fs::path cacheFile = world.dataDir() / "remote_settings.json";
    int updates = 0;
};

TEST_F(RemoteSettingsTest, AGoodDocumentIsLaidOverTheBuiltInOneAndKeptForTheNextStart) {
    struct Case {
        const char* path;
        int count, seconds;
        float factor;
        const char* served;
    };
    const Case cases[] = {
        {"/good", 7, 30, 1.5f, R"({"count": 7, "seconds": 30, "factor": 1.5})"},
        {"/partial", 5, 45, 0.5f, R"({"seconds": 45})"}, // the keys it lacks keep their built-in values
        {"/extra", 8, 60, 0.5f, R"({"count": 8, "unheard": "kept"})"},
    };
    // The cache is not removed between the cases, so each good answer also has to replace the
    // document that the case before it left there.
    for (const Case& c : cases) {
        world.ResetScene();
        plat::RemoteSettings& remote = Run(UrlConfig(c.path));
        EXPECT_EQ(updates, 1) << c.path;
        EXPECT_EQ(remote.origin(), Origin::Url) << c.path;
        EXPECT_EQ(remote.originName(), server.Url(c.path));
        EXPECT_EQ(remote.values().GetInt("count", -1), c.count) << c.path;
        EXPECT_EQ(remote.values().GetInt("seconds", -1), c.seconds) << c.path;
        EXPECT_EQ(remote.values().GetFloat("factor", -1), c.factor) << c.path;
        // The cache holds the document as served, not the merged values: after "/partial" it has
        // only the seconds. Both sides are parsed before they are compared, so spacing does not
        // matter.
        const plat::FileText cached = plat::ReadFileText(cacheFile, 4096);
        ASSERT_TRUE(cached.text) << c.path;
        EXPECT_EQ(plat::Json::parse(*cached.text), plat::Json::parse(c.served)) << "the document as served";
    }
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

TEST_F(RemoteSettingsTest, ABadAnswerIsLoggedAndIgnoredAndTheCachedDocumentComesInstead) {
    struct Case {
        const char* path;
        const char* logged;
    };
    // "imed out" lacks its first letter so that it matches with a capital or a small one.
    const Case cases[] = {
        {"/not-json", "JSON error"},
        {"/list", "expected one JSON object"},
        {"/wrong-type", "\"count\" should be a number, found a text"},
        {"/error", "status 500"},
        {"/slow", "imed out"},
        {"/big", "too large"},
        {"/deep", "more than 64 levels deep"},
        {"/to-file", "file"},
        {"/nothing-here", "status 404"},
    };
    // Every bad answer is tried without a cache and with one. Without it the built-in count of 5
    // stands and no update is sent, as nothing changed; with it the count becomes 9, which is one
    // update, while the seconds stay at the built-in 60 because the cached document lacks them.
    for (const bool cached : {false, true}) {
        for (const Case& c : cases) {
            world.ResetScene();
            // The same log serves all the cases. Without this a message left by an earlier case
            // could satisfy the Contains check below, above all for a word as short as "file".
            world.log().Clear();
            std::error_code ec;
            fs::remove(cacheFile, ec);
            if (cached) Cache(R"({"count": 9})");
            plat::RemoteSettings& remote = Run(UrlConfig(c.path));
            EXPECT_TRUE(world.log().Contains(c.logged)) << c.path;
            EXPECT_EQ(updates, cached ? 1 : 0) << c.path;
            EXPECT_EQ(remote.origin(), cached ? Origin::Cache : Origin::BuiltIn) << c.path;
            EXPECT_EQ(remote.values().GetInt("count", -1), cached ? 9 : 5) << c.path;
            EXPECT_EQ(remote.values().GetInt("seconds", -1), 60) << c.path;
            const plat::FileText kept = plat::ReadFileText(cacheFile, 4096);
            // In the round without a cache this means that a refused answer creates no file
            // either.
            EXPECT_EQ(kept.text.has_value(), cached) << c.path << ": a bad answer never replaces the cache";
        }
    }
}

TEST_F(RemoteSettingsTest, TheCacheOfOneStartIsUsedAtTheNextWhenTheSourceFails) {
    // Only the cache file this run leaves behind matters, so the returned reference is dropped;
    // after the reset the next Run takes a new one from the scene.
    Run(UrlConfig("/good"));
    world.ResetScene();
    plat::RemoteSettings& next = Run(UrlConfig("/error"));
    EXPECT_EQ(next.origin(), Origin::Cache);
    // Both 7 and 30 come from "/good" by way of the cache; the built-in document would give 5 and
    // 60.
    EXPECT_EQ(next.values().GetInt("count", -1), 7);
    EXPECT_EQ(next.values().GetInt("seconds", -1), 30);
    world.ResetScene();
    std::ofstream(cacheFile) << "{ broken";
    plat::RemoteSettings& broken = Run(UrlConfig("/error"));
    EXPECT_EQ(broken.origin(), Origin::BuiltIn) << "a damaged cache is not used";
    EXPECT_EQ(updates, 0);
}

TEST_F(RemoteSettingsTest, AFileSourceIsReadLikeAnAddress) {
    const fs::path file = world.dataDir() / "tunables.json";
    struct Case {
        const char* what;
        std::string text; // empty: no file
        Origin origin;
        int count;
    };
    // One wrong type refuses the whole document. In the last case the count of 9 then comes from
    // the cache, where the built-in document would have given 5.
    const Case cases[] = {
        {"good", R"({"count": 11})", Origin::File, 11},
        {"missing", "", Origin::Cache, 9},
        {"too big", R"({"count": 11, "pad": ")" + std::string(2048, 'x') + "\"}", Origin::Cache, 9},
        {"wrong type", R"({"seconds": true})", Origin::Cache, 9},
    };
    for (const Case& c : cases) {
        world.ResetScene();
        // Written again for each case, so that every one starts from a count of 9 whatever the
        // case before left in the cache.
        Cache(R"({"count": 9})");
        std::error_code ec;
        fs::remove(file, ec);
        if (!c.text.empty()) std::ofstream(file) << c.text;
        plat::RemoteSettings::Config config;
        config.builtIn = kBuiltIn;
        config.file = file;
        config.cacheFile = cacheFile;
        config.maxBytes = 1024;
        plat::RemoteSettings& remote = Run(config);
        EXPECT_EQ(remote.origin(), c.origin) << c.what;
        EXPECT_EQ(remote.values().GetInt("count", -1), c.count) << c.what;
    }
}

// A FIFO would block its reader until a writer came, and the exit would wait for the reader.
TEST_F(RemoteSettingsTest, AFifoAsTheSourceIsRefusedWithoutWaitingOnIt) {
    const fs::path fifo = world.dataDir() / "tunables.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    Cache(R"({"count": 9})");
    plat::RemoteSettings::Config config;
    config.builtIn = kBuiltIn;
    config.file = fifo;
    config.cacheFile = cacheFile;
    plat::RemoteSettings& remote = Run(config);
    // Were the reader stuck in the FIFO, a writer that comes and goes lets it go.
    if (const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
        // Reached only while something has the FIFO open for reading or is blocked in opening it:
        // with no reader, a non-blocking open for writing fails with ENXIO.
        ADD_FAILURE() << "the reader was waiting on the FIFO";
        ::close(writer);
    }
    EXPECT_TRUE(world.log().Contains("not a regular file"));
    EXPECT_EQ(remote.origin(), Origin::Cache);
    EXPECT_EQ(remote.values().GetInt("count", -1), 9);
}

TEST_F(RemoteSettingsTest, TheUpdateComesAfterTheFirstFrameEvenWhenTheAnswerIsInBefore) {
    std::ofstream(world.dataDir() / "tunables.json") << R"({"count": 11})";
    plat::RemoteSettings& remote = world.scene().Extension<plat::RemoteSettings>();
    std::vector<int64_t> updateFrames;
    remote.Subscribe([&] { updateFrames.push_back(plat::Time::frameCount()); });
    plat::RemoteSettings::Config config;
    config.builtIn = kBuiltIn;
    config.file = world.dataDir() / "tunables.json";
    remote.Begin(config);
    // No frame has been stepped yet. The loop below waits until the answer is queued for the main
    // thread, so that it is there before frame 1, the earliest it can be.
    world.Load();
    while (world.scene().mainQueue().pending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    world.Step(); // frame 1: the answer is taken in, the update waits
    EXPECT_TRUE(updateFrames.empty());
    // The values change together with the update and not before it: with the answer already taken
    // in, the count is still the built-in 5.
    EXPECT_EQ(remote.values().GetInt("count", -1), 5);
    // Frames 2, 3 and 4: the update comes on the first of them, and the other two show that it is
    // not repeated.
    world.Step(3);
    EXPECT_THAT(updateFrames, testing::ElementsAre(2));
    EXPECT_EQ(remote.values().GetInt("count", -1), 11);
}

TEST_F(RemoteSettingsTest, WithoutASourceNoUpdateEverComes) {
    plat::RemoteSettings::Config config;
    config.builtIn = kBuiltIn;
    config.cacheFile = cacheFile;
    // A usable cache is present and is still left alone: it replaces a source that failed, and
    // here neither a file nor an address is configured.
    Cache(R"({"count": 9})");
    plat::RemoteSettings& remote = world.scene().Extension<plat::RemoteSettings>();
    remote.Subscribe([this] { ++updates; });
    remote.Begin(config);
    world.Step(20);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(remote.values().GetInt("count", -1), 5);
    EXPECT_EQ(remote.origin(), Origin::BuiltIn);
}

TEST(RemoteValuesTest, TypedReadsSaturateAndFallBackToTheDefault) {
    // "big" is the largest unsigned 64-bit number. Taken as a signed one it would turn into -1,
    // which is also the default in this test, so the expected INT_MAX tells a saturated read from
    // a wrapped one.
    const plat::RemoteValues values(plat::Json{{"whole", 7}, {"fraction", 2.9}, {"negative", -2.9}, {"huge", 1e12},
                                               {"tiny", -1e12}, {"beyondFloat", 1e39}, {"text", "7"}, {"flag", true},
                                               {"big", 18446744073709551615ULL}});
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
    };
    // An int read cuts off the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2, and stops
    // at INT_MIN or INT_MAX. A float read of 1e39 stops at FLT_MAX, about 3.4e38. A text or a flag
    // is not converted: "7" and true both give the default.
    const Case cases[] = {
        {"whole", 7, 7.0f},          {"fraction", 2, 2.9f},       {"negative", -2, -2.9f},
        {"huge", INT_MAX, 1e12f},    {"tiny", INT_MIN, -1e12f},   {"beyondFloat", INT_MAX, FLT_MAX},
        {"text", -1, -1.0f},         {"flag", -1, -1.0f},         {"missing", -1, -1.0f},
        {"big", INT_MAX, 18446744073709551615.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(values.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(values.GetFloat(c.key, -1), c.asFloat) << c.key;
    }
}

TEST(RemoteSettingsConfigTest, TheSettingsFileNamesAFileOrAnAddress) {
    World world;
    const fs::path settingsFile = world.dataDir() / "conf" / "services.json";
    fs::create_directories(settingsFile.parent_path());
    struct Case {
        const char* section;
        std::optional<fs::path> file;
        std::optional<std::string> url;
        const char* warning; // "" for none
    };
    // A relative file is taken from the folder of the settings file, here "conf", and not from the
    // data folder above it. If both a file and an address are given, the file is used and a
    // warning says so. An address of the wrong scheme or type is left unset.
    const Case cases[] = {
        {R"({"file": "tunables.json"})", world.dataDir() / "conf" / "tunables.json", std::nullopt, ""},
        {R"({"url": "https://example.test/t.json"})", std::nullopt, "https://example.test/t.json", ""},
        {R"({"url": "ftp://example.test/t.json"})", std::nullopt, std::nullopt, "expected an http or https address"},
        {R"({"url": 7})", std::nullopt, std::nullopt, "expected a text"},
        {R"({"file": "a.json", "url": "http://example.test/"})", world.dataDir() / "conf" / "a.json", std::nullopt, "not both"},
        {R"({"path": "a.json"})", std::nullopt, std::nullopt, "\"remote_settings.path\": unknown key"},
    };
    for (const Case& c : cases) {
        // Cleared before Load, so that the check for an empty log covers the loading of the file
        // as well as FromSettings.
        world.log().Clear();
        std::ofstream(settingsFile) << R"({"remote_settings": )" << c.section << "}";
        std::string error;
        const auto settings = plat::ServiceSettings::Load(settingsFile, error);
        ASSERT_TRUE(settings) << error;
        const auto config = plat::RemoteSettings::FromSettings(settings->Section("remote_settings"), kBuiltIn, "");
        EXPECT_EQ(config.file, c.file) << c.section;
        EXPECT_EQ(config.url, c.url) << c.section;
        if (*c.warning) EXPECT_TRUE(world.log().Contains(c.warning)) << c.section;
        else EXPECT_TRUE(world.log().Entries().empty()) << c.section;
    }
}

} // namespace
