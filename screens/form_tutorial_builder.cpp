// The tutorial overlay's scene: its own dimmer over everything beneath, the text frame with
// continue, the skip button, and the highlights (hidden), each a copy of the button it stands
// for with a pointer beside it. The highlights are laid over their buttons each frame.
#include <functional>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/road_ui.hpp"
#include "screens/tutorial_content.hpp"

namespace {

using RoadUi::RectSpec;
using plat::ui::Anchor;
namespace TC = TutorialContent;

constexpr plat::Color kGlow{1, 0.9f, 0.3f, 0.35f};
constexpr float kRowFrameWidth = 6;

// A pointer just below an element, pointing up at it.
plat::GameObject& Pointer(plat::Scene& scene, plat::GameObject& at, const std::string& name) {
    return RoadUi::Picture(scene, &at, name, {{0, -10}, {56, 56}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}}, "tutorial_hand", {1, 1, 1, 1})
        .gameObject();
}

// A hidden copy of a button: its look and label, a glowing frame, a pointer; `action` on a press.
plat::GameObject& Highlight(plat::Scene& scene, plat::GameObject& root, const std::string& name, const std::string& label,
                            const std::string& sprite, std::function<void()> action) {
    plat::Button& button = RoadUi::ActionButton(scene, &root, name, RectSpec::Centered(0, 0, 200, 80), label, sprite, std::move(action));
    RoadUi::Picture(scene, &button.gameObject(), "imgGlow", RectSpec::Stretch(), "frame_selected", kGlow);
    Pointer(scene, button.gameObject(), "imgHand");
    button.gameObject().SetActive(false);
    return button.gameObject();
}

template <class F> std::function<void()> On(plat::Ref<FormTutorial> self, F fn) { return RoadUi::Bind(self, fn); }

// The shop row highlight: child 0 the row's copy (its children 2 and 3 the buy button and its
// pointer, hidden until the buy step), child 1 the pointer at the row.
plat::GameObject& RowHighlight(plat::Scene& scene, plat::GameObject& root, plat::Ref<FormTutorial> self) {
    plat::GameObject& holder = plat::ui::MakeRect(scene, &root, "btItemInCostume", RectSpec::Centered(0, 0, 150, 190));
    plat::Button& item = RoadUi::ActionButton(scene, &holder, "item", RectSpec::Stretch(), "", "",
                                              On(self, [](FormTutorial& t) { t.PressShopShirt(); }));
    item.GetComponent<plat::Image>()->color = {1, 0.9f, 0.3f, 0.12f};
    // A frame around the row, its four edges only: the shirt it points at stays in view.
    plat::GameObject& frame = plat::ui::MakeRect(scene, &item.gameObject(), "imgFrame", RectSpec::Stretch());
    for (const Anchor edge : {Anchor::Top, Anchor::Bottom, Anchor::Left, Anchor::Right})
        plat::ui::MakeImage(scene, &frame, "edge", RectSpec::Band(edge, 0, kRowFrameWidth), "", {1, 0.85f, 0.3f, 1}).raycastTarget = false;
    RoadUi::Label(scene, &item.gameObject(), "txtHint", RectSpec::At(Anchor::Top, 0, 34, 200, 30), "TAP", 24, {1, 0.9f, 0.3f, 1});
    plat::Button& buy = RoadUi::ActionButton(scene, &item.gameObject(), "btnBuy", RectSpec::Centered(0, -78, 68, 40), "BUY", "btn_buy",
                                             On(self, [](FormTutorial& t) { t.PressShopBuy(); }), 20);
    buy.gameObject().SetActive(false);
    RoadUi::Picture(scene, &item.gameObject(), "imgBuyHand", RectSpec::Centered(0, -130, 56, 56), "tutorial_hand").gameObject().SetActive(false);
    Pointer(scene, holder, "imgHand");
    holder.SetActive(false);
    return holder;
}

// The revive offer's gem button: child 0 the gem with the price as its child 0, child 1 the
// "free" tag, child 2 the pointer.
plat::GameObject& GemHighlight(plat::Scene& scene, plat::GameObject& root, plat::Ref<FormTutorial> self) {
    plat::Button& gem = RoadUi::ActionButton(scene, &root, "btGem", RectSpec::Centered(0, 0, 200, 80), "", "btn_gem",
                                             On(self, [](FormTutorial& t) { t.PressReviveGem(); }));
    plat::GameObject& price = RoadUi::Picture(scene, &gem.gameObject(), "imgGem", RectSpec::Centered(-30, 0, 44, 44), "icon_gem").gameObject();
    RoadUi::Label(scene, &price, "txtPrice", RectSpec::Centered(70, 0, 100, 40), "", 28);
    RoadUi::Label(scene, &gem.gameObject(), "txtFree", RectSpec::At(Anchor::Top, 0, 30, 140, 30), "FREE", 24, {0.4f, 1, 0.4f, 1});
    Pointer(scene, gem.gameObject(), "imgHand");
    gem.gameObject().SetActive(false);
    return gem.gameObject();
}

} // namespace

FormTutorial& FormTutorial::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "FormTutorial");
    FormTutorial& form = root.AddComponent<FormTutorial>();
    const plat::Ref<FormTutorial> self = form.ref<FormTutorial>();
    form.lstTut = TC::kPages;
    plat::Image& dimmer = plat::ui::MakeImage(scene, &root, "imgDimmer", RectSpec::Stretch(), "", {0, 0, 0, TC::kDimmerAlpha});
    form.imgDimmer = dimmer.ref<plat::Image>();

    plat::GameObject& frame = RoadUi::Picture(scene, &root, "imgFrame", RectSpec::At(Anchor::Bottom, 0, 30, 900, 210), "panel_dialog",
                                              {0.14f, 0.18f, 0.28f, 0.97f})
                                  .gameObject();
    form.lst_ObjAnim.push_back(RoadUi::AddSlide(frame, ScreenContent::TimingOf("FormTutorial")).ref<plat::SlideInOut>());
    form.imgFrame = frame.ref();
    form.txtInfor = RoadUi::Label(scene, &frame, "txtInfor", RectSpec::Centered(0, 30, 840, 120), "", 30).ref<plat::Text>();
    plat::Button& next = RoadUi::ActionButton(scene, &frame, "btnClick", RectSpec::At(Anchor::BottomRight, -20, 16, 240, 64),
                                              TC::kContinue, "btn_green", On(self, [](FormTutorial& t) { t.OnClickContinue(); }), 26);
    next.gameObject().SetActive(false);
    form.btnClick = next.gameObject().ref();
    plat::Button& skip = RoadUi::ActionButton(scene, &root, "btnSkipTutorial", RectSpec::At(Anchor::TopRight, -20, -20, 160, 60), TC::kSkip,
                                              "btn_blue", On(self, [](FormTutorial& t) { t.SkipTutorial(); }), 24);
    skip.gameObject().SetActive(false);
    form.btnSkipTutorial = skip.gameObject().ref();

    form.btnPlayInMenu = Highlight(scene, root, "btnPlayInMenu", "PLAY", "btn_play", On(self, [](FormTutorial& t) { t.PressMenuPlay(); })).ref();
    form.btnPlayInMap = Highlight(scene, root, "btnPlayInMap", "PLAY", "btn_play", On(self, [](FormTutorial& t) { t.PressMapPlay(); })).ref();
    form.btCostumeInGameover =
        Highlight(scene, root, "btCostumeInGameover", "SHOP", "btn_orange", On(self, [](FormTutorial& t) { t.PressResultShop(); })).ref();
    form.btItemInCostume = RowHighlight(scene, root, self).ref();
    form.btBack = Highlight(scene, root, "btBack", "BACK", "btn_back", On(self, [](FormTutorial& t) { t.PressShopBack(); })).ref();
    // The revive lesson's two buttons, pressing the offer's own (no road reaches the lesson today).
    form.btFreeVideo =
        Highlight(scene, root, "btFreeVideo", "VIDEO", "btn_video", On(self, [](FormTutorial& t) { t.PressReviveVideo(); })).ref();
    form.btGem = GemHighlight(scene, root, self).ref();
    return form;
}
