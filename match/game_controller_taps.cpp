// Taps on the six target positions: the intro tap, hits with their points, coins and kill
// follow-ups, misses and the third miss, shot sounds and the pairing of near-simultaneous shots.
#include <string>

#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "match/enemy.hpp"
#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "core/gun_rules.hpp"
#include "match/match_effects.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/tutorial_steps.hpp"

namespace {

constexpr float kSecondFollowUpAfter = 1.5f; // after the third miss
// Counted from the second follow-up, not from the third miss: with no landed shot the match ends
// roughly 1.5 + 3 = 4.5 seconds after that miss.
constexpr float kForcedEndAfter = 3;         // after the second follow-up, without a landed shot
// Seconds the first tap waits for a partner before its shot animation plays.
constexpr float kPairWindow = 0.02f;
constexpr int kThiefCoins = 5;
constexpr int kHundredCoins = 10;
constexpr float kFollowUpAfter = 20; // seconds of play before kills bring follow-ups

// Points and pop-up entry by reaction time: 4 up to 0.4 s, 3 up to 0.7 s, 2 up to 1.0 s, else 1.
int PointsFor(float reaction) {
    if (reaction <= 0.4f) return 4;
    if (reaction <= 0.7f) return 3;
    if (reaction <= 1.0f) return 2;
    return 1;
}

} // namespace

// Two flags give three states: before the intro kill a tap goes to IntroTap, during scoring play
// it is a hit or a miss, and with the intro done but play stopped it is dropped. SpawnerAt rejects
// ids outside 0..5, which keeps the later click[id + 1] inside its eight entries.
void GameController::OnClickBtnTarget(int id) {
    if (!isStarted && isIntroed) return; // after the third miss and after the end
    if (!isIntroed) {
        IntroTap(id);
        return;
    }
    if (isMissed) return;
    const EnemySpawner* spawner = SpawnerAt(id);
    if (!spawner) return;
    if (!spawner->OnActive) Miss(id);
    else Hit(id);
}

// A tap without a standing enemy costs nothing here, unlike in scoring play. The spawner is
// released first, and isIntroed is set before StartGame, so later taps no longer come this way.
void GameController::IntroTap(int id) {
    EnemySpawner* spawner = SpawnerAt(id);
    if (!spawner || !spawner->OnActive || TutorialSteps::Current(scene()) == TutorialSteps::kIntroEnemy) return;
    Enemy* enemy = spawner->objEnemyOpen.get();
    if (!enemy) return; // nobody stands there
    if (idGunInGame == 1) SpawnEffect(objPaint, &enemy->gameObject(), objParentPaint.get(), false);
    spawner->isSpawned = false;
    spawner->OnActive = false;
    if (plat::GameObject* dimmer = frameBlack.get(); dimmer && dimmer->activeInHierarchy()) {
        for (size_t i = 0; i < 2; ++i)
            if (plat::GameObject* hint = enemy->gameObject().Child(i)) hint->SetActive(false);
        plat::Log::Info("idtut = ", TutorialSteps::Current(scene()));
        TutorialSteps::Advance(scene(), TutorialSteps::kIntroTap, TutorialSteps::kThirdMissEnds);
        dimmer->SetActive(false);
    }
    PlayOnBank(&ListSound::fight);
    // The comparison becomes 0 or 1: positions 0 to 2 sound on the left, 3 to 5 on the right.
    PlaySoundGun(id > 2);
    isIntroed = true;
    enemy->Die(0);
    idClick = id;
    click[static_cast<size_t>(id + 1)] = true;
    setAni(id + 1);
    StartGame();
}

plat::GameObject* GameController::PositionButton(int position) const {
    if (position < 0 || position >= static_cast<int>(lst_BtnPos.size())) return nullptr;
    plat::Button* button = lst_BtnPos[static_cast<size_t>(position)].get();
    return button ? &button->gameObject() : nullptr;
}

// A miss does not set its click flag. It can therefore be the first half of a pair, but as a
// second tap it adds nothing: with pos1 = 2 pending, a miss at target 4 finds click[5] false and
// the shot stays "20".
void GameController::Miss(int id) {
    countMiss = plat::SaturatingAdd(countMiss, 1);
    PlayOnBank(&ListSound::miss);
    SpawnEffect(objMiss, PositionButton(id), objcharText.get(), true);
    idClick = id;
    setAni(id + 1);
    ChangeMiss(countMiss);
    // Equality rather than "at least" makes the ending below run for the third miss alone.
    if (countMiss != 3) return;
    isMissed = true;
    GameOver(0);
    const int p = plat::Random::Range(0, 6);
    if (EnemySpawner* follow = SpawnerAt(p)) follow->TimeSpawn = 0.2f;
    Send(GameConstaint::KeyEvent::SpawnEnemy, std::to_string(p));
}

// Adds up frame time since the third miss. Past the limit it sends the second follow-up enemy,
// unless a shot has already ended the match, and then clears isMissed and the timer together so
// the next third miss counts from zero.
void GameController::AfterMissStep() {
    timeCheckMissed += plat::Time::deltaTime();
    if (timeCheckMissed <= kSecondFollowUpAfter) return;
    if (!isGameOver) {
        const int p = plat::Random::Range(0, 6);
        if (EnemySpawner* follow = SpawnerAt(p)) follow->TimeSpawn = 0.01f;
        Send(GameConstaint::KeyEvent::SpawnEnemy, std::to_string(p));
        // Stopping an earlier check leaves one forced end pending at a time.
        if (missedEndCheck_) StopCoroutine(missedEndCheck_);
        missedEndCheck_ = StartCoroutine(IEEndAfterMissed(matchNumber_));
    }
    isMissed = false;
    timeCheckMissed = 0;
}

plat::Routine GameController::IEEndAfterMissed(int match) {
    co_await plat::Wait(kForcedEndAfter);
    // The routine is past its wait, so the handle is dropped and AfterMissStep will not try to
    // stop it.
    missedEndCheck_ = {};
    // Three cases cancel the forced end: a reset raised the match number, a landed shot already
    // ended the match, or scoring play is running again.
    if (match != matchNumber_ || isGameOver || isStarted) co_return;
    plat::Log::Info("GameController: no enemy shot after the third miss; the match ends");
    GameOver(1);
}

void GameController::Hit(int id) {
    EnemySpawner* spawner = SpawnerAt(id);
    if (!spawner) return;
    // Released before the enemy is looked up, so a position whose enemy has gone is freed too;
    // that tap still makes the shot sound but earns nothing.
    spawner->isSpawned = false;
    spawner->OnActive = false;
    PlaySoundGun(id > 2);
    Enemy* enemy = spawner->objEnemyOpen.get();
    if (!enemy) return; // a thief fled from here

    // A thief pays coins but adds no kill, points or paint. It still shares the animation, death
    // and follow-up steps below.
    if (enemy->isThief) {
        PlaySpecial(&ListSound::dropCoinThief);
        coinEarned = plat::SaturatingAdd(coinEarned, kThiefCoins);
        ShowCoinMessage("You get 5 coins!");
    } else {
        killed = plat::SaturatingAdd(killed, 1);
        ConfigManager* store = Store();
        if (!isModeTry && store) store->SetEnemiesKilled(plat::SaturatingAdd(store->EnemiesKilled(), 1));
        if (idGunInGame == 1 && !isModeTry) SpawnEffect(objPaint, &enemy->gameObject(), objParentPaint.get(), false);
        const int points = PointsFor(enemy->timeMakeScore);
        score = plat::SaturatingAdd(score, points);
        if (points - 1 < static_cast<int>(lsttxtScore.size()))
            SpawnEffect(lsttxtScore[static_cast<size_t>(points - 1)], PositionButton(id), objcharText.get(), true);
        HundredBonus();
        if (!isModeTry) {
            // Separate tests, so a score of 2000 reaches both 33 and 34. The calls repeat on later
            // hits above a limit.
            if (score >= 1000) RevealAchievement(33);
            if (score >= 2000) RevealAchievement(34);
            if (score >= 5000) RevealAchievement(35);
        }
    }

    if (auto* label = txt_Score.get()) label->text = std::to_string(score);
    idClick = id;
    click[static_cast<size_t>(id + 1)] = true;
    setAni(id + 1);
    enemy->Die(0);

    // The three draws are independent, so a follow-up is tried with chance 1/2 + 1/8 + 3/32, about
    // 72 percent. Drawing the position just shot then cancels it under the first rule.
    if (timePlay > kFollowUpAfter &&
        (plat::Random::Range(0, 2) == 1 || plat::Random::Range(0, 4) == 2 || plat::Random::Range(0, 4) == 3)) {
        if (isCheckFollowVer2) {
            const int s = plat::Random::Range(0, 6);
            if (s != id) SpawnEnemyFollowVer2(s);
        } else {
            SpawnByKill(timePlay);
        }
    }
}

// A hit adds at most 4, so crossing a hundred lands on a remainder of 0 to 3: 99 + 4 gives 103.
// Paying at 101 moves scoreCurrent to 200, so a further hit to 103 does not pay again.
void GameController::HundredBonus() {
    if (score < 100 || score < scoreCurrent || score % 100 > 3) return;
    PlaySpecial(&ListSound::dropCoinThief);
    coinEarned = plat::SaturatingAdd(coinEarned, kHundredCoins);
    ShowCoinMessage("You get 10 coins!");
    scoreCurrent = score - score % 100 + 100;
}

// The callers add the coins first, so a missing template or anchor loses just the message.
void GameController::ShowCoinMessage(const std::string& text) {
    plat::GameObject* message = nullptr;
    if (objGetCoins && objPosSpawnTextCoin)
        message = &scene().pool().Spawn(objGetCoins, objPosSpawnTextCoin->transform().position(), objcharText.get(),
                                        plat::Vec3{1, 1, 1});
    if (!message) return;
    if (auto* effect = message->GetComponent<effTextGetCoin>())
        if (plat::Text* label = effect->txt.get()) label->text = text;
}

void GameController::SpawnEffect(const plat::Template& t, plat::GameObject* at, plat::GameObject* parent,
                                 bool unitScale) {
    if (!t || !at) return;
    const plat::Vec3 where = at->transform().position();
    if (unitScale) scene().pool().Spawn(t, where, parent, plat::Vec3{1, 1, 1});
    else scene().pool().Spawn(t, where, parent);
}

// Takes the miss count, not a position: miss 1 reddens mark 0. Counts beyond the list are ignored.
void GameController::ChangeMiss(int id) {
    const int index = id - 1;
    if (index < 0 || index >= static_cast<int>(lst_ImgHealth.size())) return;
    if (plat::Image* mark = lst_ImgHealth[static_cast<size_t>(index)].get()) mark->color = plat::Color{1, 0, 0, 1};
}

// --- Shot sounds ---

void GameController::PlaySoundGun(int id) {
    ListSound* bank = Bank();
    if (!bank) return;
    const GunRules::PlayerShot shot = GunRules::Of(idGunInGame).playerShot;
    const bool right = id != 0;
    // The right source needs both a right-half tap and a gun whose rule is BySide; otherwise the
    // left source plays.
    plat::AudioSource* source = right && shot.source == GunRules::Source::BySide ? audioGunRight.get() : audioGunLeft.get();
    using GunRules::Clips;
    switch (shot.clips) {
    case Clips::GunsBySide:
        if (right) {
            bank->PlaySoundNew(source, ListSound::Entry(bank->lstAudioGun1, shot.entry, "lstAudioGun1"));
            break;
        }
        // A left-half shot of such a gun uses the same entry number in lstAudioGun.
        [[fallthrough]];
    case Clips::Guns: bank->PlaySoundNew(source, ListSound::Entry(bank->lstAudioGun, shot.entry, "lstAudioGun")); break;
    case Clips::PaintBall:
        bank->PlaySoundNew(source, ListSound::Entry(bank->paintBall, plat::Random::Range(0, 2), "paintBall"));
        break;
    default: break; // not a gun: no shot sound
    }
}

// --- The player's shot animation and the pairing of two taps ---

void GameController::setAni(int posClick) {
    if (GunRules::IsHandSwitchGun(idGunInGame)) {
        RigShot("null");
        return;
    }
    if (posClick < 1 || posClick >= static_cast<int>(click.size())) return;
    if (pos1 == 0) {
        pos1 = posClick;
        click[static_cast<size_t>(posClick)] = false;
        indexPos = 0;
    } else {
        for (int i = 1; i <= 7 && i < static_cast<int>(click.size()); ++i) {
            if (i == pos1 || !click[static_cast<size_t>(i)]) continue;
            click[static_cast<size_t>(i)] = false;
            indexPos = 1;
            Posi = std::to_string(pos1) + std::to_string(i);
            both = true;
        }
    }
    // Both taps of a pair start a routine. The first to wake plays the pair and clears the state;
    // the second then builds "00" and plays nothing.
    StartCoroutine(IESetAni());
}

plat::Routine GameController::IESetAni() {
    co_await plat::Wait(kPairWindow);
    if (!both) {
        const std::string single = std::to_string(pos1) + "0";
        if (single != "00") RigShot(single);
    } else if (Posi != "00") {
        RigShot(Posi);
    }
    both = false;
    pos1 = 0;
    pos2 = 0;
}
