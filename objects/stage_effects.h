// Stage effects and hazards: petals (stage 2), the veil (4), rising sprites (5), meteors (0, 6)
// and closing traps (0, 8). Meteors and traps switch on by bits of stageEventFlags, and spawn only
// in the action phase, more often on harder difficulties.
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct Surface;

struct Petal {
    int32_t x, y, vx, vy; // 16.16
    int32_t alpha;        // 16.16, 0x10000 at start
    int32_t scale;        // 16.16
    int32_t angle, spin;  // 512 units a turn
};

struct Rise {
    int32_t x, y, vx, vy; // 16.16
    int32_t scale;
};

struct Meteor {
    int32_t x, y, vx, vy; // 16.16
    int32_t scale;
    int32_t angle;    // 0..511
    int32_t fragment; // 0 a meteor, 1 a fragment
};

struct Trap {
    int32_t x, y, vx, vy; // 16.16
    int32_t strength;     // 16.16
    int32_t direction;    // 0..7
    int32_t moving;
    int32_t age;
};

extern int32_t effectClock; // frames counted by stageEffectsUpdate; 0 at set-up
extern Surface* meteorPicture;
extern Surface* trapPicture;
extern Surface* petalPicture;
extern Surface* veilPicture;
extern Surface* risePicture;
extern ObjectList petalList, riseList, meteorList, trapList;

// StageStart: the pictures the current stage needs (its sounds belong to the enemies and the
// lasers). Returns 0, or 1 on a failure.
int effectsLoad();
// StageSetup: empties the four lists; effectClock = 0.
void effectsSetup();
// Called in the stage title, action and talk phases.
void stageEffectsUpdate();
// After the player, enemies and bullets, before the front layer.
void stageEffectsDraw(uint16_t* bits, int32_t pitch);
void effectsRelease();

// Spawn masks of effectClock per difficulty (Easy … Impossible).
int32_t meteorSpawnMask();
int32_t trapSpawnMask();
