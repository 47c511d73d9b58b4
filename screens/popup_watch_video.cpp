/*
 * Adds a video request to the base popup and builds its panel by hand instead of using the shared
 * frame. Open moves the object to the front and then runs the base opening; the Watch button
 * requests the video, and the X button closes. As no frame is bound, the slide is assigned here
 * and btnOk stays unset.
 */
#include "screens/popup_watch_video.hpp"

#include "core/video_rewards.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/road_ui.hpp"
#include "services/cc_interface.hpp"

namespace {
constexpr int kVideoMenuBoss = VideoRewards::kMenuBoss;
}

void PopupWatchVideo::Open() {
    gameObject().SetAsLastSibling();
    PopupBase::Open();
}

// Does not close the popup, so it stays up if no service hub exists or the video brings no grant.
void PopupWatchVideo::OnclickWatchAd() {
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(kVideoMenuBoss);
}

PopupWatchVideo& BuildPopupWatchVideo(plat::Scene& scene, plat::GameObject& parent) {
    using RoadUi::RectSpec;
    plat::GameObject& root = plat::ui::MakeRect(scene, &parent, "PopupWatchVideo", RectSpec::Stretch());
    plat::ui::MakeImage(scene, &root, "imgDimmer", RectSpec::Stretch(), "", {0, 0, 0, 0.6f});
    PopupWatchVideo& popup = root.AddComponent<PopupWatchVideo>();
    plat::Ref<PopupWatchVideo> self = popup.ref<PopupWatchVideo>();
    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 560, 340), "panel_popup", {0.18f, 0.22f, 0.34f, 1})
            .gameObject();
    // Takes the menu's slide timing, as the popup belongs to that screen.
    popup.geAmin = RoadUi::AddSlide(panel, ScreenContent::TimingOf("FormMenu")).ref<plat::SlideInOut>();
    // The line is fixed at build time, so callers can open this popup without filling txtInfor.
    popup.txtInfor = RoadUi::Label(scene, &panel, "txtInfor", RectSpec::Centered(0, 60, 500, 110), RoadContent::kWatchVideoBoss, 32)
                         .ref<plat::Text>();
    RoadUi::ActionButton(scene, &panel, "btnWatch", RectSpec::Centered(0, -90, 320, 84), "WATCH VIDEO", "btn_video",
                         RoadUi::Bind(self, [](PopupWatchVideo& p) { p.OnclickWatchAd(); }));
    // A child of the panel, 10 in from its top right corner, so it slides along with it.
    RoadUi::ActionButton(scene, &panel, "btnClose", {{-10, -10}, {64, 64}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close",
                         RoadUi::Bind(self, [](PopupWatchVideo& p) { p.Close(); }));
    root.SetActive(false);
    return popup;
}
