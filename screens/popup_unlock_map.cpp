/*
 * Serves two offers with one panel, switched by isUnlockWeapon. Open reads the flag and swaps the
 * button and title for the weapon offer; Close undoes the swap and clears the flag, so the map
 * offer needs no setup of its own. Each button only requests its video and leaves the popup open.
 * The popup is built without the shared frame, so its slide is bound here and btnOk stays unset.
 */
#include "screens/popup_unlock_map.hpp"

#include "core/video_rewards.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_select_map.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "services/cc_interface.hpp"

namespace {
constexpr int kVideoMapUnlock = VideoRewards::kMapUnlock;
constexpr int kVideoWeaponUnlock = VideoRewards::kPaintGun;

void RequestVideo(int rewardId) {
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(rewardId);
}
} // namespace

void PopupUnlockMap::Open() {
    gameObject().SetAsLastSibling(); // over whichever screen opened it
    PopupBase::Open();
    // The map variant can stop here: the builder and each Close leave its title and button in
    // place.
    if (!isUnlockWeapon) return;
    if (auto* b = btnUnlockMap.get()) b->gameObject().SetActive(false);
    if (auto* b = btnUnlockWeapon.get()) b->gameObject().SetActive(true);
    if (auto* t = txtTitle.get()) t->text = RoadContent::kUnlockWeaponTitle;
}

// Restores the map variant whichever variant was open. Skipping any of these steps would let the
// weapon title, button or flag leak into the next map offer.
void PopupUnlockMap::Close() {
    if (auto* t = txtTitle.get()) t->text = RoadContent::kUnlockMapTitle;
    isUnlockWeapon = false;
    if (auto* b = btnUnlockMap.get()) b->gameObject().SetActive(true);
    if (auto* b = btnUnlockWeapon.get()) b->gameObject().SetActive(false);
    PopupBase::Close();
}

// Does nothing when the scene has no map selection or that screen has no popup.
void PopupUnlockMap::OpenWeaponVariant(const plat::Scene& scene) {
    const FormSelectMap* map = Screens::Find<FormSelectMap>(scene);
    PopupUnlockMap* popup = map ? map->popupUnlockMap.get() : nullptr;
    if (!popup) return;
    // Must come before Open, which reads the flag to choose the variant.
    popup->isUnlockWeapon = true;
    popup->Open();
}

void PopupUnlockMap::WatchVideoToOpenMap() { RequestVideo(kVideoMapUnlock); }
void PopupUnlockMap::WatchVideoToOpenWeapon() { RequestVideo(kVideoWeaponUnlock); }

PopupUnlockMap& BuildPopupUnlockMap(plat::Scene& scene, plat::GameObject& parent) {
    using RoadUi::RectSpec;
    plat::GameObject& root = plat::ui::MakeRect(scene, &parent, "PopupUnlockMap", RectSpec::Stretch());
    plat::ui::MakeImage(scene, &root, "imgDimmer", RectSpec::Stretch(), "", {0, 0, 0, 0.6f});
    PopupUnlockMap& popup = root.AddComponent<PopupUnlockMap>();
    // The button actions hold this handle rather than a reference, so they do not depend on the
    // popup still existing.
    plat::Ref<PopupUnlockMap> self = popup.ref<PopupUnlockMap>();

    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 560, 380), "panel_popup", {0.18f, 0.22f, 0.34f, 1})
            .gameObject();
    // Uses the slide timing of map selection, the screen that keeps this popup.
    popup.geAmin = RoadUi::AddSlide(panel, ScreenContent::TimingOf("FormSelectMap")).ref<plat::SlideInOut>();
    popup.txtTitle = RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 80, 500, 120), RoadContent::kUnlockMapTitle, 32)
                         .ref<plat::Text>();
    popup.btnUnlockMap = RoadUi::ActionButton(scene, &panel, "btnUnlockMap", RectSpec::Centered(0, -80, 320, 84), "WATCH VIDEO",
                                              "btn_video", RoadUi::Bind(self, [](PopupUnlockMap& p) { p.WatchVideoToOpenMap(); }))
                             .ref<plat::Button>();
    // Shares its rectangle with btnUnlockMap, so just one of the two may be active at a time; this
    // one starts hidden to match the map variant.
    plat::Button& weapon = RoadUi::ActionButton(scene, &panel, "btnUnlockWeapon", RectSpec::Centered(0, -80, 320, 84),
                                                "WATCH VIDEO", "btn_video",
                                                RoadUi::Bind(self, [](PopupUnlockMap& p) { p.WatchVideoToOpenWeapon(); }));
    weapon.gameObject().SetActive(false);
    popup.btnUnlockWeapon = weapon.ref<plat::Button>();
    RoadUi::ActionButton(scene, &panel, "btnClose", {{-10, -10}, {64, 64}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close",
                         RoadUi::Bind(self, [](PopupUnlockMap& p) { p.Close(); }));
    root.SetActive(false);
    return popup;
}
