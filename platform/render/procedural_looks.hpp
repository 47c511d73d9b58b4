#pragma once
// The look of a sprite that has no picture in resources/: chosen by its name, so every screen is
// readable without art files. The same name always gives the same picture.
//   backgrounds  "BG/bg1".."BG/bg8" (and other names of the form bgN): a gradient with shapes that
//                differ by number
//   buttons      names with "btn" or "button": a rounded panel
//   icons        names with "icon" or a known glyph word (coin, star, heart, lock, close, play...):
//                a simple glyph shape
//   plain        "", "white", "square", "pixel": a flat rectangle in the image's colour
//   panels       anything else: a rounded panel in a colour taken from the name
// A game can draw looks of its own from shapes (an item's icon from the item's shapes on its
// figure): its ShapeLookSource, handed to the SceneRenderer, is asked first for every icon name.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/anim/skeleton.hpp"
#include "platform/core/math.hpp"

namespace plat {

// The shapes of a look in any y-up space, in draw order; none leaves the name to the looks below.
// The painter fits the shapes' bounds into the sprite, keeping their proportions; a fully
// transparent shape only widens the bounds (a frame that keeps a series of looks at one scale).
using ShapeLookSource = std::function<std::vector<SlotShape>(std::string_view spriteName)>;

enum class LookKind { Plain, Background, Button, Icon, Panel };

LookKind ClassifySprite(std::string_view spriteName);
// The main colour of a procedural look (before the image's own colour tints it).
Color LookColor(std::string_view spriteName);
// For backgrounds: which of the eight pictures (1..8).
int BackgroundNumber(std::string_view spriteName);

} // namespace plat
