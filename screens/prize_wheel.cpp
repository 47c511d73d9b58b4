/*
 * Runs a wheel spin from the request to the prize popup. StartRound picks the sector first, and
 * the DoPlay routine then turns the wheel to that decided angle, so the animation never affects
 * the result. After the turn, DoPlay raises the reward, starts LuckyReward for the form and the
 * popup, and later tells the round controller that the next round may come. The sector geometry is
 * computed afresh from the weights by SectorStart and SectorSlice, which the draw, the layout and
 * the knot sound share, so the three agree.
 */
#include "screens/prize_wheel.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/list_sound.hpp"
#include "platform/anim/tween_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/game_manager.hpp"
#include "screens/mini_game_controller.hpp"
#include "screens/road_ui.hpp"
#include "screens/wheel_content.hpp"

// Null when there is no controller or it is of another type, so callers test the result.
MiniGame_Controller* PrizeWheel::Rounds() const { return dynamic_cast<MiniGame_Controller*>(Controller()); }

void PrizeWheel::StartSpinning(int forceReward) {
    mForceReward = forceReward;
    RequestRound();
}

float PrizeWheel::TotalWeight() const {
    float total = 0;
    for (const Element& e : _Elements) total += e.probability;
    return total;
}

// Equal distribution changes the drawn size alone; GetRandomElement still draws by the real
// weights.
float PrizeWheel::SizeWeight(int index) const {
    return _Elements_EqualDistribution ? 1.0f : _Elements[static_cast<size_t>(index)].probability;
}

// Weights 1, 2, 1 give slices of 90, 180 and 90 degrees, or 120 each with equal distribution. An
// index outside the wheel has slice 0, which also lets SectorStart work on an empty wheel.
float PrizeWheel::SectorSlice(int index) const {
    if (index < 0 || index >= static_cast<int>(_Elements.size())) return 0;
    const float divisor = _Elements_EqualDistribution ? static_cast<float>(_Elements.size()) : TotalWeight();
    return divisor > 0 ? SizeWeight(index) * 360 / divisor : 0;
}

// Half of the first slice is taken off so that sector 0 is centred on the selector. With eight
// equal sectors and no selector rotation, sector 0 starts at -22.5 and sector 2 at 67.5.
float PrizeWheel::SectorStart(int index) const {
    float angle = (_RotateSelector ? static_cast<float>(_SelectorDirection) * 90 + selectorOffset : 0) - SectorSlice(0) / 2;
    for (int i = 0; i < index; ++i) angle += SectorSlice(i);
    return angle;
}

void PrizeWheel::GetRandomElement(int& index, float& angle) const {
    const int forced = index;
    const int count = static_cast<int>(_Elements.size());
    const float total = TotalWeight();
    // A forced sector starts the draw above the sum of all weights, so no earlier sector can bring
    // it below 0.
    float draw = forced >= 0 ? total + 1 : total * plat::Random::value();
    angle = SectorStart(0);
    for (int i = 0; i < count; ++i) {
        const float slice = SectorSlice(i);
        draw -= _Elements[static_cast<size_t>(i)].probability;
        // With weights 1, 2, 1 and a random value of 0.5 the draw goes 2, 1, -1 and stops at
        // sector 1. The strict comparison keeps a sector of weight 0 from being drawn.
        if (draw < 0 || i == forced) {
            angle += mWheelMaxAngleForKnot;
            // Off centre, the stop lies between 20 and 80 percent of the usable slice, away from
            // the edges: 9 to 36 degrees into a 45 degree slice without spread or knot angle.
            angle += _CenterOnElement ? slice / 2
                                      : (0.2f + 0.6f * plat::Random::value()) * (slice - _Elements_Spread - mWheelMaxAngleForKnot);
            index = i;
            return;
        }
        angle += slice;
    }
    // Rounding carried past every weight (or a forced sector outside the wheel): the last sector's centre.
    index = count - 1;
    angle = SectorStart(index) + SectorSlice(index) / 2;
}

float PrizeWheel::Progress(float t, float s, float friction) {
    if (t >= 1) return 1;
    if (t < s) return s * std::pow(t / s, friction);
    return s + (1 - s) * (1 - std::pow(1 - (t - s) / (1 - s), friction));
}

float PrizeWheel::WheelAngle() const {
    const plat::GameObject* wheel = _Wheel.get();
    return wheel ? wheel->transform().localRotation : 0;
}

void PrizeWheel::SetWheelAngle(float angle) {
    const float before = WheelAngle();
    if (plat::GameObject* wheel = _Wheel.get()) wheel->transform().localRotation = angle;
    // Forward steps alone count knots, so DoPlay's final drop from, say, 1530 to 90 degrees makes
    // no sound.
    if (angle > before) PassKnots(before, angle);
}

// The knots are the sector edges; one passes the selector when the wheel's angle goes over it.
void PrizeWheel::PassKnots(float from, float to) {
    if (!std::isfinite(from) || !std::isfinite(to) || to - from > 360 * 100) return; // no spin turns that far
    int passed = 0;
    for (int i = 0; i < static_cast<int>(_Elements.size()); ++i) {
        const float edge = SectorStart(i);
        // Edges edge + 360 k with from < edge + 360 k <= to.
        passed += static_cast<int>(std::floor((to - edge) / 360) - std::floor((from - edge) / 360));
    }
    if (passed <= 0) return;
    // The counter takes every edge, but the sound restarts once per step, however many edges a
    // fast frame crossed.
    knotsPassed += passed;
    if (plat::AudioSource* source = knot.get()) {
        const GameManager* hub = GameManager::instance;
        if (const plat::AudioSource* sound = hub ? hub->audioSound.get() : nullptr) source->SetVolume(sound->volume());
        source->Stop();
        source->Play();
    }
}

void PrizeWheel::LayoutElements() {
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    for (size_t i = 0; i < _Elements.size(); ++i) {
        const int index = static_cast<int>(i);
        // Sectors count clockwise while a positive rotation turns counter-clockwise, hence the
        // minus signs below. A sector with its middle at 90 degrees has its face at (faceRadius,
        // 0), turned by -90.
        const float start = SectorStart(index), slice = SectorSlice(index), middle = start + slice / 2;
        if (plat::Image* wedge = i < sectorWedges.size() ? sectorWedges[i].get() : nullptr) {
            // A pie from the top, clockwise by the slice, turned clockwise to the sector's start.
            wedge->type = plat::Image::Type::Filled;
            wedge->fillMethod = plat::Image::FillMethod::Radial360;
            wedge->fillOrigin = 2;
            wedge->fillClockwise = true;
            wedge->fillAmount = slice / 360;
            wedge->transform().localRotation = -start;
        }
        if (plat::RectTransform* face = i < sectorFaces.size() ? sectorFaces[i].get() : nullptr) {
            face->anchoredPosition = {faceRadius * std::sin(middle * kRadians), faceRadius * std::cos(middle * kRadians)};
            face->transform().localRotation = -middle;
        }
    }
}

void PrizeWheel::StartRound() {
    // Passes on the previous spin's sector, or -1 before the first prize.
    RaiseRespin(id_result);
    if (_OnStartSpinning) _OnStartSpinning();
    int index = mForceReward;
    float angle = 0;
    GetRandomElement(index, angle);
    StartCoroutine(DoPlay(index, angle));
    // A forced sector holds for one spin; the next goes back to the weights.
    mForceReward = -1;
}

plat::Routine PrizeWheel::DoPlay(int target, float angle) {
    if (mIsPlaying) co_return;
    mIsPlaying = true;
    if (FormLuckyWheel* f = form.get()) f->IsPlaying(true);
    const float initial = WheelAngle();
    // From 300 to a target of 90 the difference is -210, made 150 so that the wheel turns forward.
    // A cycle draw of 2.5 adds three whole turns, 1080 degrees, and the end is 1530, which is 90
    // again.
    float turn = std::fmod(angle - initial, 360.0f);
    if (turn < 0) turn += 360;
    const float cycles = plat::Random::Range(static_cast<float>(_Rotation_MinCycles), static_cast<float>(_Rotation_MaxCycles));
    turn += 360 * (std::floor(cycles) + 1);
    const float total = plat::Random::Range(_Rotation_MinTime, _Rotation_MaxTime);
    lastSpinSeconds = total;
    const float end = initial + turn;
    const float started = plat::Time::time();
    float current = initial;
    // The exact float comparison can end the loop because the body assigns `end` itself, at full
    // time or within half a degree.
    while (current != end) {
        co_await plat::NextFrame();
        const float t = total > 0 ? std::clamp((plat::Time::time() - started) / total, 0.0f, 1.0f) : 1.0f;
        // With a total time of 0, t is 1 and Progress returns before it uses the speed-up share.
        current = initial + Progress(t, _SpeedUpTime / total, _Friction) * turn;
        if (t >= 1 || std::fabs(end - current) < 0.5f) current = end;
        SetWheelAngle(current);
    }
    SetWheelAngle(std::fmod(end, 360.0f));
    mIsPlaying = false;
    if (_OnFinishSpinning) _OnFinishSpinning(target);
    // A negative time means no prize step, and 0 means no wait. LuckyReward runs as its own
    // routine, so the next-round wait counts from the prize and not from the popup's closing.
    if (_TimeCollectReward >= 0) {
        if (_TimeCollectReward > 0) co_await plat::Wait(_TimeCollectReward);
        RaiseReward(target);
        id_result = target;
        StartCoroutine(LuckyReward(target));
    }
    if (_TimeNewRound < 0 || !Rounds()) co_return;
    if (_TimeNewRound > 0) co_await plat::Wait(_TimeNewRound);
    // The controller is looked up again, since it may have gone during the wait.
    if (MiniGame_Controller* rounds = Rounds()) rounds->OnReadyForNextRound();
}

void PrizeWheel::ShowPrize(int id) {
    plat::GameObject* popup = PopupItem.get();
    plat::GameObject* content = popup && !popup->children().empty() ? popup->children()[0] : nullptr;
    if (!content || content->children().size() < 4) return;
    plat::Text* amount = content->children()[1]->GetComponent<plat::Text>();
    plat::Image* icon = content->children()[3]->GetComponent<plat::Image>();
    auto entry = [](const std::vector<std::string>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : std::string();
    };
    // An id outside a list gives an empty string instead of a bad access.
    std::string sprite = entry(icons, id), text = entry(numb_item, id);
    const FormLuckyWheel* f = form.get();
    const bool itemPrize = id >= 0 && id < WheelContent::kSectors && (WheelContent::kWheel[static_cast<size_t>(id)].prize == WheelContent::Prize::CostumePiece ||
                                                                     WheelContent::kWheel[static_cast<size_t>(id)].prize == WheelContent::Prize::Gun);
    // A costume or gun sector shows the won item with "+1" when the form reports one, otherwise
    // the coin icon with the sector's amount.
    if (itemPrize && f && f->isGiftItem) {
        sprite = f->WonItemIcon(id);
        text = "+1";
    } else if (itemPrize) {
        sprite = entry(icons, WheelContent::kCoinIconSlot);
        text = "+" + std::to_string(WheelContent::kWheel[static_cast<size_t>(id)].amount);
    }
    if (icon) icon->sprite = sprite;
    if (amount) amount->text = text;
}

plat::Routine PrizeWheel::LuckyReward(int id) {
    if (MiniGame_Controller* rounds = Rounds()) {
        rounds->spinning = false;
        RoadUi::SetShown(rounds->imgChe, false);
    }
    // The form's Reward comes before ShowPrize, which asks the form whether an item was won and
    // for its icon.
    if (FormLuckyWheel* f = form.get()) f->Reward(id);
    plat::GameObject* popup = PopupItem.get();
    if (!popup) co_return;
    // Rewound while hidden, so the popup appears in the tween's first pose and moves when DOPlay
    // runs after the delay.
    if (auto* tween = popup->GetComponent<plat::TweenAnimation>()) tween->DORewind();
    ShowPrize(id);
    popup->SetActive(true);
    co_await plat::Wait(WheelContent::kPopupSoundDelay);
    if (plat::GameObject* shown = PopupItem.get()) {
        if (auto* source = shown->GetComponent<plat::AudioSource>()) {
            if (!source->clip)
                if (const ListSound* sounds = ListSound::Instance()) source->clip = sounds->SuccessMission;
            const GameManager* hub = GameManager::instance;
            if (const plat::AudioSource* sound = hub ? hub->audioSound.get() : nullptr) source->SetVolume(sound->volume());
            source->Play();
        }
        if (auto* tween = shown->GetComponent<plat::TweenAnimation>()) tween->DOPlay();
    }
    co_await plat::Wait(WheelContent::kPopupShowSeconds);
    // Ends the form's playing state, set when the turn began, just before the popup is hidden.
    if (FormLuckyWheel* f = form.get()) f->IsPlaying(false);
    RoadUi::SetShown(PopupItem, false);
}
