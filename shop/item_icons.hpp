#pragma once
// The shop icons of the items ("icon_<category>_<index>", ItemCatalogue::IconSprite) are drawn from
// the item's own shapes on the preview figure, so an icon always shows what the figure wears: a
// costume part as the figure in its setup pose shows it (head parts on the bare head), a gun as it
// lies in the hand, a full costume as the whole dressed figure. Index 0 of a costume part (nothing
// worn) and every other name have none, which leaves them to the renderer's own looks.
#include <string_view>
#include <vector>

#include "platform/anim/skeleton.hpp"

namespace ItemIcons {

// A plat::ShapeLookSource for the scene renderer.
std::vector<plat::SlotShape> Shapes(std::string_view sprite);

} // namespace ItemIcons
