// The status frame: the border around the playfield with score, item value, hit points and
// the pickup number effects.
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct FrameEffect {
    int32_t x, y, vx, vy; // 16.16
    int32_t angle, speed, scale;
    int32_t kind;  // 0 pickup number, 1 flyer, 2 gauge burst
    int32_t style; // 0..3
    int32_t value;
    int32_t age;
    int32_t phase;
};

extern ObjectList frameEffects;

// Creates the two frame pictures and loads the four pictures and the sounds. 0 on success, 1 on
// failure (the message is on stderr).
int frameLoad();
// Composes the frame and draws the three values.
void frameInit();
// Redraw one value from the player's record and store it as shown.
void frameScoreRedraw();
void frameItemValueRedraw();
void frameHpRedraw();
// Redraws whichever of the three shown values differs from the player's.
void frameRefreshChanged();
void frameDraw(uint16_t* bits, int pitch);
void frameEffectsUpdate();
void frameEffectsDraw(uint16_t* bits, int pitch);
// Releases the pictures, sounds and effects.
void frameRelease();

// A rising number at a map position (16.16) that turns into four flyers.
void pickupNumber(int32_t x, int32_t y, int32_t style, int32_t amount);
// A flyer at a screen position (16.16), y first.
void pickupFlyer(int32_t screenY, int32_t screenX, int32_t style, int32_t value);
// A spark falling from the item gauge at screen column x (16.16).
void gaugeBurst(int32_t x);
