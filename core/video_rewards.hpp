#pragma once
// What a completed rewarded video pays, by the video reward id the asking screen passed. The
// grant itself is ConfigManager::RewardSuccessVideo (core/video_grants.cpp), which counts the
// video and runs the handler the serving screen registered for the id (screens/grant_handlers.cpp).
//
//   0 coin video (coin store, costume shop, gun selection)   7 try a gun
//   1 gem video (coin store)                                  8 map unlock
//   2 double coins of a match                                 9 the paint gun (map unlock popup)
//   3 a lucky-wheel round                                    10 the login day's bonus
//   4 revive                                                 11 one video toward a gun
//   5 menu boss                                          12..19 one video toward a costume part
//   6 free coins                                                (ItemCatalogue::CategoryOfUnlockVideo)
#include <array>
#include <string>

#include "core/game_constaint.hpp"

namespace VideoRewards {

inline constexpr int kCoinVideo = 0, kGemVideo = 1, kDoubleCoins = 2, kWheelRound = 3, kRevive = 4,
                     kMenuBoss = 5, kFreeCoins = 6, kTryGun = 7, kMapUnlock = 8, kPaintGun = 9,
                     kLoginBonus = 10, kGunUnlock = 11;

inline constexpr int kCoinVideoCoins = 300;
inline constexpr int kGemVideoGems = 1;
// The free-coins screen shows this amount beside its video button, and the grant pays it.
inline constexpr int kFreeCoinsVideoCoins = 50;
// The menu boss pays a uniform amount between these, both included (shown in its coin burst).
inline constexpr int kMenuBossCoinsMin = 35, kMenuBossCoinsMax = 50;
// Each unlock video takes this much off the item's price (never below 0).
inline constexpr int kUnlockVideoDiscount = 50;
// Gun id of the paint gun that video 9 gives.
inline constexpr int kPaintGunId = 1;

// Lifetime videos that reveal an achievement.
struct VideoAchievement {
    int videos;
    int achievement;
};
inline constexpr std::array<VideoAchievement, 2> kVideoAchievements{{{5, 44}, {10, 45}}};

// Every fifth completed video of a place makes one analytics mark; the count then starts over.
inline constexpr int kPlaceMarkEvery = 5;

// The place counter of video ids 1..7 (id 0 counts by the screen that is open); null for the rest.
inline const std::string* PlaceCounterKey(int id) {
    using L = GameConstaint::LogAnalytics;
    static const std::array<const std::string*, 8> keys = {
        nullptr,
        &L::watchVideoInShopGem,
        &L::watchVideotoDoubleCoin,
        &L::watchVideoToSpinWheel,
        &L::watchVideoToSaveMe,
        &L::watchVideoToKillBoss,
        &L::watchVideoInFreeCoin,
        &L::watchVideoInTryGun,
    };
    return id >= 0 && id < static_cast<int>(keys.size()) ? keys[static_cast<size_t>(id)] : nullptr;
}

// An analytics mark, when the service hub is there.
void AnalyticsMark(const std::string& name);
// One more completed video of a place; every fifth one is marked and the count starts over.
void CountPlace(const std::string& key);

} // namespace VideoRewards
