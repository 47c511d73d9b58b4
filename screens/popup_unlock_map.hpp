#pragma once
// The watch-a-video popup kept by map selection. In its map variant it offers a locked map for a
// video; its weapon variant, which the shop and gun selection open after setting `isUnlockWeapon`,
// offers the paintball gun. Every close puts it back in the map variant. It opens in front of
// everything else on its canvas, whichever screen opened it.
#include "platform/core/handle.hpp"
#include "screens/popup_base.hpp"

namespace plat {
class Button;
class Text;
} // namespace plat

class PopupUnlockMap : public PopupBase {
public:
    int ID = 0;                  // not used
    bool isUnlockWeapon = false; // the weapon variant, for the next opening only
    plat::Ref<plat::Text> txtTitle;
    plat::Ref<plat::Button> btnUnlockMap;
    plat::Ref<plat::Button> btnUnlockWeapon;

    void Open() override;
    void Close() override;

    // Buttons: a rewarded video for the map unlock (reward id 8) or for the paintball gun (id 9).
    void WatchVideoToOpenMap();
    void WatchVideoToOpenWeapon();

    // The weapon variant of map selection's popup of `scene`, as the shop screens open it.
    static void OpenWeaponVariant(const plat::Scene& scene);
};

// The popup under `parent` (hidden): a dimmer, a panel with the title, the two variant buttons and
// a close button.
PopupUnlockMap& BuildPopupUnlockMap(plat::Scene& scene, plat::GameObject& parent);
