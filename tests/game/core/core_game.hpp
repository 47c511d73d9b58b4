/*
 * Runs the store and the other game-state objects in a scene of their own and lets a test step it,
 * read it and start it again. The constructor goes through Launch, which builds the hubs, adds two
 * balance labels, loads the scene and, unless told otherwise, runs one frame. Relaunch drops the
 * scene, reopens the preferences and goes through Launch again, so only saved data passes from one
 * run to the next. The labels follow the store through announcements on the scene's bus. Apart
 * from that, a table pairs saved keys with their getters and setters, so that tests can loop over
 * the store's properties.
 */
#pragma once
// The game-state objects of the game's scene (service and screen hubs, store, goal tables), as the
// game's composition root builds them, in a scene of their own, so that a test can close the game and launch it again over the same data
// folder, as a player's relaunch would.
#include <memory>
#include <string>
#include <vector>

#include "app/scene_hubs.hpp"
#include "core/achievement.hpp"
#include "core/config_manager.hpp"
#include "core/daily_reward.hpp"
#include "core/special_mission.hpp"
#include "core/utils.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/bus.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/text.hpp"
#include "services/cc_interface.hpp"
#include "tests/support/world.hpp"

namespace core_test {

// A coin label and a gem label relabelled, in money format, at each balance announcement of the
// store on the scene's bus, as the screens' balance labels are.
class BalanceLabels : public plat::Behaviour {
public:
    // A label may stay null: Relabel then does nothing.
    plat::Text* coin = nullptr;
    plat::Text* gem = nullptr;
    // Must be set before the first announcement, because the callbacks use it without a null
    // check, unlike the labels.
    ConfigManager* store = nullptr;

    // The callbacks capture `this` and not the three pointers, so they use whatever these hold
    // when an announcement arrives. That is why CoreGame can fill them in after AddComponent has
    // returned.
    void Awake() override {
        // The announcement carries no amount, so the callback asks the store for its current
        // balance.
        scene().bus().Subscribe(*this, ConfigManager::kCoinChanged, [this] { Relabel(coin, store->Coin()); });
        scene().bus().Subscribe(*this, ConfigManager::kGemChanged, [this] { Relabel(gem, store->Gem()); });
    }

private:
    // Turns the amount into text first and then groups it by thousands: 1500 becomes 1.500 and
    // -1234 becomes -1.234.
    static void Relabel(plat::Text* label, int amount) {
        if (label) label->text = Core::Util::Utils::ConvertToMoneyString(std::to_string(amount));
    }
};

// Owns the scene but only borrows the World, which must outlive it, as the scene is stepped with
// the World's frame length and its preferences are reopened through the World.
class CoreGame {
public:
    explicit CoreGame(testing_support::World& world, bool firstFrame = true) : world_(world) { Launch(firstFrame); }
    ~CoreGame() { scene_.reset(); }

    // Builds the scene and loads it; with `firstFrame`, also runs the frame in which everything loads.
    void Launch(bool firstFrame = true) {
        // The new scene is built before the assignment releases an old one. Relaunch therefore
        // empties scene_ first, so that two scenes with a store each, and one static
        // ConfigManager::instance, never exist side by side.
        scene_ = std::make_unique<plat::Scene>();
        const app::SceneHubs hubs = app::BuildHubs(*scene_);
        services_ = hubs.services;
        store_ = hubs.store;
        // Of the objects used here, BuildHubs hands back only the services and the store. The
        // other three are looked up by type in the scene it has filled, so these lines must follow
        // it.
        achievements_ = scene_->find<AchievementData>();
        daily_ = scene_->find<DailyrewardData>();
        special_ = scene_->find<SpecialMissionData>();
        coinLabel_ = &scene_->CreateObject("CoinLabel").AddComponent<plat::Text>();
        gemLabel_ = &scene_->CreateObject("GemLabel").AddComponent<plat::Text>();
        BalanceLabels& labels = scene_->CreateObject("BalanceLabels").AddComponent<BalanceLabels>();
        // All three pointers are set before Load and the first Step, because the store announces
        // its balance while loading. On a first run the coin label already reads 300 after that
        // frame.
        labels.coin = coinLabel_;
        labels.gem = gemLabel_;
        labels.store = store_;
        scene_->Load();
        // With `firstFrame` false the caller must call Step itself; until then it can still change
        // what the store will read, such as the hub's start amounts.
        if (firstFrame) Step();
    }

    // Closes the game (the scene and the preference file) and launches it again.
    void Relaunch() {
        // The old scene goes before the preferences are reopened, so none of its objects is left
        // to write into the newly opened store.
        scene_.reset();
        world_.ReopenPrefs();
        // Uses the default argument, so the first frame runs here even if the game was constructed
        // without it. References taken earlier from store(), services() and the other accessors
        // point into the destroyed scene and must be fetched again.
        Launch();
    }

    // Each frame has the same fixed length, so the time passed is `frames` times World::kStep. A
    // count of zero or less runs no frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_->Step(testing_support::World::kStep);
    }

    plat::Scene& scene() { return *scene_; }
    ConfigManager& store() { return *store_; }
    // One coin label and one gem label, relabelled at the store's announcements.
    plat::Text& coinLabel() { return *coinLabel_; }
    plat::Text& gemLabel() { return *gemLabel_; }
    CC_Interface& services() { return *services_; }
    AchievementData& achievements() { return *achievements_; }
    DailyrewardData& daily() { return *daily_; }
    SpecialMissionData& special() { return *special_; }

private:
    testing_support::World& world_;
    std::unique_ptr<plat::Scene> scene_;
    // These pointers do not own anything: the objects belong to scene_, and Launch sets every
    // pointer anew for each scene.
    CC_Interface* services_ = nullptr;
    plat::Text* coinLabel_ = nullptr;
    plat::Text* gemLabel_ = nullptr;
    ConfigManager* store_ = nullptr;
    AchievementData* achievements_ = nullptr;
    DailyrewardData* daily_ = nullptr;
    SpecialMissionData* special_ = nullptr;
};

// Every integer property of the store with its saved key, in the order the store loads them.
struct StoreProperty {
    const char* key;
    // Called as (store.*p.get)(). The getter has to be const and return int, or its row in the
    // table does not compile.
    int (ConfigManager::*get)() const;
    void (ConfigManager::*set)(int);
};

// The table is built at the first call and lives until the program ends, so the reference can be
// kept. A row added here is picked up by the tests that loop over it.
inline const std::vector<StoreProperty>& StoreProperties() {
    using CM = ConfigManager;
    // Key and property names do not always match: CountDeath is saved as deathMiss and
    // HightestScore as BestScore. EarnCoin (EarnCoinDaily) and CoinEarned (coinEarned) are two
    // separate values. Tests derive their numbers from a row's position and treat keys ending in
    // Selected as item choices, so the spelling of that ending matters.
    static const std::vector<StoreProperty> all = {
        {"Coins", &CM::Coin, &CM::SetCoin},
        {"Gems", &CM::Gem, &CM::SetGem},
        {"CountScoreMax", &CM::ScoreMax, &CM::SetScoreMax},
        {"EarnCoinDaily", &CM::EarnCoin, &CM::SetEarnCoin},
        {"CountSpinDaily", &CM::CountSpin, &CM::SetCountSpin},
        {"CountShareDaily", &CM::CountShare, &CM::SetCountShare},
        {"CountCompleteAllMission", &CM::CountCompleteAllMission, &CM::SetCountCompleteAllMission},
        {"CountBoxNormal", &CM::CountBoxNormal, &CM::SetCountBoxNormal},
        {"CountBoxEpic", &CM::CountBoxEpic, &CM::SetCountBoxEpic},
        {"BestScore", &CM::HightestScore, &CM::SetHightestScore},
        {"enemiesKilled", &CM::EnemiesKilled, &CM::SetEnemiesKilled},
        {"matchPlayed", &CM::MatchPlayed, &CM::SetMatchPlayed},
        {"deathMiss", &CM::CountDeath, &CM::SetCountDeath},
        {"coinEarned", &CM::CoinEarned, &CM::SetCoinEarned},
        {"BoughtPack1", &CM::BoughtPack1, &CM::SetBoughtPack1},
        {"BoughtPack2", &CM::BoughtPack2, &CM::SetBoughtPack2},
        {"BoughtPack3", &CM::BoughtPack3, &CM::SetBoughtPack3},
        {"timesUseDesertEagles", &CM::TimesUseDesertEagles, &CM::SetTimesUseDesertEagles},
        {"timesUsePaintBall", &CM::TimesUsePaintball, &CM::SetTimesUsePaintball},
        {"timesUseBuBeam", &CM::TimesUseBuBeam, &CM::SetTimesUseBuBeam},
        {"timesUseM4A1", &CM::TimesUseM4A1, &CM::SetTimesUseM4A1},
        {"timesUseMinigun", &CM::TimesUseMinigun, &CM::SetTimesUseMinigun},
        {"timesUseAk47", &CM::TimesUseAk47, &CM::SetTimesUseAk47},
        {"timesUseCrossbow", &CM::TimesUseCrossbow, &CM::SetTimesUseCrossbow},
        {"timesUseSniperRifle", &CM::TimesUseSniperRifle, &CM::SetTimesUseSniperRifle},
        {"timesUseSilverlight", &CM::TimesUseSilverlight, &CM::SetTimesUseSilverlight},
        {"timesUseLaser", &CM::TimesUseLaser, &CM::SetTimesUseLaser},
        {"timesUseColt", &CM::TimesUseColt, &CM::SetTimesUseColt},
        {"timesUseIceGun", &CM::TimesUseIceGun, &CM::SetTimesUseIceGun},
        {"timesUseDualShotgun", &CM::TimesUseDualShotgun, &CM::SetTimesUseDualShotgun},
        {"timesUseUzi", &CM::TimesUseUzi, &CM::SetTimesUseUzi},
        {"timesUseEnergyBlast", &CM::TimesUseEnergyBlast, &CM::SetTimesUseEnergyBlast},
        {"timesUseM60", &CM::TimesUseM60, &CM::SetTimesUseM60},
        {"timesUseSpecialcostumes", &CM::TimesUseSpecialcostumes, &CM::SetTimesUseSpecialcostumes},
        {"reachpointOnEndlessMode", &CM::ReachpointOnEndlessMode, &CM::SetReachpointOnEndlessMode},
        {"timesSpinLuckyWheel", &CM::TimesSpinLuckyWheel, &CM::SetTimesSpinLuckyWheel},
        {"timesCompleteMissiondaily", &CM::TimesCompleteMissiondaily, &CM::SetTimesCompleteMissiondaily},
        {"timesBuyItems", &CM::TimesBuyItems, &CM::SetTimesBuyItems},
        {"timesWatchVideo", &CM::TimesWatchVideo, &CM::SetTimesWatchVideo},
        {"timesOpenNormalBox", &CM::TimesOpenNormalBox, &CM::SetTimesOpenNormalBox},
        {"timesOpenEpicBox", &CM::TimesOpenEpicBox, &CM::SetTimesOpenEpicBox},
        {"timesRevive", &CM::TimesRevive, &CM::SetTimesRevive},
        {"specialMission_matchPoin1000", &CM::MatchPoint1000, &CM::SetMatchPoint1000},
        {"specialMission_matchPoin1500", &CM::MatchPoint1500, &CM::SetMatchPoint1500},
        {"specialMission_matchPoin2000", &CM::MatchPoint2000, &CM::SetMatchPoint2000},
        {"specialMission_matchPoin2500", &CM::MatchPoint2500, &CM::SetMatchPoint2500},
        {"specialMission_ShareGame", &CM::SM_shareGame, &CM::SetSM_shareGame},
        {"specialMission_CompleteallMission", &CM::SM_CompleteallMission, &CM::SetSM_CompleteallMission},
        {"countShowPack1Ingame", &CM::CountShowPack1, &CM::SetCountShowPack1},
        {"countShowPack2Ingame", &CM::CountShowPack2, &CM::SetCountShowPack2},
        {"countShowPack3Ingame", &CM::CountShowPack3, &CM::SetCountShowPack3},
        {"key_GunSelected", &CM::IdGun, &CM::SetIdGun},
        {"key_ShirtSelected", &CM::IdShirt, &CM::SetIdShirt},
        {"key_TrousSelected", &CM::IdTrous, &CM::SetIdTrous},
        {"key_HairSelected", &CM::IdHair, &CM::SetIdHair},
        {"key_FaceSelected", &CM::IdFace, &CM::SetIdFace},
        {"key_ShoesSelected", &CM::IdShoes, &CM::SetIdShoes},
        {"key_HatSelected", &CM::IdHat, &CM::SetIdHat},
        {"key_GlassSelected", &CM::IdGlass, &CM::SetIdGlass},
        {"key_AccSelected", &CM::IdAcc, &CM::SetIdAcc},
    };
    return all;
}

} // namespace core_test
