// Tile animations: counters that copy tile pictures over others inside the tile sheet each frame
// (water, torches, lamps). Stages 0, 6, 7 and 8 each run one set from their back layer update.
#pragma once

enum TileAnimationSet : int {
    TileAnimationsA = 0, // stage 0
    TileAnimationsB = 1, // stage 6
    TileAnimationsC = 2, // stage 7
    TileAnimationsD = 3, // stage 8
};

// One frame of a set: every counter steps, and its source tile is copied over its destination.
// The counters are tileClock (objects/dressing.h), zeroed by dressingSetup.
void tileAnimationsStep(int set);
