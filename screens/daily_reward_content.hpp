#pragma once
// Content of the seven-day login reward: each day cell's reward and amount, the day-7 coin bonus,
// the effect time, the video reward id and the texts.
#include <array>
#include <string>

#include "core/video_rewards.hpp"

namespace DailyRewardContent {

enum class Reward { Coins, Gems, GemsAndCoins };

struct DayCell {
    Reward reward;
    int amount; // the cell's value_Gift
};

// Cells 0..6 are days 1..7.
inline constexpr int kDays = 7;
inline constexpr std::array<DayCell, kDays> kCalendar = {{
    {Reward::Coins, 100},
    {Reward::Coins, 200},
    {Reward::Gems, 3},
    {Reward::Gems, 5},
    {Reward::Coins, 500},
    {Reward::Gems, 8},
    {Reward::GemsAndCoins, 10},
}};
inline constexpr int kDay7CoinsPerGem = 40; // day 7 pays amount gems and 40 x amount coins
inline constexpr float kEffectSeconds = 1.8f;
inline constexpr float kGiftFlySeconds = 1.0f; // "anim_GiftFly"
inline constexpr int kVideoRewardId = VideoRewards::kLoginBonus;

inline const std::string kAlreadyClaimed = "You claimed gift today!\n Please return to claim gift tomorrow";
inline const std::string kOfferBefore = "Do you want watch video to X";
inline const std::string kOfferAfter = " reward today?";
inline const std::string kDay7Status = "GIFT";

} // namespace DailyRewardContent
