/*
 * Fills the tunable fields from one table and links advert requests to their rewards. ShowVideoAd
 * stores the reward id and asks CC_Ad for a video; when one is rewarded, CC_Ad sets
 * isSuccessWatchVideo and calls HandlerCloseVideo, which passes the id to ConfigManager. Requests
 * do nothing while CC_Ad has no current instance.
 */
#include "services/cc_interface.hpp"

#include <variant>

#include "core/config_manager.hpp"
#include "core/stored_keys.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/device.hpp"
#include "platform/services/remote_settings.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/text.hpp"
#include "services/cc_ad.hpp"
#include "services/remote_tunables.hpp"

// Each table entry holds a member pointer to either a float or an int field, and the alternative
// it holds picks the cast.
CC_Interface::CC_Interface() {
    for (const RemoteTunable& t : kRemoteTunables) {
        if (auto field = std::get_if<float CC_Interface::*>(&t.field)) this->**field = static_cast<float>(t.codedDefault);
        else this->*std::get<int CC_Interface::*>(t.field) = static_cast<int>(t.codedDefault);
    }
}

void CC_Interface::Awake() {
    BindStatic(Current);
    plat::Log::Info("CC_Interface created");
    remoteSubscription_ = scene().Extension<plat::RemoteSettings>().Subscribe([this] { HandleRemoteUpdate(); });
}

// The subscribed callback captures this, so it has to be removed before the object goes.
void CC_Interface::OnDestroy() {
    if (auto* remote = scene().FindExtension<plat::RemoteSettings>()) remote->Unsubscribe(remoteSubscription_);
}

void CC_Interface::HandleRemoteUpdate() { ReadTunables(scene().Extension<plat::RemoteSettings>().values()); }

void CC_Interface::ReadTunables(const plat::RemoteValues& values) {
    const bool readsAdCount = scene().Extension<plat::Device>().region == "VN";
    // Typed as the table's variant so it compares directly with t.field. Elsewhere than "VN" the
    // field keeps the value it had.
    const decltype(RemoteTunable::field) adCount = &CC_Interface::countMatchShowAds;
    for (const RemoteTunable& t : kRemoteTunables) {
        if (t.field == adCount && !readsAdCount) continue;
        if (auto field = std::get_if<float CC_Interface::*>(&t.field)) this->**field = values.GetFloat(t.key, 0);
        else this->*std::get<int CC_Interface::*>(t.field) = values.GetInt(t.key, 0);
    }
}

void CC_Interface::LogEventCustom(const std::string& item_name) {
    loggedEvents.push_back(item_name);
    plat::Log::Info("disable");
}

void CC_Interface::ShowVideoAd(int id) {
    // Stored before the request because the grant comes later and reads it: ShowVideoAd(3) ends in
    // RewardSuccessVideo(3).
    RewardId = id;
    if (CC_Ad* ads = CC_Ad::Current) ads->ShowRewardedVideo();
}

void CC_Interface::ShowInterstitialAd() {
    if (CC_Ad* ads = CC_Ad::Current) ads->ShowInterstitial();
}

bool CC_Interface::IsVideoShowing() const {
    const CC_Ad* ads = CC_Ad::Current;
    return ads && ads->IsShowing();
}

void CC_Interface::HandlerCloseVideo() {
    if (!isSuccessWatchVideo) return;
    // Cleared before granting, so a repeated call cannot grant the same video twice.
    isSuccessWatchVideo = false;
    if (ConfigManager* store = ConfigManager::instance) store->RewardSuccessVideo(RewardId);
}
