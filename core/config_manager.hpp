#pragma once
// The game-state store: currencies, equipped items and the game's counters.
//
// Every property writer keeps the value and writes it to its saved key at once, with no range
// check and no comparison with the old value (an unchanged value is written again). The coin
// and gem writers then have the screen hub relabel every coin / gem label. In its first frame
// the store loads every value through its writer, so first-run defaults become saved values.
//
// Earning coins is a coin grant: the amount is added to Coin, CoinEarned and EarnCoin, each
// through its writer; spending changes Coin alone.
#include <string>

#include "core/game_constaint.hpp"
#include "core/grant_routes.hpp"
#include "core/stored_keys.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

class AchievementData;

class ConfigManager : public plat::Behaviour {
    using KDG = GameConstaint::KeyDataGame;
    using KDI = GameConstaint::KeyDataItem;
    using KS = GameConstaint::KeyStats;
    using KA = GameConstaint::KeyAchievement;
    using KSM = GameConstaint::KeySpecialMission;

public:
    static inline ConfigManager* instance = nullptr;

    // Keys of the store that GameConstaint does not hold.
    static inline const std::string& keyBoughtPack1 = StoredKeys::BoughtPack1;
    static inline const std::string& keyBoughtPack2 = StoredKeys::BoughtPack2;
    static inline const std::string& keyBoughtPack3 = StoredKeys::BoughtPack3;
    static inline const std::string& keyCountShowPack1 = StoredKeys::CountShowPack1;
    static inline const std::string& keyCountShowPack2 = StoredKeys::CountShowPack2;
    static inline const std::string& keyCountShowPack3 = StoredKeys::CountShowPack3;
    static inline const std::string& keySession = StoredKeys::Session;

    // Bus events of the balances.
    static inline const std::string kCoinChanged = "coinChanged";
    static inline const std::string kGemChanged = "gemChanged";

    // Scene references (when unset, the scene singletons are used).
    plat::Ref<AchievementData> achieData;
    // The screens' part of the video and offer grants, by id (registered when the scene is built).
    GrantRoutes grantRoutes;

    bool isNewUser = false;
    bool isOldUser = false;

    // Read directly by a few screens; write through the properties.
    int countBoxNormal = 0, countBoxEpic = 0;
    int id_Gun = 0, id_Shirt = 0, id_Trous = 0, id_Shoes = 0, id_Hair = 0, id_Face = 0, id_Acc = 0,
        id_Glass = 0, id_Hat = 0;
    int matchPoint1000 = 0, matchPoint1500 = 0, matchPoint2000 = 0, matchPoint2500 = 0, sm_shareGame = 0,
        sm_CompleteallMission = 0;
    int countshowpack1 = 0, countshowpack2 = 0, countshowpack3 = 0;

    void Awake() override;
    void Start() override; // the start-up load
    // The start-up load has run (what it loaded may now be changed).
    bool loaded() const { return loaded_; }

    // Loads the nine equipped items (hair defaults to 15, everything else to 0); a stored one that
    // names no item goes back to that default, with one warning.
    void InitDataSelected();
    // Counts one play session; the 5th, 7th, 10th, 15th and 20th are reported once each.
    void LogSessions();

    // Currencies.
    int Coin() const { return _coin; }
    void SetCoin(int v);
    int Gem() const { return _gem; }
    void SetGem(int v);
    // A coin grant: the same amount on the balance and both coins-earned counters, each held at
    // the largest value.
    void GrantCoins(int amount);

    // Rewarded videos (video_grants.cpp): called by the service hub in the frame after a video
    // was watched to the end, with the video reward id of the last request.
    void RewardSuccessVideo(int id);
    // Offers (offer_grants.cpp), called by the service hub's grant routing by offer id: coin pack
    // id (0..6), gem pack id - 8 (8..14), bundle pack id - 15 (15..17). An id outside its table is
    // logged and grants nothing.
    void PurchaseSuccessCoin(int id);
    void PurchaseSuccessDoubleCoin(int id);
    void PurchaseSuccessGem(int id);
    void PurchaseSuccessPack(int id);
    void PurchaseSuccessRemoveAds(int id);
    // Ad removal pays this many coins.
    static constexpr int kRemoveAdsCoins = 350;

    int CountBoxNormal() const { return countBoxNormal; }
    void SetCountBoxNormal(int v) { Store(countBoxNormal, KDG::CountBoxNormal, v); }
    int CountBoxEpic() const { return countBoxEpic; }
    void SetCountBoxEpic(int v) { Store(countBoxEpic, KDG::CountBoxEpic, v); }

    // Equipped gun id and item indexes.
    int IdGun() const { return id_Gun; }
    void SetIdGun(int v) { Store(id_Gun, KDI::key_GunSelected, v); }
    int IdShirt() const { return id_Shirt; }
    void SetIdShirt(int v) { Store(id_Shirt, KDI::key_ShirtSelected, v); }
    int IdTrous() const { return id_Trous; }
    void SetIdTrous(int v) { Store(id_Trous, KDI::key_TrousSelected, v); }
    int IdShoes() const { return id_Shoes; }
    void SetIdShoes(int v) { Store(id_Shoes, KDI::key_ShoesSelected, v); }
    int IdHair() const { return id_Hair; }
    void SetIdHair(int v) { Store(id_Hair, KDI::key_HairSelected, v); }
    int IdFace() const { return id_Face; }
    void SetIdFace(int v) { Store(id_Face, KDI::key_FaceSelected, v); }
    int IdAcc() const { return id_Acc; }
    void SetIdAcc(int v) { Store(id_Acc, KDI::key_AccSelected, v); }
    int IdGlass() const { return id_Glass; }
    void SetIdGlass(int v) { Store(id_Glass, KDI::key_GlassSelected, v); }
    int IdHat() const { return id_Hat; }
    void SetIdHat(int v) { Store(id_Hat, KDI::key_HatSelected, v); }

    // Daily counters (the missions screen sets them back to 0 on a new login day).
    int ScoreMax() const { return _scoreMax; }
    void SetScoreMax(int v) { Store(_scoreMax, KDG::CountScoreMax, v); }
    int EarnCoin() const { return _earnCoin; }
    void SetEarnCoin(int v) { Store(_earnCoin, KDG::EarnCoinDaily, v); }
    int CountSpin() const { return _countSpin; }
    void SetCountSpin(int v) { Store(_countSpin, KDG::CountSpinDaily, v); }
    int CountShare() const { return _countShare; }
    void SetCountShare(int v) { Store(_countShare, KDG::CountShareDaily, v); }
    int CountCompleteAllMission() const { return _countCompleteAllMission; }
    void SetCountCompleteAllMission(int v) { Store(_countCompleteAllMission, KDG::CountCompleteAllMission, v); }

    // Matches started with each shop gun, gun ids 0..15.
    int TimesUseDesertEagles() const { return _timesUseDesertEagles; }
    void SetTimesUseDesertEagles(int v) { Store(_timesUseDesertEagles, KA::timesUseDesertEagles, v); }
    int TimesUsePaintball() const { return _timesUsePaintball; }
    void SetTimesUsePaintball(int v) { Store(_timesUsePaintball, KA::timesUsePaintBall, v); }
    int TimesUseBuBeam() const { return _timesUseBuBeam; }
    void SetTimesUseBuBeam(int v) { Store(_timesUseBuBeam, KA::timesUseBuBeam, v); }
    int TimesUseM4A1() const { return _timesUseM4A1; }
    void SetTimesUseM4A1(int v) { Store(_timesUseM4A1, KA::timesUseM4A1, v); }
    int TimesUseMinigun() const { return _timesUseMinigun; }
    void SetTimesUseMinigun(int v) { Store(_timesUseMinigun, KA::timesUseMinigun, v); }
    int TimesUseAk47() const { return _timesUseAk47; }
    void SetTimesUseAk47(int v) { Store(_timesUseAk47, KA::timesUseAk47, v); }
    int TimesUseCrossbow() const { return _timesUseCrossbow; }
    void SetTimesUseCrossbow(int v) { Store(_timesUseCrossbow, KA::timesUseCrossbow, v); }
    int TimesUseSniperRifle() const { return _timesUseSniperRifle; }
    void SetTimesUseSniperRifle(int v) { Store(_timesUseSniperRifle, KA::timesUseSniperRifle, v); }
    int TimesUseSilverlight() const { return _timesUseSilverlight; }
    void SetTimesUseSilverlight(int v) { Store(_timesUseSilverlight, KA::timesUseSilverlight, v); }
    int TimesUseLaser() const { return _timesUseLaser; }
    void SetTimesUseLaser(int v) { Store(_timesUseLaser, KA::timesUseLaser, v); }
    int TimesUseColt() const { return _timesUseColt; }
    void SetTimesUseColt(int v) { Store(_timesUseColt, KA::timesUseColt, v); }
    int TimesUseIceGun() const { return _timesUseIceGun; }
    void SetTimesUseIceGun(int v) { Store(_timesUseIceGun, KA::timesUseIceGun, v); }
    int TimesUseDualShotgun() const { return _timesUseDualShotgun; }
    void SetTimesUseDualShotgun(int v) { Store(_timesUseDualShotgun, KA::timesUseDualShotgun, v); }
    int TimesUseUzi() const { return _timesUseUzi; }
    void SetTimesUseUzi(int v) { Store(_timesUseUzi, KA::timesUseUzi, v); }
    int TimesUseEnergyBlast() const { return _timesUseEnergyBlast; }
    void SetTimesUseEnergyBlast(int v) { Store(_timesUseEnergyBlast, KA::timesUseEnergyBlast, v); }
    int TimesUseM60() const { return _timesUseM60; }
    void SetTimesUseM60(int v) { Store(_timesUseM60, KA::timesUseM60, v); }

    // Lifetime counters for the achievements (the first two are kept but nothing raises them).
    int TimesUseSpecialcostumes() const { return _timesUseSpecialcostumes; }
    void SetTimesUseSpecialcostumes(int v) { Store(_timesUseSpecialcostumes, KA::timesUseSpecialcostumes, v); }
    int ReachpointOnEndlessMode() const { return _reachpointOnEndlessMode; }
    void SetReachpointOnEndlessMode(int v) { Store(_reachpointOnEndlessMode, KA::reachpointOnEndlessMode, v); }
    int TimesSpinLuckyWheel() const { return _timesSpinLuckyWheel; }
    void SetTimesSpinLuckyWheel(int v) { Store(_timesSpinLuckyWheel, KA::timesSpinLuckyWheel, v); }
    int TimesCompleteMissiondaily() const { return _timesCompleteMissiondaily; }
    void SetTimesCompleteMissiondaily(int v) { Store(_timesCompleteMissiondaily, KA::timesCompleteMissiondaily, v); }
    int TimesBuyItems() const { return _timesBuyItems; }
    void SetTimesBuyItems(int v) { Store(_timesBuyItems, KA::timesBuyItems, v); }
    int TimesWatchVideo() const { return _timesWatchVideo; }
    void SetTimesWatchVideo(int v) { Store(_timesWatchVideo, KA::timesWatchVideo, v); }
    int TimesOpenNormalBox() const { return _timesOpenNormalBox; }
    void SetTimesOpenNormalBox(int v) { Store(_timesOpenNormalBox, KA::timesOpenNormalBox, v); }
    int TimesOpenEpicBox() const { return _timesOpenEpicBox; }
    void SetTimesOpenEpicBox(int v) { Store(_timesOpenEpicBox, KA::timesOpenEpicBox, v); }
    int TimesRevive() const { return _timesRevive; }
    void SetTimesRevive(int v) { Store(_timesRevive, KA::timesRevive, v); }

    // Statistics.
    int HightestScore() const { return _hightestScore; }
    void SetHightestScore(int v) { Store(_hightestScore, KS::highestScore, v); }
    int EnemiesKilled() const { return _enemiesKilled; }
    void SetEnemiesKilled(int v) { Store(_enemiesKilled, KS::enemiesKilled, v); }
    int MatchPlayed() const { return _matchPlayed; }
    void SetMatchPlayed(int v) { Store(_matchPlayed, KS::matchPlayed, v); }
    int CountDeath() const { return _countDeath; }
    void SetCountDeath(int v) { Store(_countDeath, KS::death, v); }
    int CoinEarned() const { return _coinEarned; }
    void SetCoinEarned(int v) { Store(_coinEarned, KS::coinEarned, v); }

    // Bundle packs bought (0 or 1).
    int BoughtPack1() const { return _boughtPack1; }
    void SetBoughtPack1(int v) { Store(_boughtPack1, keyBoughtPack1, v); }
    int BoughtPack2() const { return _boughtPack2; }
    void SetBoughtPack2(int v) { Store(_boughtPack2, keyBoughtPack2, v); }
    int BoughtPack3() const { return _boughtPack3; }
    void SetBoughtPack3(int v) { Store(_boughtPack3, keyBoughtPack3, v); }
    // Every bundle pack is bought (the pack button then only says so, and its badge hides).
    bool AllPacksBought() const { return _boughtPack1 == 1 && _boughtPack2 == 1 && _boughtPack3 == 1; }

    // Special-mission counters.
    int MatchPoint1000() const { return matchPoint1000; }
    void SetMatchPoint1000(int v) { Store(matchPoint1000, KSM::matchpoint1000, v); }
    int MatchPoint1500() const { return matchPoint1500; }
    void SetMatchPoint1500(int v) { Store(matchPoint1500, KSM::matchpoint1500, v); }
    int MatchPoint2000() const { return matchPoint2000; }
    void SetMatchPoint2000(int v) { Store(matchPoint2000, KSM::matchpoint2000, v); }
    int MatchPoint2500() const { return matchPoint2500; }
    void SetMatchPoint2500(int v) { Store(matchPoint2500, KSM::matchpoint2500, v); }
    int SM_shareGame() const { return sm_shareGame; }
    void SetSM_shareGame(int v) { Store(sm_shareGame, KSM::specialMissionShareGame, v); }
    int SM_CompleteallMission() const { return sm_CompleteallMission; }
    void SetSM_CompleteallMission(int v) { Store(sm_CompleteallMission, KSM::specialMissionCompleteallMission, v); }

    // Game overs counted toward each pack offer.
    int CountShowPack1() const { return countshowpack1; }
    void SetCountShowPack1(int v) { Store(countshowpack1, keyCountShowPack1, v); }
    int CountShowPack2() const { return countshowpack2; }
    void SetCountShowPack2(int v) { Store(countshowpack2, keyCountShowPack2, v); }
    int CountShowPack3() const { return countshowpack3; }
    void SetCountShowPack3(int v) { Store(countshowpack3, keyCountShowPack3, v); }

private:
    bool loaded_ = false;
    static void Store(int& field, const std::string& key, int value);

    int _coin = 0, _gem = 0;
    int _scoreMax = 0, _earnCoin = 0, _countSpin = 0, _countShare = 0, _countCompleteAllMission = 0;
    int _timesUseDesertEagles = 0, _timesUsePaintball = 0, _timesUseBuBeam = 0, _timesUseM4A1 = 0,
        _timesUseMinigun = 0, _timesUseAk47 = 0, _timesUseCrossbow = 0, _timesUseSniperRifle = 0,
        _timesUseSilverlight = 0, _timesUseLaser = 0, _timesUseColt = 0, _timesUseIceGun = 0,
        _timesUseDualShotgun = 0, _timesUseUzi = 0, _timesUseEnergyBlast = 0, _timesUseM60 = 0;
    int _timesUseSpecialcostumes = 0, _reachpointOnEndlessMode = 0;
    int _timesSpinLuckyWheel = 0, _timesCompleteMissiondaily = 0, _timesBuyItems = 0, _timesWatchVideo = 0,
        _timesOpenNormalBox = 0, _timesOpenEpicBox = 0, _timesRevive = 0;
    int _hightestScore = 0, _enemiesKilled = 0, _matchPlayed = 0, _countDeath = 0, _coinEarned = 0;
    int _boughtPack1 = 0, _boughtPack2 = 0, _boughtPack3 = 0;
};
