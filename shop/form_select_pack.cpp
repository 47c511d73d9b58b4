/*
 * Shows the bundle packs as buttons and hands the chosen one to the pack form. Build fills the
 * button list in pack order, OnOpen hides the bought packs by that position, and a repeating call
 * pulses a random button until OnClose cancels it. Choosing a pack writes its number into the pack
 * form, opens that form and closes this one.
 */
#include "shop/form_select_pack.hpp"

#include "core/config_manager.hpp"
#include "platform/anim/tween_transform.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "shop/form_pack.hpp"
#include "shop/shop_coin_content.hpp"

namespace SC = ShopCoinContent;

namespace {
constexpr const char* kPulse = "PulseButton";
} // namespace

// InvokeRepeating and CancelInvoke find the method by this name, so it has to be registered before
// the form first opens.
FormSelectPack::FormSelectPack() {
    RegisterMethod(kPulse, [this] { PulseButton(); });
}

// An assigned form wins; otherwise the scene is searched at each call, which may still give null.
FormPack* FormSelectPack::Pack() const {
    if (FormPack* pack = formPack.get()) return pack;
    return Screens::Find<FormPack>(scene());
}

void FormSelectPack::OnOpen() {
    FormBase::OnOpen();
    const ConfigManager* store = configManager.get() ? configManager.get() : ConfigManager::instance;
    // Entry i belongs to button i, so the third pack's flag hides the button at position 2.
    // Without a store the flags read 0 and no button is hidden.
    const int bought[] = {store ? store->BoughtPack1() : 0, store ? store->BoughtPack2() : 0, store ? store->BoughtPack3() : 0};
    // Bounded by both lists, so fewer buttons or more than three cause no read past the end. The
    // loop only hides: a button once hidden is not shown again here.
    for (size_t i = 0; i < lstBtSelectPack.size() && i < 3; ++i)
        if (bought[i] == 1)
            if (plat::RectTransform* button = lstBtSelectPack[i].get()) button->gameObject().SetActive(false);
    InvokeRepeating(kPulse, SC::kPickerPulseFirst, SC::kPickerPulsePeriod);
}

// Picks among all positions, hidden ones included. With three buttons and two of them bought,
// about one call in three makes the remaining button pulse.
void FormSelectPack::PulseButton() {
    if (lstBtSelectPack.empty()) return;
    // The upper bound is excluded: three buttons give 0, 1 or 2, which can be used as an index
    // directly.
    const int pick = plat::Random::Range(0, static_cast<int>(lstBtSelectPack.size()));
    plat::RectTransform* button = lstBtSelectPack[static_cast<size_t>(pick)].get();
    if (!button || !button->gameObject().activeSelf()) return; // a hidden choice does nothing this time
    // A pulse still running on this button is ended first, so that its shrinking half does not
    // work against the new growth.
    plat::Tweens::Kill(button->gameObject());
    // The second half starts later, from the tween's completion, so it holds a handle and checks
    // that the button still exists.
    plat::Ref<plat::GameObject> target = button->gameObject().ref();
    plat::DOScale(button->transform(), SC::kPulseScale, SC::kPulseUp).SetEase(plat::Ease::Linear).OnComplete([target] {
        if (plat::GameObject* o = target.get()) plat::DOScale(o->transform(), 1.0f, SC::kPulseDown).SetEase(plat::Ease::Linear);
    });
}

// The number must be in place before Open, since the form opens on the pack in `idPack`. Without a
// pack form the click still sounds and the picker closes.
void FormSelectPack::SelectPack(int id) {
    FormPack* pack = Pack();
    if (pack) pack->idPack = id;
    RoadUi::PlayClick();
    if (pack) pack->Open();
    Close();
}

void FormSelectPack::OnClose() {
    // Stops the repeating call that OnOpen started; left running, it would go on pulsing a closed
    // form and be joined by a second one at the next opening.
    CancelInvoke(kPulse);
    FormBase::OnClose();
}

FormSelectPack& FormSelectPack::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormSelectPack");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, *parent, "FormSelectPack", {0.1f, 0.13f, 0.22f, 0.96f});
    FormSelectPack& picker = form.AddComponent<FormSelectPack>();
    plat::Ref<FormSelectPack> self = picker.ref<FormSelectPack>();
    plat::Text& title = RoadUi::Label(scene, &form, "txtTitle", {{0, -24}, {600, 70}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
                                      "SPECIAL PACKS", 50, {1, 0.85f, 0.3f, 1});
    title.bold = true;
    picker.lst_ObjAnim.push_back(RoadUi::AddSlide(title.gameObject(), kTiming).ref<plat::SlideInOut>());
    RoadUi::ActionButton(scene, &form, "btnClose", {{24, -24}, {150, 70}, {0, 1}, {0, 1}, {0, 1}}, "BACK", "btn_back", [] {
        if (GameManager* hub = GameManager::instance) hub->BackButton(7);
    });
    plat::GameObject& row = plat::ui::MakeRect(scene, &form, "Packs", RectSpec::Centered(0, -30, 1140, 420));
    picker.lst_ObjAnim.push_back(RoadUi::AddSlide(row, kTiming).ref<plat::SlideInOut>());
    for (int i = 0; i < SC::kBundleCount; ++i) {
        const SC::BundlePack& entry = SC::kBundlePacks[static_cast<size_t>(i)];
        // Centres lie 380 apart at -380, 0 and 380. With a width of 340 that leaves gaps of 40 and
        // keeps the outer edges at ±550, inside the row's ±570.
        plat::Button& button = RoadUi::ActionButton(scene, &row, "btnPack" + std::to_string(i),
                                                    RectSpec::Centered(-380.0f + 380.0f * static_cast<float>(i), 0, 340, 400), "",
                                                    "btn_pack", RoadUi::Bind(self, [i](FormSelectPack& f) { f.SelectPack(i); }));
        plat::GameObject* b = &button.gameObject();
        RoadUi::Label(scene, b, "txtTitle", RectSpec::Centered(0, 160, 320, 50), entry.title, 24, {0.35f, 0.12f, 0.05f, 1}).bold = true;
        RoadUi::Picture(scene, b, "imgChar", RectSpec::Centered(0, 10, 200, 240), entry.figureSprite);
        RoadUi::Label(scene, b, "txtPrice", RectSpec::Centered(0, -160, 300, 50), entry.price, 32, {0.35f, 0.12f, 0.05f, 1});
        // The push order is the pack order, which OnOpen relies on when it matches buttons to
        // bought flags.
        picker.lstBtSelectPack.push_back(b->GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
    }
    return picker;
}
