/*
 * Connects the settings sliders and panels to the hub's audio sources and the stored values.
 * OnOpen fills the sliders from the live volumes, the change handlers write back to the sources,
 * and OnClose stores the slider positions. The statistics and credits panels share SlideIn and
 * SlideOut; a delayed routine, tracked in backToMain_, restores the main panel after a slide-out.
 */
#include "screens/form_setting.hpp"

#include <string>

#include "core/config_manager.hpp"
#include "core/game_constaint.hpp"
#include "platform/anim/tween.hpp"
#include "platform/anim/tween_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "screens/dialog_handler.hpp"
#include "screens/form_menu.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"

namespace {
using Keys = GameConstaint::KeyDataGame;

void SetVolume(const plat::Ref<plat::AudioSource>& source, float volume) {
    if (plat::AudioSource* s = source.get()) s->SetVolume(volume);
}

// A missing source reads as volume 0, so its slider opens at the bottom.
float VolumeOf(const plat::Ref<plat::AudioSource>& source) {
    const plat::AudioSource* s = source.get();
    return s ? s->volume() : 0.f;
}
} // namespace

GameManager* FormSetting::Hub() const {
    if (GameManager* hub = gameManager.get()) return hub;
    return GameManager::instance;
}

void FormSetting::OnOpen() {
    if (GameManager* hub = Hub()) {
        // The sources hold these volumes already: nothing to hand back to them.
        if (plat::Slider* sound = sliderSound.get()) sound->SetValueWithoutNotify(VolumeOf(hub->audioSound));
        // Music volume 0.2 puts the slider at 0.5; SetVolumeMusic and OnClose divide by the same
        // factor to get the volume back.
        if (plat::Slider* music = sliderMusic.get())
            music->SetValueWithoutNotify(VolumeOf(hub->audioMusic) * SettingContent::kMusicScale);
    }
    SetValueStats();
    FormBase::OnOpen();
    ShowMenuLogo(false);
}

// What is stored comes from the sliders, not from the sources. A slider that is missing leaves its
// stored volume untouched.
void FormSetting::OnClose() {
    if (const plat::Slider* music = sliderMusic.get())
        plat::PlayerPrefs::SetFloat(Keys::key_Music, music->value() / SettingContent::kMusicScale);
    if (const plat::Slider* sound = sliderSound.get()) plat::PlayerPrefs::SetFloat(Keys::key_Sound, sound->value());
    RoadUi::PlayClick();
    FormBase::OnClose();
}

void FormSetting::SetValueStats() {
    const ConfigManager* store = ConfigManager::instance;
    if (!store) return;
    // The order must match kStatNames in the builder, since both are paired with txtStats by
    // index.
    const int values[] = {store->HightestScore(), store->EnemiesKilled(), store->MatchPlayed(), store->CountDeath(),
                          store->CoinEarned()};
    for (size_t i = 0; i < txtStats.size(); ++i) RoadUi::SetText(txtStats[i], std::to_string(values[i]));
}

// One slider drives both sound sources, while OnOpen reads its position from audioSound alone.
void FormSetting::SetVolumeSound() {
    const plat::Slider* slider = sliderSound.get();
    GameManager* hub = Hub();
    if (!slider || !hub) return;
    SetVolume(hub->audioSound, slider->value());
    SetVolume(hub->audioSoundSpecial, slider->value());
}

void FormSetting::SetVolumeMusic() {
    const plat::Slider* slider = sliderMusic.get();
    GameManager* hub = Hub();
    if (!slider || !hub) return;
    SetVolume(hub->audioMusic, slider->value() / SettingContent::kMusicScale);
}

void FormSetting::SlideIn(const plat::Ref<plat::RectTransform>& panel) {
    // A return still pending would hide this panel and bring the main one back over it, so it is
    // cancelled first.
    StopCoroutine(backToMain_);
    backToMain_ = {};
    plat::RectTransform* rect = panel.get();
    if (!rect) return;
    rect->gameObject().SetActive(true);
    RoadUi::SetShown(obj_MainPopup, false);
    plat::Tweens::Kill(rect->gameObject());
    Core::Dialog::DialogHandler::RunAnimationYObject(*rect, SettingContent::kPanelShownY, SettingContent::kSlideSeconds);
}

void FormSetting::SlideOut(const plat::Ref<plat::RectTransform>& panel, bool pauseCredits) {
    plat::RectTransform* rect = panel.get();
    if (!rect) return;
    plat::Tweens::Kill(rect->gameObject());
    Core::Dialog::DialogHandler::RunAnimationYObject(*rect, SettingContent::kPanelHiddenY, SettingContent::kSlideSeconds);
    // Only one return may be pending, so an earlier one is stopped before the new one starts.
    StopCoroutine(backToMain_);
    backToMain_ = StartCoroutine(BackToMain(panel, pauseCredits));
}

// The panel handle is taken by value because the routine outlives the call that started it. The
// wait of 1 s is longer than the 0.8 s slide, so the panel has finished moving when it is hidden;
// the credits keep rolling until then.
plat::Routine FormSetting::BackToMain(plat::Ref<plat::RectTransform> panel, bool pauseCredits) {
    co_await plat::Wait(SettingContent::kBackToMainSeconds);
    backToMain_ = {};
    RoadUi::SetObjectShown(panel, false);
    if (pauseCredits)
        if (plat::TweenAnimation* credits = animation_Credits.get()) credits->DOPause();
    RoadUi::SetShown(obj_MainPopup, true);
}

void FormSetting::OpenStats() {
    RoadUi::PlayClick();
    SlideIn(pn_Stats);
}

void FormSetting::CloseStats() {
    RoadUi::PlayClick();
    SlideOut(pn_Stats, false);
}

void FormSetting::OpenCredits() {
    // SlideIn activates the panel first; the credits then start again from the beginning at each
    // opening.
    SlideIn(pn_Credits);
    RestartCredits();
    RoadUi::PlayClick();
}

void FormSetting::CloseCredits() {
    SlideOut(pn_Credits, true);
    RoadUi::PlayClick();
}

void FormSetting::RestartCredits() {
    if (plat::TweenAnimation* credits = animation_Credits.get()) credits->DORestart();
}

// OnOpen hid the logo glow, and this handler is what shows it again.
void FormSetting::OnClickClose() {
    ShowMenuLogo(true);
    Close();
}

void FormSetting::ShowMenuLogo(bool shown) {
    GameManager* hub = Hub();
    if (FormMenu* menu = hub ? hub->formMenu.get() : nullptr) RoadUi::SetShown(menu->effLogo, shown);
}
