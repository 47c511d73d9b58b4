/*
 * Turns a match controller's figures into a JSON object for the state dump, reading the controller
 * without changing it; a null controller becomes JSON null.
 */
#include "match/match_state_dump.hpp"

#include "match/game_controller.hpp"

plat::Json MatchStateJson(const GameController* controller) {
    if (!controller) return nullptr;
    return plat::Json{
        {"score", controller->score},
        {"killed", controller->killed},
        {"countMiss", controller->countMiss},
        {"coinEarned", controller->coinEarned},
        {"timePlay", controller->timePlay},
        {"isGameOver", controller->isGameOver},
        {"matchesFinished", controller->matchesFinished()},
    };
}
