#pragma once
// The lucky wheel's wheel: picks a sector by the sectors' weights, turns to it, hands the prize
// to the form and shows the prize popup, then tells the round controller it is ready again.
//
// The wheel turns and the selector stays at the top. Sector i covers the angles from its start
// to its start plus its slice (the first one centred on 0), counted clockwise from the top; a
// wheel turned to angle a (its transform's z rotation, counter-clockwise) shows the sector
// covering a under the selector. Each sector is a wedge with its face (prize picture and amount)
// at the middle of the wedge, all children of the turning transform, so the spin turns them as
// one. A knot sits on every sector edge: the knot sound plays whenever one passes the selector.
//
// One spin, in seconds from its start: the turn lasts between the minimum and maximum time and
// always ends on its target; `_TimeCollectReward` later the prize (the popup shows 5.5 s); the
// next-round step `_TimeNewRound` after the prize.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/ui/mini_game.hpp"

namespace plat {
class AudioSource;
class GameObject;
class Image;
class RectTransform;
class TweenAnimation;
} // namespace plat

class FormLuckyWheel;
class MiniGame_Controller;

class PrizeWheel : public plat::MiniGame {
public:
    // --- Scene values ---
    plat::Ref<plat::GameObject> _Wheel;                      // its rotation is the wheel's angle
    std::vector<plat::Ref<plat::RectTransform>> sectorFaces; // one per sector, placed by LayoutElements
    std::vector<plat::Ref<plat::Image>> sectorWedges;        // one per sector, shaped by LayoutElements
    plat::Ref<plat::AudioSource> knot;                       // the knot sound
    float faceRadius = 0;
    bool _RotateSelector = false;
    int _SelectorDirection = 0; // 0 top, 1 right, 2 bottom, 3 left
    float selectorOffset = 0;   // the selector's anchoring offset, degrees
    float _Elements_Spread = 0;
    bool _Elements_EqualDistribution = false, _CenterOnElement = false;
    int _Rotation_MinCycles = 1, _Rotation_MaxCycles = 1;
    float _Rotation_MinTime = 1, _Rotation_MaxTime = 1, _SpeedUpTime = 0, _Friction = 1;
    std::function<void()> _OnStartSpinning;
    std::function<void(int)> _OnFinishSpinning;
    float _TimeCollectReward = 0, _TimeNewRound = 0;
    plat::Ref<plat::GameObject> PopupItem; // first child: child 1 the amount text, child 3 the icon
    std::vector<std::string> icons, numb_item;
    plat::Ref<FormLuckyWheel> form;

    // --- Run-time values ---
    int id_result = -1;
    bool mIsPlaying = false;
    int mForceReward = -1;
    float mWheelMaxAngleForKnot = 0;
    float lastSpinSeconds = 0; // the drawn time of the last spin
    int knotsPassed = 0;       // sector edges that passed the selector, all spins together

    // The spin button: a round request, without or with a forced sector.
    void StartSpinning() { StartSpinning(-1); }
    void StartSpinning(int forceReward);
    void StartRound() override;
    // Takes the forced sector (or -1) in `index`; gives back the chosen sector and its angle.
    void GetRandomElement(int& index, float& angle) const;
    void StopPlay() { mIsPlaying = false; }
    void closePopup() {}

    float WheelAngle() const;
    // The share of the turn done at time share `t` with speed-up share `s`.
    static float Progress(float t, float s, float friction);
    // The start angle and the slice of sector `index` (degrees).
    float SectorStart(int index) const;
    float SectorSlice(int index) const;
    // Shapes each wedge to its sector and puts each face at the middle of its wedge, upright
    // toward the rim.
    void LayoutElements() override;

private:
    plat::Routine DoPlay(int target, float angle);
    plat::Routine LuckyReward(int id);
    void SetWheelAngle(float angle);
    void PassKnots(float from, float to);
    void ShowPrize(int id);
    MiniGame_Controller* Rounds() const;
    float TotalWeight() const;
    float SizeWeight(int index) const;
};
