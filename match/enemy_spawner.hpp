#pragma once
// One of the six target positions (0..2 the left half top to bottom, 3..5 the right half). On
// "SpawnEnemy" with its own position as event text, and only while it holds no enemy, it waits
// its current delay (`TimeSpawn`, written by the controller before each send), takes an enemy
// from the pool (a thief with chance 1 in 251 once the intro enemy is down) beside the screen
// edge and sends it walking in.
//
// A delayed spawn belongs to the match it was started in: after a reset it places nothing. One
// that finds its position held by a dying enemy does nothing either.
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/participant.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/template.hpp"

class Enemy;
class GameController;

class EnemySpawner : public plat::Participant {
public:
    // How far outside its position an enemy starts its walk-in.
    static constexpr float kWalkInDistance = 3;

    int idSpawner = 0;       // target position 0..5 (scene value)
    bool OnActive = false;   // an enemy stands here and a tap is a hit
    bool isSpawned = false;  // a first-spawn pick chose this position
    float TimeSpawn = 3;     // delay of the next spawn here
    int objectsNumber = 0;   // nothing reads it
    int MaxObject = 1;       // not used
    float timetemp = 0;      // not used
    int indexSpawn = 0;      // result of SpawnBossByProb
    int countRespawn = 0;    // not used
    bool isSpawn = false;    // a delayed spawn was started; nothing reads it
    plat::Ref<plat::GameObject> objContainer; // not used
    plat::Ref<GameController> gameController;
    std::vector<plat::Template> obj_Enemy;    // 0 the normal enemy, 1 the thief
    plat::Ref<Enemy> objEnemyOpen;            // the enemy this position holds
    std::vector<plat::Ref<plat::GameObject>> lstSpawnlst, spawnList; // not used
    std::vector<float> prob;                  // weights of SpawnBossByProb

    void Start() override;

    // Where this position lies for the screen class and the camera view (x, y; z = 0).
    static plat::Vec3 RatioPosition(int idSpawner, plat::Vec3 camera, float viewWidth, float viewHeight);
    static bool MovesOnScreenClass(int indexScreen) { return indexScreen == 1 || indexScreen == 2 || indexScreen == 5; }

    void SpawnBossByProb(float prob1, float prob2);
    int Choose(const std::vector<float>& probs) const;

private:
    void OnNotification(const std::string& name, const std::string& text);
    GameController* Controller() const;
    plat::Routine DelayedSpawn(float delay, int match);
};
