#pragma once
// The menu's small popup offering a rewarded video (reward id 5) for a menu boss. The menu boss
// opens it; the grant of the video closes it. It opens in front of everything else on its canvas.
#include "screens/popup_base.hpp"

class PopupWatchVideo : public PopupBase {
public:
    void Open() override;
    void Close() override { PopupBase::Close(); }

    // Button: asks the service hub for the menu-boss video.
    void OnclickWatchAd();
};

// The popup under `parent` (hidden): a dimmer, a panel with its line, Watch and close buttons.
PopupWatchVideo& BuildPopupWatchVideo(plat::Scene& scene, plat::GameObject& parent);
