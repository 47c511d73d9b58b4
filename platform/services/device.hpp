#pragma once
// What the outside services know of the device they run on: the application id and the region
// (a two-letter country code, as a phone reports it). One per scene (scene.Extension<Device>()),
// set by the app at start; tests set the fields directly.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Scene;
class ServiceSettings;

// A region code: two ASCII letters, given back in upper case; none for anything else.
std::optional<std::string> RegionCode(std::string_view text);

// The country of a locale name, language[_COUNTRY][.codeset][@modifier]: "vi_VN.UTF-8" gives
// "VN"; "C", "POSIX" and names without a country give none.
std::optional<std::string> RegionOfLocale(std::string_view locale);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides, as it does for
// the locale itself: its country, or none.
using EnvironmentLookup = std::function<const char*(const char*)>;
std::optional<std::string> RegionFromEnvironment(const EnvironmentLookup& lookup);

// The language of a locale name: "vi_VN.UTF-8" gives "vi" (lower case); "C", "POSIX" and names
// whose language is not two or three ASCII letters give none.
std::optional<std::string> LanguageOfLocale(std::string_view locale);
// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
std::optional<std::string> LanguageFromEnvironment(const EnvironmentLookup& lookup);
// The three-letter code (ISO 639-2/T) of a two-letter language code we know; none otherwise.
std::optional<std::string> Iso3Language(std::string_view twoLetter);

class Device {
public:
    explicit Device(Scene&) {}

    std::string applicationId;
    std::string region; // empty: unknown

    // "application_id" and "region" from the settings; else the built-in id and the locale's
    // country (none when the locale has none).
    void Configure(const ServiceSettings& settings, std::string_view builtInApplicationId,
                   const EnvironmentLookup& environment);
};

} // namespace plat
