/*
 * Finds the SVG text for a sprite name, using one process-wide table of pictures. UseIconPictures
 * installs the table, and IconFor reads an icon's file on the first request and remembers the
 * outcome, failures included. The state has no lock, so callers must not use it from several
 * threads at once.
 */
#include "platform/render/icon_pictures.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.hpp"

namespace plat {
namespace {

// No icon of ours comes close; a bigger file is not read.
constexpr std::uintmax_t kMaxSvgBytes = 512 * 1024;

struct State {
    IconPictures pictures;
    // An empty value means the name was tried and gave no icon.
    std::unordered_map<std::string, std::optional<IconSource>> loaded; // by sprite name
};

State& Current() {
    static State state;
    return state;
}

// Set and icon names come from a table: letters, digits and dashes only, so they stay in the cache.
bool SafePart(const std::string& s) {
    // Capitals, dots and slashes are refused too: "coin-2" passes, "Coin" and "../coin" do not.
    if (s.empty() || s.size() > 100 || s.front() == '-') return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

std::string Hex(const Color& c) {
    // Clamps, then rounds to nearest: 0.5 gives 128, written "80". The clamp keeps each channel to
    // two digits, so the text fits the buffer; alpha is left out.
    auto byte = [](float v) { return static_cast<int>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.f + 0.5f); };
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

std::optional<IconSource> Read(const IconPicture& picture, bool fullColour, const std::string& cacheDir) {
    if (!SafePart(picture.set) || !SafePart(picture.icon) || cacheDir.empty()) return std::nullopt;
    const std::filesystem::path file = std::filesystem::path(cacheDir) / picture.set / (picture.icon + ".svg");
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    // A missing file ends here as well, through the error code instead of an exception.
    if (ec || bytes > kMaxSvgBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    IconSource source{text.str(), fullColour, picture.stretch};
    const std::string colour = picture.tint ? Hex(*picture.tint) : std::string("#ffffff");
    // The search can resume at the same place because the colour put in never contains the word
    // sought.
    for (size_t at = source.svg.find("currentColor"); at != std::string::npos; at = source.svg.find("currentColor", at))
        source.svg.replace(at, 12, colour);
    const float opacity = std::clamp(picture.opacity, 0.f, 1.f);
    if (opacity < 1) {
        const auto open = source.svg.find('>', source.svg.find("<svg"));
        const auto close = source.svg.rfind("</svg>");
        // If "<svg" is absent, the search for '>' starts past the end and also finds nothing, so
        // this test covers both.
        if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
        char group[40];
        std::snprintf(group, sizeof group, "<g opacity=\"%.3f\">", static_cast<double>(opacity));
        // The later position is filled first, since inserting at the front would shift `close`.
        // One group around everything fades the icon as a whole, so overlapping shapes do not show
        // through each other.
        source.svg.insert(close, "</g>");
        source.svg.insert(open + 1, group);
    }
    return source;
}

} // namespace

void UseIconPictures(IconPictures pictures) {
    Current().pictures = std::move(pictures);
    // Remembered results, misses included, belong to the old table. Clearing them ends the life of
    // every pointer IconFor has returned.
    Current().loaded.clear();
}

// Variables set to empty are skipped. With none usable the result is empty, and with that as
// cacheDir no icon loads and every set counts as missing.
std::string DefaultIconCacheDir() {
    if (const char* own = std::getenv("GAME_ICON_CACHE"); own && *own) return own;
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".cache";
    else return {};
    return (base / "stickshooter" / "icons").string();
}

std::vector<std::string> MissingIconSets() {
    const IconPictures& p = Current().pictures;
    std::unordered_set<std::string> sets;
    for (const auto& [name, picture] : p.pictures) sets.insert(picture.set);
    std::vector<std::string> missing;
    for (const std::string& set : sets) {
        std::error_code ec;
        if (p.cacheDir.empty() || !SafePart(set) || !std::filesystem::is_regular_file(std::filesystem::path(p.cacheDir) / set / "VERSION", ec))
            missing.push_back(set);
    }
    // The hash set has no fixed order, so sorting keeps the list the same from run to run.
    std::sort(missing.begin(), missing.end());
    return missing;
}

const IconSource* IconFor(std::string_view spriteName) {
    State& s = Current();
    if (s.pictures.pictures.empty()) return nullptr;
    const std::string name(spriteName);
    // A new name starts out empty and stays so if it has no entry or its file is refused, so the
    // disk is not tried again. Adding names later does not move stored values, so earlier pointers
    // stay good.
    auto [it, fresh] = s.loaded.try_emplace(name);
    if (fresh) {
        if (auto entry = s.pictures.pictures.find(name); entry != s.pictures.pictures.end())
            it->second = Read(entry->second, s.pictures.fullColourSets.contains(entry->second.set), s.pictures.cacheDir);
    }
    return it->second ? &*it->second : nullptr;
}

} // namespace plat
