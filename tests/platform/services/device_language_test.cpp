// The device language: the language of the locale the C library would pick, and its
// three-letter code.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/services/device.hpp"

namespace {

// The language is what stands before the underscore, dot or at sign, put in lower case, so "DE_de"
// gives "de". Two or three letters are accepted; a digit, as in "e1", is not, and C and POSIX name
// no language.
TEST(DeviceLanguageTest, TheLanguageOfALocaleName) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"vi_VN.UTF-8", "vi"}, {"DE_de", "de"},        {"en", "en"},         {"sr@latin", "sr"},
        {"fil_PH", "fil"},     {"C", std::nullopt},    {"POSIX", std::nullopt}, {"C.UTF-8", std::nullopt},
        {"", std::nullopt},    {"e1_US", std::nullopt},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(plat::LanguageOfLocale(locale), language) << locale;
}

TEST(DeviceLanguageTest, TheFirstLocaleVariableThatIsSetDecides) {
    // LC_ALL is present but empty, which counts as not set, so LC_MESSAGES decides before LANG is
    // reached.
    const std::map<std::string, std::string> env = {{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "vi_VN"}};
    const plat::EnvironmentLookup lookup = [&](const char* name) -> const char* {
        const auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(plat::LanguageFromEnvironment(lookup), "de");
    EXPECT_EQ(plat::LanguageFromEnvironment([](const char*) -> const char* { return nullptr; }), std::nullopt);
}

// German and Chinese have two three-letter codes each in ISO 639-2; these are the terminological
// ones, not "ger" and "chi".
TEST(DeviceLanguageTest, ThreeLetterCodesOfKnownLanguagesOnly) {
    EXPECT_EQ(plat::Iso3Language("vi"), "vie");
    EXPECT_EQ(plat::Iso3Language("de"), "deu");
    EXPECT_EQ(plat::Iso3Language("zh"), "zho");
    EXPECT_EQ(plat::Iso3Language("xx"), std::nullopt);
    EXPECT_EQ(plat::Iso3Language(""), std::nullopt);
}

} // namespace
