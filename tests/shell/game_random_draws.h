// For the tests that count the GameRandom draws of an update: how many values lead the generator
// from one of its states to another.
#pragma once
#include "shell/game_random.h"

// How many draws lead from `before` to `after`; `limit` when it is more (the states never meet).
inline int drawsBetween(GameRandomState before, GameRandomState after, int limit = 100000) {
    GameRandomState saved = gameRandom;
    gameRandom = before;
    int n = 0;
    while (n < limit && (gameRandom.x != after.x || gameRandom.y != after.y || gameRandom.z != after.z ||
                         gameRandom.w != after.w)) {
        gameRandomNext();
        n++;
    }
    gameRandom = saved;
    return n;
}
