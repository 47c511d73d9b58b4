#pragma once
// Content of the coin and gem store and the three bundle packs in one place: the offer ids every
// offer button carries, the coin and gem pack amounts, the decorative prices (nothing is charged:
// every offer is granted on its button), the free videos and their cool-down keys, the pack
// table (contents, pictures, old prices, count-downs) and the timings of both screens.
// Fade-out times and slides are in ScreenContent::kFormTimings.
#include <array>
#include <string>

#include "core/stored_keys.hpp"
#include "platform/core/math.hpp"

namespace ShopCoinContent {

// ---- offer ids (the grant routing's table) ----
inline constexpr int kPackCount = 7;             // coin packs and gem packs each
inline constexpr int kOfferFirstCoin = 0;        // coin pack i is offer 0 + i
inline constexpr int kOfferDoubleCoin = 7;
inline constexpr int kOfferFirstGem = 8;         // gem pack i is offer 8 + i
inline constexpr int kOfferFirstBundle = 15;     // bundle pack n is offer 15 + n
inline constexpr int kOfferRemoveAds = 18;
inline constexpr int kBundleCount = 3;

// ---- coin and gem packs: amount and decorative price, in offer order ----
struct CurrencyPack {
    int amount;
    const char* price;
};
inline constexpr std::array<CurrencyPack, kPackCount> kCoinPacks{{{1000, "$0.99"},
                                                                  {2200, "$1.99"},
                                                                  {6000, "$4.99"},
                                                                  {13000, "$9.99"},
                                                                  {28000, "$19.99"},
                                                                  {60000, "$39.99"},
                                                                  {160000, "$99.99"}}};
inline constexpr std::array<CurrencyPack, kPackCount> kGemPacks{{{15, "$0.99"},
                                                                 {35, "$1.99"},
                                                                 {100, "$4.99"},
                                                                 {220, "$9.99"},
                                                                 {480, "$19.99"},
                                                                 {1000, "$39.99"},
                                                                 {2600, "$99.99"}}};

// ---- the store's one-time offers ----
inline constexpr const char* kDoubleCoinPrice = "$2.99";
inline constexpr const char* kDoubleCoinCaption = "DOUBLE COINS\nFOREVER";
inline constexpr const char* kRemoveAdsPrice = "$1.99";
inline constexpr const char* kRemoveAdsCaption = "NO ADS\n+350 COINS";

// ---- free videos: reward id, what the grant pays, cool-down key ----
struct FreeVideo {
    int rewardId;
    const char* caption;
    const std::string& key; // end of the cool-down as date-time text, "" when none
};
inline const FreeVideo kCoinVideo{0, "FREE\n+300", StoredKeys::WatchedVideoShop};
inline const FreeVideo kGemVideo{1, "FREE\n+1", StoredKeys::WatchedVideoShopGems};

// ---- bundle packs (pack number 0..2) ----
struct BundlePack {
    const char* title;
    int gems;          // valuegift1
    int coins;         // valueGift2
    int normalBoxes;   // valueGift3
    int fourth;        // valueGift4: epic boxes for pack 0, shown only for packs 1 and 2
    float mapScale;    // the scale of the contents panel (transMap)
    const std::string& timerKey;
    int countdownSeconds; // the cosmetic count-down starts over at this length
    int fullCostume;      // the full costume the pack owns and equips (-1: none)
    int hair;             // the hair the pack owns and equips
    const char* price;    // decorative
    const char* oldPrice; // decorative, shown struck through
    const char* itemSprite;      // lstSprItems
    const char* titleSprite;     // lstSprTitle
    const char* finalGiftSprite; // lstSpriGiftFinal
    const char* figureSprite;    // lstImgChar
};
inline const std::array<BundlePack, kBundleCount> kBundlePacks{{
    {"STARTER PACK", 10, 500, 1, 1, 1.0f, StoredKeys::Pack1Timer, 7200, -1, 15, "$1.99", "$4.99",
     "pack_item_starter", "pack_title_starter", "pack_gift_epic_box", "pack_figure_starter"},
    {"ULTRA SPIRIT PACK", 30, 1200, 3, 1, 1.4f, StoredKeys::Pack2Timer, 14400, 1, 35, "$4.99", "$12.99",
     "pack_item_ultra", "pack_title_ultra", "pack_gift_ultra_costume", "pack_figure_ultra"},
    {"STORM SUPER PACK", 60, 2000, 5, 1, 1.4f, StoredKeys::Pack3Timer, 28800, 2, 36, "$9.99", "$24.99",
     "pack_item_storm", "pack_title_storm", "pack_gift_storm_costume", "pack_figure_storm"},
}};
// Pack n's entry, or null outside 0..2.
inline const BundlePack* BundleAt(int pack) {
    return pack >= 0 && pack < kBundleCount ? &kBundlePacks[static_cast<size_t>(pack)] : nullptr;
}

// ---- the pack form ----
inline constexpr const char* kTabSpriteOff = "pack_tab_off"; // imgStt[0]
inline constexpr const char* kTabSpriteOn = "pack_tab_on";   // imgStt[1]
inline constexpr plat::Color kTabTextSelected{209 / 255.0f, 76 / 255.0f, 35 / 255.0f, 1};
inline constexpr plat::Color kTabTextOther{30 / 255.0f, 64 / 255.0f, 4 / 255.0f, 1};
inline const std::array<std::string, kBundleCount> kTabNames = {"STARTER", "ULTRA", "STORM"};
inline constexpr float kPulseFirstWait = 2, kPulseScale = 1.05f, kPulseUp = 0.5f, kPulseDown = 0.4f;
inline constexpr float kPulseNext = 0.8f;
inline constexpr int kPulseRepeats = 200;
inline constexpr int kPulsedItems = 5;

// ---- the pack picker ----
inline constexpr float kPickerPulseFirst = 1, kPickerPulsePeriod = 2;

// ---- the pack reward popup ----
inline constexpr float kGiftScaleIn = 0.8f, kGiftButtonsAfter = 1.5f;
inline const std::array<std::string, 4> kGiftRowSprites = {"icon_gem", "icon_coin", "icon_box_normal", ""};

// ---- the store ----
inline constexpr const char* kStoreTabSpriteOff = "shop_tab_off"; // stt_BtnShops[0]
inline constexpr const char* kStoreTabSpriteOn = "shop_tab_on";   // stt_BtnShops[1]
inline const std::array<std::string, 2> kStoreTabNames = {"COINS", "GEMS"};
inline constexpr float kStoreTabScale = 1.2f, kStoreTabScaleTime = 0.2f;
// Screens of ratio class 5 give the scroll panels this size and anchored position.
inline constexpr int kNarrowRatioClass = 5;
inline constexpr plat::Vec2 kNarrowPanelSize{1142, 441}, kNarrowPanelAnchor{0.5f, -29};

} // namespace ShopCoinContent
