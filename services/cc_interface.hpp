#pragma once
// The service hub: the one scene object through which the game reaches the outside services.
// Screens read its fields directly through Current, at the moment they need them.
//
// Remote tunables: coded defaults from construction (remote_tunables.hpp) until the
// remote-settings service reports an update; then HandleRemoteUpdate overwrites every one, in the
// table's order, with the service's typed read and a default of 0, so a key the service does not
// hold sets its field to 0. countMatchShowAds is read only on a device whose region is "VN".
// Nothing is stored, checked or announced; the next reader sees the new value. Floats become ints
// only through the one saturating conversion (in the service's typed int read).
//
// Advert requests go to the advertising service (CC_Ad); a watched video comes back through
// HandlerCloseVideo to the game-state store's video grant.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

namespace plat {
class Image;
class PngDecodeJob;
class RemoteValues;
class Text;
} // namespace plat

class CC_Interface : public plat::Behaviour {
public:
    static inline CC_Interface* Current = nullptr;

    CC_Interface(); // every remote tunable at its coded default

    // Remote tunables; their keys and coded defaults are in kRemoteTunables (remote_tunables.hpp).
    float indexIncReborn, timeToWatchSpin, coinToSpinWheel;
    int checkShowAdsWhen, countMatchx2CoinFree, countMatchShowAds;
    int startGameCoinAdd, startGameGemAdd;
    int timeWatchVideoFreeCoin, timeWatchVideoShopCoin, timeWatchVideoShopGem, timeWatchVideoShopCostume,
        timeWatchVideoSelectGun;
    int timesShowPack1Ingame, timesShowPack2Ingame, timesShowPack3Ingame;
    int factorDay2, factorDay3, factorDay4, factorDay5, factorDay6, factorDay7;

    // Other state the screens read.
    int ItemId = 0;
    int RewardId = 0; // video reward id of the last ShowVideoAd
    bool isSuccessWatchVideo = false; // a watched video waits to be granted
    float propo_sale = 0;
    int saleEnable = 0;
    // Whether the promoted-game prompt may show (1), read by the match's download check.
    int PushEnable = 0;
    int DownloadRewardCoins = 5000;
    // The promoted game (empty until a catalogue names one).
    std::string nameAppPush, linkAppPush, linkIconPush;
    // The catalogue and the more-games rotation (empty until a catalogue is read).
    bool isLoadedXml = false;
    std::vector<std::string> linkApp, linkIcon; // same length, same order
    int _numb = 0;
    std::string UrlMoreGame, UrlIconMoreGame;
    bool isRdMoreGame = false;
    // The sprite names the downloaded icons are registered under.
    static constexpr const char* kMoreGameIconSprite = "more_game_icon_downloaded";
    static constexpr const char* kPushIconSprite = "push_game_icon_downloaded";

    // Sets Current, logs its creation and subscribes HandleRemoteUpdate to the remote settings.
    void Awake() override;
    void OnDestroy() override;

    // The remote-settings update: every tunable from the service's values (see above).
    void HandleRemoteUpdate();
    // The same from any values: what an update with exactly these keys does to the tunables.
    void ReadTunables(const plat::RemoteValues& values);

    // The analytics hook: sends nothing and writes the log line "disable".
    void LogEventCustom(const std::string& item_name);
    // Keeps `id` as RewardId (whether or not a video can show), then asks the advertising
    // service for a rewarded video. The caller learns of success only through the grant.
    void ShowVideoAd(int id);
    // Asks the advertising service for an interstitial.
    void ShowInterstitialAd();
    // The grant routing: grants the offer whose id is in ItemId (offer_routing.cpp).
    void PurchaseSuccsseCallBack();
    // A watched video waiting (isSuccessWatchVideo): clears the flag and grants RewardId through
    // ConfigManager::RewardSuccessVideo. Otherwise nothing.
    void HandlerCloseVideo();
    // Entry points nothing calls: a watched-video report (sets isSuccessWatchVideo) and a failed
    // one (does nothing).
    void OnRewardAdcallback() { isSuccessWatchVideo = true; }
    void OnFailedAdVideo() {}
    // Cross-promotion (cc_interface_more_games.cpp; the catalogue comes from CC_Sale). Links
    // and icon addresses open or download only when they are web addresses.
    // The more-games icon rotation on `img`: 20 rounds 5 s apart, one rotation at a time.
    void RandomIconMoregame(plat::Image* img);
    // Opens the more-games link picked last (nothing before a pick).
    void clickMoreGame();
    // An icon download is being decoded (off the main thread; its image changes when it is done).
    bool iconsDecoding() const;
    // The promoted-game prompt's fill: the name (or empty), the coin reward, the icon.
    void EnablePushPopup(plat::Text* txt_push, plat::Text* txtDes, plat::Image* imgPush);
    // Opens the promoted game's store link and stores "push" = 1.
    void ClickDownloadGame();
    // The rate flow: this game's page in the store ("store_page" address).
    void RateInApp();

    // An advertisement covers the game now (the advertising network's showing state).
    bool IsVideoShowing() const;

    // What the hub was asked, for tests.
    std::vector<std::string> loggedEvents;
    int rateRequests = 0, downloadClicks = 0;

private:
    plat::Routine IERandomIcon(plat::Ref<plat::Image> img);
    void RandomApp();
    // Downloads the icon at `url` and sets it on `img` as the sprite `sprite`; a failure is
    // logged only when `logFailure`.
    plat::Routine IEIcon(std::string url, plat::Ref<plat::Image> img, std::string sprite, bool logFailure);

    int remoteSubscription_ = 0;
    std::vector<std::weak_ptr<plat::PngDecodeJob>> iconDecodes_; // the workers hold the jobs
};
