// The Last Lantern's course for the autoplay policy. The hall lies below y 5000; in the tower the
// hero stands on floor k at y 3712 − 320 k. A hero counts as on floor k + 1 only once it is within
// 32 pixels of that floor's standing height, so a jump from floor k counts as floor k until it
// clears the slab above; even floors are walked to the right, odd ones to the left.
#include "tools/autoplay/autoplay_stage8.h"

namespace {

constexpr int32_t hallTop = 5000;      // below this y the hero is in the hall
constexpr int32_t lowestFloorY = 3712; // the hero's y standing on the tower's lowest floor
constexpr int32_t floorStep = 320;     // pixels from one floor to the next
constexpr int32_t floorWorth = 10000;  // a floor up is worth more than any walk along one
constexpr int32_t towerWidth = 1344;   // the tower's inside ends before this x

int32_t floorOf(int32_t y) {
    const int32_t k = (lowestFloorY + 32 - y) / floorStep;
    return k < 0 ? 0 : k;
}

} // namespace

int32_t stage8Heading(int32_t, int32_t y) {
    if (y > hallTop) return 1;
    return floorOf(y) % 2 == 0 ? 1 : -1;
}

int32_t stage8Progress(int32_t x, int32_t y) {
    if (y > hallTop) return x;
    const int32_t k = floorOf(y);
    return floorWorth * (k + 1) + (k % 2 == 0 ? x : towerWidth - x);
}
