#pragma once
// The advertisement as a player sees it, for tests of the whole game: the local network's card,
// the rewarded video on it and the card's close button.
#include "platform/core/scene.hpp"
#include "platform/services/local_ad_network.hpp"
#include "services/cc_interface.hpp"

namespace ads_test {

inline constexpr const char* kCloseButton = plat::LocalAdNetwork::kCloseButtonPath;

inline plat::LocalAdNetwork& Network(plat::Scene& scene) { return *scene.find<plat::LocalAdNetwork>(); }
inline plat::LocalAdNetwork::Showing Showing(plat::Scene& scene) { return Network(scene).status().showing; }

// The video reward id of the rewarded video on the card, or -1 while none shows.
inline int ShownVideo(plat::Scene& scene) {
    if (Showing(scene) != plat::LocalAdNetwork::Showing::Video || !CC_Interface::Current) return -1;
    return CC_Interface::Current->RewardId;
}

} // namespace ads_test
