/*
 * Turns the icon table resource into set records, renderer pictures and panel names. Load fetches
 * the text and Parse builds a Table from it; Use then moves the pictures to the renderer, while
 * CreditLines reads only the set records. The table is read anew on each call, and nothing is kept
 * here between calls. Text that is not a JSON object gives no table, but a malformed picture costs
 * only its own entry.
 */
#include "screens/icon_table.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/net/json.hpp"

namespace IconTable {
namespace {

constexpr const char* kResource = "icons";

// Gives an opaque colour, or none unless the text is exactly '#' and six hex digits. Each byte is
// scaled from 0..255 to 0..1: "#ff8000" gives red 1, green 128/255 (about 0.5) and blue 0.
std::optional<plat::Color> ParseHex(const std::string& text) {
    // The digits are checked first because strtoul itself accepts spaces, signs and a "0x" prefix,
    // and stops quietly at a bad character. The cast keeps isxdigit defined for negative char
    // values.
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const unsigned long v = std::strtoul(text.c_str() + 1, nullptr, 16);
    return plat::Color{static_cast<float>((v >> 16) & 255u) / 255.f, static_cast<float>((v >> 8) & 255u) / 255.f,
                       static_cast<float>(v & 255u) / 255.f, 1};
}

// "set:icon" into its two halves, both non-empty.
std::optional<plat::IconPicture> ParseIcon(const std::string& text) {
    // The split is at the first colon, so a later one stays in the icon half: "a:b:c" gives "a"
    // and "b:c". Both ":b" and "a:" are refused.
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
    return plat::IconPicture{text.substr(0, colon), text.substr(colon + 1), std::nullopt};
}

} // namespace

std::optional<Table> Parse(const std::string& text, const std::string& cacheDir) {
    const auto json = plat::ParseJson(text, "icons.json");
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        plat::Log::Error("icons.json: expected an object, found ", plat::JsonKindName(*json));
        return std::nullopt;
    }
    Table table;
    table.pictures.cacheDir = cacheDir;
    // A section that is absent or of the wrong kind is passed over without an error and leaves its
    // part of the table empty.
    if (const plat::Json* sets = plat::JsonMember(*json, "sets"); sets && sets->is_object()) {
        for (const auto& [name, set] : sets->items()) {
            IconSet s{name,
                      plat::JsonString(set, "package", ""),
                      plat::JsonString(set, "version", ""),
                      plat::JsonString(set, "title", name),
                      plat::JsonString(set, "author", ""),
                      plat::JsonString(set, "licence", ""),
                      plat::JsonBool(set, "fullColour", false)};
            // The flag is kept twice: in the set record and, by name, in the pictures that go to
            // the renderer.
            if (s.fullColour) table.pictures.fullColourSets.insert(name);
            table.sets.push_back(std::move(s));
        }
    }
    if (const plat::Json* pictures = plat::JsonMember(*json, "pictures"); pictures && pictures->is_object()) {
        for (const auto& [sprite, entry] : pictures->items()) {
            std::optional<plat::IconPicture> picture;
            if (entry.is_string()) picture = ParseIcon(entry.get<std::string>());
            else if (entry.is_object()) {
                picture = ParseIcon(plat::JsonString(entry, "icon", ""));
                if (picture) picture->stretch = plat::JsonBool(entry, "stretch", false);
                // Opacity is tested only when the entry has one. The fallback of -1 lies outside
                // the accepted range, and the negated test also refuses NaN.
                if (picture && plat::JsonMember(entry, "opacity")) {
                    picture->opacity = plat::JsonFloat(entry, "opacity", -1);
                    if (!(picture->opacity > 0 && picture->opacity <= 1)) picture.reset();
                }
                if (picture && plat::JsonMember(entry, "tint")) {
                    // An unreadable tint drops the whole picture instead of showing it untinted,
                    // so the mistake reaches the error line below.
                    picture->tint = ParseHex(plat::JsonString(entry, "tint", ""));
                    if (!picture->tint) picture.reset();
                }
            }
            if (!picture) {
                plat::Log::Error("icons.json: the picture of ", sprite, " is not \"set:icon\" (with an optional \"#rrggbb\" tint and opacity above 0 up to 1); left out");
                continue;
            }
            table.pictures.pictures.emplace(sprite, std::move(*picture));
        }
    }
    if (const plat::Json* panels = plat::JsonMember(*json, "panels"); panels && panels->is_array())
        for (const plat::Json& name : *panels)
            if (name.is_string()) table.panels.push_back(name.get<std::string>());
    return table;
}

std::optional<Table> Load(const std::string& cacheDir) {
    const auto text = plat::Resources::LoadText(kResource);
    if (!text) return std::nullopt;
    return Parse(*text, cacheDir);
}

std::vector<std::string> Use(const std::string& cacheDir) {
    auto table = Load(cacheDir);
    if (!table) return {};
    // The pictures are handed over before the missing sets are asked for, since that question
    // takes no table of its own. Only the pictures are moved out; the rest of the table is dropped
    // on return.
    plat::UseIconPictures(std::move(table->pictures));
    std::vector<std::string> missing = plat::MissingIconSets();
    if (!missing.empty()) {
        std::string names;
        for (const std::string& m : missing) names += (names.empty() ? "" : ", ") + m;
        plat::Log::Warning("icon sets missing from the icon cache ", cacheDir.empty() ? std::string("(no cache folder)") : cacheDir, ": ", names,
                           " (scripts/deps.sh fetches them); their sprites keep the drawn looks");
    }
    return missing;
}

std::string CreditLines() {
    const auto table = Load("");
    if (!table) return {};
    std::string lines;
    // Each set starts with its own line break, so the heading stands alone on the first line. An
    // empty author or licence leaves out its words as well, and no sets at all give an empty text
    // without a heading.
    for (const IconSet& set : table->sets)
        lines += "\n" + set.title + (set.author.empty() ? "" : " by " + set.author) + (set.licence.empty() ? "" : " (" + set.licence + ")");
    return lines.empty() ? lines : "Pictures" + lines;
}

} // namespace IconTable
