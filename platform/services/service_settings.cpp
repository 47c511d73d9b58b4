/*
 * Loads the settings document and hands out sections of it with typed, checked reads. Load takes
 * the text through the size limit, parsing and the object check, then reports unknown top-level
 * names. Section copies one member into a SettingsSection together with the folder and origin, so
 * a section stays usable after the settings object is gone. The getters share one pattern: a
 * missing key silently gives none, a good value is returned, and anything else goes through
 * BadValue.
 */
#include "platform/services/service_settings.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/file_text.hpp"
#include "platform/core/log.hpp"

namespace plat {
namespace {

// Every top-level name of the settings file; each service that reads a section adds its name here.
constexpr std::string_view kKnownNames[] = {"application_id", "region", "remote_settings", "ads",
                                             "catalogue",      "messaging", "store_page",
                                             "reminders",      "leaderboard", "social"};

} // namespace

// Replacing a value that is not an object with an empty one lets the member lookups and the key
// loop rely on value_ being an object.
SettingsSection::SettingsSection(std::string name, Json value, std::filesystem::path folder, std::string origin)
    : name_(std::move(name)), value_(value.is_object() ? std::move(value) : Json::object()), folder_(std::move(folder)),
      origin_(std::move(origin)) {}

// The top level has an empty name and gets no dot: its key "region" shows as "region", while "url"
// in section "ads" shows as "ads.url".
std::string SettingsSection::Where(std::string_view key) const {
    return "settings " + origin_ + ": \"" + (name_.empty() ? "" : name_ + ".") + std::string(key) + "\"";
}

void SettingsSection::BadValue(std::string_view key, std::string_view expected) const {
    const Json* member = JsonMember(value_, key);
    Log::Warning(Where(key), ": expected ", expected, member ? std::string(", found ") + JsonKindName(*member) : std::string(),
                 "; the built-in value stays");
}

std::optional<std::string> SettingsSection::Text(std::string_view key) const {
    const Json* member = JsonMember(value_, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_string()) return member->get<std::string>();
    BadValue(key, "a text");
    return std::nullopt;
}

std::optional<bool> SettingsSection::Flag(std::string_view key) const {
    const Json* member = JsonMember(value_, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_boolean()) return member->get<bool>();
    BadValue(key, "true or false");
    return std::nullopt;
}

std::optional<double> SettingsSection::Number(std::string_view key, double min, double max) const {
    const Json* member = JsonMember(value_, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_number()) {
        const double value = member->get<double>();
        if (value >= min && value <= max) return value;
    }
    BadValue(key, Log::Join("a number from ", min, " to ", max));
    return std::nullopt;
}

std::optional<int> SettingsSection::Int(std::string_view key, int min, int max) const {
    const Json* member = JsonMember(value_, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_number()) {
        const double value = member->get<double>();
        // The range test comes before the cast because converting a double outside int's range is
        // undefined. 3.0 passes as 3, while 3.5 fails the trunc comparison and is reported.
        if (std::trunc(value) == value && value >= min && value <= max) return static_cast<int>(value);
    }
    BadValue(key, Log::Join("a whole number from ", min, " to ", max));
    return std::nullopt;
}

std::optional<std::filesystem::path> SettingsSection::Path(std::string_view key) const {
    const Json* member = JsonMember(value_, key);
    if (member == nullptr) return std::nullopt;
    // The kind must be tested first, since get_ref throws on a value that is not a string. An
    // embedded null character would cut the name short in the system's file calls.
    if (!member->is_string() || member->get_ref<const std::string&>().empty() ||
        member->get_ref<const std::string&>().find('\0') != std::string::npos) {
        BadValue(key, "the name of a file");
        return std::nullopt;
    }
    const std::filesystem::path path(member->get<std::string>());
    return path.is_absolute() ? path : folder_ / path;
}

void SettingsSection::ReportUnknownKeys(const std::vector<std::string_view>& known) const {
    for (const auto& [key, value] : value_.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            Log::Warning(Where(key), ": unknown key, ignored");
}

ServiceSettings::ServiceSettings() {
    std::error_code ec;
    // With no file, relative paths are taken from the working directory; the error code overload
    // keeps a failure from throwing and leaves the folder empty.
    folder_ = std::filesystem::current_path(ec);
}

std::optional<ServiceSettings> ServiceSettings::Load(const std::filesystem::path& file, std::string& error) {
    const FileText read = ReadFileText(file, kMaxBytes);
    if (!read.text) {
        error = read.problem;
        return std::nullopt;
    }
    const std::optional<Json> root = ParseJson(*read.text, file.string());
    if (!root) {
        error = "not a JSON document";
        return std::nullopt;
    }
    if (!root->is_object()) {
        error = std::string("expected one JSON object, found ") + JsonKindName(*root);
        return std::nullopt;
    }
    ServiceSettings settings;
    settings.root_ = *root;
    settings.origin_ = file.string();
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    // Made absolute so that a later change of working directory does not move relative paths:
    // cfg/game.json loaded from /srv gives /srv/cfg.
    settings.folder_ = (ec ? file : absolute).parent_path();
    settings.TopLevel().ReportUnknownKeys(std::vector<std::string_view>(std::begin(kKnownNames), std::end(kKnownNames)));
    return settings;
}

SettingsSection ServiceSettings::Section(std::string_view name) const {
    const Json* member = JsonMember(root_, name);
    SettingsSection section(std::string(name), member ? *member : Json::object(), folder_, origin_);
    // The report goes through TopLevel because the bad value is a member of the root; the section
    // itself has already fallen back to empty.
    if (member != nullptr && !member->is_object()) TopLevel().BadValue(name, "an object");
    return section;
}

SettingsSection ServiceSettings::TopLevel() const { return SettingsSection("", root_, folder_, origin_); }

} // namespace plat
