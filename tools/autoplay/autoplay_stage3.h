// Teal Hollow's course for the autoplay policy: three floors one above the other, walked right,
// back to the left, then right again (the talks drop the hero from one floor to the next).
#pragma once
#include <cstdint>

// Which way the hero heads on the floor it stands on at map pixel (x, y): 1 right, −1 left.
int32_t stage3Heading(int32_t x, int32_t y);
// How far along the course (x, y) lies: larger is farther, on any floor.
int32_t stage3Progress(int32_t x, int32_t y);
