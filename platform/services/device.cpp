/*
 * Works out the application id, region and language codes from settings and locale names.
 * Device::Configure prefers a valid settings entry and falls back to the built-in id or the
 * environment's locale. The parsing functions keep no state and return no value for text they
 * cannot use, which lets callers chain such fallbacks. The environment is reached only through the
 * lookup passed in, so a test can supply its own.
 */
#include "platform/services/device.hpp"

#include "platform/core/log.hpp"
#include "platform/services/service_settings.hpp"

namespace plat {

// Letters are compared and shifted as ASCII, independent of the C locale: "vn" and "Vn" both give
// "VN", while "V1" and "VNM" give none.
std::optional<std::string> RegionCode(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    std::string code;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') code.push_back(static_cast<char>(c - 'a' + 'A'));
        else if (c >= 'A' && c <= 'Z') code.push_back(c);
        else return std::nullopt;
    }
    return code;
}

std::optional<std::string> RegionOfLocale(std::string_view locale) {
    const size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    std::string_view country = locale.substr(underscore + 1);
    // Cuts off codeset and modifier: "vi_VN.UTF-8" leaves "VN.UTF-8" after the underscore and "VN"
    // here. With neither present, find_first_of gives npos and substr keeps the whole text.
    country = country.substr(0, country.find_first_of(".@"));
    return RegionCode(country);
}

namespace {
// The locale as the C library picks it: the first of LC_ALL, LC_MESSAGES and LANG that is set.
const char* LocaleOf(const EnvironmentLookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        // A variable set to an empty text counts as unset and the next name is tried.
        if (value != nullptr && *value != '\0') return value;
    }
    return nullptr;
}

struct LanguageCodes {
    const char* two;
    const char* three;
};
// The languages the game names, with their three-letter codes.
constexpr LanguageCodes kLanguages[] = {
    {"ar", "ara"}, {"bg", "bul"}, {"ca", "cat"}, {"cs", "ces"}, {"da", "dan"}, {"de", "deu"}, {"el", "ell"},
    {"en", "eng"}, {"es", "spa"}, {"fi", "fin"}, {"fr", "fra"}, {"he", "heb"}, {"hi", "hin"}, {"hr", "hrv"},
    {"hu", "hun"}, {"id", "ind"}, {"it", "ita"}, {"ja", "jpn"}, {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"},
    {"nl", "nld"}, {"no", "nor"}, {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"},
    {"sl", "slv"}, {"sr", "srp"}, {"sv", "swe"}, {"th", "tha"}, {"tl", "tgl"}, {"tr", "tur"}, {"uk", "ukr"},
    {"vi", "vie"}, {"zh", "zho"},
};
} // namespace

// Only the deciding variable is examined: LC_ALL=C with LANG=vi_VN gives none, since "C" has no
// country and LANG is not consulted.
std::optional<std::string> RegionFromEnvironment(const EnvironmentLookup& lookup) {
    const char* locale = LocaleOf(lookup);
    return locale ? RegionOfLocale(locale) : std::nullopt;
}

std::optional<std::string> LanguageOfLocale(std::string_view locale) {
    // The part before the first separator, or the whole name if there is none. The length check
    // below then turns away "C" with one letter and "POSIX" with five.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.size() < 2 || language.size() > 3) return std::nullopt;
    std::string code;
    for (const char c : language) {
        if (c >= 'A' && c <= 'Z') code.push_back(static_cast<char>(c - 'A' + 'a'));
        else if (c >= 'a' && c <= 'z') code.push_back(c);
        else return std::nullopt;
    }
    return code;
}

std::optional<std::string> LanguageFromEnvironment(const EnvironmentLookup& lookup) {
    const char* locale = LocaleOf(lookup);
    return locale ? LanguageOfLocale(locale) : std::nullopt;
}

// The comparison is exact, so the code must already be in lower case, as LanguageOfLocale returns
// it: "vi" gives "vie", "VI" gives none.
std::optional<std::string> Iso3Language(std::string_view twoLetter) {
    for (const LanguageCodes& codes : kLanguages)
        if (twoLetter == codes.two) return std::string(codes.three);
    return std::nullopt;
}

void Device::Configure(const ServiceSettings& settings, std::string_view builtInApplicationId,
                       const EnvironmentLookup& environment) {
    const SettingsSection top = settings.TopLevel();
    std::optional<std::string> id = top.Text("application_id");
    // An empty id is reported and then dropped, so that value_or below takes the built-in one.
    if (id && id->empty()) {
        top.BadValue("application_id", "a non-empty text");
        id.reset();
    }
    applicationId = id.value_or(std::string(builtInApplicationId));
    std::optional<std::string> code;
    if (const auto written = top.Text("region")) {
        code = RegionCode(*written);
        if (!code) top.BadValue("region", "a two-letter region code such as \"VN\"");
    }
    // Reached with no code both when the setting is absent and when it was malformed; the locale
    // decides in either case, and an empty region means that it gave none.
    if (!code) code = RegionFromEnvironment(environment);
    region = code.value_or("");
    Log::Info("device: application ", applicationId, ", region ", region.empty() ? "unknown" : region);
}

} // namespace plat
