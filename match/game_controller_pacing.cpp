// Spawn pacing: when and where enemies are sent, and the delays written into the spawners. The
// match gets harder with seconds of scoring play (`timePlay`), never with score.
#include <string>

#include "core/game_constaint.hpp"
#include "core/random_by_weight.hpp"
#include "core/random_tools.hpp"
#include "match/dorlak_controller.hpp"
#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_steps.hpp"

namespace {

using plat::Random;

constexpr float kAimRampStep = 0.05f; // the aiming delay shrinks by this every 15 s of play
constexpr int kAimRampPeriod = 15;

// Weights of the first spawns by target position: position 0 never, position 5 one time in three.
const std::vector<float> kFirstSpawnWeights = {0, 1, 2, 3, 4, 5};

struct Range {
    float lo, hi;
};

// A group spawn's draws for one band of play time.
struct GroupBand {
    Range timeSpawn, timeSpawnEnemy;
    int countLo, countHi; // [lo, hi)
};

} // namespace

// Advances both match clocks, and once the current interval has run out draws the next one and
// sends an enemy to a random position. Outside scoring play, in a pause and in Story mode neither
// clock moves, so a resumed match keeps its partly used interval.
void GameController::MatchClockStep() {
    if (gameMode != GameMode::Endless || !isStarted || isGameOver || isPause) return;
    const float dt = plat::Time::deltaTime();
    timeRun += dt;
    timePlay += dt;
    // Example: when timePlay first passes 15, the mark moves to 30 and an aiming delay of 0.5
    // drops to 0.45. Only one step is taken per frame, and a delay of one step or less becomes 0,
    // never negative.
    if (timePlay > static_cast<float>(maxTimeDebug)) {
        maxTimeDebug += kAimRampPeriod;
        timeShootEnemy = timeShootEnemy > kAimRampStep ? timeShootEnemy - kAimRampStep : 0;
    }
    if (timeRun >= timeSpawn) {
        timeRun = 0;
        // The new interval is drawn before the enemy is sent, and changeTime may itself send
        // enemies, so one tick can bring several.
        changeTime(timePlay);
        SpawnEnemyFollowVer2(Random::Range(0, 6));
    }
}

// Picks a position by weight, through the scene's RandomByWeight if it is set and the static
// Choose otherwise.
void GameController::RandomFirstSpawn() {
    RandomByWeight* weights = rdScripts.get();
    const int p = weights ? weights->SpawnByWeight(kFirstSpawnWeights) : RandomByWeight::Choose(kFirstSpawnWeights);
    idrdTut = p;
    if (EnemySpawner* spawner = SpawnerAt(p)) {
        // The delay must be in the spawner before the message goes out. Setting isSpawned marks
        // the position as taken, so Respawn will not offer it as free.
        spawner->TimeSpawn = 0.3f;
        spawner->isSpawned = true;
    }
    Send(GameConstaint::KeyEvent::SpawnEnemy, std::to_string(p));
    // In this tutorial step IntroTap ignores taps, so the enemy stays up while the tutorial opens
    // 1.1 s later.
    if (TutorialSteps::Current(scene()) == TutorialSteps::kIntroEnemy) StartCoroutine(IEOpenTutorial());
}

plat::Routine GameController::IEOpenTutorial() {
    co_await plat::Wait(1.1f);
    if (FormTutorial* tutorial = Screens::Find<FormTutorial>(scene())) {
        tutorial->Open();
        tutorial->RenderItem();
    }
}

// Pacing bands; every interval is open, and play time exactly on an edge takes the last row.
void GameController::changeTime(float t) {
    if (t < 15) {
        timeSpawn = Random::Range(0.4f, 1.1f);
        // Only this band draws the extra group wait; the later bands here leave timeSpawnEnemy as
        // it was last set.
        timeSpawnEnemy = Random::Range(1.5f, 2.5f);
    } else if (t > 15 && t < 35) {
        timeSpawn = Random::Range(0.2f, 1.0f);
    } else if (t > 35 && t < 55) {
        timeSpawn = Random::Range(0.1f, 1.0f);
        RandomNumberEnemy();
    } else if (t > 55 && t < 75) {
        timeSpawn = Random::Range(0.1f, 1.0f);
        // This has to follow the draw of timeSpawn, because it may overwrite the interval with 0,
        // which makes the clock tick again on the next frame.
        RandomNumberEnemy1();
    } else if (t > 75 && t < 95) {
        timeSpawn = Random::Range(0.f, 1.0f);
        RandomNumberEnemy();
        RandomNumberEnemy1();
    } else {
        float hi = 0.5f;
        if (t > 95 && t < 115) hi = 0.9f;
        else if (t > 115 && t < 155) hi = 0.8f;
        else if (t > 155 && t < 245) hi = 0.7f;
        else if (t > 245 && t < 425) hi = 0.6f;
        timeSpawn = Random::Range(0.f, hi);
        RandomNumberEnemy1();
        RandomEnemyFastest();
    }
}

// The short delay is written even when scoring play is over and nothing is sent.
void GameController::SpawnEnemyFollowVer2(int p) {
    if (EnemySpawner* spawner = SpawnerAt(p)) spawner->TimeSpawn = 0.01f;
    if (isStarted && !isGameOver) Send(GameConstaint::KeyEvent::SpawnEnemy, std::to_string(p));
}

void GameController::RandomNumberEnemy() {
    // Each draw gives 1 or 2, so the extra enemy comes three times in four.
    if (Random::Range(1, 3) == 2 || Random::Range(1, 3) == 2) SpawnEnemyFollowVer2(Random::Range(0, 6));
}

void GameController::RandomNumberEnemy1() {
    if (Random::Range(1, 3) == 2 || Random::Range(1, 3) == 2) timeSpawn = 0;
}

// Sends two enemies half of the time, one a quarter of the time and none otherwise. The spawners
// keep the delay last written to them, and a and b may be the same position.
void GameController::RandomEnemyFastest() {
    if (Random::Range(0, 2) == 1) {
        const int a = Random::Range(0, 6);
        const int b = Random::Range(0, 6);
        Send(GameConstaint::KeyEvent::SpawnEnemy, std::to_string(a));
        Send(GameConstaint::KeyEvent::SpawnEnemy, std::to_string(b));
    } else if (Random::Range(0, 2) == 1) {
        Send(GameConstaint::KeyEvent::SpawnEnemy, std::to_string(Random::Range(0, 6)));
    }
}

// Group spawn bands; the lower edge is open, the upper closed, and play time no band covers
// (exactly 15 s, 300..350 s and 700..900 s) takes the last row.
void GameController::SpawnByKill(float t) {
    static const GroupBand kFallback{{0.2f, 0.6f}, {-1.4f, 1.3f}, 2, 7};
    const GroupBand* band = &kFallback;
    static const GroupBand kBands[] = {
        {{1, 2}, {1.5f, 2.5f}, 1, 3},          {{0.7f, 2}, {0.5f, 2.4f}, 1, 5},
        {{0.6f, 1.9f}, {0, 2.2f}, 2, 6},       {{0.5f, 1.8f}, {-0.5f, 2}, 1, 7},
        {{0.5f, 1.5f}, {-0.8f, 1.8f}, 1, 7},   {{0.4f, 1.8f}, {-1, 1.8f}, 2, 7},
        {{0.3f, 1.7f}, {-1, 1.6f}, 2, 7},      {{0.25f, 1.6f}, {-1.1f, 1.4f}, 2, 7},
        {{0.3f, 0.8f}, {-1.2f, 1.5f}, 2, 7},
    };
    if (t < 15) band = &kBands[0];
    else if (t > 15 && t <= 30) band = &kBands[1];
    else if (t > 30 && t <= 60) band = &kBands[2];
    else if (t > 60 && t <= 150) band = &kBands[3];
    else if (t > 150 && t <= 300) band = &kBands[4];
    else if (t > 350 && t <= 500) band = &kBands[5];
    else if (t > 500 && t <= 700) band = &kBands[6];
    else if (t > 900 && t <= 1100) band = &kBands[7];
    else if (t > 1100) band = &kBands[8];
    // Example: at 25 s the second band applies, giving an interval of 0.7 to 2 s, an extra wait of
    // 0.5 to 2.4 s and 1 to 4 enemies, as the upper count is excluded.
    timeSpawn = Random::Range(band->timeSpawn.lo, band->timeSpawn.hi);
    timeSpawnEnemy = Random::Range(band->timeSpawnEnemy.lo, band->timeSpawnEnemy.hi);
    SpawnEnemy(Random::Range(band->countLo, band->countHi));
}

void GameController::SpawnEnemy(int n) {
    listrdInt = RandomTools::PickRandom(std::vector<int>{0, 1, 2, 3, 4, 5}, n);
    lst = listrdInt;
    for (int p : listrdInt) {
        // A negative extra wait shortens the base wait: with timeToDie 1, a draw of -0.8 leaves
        // 0.2 s.
        if (EnemySpawner* spawner = SpawnerAt(p)) spawner->TimeSpawn = timeToDie + timeSpawnEnemy;
        // The position flag is raised even if the message below is held back because play has
        // ended.
        CheckSpawn(p);
        if (isStarted && !isGameOver) Send(GameConstaint::KeyEvent::SpawnEnemy, std::to_string(p));
    }
}

void GameController::CheckSpawn(int i) {
    bool* flag = PositionFlag(i + 1);
    if (!flag) return;
    *flag = true;
    // The age restarts with the flag, so time left over from an earlier use of the position does
    // not count against the new one.
    RigResetFlagAge(i + 1);
}

// Refills one free position, but only while at least one other is in use: with all six free, or
// none, it sends nothing. The pacing interval restarts in either case.
void GameController::Respawn() {
    timeRun = 0;
    lstNotActive.clear();
    for (int p = 0; p < static_cast<int>(lstSpawner.size()); ++p)
        if (const EnemySpawner* spawner = lstSpawner[static_cast<size_t>(p)].get(); spawner && !spawner->isSpawned)
            lstNotActive.push_back(static_cast<float>(p));
    if (lstNotActive.size() == 6) {
        lstNotActive.clear();
        return;
    }
    if (lstNotActive.empty()) return;
    RandomByWeight* weights = rdScripts.get();
    const int chosen = weights ? weights->SpawnByWeightFollowList(lstNotActive) : RandomByWeight::Choose2(lstNotActive);
    // The choice is an index into the list of free positions, not a position: with 1, 3 and 4
    // free, a choice of 2 means position 4. It must be read before the list is cleared.
    const int p = static_cast<int>(lstNotActive[static_cast<size_t>(chosen)]);
    lstNotActive.clear();
    if (EnemySpawner* spawner = SpawnerAt(p)) {
        spawner->TimeSpawn = 0.2f;
        spawner->isSpawned = true;
    }
    Send(GameConstaint::KeyEvent::SpawnEnemy, std::to_string(p));
}
