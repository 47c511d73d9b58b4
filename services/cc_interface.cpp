#include "services/cc_interface.hpp"

#include "core/stored_keys.hpp"
#include "platform/core/log.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/text.hpp"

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

void CC_Interface::EnablePushPopup(plat::Text* txt_push, plat::Text* /*txtDes*/, plat::Image* /*imgPush*/) {
    if (txt_push) txt_push->text = nameAppPush;
}

void CC_Interface::ClickDownloadGame() {
    ++downloadClicks;
    plat::UrlOpener::Open(linkAppPush);
    plat::PlayerPrefs::SetInt(StoredKeys::Push, 1);
}

void CC_Interface::RateInApp() {
    ++rateRequests;
    plat::Log::Info("rate in app: no store connected yet");
}
