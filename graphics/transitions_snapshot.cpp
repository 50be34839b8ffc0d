// The transitions that first take a snapshot of the old picture: shrink, shatter, crumble and
// the picture-tube switch-off.
#include "graphics/transitions.h"

#include "graphics/blit_cells.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/blit_pixel.h"
#include "graphics/blit_screen.h"
#include "graphics/blit_stretch.h"
#include "graphics/effects.h"
#include "graphics/transitions_draw.h"

#include <algorithm>

// The snapshot's background: the darkest opaque colour, so the keyed copies of it hide what lies
// underneath wherever the old picture was transparent black.
static const uint16_t snapshotGround = 0x0841;

int shrinkStart() {
    {
        SurfaceView snapshot(changeSnapshot), screen(backBuffer);
        if (snapshot && screen) {
            fillRect(snapshot.pixels, snapshot.pitch, 0, 0, 640, 480, snapshotGround);
            blitKeyed(snapshot.pixels, snapshot.pitch, 0, 0, 640, 480, screen.pixels, screen.pitch, 0, 0);
        }
    }
    transitionCounter = 0;
    transitionProc = shrink;
    return 0;
}

// The old picture shrinks towards the centre, one step of 8×6 pixels every second frame.
int shrink() {
    {
        SurfaceView screen(backBuffer), snapshot(changeSnapshot);
        int32_t b = transitionCounter >> 1;
        if (screen && snapshot)
            blitStretch(screen.pixels, screen.pitch, 4 * b, 3 * b, 640 - 8 * b, 480 - 6 * b, snapshot.pixels,
                        snapshot.pitch, 640, 480);
    }
    transitionCounter += 1;
    return transitionCounter > 160 ? transitionFinish(1) : 0;
}

int shatterStart() {
    {
        SurfaceView snapshot(changeSnapshot), screen(backBuffer);
        if (snapshot && screen) {
            fillRect(snapshot.pixels, snapshot.pitch, 0, 0, 640, 480, snapshotGround);
            blitScreenMirror(snapshot.pixels, snapshot.pitch, screen.pixels, screen.pitch);
        }
    }
    transitionLevel = 0x10000;
    transitionCounter = 0;
    transitionProc = shatter;
    return 0;
}

// The old picture as 10×10 tiles of 64×48. The snapshot is mirrored, and the rotation at 256
// mirrors it back; each tile starts turning and fading later the further right and down it lies.
int shatter() {
    {
        SurfaceView screen(backBuffer), snapshot(changeSnapshot);
        if (screen && snapshot) {
            for (int32_t i = 0; i <= 9; i++) {
                int32_t x = 64 * i;
                for (int32_t j = 0; j <= 9; j++) {
                    int32_t y = 48 * j;
                    int32_t alpha = transitionLevel + 512 * x + 24576 * j;
                    int32_t angle = std::max(256, 256 + transitionCounter - ((x + y) >> 2));
                    if (alpha > 0)
                        blitRotateAlphaCell(screen.pixels, screen.pitch, x + 32, y + 24, snapshot.pixels,
                                            snapshot.pitch, 576 - x, y, angle, alpha);
                }
            }
        }
    }
    transitionLevel -= 0x800;
    transitionCounter += 2;
    return transitionCounter > 562 ? transitionFinish(1) : 0;
}

// The row below the copied play area is filled as well: crumble's first row of sparks is read
// from it, and it must not hold what an earlier snapshot left there.
int crumbleStart() {
    {
        SurfaceView snapshot(changeSnapshot), screen(backBuffer);
        if (snapshot && screen) {
            fillRectExact(snapshot.pixels, snapshot.pitch, 0, 0, 559, 440, snapshotGround);
            blitKeyed(snapshot.pixels, snapshot.pitch, 0, 0, 560, 440, screen.pixels, screen.pitch, 64, 32);
        }
    }
    transitionCounter = 440;
    transitionProc = crumble;
    return 0;
}

// The old play area crumbles from the bottom up, four rows a frame: every pixel of the row at
// the counter flies off as a spark, and only the rows above it are still drawn. The sparks draw
// from GameRandom, so they are spawned whether or not anything can be drawn.
int crumble() {
    {
        SurfaceView snapshot(changeSnapshot);
        int32_t row = transitionCounter;
        for (int32_t x = 0; x <= 559; x++) {
            uint16_t colour = snapshot ? getPixel(snapshot.pixels, snapshot.pitch, x, row) : 0;
            effectSpawnSpark((64 + x) << 16, (row + 32) << 16, 0, colour);
        }
        SurfaceView screen(backBuffer);
        if (screen && snapshot && row > 0)
            blitKeyed(screen.pixels, screen.pitch, 64, 32, 560, row, snapshot.pixels, snapshot.pitch, 0, 0);
    }
    effectsUpdate();
    transitionCounter -= 4;
    return transitionCounter <= 0 ? transitionFinish(1) : 0;
}

int switchOffStart() {
    {
        SurfaceView snapshot(changeSnapshot), screen(backBuffer);
        if (snapshot && screen)
            blitOpaqueExact(snapshot.pixels, snapshot.pitch, 0, 0, 640, 480, screen.pixels, screen.pitch, 0,
                            0);
    }
    transitionCounter = 0;
    transitionProc = switchOff;
    return 0;
}

// The picture tube: the picture narrows to a bright line at y 238 in 15 frames, holds, then from
// frame 36 the line shrinks to a 4×4 dot at the centre, on black.
int switchOff() {
    {
        SurfaceView screen(backBuffer), snapshot(changeSnapshot);
        int32_t c = transitionCounter;
        if (screen && snapshot) {
            fillRect(screen.pixels, screen.pitch, 0, 0, 640, 480, 0);
            int32_t x = std::min(std::max((c - 35) * 32, 0), 318);
            int32_t y = std::min(16 * c, 238);
            int32_t w = std::min(std::max(2880 - 64 * c, 4), 640);
            int32_t h = std::max(480 - 32 * c, 4);
            blitStretchScreen(screen.pixels, screen.pitch, x, y, w, h, snapshot.pixels, snapshot.pitch);
        }
    }
    transitionCounter += 1;
    return transitionCounter > 60 ? transitionFinish(2) : 0;
}
