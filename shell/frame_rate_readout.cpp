// The frame-rate readout in the lower-left corner, drawn over every scene.
#include "graphics/blit_copy.h"
#include "graphics/surface.h"
#include "shell/game_init.h"
#include "shell/pacing.h"

#include <cstdio>

// Locks the back buffer and the system font together, picks a colour from the current frame rate,
// and tints the label and then the digits onto the bottom 16 rows.
void drawFrameRate() {
    uint16_t *screen, *font;
    int screenPitch, fontPitch;
    if (!surfaceLock(backBuffer, &screen, &screenPitch)) return;
    if (!surfaceLock(systemFont, &font, &fontPitch)) {
        surfaceUnlock(backBuffer);
        return;
    }
    uint32_t rate = frameRate();
    // 39 still takes the first colour, 40 to 58 the second, 59 and up the third.
    uint16_t colour = rate < 40 ? 0xF800 : rate < 59 ? 0xFFE0 : 0x001F;
    blitTint(screen, screenPitch, 0, 464, 32, 16, font, fontPitch, 0, 96, colour);
    char digits[16];
    int count = std::snprintf(digits, sizeof digits, "%u", rate);
    for (int k = 0; k < count; k++) {
        int c = (unsigned char)digits[k];
        // '5' is 53, 21 cells after the space, so column 5 of row 1, at (40, 16).
        blitTint(screen, screenPitch, 32 + 8 * k, 464, 8, 16, font, fontPitch, ((c - 32) & 15) * 8,
                 ((c - 32) >> 4) * 16, colour);
    }
    surfaceUnlock(systemFont);
    surfaceUnlock(backBuffer);
}
