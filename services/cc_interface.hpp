#pragma once
// Stand-in for the service hub: it holds the remote tunables with their coded defaults, the
// analytics hook, and the advert requests of the screens. Advert requests are written to the log
// and recorded; a requested video never completes. The real hub replaces this file.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"

namespace plat {
class Image;
class Text;
} // namespace plat

class CC_Interface : public plat::Behaviour {
public:
    static inline CC_Interface* Current = nullptr;

    // Remote tunables with their coded defaults (no remote update reaches the stand-in).
    float indexIncReborn = 0.5f;
    float timeToWatchSpin = 600;
    float coinToSpinWheel = 100;
    int checkShowAdsWhen = 0;
    int countMatchx2CoinFree = 5;
    int countMatchShowAds = 1;
    int startGameCoinAdd = 300;
    int startGameGemAdd = 5;
    int timeWatchVideoFreeCoin = 60;
    int timeWatchVideoShopCoin = 60;
    int timeWatchVideoShopGem = 60;
    int timeWatchVideoShopCostume = 60;
    int timeWatchVideoSelectGun = 60;
    int timesShowPack1Ingame = 3;
    int timesShowPack2Ingame = 6;
    int timesShowPack3Ingame = 9;
    int factorDay2 = 0, factorDay3 = 0, factorDay4 = 0, factorDay5 = 0, factorDay6 = 0, factorDay7 = 0;

    // Other state the screens read.
    int ItemId = 0;
    int RewardId = 0; // video reward id of the last ShowVideoAd
    float propo_sale = 0;
    int saleEnable = 0;
    // Whether the promoted-game prompt may show (1), read by the match's download check.
    int PushEnable = 0;
    int DownloadRewardCoins = 5000;
    // The promoted game (empty until a catalogue names one).
    std::string nameAppPush, linkAppPush, linkIconPush;

    void Awake() override;

    // The analytics hook: sends nothing and writes the log line "disable".
    void LogEventCustom(const std::string& item_name);
    // Keeps `id` as RewardId and asks for a rewarded video (logged; it never completes here).
    void ShowVideoAd(int id);
    // Asks for an interstitial (logged).
    void ShowInterstitialAd();
    // The grant routing: grants the offer whose id is in ItemId (offer_routing.cpp).
    void PurchaseSuccsseCallBack();
    // The more-games icon rotation on `img` (nothing to show without the catalogue).
    void RandomIconMoregame(plat::Image* img);
    // Opens the more-games link (none without the catalogue).
    void clickMoreGame();

    // The promoted-game prompt's fill: the name (or empty), nothing else without a catalogue.
    void EnablePushPopup(plat::Text* txt_push, plat::Text* txtDes, plat::Image* imgPush);
    // Opens the promoted game's store link (web addresses only) and stores "push" = 1.
    void ClickDownloadGame();
    // The rate flow: the store's review page (logged; no store connected here).
    void RateInApp();

    // What the stand-in was called with, for tests.
    std::vector<std::string> loggedEvents;
    std::vector<int> videoRequests;
    int interstitialRequests = 0;
    int rateRequests = 0, downloadClicks = 0;
};
