// Stage dressing: each stage's back layer (drawn before the tile map) and front layer (drawn after
// everything but the status frame), their per-frame updates and the clocks they share.
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct Surface;

// One scroll state of a layer. x, y: an offset in pixels or a 16.16 position, as the stage uses it.
struct LayerState {
    int32_t x, y;
    int32_t step;
    int32_t kind;
};

// Stage 5's rising front sprites (16.16 map positions).
struct RisingSprite {
    int32_t x, y, vx, vy;
    int32_t age;
};

extern Surface* backPicture;      // back_<stage>.jpg
extern Surface* frontPicture;     // front_<stage>.gif (front_7.jpg)
extern ObjectList backLayerList;  // LayerState
extern ObjectList frontLayerList; // LayerState, or RisingSprite on stage 5
extern int32_t tileClock[8];      // counters of the tile animations
extern int32_t dressClock;        // frames of stage 7's back layer
extern int32_t panClock;          // shared by the title pan and stage 1's camera; 0 at set-up
extern int32_t frontSpawnClock;   // frames of stage 5's front layer

// StageStart: loads both pictures of stageNo from the game archive. Returns 0, or 1 on a failure
// (one line on stderr).
int dressingLoad();
// StageSetup: empties both lists, zeroes the clocks and creates the stage's layer states.
void dressingSetup();
// StageRelease: frees the pictures and both lists.
void dressingRelease();

using LayerUpdateProc = void (*)();
using LayerDrawProc = void (*)(uint16_t* bits, int32_t pitch);

// Indexed by stageNo; a null entry does nothing.
extern const LayerUpdateProc backUpdate[10];
extern const LayerDrawProc backDraw[10];
extern const LayerUpdateProc frontUpdate[10];
extern const LayerDrawProc frontDraw[10];

// The table entries of stageNo, doing nothing for an empty entry (what the phases call).
void backLayerUpdate();
void backLayerDraw(uint16_t* bits, int32_t pitch);
void frontLayerUpdate();
void frontLayerDraw(uint16_t* bits, int32_t pitch);

// Reduces v by `width` until it is at most `width`; a negative v gets `width` added once.
int32_t bringInto(int32_t v, int32_t width);
