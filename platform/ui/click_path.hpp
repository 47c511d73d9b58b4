#pragma once
// Scripted taps by object path ("Canvas/FormMenu/btnPlay", "name[k]" for the k-th sibling of a name).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace plat {

class Scene;

struct ClickCheck {
    bool ok = false;
    Vec2 screenPoint; // the element's centre on the screen (also set when a cover is in the way)
    std::string error;
};

// Where a tap on the element lands, or why it would not reach it: no object at the path, inactive,
// not a UI element, nothing catching input there, or another element (named by path) on top.
// A tap that reaches a child of the element counts as reaching it.
ClickCheck CheckClick(Scene& scene, std::string_view path);
// Paths of the active, interactable buttons that a tap at their centre would reach now, in scene order.
std::vector<std::string> ClickableButtonPaths(Scene& scene);

} // namespace plat
