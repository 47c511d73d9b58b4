/*
 * Checks how the service settings file is loaded and read, and which mistakes cost the whole file
 * and which only one value. Load refuses a file that is missing, too big or not a single JSON
 * object; in a file it accepts, a bad value or an unknown key gives a warning and the rest is
 * still read. The fixture writes the file into the world's data folder and counts the warnings in
 * the world's log, so the counts add up through a test until the log is cleared. The last test
 * passes loaded settings on to ServiceAddresses, which applies its own rules to the addresses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/services/service_settings.hpp"
#include "tests/support/world.hpp"

namespace fs = std::filesystem;
using testing_support::World;

namespace {

class ServiceSettingsTest : public testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = world.dataDir() / name;
        // Lets a name carry a folder, as "conf/services.json" does.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    plat::ServiceSettings Load(const std::string& text) {
        std::string error;
        auto settings = plat::ServiceSettings::Load(Write("services.json", text), error);
        EXPECT_TRUE(settings) << error;
        // After a failed load the test goes on with the built-in settings; the EXPECT above has
        // recorded the failure, and an empty optional is never dereferenced.
        return settings.value_or(plat::ServiceSettings());
    }
    size_t Warnings() {
        size_t n = 0;
        for (const auto& e : world.log().Entries()) n += e.level == plat::LogLevel::Warning;
        return n;
    }
    World world;
};

TEST_F(ServiceSettingsTest, AFileThatCannotBeUsedIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::string text; // empty: no file at all
        const char* reason;
    };
    // The comma before the closing brace is what makes the second text invalid JSON. The 20000
    // nested lists must come back as an ordinary refusal and not exhaust the stack. In the last
    // case the nine characters around the kMaxBytes letters take the file just past that size.
    const Case cases[] = {
        {"missing", "", "no such file"},
        {"not JSON", "{\"region\": \"VN\",}", "not a JSON document"},
        {"a list", "[1, 2]", "expected one JSON object, found a list"},
        {"nested too deep", "{\"ads\": " + std::string(20000, '[') + std::string(20000, ']') + "}", "not a JSON document"},
        {"too big", "{\"x\": \"" + std::string(plat::ServiceSettings::kMaxBytes, 'a') + "\"}", "bigger than"},
    };
    for (const Case& c : cases) {
        const fs::path file = c.text.empty() ? world.dataDir() / "absent.json" : Write("bad.json", c.text);
        std::string error;
        EXPECT_FALSE(plat::ServiceSettings::Load(file, error)) << c.what;
        EXPECT_THAT(error, testing::HasSubstr(c.reason)) << c.what;
    }
    std::string error;
    // The path exists but is a folder, which needs a reason of its own and not "no such file".
    EXPECT_FALSE(plat::ServiceSettings::Load(world.dataDir(), error));
    EXPECT_THAT(error, testing::HasSubstr("folder"));
}

TEST_F(ServiceSettingsTest, ASyntaxErrorIsPlacedByLineAndColumnWithoutEchoingTheText) {
    // JSON allows no raw line break inside a string. The second line has 30 characters up to the
    // end of the key's value, so the break that stops the parser is at column 31.
    const fs::path file = Write("bad.json", "{\n  \"ads\": {\"app_key\": \"0a1b2c3d\n\"}\n}");
    std::string error;
    EXPECT_FALSE(plat::ServiceSettings::Load(file, error));
    EXPECT_TRUE(world.log().Contains("line 2, column 31")) << world.log().Entries().at(0).text;
    EXPECT_FALSE(world.log().Contains("0a1b2c3d")) << "the app key is never logged";
}

TEST_F(ServiceSettingsTest, UnknownKeysAndBadValuesAreOneWarningEachAndTheRestIsRead) {
    const plat::ServiceSettings settings = Load(R"({
        "region": "VN", "colour": "red",
        "remote_settings": {"file": "tunables.json", "retries": 3},
        "ads": {"fill": "yes", "video_seconds": -2, "app_key": "0a1b2c3d"}
    })");
    EXPECT_EQ(Warnings(), 1u) << "the unknown top-level name, reported at load";
    EXPECT_TRUE(world.log().Contains("\"colour\": unknown key"));

    const plat::SettingsSection remote = settings.Section("remote_settings");
    // Load judges only the top-level names. The keys inside a section are checked when its reader
    // says which ones it knows, so "retries" is reported here and not before.
    remote.ReportUnknownKeys({"file", "url"});
    EXPECT_TRUE(world.log().Contains("\"remote_settings.retries\": unknown key"));
    EXPECT_EQ(Warnings(), 2u);

    const plat::SettingsSection ads = settings.Section("ads");
    EXPECT_EQ(ads.Flag("fill"), std::nullopt);
    EXPECT_TRUE(world.log().Contains("\"ads.fill\": expected true or false, found a text"));
    // A number out of range is dropped, not moved to the nearest limit: -2 gives no value rather
    // than 0.
    EXPECT_EQ(ads.Number("video_seconds", 0, 600), std::nullopt);
    EXPECT_TRUE(world.log().Contains("\"ads.video_seconds\": expected a number from 0 to 600"));
    EXPECT_EQ(ads.Text("app_key"), "0a1b2c3d");
    EXPECT_EQ(ads.Int("absent", 0, 9), std::nullopt) << "a missing key is silent";
    // The two warnings since the last count are for "fill" and "video_seconds"; reading the valid
    // text and the absent key added none.
    EXPECT_EQ(Warnings(), 4u);
    EXPECT_EQ(world.log().CountErrors(), 0u) << "nothing in a readable file is an error";
    EXPECT_EQ(settings.TopLevel().Text("region"), "VN");
}

TEST_F(ServiceSettingsTest, PathsAreTakenFromTheSettingsFilesFolderUnlessAbsolute) {
    const fs::path file = Write("conf/services.json", R"({"remote_settings": {"file": "sub/tunables.json"},
        "ads": {"file": "/etc/absolute.json", "empty": "", "number": 4}})");
    std::string error;
    const auto settings = plat::ServiceSettings::Load(file, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->Section("remote_settings").Path("file"), world.dataDir() / "conf" / "sub" / "tunables.json");
    const plat::SettingsSection ads = settings->Section("ads");
    EXPECT_EQ(ads.Path("file"), fs::path("/etc/absolute.json"));
    // An empty text gives no path. Joined to the settings file's folder it would have named the
    // folder itself.
    EXPECT_EQ(ads.Path("empty"), std::nullopt);
    EXPECT_EQ(ads.Path("number"), std::nullopt);
    EXPECT_EQ(settings->origin(), file.string());
}

TEST_F(ServiceSettingsTest, ASectionThatIsNotAnObjectIsReportedAndReadsEmpty) {
    const plat::ServiceSettings settings = Load(R"({"ads": true})");
    const plat::SettingsSection ads = settings.Section("ads");
    // The reader gets an empty object in place of the true, so it can ask for keys without first
    // checking what the section was.
    EXPECT_TRUE(ads.json().is_object());
    EXPECT_TRUE(ads.json().empty());
    EXPECT_TRUE(world.log().Contains("\"ads\": expected an object, found true/false"));
}

TEST_F(ServiceSettingsTest, TheBuiltInSettingsHaveEverySectionEmpty) {
    const plat::ServiceSettings settings;
    EXPECT_EQ(settings.origin(), "built-in");
    // Asking for a section that is not there is no mistake: it reads as empty, and the count below
    // shows that nothing is logged.
    EXPECT_TRUE(settings.Section("ads").json().empty());
    EXPECT_EQ(settings.TopLevel().Text("region"), std::nullopt);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(ServiceSettingsTest, TheWebServiceAddressesComeFromTheirSectionsAndABadOneStaysUnset) {
    const plat::ServiceSettings settings = Load(R"({
        "catalogue": {"url": "https://games.example/promo/"},
        "messaging": {"url": "ftp://push.example"},
        "store_page": {"url": "https://store.example/?x=1", "colour": "red"}
    })");
    EXPECT_EQ(Warnings(), 0u) << "the section names are known";
    // From here on the count covers Configure alone.
    world.log().Clear();
    plat::Scene scene;
    plat::ServiceAddresses addresses(scene);
    addresses.Configure(settings);
    EXPECT_EQ(addresses.catalogue, "https://games.example/promo/");
    EXPECT_EQ(addresses.messaging, "") << "not a web address";
    // Join appends a path to the base, and behind "?x=1" that path would become part of the query.
    EXPECT_EQ(addresses.storePage, "") << "a query does not belong in a base address";
    EXPECT_EQ(Warnings(), 3u) << "the bad messaging address, the store page's query, its unknown key";
    // Join leaves exactly one slash at the seam, whether both sides bring one, as here, or only
    // the path does, as in the next check.
    EXPECT_EQ(plat::ServiceAddresses::Join(addresses.catalogue, "/more_game/files/android.xml"),
              "https://games.example/promo/more_game/files/android.xml");
    EXPECT_EQ(plat::ServiceAddresses::Join("http://127.0.0.1:8080", "/info.html"), "http://127.0.0.1:8080/info.html");

    plat::ServiceAddresses none(scene);
    none.Configure(plat::ServiceSettings());
    EXPECT_TRUE(none.catalogue.empty() && none.messaging.empty() && none.storePage.empty());
}

} // namespace
