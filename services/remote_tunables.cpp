/*
 * Holds one table that ties a settings key to a hub field and a number, and two functions that
 * walk it to build JSON. One function uses only the table's numbers, the other reads a live hub
 * through the stored member pointers. Both give the same set of keys, so their results can be
 * compared entry by entry.
 */
#include "services/remote_tunables.hpp"

#include "services/cc_interface.hpp"

using Hub = CC_Interface;

// The size 22 is repeated in the header's declaration. A row too many does not compile, but a row
// too few leaves a last entry with a null key, which both functions below would use.
const std::array<RemoteTunable, 22> kRemoteTunables = {{
    {"indexIncReborn", &Hub::indexIncReborn, 0.5},
    {"timeToWatchSpin", &Hub::timeToWatchSpin, 600},
    {"coinToSpinWheel", &Hub::coinToSpinWheel, 100},
    {"checkShowAdsWhen", &Hub::checkShowAdsWhen, 0},
    {"countMatchx2CoinFree", &Hub::countMatchx2CoinFree, 5},
    {"countMatchShowAds", &Hub::countMatchShowAds, 1},
    {"startGameCoinAdd", &Hub::startGameCoinAdd, 300},
    {"startGameGemAdd", &Hub::startGameGemAdd, 5},
    {"timeWatchVideoFreeCoin", &Hub::timeWatchVideoFreeCoin, 60},
    {"timeWatchVideoShopCoin", &Hub::timeWatchVideoShopCoin, 60},
    {"timeWatchVideoShopGem", &Hub::timeWatchVideoShopGem, 60},
    {"timeWatchVideoShopCostume", &Hub::timeWatchVideoShopCostume, 60},
    {"timeWatchVideoSelectGun", &Hub::timeWatchVideoSelectGun, 60},
    {"timesShowPack1Ingame", &Hub::timesShowPack1Ingame, 3},
    {"timesShowPack2Ingame", &Hub::timesShowPack2Ingame, 6},
    {"timesShowPack3Ingame", &Hub::timesShowPack3Ingame, 9},
    {"factorDay2", &Hub::factorDay2, 0},
    {"factorDay3", &Hub::factorDay3, 0},
    {"factorDay4", &Hub::factorDay4, 0},
    {"factorDay5", &Hub::factorDay5, 0},
    {"factorDay6", &Hub::factorDay6, 0},
    {"factorDay7", &Hub::factorDay7, 0},
}};

plat::Json BuiltInTunables() {
    plat::Json out = plat::Json::object();
    // The pointer type held by the variant picks the JSON number type. For an int field the cast
    // drops any fraction, so a coded 0.5 would come out as 0.
    for (const RemoteTunable& t : kRemoteTunables) {
        if (std::holds_alternative<float Hub::*>(t.field)) out[t.key] = static_cast<float>(t.codedDefault);
        else out[t.key] = static_cast<int>(t.codedDefault);
    }
    return out;
}

plat::Json TunablesInForce(const CC_Interface& hub) {
    plat::Json out = plat::Json::object();
    // The visitor gets the member pointer in its own type, so the value is stored as float or int
    // without a conversion.
    for (const RemoteTunable& t : kRemoteTunables)
        std::visit([&](auto field) { out[t.key] = hub.*field; }, t.field);
    return out;
}
