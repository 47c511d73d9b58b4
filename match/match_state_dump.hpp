#pragma once
// The "match" member of --dump-state: the figures of the current (or last) match.
#include "platform/net/json.hpp"

class GameController;

// {score, killed, countMiss, coinEarned, timePlay, isGameOver, matchesFinished}; null without a
// controller.
plat::Json MatchStateJson(const GameController* controller);
