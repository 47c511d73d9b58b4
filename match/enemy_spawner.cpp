/*
 * Turns a "SpawnEnemy" event into an enemy walking to this position. The event starts a delayed
 * routine tagged with the match number, and the routine checks the state again after its wait,
 * because a reset, a death or another spawn may have come in between. It then fills objEnemyOpen
 * from the pool if that is empty and calls MoveIn. While objEnemyOpen is set, new events are
 * ignored; GameController::ResetSpawners empties it.
 */
#include "match/enemy_spawner.hpp"

#include <string>

#include "core/game_constaint.hpp"
#include "core/random_by_weight.hpp"
#include "match/enemy.hpp"
#include "match/game_controller.hpp"
#include "match/screen_ratio.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/camera.hpp"

namespace {

constexpr int kThiefDraw = 120; // of 0..250
constexpr int kThiefDrawRange = 251;

struct Offset {
    float fromSide, fromRow;
};
// Distance in from the left or right edge, and down from the top (rows 0 and 1) or up from the
// bottom (row 2), by row.
constexpr Offset kRowOffsets[3] = {{2.66889f, 1.702229f}, {1.446445f, 5.062712f}, {1.658889f, 1.23f}};

} // namespace

GameController* EnemySpawner::Controller() const {
    if (GameController* c = gameController.get()) return c;
    return GameController::instance;
}

// Subscribing comes first, so a spawner that keeps its scene position through the early return
// below still hears its events.
void EnemySpawner::Start() {
    Subscribe(GameConstaint::KeyEvent::SpawnEnemy,
              [this](const std::string& name, const std::string& text) { OnNotification(name, text); });
    const SetAspectRatio* ratio = SetAspectRatio::current;
    const plat::Camera* camera = plat::Camera::main();
    if (!ratio || !camera || !MovesOnScreenClass(ratio->indexScreen)) return;
    // DelayedSpawn reads this transform as the place where the enemy stops, so moving it here
    // moves the whole walk-in.
    transform().SetPosition(RatioPosition(idSpawner, camera->transform().position(), SetAspectRatio::CAMERA_WIDTH,
                                          SetAspectRatio::CAMERA_HEIGHT));
}

// Example: position 4 is row 1 on the right; with the camera at (0, 0) and a 10 by 20 view, x = 5
// - 1.446445 = 3.553555 and y = 10 - 5.062712 = 4.937288.
plat::Vec3 EnemySpawner::RatioPosition(int idSpawner, plat::Vec3 camera, float viewWidth, float viewHeight) {
    // The second modulo keeps the row within 0..2 for a negative id too: -1 gives -1, then 2.
    const int row = ((idSpawner % 3) + 3) % 3;
    const bool right = idSpawner > 2;
    const Offset o = kRowOffsets[row];
    const float left = camera.x - viewWidth / 2, rightEdge = camera.x + viewWidth / 2;
    const float top = camera.y + viewHeight / 2, bottom = camera.y - viewHeight / 2;
    const float x = right ? rightEdge - o.fromSide : left + o.fromSide;
    const float y = row == 2 ? bottom + o.fromRow : top - o.fromRow;
    return {x, y, 0};
}

void EnemySpawner::OnNotification(const std::string& name, const std::string& text) {
    if (name != GameConstaint::KeyEvent::SpawnEnemy || text != std::to_string(idSpawner)) return;
    if (objEnemyOpen) return;
    const GameController* controller = Controller();
    isSpawn = true;
    // With no controller the match number is 0, but the routine gives up anyway if there is still
    // none after the wait.
    StartCoroutine(DelayedSpawn(TimeSpawn, controller ? controller->matchNumber() : 0));
}

plat::Routine EnemySpawner::DelayedSpawn(float delay, int match) {
    co_await plat::Wait(delay);
    GameController* controller = Controller();
    if (!controller || controller->matchNumber() != match) co_return; // started before a reset
    // Two events can both pass the empty check during one delay; the later routine then finds an
    // enemy here and only sends it MoveIn again.
    Enemy* held = objEnemyOpen.get();
    if (controller->isGameOver && held) co_return;
    if (held && held->isDie) co_return;

    const int a = plat::Random::Range(0, kThiefDrawRange);
    const plat::Vec3 stand = transform().position();
    const plat::Vec3 start{stand.x + (idSpawner > 2 ? kWalkInDistance : -kWalkInDistance), stand.y, 0};
    const size_t which = a == kThiefDraw && controller->isIntroed ? 1 : 0;
    plat::GameObject* container = controller->objContainerEnemy.get();
    if (!held) {
        if (which >= obj_Enemy.size() || !obj_Enemy[which]) {
            plat::Log::Error("EnemySpawner ", idSpawner, ": no enemy template ", which);
            co_return;
        }
        plat::GameObject& object = scene().pool().Spawn(obj_Enemy[which], start, container);
        held = object.GetComponent<Enemy>();
        if (!held) {
            plat::Log::Error("EnemySpawner ", idSpawner, ": template ", obj_Enemy[which].name, " has no Enemy");
            // Goes back to the pool, since no position would hold it.
            scene().pool().Despawn(object);
            co_return;
        }
        objEnemyOpen = held->ref<Enemy>();
    }
    if (idSpawner > 2)
        if (plat::SkeletonAnimation* figure = held->skeletonAni.get()) figure->skeleton().flipX = true;
    if (container && held->gameObject().parent() != container) held->gameObject().SetParent(container, true);
    held->idInSpawner = idSpawner;
    held->MoveIn(stand.x, stand.y, 0);
}

void EnemySpawner::SpawnBossByProb(float prob1, float prob2) {
    // Only grows the list: entries past the second stay and take part in the choice.
    if (prob.size() < 2) prob.resize(2);
    prob[0] = prob1;
    prob[1] = prob2;
    indexSpawn = Choose(prob);
}

int EnemySpawner::Choose(const std::vector<float>& probs) const { return RandomByWeight::Choose(probs); }
