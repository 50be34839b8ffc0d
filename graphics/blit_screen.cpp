// Whole-screen and full-height copies.
#include "graphics/blit_screen.h"

#include "graphics/blit_common.h"

#include <cstdlib>

// Copies 16-bit pixels between screen-sized surfaces. Each function has blitClip cut its rectangle
// down to a BlitRect, returns without drawing if that fails, and walks the remaining rows. Source
// pixels 0 are skipped except in blitColumns, which copies everything.
void blitScreenFlipV(uint16_t* dst, int32_t dstPitch, const uint16_t* src, int32_t srcPitch) {
    BlitRect r;
    if (!blitClip(0, 0, 640, 480, 0, 0, true, &r)) return;
    // The negative pitch walks the source upwards, so destination row y takes source row 479 − y:
    // a clip starting at row 10 starts reading at 469.
    blitKeyedRows(pixelAt(dst, dstPitch, r.dx, r.dy), dstPitch, pixelAt(src, srcPitch, r.sx, 479 - r.dy),
                  -srcPitch, r.w, r.h);
}

void blitScreenMirror(uint16_t* dst, int32_t dstPitch, const uint16_t* src, int32_t srcPitch) {
    BlitRect r;
    if (!blitClip(0, 0, 640, 480, 0, 0, false, &r)) return;
    for (int32_t y = r.dy; y < r.dy + r.h; y++) {
        uint16_t* d = pixelAt(dst, dstPitch, 0, y);
        // Indexed backwards from column 639, so x = 0 reads column 639 and x = 639 reads column 0.
        const uint16_t* s = pixelAt(src, srcPitch, 639, y);
        for (int32_t x = r.dx; x < r.dx + r.w; x++)
            if (s[-x] != 0) d[x] = s[-x];
    }
}

void blitColumns(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t w, const uint16_t* src, int32_t srcPitch,
                 int32_t sx, int32_t sy) {
    BlitRect r;
    if (!blitClip(x, 0, w, 480, sx, sy, false, &r)) return;
    // memmove keeps a row intact even if its source and destination overlap; its length is in
    // bytes, two a pixel.
    for (int32_t y = 0; y < r.h; y++)
        std::memmove(pixelAt(dst, dstPitch, r.dx, r.dy + y), pixelAt(src, srcPitch, r.sx, r.sy + y),
                     (size_t)r.w * 2);
}

void blitColumnsKeyed(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t w, const uint16_t* src,
                      int32_t srcPitch, int32_t sx, int32_t sy) {
    BlitRect r;
    if (!blitClip(x, 0, w, 480, sx, sy, false, &r)) return;
    // The keyed copy gives every pixel its rule, so the vector rows take the columns up to the
    // last multiple of four and the up to three after them go one at a time.
    int32_t whole = r.w & ~3;
    uint16_t* d = pixelAt(dst, dstPitch, r.dx, r.dy);
    const uint16_t* s = pixelAt(src, srcPitch, r.sx, r.sy);
    if (whole > 0) blitKeyedRows(d, dstPitch, s, srcPitch, whole, r.h);
    if (whole == r.w) return;
    // With r.w = 10, whole is 8 and this loop draws columns 8 and 9.
    for (int32_t y = 0; y < r.h; y++, d += dstPitch, s += srcPitch)
        for (int32_t i = whole; i < r.w; i++)
            if (s[i] != 0) d[i] = s[i];
}

void blitDissolve(uint16_t* dst, int32_t dstPitch, const uint16_t* src, int32_t srcPitch, int32_t sy,
                  int32_t density) {
    if (density < 1) return;
    BlitRect r;
    if (!blitClip(192, 208, 256, 64, 0, sy, false, &r)) return;
    for (int32_t y = 0; y < r.h; y++) {
        uint16_t* d = pixelAt(dst, dstPitch, r.dx, r.dy + y);
        const uint16_t* s = pixelAt(src, srcPitch, r.sx, r.sy + y);
        // The zero test comes first so that transparent pixels use up no rand() value; swapping
        // the two would shift the sequence for later callers. A density of 256 or more draws every
        // non-zero pixel.
        for (int32_t i = 0; i < r.w; i++)
            if (s[i] != 0 && (rand() & 255) < density) d[i] = s[i];
    }
}
