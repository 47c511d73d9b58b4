/*
 * Drives one popup with two looks, a progress message and an unlocked item, by switching groups of
 * objects on and off. The progress look is the resting state: Build sets it up and Close restores
 * it, so Open has work to do only for a success. isCheckSuccess must therefore be set before Open,
 * and it lasts for one showing.
 */
#include "shop/popup_show_notify.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/popup_layout.hpp"
#include "screens/road_ui.hpp"

namespace {
void Show(plat::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T> plat::GameObject* ObjectOf(const plat::Ref<T>& ref) { return ref ? &ref->gameObject() : nullptr; }
} // namespace

// The switch is made before the base class opens the popup, so it does not first appear in the
// progress look.
void PopupShowNotify::Open() {
    if (isCheckSuccess) {
        Show(objPopup.get(), false);
        Show(ObjectOf(btnX), true);
        Show(ObjectOf(txtName), true);
        Show(txtT.get(), true);
        Show(objAvt.get(), true);
    }
    PopupBase::Open();
}

// Runs the same way for both looks; after a progress notice the hiding calls simply change
// nothing.
void PopupShowNotify::Close() {
    isCheckSuccess = false;
    Show(ObjectOf(btnX), false);
    Show(ObjectOf(txtName), false);
    Show(txtT.get(), false);
    Show(objAvt.get(), false);
    Show(objPopup.get(), true);
    PopupBase::Close();
}

PopupShowNotify& PopupShowNotify::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    const PopupLayout::Frame frame = PopupLayout::Build(scene, parent, "PopupShowNotify", {600, 400}, "OK");
    PopupShowNotify& popup = frame.root->AddComponent<PopupShowNotify>();
    PopupLayout::Bind(popup, frame);
    plat::Ref<PopupShowNotify> self = popup.ref<PopupShowNotify>();

    // The title is a child of this panel, so hiding objPopup hides the title with it.
    plat::GameObject& progress = plat::ui::MakeRect(scene, frame.panel, "objPopup", RectSpec::Centered(0, 50, 560, 220));
    popup.objPopup = progress.ref();
    popup.txtTitle = RoadUi::Label(scene, &progress, "txtTitle", RectSpec::Stretch(), "", 30).ref<plat::Text>();

    // Holds the item picture as a child, so Open and Close switch only the holder. The picture
    // starts without a sprite.
    plat::GameObject& avatar = plat::ui::MakeRect(scene, frame.panel, "objAvt", RectSpec::Centered(0, 80, 140, 140));
    popup.objAvt = avatar.ref();
    popup.imgAvt = RoadUi::Picture(scene, &avatar, "imgAvt", RectSpec::Stretch(), "").ref<plat::Image>();
    plat::Text& name = RoadUi::Label(scene, frame.panel, "txtName", RectSpec::Centered(0, -20, 520, 44), "", 30);
    name.bold = true;
    popup.txtName = name.ref<plat::Text>();
    plat::Text& caption =
        RoadUi::Label(scene, frame.panel, "txtT", RectSpec::Centered(0, -66, 520, 40), ShopContent::kSuccessCaption, 28,
                      {1, 0.85f, 0.3f, 1});
    // Kept as an object and not as a text, because the caption is fixed and only its visibility
    // changes.
    popup.txtT = caption.gameObject().ref();
    popup.btnX = RoadUi::ActionButton(scene, frame.panel, "btnX", {{-10, -10}, {64, 64}, {1, 1}, {1, 1}, {1, 1}}, "X",
                                      "btn_close", RoadUi::Bind(self, [](PopupShowNotify& p) { p.Close(); }))
                     .ref<plat::Button>();
    // These four must match the ones Close hides; an object added to the success look belongs in
    // Open, Close and this list.
    for (plat::GameObject* successOnly : {&avatar, &name.gameObject(), &caption.gameObject(), &popup.btnX->gameObject()})
        successOnly->SetActive(false);
    return popup;
}
