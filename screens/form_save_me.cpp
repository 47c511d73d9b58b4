/*
 * Runs the revive offer against a clock. OnOpen raises the price, fills the labels and starts
 * IECountDown, except in two tutorial steps, where the clock is left off. A gem payment or a
 * finished video opens the return count-down; a refusal or a run-out clock moves on to the end of
 * the match, unless another prompt is open. The methods share count, which tells the buttons
 * whether the offer still stands, and gemReborn, the growing price. Closing restores the sound and
 * stops the clock.
 */
#include "screens/form_save_me.hpp"

#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "core/sound_special.hpp"
#include "match/game_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_coundown_return_game.hpp"
#include "screens/form_download.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_steps.hpp"
#include "services/cc_interface.hpp"
#include "shop/popup_not_enough.hpp"

namespace {
constexpr int kGems = 1;
constexpr float kDefaultPriceStep = 0.5f; // the hub's coded indexIncReborn

// Whether a video advert covers the game now: the count-down holds meanwhile, so that the time a
// revive video takes is not taken from the offer.
bool AVideoIsShowing() {
    const CC_Interface* services = CC_Interface::Current;
    return services && services->IsVideoShowing();
}

bool IsOpen(const FormBase* form) { return form && form->isOpened; }

plat::AudioSource* SpecialSource() {
    SoundSpecial* special = SoundSpecial::Instance();
    return special ? special->theaudio.get() : nullptr;
}
} // namespace

ConfigManager* FormSaveMe::Store() const { return configManager ? configManager.get() : ConfigManager::instance; }

// Both the label and the charge go through this conversion, so the player pays the number shown
// even though gemReborn carries fractions.
int FormSaveMe::PriceInGems() const { return plat::SaturatingToInt(gemReborn); }

bool FormSaveMe::Holding() const { return isPauseRun || AVideoIsShowing(); }

void FormSaveMe::OnOpen() {
    isPauseRun = false;
    FormBase::OnOpen();
    RoadUi::SetText(txtCount, std::to_string(kSeconds));
    ++countSave;
    const ConfigManager* store = Store();
    RoadUi::SetText(txtYourGem, kYouHave + std::to_string(store ? store->Gem() : 0));
    // The raise comes before the label is written and stays in gemReborn for later openings: with
    // the 0.5 step, two openings add one full gem.
    gemReborn += CC_Interface::Current ? CC_Interface::Current->indexIncReborn : kDefaultPriceStep;
    const std::string price = "-" + std::to_string(PriceInGems());
    RoadUi::SetText(txtCost, price);
    // The old volume is kept only when it is really lowered, so a volumeCurrent of 0 tells OnClose
    // that there is nothing to restore.
    if (plat::AudioSource* special = SpecialSource(); special && special->volume() > kSpecialVolumeCap) {
        volumeCurrent = special->volume();
        special->SetVolume(kSpecialVolumeCap);
    }
    const int step = TutorialSteps::Current(scene());
    FormTutorial* tutorial = Screens::Find<FormTutorial>(scene());
    if (tutorial && (step == TutorialSteps::kReviveFirst || step == TutorialSteps::kReviveFirst + 1)) {
        tutorial->Open();
        if (plat::GameObject* gem = tutorial->btGem.get(); gem && gem->Child(0) && gem->Child(0)->Child(0))
            if (auto* text = gem->Child(0)->Child(0)->GetComponent<plat::Text>()) text->text = price;
        // No coroutine runs on this path, so count is set by hand; left at 0 from an earlier
        // offer, it would make the gem and video buttons do nothing.
        count = kSeconds;
        tutorial->RenderItem();
        return;
    }
    countDown_ = StartCoroutine(IECountDown());
}

plat::Routine FormSaveMe::IECountDown() {
    count = kSeconds;
    while (count > 0) {
        // A hold is noticed only between the one-second waits: the running wait finishes, then
        // count stays put and the hold is checked again each frame.
        if (Holding()) {
            co_await plat::NextFrame();
            continue;
        }
        // The number drops before the wait: from 3 the label shows 2, 1, 0 with a second after
        // each. During the last of these count is already 0, so paying and watching a video are
        // refused.
        --count;
        RoadUi::SetText(txtCount, std::to_string(count));
        if (SoundSpecial* special = SoundSpecial::Instance()) special->PlaySound(special->sfxCountDown);
        co_await plat::Wait(1);
    }
    // Cleared first because closing calls StopCountDown, which would otherwise stop this very
    // coroutine from inside itself.
    countDown_ = {};
    if (GameController* controller = GameController::instance) {
        // The download prompt is tried only if the rate prompt is not open afterwards, so the two
        // do not come up together.
        controller->CheckShowRate();
        if (!IsOpen(Screens::Find<FormRate>(scene()))) controller->CheckShowDownload();
    }
    EndMatchUnlessPrompted();
    Close();
}

void FormSaveMe::EndMatchUnlessPrompted() {
    // An open rate prompt leads on to the result by itself when it is left, so asking here as well
    // would bring the result up too early.
    if (IsOpen(Screens::Find<FormRate>(scene())) || IsOpen(Screens::Find<FormDownload>(scene()))) return;
    if (GameController* controller = GameController::instance) controller->ShowPopUpGameOver(kGameOverDelay);
}

void FormSaveMe::StopCountDown() {
    if (countDown_) StopCoroutine(countDown_);
    countDown_ = {};
}

void FormSaveMe::CloseButton() {
    if (count > kDeclineFrom) return;
    StopCountDown();
    RoadUi::PlayClick();
    EndMatchUnlessPrompted();
    Close();
}

void FormSaveMe::BtnWatchVideo() {
    if (count <= 0) return;
    RoadUi::PlayClick();
    // The form stays open: the clock holds while the video shows, and the revive itself waits for
    // ReviveByVideo.
    if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(kVideoRevive);
}

bool FormSaveMe::ReviveByVideo() {
    if (!isOpened || count <= 0) {
        plat::Log::Info("revive video completed after the offer ended: no revive");
        return false;
    }
    StopCountDown();
    if (FormCoundownReturnGame* countdown = Screens::Find<FormCoundownReturnGame>(scene())) countdown->Open();
    Close();
    return true;
}

void FormSaveMe::BtnBuyReborn() {
    if (count <= 0) return;
    ConfigManager* store = Store();
    const int price = PriceInGems();
    // A missing store counts as too few gems. Either way nothing is charged, and the flag holds
    // the clock at its current count; OnOpen clears it for the next offer.
    if (!store || store->Gem() < price) {
        PopupNotEnough::Show(scene(), kGems, true);
        isPauseRun = true;
        return;
    }
    store->SetGem(store->Gem() - price);
    if (FormTutorial* tutorial = TutorialSteps::Advance(scene(), TutorialSteps::kReviveGem, TutorialSteps::kThirdMissEnds)) {
        RoadUi::SetShown(tutorial->btGem, false);
        tutorial->Close();
    } else if (CC_Interface* services = CC_Interface::Current) {
        services->LogEventCustom(kUseGemEvent);
    }
    StopCountDown();
    if (FormCoundownReturnGame* countdown = Screens::Find<FormCoundownReturnGame>(scene())) countdown->Open();
    RoadUi::PlayClick();
    Close();
}

void FormSaveMe::OnClose() {
    if (plat::AudioSource* special = SpecialSource()) {
        if (volumeCurrent != 0) special->SetVolume(volumeCurrent);
        special->Stop();
    }
    // Reset so that a later offer that did not lower the volume does not restore this one's value.
    volumeCurrent = 0;
    StopCountDown();
    FormBase::OnClose();
}

FormSaveMe& FormSaveMe::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormSaveMe");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, *parent, "FormSaveMe", {0, 0, 0, 0.7f});
    FormSaveMe& offer = form.AddComponent<FormSaveMe>();
    plat::Ref<FormSaveMe> self = offer.ref<FormSaveMe>();

    plat::GameObject& panel =
        RoadUi::Picture(scene, &form, "panel", RectSpec::Centered(0, 20, 640, 480), "panel_dialog", {0.16f, 0.2f, 0.3f, 0.95f}).gameObject();
    offer.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, kTiming).ref<plat::SlideInOut>());
    RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 180, 560, 70), "CONTINUE?", 52, {1, 0.85f, 0.3f, 1}).bold = true;
    plat::Text& seconds = RoadUi::Label(scene, &panel, "txtCount", RectSpec::Centered(0, 70, 200, 140), "10", 110);
    seconds.bold = true;
    offer.txtCount = seconds.ref<plat::Text>();
    offer.txtYourGem = RoadUi::Label(scene, &panel, "txtYourGem", RectSpec::Centered(0, -30, 400, 44), kYouHave + "0", 28).ref<plat::Text>();

    // The buttons hang from the form, not from the panel, so they do not slide in with it.
    plat::Button& gem = RoadUi::ActionButton(scene, &form, "btnGem", RectSpec::Centered(-150, -110, 240, 96), "", "btn_gem",
                                             RoadUi::Bind(self, [](FormSaveMe& f) { f.BtnBuyReborn(); }));
    RoadUi::Picture(scene, &gem.gameObject(), "imgGem", RectSpec::Centered(-50, 0, 52, 52), "icon_gem");
    plat::Text& cost = RoadUi::Label(scene, &gem.gameObject(), "txtCost", RectSpec::Centered(30, 0, 120, 60), "-1", 40);
    cost.bold = true;
    offer.txtCost = cost.ref<plat::Text>();
    RoadUi::ActionButton(scene, &form, "btnVideo", RectSpec::Centered(150, -110, 240, 96), "FREE", "btn_video",
                         RoadUi::Bind(self, [](FormSaveMe& f) { f.BtnWatchVideo(); }), 36);
    RoadUi::ActionButton(scene, &form, "btnClose", RectSpec::Centered(0, -250, 280, 64), "NO THANKS", "btn_cancel",
                         RoadUi::Bind(self, [](FormSaveMe& f) { f.CloseButton(); }), 26);
    return offer;
}
