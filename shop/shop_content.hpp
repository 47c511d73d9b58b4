#pragma once
// Content of the costume shop, gun selection and their popups in one place: what each row
// offers, the gun names of the notices, the texts the screens show, the cool-down keys and the
// few sizes the builders share. Fade-out times are in ScreenContent::kFormTimings.
#include <array>
#include <string>

#include "core/video_rewards.hpp"
#include "shop/item_catalogue.hpp"

namespace ShopContent {

// What a shop row carries besides its item index (the row at list position i is item i).
struct RowFlags {
    bool isBuybyGem = false;
    bool isNotBuy = false;
    bool isOpenInMission = false;
};
// One rule for every row of every list: an item not sold for currency (its shipped price is
// above 9000, a costume-only part, guns 16 and 17, every full costume) is not for sale; the
// special costumes, their parts and their guns are won through special missions; a single buy
// pays gems where the cart does.
RowFlags FlagsOf(ItemCategory category, int index);

// Gun names by gun id, shown by the gun success notice.
inline const std::array<std::string, 18> kGunNames = {
    "PISTOL", "PAINTBALL", "REVOLVER", "SHOTGUN",  "MINIGUN",   "RIFLE",   "UZI",    "SNIPER", "ICE GUN",
    "LASER",  "BLASTER",   "MAGNUM",   "CROSSBOW", "DUAL GUNS", "SMG",     "BAZOOKA", "SHIELD", "HAMMER"};
std::string GunName(int gun);
// A costume part's name in the unlock notice: its category and number, e.g. "SHIRT 5".
std::string CostumePartName(ItemCategory category, int index);

// Shop tab captions, in shop-tab order.
inline const std::array<std::string, 10> kTabNames = {"GUNS",  "SHIRTS",  "PANTS", "HAIR", "FACES",
                                                      "SHOES", "GLASSES", "ACC",   "HATS", "COSTUMES"};

// Stored ends of the free-coins video cool-downs (date-time text, "" when none).
inline const std::string keyWatchedVideoShopCostume = "Watchedvideo_ShopCostume";
inline const std::string keyWatchedVideoInSelectGun = "Watchedvideo_InSelectGun";
// 1 once the unlock-weapon video was granted: the unlock-weapon buttons stay hidden.
inline const std::string keyUnlockWeaponPaint = "UnlockWeaponPaint";
// "TryWeapon_Id_" + gun id = 1 once the gun was tried.
inline const std::string keyTryWeapon = "TryWeapon_Id_";

// Video reward ids the shop screens ask for.
inline constexpr int kVideoFreeCoins = VideoRewards::kCoinVideo;
inline constexpr int kVideoTryGun = VideoRewards::kTryGun;
// Purchases that reveal an achievement: the 10th, 20th and 50th single purchase.
struct PurchaseAchievement {
    int purchases;
    int achievement;
};
inline constexpr std::array<PurchaseAchievement, 3> kPurchaseAchievements{{{10, 41}, {20, 42}, {50, 43}}};

// Texts.
inline const std::string kAskBuy = "Are you sure buy it now?";
inline const std::string kBuyPackOrBox = "Buy Special Pack or Open Box\n to Unlock";
inline const std::string kOpenMissionOrBox = "Open special mission or open box\n to unlock";
inline const std::string kNotEnoughGems = "NOT ENOUGH GEMS!\n Do you want to earn more?";
inline const std::string kNotEnoughCoins = "NOT ENOUGH COINS!\n Do you want to earn more?";
inline const std::string kHalfGoal = "You have reached half the goal. Please continue it.";
inline const std::string kHalfGoalCostume = "You have reached half the goal. Please continue it. ";
inline const std::string kOneMoreGun = "Watch more 1 video to get this gun. Please continue it.";
inline const std::string kSuccessCaption = "UNLOCKED!";
inline const std::string kBuySuccess = "PURCHASE SUCCESSFUL!";
inline const std::string kNothingToBuy = "Not anything to buy";
inline constexpr float kBuySuccessSeconds = 2;

// Timings of the shop's own animations (seconds) and scales.
inline constexpr float kTabIconScaleTime = 0.3f, kTabIconScale = 1.3f;
inline constexpr float kRowIconScaleTime = 0.2f, kRowIconScale = 1.2f;
inline constexpr float kRedressAfterClose = 0.6f, kRedressGunAgain = 0.15f;
inline constexpr float kGunRedressAfterOpen = 0.2f;
inline constexpr float kTryFirstWait = 0.1f, kTryCoverWait = 0.4f;

// Row cells of the lists.
inline constexpr float kCellWidth = 150, kCellHeight = 200;
inline constexpr int kColumns = 5;

} // namespace ShopContent
