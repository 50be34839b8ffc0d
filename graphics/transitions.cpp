// The transition pictures and state, and the transitions that only fill, blend and draw lines.
#include "graphics/transitions.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_fill.h"
#include "graphics/blit_pixel.h"
#include "graphics/picture.h"
#include "graphics/transitions_draw.h"
#include "resources/archive.h"

#include <algorithm>
#include <cstdio>

TransitionFunction transitionProc;

// Start-up to shutdown.
Surface* changeBg;
Surface* changeDoor;
Surface* changeWait;
Surface* changeSnapshot;

// Set by the scene that installs a transition, advanced by the transition.
int32_t transitionCounter;
int32_t transitionLevel;
uint16_t transitionColour;
int32_t transitionRow;

int presentationPictureLoad(const char* name, Surface** target, int minWidth, int minHeight) {
    return pictureLoad(&systemArchive, name, target, minWidth, minHeight);
}

int transitionsLoad() {
    if (presentationPictureLoad("1/changebg.ehf", &changeBg, 640, 480) != 0) return 1;
    if (presentationPictureLoad("1/changedoor.ehf", &changeDoor, 640, 480) != 0) return 1;
    if (presentationPictureLoad("1/changejustamoment.foi", &changeWait, 640, 480) != 0) return 1;
    return surfaceCreate(&changeSnapshot, 640, 480);
}

void transitionsRelease() {
    surfaceRelease(&changeBg);
    surfaceRelease(&changeDoor);
    surfaceRelease(&changeWait);
    surfaceRelease(&changeSnapshot);
}

// fadeOut and fadeIn: the colour blended over the whole screen at the level.
static void blendScreen(int32_t level) {
    SurfaceView screen(backBuffer);
    if (screen) fillRectBlend(screen.pixels, screen.pitch, 0, 0, 640, 480, transitionColour, level);
}

int fadeOut() {
    blendScreen(transitionLevel);
    transitionLevel += 0x666;
    return transitionLevel > 0x10000 ? transitionFinish(2) : 0;
}

int fadeIn() {
    blendScreen(transitionLevel);
    transitionLevel -= 0x666;
    return transitionLevel < 0 ? transitionFinish(1) : 0;
}

int waitFade() {
    {
        SurfaceView screen(backBuffer), wait(changeWait);
        if (screen && wait)
            blitAlphaExact(screen.pixels, screen.pitch, 0, 0, 640, 480, wait.pixels, wait.pitch, 0, 0,
                           transitionLevel);
    }
    transitionLevel -= 0x444;
    return transitionLevel < 0 ? transitionFinish(1) : 0;
}

// The 20×15 tiles of 32×32 pixels; fill(x, y) draws into the tile whose corner is (x, y).
template <class Fill> static void eachTile(Fill fill) {
    for (int32_t y = 0; y <= 448; y += 32)
        for (int32_t x = 0; x <= 608; x += 32)
            fill(x, y);
}

int squaresIn() {
    {
        SurfaceView screen(backBuffer);
        int32_t s = std::min(transitionCounter >> 1, 64);
        if (screen)
            eachTile([&](int32_t x, int32_t y) {
                fillRectExact(screen.pixels, screen.pitch, x, y, x + s, y + s, transitionColour);
            });
    }
    transitionCounter += 2;
    return transitionCounter > 84 ? transitionFinish(2) : 0;
}

int squaresOut() {
    {
        SurfaceView screen(backBuffer);
        int32_t k = std::min((transitionCounter >> 1) - 10, 32);
        if (screen)
            eachTile([&](int32_t x, int32_t y) {
                fillRectExact(screen.pixels, screen.pitch, x + k, y + k, x + 32, y + 32, transitionColour);
            });
    }
    transitionCounter += 2;
    return transitionCounter > 84 ? transitionFinish(1) : 0;
}

// noiseIn and noiseOut: the colour over the whole screen where the C library's noise is below density.
static void noiseScreen(int32_t density) {
    SurfaceView screen(backBuffer);
    if (screen) fillRectNoise(screen.pixels, screen.pitch, 0, 0, 640, 480, transitionColour, density);
}

int noiseIn() {
    noiseScreen(transitionCounter);
    transitionCounter += 4;
    return transitionCounter > 256 ? transitionFinish(2) : 0;
}

int noiseOut() {
    noiseScreen(transitionCounter);
    transitionCounter -= 4;
    return transitionCounter < 0 ? transitionFinish(1) : 0;
}

int colourRamp() {
    // In 64 bits, so that an unusual level cannot overflow on the way.
    int64_t ramp = (int64_t)(transitionLevel >> 6) * transitionCounter;
    blendScreen((int32_t)std::min<int64_t>(ramp, transitionLevel));
    transitionCounter += 1;
    return transitionCounter > 70 ? transitionFinish(2) : 0;
}

// Nine vertical lines growing down from the top and nine horizontal ones growing from the left,
// each starting once the counter has passed its position.
int grid() {
    {
        SurfaceView screen(backBuffer);
        if (screen) {
            for (int32_t x = 64; x <= 576; x += 64)
                if (transitionCounter - x > 0)
                    drawLine(screen.pixels, screen.pitch, x, 0, x, std::min(transitionCounter - x, 480),
                             0xFFFF);
            for (int32_t y = 48; y <= 432; y += 48)
                if (transitionCounter - y > 0)
                    drawLine(screen.pixels, screen.pitch, 0, y, std::min(transitionCounter - y, 640), y,
                             0xFFFF);
        }
    }
    transitionCounter += 8;
    return transitionCounter > 1120 ? transitionFinish(2) : 0;
}

// The frame of the 560×440 play area at (64, 32): its top and bottom edges grow to the right,
// its left and right edges downwards.
int frameLines() {
    {
        SurfaceView screen(backBuffer);
        int32_t m = std::min(transitionCounter, 560), n = std::min(transitionCounter, 440);
        if (screen) {
            drawLine(screen.pixels, screen.pitch, 64, 32, 64 + m, 32, 0xFFFF);
            drawLine(screen.pixels, screen.pitch, 64, 471, 64 + m, 471, 0xFFFF);
            drawLine(screen.pixels, screen.pitch, 64, 32, 64, 32 + n, 0xFFFF);
            drawLine(screen.pixels, screen.pitch, 623, 32, 623, 32 + n, 0xFFFF);
        }
    }
    transitionCounter += 8;
    return transitionCounter > 560 ? transitionFinish(2) : 0;
}
