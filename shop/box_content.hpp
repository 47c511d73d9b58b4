#pragma once
// Content of the loot boxes in one place: the four box objects, the base weights, the item
// groups a box draws from, the prices, the odds labels, the box figure, the reward sprites, the
// timeline of an opening and the achievements the opening counters reveal.
//
// A fourth category code lives here and must not be mixed with ItemCatalogue's three: the box
// item kind (0 gun, 1 shirt, 2 trousers, 3 hair, 4 face, 5 shoes, 6 accessory, 7 glasses, 8 hat),
// which the reward rows carry and which names the equipped value to set.
#include <array>
#include <optional>
#include <string>

#include "shop/item_catalogue.hpp"

namespace BoxContent {

// Box opening kinds: the index of the box object that runs the opening.
inline constexpr int kNormalOnce = 0, kNormalTen = 1, kEpicOnce = 2, kEpicTen = 3;
inline constexpr int kOpeningKinds = 4;
inline constexpr int kOpeningsInTenfold = 10;

// Reward classes, in weight order.
inline constexpr int kClassCoins = 0, kClassGems = 1, kClassGroupA = 2, kClassGroupB = 3, kClassCostume = 4;
inline constexpr int kClasses = 5;
using Weights = std::array<float, kClasses>;
inline constexpr Weights kRareProbs{60, 10, 10, 20, 0};
inline constexpr Weights kEpicProbs{50, 10, 18, 20, 2};

// One box object's scene values. Amounts are drawn from min up to max - 1. The weight shift
// compares the spending level with the thresholds; all are above 0, so with nothing spent (the
// game never raises the level) the weights never shift.
struct BoxObject {
    int idBox;     // above 1: the epic weights
    bool isX10Box;
    float timeToOpen; // seconds between the idle pose and the opening
    int minCoin, maxCoin;
    int minGem, maxGem;
    std::array<float, 3> gemsToIncProb;
};
inline constexpr std::array<BoxObject, kOpeningKinds> kBoxObjects{{
    {1, false, 0.5f, 40, 181, 2, 21, {300, 200, 100}},
    {1, true, 0.3f, 40, 181, 2, 21, {300, 200, 100}},
    {2, false, 0.5f, 80, 301, 8, 31, {300, 200, 100}},
    {2, true, 0.3f, 80, 301, 8, 31, {300, 200, 100}},
}};
inline bool IsEpic(const BoxObject& box) { return box.idBox > 1; }
inline const Weights& BaseWeights(const BoxObject& box) { return IsEpic(box) ? kEpicProbs : kRareProbs; }

// A group member: the box item kind, its weights in a single and in a tenfold opening, and the
// bound of the item indexes drawn (1 up to bound - 1; index 0, the default item, never).
struct GroupMember {
    int boxItemKind;
    ItemCategory category;
    float weightSingle, weightTenfold;
    int bound;
};
inline constexpr std::array<GroupMember, 4> kGroupA{{
    {0, ItemCategory::Gun, 10, 4, 15},
    {1, ItemCategory::Shirt, 30, 32, 32},
    {2, ItemCategory::Trousers, 30, 32, 27},
    {3, ItemCategory::Hair, 30, 32, 34},
}};
inline constexpr std::array<GroupMember, 5> kGroupB{{
    {4, ItemCategory::Face, 20, 20, 20},
    {5, ItemCategory::Shoes, 20, 20, 30},
    {6, ItemCategory::Acc, 20, 20, 16},
    {7, ItemCategory::Glass, 20, 20, 27},
    {8, ItemCategory::Hat, 20, 20, 26},
}};
inline constexpr int kBoxItemKinds = 9;
// The category of a box item kind, none outside 0..8.
inline std::optional<ItemCategory> CategoryOfBoxItemKind(int boxItemKind) {
    for (const GroupMember& m : kGroupA)
        if (m.boxItemKind == boxItemKind) return m.category;
    for (const GroupMember& m : kGroupB)
        if (m.boxItemKind == boxItemKind) return m.category;
    return std::nullopt;
}

// The full costume a box gives (its four parts come with it; owning its glasses counts it owned).
inline constexpr int kBoxCostume = 4;

// Prices: normal boxes in coins, epic boxes in gems; a tenfold opening costs more than one and
// less than ten single ones.
inline constexpr int kPriceNormalBox = 300, kPriceX10NormalBox = 2700;
inline constexpr int kPriceEpicBox = 30, kPriceX10EpicBox = 270;

// The odds labels of each tab, in label order.
inline constexpr std::array<const char*, 6> kOddsNormal{"60%", "10%", "5.2%", "5.2%", "19.5%", "0.1%"};
inline constexpr std::array<const char*, 6> kOddsEpic{"50%", "10%", "9%", "9%", "20%", "2%"};

// The box figure and the animation names the opening sets; epic boxes wear the epic skin.
inline constexpr const char* kBoxFigure = "loot_box";
inline constexpr const char* kAnimStart = "start";
inline constexpr const char* kAnimIdle = "idle";
inline constexpr const char* kAnimOpen = "open";
inline constexpr const char* kSkinNormal = "normal";
inline constexpr const char* kSkinEpic = "epic";
// The state the single-opening displays play.
inline constexpr const char* kGiftFlyState = "anim_GiftFly";
inline constexpr float kGiftFlySeconds = 0.8f;

// Reward sprites of the tenfold rows: 0 small, 1 and 2 large. Coins above kSmallCoinsMax and gems
// above kSmallGemsMax show one of the large ones at random.
inline const std::array<std::string, 3> kSprGiftCoin{"gift_coin_small", "gift_coin_pile", "gift_coin_chest"};
inline const std::array<std::string, 3> kSprGiftGem{"gift_gem_small", "gift_gem_pile", "gift_gem_chest"};
inline constexpr int kSmallCoinsMax = 99, kSmallGemsMax = 15;
// The note a new item in a tenfold row plays (entry 8 of the sound bank's notes).
inline constexpr int kNewItemNote = 7;

// The opening's timeline (seconds) and the music's duck.
inline constexpr float kStartSeconds = 1.8333f;  // the start animation, then the idle pose
inline constexpr float kOpenSeconds = 2.3f;      // the open animation
inline constexpr float kShowRewardSeconds = 1.8f; // a single reward flies up this long
inline constexpr float kMusicBackSingle = 0.5f;
inline constexpr float kRowSeconds = 0.23f;      // between tenfold rows
inline constexpr float kRowScaleSeconds = 0.15f;
inline constexpr float kRowResetSeconds = 0.01f;
inline constexpr float kMusicBackTenfold = 0.1f;
inline constexpr float kTenfoldEndSeconds = 0.4f;
inline constexpr float kDuckVolume = 0.1f, kDuckSeconds = 0.5f;

// Texts.
inline constexpr const char* kFreeLabel = "OPEN 1/"; // followed by the boxes owned
inline constexpr const char* kEquipNow = "Equip Now";
inline constexpr const char* kEquipped = "Equipped";
inline constexpr const char* kCountSuffix = "/10";

// Analytics events by box opening kind.
inline constexpr std::array<const char*, kOpeningKinds> kOpenEvents{"Open_Normal_Box", "Open_x10_Normal_Box", "Open_Epic_Box",
                                                                    "Open_x10_Epic_Box"};
// Boxes opened per opening and the counter raised, by box opening kind.
inline constexpr std::array<int, kOpeningKinds> kBoxesPerOpening{1, 10, 1, 10};

// Achievements revealed by the lifetime counters: above 4, above 9, at least 50.
struct OpenedAchievement {
    bool epic;
    int atLeast; // "above 4" is at least 5
    int achievement;
};
inline constexpr std::array<OpenedAchievement, 6> kOpenedAchievements{{
    {false, 5, 46}, {false, 10, 47}, {false, 50, 48}, {true, 5, 49}, {true, 10, 50}, {true, 50, 51},
}};

} // namespace BoxContent
