#pragma once
// Saved-value keys that are not in GameConstaint, and the rule for keys with a number in them.
// With GameConstaint this is the game's one key table: no other file writes a key's text.
// Each key is read and written exactly as it stands here: players' saves are keyed by these
// texts, so none may ever change.
//
// Two keys are ours to name, since the game never fixed them in code:
//  - TutorialStep ("TutorialStep"): the first-run tutorial's stage, an int 0..25 (default 0).
//    It is the tutorial overlay's save key (FormTutorial::keySave) in the assembled scene.
//  - SentTokenMessaging ("SentTokenMessaging"): an int, 1 once the messaging token was
//    registered with the push server (default 0); while it is 1 no token is sent again.
#include <string>
#include <string_view>

namespace StoredKeys {

inline const std::string TutorialStep = "TutorialStep";
inline const std::string SentTokenMessaging = "SentTokenMessaging";

// The leaderboard's: 1 once a sign-in succeeded (never set back; default 0), and the last rank read
// (default 0: none).
inline const std::string IsConnected = "isConnected";
inline const std::string YourRank = "YourRank";

// The game-state store's keys beyond GameConstaint: bundle packs bought (0/1), game overs counted
// toward each pack offer, the play-session count and its reported milestones (0/1).
inline const std::string BoughtPack1 = "BoughtPack1";
inline const std::string BoughtPack2 = "BoughtPack2";
inline const std::string BoughtPack3 = "BoughtPack3";
inline const std::string CountShowPack1 = "countShowPack1Ingame";
inline const std::string CountShowPack2 = "countShowPack2Ingame";
inline const std::string CountShowPack3 = "countShowPack3Ingame";
inline const std::string Session = "AW_Session";
inline const std::string Session5 = "Logsession5";
inline const std::string Session7 = "Logsession7";
inline const std::string Session10 = "Logsession10";
inline const std::string Session15 = "Logsession15";
inline const std::string Session20 = "Logsession20";
// Read by the advertising service at creation (default 0); nothing writes it.
inline const std::string NumbIntersAds = "numbIntersAds";

// Bundle packs' cosmetic count-down ends (packed date text, "0" or absent: none) and the coin
// store's free-video cool-down ends (date-time text, "" when none).
inline const std::string Pack1Timer = "Pack1_Timer";
inline const std::string Pack2Timer = "Pack2_Timer";
inline const std::string Pack3Timer = "Pack3_Timer";
inline const std::string WatchedVideoShop = "Watchedvideo_Shop";
inline const std::string WatchedVideoShopGems = "WatchedVideo_ShopGems";

// Item tables, prefixes of the item index: owned flags (1 = owned) and prices.
inline const std::string OwnedGun = "GunData_";
inline const std::string OwnedShirt = "ShirtData_";
inline const std::string OwnedTrous = "TrousData_";
inline const std::string OwnedShoes = "ShoesData_";
inline const std::string OwnedFace = "FaceData_";
inline const std::string OwnedHair = "HairData_";
inline const std::string OwnedAcc = "AccData_";
inline const std::string OwnedGlass = "GlassData_";
inline const std::string OwnedHat = "HatData_";
inline const std::string OwnedFullCostume = "FullCostume_";
inline const std::string PriceGun = "PriceGuns_ID_";
inline const std::string PriceShirt = "PriceShirts_ID_";
inline const std::string PriceTrous = "PriceTrous_ID_";
inline const std::string PriceHair = "PriceHair_ID_";
inline const std::string PriceShoes = "PriceShoes_ID_";
inline const std::string PriceFace = "PriceFace_ID_";
inline const std::string PriceGlass = "PriceGlass_ID_";
inline const std::string PriceAcc = "PriceAcc_ID_";
inline const std::string PriceHat = "PriceHat_ID_";

// Videos watched toward unlocking a gun, prefix of the gun id.
inline const std::string TimesWatchVideoGun = "timesWatchVideoGun_id_";

// Goal tables, prefixes of the row id (0/1).
inline const std::string AchievementReveal = "achievementReveal";
inline const std::string AchievementClaim = "achievementClaim";
inline const std::string DailyTaskReveal = "dailyreward_IsReveal";
inline const std::string DailyTaskClaim = "dailyreward_IsClaim";
inline const std::string SpecialMissionReveal = "specialmissionReveal";
inline const std::string SpecialMissionClaim = "specialmissionClaimed";

// Screens: a map's unlocked flag (prefix of the map number), the login reward's day count and
// whether today's reward was taken.
inline const std::string MapUnlocked = "Openmap_";
inline const std::string DailyGiftData = "daily_gift_data";
inline const std::string HasGiftDaily = "hasGiftDaily";
// The day of the year of the login calendar's last day check, and the year of its first one.
inline const std::string LoginDayOfYear = "current_day";
inline const std::string LoginYear = "current_year";

// 1 after the first video offer of the menu's gold boss; later gold kills ask for the video directly.
inline const std::string FirstVideoKill = "checkFirstWatchvideoKill";

// The lucky wheel: when video rounds are available again, and when the free spin is (date texts).
inline const std::string WheelNextVideoSpin = "nextspin";
inline const std::string WheelNextFreeSpin = "timeNextFreeSpin";

// 1 once the promoted game's download button was used; read and cleared at match end.
inline const std::string Push = "push";

// The earlier version's save, only ever read (by the refund of its purchases): "FirstGunTime" is
// non-zero only in such a save; owned items are pattern keys of these prefixes holding exactly 1.
inline const std::string OldFirstGunTime = "FirstGunTime";
inline const std::string OldShirt = "Shirt";
inline const std::string OldShirtSpecial = "ShirtSpecial";
inline const std::string OldTrouser = "Trouser";
inline const std::string OldTrouserSpecial = "TrouserSpecial";
inline const std::string OldShoes = "Shoes";
inline const std::string OldHair = "Hair";
inline const std::string OldHairSpecial = "HairSpecial";
inline const std::string OldFace = "Face";
inline const std::string OldFaceSpecial = "FaceSpecial";
inline const std::string OldGlass = "Glass";
inline const std::string OldAcc = "Acc";
inline const std::string OldHat = "Hat";

// Kept by code the game carries but does not run: the refill timer shows its count-down only while
// the sale flag is non-zero (an int, default 0); a VIP mission's success flag is the prefix, the VIP
// id, "_" and the mission id (1 once met).
inline const std::string SaleTransBlaze = "sale_trans_blaze_id_";
inline const std::string VipMissionSuccess = "mission_success_";

// The maker's framework settings (Core::Model::DataManager; nothing in play reads them):
// booleans as "True" / "False" texts, ints, and prefixes of an id.
inline const std::string FrameworkSound = "SOUND";
inline const std::string FrameworkMusic = "MUSIC";
inline const std::string FrameworkVibrate = "VIBRATE";
inline const std::string FrameworkBackMenu = "BACK_MENU";
inline const std::string FrameworkCurrentLevel = "CURRENT_LEVEL";
inline const std::string FrameworkGameLevel = "GameLevel";
inline const std::string FrameworkFishSum = "FishSum";
inline const std::string FrameworkUnlockLevel = "UNLOCK_LEVEL";
inline const std::string FrameworkSkill = "Skill";
inline const std::string FrameworkCharacterLevel = "characterlevel";
inline const std::string FrameworkUnlockTrans = "charUnlockTrans";

// A pattern key: the prefix followed directly by the decimal digits of n ("PriceGuns_ID_" and 12
// give "PriceGuns_ID_12"), no leading zeros and no separator beyond what the prefix ends in.
inline std::string PatternKey(std::string_view prefix, int n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

} // namespace StoredKeys
