#include "match/autoplay.hpp"

#include <string>
#include <vector>

#include "match/enemy.hpp"
#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "match/match_screens.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/button.hpp"
#include "screens/form_base.hpp"
#include "screens/form_game_play.hpp"

namespace {

// The buttons that lead into a match, most direct first.
const char* const kPlayButtons[] = {"btnPlayAgain", "btnPlay"};

plat::Button* FindButton(plat::GameObject& root, const std::string& name) {
    if (root.name() == name && root.activeInHierarchy())
        if (auto* button = root.GetComponent<plat::Button>(); button && button->IsInteractable()) return button;
    for (plat::GameObject* child : root.children())
        if (plat::Button* found = FindButton(*child, name)) return found;
    return nullptr;
}

} // namespace

MatchAutoplay& StartAutoplay(plat::Scene& scene, std::uint32_t seed) {
    return scene.CreateObject("Autoplay").AddComponent<MatchAutoplay>(seed);
}

bool MatchAutoplay::InMatch() const {
    const GameController* gc = GameController::instance;
    if (!gc) return false;
    if (gc->isIntroed && !gc->isGameOver) return true;
    const FormGamePlay* hud = MatchScreens::GamePlay(scene());
    return hud && hud->isOpened && !gc->isGameOver;
}

void MatchAutoplay::Update() {
    const double now = plat::Time::time();
    if (!GameController::instance) return;
    if (InMatch()) {
        idleSince_ = -1;
        PlayMatch(now);
    } else {
        tapAt_.fill(-1);
        BetweenMatches(now);
    }
}

void MatchAutoplay::PlayMatch(double now) {
    GameController& gc = *GameController::instance;
    std::vector<int> empty;
    int due = -1;
    for (int p = 0; p < 6; ++p) {
        const EnemySpawner* spawner = gc.SpawnerAt(p);
        const Enemy* enemy = spawner ? spawner->objEnemyOpen.get() : nullptr;
        const bool standing = spawner && spawner->OnActive && enemy && !enemy->isDie;
        double& at = tapAt_[static_cast<size_t>(p)];
        if (!standing) {
            at = -1;
            if (spawner && !spawner->OnActive) empty.push_back(p);
            continue;
        }
        if (at < 0) at = now + Between(reactionMinMs, reactionMaxMs);
        if (at <= now && (due < 0 || at < tapAt_[static_cast<size_t>(due)])) due = p;
    }
    if (due < 0 || now < nextTapAt_) return;
    int target = due;
    if (!empty.empty() && dice_.Next(100) < missPercent) target = empty[static_cast<size_t>(dice_.Next(static_cast<int>(empty.size())))];
    else tapAt_[static_cast<size_t>(due)] = -1;
    if (target < static_cast<int>(gc.lst_BtnPos.size()) && gc.lst_BtnPos[static_cast<size_t>(target)])
        gc.lst_BtnPos[static_cast<size_t>(target)]->Press();
    else
        gc.OnClickBtnTarget(target);
    ++taps_;
    nextTapAt_ = now + Between(gapMinMs, gapMaxMs);
}

void MatchAutoplay::BetweenMatches(double now) {
    if (idleSince_ < 0) idleSince_ = now;
    if (now - lastPress_ < 1.5) return; // let the last press take effect
    if (PressPlayButton()) {
        lastPress_ = now;
        idleSince_ = now;
        return;
    }
    // After an ending shot the result screen takes 5.5 s to come: wait for it first.
    const float patience = GameController::instance->isGameOver ? 2 * startMatchAfter + 1 : startMatchAfter;
    if (now - idleSince_ < patience) return;
    // No screen offers a match: start one as the result screen's play-again would.
    GameController& gc = *GameController::instance;
    gc.ResetGame();
    gc.StartIntro();
    lastPress_ = now;
    idleSince_ = now;
}

bool MatchAutoplay::PressPlayButton() {
    // Open forms, newest first: the screen on top is the one a player sees.
    std::vector<FormBase*> open;
    for (FormBase* form : scene().findAll<FormBase>())
        if (form->isOpened && form->gameObject().activeInHierarchy()) open.push_back(form);
    std::sort(open.begin(), open.end(), [](const FormBase* a, const FormBase* b) { return a->openNumber() > b->openNumber(); });
    for (const char* name : kPlayButtons)
        for (FormBase* form : open)
            if (plat::Button* button = FindButton(form->gameObject(), name)) {
                button->Press();
                ++buttonsPressed_;
                return true;
            }
    return false;
}
