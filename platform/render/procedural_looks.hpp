#pragma once
// The look of a sprite that has no picture in resources/: chosen by its name, so every screen is
// readable without art files. The same name always gives the same picture.
//   backgrounds  a registered background prefix and a number, or names with "background": a
//                gradient with shapes that differ by number (eight pictures)
//   buttons      names with "btn" or "button": a rounded panel
//   icons        names with "icon" or a registered glyph word: a simple glyph shape
//   plain        "", "white", "square", "pixel": a flat rectangle in the image's colour
//   panels       anything else: a rounded panel in a colour taken from the name
// The game registers its own sprite words at start (SetLookNames), before the first frame is drawn:
// looks are kept once painted.
// A game can draw looks of its own from shapes (an item's icon from the item's shapes on its
// figure): its ShapeLookSource, handed to the SceneRenderer, is asked first for every icon name.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/skeleton.hpp"
#include "platform/core/math.hpp"

namespace plat {

// The shapes of a look in any y-up space, in draw order; none leaves the name to the looks below.
// The painter fits the shapes' bounds into the sprite, keeping their proportions; a fully
// transparent shape only widens the bounds (a frame that keeps a series of looks at one scale).
using ShapeLookSource = std::function<std::vector<SlotShape>(std::string_view spriteName)>;

enum class LookKind { Plain, Background, Button, Icon, Panel };
enum class Glyph { Circle, Star, Heart, Lock, Cross, Triangle, PauseBars, Note, Gear, Diamond, Arrow };

// Words are matched without regard to case; rows are tried in order.
struct LookNames {
    // A sprite named a prefix and then a number ("BG/bg" for "BG/bg3") is a background.
    std::vector<std::string> backgroundPrefixes;
    // A word in the last part of a sprite's name makes it an icon; the first word found in the
    // whole name picks its glyph.
    std::vector<std::pair<std::string, Glyph>> glyphWords;
    // A word in a sprite's name gives its look this main colour.
    std::vector<std::pair<std::string, Color>> colourWords;
};

// Replaces the registered names (none by default).
void SetLookNames(LookNames names);

LookKind ClassifySprite(std::string_view spriteName);
// The main colour of a procedural look (before the image's own colour tints it).
Color LookColor(std::string_view spriteName);
// For backgrounds: which of the eight pictures (1..8).
int BackgroundNumber(std::string_view spriteName);
// For icons: the glyph of the first registered word in the name; none when no word is there.
std::optional<Glyph> GlyphOf(std::string_view spriteName);

} // namespace plat
