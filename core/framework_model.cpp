/*
 * Small static helpers over platform services: locale to language code, a text table, a random
 * list pick, a camera aspect and log lines. Helper::SetLang reduces the language from Lang to one
 * of two codes, and the one-argument GetText uses that code to search Node. Call Helper::Init
 * before GetText, because Node starts as an empty object in which each lookup fails.
 */
#include "core/framework_model.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/resources.hpp"
#include "platform/ui/camera.hpp"

namespace Core::Model {

void Config::SetVersion(const std::string& value) { version = value.empty() ? "1.0" : value; }

void Config::SetSolution(plat::Camera& camera, float width, float height) {
    const float aspect = width / height;
    // Writing !(x > 0) instead of x <= 0 also rejects NaN, for which every ordered comparison is
    // false. The isfinite test catches an infinite width or a quotient that overflows.
    if (!(width > 0) || !(height > 0) || !std::isfinite(aspect)) {
        plat::Log::Error("Config::SetSolution: no aspect from ", width, " x ", height);
        return;
    }
    camera.SetAspect(aspect);
}

std::string Lang::GetLanguage() {
    // An unset std::function tests false, which selects std::getenv; the choice is made on each
    // call, so a replaced lookup takes effect at once.
    const plat::EnvironmentLookup lookup = environment ? environment : plat::EnvironmentLookup([](const char* name) { return std::getenv(name); });
    return plat::LanguageFromEnvironment(lookup).value_or("");
}

std::string Lang::GetISO3Language() { return plat::Iso3Language(GetLanguage()).value_or("Error"); }

// isCreated is set even if the resource was absent or malformed, so later calls do not try again
// until it is cleared.
void Helper::Init() {
    if (isCreated) return;
    const std::optional<std::string> text = plat::Resources::LoadText("cod_strings");
    SetLang();
    Node = plat::Json::object();
    if (text) {
        // The parsed value is checked before it is moved, so Node remains an object whatever the
        // resource holds.
        if (auto parsed = plat::ParseJson(*text, "cod_strings"); parsed && parsed->is_object()) Node = std::move(*parsed);
        else plat::Log::Error("Helper: cod_strings is not a JSON object of languages");
    }
    isCreated = true;
}

void Helper::SetLang() { lang = Lang::GetLanguage() == Language::VIET_NAM ? Language::VIET_NAM : Language::ENGLISH; }

std::string Helper::GetText(const std::string& key) { return GetText(lang, key); }

std::string Helper::GetText(const std::string& language, const std::string& key) {
    // A missing language skips the second lookup, and a value that is not a string counts as
    // missing.
    const plat::Json* texts = plat::JsonMember(Node, language);
    const plat::Json* text = texts ? plat::JsonMember(*texts, key) : nullptr;
    if (text == nullptr || !text->is_string()) {
        plat::Log::Error("Helper: no text '", key, "' in '", language, "'");
        return "";
    }
    return text->get<std::string>();
}

// The index is drawn from the length of listLink but also used for listName, so both lists must
// keep the same order. With 5 links, 3 names and index 4, GetLink returns the fifth link and
// GetName returns none.
void MoreGameInfo::Init() { index = listLink.empty() ? 0 : plat::Random::Range(0, static_cast<int>(listLink.size())); }

namespace {
std::optional<std::string> EntryAt(const std::vector<std::string>& list, int at) {
    if (at < 0 || static_cast<size_t>(at) >= list.size()) return std::nullopt;
    return list[static_cast<size_t>(at)];
}
} // namespace

std::optional<std::string> MoreGameInfo::GetName() { return EntryAt(listName, index); }
std::optional<std::string> MoreGameInfo::GetLink() { return EntryAt(listLink, index); }

void ApplicationManager::Awake() { plat::Log::Info("Application start."); }
void ApplicationManager::OnApplicationPause(bool paused) { plat::Log::Info("OnApplicationPause: ", paused ? "true" : "false"); }
void ApplicationManager::OnApplicationQuit() { plat::Log::Info("OnApplicationExit."); }

} // namespace Core::Model
