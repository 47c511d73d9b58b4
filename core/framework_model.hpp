#pragma once
// The rest of the maker's framework model, called by nothing in the game: the version text, the
// camera's aspect, a two-language text table, the device language, the language names, the
// more-games list and the application log lines.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/net/json.hpp"
#include "platform/services/device.hpp"

namespace plat {
class Camera;
}

namespace Core::Model {

class Config {
public:
    static inline std::string version = "1.0";
    static const std::string& Version() { return version; }
    // An empty text stores "1.0".
    static void SetVersion(const std::string& value);
    // The camera's aspect becomes width / height (a size without area leaves it and is logged).
    static void SetSolution(plat::Camera& camera, float width, float height);
};

class Lang {
public:
    // Where the device's locale is read from (the process environment unless a test sets it).
    static inline plat::EnvironmentLookup environment;
    // The two-letter language code of the device's locale; empty when it has none.
    static std::string GetLanguage();
    // Its three-letter code, or "Error" when there is none.
    static std::string GetISO3Language();
};

// Two-language texts from the resource "cod_strings": one JSON object of languages ("en", "vi"),
// each an object of text keys to texts.
class Helper {
public:
    static inline plat::Json Node = plat::Json::object();
    static inline std::string lang = "en";
    static inline bool isCreated = false;

    static void Init();
    // "vi" when the device's language is Vietnamese, otherwise "en".
    static void SetLang();
    static std::string GetText(const std::string& key);
    // The text, or "" (logged) when the language or the key is missing.
    static std::string GetText(const std::string& language, const std::string& key);
};

// Language codes by name (the names as the framework spells them).
struct Language {
    static constexpr const char* ENGLISH = "en";
    static constexpr const char* VIET_NAM = "vi";
    static constexpr const char* GERMAN = "de";
    static constexpr const char* CHINESE = "zh";
    static constexpr const char* CZECH = "cs";
    static constexpr const char* DUTCH = "nl";
    static constexpr const char* FRENCH = "fr";
    static constexpr const char* ITALIAN = "it";
    static constexpr const char* JAPANSE = "ja";
    static constexpr const char* KOREAN = "ko";
    static constexpr const char* POLISH = "pl";
    static constexpr const char* RUSSIAN = "ru";
    static constexpr const char* SPANISH = "es";
    static constexpr const char* ARABIC = "ar";
    static constexpr const char* BULGARIAN = "bg";
    static constexpr const char* CATALAN = "ca";
    static constexpr const char* CROATIAN = "hr";
    static constexpr const char* DANISH = "da";
    static constexpr const char* FINNISH = "fi";
    static constexpr const char* GREEK = "el";
    static constexpr const char* HEBREW = "he";
    static constexpr const char* HINDI = "hi";
    static constexpr const char* HUNGARIAN = "hu";
    static constexpr const char* INDONESIAN = "id";
    static constexpr const char* LATVIAN = "lv";
    static constexpr const char* LITHUANIAN = "lt";
    static constexpr const char* NORWEGIAN = "no";
    static constexpr const char* PORTUGUESE = "pt";
    static constexpr const char* ROMANIAN = "ro";
    static constexpr const char* SERBIAN = "sr";
    static constexpr const char* SLOVAK = "sk";
    static constexpr const char* SLOVENIAN = "sl";
    static constexpr const char* SWEDISH = "sv";
    static constexpr const char* TAGALOG = "tl";
    static constexpr const char* THAI = "th";
    static constexpr const char* TUSKISH = "tr";
    static constexpr const char* UKRAINIAN = "uk";
};

// The more-games list: nothing fills it. Init picks one entry at random.
class MoreGameInfo {
public:
    static inline std::vector<std::string> listLink;
    static inline std::vector<std::string> listName;
    static inline int index = 0;

    static void Init();
    // The picked entry; none when its list has no entry there.
    static std::optional<std::string> GetName();
    static std::optional<std::string> GetLink();
};

// Log lines of the application's start, pauses and quit.
class ApplicationManager : public plat::Behaviour {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace Core::Model
