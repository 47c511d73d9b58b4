/*
 * Taps the position buttons of a running match without a player. Each Update looks over the six
 * positions, keeps a due time for every standing enemy in tapAt_ and picks the earliest one that
 * has passed; TapPosition then sends a press and a release to the input system. InMatch must come
 * first, because Update and TapPosition use GameController::instance without a null test. Every
 * random choice draws from the seeded dice_, so adding or reordering draws changes what a given
 * seed plays.
 */
#include "match/autoplay.hpp"

#include <vector>

#include "match/enemy.hpp"
#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/input.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_pause.hpp"
#include "screens/screen_lookup.hpp"

MatchAutoplay& AddMatchAutoplay(plat::Scene& scene, std::uint32_t seed) {
    return scene.CreateObject("MatchAutoplay").AddComponent<MatchAutoplay>(seed);
}

bool MatchAutoplay::InMatch() const {
    const GameController* gc = GameController::instance;
    if (!gc || gc->isGameOver) return false;
    // A player does not tap a paused match, even while the pause form fades in and lets taps through.
    if (const FormPause* pause = Screens::Find<FormPause>(scene()); pause && pause->isOpened) return false;
    // Before the intro flag is set, an open play screen is enough to count as in a match.
    if (gc->isIntroed) return true;
    const FormGamePlay* hud = Screens::Find<FormGamePlay>(scene());
    return hud && hud->isOpened;
}

void MatchAutoplay::Update() {
    if (!InMatch()) {
        // Forgets the due times, so after a pause each enemy gets a fresh reaction time instead of
        // an immediate tap.
        tapAt_.fill(-1);
        return;
    }
    const double now = plat::Time::time();
    const GameController& gc = *GameController::instance;
    std::vector<int> empty;
    int due = -1;
    for (int p = 0; p < 6; ++p) {
        const EnemySpawner* spawner = gc.SpawnerAt(p);
        const Enemy* enemy = spawner ? spawner->objEnemyOpen.get() : nullptr;
        const bool standing = spawner && spawner->OnActive && enemy && !enemy->isDie;
        double& at = tapAt_[static_cast<size_t>(p)];
        if (!standing) {
            // Clears the time so that the next enemy here draws its own. Only a spawner that is
            // not active makes the position empty; a dying enemy's position is neither a target
            // nor a miss.
            at = -1;
            if (spawner && !spawner->OnActive) empty.push_back(p);
            continue;
        }
        // Drawn once per standing enemy: seen at 10.0 s with a reaction of 0.4 s, it is due at
        // 10.4 s.
        if (at < 0) at = now + Reaction();
        if (at <= now && (due < 0 || at < tapAt_[static_cast<size_t>(due)])) due = p;
    }
    // One tap at a time: the last one (this player's or another's) is pressed and released first.
    if (due < 0 || now < nextTapAt_ || scene().Extension<plat::InputSystem>().pendingEvents() > 0) return;
    // The miss roll is made only when there is an empty position to hit. At 5 percent, draws 0 to
    // 4 out of 0 to 99 are misses.
    const bool miss = !empty.empty() && dice_.Next(100) < missPercent;
    const int target = miss ? empty[static_cast<size_t>(dice_.Next(static_cast<int>(empty.size())))] : due;
    // A tap that cannot land changes no times or counts, so the next frame tries again.
    if (!TapPosition(target)) return;
    if (miss) ++misses_;
    else tapAt_[static_cast<size_t>(due)] = -1;
    ++taps_;
    nextTapAt_ = now + Between(gapMinMs, gapMaxMs);
}

double MatchAutoplay::Reaction() {
    if (dice_.Next(100) < slowPercent) return Between(slowMinMs, slowMaxMs);
    return Between(reactionMinMs, reactionMaxMs);
}

bool MatchAutoplay::TapPosition(int p) {
    const GameController& gc = *GameController::instance;
    const size_t index = static_cast<size_t>(p);
    const plat::Button* button = index < gc.lst_BtnPos.size() ? gc.lst_BtnPos[index].get() : nullptr;
    if (!button) return false;
    const plat::ClickCheck check = plat::CheckClick(scene(), button->gameObject().Path());
    if (!check.ok) return false;
    auto& input = scene().Extension<plat::InputSystem>();
    input.PointerDown(check.screenPoint);
    input.PointerUp(check.screenPoint);
    return true;
}
