/*
 * Drives a boss figure of the menu. OnEnable draws rd and starts the run animation, Update reacts
 * to the figure's x with a warning and an animation change, and OnHandlerKillBoss settles a kill.
 * Depending on rd the kill pays a coin, offers a video or just plays the shot; then the figure is
 * put back and either the tutorial moves on or the menu spawns the next boss. rd must therefore
 * stay unchanged between OnEnable and the kill.
 */
#include "match/enemy_in_menu.hpp"

#include <stdexcept>

#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "core/stored_keys.hpp"
#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/anim/tween.hpp"
#include "platform/anim/tween_audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/pool.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_watch_video.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_steps.hpp"
#include "services/cc_interface.hpp"

namespace {
constexpr float kEnemySoundFade = 0.2f;

FormMenu* Menu(const plat::Scene& scene) { return Screens::Find<FormMenu>(scene); }

void ShowObject(plat::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void EnemyInMenu::Awake() {
    if (!rect)
        if (auto* own = GetComponent<plat::RectTransform>()) rect = own->ref<plat::RectTransform>();
}

GameManager* EnemyInMenu::Hub() const { return gameManager ? gameManager.get() : GameManager::instance; }

// The marker is found by its place among the children, so it has to remain the first child.
plat::GameObject* EnemyInMenu::GoldMarker() { return gameObject().Child(0); }

void EnemyInMenu::OnEnable() {
    rd = plat::Random::Range(0, kDraws);
    plat::SkeletonGraphic* figure = skeletonGraphic.get();
    if (!figure) return;
    // OnEnable runs each time the boss is shown. Without this flag the callbacks would pile up,
    // and one "attack_1" event would play the sound several times.
    if (!handlersAdded_) {
        handlersAdded_ = true;
        // The callbacks hold a handle instead of `this`, so they do nothing once the boss is gone.
        plat::Ref<EnemyInMenu> self = ref<EnemyInMenu>();
        figure->AnimationState().Complete.Add([self](plat::TrackEntry& entry) {
            EnemyInMenu* boss = self.get();
            if (!boss || entry.animationName != "run_1") return;
            if (plat::SkeletonGraphic* f = boss->skeletonGraphic.get()) f->AnimationState().SetAnimation(0, "run_2", true);
            boss->isChangeAnim = false;
        });
        figure->AnimationState().Event.Add([self](plat::TrackEntry&, const plat::AnimationEvent& event) {
            if (EnemyInMenu* boss = self.get(); boss && event.name == "attack_1") boss->PlayAtSoundVolume(boss->audioSource.get());
        });
    }
    if (!isBoss1) return;
    try {
        const bool gold = rd == kGoldDraw;
        // A null result counts as a failure: it is logged, the boss stays in use, and the gold
        // marker is not switched on.
        if (!figure->AnimationState().SetAnimation(0, gold ? "boos_run_2" : "boos_run_1", true))
            throw std::runtime_error("no run animation");
        if (gold) ShowObject(GoldMarker(), true);
    } catch (const std::exception& e) {
        plat::Log::Info("menu boss ", name(), ": ", e.what());
    }
}

void EnemyInMenu::OnDisable() {
    isChangeAnim = false;
    isMoveBack = false;
}

void EnemyInMenu::Update() {
    plat::RectTransform* r = rect.get();
    if (!r) return;
    const float x = r->anchoredPosition.x;
    plat::GameObject* icon = effIcon.get();
    if (x < kWarnX && !isMoveBack) {
        // The icon's inactive state doubles as the "not warned yet" flag, so the sound plays once
        // and not on every frame below kWarnX. Without an icon there is no sound either.
        if (icon && !icon->activeSelf()) {
            icon->SetActive(true);
            if (FormMenu* menu = Menu(scene())) PlayAtSoundVolume(menu->audioEnemy.get());
        }
    }
    if (isMoveBack && x > kWarnX) RoadUi::SetShown(effIcon, false);
    // Without isChangeAnim, "run_1" would restart on every frame below kSwitchX and never reach
    // the Complete callback that goes on to "run_2".
    if (isBoss2 && !isChangeAnim && x < kSwitchX) {
        if (plat::SkeletonGraphic* figure = skeletonGraphic.get()) figure->AnimationState().SetAnimation(0, "run_1", false);
        isChangeAnim = true;
    }
}

void EnemyInMenu::PlayAtSoundVolume(plat::AudioSource* source) {
    if (!source) return;
    const ListSound* sounds = ListSound::Instance();
    // The volume is copied at each play, so a change to the shared source is heard from the next
    // sound on. Without a shared source the current volume stays.
    if (const plat::AudioSource* shared = sounds ? sounds->audio.get() : nullptr) source->SetVolume(shared->volume());
    source->Play();
}

plat::Text* EnemyInMenu::ShowCoinBurst(float x) {
    if (!effCoin) return nullptr;
    plat::GameObject& burst = scene().pool().Spawn(effCoin, {0, 0, 0}, parentPos ? &parentPos->gameObject() : nullptr,
                                                      plat::Vec3{kBurstScale, kBurstScale, kBurstScale});
    if (auto* figure = burst.GetComponent<plat::SkeletonGraphic>()) figure->AnimationState().SetAnimation(0, kBurstAnimation, false);
    if (auto* place = burst.GetComponent<plat::RectTransform>()) place->anchoredPosition = {x, 0};
    plat::GameObject* first = burst.Child(0);
    plat::Text* text = first ? first->GetComponent<plat::Text>() : nullptr;
    // txtCoin is replaced or emptied for each new burst, so SetCoinText does not write into an
    // earlier one.
    txtCoin = text ? text->ref<plat::Text>() : plat::Ref<plat::Text>();
    return text;
}

void EnemyInMenu::SetCoinText(const std::string& text) {
    if (plat::Text* t = txtCoin.get()) t->text = text;
}

void EnemyInMenu::PlayShotSound() {
    if (ListSound* sounds = ListSound::Instance()) sounds->PlaySound(ListSound::Entry(sounds->lstAudioGun, kShotClip, "lstAudioGun"));
}

void EnemyInMenu::OnHandlerKillBoss() {
    // Running tweens are stopped first; otherwise they could go on moving the figure after PutBack
    // has set its home position.
    plat::Tweens::Kill(gameObject());
    plat::RectTransform* r = rect.get();
    // The position is read before PutBack changes it, so the burst appears where the boss was hit.
    // The burst also has to exist before the branches below set its text.
    const float x = r ? r->anchoredPosition.x : 0;
    ShowCoinBurst(x);

    FormMenu* menu = Menu(scene());
    if (CharacterItem* preview = menu ? menu->charItem.get() : nullptr) {
        preview->SetAniDorlak();
        preview->ResetAni();
    }
    if (plat::AudioSource* enemySound = menu ? menu->audioEnemy.get() : nullptr) plat::DOFade(*enemySound, 0, kEnemySoundFade);
    RoadUi::SetShown(effIcon, false);

    const int step = TutorialSteps::Current(scene());
    // A gold draw on isBoss1 offers the video once the tutorial is past kVideoAfterStep and pays a
    // coin before that. A gold draw on another boss, or without a menu, simply pays the coin.
    if (rd == kGoldDraw && isBoss1 && menu) {
        menu->posEnemyWhenDie = r ? r->anchoredPosition : plat::Vec2{};
        menu->isHaveGoldKillEnemy = true;
        if (step > kVideoAfterStep) OfferVideo();
        else PayCoin();
    } else if (rd == kGoldDraw || rd < kCoinDrawsBelow) {
        PayCoin();
    } else {
        SetCoinText("");
        PlayShotSound();
    }

    PutBack();
    if (menu) menu->idBossShow = 0;
    plat::GameObject* parent = gameObject().parent();
    // A boss under the tutorial's parent advances the step instead of asking for a new spawn. If
    // Advance returns null no form is opened, but the parent is hidden all the same.
    if (parent && parent->name() == kTutorialParent) {
        if (FormTutorial* tutorial = TutorialSteps::Advance(scene(), step, step + 1)) {
            tutorial->Open();
            tutorial->RenderItem();
        }
        parent->SetActive(false);
    } else if (menu) {
        menu->SpawnEnemy();
    }
    gameObject().SetActive(false);
}

void EnemyInMenu::PayCoin() {
    SetCoinText("+1 Coin");
    if (FormMenu* menu = Menu(scene())) menu->isHaveGoldKillEnemy = true;
    if (ConfigManager* store = ConfigManager::instance) store->SetCoin(store->Coin() + 1);
    PlayShotSound();
}

void EnemyInMenu::OfferVideo() {
    SetCoinText("");
    ShowObject(GoldMarker(), false);
    // The first kill that gets here opens the popup, and later ones go straight to the ad. The
    // flag is stored before the popup opens, so closing it without watching still counts as the
    // first time.
    if (plat::PlayerPrefs::GetInt(StoredKeys::FirstVideoKill, 0) != 0) {
        if (CC_Interface* services = CC_Interface::Current) services->ShowVideoAd(kVideoMenuBoss);
        return;
    }
    plat::PlayerPrefs::SetInt(StoredKeys::FirstVideoKill, 1);
    if (PopupWatchVideo* popup = popupWatchVideo.get()) popup->Open();
}

void EnemyInMenu::PutBack() {
    // Undoes what a walk changes (place, mirroring, both flags), so the next one starts from the
    // same state.
    if (plat::RectTransform* r = rect.get()) r->anchoredPosition = {kHomeX, kHomeY};
    if (plat::SkeletonGraphic* figure = skeletonGraphic.get()) figure->skeleton().flipX = false;
    isChangeAnim = false;
    isMoveBack = false;
}
