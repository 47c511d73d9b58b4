/*
 * Checks how a device's region and application id are chosen: first the country in a locale name,
 * then the order in which the locale variables are asked, and last Device::Configure, which puts a
 * settings file ahead of the locale and the built-in id. The variables come through a lookup
 * function that each test supplies, so the machine's own locale has no part in the results. The
 * last test builds a new World for each case, because the log and the device extension are reached
 * through it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/core/scene.hpp"
#include "platform/services/device.hpp"
#include "platform/services/service_settings.hpp"
#include "tests/support/world.hpp"

using testing_support::World;

namespace {

// The country is the two letters after the underscore, in upper case, without what follows a dot
// or an at sign: "de_de.utf8" gives "DE". Three letters ("en_USA") or a digit ("en_1A") give no
// region at all rather than a shortened one.
TEST(DeviceRegionTest, TheCountryOfALocaleName) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"vi_VN.UTF-8", "VN"}, {"en_US", "US"},     {"de_de.utf8", "DE"}, {"sr_RS@latin", "RS"},
        {"C", std::nullopt},  {"POSIX", std::nullopt}, {"C.UTF-8", std::nullopt}, {"en", std::nullopt},
        {"en_USA", std::nullopt}, {"en_1A", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [locale, region] : cases) EXPECT_EQ(plat::RegionOfLocale(locale), region) << locale;
}

TEST(DeviceRegionTest, TheFirstLocaleVariableThatIsSetDecides) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<std::string> region;
    };
    // An empty LC_ALL counts as not set, so the second case moves on to LC_MESSAGES and gives
    // "US". LC_ALL=C is set, so it ends the search even though LANG names a country.
    const Case cases[] = {
        {{{"LC_ALL", "vi_VN.UTF-8"}, {"LC_MESSAGES", "en_US"}, {"LANG", "de_DE"}}, "VN"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US"}, {"LANG", "de_DE"}}, "US"},
        {{{"LANG", "de_DE.UTF-8"}}, "DE"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, std::nullopt}, // the C locale has no country
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto lookup = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            // Null stands for a variable that is not set, as with getenv; the text pointer stays
            // good because the case's map outlives the call.
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(plat::RegionFromEnvironment(lookup), c.region);
    }
}

TEST(DeviceRegionTest, TheSettingsFileNamesTheRegionAndIdElseTheLocaleAndTheBuiltInId) {
    struct Case {
        const char* settings; // nullptr: no file
        const char* locale;
        const char* region;
        const char* applicationId;
        bool warned;
    };
    const Case cases[] = {
        {nullptr, "vi_VN.UTF-8", "VN", "built.in", false},
        {nullptr, "C", "", "built.in", false},
        {R"({"region": "vn", "application_id": "com.other"})", "en_US", "VN", "com.other", false},
        {R"({"region": "Vietnam"})", "en_US", "US", "built.in", true},
        {R"({"region": 84, "application_id": ""})", "C", "", "built.in", true},
        {R"({"application_id": "com.x\n[error] forged"})", "C", "", "com.x\n[error] forged", false},
    };
    for (const Case& c : cases) {
        World world;
        plat::ServiceSettings settings;
        if (c.settings) {
            const auto file = world.dataDir() / "services.json";
            // The stream is a temporary, closed at the end of this statement, so the text is on
            // file before Load reads it.
            std::ofstream(file) << c.settings;
            std::string error;
            settings = *plat::ServiceSettings::Load(file, error);
        }
        plat::Device& device = world.scene().Extension<plat::Device>();
        device.Configure(settings, "built.in", [&c](const char* name) { return std::string(name) == "LANG" ? c.locale : nullptr; });
        EXPECT_EQ(device.region, c.region) << (c.settings ? c.settings : "no file");
        EXPECT_EQ(device.applicationId, c.applicationId);
        bool warned = false;
        for (const auto& e : world.log().Entries()) warned |= e.level == plat::LogLevel::Warning;
        EXPECT_EQ(warned, c.warned);
        // In the last case the JSON escape puts a real line break into the id. The device keeps it
        // unchanged, but no log entry may contain one.
        for (const auto& e : world.log().Entries())
            EXPECT_EQ(e.text.find('\n'), std::string::npos) << "an outside text forged a line: " << e.text;
    }
}

} // namespace
