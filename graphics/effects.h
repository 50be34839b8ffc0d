// Shared effect particles: turning, fading sprites from the effect sheet and single-pixel sparks
// that any scene spawns for decoration.
#pragma once
#include "shell/object_list.h"

#include <cstdint>

struct Surface;

// One particle, the payload of a node of effectList.
struct EffectParticle {
    int32_t x, y;    // screen pixels, 16.16
    int32_t vx, vy;  // per frame, 16.16
    int32_t alpha;   // blend weight of a sprite, 16.16
    int32_t scale;   // size of a sprite, 16.16
    int32_t life;    // frames left; freed when it runs below 0
    int32_t angle;   // of a sprite, 512 units a turn
    int32_t spin;    // angle change per frame of a sprite
    int32_t kind;    // EffectSprite or EffectSpark
    int32_t param;   // sprite: cell of effectSheet; spark: 0 steady, 1 blinking
    uint16_t colour; // of a spark, RGB 5-6-5
};
enum : int32_t { EffectSprite = 0, EffectSpark = 1 };

// "1/effect.ehf": 128×128 cells side by side, cell k at x = 128·k. Start-up to shutdown.
extern Surface* effectSheet;
// The live particles, newest first. Emptied by every scene start and exit, and at shutdown.
extern ObjectList effectList;

// Loads effectSheet from the system archive. Returns 0, or 1 (named on stderr).
int effectLoad();
// Frees every particle and releases effectSheet (shutdown).
void effectRelease();
// Frees every particle.
void effectsClear();

// A sprite of cell `cell` at (x, y) (16.16) with a random drift, size, angle and spin (seven
// draws from GameRandom). Variant 0 fades in for 121 frames and out for 120; variant 1 starts
// at full weight and fades out in 120 frames; other variants live for one update, unseen.
void effectSpawn(int32_t x, int32_t y, int32_t cell, int32_t variant);
// A spark at (x, y) (16.16) with a random drift and a life of 0 … 127 frames (three draws).
void effectSpawnSpark(int32_t x, int32_t y, int32_t param, uint16_t colour);
// Moves every particle one frame in list order and frees those whose life ran out.
void effectsUpdate();
// Draws every particle into the locked destination (dst, dstPitch), clipped.
void effectsDraw(uint16_t* dst, int32_t dstPitch);
