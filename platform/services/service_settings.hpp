#pragma once
// The settings of the outside services: one JSON object, read from the file given with --config,
// with a section per service ("remote_settings", "ads", ...) and a few top-level values
// ("application_id", "region"). Without a file every service runs on its built-in defaults.
//
// Failure policy: a file that is missing, unreadable, too big or not a JSON object stops the game
// at start (Load gives none and the reason). Inside a good file nothing stops the game: each
// service reads its own section through SettingsSection, whose getters log one warning per bad
// value (and give none, so the service keeps its default), and ReportUnknownKeys logs one warning
// per key the service does not know. Unknown top-level names are reported by Load.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/json.hpp"

namespace plat {

class SettingsSection {
public:
    SettingsSection(std::string name, Json value, std::filesystem::path folder, std::string origin);

    // The section's name in log lines: "ads", or "" for the top level.
    const std::string& name() const { return name_; }
    // The section as written: always an object (empty when absent or when it was not an object).
    const Json& json() const { return value_; }
    // The settings file's folder, against which relative paths are taken.
    const std::filesystem::path& folder() const { return folder_; }
    bool has(std::string_view key) const { return JsonMember(value_, key) != nullptr; }

    // Typed reads: none when the key is missing (silently) or has a bad value (one warning).
    std::optional<std::string> Text(std::string_view key) const;
    std::optional<bool> Flag(std::string_view key) const;
    std::optional<double> Number(std::string_view key, double min, double max) const;
    std::optional<int> Int(std::string_view key, int min, int max) const;
    // A non-empty text naming a file; a relative one is taken from folder().
    std::optional<std::filesystem::path> Path(std::string_view key) const;

    // One warning for a value the service's own checks refused, e.g. BadValue("video_result",
    // "\"complete\", \"skip\" or \"fail\"").
    void BadValue(std::string_view key, std::string_view expected) const;
    // One warning per key of the section that is not in `known`.
    void ReportUnknownKeys(const std::vector<std::string_view>& known) const;

private:
    std::string Where(std::string_view key) const;

    std::string name_;
    Json value_;
    std::filesystem::path folder_;
    std::string origin_;
};

class ServiceSettings {
public:
    // A settings file bigger than this is refused.
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    // The built-in settings: no file, every section empty.
    ServiceSettings();

    // The file's settings, or none with `error` set to a line naming the problem.
    static std::optional<ServiceSettings> Load(const std::filesystem::path& file, std::string& error);

    // A service's section (see SettingsSection). A value under `name` that is not an object is
    // reported once and reads as an empty section.
    SettingsSection Section(std::string_view name) const;
    // The top-level values ("application_id", "region").
    SettingsSection TopLevel() const;

    // "built-in", or the file the settings came from.
    const std::string& origin() const { return origin_; }

private:
    Json root_ = Json::object();
    std::filesystem::path folder_;
    std::string origin_ = "built-in";
};

} // namespace plat
