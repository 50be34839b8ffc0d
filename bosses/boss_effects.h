// Small effect records the scripted bosses share: a translucent cell that fades at its place.
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct Surface;

struct BossFade {
    int32_t x, y;   // 16.16 map pixels
    int32_t vx, vy; // 16.16 per frame
    int32_t opacity, scale;
    int32_t counter, frame, age;
};

// Draws every BossFade of list as the w×h cell (sx + frame·w, sy) of sheet, blended keyed at its
// opacity, its top-left at its position less the camera.
void drawFadeCells(uint16_t* bits, int32_t pitch, ObjectList& list, Surface* sheet, int32_t w, int32_t h,
                   int32_t sx, int32_t sy);
