// The screen overlay list and the drawing of each overlay kind.
#include "stage/screen_overlays.h"

#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/blit_grey.h"
#include "graphics/blit_pixel.h"
#include "graphics/blit_screen.h"
#include "graphics/blit_stretch.h"
#include "graphics/surface.h"
#include "shell/game_random.h"

#include <algorithm>

// Keeps a list of timed effects and applies them to the locked back buffer by reading and
// rewriting its pixels. addScreenOverlay puts an entry in the list, ageScreenOverlays counts it
// down and unlinks it, and drawScreenOverlays hands each remaining entry to drawOverlay, which
// picks the routine by kind. The effects that move or scale the whole picture first copy pixels to
// overlayScratch, so that surface must exist before such a kind is drawn.
ObjectList overlayList;
Surface* overlayScratch;

namespace {

constexpr int32_t screenWidth = 640, screenHeight = 480;

// Copies the whole back buffer into the scratch picture; false when it cannot be locked.
bool copyScreenToScratch(const uint16_t* bits, int32_t pitch, uint16_t** scratch, int* scratchPitch) {
    // On success the scratch picture stays locked, so the caller must unlock it after drawing. On
    // failure nothing is locked and the caller just returns.
    if (!surfaceLock(overlayScratch, scratch, scratchPitch)) return false;
    blitOpaqueExact(*scratch, *scratchPitch, 0, 0, screenWidth, screenHeight, bits, pitch, 0, 0);
    return true;
}

void drawLines(uint16_t* bits, int32_t pitch, const ScreenOverlay& o, bool vertical) {
    // The mask gives 0 to 127 tries. Each try takes one random number even when its line falls off
    // the screen, so the number of draws depends on count alone. A column of 700 is skipped rather
    // than clamped, which would crowd lines at the edge.
    int32_t count = gameRandomNext() & 127;
    for (int32_t i = 0; i < count; i++) {
        if (vertical) {
            int32_t x = gameRandomNext() & 1023;
            if (x < screenWidth) drawLine(bits, pitch, x, 0, x, screenHeight - 1, o.colour);
        } else {
            int32_t y = gameRandomNext() & 511;
            if (y < screenHeight) drawLine(bits, pitch, 0, y, screenWidth - 1, y, o.colour);
        }
    }
}

void drawShake(uint16_t* bits, int32_t pitch, const ScreenOverlay& o) {
    // Four draws in this order whether or not the picture can be copied: replays count on it.
    int32_t reach = (int32_t)(o.amount + 1);
    // Keeps the modulo below from dividing by zero, for instance when amount is 0xFFFFFFFF and the
    // sum wraps to 0. With amount 4 the reach is 5, each draw gives 0 to 4, and a - b lies between
    // -4 and 4.
    if (reach < 1) reach = 1;
    int32_t a = gameRandomNext() % reach;
    int32_t b = gameRandomNext() % reach;
    int32_t e = gameRandomNext() % reach;
    int32_t f = gameRandomNext() % reach;
    uint16_t* scratch;
    int scratchPitch;
    if (!copyScreenToScratch(bits, pitch, &scratch, &scratchPitch)) return;
    // Black goes down first because the displaced copy leaves strips at the edges that would
    // otherwise show the unmoved picture.
    fillRect(bits, pitch, 0, 0, screenWidth - 1, screenHeight - 1, 0);
    blitOpaqueExact(bits, pitch, a - b, e - f, screenWidth, screenHeight, scratch, scratchPitch, 0, 0);
    surfaceUnlock(overlayScratch);
}

void drawShrink(uint16_t* bits, int32_t pitch, const ScreenOverlay& o) {
    uint16_t* scratch;
    int scratchPitch;
    if (!copyScreenToScratch(bits, pitch, &scratch, &scratchPitch)) return;
    fillRect(bits, pitch, 0, 0, screenWidth - 1, screenHeight - 1, 0);
    blitStretchScreen(bits, pitch, o.x, o.y, o.c, o.d, scratch, scratchPitch);
    surfaceUnlock(overlayScratch);
}

// Only the part of the rectangle that lies on the screen is read and blown up: the copy into
// the scratch picture checks nothing on its source side.
void drawZoom(uint16_t* bits, int32_t pitch, const ScreenOverlay& o) {
    // The sums are made in 64 bits so that x + c cannot overflow. With x = -40 and c = 200, left
    // is 0, right is 160 and w is 160; those 160 columns are then stretched to the full 640.
    int64_t left = std::max<int64_t>(o.x, 0), top = std::max<int64_t>(o.y, 0);
    int64_t right = std::min<int64_t>((int64_t)o.x + o.c, screenWidth);
    int64_t bottom = std::min<int64_t>((int64_t)o.y + o.d, screenHeight);
    int32_t w = (int32_t)(right - left), h = (int32_t)(bottom - top);
    uint16_t* scratch;
    int scratchPitch;
    // The tests on c and d also keep the narrowing to w and h honest, since a hugely negative size
    // could wrap to a positive one. The lock comes last in the condition, so no early return
    // leaves the scratch picture locked.
    if (o.c < 1 || o.d < 1 || w < 1 || h < 1 || !surfaceLock(overlayScratch, &scratch, &scratchPitch)) return;
    blitOpaqueExact(scratch, scratchPitch, 0, 0, w, h, bits, pitch, (int32_t)left, (int32_t)top);
    blitStretch(bits, pitch, 0, 0, screenWidth, screenHeight, scratch, scratchPitch, w, h);
    surfaceUnlock(overlayScratch);
}

// Reads from the copy because turning the picture in place would overwrite pixels that are still
// to be read for the opposite side.
void drawTurned(uint16_t* bits, int32_t pitch, bool flip) {
    uint16_t* scratch;
    int scratchPitch;
    if (!copyScreenToScratch(bits, pitch, &scratch, &scratchPitch)) return;
    if (flip)
        blitScreenFlipV(bits, pitch, scratch, scratchPitch);
    else
        blitScreenMirror(bits, pitch, scratch, scratchPitch);
    surfaceUnlock(overlayScratch);
}

void drawOverlay(uint16_t* bits, int32_t pitch, const ScreenOverlay& o) {
    switch (o.kind) {
    case OverlayNoise:
        fillRectNoise(bits, pitch, o.x, o.y, o.c, o.d, o.colour, (int32_t)o.amount);
        break;
    case OverlayFill:
        fillRect(bits, pitch, o.x, o.y, o.c, o.d, o.colour);
        break;
    case OverlayBlend:
        fillRectBlend(bits, pitch, o.x, o.y, o.c, o.d, o.colour, (int32_t)o.amount);
        break;
    case OverlayGrey:
        // Source and destination are the same rectangle of the back buffer, so these four kinds
        // need no scratch picture.
        blitGrey(bits, pitch, o.x, o.y, o.c, o.d, bits, pitch, o.x, o.y);
        break;
    case OverlayGreyRed:
        blitGreyRed(bits, pitch, o.x, o.y, o.c, o.d, bits, pitch, o.x, o.y);
        break;
    case OverlayGreyGreen:
        blitGreyGreen(bits, pitch, o.x, o.y, o.c, o.d, bits, pitch, o.x, o.y);
        break;
    case OverlayGreyBlue:
        blitGreyBlue(bits, pitch, o.x, o.y, o.c, o.d, bits, pitch, o.x, o.y);
        break;
    case OverlayMosaic:
        mosaicRect(bits, pitch, o.x, o.y, o.c, o.d, (int32_t)o.amount);
        break;
    case OverlayVerticalLines:
        drawLines(bits, pitch, o, true);
        break;
    case OverlayHorizontalLines:
        drawLines(bits, pitch, o, false);
        break;
    case OverlayShake:
        drawShake(bits, pitch, o);
        break;
    case OverlayShrink:
        drawShrink(bits, pitch, o);
        break;
    case OverlayZoom:
        drawZoom(bits, pitch, o);
        break;
    case OverlayFlip:
        drawTurned(bits, pitch, true);
        break;
    case OverlayMirror:
        drawTurned(bits, pitch, false);
        break;
    default:
        // OverlayPicture: no stage supplies the picture it would lay over the screen.
        break;
    }
}

} // namespace

void addScreenOverlay(int32_t kind, int32_t frames, int32_t x, int32_t y, int32_t c, int32_t d,
                      uint32_t amount, uint16_t colour) {
    // The range test relies on the kinds being numbered without gaps from OverlayNoise to
    // OverlayPicture.
    if (kind < OverlayNoise || kind > OverlayPicture) return;
    // Pushing at the front means a new overlay is applied before the older ones, which then work
    // on its result: a fill added after a mosaic is itself broken into blocks.
    listPushFront(&overlayList, ScreenOverlay{x, y, c, d, kind, frames, amount, colour});
}

void ageScreenOverlays() {
    for (ObjectNode* n = overlayList.first(); n;) {
        ScreenOverlay* o = listPayload<ScreenOverlay>(n);
        // The test for -1 comes before the decrement, so an entry with 0 frames drops to -1 and is
        // removed at once instead of lasting forever. With 3 frames it goes 2, 1, 0 and leaves on
        // the third call. The unlink supplies the node to go on with, because n must not be read
        // afterwards.
        if (o->framesLeft != -1 && --o->framesLeft < 1)
            n = listNodeUnlink(n);
        else
            n = n->next;
    }
}

void drawScreenOverlays(uint16_t* bits, int32_t pitch) {
    for (ObjectNode* n = overlayList.first(); n; n = n->next)
        drawOverlay(bits, pitch, *listPayload<ScreenOverlay>(n));
}

// Leaves overlayScratch alone, since a retry sets the stage up again without reloading it.
void screenOverlaysClear() {
    listFreeAll(&overlayList);
}
