#pragma once
// The pictures of the game's sprites: resources/icons.json is the one table of which sprite name
// shows which icon of which icon set (and the sets themselves: npm package, pinned version, maker
// and licence, for the fetch script and the credits). A sprite name not in the table keeps its
// drawn look. Entries:
//   "sets":     { "<set>": { "package", "version", "title", "author", "licence", "fullColour" } }
//   "pictures": { "<sprite name>": "<set>:<icon>"  or  { "icon": "<set>:<icon>", "tint": "#rrggbb", "opacity": 0.8, "stretch": true } }
//               (tint: single-colour icons only; stretch: the picture fills its rectangle, for frames)
//   "panels":   [ sprite names that are plain panels on purpose (cards, dialogs, frames) ]
// A malformed entry is one error line and is left out.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/icon_pictures.hpp"

namespace IconTable {

struct IconSet {
    std::string name, package, version, title, author, licence;
    bool fullColour = false;
};

struct Table {
    std::vector<IconSet> sets;
    plat::IconPictures pictures;
    std::vector<std::string> panels;
};

// Parses the table's text; none with an error line when it is not a JSON object.
std::optional<Table> Parse(const std::string& text, const std::string& cacheDir);
// The table of resources/, or none with an error line.
std::optional<Table> Load(const std::string& cacheDir = plat::DefaultIconCacheDir());

// Loads the table and hands its pictures to the renderer. When the icon cache lacks a set, one
// warning names the missing sets and where they were looked for; the game then draws its own
// looks for those sprites. Returns the missing sets (empty when every picture is there).
std::vector<std::string> Use(const std::string& cacheDir = plat::DefaultIconCacheDir());

// "Pictures: <title> by <author> (<licence>)", one line per set, for the credits.
std::string CreditLines();

} // namespace IconTable
