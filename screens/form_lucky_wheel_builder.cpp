// The lucky wheel's scene: a dimmed background that blocks the menu beneath; the wheel on the
// left (a round wheel of eight wedges with their faces, the selector at the top); on the right the free-spin button with
// its count-down, the video button with its cool-down and the pay button with its price; the
// close button; an input blocker while a spin runs; the prize popup.
#include <string>

#include "core/random_by_weight.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/anim/tween_animation.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/mini_game_controller.hpp"
#include "screens/prize_wheel.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_content.hpp"
#include "screens/wheel_content.hpp"

namespace {

using RoadUi::RectSpec;
using plat::ui::Anchor;

// The turning disc is the wheel less its rim on both sides: 540 - 2 * 16 = 508. kFaceRadius is
// handed to the wheel for placing the faces, and kColumnX is the centre line of the buttons on the
// right.
constexpr float kWheelX = -250, kWheelSize = 540, kRim = 16, kFaceRadius = 175, kColumnX = 330;
// The sectors' wedges, every other one in the second colour.
const plat::Color kWedgeColours[2] = {{0.98f, 0.93f, 0.8f, 1}, {0.55f, 0.8f, 0.95f, 1}};

// The template keyword is required because the type of c depends on T; without it the < would be
// parsed as a comparison.
template <class T> plat::Ref<T> RefOf(T& c) { return c.template ref<T>(); }

// Takes a handle because the round events call this long after the build; a button that is gone is
// skipped.
void SetInteractable(const plat::Ref<plat::Button>& button, bool on) {
    if (plat::Button* b = button.get()) b->interactable = on;
}

// The lists filled here share one index, the slot number in WheelContent::kWheel. Each must get
// exactly one entry per slot, in slot order, or weights, icons, texts and faces stop matching the
// prize that Reward pays.
PrizeWheel& BuildWheel(plat::Scene& scene, plat::GameObject& panel, FormLuckyWheel& form) {
    plat::GameObject& base =
        RoadUi::Picture(scene, &panel, "Wheel", RectSpec::Centered(kWheelX, -10, kWheelSize, kWheelSize), "wheel_base", {0.95f, 0.8f, 0.35f, 1})
            .gameObject();
    PrizeWheel& wheel = base.AddComponent<PrizeWheel>();
    // Wedges and faces hang under this child and turn with it, while the selector hangs under the
    // base and stays still.
    plat::GameObject& turning = plat::ui::MakeRect(scene, &base, "Sectors", RectSpec::Centered(0, 0, kWheelSize - 2 * kRim, kWheelSize - 2 * kRim));
    wheel._Wheel = turning.ref();
    wheel.faceRadius = kFaceRadius;
    for (int slot = 0; slot < WheelContent::kSectors; ++slot) {
        const WheelContent::Sector& sector = WheelContent::kWheel[static_cast<size_t>(slot)];
        wheel._Elements.push_back({sector.weight, {}, {}, false});
        wheel.icons.emplace_back(sector.icon);
        wheel.numb_item.emplace_back(sector.text);
        // Each wedge picture gets the full rect of the disc. Colours go by slot % 2, so with eight
        // sectors the last slot, 7, also differs from its neighbour, slot 0.
        plat::Image& wedge = RoadUi::Picture(scene, &turning, "wedge" + std::to_string(slot), RectSpec::Stretch(), "wheel_wedge",
                                             kWedgeColours[static_cast<size_t>(slot) % 2]);
        wheel.sectorWedges.push_back(wedge.ref<plat::Image>());
    }
    // A second loop on purpose: the faces become later siblings than all the wedges and draw over
    // them. In a single loop, wedge 1 would come after face 0 and could cover it.
    for (int slot = 0; slot < WheelContent::kSectors; ++slot) {
        const WheelContent::Sector& sector = WheelContent::kWheel[static_cast<size_t>(slot)];
        plat::GameObject& face = plat::ui::MakeRect(scene, &turning, "sector" + std::to_string(slot), RectSpec::Centered(0, 0, 110, 96));
        RoadUi::Picture(scene, &face, "icon", RectSpec::Centered(0, 14, 60, 60), std::string(sector.icon));
        RoadUi::Label(scene, &face, "txtAmount", RectSpec::Centered(0, -32, 110, 32), std::string(sector.text), 26, {0.2f, 0.1f, 0.05f, 1});
        wheel.sectorFaces.push_back(face.GetComponent<plat::RectTransform>()->ref<plat::RectTransform>());
    }
    // Needs the element, wedge and face lists complete and faceRadius set, so it follows both
    // loops.
    wheel.LayoutElements();
    // The centre sits at 540 / 2 - 6 = 264 above the wheel's middle. The marker is 56 high and
    // spans 236 to 292, overlapping the wheel's top edge at 270.
    RoadUi::Picture(scene, &base, "_Selector", RectSpec::Centered(0, kWheelSize / 2 - 6, 56, 56), "wheel_selector", {0.9f, 0.15f, 0.15f, 1});
    auto& knot = base.AddComponent<plat::AudioSource>();
    knot.clip = plat::AudioClips::Get("wheel_knot_click");
    wheel.knot = knot.ref<plat::AudioSource>();
    // The timing and feel of a spin come from the content table, so tuning belongs there and not
    // here.
    const WheelContent::Spin& spin = WheelContent::kSpin;
    wheel._Rotation_MinCycles = spin.minCycles;
    wheel._Rotation_MaxCycles = spin.maxCycles;
    wheel._Rotation_MinTime = spin.minTime;
    wheel._Rotation_MaxTime = spin.maxTime;
    wheel._SpeedUpTime = spin.speedUpTime;
    wheel._Friction = spin.friction;
    wheel._Elements_Spread = spin.elementsSpread;
    wheel.mWheelMaxAngleForKnot = spin.knotAngle;
    wheel._CenterOnElement = spin.centerOnElement;
    wheel._TimeCollectReward = spin.timeCollectReward;
    wheel._TimeNewRound = spin.timeNewRound;
    // The link back to the form; Build sets the opposite one, form.prizeWheel.
    wheel.form = form.ref<FormLuckyWheel>();
    return wheel;
}

// The prize popup (hidden): its first child holds the amount text as child 1 and the icon as child 3.
plat::GameObject& BuildPrizePopup(plat::Scene& scene, plat::GameObject& root) {
    plat::GameObject& popup = plat::ui::MakeRect(scene, &root, "PopupItem", RectSpec::Centered(0, 0, 420, 320));
    plat::GameObject& content = plat::ui::MakeRect(scene, &popup, "Content", RectSpec::Stretch());
    // The popup's parts are found by child number, so their order of creation matters: background
    // 0, amount 1, title 2, icon 3. A new part has to go after the icon.
    RoadUi::Picture(scene, &content, "bg", RectSpec::Stretch(), "panel_prize", {0.12f, 0.15f, 0.28f, 0.97f});
    RoadUi::Label(scene, &content, "txtAmount", RectSpec::Centered(0, -100, 380, 60), "", 44, {1, 0.86f, 0.3f, 1}).bold = true;
    RoadUi::Label(scene, &content, "txtTitle", RectSpec::Centered(0, 120, 380, 50), "YOU GOT", 36);
    RoadUi::Picture(scene, &content, "imgIcon", RectSpec::Centered(0, 10, 140, 140), "");
    popup.AddComponent<plat::AudioSource>(); // its clip comes from the sound bank at the first prize
    // Two yoyo loops of 0.25 seconds grow the popup to 1.1 and bring it back, half a second in
    // all. With autoPlay off it waits to be started, and with autoKill off it can be played again
    // for the next prize.
    auto& punch = popup.AddComponent<plat::TweenAnimation>();
    punch.kind = plat::TweenAnimation::Kind::Scale;
    punch.endValueV3 = {1.1f, 1.1f, 1};
    punch.duration = 0.25f;
    punch.loops = 2;
    punch.loopType = plat::LoopType::Yoyo;
    punch.autoPlay = false;
    punch.autoKill = false;
    popup.SetActive(false);
    return popup;
}

// The round controller's buttons and texts, and what each of its events switches.
void BuildRounds(plat::Scene& scene, plat::GameObject& panel, FormLuckyWheel& form, PrizeWheel& wheel) {
    plat::GameObject& holder = plat::ui::MakeRect(scene, &panel, "MiniGame", RectSpec::Stretch());
    MiniGame_Controller& rounds = holder.AddComponent<MiniGame_Controller>();
    const WheelContent::Rounds& settings = WheelContent::kRounds;
    rounds._InitialFreeRounds = settings.initialFreeRounds;
    rounds._InitialVideoRounds = settings.initialVideoRounds;
    rounds._TimeToReset = settings.timeToReset;
    rounds._TimeBeforeStartRound = settings.timeBeforeStartRound;
    rounds._StartGameOnEnable = settings.startGameOnEnable;
    // Controller and wheel refer to each other, and the form keeps the controller too: CanClose
    // asks it about the round, and Build later hands it the input blocker.
    rounds._Game = wheel.ref<PrizeWheel>();
    wheel._Controller = rounds.ref<plat::MiniGameRounds>();
    form.miniController = rounds.ref<MiniGame_Controller>();

    // The click handler keeps a handle, not a reference, because it runs long after this function
    // has returned.
    const plat::Ref<PrizeWheel> wheelRef = wheel.ref<PrizeWheel>();
    plat::Button& free = RoadUi::ActionButton(scene, &panel, "btnSpin", RectSpec::Centered(kColumnX, 130, 300, 84), "FREE SPIN", "btn_green",
                                              RoadUi::Bind(wheelRef, [](PrizeWheel& w) { w.StartSpinning(); }), 32);
    // Starts hidden; the _OnUpdateFreeRounds handler below shows it.
    free.gameObject().SetActive(false);
    plat::Text& freeIn = RoadUi::Label(scene, &panel, "txtCountTimeFree", RectSpec::Centered(kColumnX, 70, 300, 36), "", 26, {0.8f, 0.9f, 1, 1});
    freeIn.gameObject().SetActive(false);
    rounds.txtCountTimeFree = RefOf(freeIn);

    plat::Button& video =
        RoadUi::ActionButton(scene, &panel, "btnVSpin", RectSpec::Centered(kColumnX, -20, 300, 84), "VIDEO SPIN", "btn_video",
                             RoadUi::Bind(form.ref<FormLuckyWheel>(), [](FormLuckyWheel& f) { f.WatchVideoToSpin(); }), 30);
    // A child of the video button, so it moves and hides with it. At -56 it sits just beneath the
    // button, whose lower edge is at -42.
    plat::Text& cooldown = RoadUi::Label(scene, &video.gameObject(), "CountTimeText", RectSpec::Centered(0, -56, 300, 30), "", 24);
    cooldown.gameObject().SetActive(false);
    rounds.CountTimeText = RefOf(cooldown);
    // Both fields hold the same button, so a change made through one shows in the other. The pay
    // button is wired the same way below.
    rounds.btnVSpin = rounds.btnClickVSpin = RefOf(video);

    const plat::Ref<MiniGame_Controller> self = rounds.ref<MiniGame_Controller>();
    // Unlike the free button, which starts the wheel directly, this one goes through the
    // controller's AllowPayRound.
    plat::Button& pay = RoadUi::ActionButton(scene, &panel, "btnPay", RectSpec::Centered(kColumnX, -170, 300, 84), "", "btn_orange",
                                             RoadUi::Bind(self, [](MiniGame_Controller& c) { c.AllowPayRound(); }));
    RoadUi::Picture(scene, &pay.gameObject(), "icon", RectSpec::Centered(-60, 0, 48, 48), "icon_coin");
    rounds.txt_btnPaySpin = RefOf(RoadUi::Label(scene, &pay.gameObject(), "txt_btnPaySpin", RectSpec::Centered(30, 0, 140, 50), "", 32));
    rounds.btnPay = rounds.btnClickPay = RefOf(pay);

    plat::GameObject& fly = plat::ui::MakeRect(scene, &panel, "animText", RectSpec::Centered(kColumnX, -110, 200, 40));
    auto& flight = fly.AddComponent<plat::SpriteAnimator>();
    flight.AddState("anim_Efftextfly", WheelContent::kPriceFlySeconds, false);
    RoadUi::Label(scene, &fly, "txt", RectSpec::Stretch(), "", 30, {1, 0.4f, 0.3f, 1});
    fly.SetActive(false);
    rounds.animText = RefOf(flight);

    // The event handlers below copy these handles. They outlive this function, so they must not
    // capture its locals by reference.
    const plat::Ref<plat::GameObject> spinButton = free.gameObject().ref();
    const plat::Ref<plat::Button> videoButton = RefOf(video), payButton = RefOf(pay);
    const plat::Ref<plat::Text> cooldownText = RefOf(cooldown);
    // Keeps the two in opposite states: the button can be pressed exactly when its cool-down text
    // is hidden.
    auto videoOn = [videoButton, cooldownText](bool on) {
        SetInteractable(videoButton, on);
        RoadUi::SetObjectShown(cooldownText, !on);
    };
    // Leaves the cool-down text alone, so a running count stays visible while the buttons are off.
    rounds._DisableAllObj = [spinButton, videoButton, payButton] {
        RoadUi::SetShown(spinButton, false);
        SetInteractable(videoButton, false);
        SetInteractable(payButton, false);
    };
    rounds._OnUpdateFreeRounds = [spinButton] { RoadUi::SetShown(spinButton, true); };
    // The free button goes and paying becomes possible; the video button keeps whatever state it
    // had.
    rounds._OnVideoFreeEnd = [spinButton, payButton] {
        RoadUi::SetShown(spinButton, false);
        SetInteractable(payButton, true);
    };
    rounds._OnUpdateVideoRound = [videoOn, payButton] {
        videoOn(true);
        SetInteractable(payButton, true);
    };
    // The video button gives way to its cool-down, but a paid spin stays open to the player.
    rounds._OnVideoRoundEnd = [videoOn, payButton] {
        videoOn(false);
        SetInteractable(payButton, true);
    };
    // A cool-down can end in the middle of a spin. The check keeps the video button from coming
    // alive while that round still runs.
    rounds._OnVideoRoundActive = [videoOn, self] {
        const MiniGame_Controller* c = self.get();
        if (c && !c->RoundInProgress()) videoOn(true);
    };
    rounds._OnPayRoundEnd = [videoOn, payButton] {
        videoOn(true);
        SetInteractable(payButton, true);
    };
    // Touches the video side only; the pay button keeps its state.
    rounds._OnEnableCountDown = [videoOn] { videoOn(false); };
}

} // namespace

FormLuckyWheel& FormLuckyWheel::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "FormLuckyWheel", ScreenContent::kFormBackdrop);
    FormLuckyWheel& form = root.AddComponent<FormLuckyWheel>();
    // OnClose uses this to put the form back in its place, so it is taken as soon as the root
    // exists.
    form.homeSiblingIndex = root.SiblingIndex();
    form.rdScripts = RefOf(root.AddComponent<RandomByWeight>());
    plat::GameObject& panel = plat::ui::MakeRect(scene, &root, "panel", RectSpec::Centered(0, 0, 1240, 700));
    // Only the panel slides. The close button, the blocker and the popup are children of the root
    // and stay out of the movement.
    form.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, ScreenContent::TimingOf("FormLuckyWheel")).ref<plat::SlideInOut>());
    RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(kColumnX, 250, 480, 80), "LUCKY WHEEL", 56, {1, 0.85f, 0.3f, 1}).bold = true;

    // The wheel comes first because BuildRounds links the controller to it, and the controller
    // must exist before the blocker is handed over below.
    PrizeWheel& wheel = BuildWheel(scene, panel, form);
    form.prizeWheel = wheel.ref<PrizeWheel>();
    BuildRounds(scene, panel, form, wheel);
    RoadUi::ActionButton(scene, &root, "btnClose", RectSpec::At(Anchor::TopRight, -20, -20, 80, 80), "X", "btn_close",
                         RoadUi::Bind(form.ref<FormLuckyWheel>(), [](FormLuckyWheel& f) { f.CloseLuckyWheel(); }));

    // While a spin runs, taps on the form end here.
    plat::Image& blocker = plat::ui::MakeImage(scene, &root, "imgChe", RectSpec::Stretch(), "", {0, 0, 0, 0.01f});
    // Nearly invisible at alpha 0.01, yet it catches taps. It is created after the panel and the
    // close button, so it lies over both, and before the prize popup, which therefore lies over
    // it.
    blocker.raycastTarget = true;
    blocker.gameObject().SetActive(false);
    if (MiniGame_Controller* rounds = form.miniController.get()) rounds->imgChe = blocker.gameObject().ref();
    wheel.PopupItem = BuildPrizePopup(scene, root).ref();
    // Comes last, when the wheel's elements, controller, form and popup are all in place.
    wheel.SetupNewGame();
    return form;
}
