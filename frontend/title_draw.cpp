// Drawing the title scene.
#include "frontend/title_draw.h"

#include "frontend/title.h"
#include "frontend/title_menu.h"
#include "frontend/title_tiles.h"
#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/effects.h"
#include "graphics/surface.h"

#include <algorithm>

namespace {

// The title sheet while it is locked for one frame's drawing.
struct Sheet {
    const uint16_t* pixels;
    int32_t pitch;
};

void keyed(uint16_t* dst, int32_t pitch, const Sheet& sheet, int32_t x, int32_t y, int32_t w, int32_t h,
           int32_t sx, int32_t sy) {
    blitKeyed(dst, pitch, x, y, w, h, sheet.pixels, sheet.pitch, sx, sy);
}

// The dark bar that grows from the right edge over the rows of the entry under the cursor, and
// the cursor icon beside the entry. The bar is 8 pixels wider each frame after a choice.
void drawCursor(uint16_t* dst, int32_t pitch, const Sheet& sheet) {
    // Read as signed, the counter turns negative after 32767 frames without a choice, and the
    // width with it, so the bar disappears until the counter wraps to 0. Ten frames give 80
    // pixels; from 80 frames on the bar spans the screen.
    int16_t c = (int16_t)titleActionTimer;
    int32_t width = std::min(8 * (int32_t)c, 640);
    // Bits 5 and 6 pick the icon picture, so each of the four stays for 32 frames: a count of 70
    // gives 64 / 32 = 2.
    int32_t frame = (c & 96) / 32;
    int32_t top, rows, iconX;
    switch (titleMenuPage) {
    case TitlePageMain:
        // The tops repeat the layout in pageLayouts (title_menu.cpp) and must change with it.
        // Stage choices count from 1, hence the minus: stage 3 gives 96 - 16 = 80, the y of the
        // third entry.
        top = 48 * titleCursor + 16, rows = 32, iconX = 176;
        break;
    case TitlePageStage:
        top = 32 * titleStageChoice - 16, rows = 32, iconX = 208;
        break;
    case TitlePageDifficulty:
        top = 96 * titleDifficultyChoice + 16, rows = 64, iconX = 144;
        break;
    default:
        top = 64 * titleConfirmChoice + 158, rows = 32, iconX = 144;
        break;
    }
    if (width > 0) fillRectBlend(dst, pitch, 640 - width, top, 639, top + rows - 1, 0x0841, 0xE000);
    for (int32_t y = top; y < top + rows; y += 32)
        keyed(dst, pitch, sheet, iconX, y, 32, 32, 480, 32 * frame);
}

// Settled tiles are part of the picture behind the main menu; floating ones show through.
void drawTiles(uint16_t* dst, int32_t pitch, const Sheet& sheet) {
    for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next) {
        const TitleTile* t = listPayload<TitleTile>(n);
        int32_t sx = 320 + 32 * (t->index % 5), sy = 32 * (t->index / 5);
        int32_t x = t->x >> 16, y = t->y >> 16;
        if (t->locked)
            blitOpaque(dst, pitch, x, y, 32, 32, sheet.pixels, sheet.pitch, sx, sy);
        else
            blitAlpha(dst, pitch, x, y, 32, 32, sheet.pixels, sheet.pitch, sx, sy, 0x6000);
    }
}

// Entries of all four pages come through here. titleMenuSlide keeps those of the other pages at x
// = -320 or less, where even the widest piece, 256 pixels, ends left of the screen.
void drawItem(uint16_t* dst, int32_t pitch, const Sheet& sheet, const TitleMenuItem& item) {
    int32_t x = item.x, y = item.y, v = item.value;
    switch (item.page) {
    case TitlePageMain:
        if (v == TitleEntryExtra && !extraUnlocked)
            blitAlphaKeyed(dst, pitch, x, y, 160, 32, sheet.pixels, sheet.pitch, 0, 32 * v, 0x4000);
        else
            keyed(dst, pitch, sheet, x, y, 160, 32, v == titleCursor ? 160 : 0, 32 * v);
        break;
    case TitlePageStage: {
        bool lit = v == titleStageChoice;
        keyed(dst, pitch, sheet, x, y, 160, 32, lit ? 160 : 0, 256);
        keyed(dst, pitch, sheet, x + 160, y, 32, 32, 32 * v, lit ? 320 : 288);
        break;
    }
    case TitlePageDifficulty: {
        // Header and name share sx, so they light up together; their two 32-pixel rows fill the 64
        // rows of the cursor bar.
        int32_t sx = v == titleDifficultyChoice ? 128 : 0;
        keyed(dst, pitch, sheet, x, y, 128, 32, sx, 352);
        keyed(dst, pitch, sheet, x, y + 32, 128, 32, sx, 384 + 32 * v);
        break;
    }
    default:
        keyed(dst, pitch, sheet, x, y, 128, 32, v == titleConfirmChoice ? 384 : 256, 448 + 32 * v);
        // titleCursor still holds the entry that opened this page, and so picks the question. Both
        // answers draw the question at their own x; the two copies coincide once both have slid to
        // 16.
        if (titleCursor == TitleEntryExtra) keyed(dst, pitch, sheet, x, 64, 256, 32, 256, 384);
        if (titleCursor == TitleEntryTutorial) keyed(dst, pitch, sheet, x, 64, 256, 32, 256, 352);
        keyed(dst, pitch, sheet, x, 96, 256, 32, 256, 416);
        break;
    }
}

} // namespace

// The order of the calls is the layering: the opaque background goes first because it covers the
// whole frame, and the labels go last, over bar and tiles. If the title sheet cannot be locked,
// the frame ends after the effects.
void titleDraw(uint16_t* pixels, int32_t pitch) {
    uint16_t* bg;
    int bgPitch;
    if (surfaceLock(titleBg, &bg, &bgPitch)) {
        blitOpaque(pixels, pitch, 0, 0, 640, 480, bg, bgPitch, 0, 0);
        surfaceUnlock(titleBg);
    }
    effectsDraw(pixels, pitch);
    uint16_t* tool;
    int toolPitch;
    if (!surfaceLock(titleTool, &tool, &toolPitch)) return;
    Sheet sheet{tool, toolPitch};
    drawCursor(pixels, pitch, sheet);
    if (titleMenuPage == TitlePageMain) drawTiles(pixels, pitch, sheet);
    for (ObjectNode* n = titleMenuItems.first(); n != nullptr; n = n->next)
        drawItem(pixels, pitch, sheet, *listPayload<TitleMenuItem>(n));
    surfaceUnlock(titleTool);
}
