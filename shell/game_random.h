// GameRandom: the game's own xorshift128 generator, the only randomness of play.
#pragma once
#include <cstdint>

struct GameRandomState {
    uint32_t x, y, z, w;
};
extern GameRandomState gameRandom; // seeded at start-up, stage start and replay playback

void gameRandomSeed(uint32_t seed);
// Next value, 0 … 32767.
int gameRandomNext();
