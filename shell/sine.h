// The shared sine table: 512 angle units a turn, values in 16.16 fixed point.
#pragma once
#include <cstdint>

extern int32_t sinTable[512]; // built once by gameInit

void sinTableBuild();
inline int32_t sinFixed(int angle) {
    return sinTable[angle & 511];
}
inline int32_t cosFixed(int angle) {
    return sinTable[(angle + 128) & 511];
}
