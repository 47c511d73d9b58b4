#pragma once
// Pictures for sprite names from vector icon sets kept in an icon cache outside the source tree
// (scripts/fetch_icons.js writes <cache>/<set>/<icon>.svg and <cache>/<set>/VERSION). The game
// says which sprite gets which icon (UseIconPictures) before the first frame is drawn; the sprite
// cache then rasterises the icon at the size it is drawn, in place of the procedural look.
// A sprite without an entry, or whose icon file is missing, keeps its procedural look.
//
// Colour: an icon of a single-colour set is drawn white (or in its entry's tint) and then tinted
// by the image's colour like any look; an icon of a full-colour set keeps its own colours and
// takes only the image's alpha (its colour was chosen for a procedural look, not for a picture).
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/math.hpp"

namespace plat {

struct IconPicture {
    std::string set;  // the set's folder in the cache ("fluent-emoji-flat")
    std::string icon; // the icon's name in the set ("coin")
    std::optional<Color> tint; // single-colour icons: drawn in this colour instead of white
    float opacity = 1;         // below 1: the picture is see-through
    bool stretch = false;      // fills the drawn rectangle (frames); otherwise keeps its proportions
};

struct IconPictures {
    std::string cacheDir;
    std::unordered_map<std::string, IconPicture> pictures; // by sprite name
    std::unordered_set<std::string> fullColourSets;
};

// Replaces the pictures in use (none by default).
void UseIconPictures(IconPictures pictures);

// $GAME_ICON_CACHE, else $XDG_CACHE_HOME/stickshooter/icons, else $HOME/.cache/stickshooter/icons.
std::string DefaultIconCacheDir();

// The sets named by the pictures in use that the cache does not hold (no VERSION file).
std::vector<std::string> MissingIconSets();

struct IconSource {
    std::string svg; // the whole SVG document, tint applied
    bool fullColour = false;
    bool stretch = false;
};
// The icon drawn for this sprite name, or null (no entry, bad name, missing or unreadable file).
// Read once per name and kept.
const IconSource* IconFor(std::string_view spriteName);

} // namespace plat
