// The Last Lantern's course for the autoplay policy: the hall at the foot, walked right, then the
// tower's floors, 320 pixels apart, walked right and left in turn and climbed at their far ends.
#pragma once
#include <cstdint>

// Which way the hero heads at map pixel (x, y): 1 right, −1 left.
int32_t stage8Heading(int32_t x, int32_t y);
// How far along the course (x, y) lies: larger is farther, a floor up always farther than any
// place on the floor below.
int32_t stage8Progress(int32_t x, int32_t y);
