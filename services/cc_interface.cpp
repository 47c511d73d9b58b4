#include "services/cc_interface.hpp"

#include "platform/core/log.hpp"

void CC_Interface::Awake() {
    BindStatic(Current);
    plat::Log::Info("CC_Interface created");
}

void CC_Interface::LogEventCustom(const std::string& item_name) {
    loggedEvents.push_back(item_name);
    plat::Log::Info("disable");
}

void CC_Interface::ShowVideoAd(int id) {
    RewardId = id;
    videoRequests.push_back(id);
    plat::Log::Info("rewarded video requested (video reward id ", id, "); no advertising service yet");
}

void CC_Interface::ShowInterstitialAd() {
    ++interstitialRequests;
    plat::Log::Info("interstitial requested; no advertising service yet");
}

void CC_Interface::RandomIconMoregame(plat::Image* /*img*/) {}

void CC_Interface::clickMoreGame() { plat::Log::Info("more games: no catalogue yet"); }
