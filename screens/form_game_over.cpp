/*
 * Runs the result screen of a match from opening to exit. OnOpen pays the coins and updates the
 * records at once, then ResultRoutine reveals the results after a wait and chooses between
 * doubling, the double-coins offer and the armed preview, followed by the prompts. The match
 * controller's coinEarned is the shared amount: the payout, the doubling and the label read it,
 * and OnClose sets it to zero, so doubling has to come before closing. The counters for the offer
 * and the interstitial live in the form and carry over from one opening to the next.
 */
#include "screens/form_game_over.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/config_manager.hpp"
#include "core/game_constaint.hpp"
#include "core/list_music.hpp"
#include "core/list_sound.hpp"
#include "core/utils.hpp"
#include "match/character_item.hpp"
#include "match/game_controller.hpp"
#include "match/preview_dressing.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/tween_animation.hpp"
#include "platform/anim/tween_audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_download.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_steps.hpp"
#include "services/cc_interface.hpp"
#include "services/game_services.hpp"
#include "shop/form_pack.hpp"

namespace {
using RoadUi::SetShown;

using KDG = GameConstaint::KeyDataGame;

// Form ids that BackMenu and BackShop hand to the hub's IEDelayStart.
constexpr int kFormMenu = 1, kFormShop = 2;

std::string Money(int amount) { return Core::Util::Utils::ConvertToMoneyString(std::to_string(amount)); }

using RoadUi::SetText;



} // namespace

FormGameOver::FormGameOver() = default;

// The wired reference wins and the global instance is the fallback. Both can be null, so callers
// test the result.
GameController* FormGameOver::Controller() const {
    if (GameController* c = gameController.get()) return c;
    return GameController::instance;
}

ConfigManager* FormGameOver::Store() const {
    if (ConfigManager* c = configManager.get()) return c;
    return ConfigManager::instance;
}

// Read afresh at each call, so the answer follows coinEarned; without a controller it is 0.
int FormGameOver::MatchCoins() const {
    const GameController* controller = Controller();
    return controller ? controller->coinEarned : 0;
}

void FormGameOver::OnOpen() {
    const plat::PlayerPrefs::Batch batch; // the match's records and payout are saved together
    GameController* controller = Controller();
    ConfigManager* store = Store();
    const int score = controller ? controller->score : 0;
    const int coins = MatchCoins();
    Record("Open score=" + std::to_string(score) + " coins=" + std::to_string(coins));
    // Rearms the once-per-opening guard that AddDoubleCoin tests.
    doubled_ = false;

    // Read before the new score is stored, since both the comparison and the label below need the
    // old record.
    const int best = plat::PlayerPrefs::GetInt(KDG::key_HightScore, 0);
    SetText(txtScore, std::to_string(score));
    if (store) {
        // The thresholds add up: a score of 2100 raises the 1000, 1500 and 2000 counters by one
        // each and leaves 2500 alone. SaturatingAdd keeps a full counter at its limit instead of
        // overflowing.
        if (score >= 1000) store->SetMatchPoint1000(plat::SaturatingAdd(store->MatchPoint1000(), 1));
        if (score >= 1500) store->SetMatchPoint1500(plat::SaturatingAdd(store->MatchPoint1500(), 1));
        if (score >= 2000) store->SetMatchPoint2000(plat::SaturatingAdd(store->MatchPoint2000(), 1));
        if (score >= 2500) store->SetMatchPoint2500(plat::SaturatingAdd(store->MatchPoint2500(), 1));
        // The daily best follows every match that beats it, so its daily task can progress.
        if (score > store->ScoreMax()) store->SetScoreMax(score);
    }
    // Strictly greater, so equalling the record writes nothing and shows the stored best.
    if (score > best) {
        plat::PlayerPrefs::SetInt(KDG::key_HightScore, score);
        SetText(txtBestScore, std::to_string(score));
        if (store) store->SetHightestScore(score);
    } else {
        SetText(txtBestScore, std::to_string(best));
    }
    SetText(txtEarnCoin, RoadContent::kEarnPrefix + std::to_string(coins));
    if (store) store->GrantCoins(coins);

    FormBase::OnOpen();

    if (GameServices* leaderboard = GameServices::current) leaderboard->RankManager();
    if (plat::Image* share = imgShare.get(); share && !sprShares.empty()) share->sprite = sprShares[0];
    if (plat::SkeletonGraphic* banner = skeletonPopup.get()) {
        // The banner outlives a single opening, so adding the handler each time would make
        // OnBannerEvent run several times per event. The handler holds a handle instead of a raw
        // this and does nothing once the form is gone.
        if (!bannerHandlerAdded_) {
            plat::Ref<FormGameOver> self = ref<FormGameOver>();
            banner->AnimationState().Event.Add([self](plat::TrackEntry&, const plat::AnimationEvent& e) {
                if (FormGameOver* form = self.get()) form->OnBannerEvent(e.name);
            });
            bannerHandlerAdded_ = true;
        }
    }
    ListSound* sounds = ListSound::Instance();
    if (ListMusic* music = ListMusic::Instance(); music && sounds) music->PlaySound(sounds->gameOver);
    // Fades the music to the controller's current volume; without a controller the target is the
    // volume the source already has.
    if (GameManager* hub = GameManager::instance)
        if (plat::AudioSource* source = hub->audioMusic.get())
            plat::DOFade(*source, controller ? controller->volumecurrent : source->volume(), RoadContent::kMusicFade);
    if (plat::SkeletonGraphic* banner = skeletonPopup.get()) banner->AnimationState().SetAnimation(0, "idle2", false);
    StartCoroutine(ResultRoutine(RoadContent::kResultFirstWait));
    if (FormTutorial* tutorial = Screens::Find<FormTutorial>(scene())) tutorial->ResumeOnResult();
}

// Reacts to the banner's "attack_1" event only. The source is stopped and its loop flag cleared
// before the gun sound is requested, so a looping sound does not run on.
void FormGameOver::OnBannerEvent(const std::string& name) {
    if (name != "attack_1") return;
    ListSound* sounds = ListSound::Instance();
    if (!sounds) return;
    if (plat::AudioSource* source = sounds->audio.get()) {
        source->Stop();
        source->loop = false;
    }
    sounds->PlaySound(sounds->gunInGameOver);
}

// Each wait splits the reveal into a step: results and preview first, then effects and prompts.
// Objects are looked up again after a wait because they may have gone in the meantime.
plat::Routine FormGameOver::ResultRoutine(float firstWait) {
    co_await plat::Wait(firstWait);
    SetShown(obj_Data, true);
    DressPreviewClothes();
    // A stored 1 means the doubling is owned, so it is paid without an offer and the offer counter
    // stays as it is.
    if (plat::PlayerPrefs::GetInt(KDG::keyBuyDoubleCoin, 0) == 1) {
        AddDoubleCoin();
    } else {
        countMatchAutox2Coin = plat::SaturatingAdd(countMatchAutox2Coin, 1);
        // With indexRdMatchShowX2 at 3, the first two game overs dress the gun and the third makes
        // the offer. A match without coins still counts but never offers, so the offer stays due
        // for the next match that earned some.
        if (MatchCoins() <= 0 || countMatchAutox2Coin < indexRdMatchShowX2) {
            DressPreviewGun();
        } else {
            // Draws the next interval; together with the counter reset below this starts a new
            // cycle.
            RandomIndex();
            if (CharacterItem* preview = charItem.get())
                if (plat::SkeletonGraphic* figure = preview->skeletonCharacter.get())
                    figure->AnimationState().SetAnimation(0, "Idle2", true);
            ShowDoubleOffer(true);
            countMatchAutox2Coin = 0;
        }
    }
    co_await plat::Wait(RoadContent::kResultEffectsWait);
    ShowEffects(true);
    GameController* controller = Controller();
    if (controller) controller->CheckShowDownload();
    ConfigManager* store = Store();
    if (store) {
        // The counts rise before the download check, so a match that ends in the download prompt
        // still counts toward the pack offers. Bought packs stop counting.
        if (store->BoughtPack1() != 1) store->SetCountShowPack1(plat::SaturatingAdd(store->CountShowPack1(), 1));
        if (store->BoughtPack2() != 1) store->SetCountShowPack2(plat::SaturatingAdd(store->CountShowPack2(), 1));
        if (store->BoughtPack3() != 1) store->SetCountShowPack3(plat::SaturatingAdd(store->CountShowPack3(), 1));
    }
    const FormDownload* download = Screens::Find<FormDownload>(scene());
    if (download && download->isOpened) co_return;
    const CC_Interface* services = CC_Interface::Current;
    if (store && services) {
        // Equality, not "at least": a pack is offered at the match where its count reaches the
        // configured number, not at every later one. Offering the third pack sets all three counts
        // to zero and restarts the cycle.
        if (store->CountShowPack1() == services->timesShowPack1Ingame && store->BoughtPack1() != 1) ShowPackOffer(0);
        if (store->CountShowPack2() == services->timesShowPack2Ingame && store->BoughtPack2() != 1) ShowPackOffer(1);
        if (store->CountShowPack3() == services->timesShowPack3Ingame && store->BoughtPack3() != 1) {
            ShowPackOffer(2);
            store->SetCountShowPack1(0);
            store->SetCountShowPack2(0);
            store->SetCountShowPack3(0);
        }
    }
    // Looked up after the offers, so a pack opened just above holds back the rate prompt.
    const FormPack* pack = Screens::Find<FormPack>(scene());
    const bool packOpen = pack && pack->isOpened;
    if (!packOpen && controller) controller->CheckShowRate();
}

// idPack and isOffTab are set before Open so that the form has them while opening. The effects are
// switched off first and are not switched back on here.
void FormGameOver::ShowPackOffer(int pack) {
    FormPack* form = Screens::Find<FormPack>(scene());
    if (!form) return;
    form->idPack = pack;
    ShowEffects(false);
    form->isOffTab = true;
    form->Open();
}

void FormGameOver::CountGameOver() { countMatchShowAds = plat::SaturatingAdd(countMatchShowAds, 1); }

// Range leaves out its upper end, so an interval of 5 gives 0 to 4 and, after adding one, 1 to 5.
// Without the service hub the interval is 5.
void FormGameOver::RandomIndex() {
    const CC_Interface* services = CC_Interface::Current;
    const int interval = services ? services->countMatchx2CoinFree : 5;
    indexRdMatchShowX2 = plat::Random::Range(0, interval) + 1;
}

// Reached from ResultRoutine when doubling is owned; the flag is set before anything is paid, so a
// repeated call in the same opening only logs.
void FormGameOver::AddDoubleCoin() {
    if (doubled_) {
        plat::Log::Info("double coins already taken on this result screen");
        return;
    }
    doubled_ = true;
    // The offer branch of ResultRoutine plays "Idle2" instead of dressing the gun, so that name
    // shows the gun is still to be put on.
    if (CharacterItem* preview = charItem.get())
        if (plat::SkeletonGraphic* figure = preview->skeletonCharacter.get();
            figure && figure->AnimationState().CurrentAnimationName(0) == "Idle2")
            DressPreviewGun();
    ShowDoubleOffer(false);
    if (plat::GameObject* certificate = img_Certificate.get()) {
        certificate->SetActive(true);
        if (auto* tween = certificate->GetComponent<plat::TweenAnimation>(); tween && (tween->id == "0" || tween->id == "1"))
            tween->DORestart();
    }
    const int coins = MatchCoins();
    // The whole second payment is made here; CountUp only animates the label.
    if (ConfigManager* store = Store()) store->GrantCoins(coins);
    StartCoroutine(CountUp(coins));
}

// Divides the distance by TimeToRun / TimeDelay, 2.5 with the defaults: a distance of 100 gives a
// step of 40. The clamp keeps the step at 1 or more, so CountUp always advances, and no larger
// than the distance. A zero distance returns early, as clamp needs its low bound not above its
// high one.
int FormGameOver::GetDelta(int _total, int _current) {
    const int d = std::abs(_total - _current);
    if (d == 0) return 1;
    // Rounded to the nearest integer, halves to even.
    const float steps = TimeToRun / TimeDelay;
    const int step = static_cast<int>(std::nearbyint(static_cast<float>(d) / steps));
    return std::clamp(step, 1, d);
}

// For 100 coins the label goes 140, 180, 200, the last step being cut from 220.
plat::Routine FormGameOver::CountUp(int coins) {
    const int target = 2 * coins;
    const int step = GetDelta(target, coins);
    int value = coins;
    while (value < target) {
        co_await plat::Wait(RoadContent::kCountUpStep);
        value = std::clamp(value + step, 0, target);
        WriteDoubled(value);
    }
    // Needed for zero coins, where the loop never runs and the label would keep its undoubled
    // text.
    WriteDoubled(value);
}

void FormGameOver::WriteDoubled(int value) {
    SetText(txtEarnCoin, RoadContent::kEarnDoubledOpen + Money(value) + RoadContent::kEarnDoubledClose);
}

void FormGameOver::DressPreviewClothes() {
    CharacterItem* preview = charItem.get();
    const ConfigManager* store = Store();
    if (!preview || !store) return;
    DressClothesFromStore(*preview, *store);
}

// Dresses the gun at once and again after a short wait through RedressGunLater.
void FormGameOver::DressPreviewGun() {
    CharacterItem* preview = charItem.get();
    const ConfigManager* store = Store();
    if (!preview || !store) return;
    DressGunFromStore(*preview, *store);
    StartCoroutine(RedressGunLater());
}

plat::Routine FormGameOver::RedressGunLater() {
    co_await plat::Wait(RoadContent::kRedressGun);
    CharacterItem* preview = charItem.get();
    const ConfigManager* store = Store();
    if (preview && store) DressGunFromStore(*preview, *store);
}

// Both controls that ask for the video switch together, so neither stays usable after the
// doubling.
void FormGameOver::ShowDoubleOffer(bool shown) {
    if (plat::Button* button = btnClickInChar.get()) button->gameObject().SetActive(shown);
    SetShown(btnDoubleCoin, shown);
}

void FormGameOver::ShowEffects(bool shown) {
    for (auto* e : {&eff1, &eff2, &eff3, &eff4}) SetShown(*e, shown);
}

// Only asks for the video; the coins are paid by AddDoubleCoin.
void FormGameOver::WatchVideoToX2Coin() {
    RoadUi::PlayClick();
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(kVideoDoubleCoins);
}

void FormGameOver::OnClickShare() {
    ConfigManager* store = Store();
    if (!store) return;
    store->SetCountShare(plat::SaturatingAdd(store->CountShare(), 1));
    store->SetSM_shareGame(plat::SaturatingAdd(store->SM_shareGame(), 1));
}

// The reset comes before the new intro. The form stays open under the loading cover until
// HideCoverAndClose ends the wait, and this path leaves the interstitial count untouched.
void FormGameOver::PlayAgain() {
    RoadUi::PlayClick();
    if (GameController* controller = Controller()) {
        controller->ResetGame();
        controller->StartIntro();
    }
    if (GameManager* hub = GameManager::instance) SetShown(hub->hudLoadingTry, true);
    StartCoroutine(HideCoverAndClose());
}

plat::Routine FormGameOver::HideCoverAndClose() {
    co_await plat::Wait(RoadContent::kLoadingCoverSeconds);
    if (GameManager* hub = GameManager::instance) SetShown(hub->hudLoadingTry, false);
    Close();
}

// The hub opens the menu after timeMoveOut, while this form closes straight away.
void FormGameOver::BackMenu() {
    RoadUi::PlayClick();
    if (GameController* controller = Controller()) controller->ResetGame();
    if (GameManager* hub = GameManager::instance) {
        SetShown(hub->bg, true);
        hub->IEDelayStart(timeMoveOut, kFormMenu);
    }
    LeaveScreenInterstitial();
    Close();
}

void FormGameOver::BackShop() {
    RoadUi::PlayClick();
    if (GameManager* hub = GameManager::instance) {
        SetShown(hub->bg, true);
        hub->IEDelayStart(timeMoveOut, kFormShop);
        if (GameController* controller = Controller()) controller->ResetGame();
        // Up to and including step kShopAdsAfter the shop exit skips the interstitial; its count
        // is kept for a later exit.
        if (TutorialSteps::Current(scene()) > TutorialSteps::kShopAdsAfter) LeaveScreenInterstitial();
    } else if (GameController* controller = Controller()) {
        controller->ResetGame();
    }
    Close();
}

// With a configured count of 3, an exit after two game overs returns and keeps the count; after
// the third it shows the ad and starts again from zero.
void FormGameOver::LeaveScreenInterstitial() {
    const CC_Interface* services = CC_Interface::Current;
    if (!services || services->checkShowAdsWhen != 1 || countMatchShowAds < services->countMatchShowAds) return;
    if (GameManager* hub = GameManager::instance) hub->ShowAds();
    countMatchShowAds = 0;
}

// Puts back the hidden state the next opening starts from: ResultRoutine reveals the results block
// again, and the blank rank keeps an old one from showing.
void FormGameOver::OnClose() {
    if (GameController* controller = Controller()) controller->coinEarned = 0;
    SetShown(obj_Data, false);
    ShowDoubleOffer(false);
    SetShown(img_Certificate, false);
    ShowEffects(false);
    SetText(txtRank, "");
    ListSound* sounds = ListSound::Instance();
    if (ListMusic* music = ListMusic::Instance(); music && sounds) music->PlaySound(sounds->audioMusic);
    FormBase::OnClose();
}
