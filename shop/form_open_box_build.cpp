// The box screen's scene: where its elements sit, which operation each button calls, and the four
// box objects with their figure, displays and content values.
#include "core/random_by_weight.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "shop/form_open_box.hpp"
#include "shop/open_box_control.hpp"
#include "shop/shop_layout.hpp"

namespace {

using RoadUi::RectSpec;
using namespace BoxContent;
// The top bar's action passes this id to the hub's BackButton, so it has to stay the id by which
// the hub knows this form.
constexpr int kFormId = 8;
// The box objects open where the tab views show their box.
constexpr float kBoxX = -170, kBoxY = -10;
constexpr plat::Color kGold{1, 0.85f, 0.3f, 1};
// The counter label is 200 wide, so centred at 150 its left edge lies at 150 - 100 = 50, which
// leaves 10 units beside a lid that reaches 40. A wider label needs a larger value here.
constexpr float kCountX = 150;
// Row i of the odds panel pairs caption i with txtPercent[i]. Reordering the captions alone would
// put them beside the wrong percentages.
constexpr std::array<const char*, 6> kOddsCaptions{"COINS", "GEMS", "GUNS & CLOTHES", "HAIR & PANTS", "ACCESSORIES", "FULL COSTUME"};

// One tab's view: the box, and its free, single and tenfold buttons.
plat::GameObject& BuildView(plat::Scene& scene, plat::GameObject& form, FormOpenBox& box, bool epic) {
    plat::Ref<FormOpenBox> self = box.ref<FormOpenBox>();
    plat::GameObject& view = plat::ui::MakeRect(scene, &form, epic ? "ViewEpic" : "ViewNormal", RectSpec::Centered(-170, -40, 760, 520));
    RoadUi::Picture(scene, &view, "imgBox", RectSpec::Centered(0, 90, 280, 240), epic ? "box_epic" : "box_normal");
    RoadUi::Label(scene, &view, "txtName", RectSpec::Centered(0, 235, 500, 50), epic ? "EPIC BOX" : "NORMAL BOX", 36, kGold).bold = true;
    // Buttons are appended in id order, so the index in the list equals the id that the button
    // passes on: 0 free, 1 single, 2 tenfold.
    auto& buttons = epic ? box.lstBtnOpenEpicBox : box.lst_BtnOpenNorBox;
    const char* currency = epic ? "icon_gem" : "icon_coin";
    struct OpenButton {
        const char* name;
        float x;
        const char* caption;
    };
    // The free and the single button share the place at x -150, so at most one of them may be
    // visible at a time; the tenfold button has its own place.
    constexpr OpenButton kButtons[] = {{"btnFree", -150, "OPEN 1"}, {"btnOne", -150, "OPEN 1"}, {"btnTen", 150, "OPEN 10"}};
    for (int id = 0; id < 3; ++id) {
        const OpenButton& s = kButtons[id];
        // The tab and the id are captured by value, since the click comes long after this loop and
        // its variables are gone.
        auto action = RoadUi::Bind(self, [epic, id](FormOpenBox& f) { epic ? f.OpenEpiclBox(id) : f.OpenNormalBox(id); });
        plat::Button& button =
            RoadUi::ActionButton(scene, &view, s.name, RectSpec::Centered(s.x, -150, 240, 84), "0", id == 0 ? "btn_free" : "btn_buy", action, 30);
        // The free button shows no caption and no currency. For the others both are added after
        // the button was made, so its own label stays the first child, where the form's code
        // expects it.
        if (id > 0) {
            RoadUi::Label(scene, &button.gameObject(), "txtCaption", RectSpec::Centered(0, 62, 240, 34), s.caption, 24);
            RoadUi::Picture(scene, &button.gameObject(), "imgCurrency", RectSpec::Centered(-84, 0, 36, 36), currency);
        }
        buttons.push_back(button.ref<plat::Button>());
    }
    // Both views start hidden, so no box and no button is visible until a tab's view is activated.
    view.SetActive(false);
    return view;
}

// A single-opening display: 0 coins and 1 gems (amount text first, then the icon), 2 the item icon.
plat::GameObject& BuildDisplay(plat::Scene& scene, plat::GameObject& box, int which) {
    static constexpr const char* kNames[] = {"giftCoin", "giftGem", "giftItem"};
    plat::GameObject& display = plat::ui::MakeRect(scene, &box, kNames[which], RectSpec::Centered(0, 170, 200, 160));
    // The child order differs by display: for coins and gems child 0 is the amount and child 1 the
    // icon, while the item display has its icon as child 0. Code that reaches in by index depends
    // on this.
    if (which < 2) {
        RoadUi::Label(scene, &display, "txtAmount", RectSpec::Centered(0, -50, 200, 50), "", 40, kGold).bold = true;
        RoadUi::Picture(scene, &display, "imgIcon", RectSpec::Centered(0, 30, 90, 90), which == 0 ? "icon_coin" : "icon_gem");
    } else {
        RoadUi::Picture(scene, &display, "imgIcon", RectSpec::Centered(0, 10, 130, 130), "");
    }
    // The three displays get the same state name and length, so a reward can be played the same
    // way whichever display shows it.
    display.AddComponent<plat::SpriteAnimator>().AddState(kGiftFlyState, kGiftFlySeconds, false);
    display.SetActive(false);
    return display;
}

// Builds the box object for one opening kind by copying row `kind` of kBoxObjects into its
// control; the index is not checked, so it must be below the table's size. The control is returned
// incomplete: the caller still has to set pnBox and formOpenBox before an opening can use them.
OpenBoxControl& BuildBoxObject(plat::Scene& scene, plat::GameObject& form, int kind, plat::Text& count) {
    const BoxObject& content = kBoxObjects[static_cast<size_t>(kind)];
    plat::GameObject& object = plat::ui::MakeRect(scene, &form, "Box" + std::to_string(kind), RectSpec::Centered(kBoxX, kBoxY, 10, 10));
    plat::SkeletonGraphic& figure = object.AddComponent<plat::SkeletonGraphic>(kBoxFigure);
    figure.scale = 1.6f;
    RandomByWeight& chooser = object.AddComponent<RandomByWeight>();
    OpenBoxControl& control = object.AddComponent<OpenBoxControl>();
    control.idBox = content.idBox;
    control.isX10Box = content.isX10Box;
    control.timeToOpen = content.timeToOpen;
    control.minCoin = content.minCoin;
    control.maxCoin = content.maxCoin;
    control.minGem = content.minGem;
    control.maxGem = content.maxGem;
    control.gemsToIncProb = content.gemsToIncProb;
    control.rdScripts = chooser.ref<RandomByWeight>();
    control.skeletonData = figure.ref<plat::SkeletonGraphic>();
    // The one counter label is shared by the box objects, which works only because a single
    // opening runs at a time.
    control.txt_Count = count.ref<plat::Text>();
    for (int which = 0; which < 3; ++which) control.lstGift.push_back(BuildDisplay(scene, object, which).ref());
    // Hidden once it is wired, like its displays, so the figure does not stand over the tab view
    // before an opening.
    object.SetActive(false);
    return control;
}

} // namespace

FormOpenBox& FormOpenBox::Build(plat::Scene& scene, plat::GameObject* parent) {
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormOpenBox");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, *parent, "FormOpenBox", ShopLayout::kBackground);
    FormOpenBox& box = form.AddComponent<FormOpenBox>();
    plat::Ref<FormOpenBox> self = box.ref<FormOpenBox>();

    // The hub is looked up at the click, not while building, so the screen can be built before a
    // hub exists; without one the button does nothing.
    ShopLayout::BuildTopBar(scene, form, "BOXES", [] {
        if (GameManager* hub = GameManager::instance) hub->BackButton(kFormId);
    });
    plat::Image& gemBar = RoadUi::Picture(scene, &form, "GemBar", {{-264, -24}, {200, 56}, {1, 1}, {1, 1}, {1, 1}}, "", {0, 0, 0, 0.45f});
    RoadUi::Picture(scene, &gemBar.gameObject(), "imgGem", RectSpec::Centered(-70, 0, 40, 40), "icon_gem");
    RoadUi::Label(scene, &gemBar.gameObject(), "GemLabel", RectSpec::Centered(20, 0, 130, 48), "0", 30);

    plat::GameObject& tabs = plat::ui::MakeRect(scene, &form, "Tabs", RectSpec::Centered(-170, 250, 520, 70));
    // Only the tab row and the odds panel are entered for the slide; the two box views are not.
    box.lst_ObjAnim.push_back(RoadUi::AddSlide(tabs, kTiming).ref<plat::SlideInOut>());
    for (int tab = 0; tab < 2; ++tab) {
        plat::Button& button = RoadUi::ActionButton(scene, &tabs, tab == 0 ? "btnTabNormal" : "btnTabEpic",
                                                    RectSpec::Centered(tab == 0 ? -130.f : 130.f, 0, 240, 64), tab == 0 ? "NORMAL" : "EPIC",
                                                    box.lstSprTab[0], RoadUi::Bind(self, [tab](FormOpenBox& f) { f.SelectTabBox(tab); }), 26);
        // The picture swapped on selection is the button's own Image. The result of GetComponent
        // is used unchecked, so ActionButton must put an Image on the button's object.
        box.lstTabSelect.push_back(button.GetComponent<plat::Image>()->ref<plat::Image>());
    }
    // Normal first, then epic, so that the view's index equals the tab id.
    for (bool epic : {false, true}) box.lst_ObjBox.push_back(BuildView(scene, form, box, epic).ref());

    plat::Image& odds = RoadUi::Picture(scene, &form, "Odds", RectSpec::Centered(440, -40, 340, 460), "", {0, 0, 0, 0.35f});
    box.lst_ObjAnim.push_back(RoadUi::AddSlide(odds.gameObject(), kTiming).ref<plat::SlideInOut>());
    RoadUi::Label(scene, &odds.gameObject(), "txtTitle", RectSpec::Centered(0, 195, 320, 44), "CHANCES", 30, kGold).bold = true;
    for (int i = 0; i < 6; ++i) {
        // Rows run downwards 62 apart: row 0 at 130, row 5 at 130 - 310 = -180. That last label
        // ends at -200, inside the panel's bottom edge at -230; a seventh row would not fit.
        const float y = 130 - 62 * static_cast<float>(i);
        RoadUi::Label(scene, &odds.gameObject(), "txtCaption" + std::to_string(i), RectSpec::Centered(-60, y, 200, 40), kOddsCaptions[static_cast<size_t>(i)], 20);
        box.txtPercent.push_back(
            RoadUi::Label(scene, &odds.gameObject(), "txtPercent" + std::to_string(i), RectSpec::Centered(110, y, 100, 40), "", 26).ref<plat::Text>());
    }

    // The opening panel covers the whole screen while a box opens; the box objects lie over it.
    plat::Image& panel = RoadUi::Picture(scene, &form, "pnOpenBox", RectSpec::Stretch(), "", {0, 0, 0, 0.8f});
    // Makes the panel take the clicks that would otherwise reach the tab and box buttons beneath
    // it.
    panel.raycastTarget = true;
    // The tenfold counter stands above the reward popup (its panel's top edge is 280 above the
    // middle), right of where the opened box's lid flies (up to 40 right of the middle). The shop's
    // links move it into the popup's layer, over the popup's dimmer, since it counts the popup's rows.
    plat::Text& count = RoadUi::Label(scene, &panel.gameObject(), "txt_Count", RectSpec::Centered(kCountX, 318, 200, 64), "", 48, kGold);
    count.bold = true;
    // The counter has its own hidden state besides the panel's, so showing the panel does not show
    // it. Once it is moved out of the panel, hiding the panel no longer hides it either, and it
    // has to be switched off by itself.
    count.gameObject().SetActive(false);
    panel.gameObject().SetActive(false);
    box.pnOpenBox = panel.gameObject().ref();
    // The box objects are made after the panel, which puts them over it, and in order of kind, so
    // that lstObjBoxs[kind] is the object for that opening kind. kBoxObjects needs a row for each
    // kind counted here.
    for (int kind = 0; kind < kOpeningKinds; ++kind) {
        OpenBoxControl& control = BuildBoxObject(scene, form, kind, count);
        control.pnBox = box.pnOpenBox;
        control.formOpenBox = self;
        box.lstObjBoxs.push_back(control.ref<OpenBoxControl>());
    }
    return box;
}
