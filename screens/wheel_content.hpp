#pragma once
// Content of the lucky wheel: its eight sectors in prize-slot order (weight, icon, amount text),
// the item ranges its costume and gun prizes draw from, and the timings of the round controller
// and of the wheel. The rules these values must keep are tested over this table.
#include <array>
#include <string_view>

#include "shop/item_catalogue.hpp"

namespace WheelContent {

enum class Prize { Coins, Gems, CostumePiece, Gun };

struct Sector {
    Prize prize;
    int amount;             // coins or gems; for an item prize the coins paid when none can be drawn
    float weight;           // probability weight on the wheel
    std::string_view icon;  // `icons`: the sector's face and the prize popup's icon
    std::string_view text;  // `numb_item`: the amount shown on the sector and in the prize popup
};

// Sector i is prize slot i.
inline constexpr int kSectors = 8;
inline constexpr std::array<Sector, kSectors> kWheel = {{
    {Prize::Coins, 30, 24, "icon_coin", "+30"},
    {Prize::Gems, 1, 16, "icon_gem", "+1"},
    {Prize::Coins, 80, 18, "icon_coin", "+80"},
    {Prize::CostumePiece, 300, 8, "icon_costume", "+1"},
    {Prize::Gems, 3, 6, "icon_gem", "+3"},
    {Prize::Coins, 150, 13, "icon_coin", "+150"},
    {Prize::Coins, 250, 10, "icon_coin", "+250"},
    {Prize::Gun, 400, 5, "icon_gun", "+1"},
}};
// The icon the popup shows for an item prize paid in coins instead (with "+" and the coins).
inline constexpr int kCoinIconSlot = 6;

// The costume kinds of slot 3 (drawn with equal weights) and the item indexes each can draw.
struct ItemRange {
    ItemCategory category;
    int first, last;
};
inline constexpr std::array<ItemRange, 4> kCostumeKinds = {{
    {ItemCategory::Shoes, 1, 29},
    {ItemCategory::Shirt, 1, 31},
    {ItemCategory::Trousers, 1, 26},
    {ItemCategory::Hair, 1, 33},
}};
inline constexpr float kCostumeKindWeight = 25;
inline constexpr ItemRange kGuns = {ItemCategory::Gun, 1, 14};

// Lifetime spins that reveal achievements 36, 37 and 38.
struct SpinAchievement {
    int spins, achievement;
};
inline constexpr std::array<SpinAchievement, 3> kSpinAchievements = {{{5, 36}, {10, 37}, {50, 38}}};

// The round controller.
struct Rounds {
    int initialFreeRounds;
    int initialVideoRounds;      // video rounds per cycle before the cool-down
    int timeToReset;             // seconds: the free-spin period, and (less the video cool-down) the pause that resets
    float timeBeforeStartRound;  // seconds from a game start to its first next-round step
    bool startGameOnEnable;
};
inline constexpr Rounds kRounds = {1, 3, 6 * 3600, 0.5f, true};
inline constexpr int kVideoRewardId = 3;
inline constexpr float kPriceFlySeconds = 1; // "anim_Efftextfly"
inline constexpr int kCodedSpinPrice = 100;

// The wheel's turn and its prize.
struct Spin {
    int minCycles, maxCycles;
    float minTime, maxTime;  // seconds of one spin
    float speedUpTime;       // seconds of the speed-up at the start of a spin
    float friction;          // exponent of the ease
    float elementsSpread;    // degrees kept clear at a sector's edge
    float knotAngle;         // degrees of the knot between two sectors
    bool centerOnElement;    // stop on a sector's centre rather than anywhere inside it
    float timeCollectReward; // seconds from the stop to the prize
    float timeNewRound;      // seconds from the prize to the next-round step
};
inline constexpr Spin kSpin = {3, 5, 4.0f, 6.0f, 0.6f, 3.0f, 2.0f, 1.0f, false, 0.5f, 6.0f};

// The prize popup: shown at the prize, its sound after kPopupSoundDelay, hidden kPopupShowSeconds later.
inline constexpr float kPopupSoundDelay = 0.5f, kPopupShowSeconds = 5.0f;

} // namespace WheelContent
