// Teal Hollow's course for the autoplay policy. The floors are 512 pixels apart, and a hero on a
// floor keeps between its ceiling and its floor line, so y / 512 numbers the floor: 0 the rim, 1
// the root gallery (walked to the left), 2 the deep road.
#include "tools/autoplay/autoplay_stage3.h"

namespace {

int32_t floorOf(int32_t y) {
    return y < 0 ? 0 : y / 512;
}

} // namespace

int32_t stage3Heading(int32_t, int32_t y) {
    return floorOf(y) == 1 ? -1 : 1;
}

int32_t stage3Progress(int32_t x, int32_t y) {
    const int32_t floor = floorOf(y), across = 131 * 64;
    return floor * across + (floor == 1 ? across - x : x);
}
