#pragma once
// The shop icons of the items ("icon_<category>_<index>", ItemCatalogue::IconSprite) are drawn from
// the item's own shapes on the preview figure, so an icon always shows what the figure wears: a
// costume part as the figure in its setup pose shows it, a gun as it lies in the hand, a full
// costume as the whole dressed figure. Head parts sit on the bare head, drawn at one size in every
// icon of the four head categories; their index 0 (nothing worn) is the bare head. Index 0 of the
// other parts and every other name have none, which leaves them to the renderer's own looks.
#include <string_view>
#include <vector>

#include "platform/anim/skeleton.hpp"

namespace ItemIcons {

// A plat::ShapeLookSource for the scene renderer.
std::vector<plat::SlotShape> Shapes(std::string_view sprite);

} // namespace ItemIcons
