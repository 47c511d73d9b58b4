#pragma once
// Stand-in for the menu boss's behaviour of the menu's idle shooting gallery, which is not in the
// game yet: it holds what the main menu sets and reads on a walking boss (the walk-back flag and
// the warning icon). No tap kills the boss yet. The real class replaces this file.
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/template.hpp"

namespace plat {
class RectTransform;
class SkeletonGraphic;
} // namespace plat

class PopupWatchVideo;

class EnemyInMenu : public plat::Behaviour {
public:
    plat::Ref<plat::RectTransform> rect;
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;
    plat::Ref<plat::GameObject> effIcon; // warning icon while the boss is far inside the screen
    bool isBoss1 = false, isBoss2 = false;
    bool isMoveBack = false;             // set by the menu when it sends the boss back out
    // Read by the menu-boss video's reward: its popup, the coin burst and the burst's parent.
    plat::Ref<PopupWatchVideo> popupWatchVideo;
    plat::Template effCoin;
    plat::Ref<plat::RectTransform> parentPos;
};
