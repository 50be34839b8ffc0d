// The clip rectangle.
#include "graphics/clip.h"

// Starts as a 640×480 area; setClipRect replaces all four bounds together.
int32_t clipLeft, clipTop, clipRight = 640, clipBottom = 480;

void setClipRect(int32_t right, int32_t bottom) {
    clipLeft = 0;
    clipTop = 0;
    clipRight = right;
    clipBottom = bottom;
}
