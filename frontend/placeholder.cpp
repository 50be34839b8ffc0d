// The placeholder scene.
#include "frontend/placeholder.h"

#include "graphics/blit_fill.h"
#include "graphics/surface.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/sine.h"

#include <bit>

uint32_t placeholderFrames;
uint32_t placeholderPadSeen;
uint32_t placeholderPresses;

int placeholderStart() {
    sceneRelease = placeholderRelease;
    placeholderFrames = 0;
    placeholderPadSeen = 0;
    placeholderPresses = 0;
    previousScene = SceneProc;
    SceneProc = placeholderFrame;
    return 0;
}

// Sixteen bands that sway with the sine table, in the colours of a dusk sky.
static void drawPattern(uint16_t* pixels, int pitch) {
    for (int band = 0; band < 16; band++) {
        int sway = sinFixed((int)placeholderFrames * 2 + band * 32) * 40 >> 16;
        int top = band * 30;
        uint16_t colour = (uint16_t)(((4 + band) << 11) | ((8 + band * 2) << 5) | (12 + band));
        fillRectExact(pixels, pitch, 0, top, 639, top + 29, colour);
        int x = 320 + sway + ((int)placeholderFrames * (band + 1) % 640) - 320;
        fillRectExact(pixels, pitch, x - 20, top + 8, x + 20, top + 21, 0xFFDF);
    }
}

// One box a pad bit, lit while held: Up, Down, Left, Right, Shift, Z, X, Ctrl.
static void drawPadBoxes(uint16_t* pixels, int pitch) {
    for (int bit = 0; bit < 8; bit++) {
        int x = 128 + bit * 48;
        bool held = (padHeld >> bit) & 1;
        fillRectExact(pixels, pitch, x, 400, x + 39, 439, 0x0841);
        fillRectExact(pixels, pitch, x + 2, 402, x + 37, 437, held ? 0xFFE0 : 0x39E7);
    }
}

int placeholderFrame() {
    placeholderFrames++;
    placeholderPadSeen |= padHeld;
    placeholderPresses += (uint32_t)std::popcount(padPressed);
    uint16_t* pixels;
    int pitch;
    if (!surfaceLock(backBuffer, &pixels, &pitch)) return 0;
    drawPattern(pixels, pitch);
    drawPadBoxes(pixels, pitch);
    surfaceUnlock(backBuffer);
    return 0;
}

int placeholderRelease() {
    sceneRelease = nullptr;
    SceneProc = placeholderStart;
    return 0;
}
