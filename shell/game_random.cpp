// Marsaglia's xorshift128, seeded from one word.
#include "shell/game_random.h"

// Four words of state that each call shifts down by one while mixing a new w, so equal seeds
// replay equal sequences.
GameRandomState gameRandom;

void gameRandomSeed(uint32_t seed) {
    gameRandom.x = seed * 2;
    gameRandom.y = seed * 4;
    gameRandom.z = seed * 8;
    gameRandom.w = seed * 16;
}

int gameRandomNext() {
    uint32_t t = gameRandom.x ^ (gameRandom.x << 11);
    gameRandom.x = gameRandom.y;
    gameRandom.y = gameRandom.z;
    gameRandom.z = gameRandom.w;
    // After seed 1 the words are 2, 4, 8, 16; t is 4098 and the new w is 16 ^ 0 ^ 4098 ^ 16 =
    // 4098.
    gameRandom.w = gameRandom.w ^ (gameRandom.w >> 19) ^ t ^ (t >> 8);
    return (int)(gameRandom.w & 0x7FFF);
}
