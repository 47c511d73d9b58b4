/*
 * Assembles the object tree that a popup component is then placed on, in two steps because the
 * component does not exist while the frame is built. Build returns raw pointers to the hidden
 * root, the panel and the button; Bind then stores handles in the popup and routes the button to
 * its virtual OnClickOk.
 */
#include "screens/popup_layout.hpp"

#include "platform/anim/slide_in_out.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/popup_base.hpp"
#include "screens/screen_content.hpp"

namespace PopupLayout {

using plat::ui::RectSpec;

Frame Build(plat::Scene& scene, plat::GameObject* parent, const std::string& name, plat::Vec2 panelSize,
            const std::string& okLabel) {
    Frame frame;
    frame.root = &plat::ui::MakeRect(scene, parent, name, RectSpec::Stretch());
    plat::ui::MakeImage(scene, frame.root, "imgDim", RectSpec::Stretch(), "", ScreenContent::kPopupDimmer);
    plat::Image& panel = plat::ui::MakeImage(scene, frame.root, "panel", RectSpec::Centered(0, 0, panelSize.x, panelSize.y),
                                             "panel_popup", ScreenContent::kPopupPanel);
    frame.panel = &panel.gameObject();
    frame.ok = &plat::ui::MakeButton(scene, frame.panel, "btnOk",
                                     {{0, 30}, {ScreenContent::kPopupOkWidth, ScreenContent::kPopupOkHeight}, {0.5f, 0},
                                      {0.5f, 0}, {0.5f, 0}},
                                     okLabel, "btn_ok");
    // The slide is on the panel, not the root, so the dimmer stays in place while the panel moves.
    auto& slide = frame.panel->AddComponent<plat::SlideInOut>();
    slide.direction = plat::SlideInOut::Direction::Down;
    slide.distance = ScreenContent::kPopupSlideDistance;
    slide.time = ScreenContent::kPopupSlideTime;
    frame.root->SetActive(false);
    return frame;
}

// Needs a frame from Build, as the slide is used without a null check. Call it once per popup,
// since each call adds another listener.
void Bind(PopupBase& popup, const Frame& frame) {
    popup.geAmin = frame.panel->GetComponent<plat::SlideInOut>()->ref<plat::SlideInOut>();
    popup.btnOk = frame.ok->ref<plat::Button>();
    // The listener keeps a handle instead of the reference, so a press after the popup is gone
    // does nothing.
    plat::Ref<PopupBase> self = popup.ref<PopupBase>();
    frame.ok->onClick.AddListener([self] {
        if (PopupBase* p = self.get()) p->OnClickOk();
    });
}

} // namespace PopupLayout
