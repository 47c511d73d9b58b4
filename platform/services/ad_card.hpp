#pragma once
// The advertisement's full-screen card: its own canvas above every other one (so it is drawn
// last and hit first), a dark panel that catches every tap, a title, a count-down and a close
// button in the top-right corner. Built inactive.
#include <functional>

#include "platform/core/handle.hpp"

namespace plat {

class GameObject;
class Scene;
class Text;

struct AdCard {
    Ref<GameObject> root; // "AdCard"; its close button is "AdCard/btnClose"
    Ref<Text> title;
    Ref<Text> countdown;
};

AdCard BuildAdCard(Scene& scene, int sortingOrder, std::function<void()> onClose, std::function<void()> onPanel);

} // namespace plat
