// Building the sine table exactly as the game always has: a single-precision angle and sine.
#include "shell/sine.h"

#include <cmath>

int32_t sinTable[512];

void sinTableBuild() {
    for (int i = 0; i < 512; i++) {
        float angle = (float)(i * 3.1415927410125732 * 0.00390625);
        float sine = (float)std::sin(angle);
        sinTable[i] = (int32_t)(sine * 65536.0);
    }
}
