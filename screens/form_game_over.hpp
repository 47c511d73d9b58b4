#pragma once
// The result screen of an ordinary match, opened by the match controller 5.5 s after the ending
// shot. It pays the match's coins, records the best score and the point-threshold mission
// counters, has the leaderboard show the rank, and then, one step at a time, may offer double
// coins for a rewarded video, the download prompt, a bundle-pack offer or the rate prompt. It
// leads back to the menu, to the shop, or straight into a new match on the same map. Its two
// exits to the menu and the shop show the menu background again.
//
// Rules kept beyond the plain flow (each has a test):
//  - the daily best (`ScoreMax`) is raised whenever a match beats it, not only with a new
//    all-time best;
//  - the double coins can be taken once per opening: the doubling hides every control that asks
//    for the video, and a second grant in the same opening pays nothing;
//  - the banner's event handler is added once, however often the screen opens.
#include <string>
#include <vector>

#include "core/video_rewards.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"

namespace plat {
class Button;
class Image;
class SkeletonGraphic;
class Text;
} // namespace plat

class CharacterItem;
class ConfigManager;
class GameController;
class PopupInfor;

class FormGameOver : public FormBase {
public:
    static constexpr int kVideoDoubleCoins = VideoRewards::kDoubleCoins;

    int countMatchShowAds = 0;    // ordinary game overs since the last leave-screen interstitial
    int countMatchAutox2Coin = 0; // game overs since the double-coins offer last showed
    plat::Ref<plat::Text> txtScore, txtBestScore, txtEarnCoin, txtRank;
    plat::Ref<plat::SkeletonGraphic> skeletonChar; // scene reference, not used
    plat::Ref<CharacterItem> charItem;
    plat::Ref<GameController> gameController;      // null: GameController::instance
    plat::Ref<ConfigManager> configManager, configManger; // null: ConfigManager::instance
    plat::Ref<plat::SkeletonGraphic> skeletonPopup; // the result banner
    plat::Ref<plat::GameObject> obj_Data;           // results and buttons, shown 1 s after opening
    plat::Ref<plat::GameObject> btnDoubleCoin;      // the offer's second control, beside the coins
    plat::Ref<plat::GameObject> img_Certificate;    // the doubled-coins certificate (tween id "0" or "1")
    plat::Ref<plat::GameObject> eff1, eff2, eff3, eff4;
    plat::Ref<plat::Image> imgShare;
    std::vector<std::string> sprShares; // element 0 goes on imgShare
    plat::Ref<plat::Button> btnClickInChar; // the offer: a button on the character
    int indexRdMatchShowX2 = 1;             // game overs needed before the next offer
    float TimeToRun = 0.5f, TimeDelay = 0.2f;
    plat::Ref<plat::GameObject> objBg;   // scene reference, not used
    plat::Ref<PopupInfor> popupInfor;    // scene reference, not used

    FormGameOver();

    void OnOpen() override;
    void OnClose() override;
    // The count-up step from `_current` to `_total`.
    virtual int GetDelta(int _total, int _current);

    // Draws the game overs needed before the next offer: 1..countMatchx2CoinFree.
    void RandomIndex();
    // An ordinary game over counts toward the leave-screen interstitial (the match controller
    // calls it before it opens this screen).
    void CountGameOver();
    // Pays the match's coins once more and counts the label up to twice the coins.
    void AddDoubleCoin();

    // Buttons.
    void WatchVideoToX2Coin();
    void OnClickShare();
    void PlayAgain();
    void BackMenu();
    void BackShop();

    // This opening's doubling has been paid.
    bool doubled() const { return doubled_; }

    // Kept for the match's scene builder: BuildFormGameOver under `parent`.
    static FormGameOver& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    GameController* Controller() const;
    ConfigManager* Store() const;
    int MatchCoins() const;
    void DressPreviewClothes();
    void DressPreviewGun();
    void ShowDoubleOffer(bool shown);
    void ShowEffects(bool shown);
    void ShowPackOffer(int pack);
    void LeaveScreenInterstitial();
    void OnBannerEvent(const std::string& name);
    plat::Routine ResultRoutine(float firstWait);
    plat::Routine RedressGunLater();
    plat::Routine CountUp(int coins);
    void WriteDoubled(int value);
    plat::Routine HideCoverAndClose();

    bool bannerHandlerAdded_ = false;
    bool doubled_ = false;
};

// The result screen under `canvas` (hidden): a dimmer over the playfield, the banner and title,
// the dressed preview with the offer button on it, and the results block (score, best, coins,
// rank, the certificate, the offer button, share, PLAY AGAIN, MENU and SHOP).
// (form_game_over_builder.cpp)
FormGameOver& BuildFormGameOver(plat::Scene& scene, plat::GameObject& canvas);
