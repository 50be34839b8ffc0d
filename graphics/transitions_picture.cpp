// The transitions that draw the changeBg pictures and the doors of changeDoor.
#include "graphics/transitions.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/transitions_draw.h"

#include <algorithm>

int transitionPictureStart(int32_t n) {
    transitionRow = 480 * n;
    transitionCounter = 90;
    transitionLevel = 0;
    transitionProc = pictureIn;
    return 0;
}

// pictureIn and pictureOut: the changeBg picture at transitionRow blended over the whole screen.
// A row past the pictures the sheet holds draws nothing.
static void blendPicture() {
    SurfaceView screen(backBuffer), bg(changeBg);
    if (screen && bg.holds(0, transitionRow, 640, 480))
        blitAlpha(screen.pixels, screen.pitch, 0, 0, 640, 480, bg.pixels, bg.pitch, 0, transitionRow,
                  transitionLevel);
}

int pictureIn() {
    blendPicture();
    transitionLevel += 0x444;
    transitionCounter -= 1;
    return transitionCounter < 0 ? transitionFinish(2) : 0;
}

// Shows the picture at the start level while the counter runs 90 … 60, then fades it out.
int pictureOut() {
    blendPicture();
    if (transitionCounter < 60) transitionLevel -= 0x444;
    transitionCounter -= 1;
    return transitionCounter < 0 ? transitionFinish(1) : 0;
}

// Columns sx … sx + w − 1 of the changeBg picture at transitionRow, keyed, to (dx, 0).
static void keyedColumns(int32_t dx, int32_t sx, int32_t w) {
    SurfaceView screen(backBuffer), bg(changeBg);
    if (screen && w > 0 && bg.holds(sx, transitionRow, w, 480))
        blitKeyed(screen.pixels, screen.pitch, dx, 0, w, 480, bg.pixels, bg.pitch, sx, transitionRow);
}

// The picture's left part enters from the right edge; counter is where its left edge stands.
int slideIn() {
    keyedColumns(transitionCounter, 0, 640 - transitionCounter);
    transitionCounter -= 16;
    return transitionCounter < 0 ? transitionFinish(2) : 0;
}

// The picture's right part, counter columns wide, leaves through the left edge.
int slideOut() {
    keyedColumns(0, 640 - transitionCounter, transitionCounter);
    transitionCounter -= 16;
    return transitionCounter < 0 ? transitionFinish(1) : 0;
}

// The two 320×480 doors, each d pixels in from its side of the screen (320: shut).
static void drawDoors(int32_t d) {
    SurfaceView screen(backBuffer), door(changeDoor);
    if (!screen || !door.holds(0, 0, 640, 480)) return;
    blitKeyed(screen.pixels, screen.pitch, d - 320, 0, 320, 480, door.pixels, door.pitch, 0, 0);
    blitKeyed(screen.pixels, screen.pitch, 640 - d, 0, 320, 480, door.pixels, door.pitch, 320, 0);
}

int doorsClose() {
    drawDoors(10 * transitionCounter);
    transitionCounter += 1;
    return transitionCounter > 32 ? transitionFinish(2) : 0;
}

// Started at 92, the doors stay shut for 61 frames and open in the next 32.
int doorsOpen() {
    drawDoors(std::min(10 * transitionCounter, 320));
    transitionCounter -= 1;
    return transitionCounter < 0 ? transitionFinish(1) : 0;
}
