// Fuzz entry for picture decoding: any bytes go through surfaceFromImage (libFuzzer).
#include "graphics/picture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Surface* surface = nullptr;
    if (surfaceFromImage(&surface, data, size) == 0) {
        // Read every pixel once so that a short or wrongly sized surface shows up.
        uint32_t sum = 0;
        for (int y = 0; y < surface->height; y++)
            for (int x = 0; x < surface->width; x++)
                sum += surface->pixels[(size_t)y * surface->pitch + x];
        volatile uint32_t sink = sum;
        (void)sink;
    }
    surfaceRelease(&surface);
    return 0;
}
