// The save format: every key name exactly as players' saves hold it.
#include <gtest/gtest.h>

#include <string>

#include "core/game_constaint.hpp"
#include "core/stored_keys.hpp"

namespace {

using GC = GameConstaint;

// Pairs a constant the game uses with the text it must hold. The table of these pairs is a second,
// independent record of the names, so changing a constant alone makes the test fail, and a
// deliberate change has to be made in both places.
struct Constant {
    // Refers to the constant itself rather than a copy, so the loop compares what the constant
    // holds at that moment. The constants must therefore outlive the table, which they do, as they
    // belong to no object of this test.
    const std::string& value;
    // Always spelled out by hand. Filling it from the constant would compare the constant with
    // itself and could never fail.
    const char* literal;
};

// A constant's name is no guide to its text: key_coin holds "Coins", death holds "deathMiss", and
// key_HightScore holds "keyHightScore" without the underscore. The odd spellings, such as
// "matchPoin1000", are part of the format. Correcting one would make the game look under a new
// key, where an existing save has nothing, and the player's value would seem lost.
TEST(GameConstaintTest, EveryConstantHoldsItsLiteral) {
    // Nothing collects the constants by itself, so a new one is covered only once it has a row
    // here. Texts that end in an underscore, such as "GunData_", are beginnings of keys and take a
    // number after them; some others, such as "achievementReveal", take a number without any
    // underscore between. The notify_GiftedDaily row is a sentence for the player rather than a
    // key, and the space after its line break belongs to the text.
    const Constant constants[] = {
        {GC::KeyDataItem::key_GunSelected, "key_GunSelected"},
        {GC::KeyDataItem::key_ShirtSelected, "key_ShirtSelected"},
        {GC::KeyDataItem::key_TrousSelected, "key_TrousSelected"},
        {GC::KeyDataItem::key_HairSelected, "key_HairSelected"},
        {GC::KeyDataItem::key_FaceSelected, "key_FaceSelected"},
        {GC::KeyDataItem::key_ShoesSelected, "key_ShoesSelected"},
        {GC::KeyDataItem::key_HatSelected, "key_HatSelected"},
        {GC::KeyDataItem::key_GlassSelected, "key_GlassSelected"},
        {GC::KeyDataItem::key_AccSelected, "key_AccSelected"},

        {GC::KeyDataGame::key_coin, "Coins"},
        {GC::KeyDataGame::key_gem, "Gems"},
        {GC::KeyDataGame::firstOpenApp, "firstOpenApp"},
        {GC::KeyDataGame::CountScoreMax, "CountScoreMax"},
        {GC::KeyDataGame::EarnCoinDaily, "EarnCoinDaily"},
        {GC::KeyDataGame::CountSpinDaily, "CountSpinDaily"},
        {GC::KeyDataGame::CountCompleteAllMission, "CountCompleteAllMission"},
        {GC::KeyDataGame::key_Music, "key_Music"},
        {GC::KeyDataGame::key_Sound, "key_Sound"},
        {GC::KeyDataGame::CountShareDaily, "CountShareDaily"},
        {GC::KeyDataGame::CountBoxNormal, "CountBoxNormal"},
        {GC::KeyDataGame::CountBoxEpic, "CountBoxEpic"},
        {GC::KeyDataGame::key_HightScore, "keyHightScore"},
        {GC::KeyDataGame::keyBuyDoubleCoin, "iap_double"},
        {GC::KeyDataGame::key_Rated, "RateFreeCoin"},
        {GC::KeyDataGame::keyRemoveads, "RemoveAdsForever"},

        {GC::KeyStats::highestScore, "BestScore"},
        {GC::KeyStats::enemiesKilled, "enemiesKilled"},
        {GC::KeyStats::matchPlayed, "matchPlayed"},
        {GC::KeyStats::death, "deathMiss"},
        {GC::KeyStats::coinEarned, "coinEarned"},

        {GC::KeyAchievement::timesUseDesertEagles, "timesUseDesertEagles"},
        {GC::KeyAchievement::timesUsePaintBall, "timesUsePaintBall"},
        {GC::KeyAchievement::timesUseBuBeam, "timesUseBuBeam"},
        {GC::KeyAchievement::timesUseM4A1, "timesUseM4A1"},
        {GC::KeyAchievement::timesUseMinigun, "timesUseMinigun"},
        {GC::KeyAchievement::timesUseAk47, "timesUseAk47"},
        {GC::KeyAchievement::timesUseCrossbow, "timesUseCrossbow"},
        {GC::KeyAchievement::timesUseSniperRifle, "timesUseSniperRifle"},
        {GC::KeyAchievement::timesUseSilverlight, "timesUseSilverlight"},
        {GC::KeyAchievement::timesUseLaser, "timesUseLaser"},
        {GC::KeyAchievement::timesUseColt, "timesUseColt"},
        {GC::KeyAchievement::timesUseIceGun, "timesUseIceGun"},
        {GC::KeyAchievement::timesUseDualShotgun, "timesUseDualShotgun"},
        {GC::KeyAchievement::timesUseUzi, "timesUseUzi"},
        {GC::KeyAchievement::timesUseEnergyBlast, "timesUseEnergyBlast"},
        {GC::KeyAchievement::timesUseM60, "timesUseM60"},
        {GC::KeyAchievement::timesUseSpecialcostumes, "timesUseSpecialcostumes"},
        {GC::KeyAchievement::reachpointOnEndlessMode, "reachpointOnEndlessMode"},
        {GC::KeyAchievement::timesSpinLuckyWheel, "timesSpinLuckyWheel"},
        {GC::KeyAchievement::timesCompleteMissiondaily, "timesCompleteMissiondaily"},
        {GC::KeyAchievement::timesBuyItems, "timesBuyItems"},
        {GC::KeyAchievement::timesWatchVideo, "timesWatchVideo"},
        {GC::KeyAchievement::timesOpenNormalBox, "timesOpenNormalBox"},
        {GC::KeyAchievement::timesOpenEpicBox, "timesOpenEpicBox"},
        {GC::KeyAchievement::timesRevive, "timesRevive"},

        {GC::KeySpecialMission::matchpoint1000, "specialMission_matchPoin1000"},
        {GC::KeySpecialMission::matchpoint1500, "specialMission_matchPoin1500"},
        {GC::KeySpecialMission::matchpoint2000, "specialMission_matchPoin2000"},
        {GC::KeySpecialMission::matchpoint2500, "specialMission_matchPoin2500"},
        {GC::KeySpecialMission::specialMissionShareGame, "specialMission_ShareGame"},
        {GC::KeySpecialMission::specialMissionCompleteallMission, "specialMission_CompleteallMission"},

        {GC::KeyWatchVideoUnlock::keyShirt, "watchVideoUnlockShirt_id_"},
        {GC::KeyWatchVideoUnlock::keyTrous, "watchVideoUnlockTrous_id_"},
        {GC::KeyWatchVideoUnlock::keyShoes, "watchVideoUnlockShoes_id_"},
        {GC::KeyWatchVideoUnlock::keyHair, "watchVideoUnlockHair_id_"},
        {GC::KeyWatchVideoUnlock::keyAcc, "watchVideoUnlockAcc_id_"},
        {GC::KeyWatchVideoUnlock::keyHat, "watchVideoUnlockHat_id_"},
        {GC::KeyWatchVideoUnlock::keyFace, "watchVideoUnlockFace_id_"},
        {GC::KeyWatchVideoUnlock::keyGlass, "watchVideoUnlockGlass_id_"},

        {GC::LogAnalytics::watchVideoInShopCoin, "LogwatchvideoInShopCoin"},
        {GC::LogAnalytics::watchVideoInCostume, "LogwatchvideoInCostume"},
        {GC::LogAnalytics::watchVideoInSelectGun, "LogwatchvideoInSelectGun"},
        {GC::LogAnalytics::watchVideoInShopGem, "LogwatchVideoInShopGem"},
        {GC::LogAnalytics::watchVideotoDoubleCoin, "LogwatchVideotoDoubleCoin"},
        {GC::LogAnalytics::watchVideoToSpinWheel, "LogwatchVideoToSpinWheel"},
        {GC::LogAnalytics::watchVideoToSaveMe, "LogwatchVideoToSaveMe"},
        {GC::LogAnalytics::watchVideoToKillBoss, "LogwatchVideoToKillBoss"},
        {GC::LogAnalytics::watchVideoInFreeCoin, "LogwatchVideoInFreeCoin"},
        {GC::LogAnalytics::watchVideoInTryGun, "LogwatchVideoInTryGun"},

        {GC::KeyEvent::SpawnEnemy, "SpawnEnemy"},
        {GC::KeyEvent::HideEnemy, "hideEnemy"},
        {GC::KeyEvent::PauseGame, "pauseGame"},
        {GC::KeyEvent::ResumeGame, "resumeGame"},
        {GC::KeyEvent::OutGame, "outgame"},
        {GC::KeyNotify::notify_GiftedDaily, "You claimed gift today!\n Please return to claim gift tomorrow"},

        {StoredKeys::TutorialStep, "TutorialStep"},
        {StoredKeys::SentTokenMessaging, "SentTokenMessaging"},
        {StoredKeys::BoughtPack1, "BoughtPack1"},
        {StoredKeys::BoughtPack2, "BoughtPack2"},
        {StoredKeys::BoughtPack3, "BoughtPack3"},
        {StoredKeys::CountShowPack1, "countShowPack1Ingame"},
        {StoredKeys::CountShowPack2, "countShowPack2Ingame"},
        {StoredKeys::CountShowPack3, "countShowPack3Ingame"},
        {StoredKeys::Session, "AW_Session"},
        {StoredKeys::Session5, "Logsession5"},
        {StoredKeys::Session7, "Logsession7"},
        {StoredKeys::Session10, "Logsession10"},
        {StoredKeys::Session15, "Logsession15"},
        {StoredKeys::Session20, "Logsession20"},
        {StoredKeys::OwnedGun, "GunData_"},
        {StoredKeys::OwnedShirt, "ShirtData_"},
        {StoredKeys::OwnedTrous, "TrousData_"},
        {StoredKeys::OwnedShoes, "ShoesData_"},
        {StoredKeys::OwnedFace, "FaceData_"},
        {StoredKeys::OwnedHair, "HairData_"},
        {StoredKeys::OwnedAcc, "AccData_"},
        {StoredKeys::OwnedGlass, "GlassData_"},
        {StoredKeys::OwnedHat, "HatData_"},
        {StoredKeys::OwnedFullCostume, "FullCostume_"},
        {StoredKeys::PriceGun, "PriceGuns_ID_"},
        {StoredKeys::PriceShirt, "PriceShirts_ID_"},
        {StoredKeys::PriceTrous, "PriceTrous_ID_"},
        {StoredKeys::PriceHair, "PriceHair_ID_"},
        {StoredKeys::PriceShoes, "PriceShoes_ID_"},
        {StoredKeys::PriceFace, "PriceFace_ID_"},
        {StoredKeys::PriceGlass, "PriceGlass_ID_"},
        {StoredKeys::PriceAcc, "PriceAcc_ID_"},
        {StoredKeys::PriceHat, "PriceHat_ID_"},
        {StoredKeys::TimesWatchVideoGun, "timesWatchVideoGun_id_"},
        {StoredKeys::AchievementReveal, "achievementReveal"},
        {StoredKeys::AchievementClaim, "achievementClaim"},
        {StoredKeys::DailyTaskReveal, "dailyreward_IsReveal"},
        {StoredKeys::DailyTaskClaim, "dailyreward_IsClaim"},
        {StoredKeys::SpecialMissionReveal, "specialmissionReveal"},
        {StoredKeys::SpecialMissionClaim, "specialmissionClaimed"},
        {StoredKeys::MapUnlocked, "Openmap_"},
        {StoredKeys::DailyGiftData, "daily_gift_data"},
        {StoredKeys::HasGiftDaily, "hasGiftDaily"},
        {StoredKeys::Push, "push"},
    };
    // Compares contents, since the left side is a std::string; case, underscores and spaces all
    // count. EXPECT carries on after a mismatch, so one run lists every wrong row, and the literal
    // in the message tells which row it was.
    for (const auto& c : constants) EXPECT_EQ(c.value, c.literal);
}

// A pattern key is a prefix followed directly by a number: "PriceGuns_ID_" and 12 give
// "PriceGuns_ID_12". PatternKey adds no separator of its own, so the underscore, where there is
// one, has to be in the prefix. Saving and loading must build the same key, which is why the form
// of the digits is fixed here.
TEST(GameConstaintTest, PatternKeysAppendPlainDecimalDigits) {
    struct Case {
        // Should not end in a digit, or two pairs could meet in one key: a prefix "x1" with 2 and
        // a prefix "x" with 12 would both give "x12". In the watch-video row the pointer is
        // borrowed from the constant's own string, so it is valid as long as that string is
        // unchanged.
        const char* prefix;
        // The rows use 0, 3, 9, 12, 34 and 100, so one, two and three digits are covered. Zero
        // must appear as "0" and not vanish, because "ShirtData_" alone is not the key of shirt 0.
        int n;
        // The whole expected key, written out and not joined here, so the test doesn't repeat the
        // rule it checks.
        const char* key;
    } const cases[] = {
        {"PriceGuns_ID_", 12, "PriceGuns_ID_12"},
        {"achievementReveal", 3, "achievementReveal3"},
        {"ShirtData_", 0, "ShirtData_0"},
        {"ShirtData_", 34, "ShirtData_34"},
        {"dailyreward_IsClaim", 9, "dailyreward_IsClaim9"},
        {GC::KeyWatchVideoUnlock::keyHair.c_str(), 100, "watchVideoUnlockHair_id_100"},
    };
    // No padding and no digit grouping: 9 gives "dailyreward_IsClaim9", not
    // "dailyreward_IsClaim09". A padded number would form another key and miss what is already
    // stored.
    for (const auto& c : cases) EXPECT_EQ(StoredKeys::PatternKey(c.prefix, c.n), c.key);
}

} // namespace
