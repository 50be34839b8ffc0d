// The clip rectangle every drawing operation obeys (right and bottom exclusive).
#pragma once
#include <cstdint>

// Describes the destination in use; (0, 0, 640, 480) for the back buffer. Set at start-up.
extern int32_t clipLeft, clipTop, clipRight, clipBottom;

// left = top = 0, and the given right and bottom.
void setClipRect(int32_t right, int32_t bottom);
