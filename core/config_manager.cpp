/*
 * Restores the player's balances, counters and equipped items from the preference store at
 * start-up and saves changes as they happen. Start hands nearly every stored value to the object's
 * own setters, then InitDataSelected restores the outfit and replaces selections that name no
 * item. Coins and gems go through Store, which updates field and saved value together, and are
 * then announced on the scene's bus. LogSessions keeps its run count in the preferences alone,
 * with no field here.
 */
#include "core/config_manager.hpp"

#include <array>
#include <initializer_list>
#include <utility>

#include "platform/core/bus.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "services/cc_interface.hpp"
#include "shop/item_catalogue.hpp"

namespace {

using Prefs = plat::PlayerPrefs;
using Setter = void (ConfigManager::*)(int);

// Reads each key (default 0) and writes it back through its property, in the listed order.
void LoadAll(ConfigManager& store, std::initializer_list<std::pair<const std::string*, Setter>> list) {
    // The list holds pointers to the key strings, not copies, so a key passed in must outlive the
    // call.
    for (const auto& [key, set] : list) (store.*set)(Prefs::GetInt(*key, 0));
}

// Runs 5, 7, 10, 15 and 20 are reported, each once: the session count before the run, and its mark.
const std::array<std::pair<int, const std::string*>, 5> kSessionMarks = {{
    {4, &StoredKeys::Session5}, {6, &StoredKeys::Session7}, {9, &StoredKeys::Session10}, {14, &StoredKeys::Session15},
    {19, &StoredKeys::Session20},
}};

// Before the first remote update the hub holds these; used only if the scene has no hub.
constexpr int kFallbackStartCoins = 300;
constexpr int kFallbackStartGems = 5;

} // namespace

void ConfigManager::Awake() { BindStatic(instance); }

void ConfigManager::Start() {
    using KDG = GameConstaint::KeyDataGame;
    using KS = GameConstaint::KeyStats;
    using KA = GameConstaint::KeyAchievement;
    using KSM = GameConstaint::KeySpecialMission;
    using CM = ConfigManager;

    // Current has to be set before this runs, otherwise a new player gets the fallback amounts.
    const CC_Interface* hub = CC_Interface::Current;
    if (hub == nullptr)
        plat::Log::Error("ConfigManager: no CC_Interface in the scene; start-up coins and gems use the coded defaults");
    // The starting amount applies only while no balance is stored: a player who has spent down to
    // 0 stays at 0.
    SetCoin(Prefs::GetInt(KDG::key_coin, hub ? hub->startGameCoinAdd : kFallbackStartCoins));
    SetGem(Prefs::GetInt(KDG::key_gem, hub ? hub->startGameGemAdd : kFallbackStartGems));

    // Setters run in list order, so one that looks at another value sees it restored only if that
    // value comes earlier.
    LoadAll(*this, {
        {&KDG::CountScoreMax, &CM::SetScoreMax},
        {&KDG::EarnCoinDaily, &CM::SetEarnCoin},
        {&KDG::CountSpinDaily, &CM::SetCountSpin},
        {&KDG::CountShareDaily, &CM::SetCountShare},
        {&KDG::CountCompleteAllMission, &CM::SetCountCompleteAllMission},
    });
    SetCountBoxNormal(Prefs::GetInt(KDG::CountBoxNormal, 0));
    // Only the field is assigned, so a missing key stays missing.
    countBoxEpic = Prefs::GetInt(KDG::CountBoxEpic, 0); // read without writing back

    LoadAll(*this, {
        {&KS::highestScore, &CM::SetHightestScore},
        {&KS::enemiesKilled, &CM::SetEnemiesKilled},
        {&KS::matchPlayed, &CM::SetMatchPlayed},
        {&KS::death, &CM::SetCountDeath},
        {&KS::coinEarned, &CM::SetCoinEarned},
        {&keyBoughtPack1, &CM::SetBoughtPack1},
        {&keyBoughtPack2, &CM::SetBoughtPack2},
        {&keyBoughtPack3, &CM::SetBoughtPack3},
    });

    LoadAll(*this, {
        {&KA::timesUseDesertEagles, &CM::SetTimesUseDesertEagles},
        {&KA::timesUsePaintBall, &CM::SetTimesUsePaintball},
        {&KA::timesUseBuBeam, &CM::SetTimesUseBuBeam},
        {&KA::timesUseM4A1, &CM::SetTimesUseM4A1},
        {&KA::timesUseMinigun, &CM::SetTimesUseMinigun},
        {&KA::timesUseAk47, &CM::SetTimesUseAk47},
        {&KA::timesUseCrossbow, &CM::SetTimesUseCrossbow},
        {&KA::timesUseSniperRifle, &CM::SetTimesUseSniperRifle},
        {&KA::timesUseSilverlight, &CM::SetTimesUseSilverlight},
        {&KA::timesUseLaser, &CM::SetTimesUseLaser},
        {&KA::timesUseColt, &CM::SetTimesUseColt},
        {&KA::timesUseIceGun, &CM::SetTimesUseIceGun},
        {&KA::timesUseDualShotgun, &CM::SetTimesUseDualShotgun},
        {&KA::timesUseUzi, &CM::SetTimesUseUzi},
        {&KA::timesUseEnergyBlast, &CM::SetTimesUseEnergyBlast},
        {&KA::timesUseM60, &CM::SetTimesUseM60},
        {&KA::timesUseSpecialcostumes, &CM::SetTimesUseSpecialcostumes},
        {&KA::reachpointOnEndlessMode, &CM::SetReachpointOnEndlessMode},
        {&KA::timesSpinLuckyWheel, &CM::SetTimesSpinLuckyWheel},
        {&KA::timesCompleteMissiondaily, &CM::SetTimesCompleteMissiondaily},
        {&KA::timesBuyItems, &CM::SetTimesBuyItems},
        {&KA::timesWatchVideo, &CM::SetTimesWatchVideo},
        {&KA::timesOpenNormalBox, &CM::SetTimesOpenNormalBox},
        {&KA::timesOpenEpicBox, &CM::SetTimesOpenEpicBox},
        {&KA::timesRevive, &CM::SetTimesRevive},
    });

    LoadAll(*this, {
        {&KSM::matchpoint1000, &CM::SetMatchPoint1000},
        {&KSM::matchpoint1500, &CM::SetMatchPoint1500},
        {&KSM::matchpoint2000, &CM::SetMatchPoint2000},
        {&KSM::matchpoint2500, &CM::SetMatchPoint2500},
        {&KSM::specialMissionShareGame, &CM::SetSM_shareGame},
        {&KSM::specialMissionCompleteallMission, &CM::SetSM_CompleteallMission},
        {&keyCountShowPack1, &CM::SetCountShowPack1},
        {&keyCountShowPack2, &CM::SetCountShowPack2},
        {&keyCountShowPack3, &CM::SetCountShowPack3},
    });

    InitDataSelected();
    // Set last: during the first Start, every setter called above still finds loaded_ false.
    loaded_ = true;
}

void ConfigManager::InitDataSelected() {
    using KDI = GameConstaint::KeyDataItem;
    SetIdGun(Prefs::GetInt(KDI::key_GunSelected, 0));
    SetIdShirt(Prefs::GetInt(KDI::key_ShirtSelected, 0));
    SetIdTrous(Prefs::GetInt(KDI::key_TrousSelected, 0));
    // A new player wears hair 15, not 0; the repair below uses the same number, so change both
    // together.
    SetIdHair(Prefs::GetInt(KDI::key_HairSelected, 15));
    SetIdFace(Prefs::GetInt(KDI::key_FaceSelected, 0));
    SetIdShoes(Prefs::GetInt(KDI::key_ShoesSelected, 0));
    SetIdHat(Prefs::GetInt(KDI::key_HatSelected, 0));
    SetIdGlass(Prefs::GetInt(KDI::key_GlassSelected, 0));
    SetIdAcc(Prefs::GetInt(KDI::key_AccSelected, 0));
    // A stored selection that names no item (an edited or damaged save) goes back to its default
    // here, once, with one line, rather than failing every time the figure is dressed.
    const plat::PlayerPrefs::Batch batch;
    // The check reads the selections back from this object, so it has to follow the setters above.
    for (const ItemCategory category : ItemCatalogue::Categories()) {
        const std::optional<int> index = ItemCatalogue::Equipped(*this, category);
        // Categories that report no equipped index are skipped. Valid indices run from 0 to the
        // count minus one: with 12 items, 11 is kept, while 12 and -1 are replaced.
        if (!index || (*index >= 0 && *index < ItemCatalogue::ItemCount(category))) continue;
        const int fallback = category == ItemCategory::Hair ? 15 : 0;
        plat::Log::Warning("ConfigManager: the stored ", ItemCatalogue::CategoryName(category), " selection ", *index,
                           " names no item; ", fallback, " is worn instead");
        ItemCatalogue::SetEquipped(*this, category, fallback);
    }
}

// Counts this run and reports it if it is a milestone. On the fifth run the stored count is 4: it
// becomes 5, the entry {4, Session5} matches, its event is logged and its mark is set to 1. On the
// sixth run 5 matches no entry and nothing is logged.
void ConfigManager::LogSessions() {
    const int before = Prefs::GetInt(keySession, 0);
    // Saved before the milestones are examined, so the early returns below cannot lose the run.
    Prefs::SetInt(keySession, plat::SaturatingAdd(before, 1));
    for (const auto& [count, mark] : kSessionMarks) {
        if (count != before) continue;
        // The mark, not the count, prevents a repeat: if the count ever falls back to 4, Session5
        // is not sent again.
        if (Prefs::GetInt(*mark, 0) != 0) return;
        if (CC_Interface::Current != nullptr) CC_Interface::Current->LogEventCustom(*mark);
        Prefs::SetInt(*mark, 1);
        return;
    }
}

// The value is taken as given, with no range check. It is stored before the message goes out, so
// listeners read the new balance, and the message is sent even when the amount is unchanged.
void ConfigManager::SetCoin(int v) {
    Store(_coin, GameConstaint::KeyDataGame::key_coin, v);
    scene().bus().Send(kCoinChanged);
}

// Use this for coins the player earns; SetCoin alone leaves the earned counters as they were. The
// additions stop at the int limit instead of wrapping to a negative balance. kCoinChanged is sent
// from SetCoin, before the two counters are raised, so a listener should not count on them being
// up to date.
void ConfigManager::GrantCoins(int amount) {
    const plat::PlayerPrefs::Batch batch; // the balance and both counters move together
    SetCoin(plat::SaturatingAdd(Coin(), amount));
    SetEarnCoin(plat::SaturatingAdd(EarnCoin(), amount));
    SetCoinEarned(plat::SaturatingAdd(CoinEarned(), amount));
}

void ConfigManager::SetGem(int v) {
    Store(_gem, GameConstaint::KeyDataGame::key_gem, v);
    scene().bus().Send(kGemChanged);
}

// Sends no message; a caller whose value is displayed has to announce the change itself, as
// SetCoin and SetGem do.
void ConfigManager::Store(int& field, const std::string& key, int value) {
    field = value;
    Prefs::SetInt(key, value);
}

