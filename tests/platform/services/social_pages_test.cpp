/*
 * Runs SocialPages over a table of settings documents and checks the two page addresses it takes
 * from them and how many warnings that costs. Each row is written to a file, loaded through
 * ServiceSettings and handed to Configure; an address that was refused or not given reads as empty
 * text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/services/social_pages.hpp"
#include "tests/support/world.hpp"

namespace {

using testing_support::World;

struct PagesCase {
    const char* what;
    const char* json;
    const char* likePage;
    const char* community;
    size_t warnings;
};

TEST(SocialPages, TakesWebAddressesFromTheSettingsAndLeavesTheRestUnset) {
    // An empty text counts as not given and costs no warning, while a file address and the number
    // 7 cost one each, which makes 2.
    const PagesCase cases[] = {
        {"none", "{}", "", "", 0},
        {"both pages", R"({"social": {"like_page": "https://s.example/p", "community": "http://s.example/g"}})",
         "https://s.example/p", "http://s.example/g", 0},
        {"an empty community", R"({"social": {"like_page": "https://s.example/p", "community": ""}})", "https://s.example/p", "", 0},
        {"not web addresses", R"({"social": {"like_page": "file:///etc/passwd", "community": 7}})", "", "", 2},
        {"an unknown key", R"({"social": {"likes": "https://s.example/p"}})", "", "", 1},
    };
    for (const PagesCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row brings a new scene and so a new SocialPages, which keeps a page
        // set by one row out of the next.
        World world;
        const auto file = world.dataDir() / "services.json";
        std::ofstream(file) << c.json;
        std::string error;
        const auto settings = plat::ServiceSettings::Load(file, error);
        ASSERT_TRUE(settings) << error;
        // Drops what loading logged, so that the count covers Configure alone.
        world.log().Clear();
        plat::SocialPages& pages = world.scene().Extension<plat::SocialPages>();
        pages.Configure(*settings);
        EXPECT_EQ(pages.likePage, c.likePage);
        EXPECT_EQ(pages.community, c.community);
        size_t warnings = 0;
        for (const auto& e : world.log().Entries()) warnings += e.level == plat::LogLevel::Warning;
        EXPECT_EQ(warnings, c.warnings);
    }
}

} // namespace
