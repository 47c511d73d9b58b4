/*
 * Gathers string constants in nested structs that act only as name scopes. Most are complete
 * preference keys, but KeyWatchVideoUnlock holds prefixes that need an index, KeyEvent holds
 * notification names and KeyNotify a text for the player. The constants are static inline, so many
 * sources can include the header and still share one copy of each string. A member's name and its
 * text are independent: renaming the member leaves saves intact, while editing a key's text cuts
 * the game off from the values stored under it.
 */
#pragma once
// The names of the game's saved values. Each key is read and written exactly as it stands here,
// odd spellings included: players' saves are keyed by these texts, so none may ever change.
#include <string>

// Has no instance data or methods; constants are reached by qualified name, as in
// GameConstaint::KeyDataGame::key_coin, whose text is "Coins".
struct GameConstaint {
    // Equipped gun id and equipped item index of each costume category.
    struct KeyDataItem {
        // These keys record what is equipped. Ownership is stored apart from them, under the
        // prefixes DataScriptable uses, so changing one does not update the other.
        static inline const std::string key_GunSelected = "key_GunSelected";
        static inline const std::string key_ShirtSelected = "key_ShirtSelected";
        static inline const std::string key_TrousSelected = "key_TrousSelected";
        static inline const std::string key_HairSelected = "key_HairSelected";
        static inline const std::string key_FaceSelected = "key_FaceSelected";
        static inline const std::string key_ShoesSelected = "key_ShoesSelected";
        static inline const std::string key_HatSelected = "key_HatSelected";
        static inline const std::string key_GlassSelected = "key_GlassSelected";
        static inline const std::string key_AccSelected = "key_AccSelected";
    };

    // Many texts here differ from their member names, so use the text, not the member name, when
    // looking for a value in a save.
    struct KeyDataGame {
        static inline const std::string key_coin = "Coins";
        static inline const std::string key_gem = "Gems";
        static inline const std::string firstOpenApp = "firstOpenApp";
        static inline const std::string CountScoreMax = "CountScoreMax";
        static inline const std::string EarnCoinDaily = "EarnCoinDaily";
        static inline const std::string CountSpinDaily = "CountSpinDaily";
        static inline const std::string CountCompleteAllMission = "CountCompleteAllMission";
        // DataManager's music and sound flags take their keys from StoredKeys::FrameworkMusic and
        // StoredKeys::FrameworkSound, not from these two members.
        static inline const std::string key_Music = "key_Music";
        static inline const std::string key_Sound = "key_Sound";
        static inline const std::string CountShareDaily = "CountShareDaily";
        static inline const std::string CountBoxNormal = "CountBoxNormal";
        static inline const std::string CountBoxEpic = "CountBoxEpic";
        // The text lacks the member's underscore, and "Hight" is part of the key.
        // KeyStats::highestScore is a different key, "BestScore", so writing one leaves the other
        // unchanged.
        static inline const std::string key_HightScore = "keyHightScore";
        // The member names of this and the next two give little hint of their texts: "iap_double",
        // "RateFreeCoin" and "RemoveAdsForever".
        static inline const std::string keyBuyDoubleCoin = "iap_double";
        static inline const std::string key_Rated = "RateFreeCoin";
        static inline const std::string keyRemoveads = "RemoveAdsForever";
    };

    // Two texts differ from their members: highestScore is kept as "BestScore" and death as
    // "deathMiss". The other three match.
    struct KeyStats {
        static inline const std::string highestScore = "BestScore";
        static inline const std::string enemiesKilled = "enemiesKilled";
        static inline const std::string matchPlayed = "matchPlayed";
        static inline const std::string death = "deathMiss";
        static inline const std::string coinEarned = "coinEarned";
    };

    // Lifetime counters behind the achievements; the sixteen gun counters in gun id order 0..15.
    struct KeyAchievement {
        // Counting from 0, timesUseAk47 belongs to gun 5 and timesUseM60 to gun 15. These are
        // separate constants, not an array, so code that starts from a gun id needs its own
        // mapping to the key, and reordering the lines here does not alter that mapping.
        static inline const std::string timesUseDesertEagles = "timesUseDesertEagles";
        static inline const std::string timesUsePaintBall = "timesUsePaintBall";
        static inline const std::string timesUseBuBeam = "timesUseBuBeam";
        static inline const std::string timesUseM4A1 = "timesUseM4A1";
        static inline const std::string timesUseMinigun = "timesUseMinigun";
        static inline const std::string timesUseAk47 = "timesUseAk47";
        static inline const std::string timesUseCrossbow = "timesUseCrossbow";
        static inline const std::string timesUseSniperRifle = "timesUseSniperRifle";
        static inline const std::string timesUseSilverlight = "timesUseSilverlight";
        static inline const std::string timesUseLaser = "timesUseLaser";
        static inline const std::string timesUseColt = "timesUseColt";
        static inline const std::string timesUseIceGun = "timesUseIceGun";
        static inline const std::string timesUseDualShotgun = "timesUseDualShotgun";
        static inline const std::string timesUseUzi = "timesUseUzi";
        static inline const std::string timesUseEnergyBlast = "timesUseEnergyBlast";
        static inline const std::string timesUseM60 = "timesUseM60";
        // From here on the counters belong to no single gun id. Lower-case letters inside a name,
        // as in "Specialcostumes" and "Missiondaily", are part of the key.
        static inline const std::string timesUseSpecialcostumes = "timesUseSpecialcostumes";
        static inline const std::string reachpointOnEndlessMode = "reachpointOnEndlessMode";
        static inline const std::string timesSpinLuckyWheel = "timesSpinLuckyWheel";
        static inline const std::string timesCompleteMissiondaily = "timesCompleteMissiondaily";
        static inline const std::string timesBuyItems = "timesBuyItems";
        static inline const std::string timesWatchVideo = "timesWatchVideo";
        // Separate from KeyDataGame's CountBoxNormal and CountBoxEpic: a change to those does not
        // move these counters.
        static inline const std::string timesOpenNormalBox = "timesOpenNormalBox";
        static inline const std::string timesOpenEpicBox = "timesOpenEpicBox";
        static inline const std::string timesRevive = "timesRevive";
    };

    // The match-point keys end in "matchPoin" without a "t": that is how saves hold them.
    struct KeySpecialMission {
        // Thresholds run from 1000 to 2500 in steps of 500, each with a complete key of its own,
        // so another threshold needs another constant.
        static inline const std::string matchpoint1000 = "specialMission_matchPoin1000";
        static inline const std::string matchpoint1500 = "specialMission_matchPoin1500";
        static inline const std::string matchpoint2000 = "specialMission_matchPoin2000";
        static inline const std::string matchpoint2500 = "specialMission_matchPoin2500";
        static inline const std::string specialMissionShareGame = "specialMission_ShareGame";
        // Not the same key as KeyDataGame::CountCompleteAllMission; note also the small "a" in
        // "Completeall".
        static inline const std::string specialMissionCompleteallMission = "specialMission_CompleteallMission";
    };

    // Prefixes: the costume part's item index follows (videos watched toward unlocking it).
    struct KeyWatchVideoUnlock {
        // The prefix already ends in "_id_", so only the number is appended: shirt 7 is stored
        // under "watchVideoUnlockShirt_id_7". An extra separator would form a different key and
        // the count would start again.
        static inline const std::string keyShirt = "watchVideoUnlockShirt_id_";
        static inline const std::string keyTrous = "watchVideoUnlockTrous_id_";
        static inline const std::string keyShoes = "watchVideoUnlockShoes_id_";
        static inline const std::string keyHair = "watchVideoUnlockHair_id_";
        static inline const std::string keyAcc = "watchVideoUnlockAcc_id_";
        static inline const std::string keyHat = "watchVideoUnlockHat_id_";
        static inline const std::string keyFace = "watchVideoUnlockFace_id_";
        static inline const std::string keyGlass = "watchVideoUnlockGlass_id_";
    };

    // Counters of rewarded videos by the place they were watched.
    struct LogAnalytics {
        // The first three texts spell "Logwatchvideo" with a small v and the other seven
        // "LogwatchVideo" with a capital, so a key cannot be built from one common prefix plus the
        // place.
        static inline const std::string watchVideoInShopCoin = "LogwatchvideoInShopCoin";
        static inline const std::string watchVideoInCostume = "LogwatchvideoInCostume";
        static inline const std::string watchVideoInSelectGun = "LogwatchvideoInSelectGun";
        static inline const std::string watchVideoInShopGem = "LogwatchVideoInShopGem";
        static inline const std::string watchVideotoDoubleCoin = "LogwatchVideotoDoubleCoin";
        static inline const std::string watchVideoToSpinWheel = "LogwatchVideoToSpinWheel";
        static inline const std::string watchVideoToSaveMe = "LogwatchVideoToSaveMe";
        static inline const std::string watchVideoToKillBoss = "LogwatchVideoToKillBoss";
        static inline const std::string watchVideoInFreeCoin = "LogwatchVideoInFreeCoin";
        static inline const std::string watchVideoInTryGun = "LogwatchVideoInTryGun";
    };

    // The match's notification names, not stored keys: a spawner sends its enemy at SpawnEnemy
    // (the event text names the position); enemies obey HideEnemy, PauseGame and ResumeGame;
    // OutGame: the player quits from the pause screen (nobody listens).
    struct KeyEvent {
        // Sender and listener should both use these constants: the texts differ in case from most
        // member names, so a handwritten "HideEnemy" would not equal "hideEnemy".
        static inline const std::string SpawnEnemy = "SpawnEnemy";
        static inline const std::string HideEnemy = "hideEnemy";
        static inline const std::string PauseGame = "pauseGame";
        static inline const std::string ResumeGame = "resumeGame";
        static inline const std::string OutGame = "outgame";
    };

    // A message text, not a stored key.
    struct KeyNotify {
        // The line break is part of the text, and the space after it indents the second line by
        // one character. No save depends on this wording, so unlike a key it can be edited.
        static inline const std::string notify_GiftedDaily =
            "You claimed gift today!\n Please return to claim gift tomorrow";
    };
};
