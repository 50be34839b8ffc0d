// Fixed-cell blitters.
#include "graphics/blit_cells.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_common.h"
#include "graphics/blit_rotate.h"
#include "graphics/blit_stretch.h"

// Talk sub-scene glyph state; defined here until the talk module owns it (reset at every talk start).
int32_t talkGlyphSize = 16;
uint16_t talkColour = 0x18C3;

// Exact additive copy of a w×h cell, keyed.
static void addCell(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                    const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha) {
    if (alpha < 1) return;
    BlitRect r;
    // Every column must be kept: rounding down to groups of four would leave nothing of the
    // two-pixel dot of blitDot2.
    if (!blitClip(dx, dy, w, h, sx, sy, false, &r)) return;
    int32_t a = alphaClamp(alpha);
    for (int32_t y = 0; y < r.h; y++) {
        uint16_t* d = pixelAt(dst, dstPitch, r.dx, r.dy + y);
        const uint16_t* s = pixelAt(src, srcPitch, r.sx, r.sy + y);
        // addExact would return d unchanged for a source 0, so the test saves work and does not
        // alter the picture.
        for (int32_t x = 0; x < r.w; x++)
            if (s[x] != 0) d[x] = addExact(s[x], d[x], a);
    }
}

void blitGlowCell(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* src,
                  int32_t srcPitch, int32_t sx, int32_t alpha) {
    // Taking 8, half the cell side, from both coordinates turns the centre into the top-left
    // corner that addCell expects.
    addCell(dst, dstPitch, x - 8, y - 8, 16, 16, src, srcPitch, sx, 240, alpha);
}

void blitAlphaCell64(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* src,
                     int32_t srcPitch, int32_t alpha) {
    // 64 is a multiple of four, so the fast copy loses columns only when the clip rectangle cuts
    // the cell: 62 visible columns draw as 60.
    blitAlphaKeyedCentred(dst, dstPitch, x, y, 64, 64, src, srcPitch, 448, 128, alpha);
}

void blitShadowStrip(uint16_t* dst, int32_t dstPitch, int32_t y, int32_t w, const uint16_t* src,
                     int32_t srcPitch, int32_t sx) {
    BlitRect r;
    if (!blitClip(482, y, w, 32, sx, 0, false, &r)) return;
    for (int32_t j = 0; j < r.h; j++) {
        uint16_t* d = pixelAt(dst, dstPitch, r.dx, r.dy + j);
        const uint16_t* s = pixelAt(src, srcPitch, r.sx, r.sy + j);
        // The source serves only as a mask and the colour is stored, not blended, so drawing the
        // same strip twice darkens nothing further.
        for (int32_t i = 0; i < r.w; i++)
            if (s[i] != 0) d[i] = 0x2104;
    }
}

void blitScaledCell16(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* src,
                      int32_t srcPitch, int32_t sx, int32_t sy) {
    if (talkGlyphSize < 1) return;
    // The source pointer is moved to the cell's first pixel, so the stretch sees a 16×16 picture
    // starting at its own origin, still with the whole sheet's pitch.
    blitStretchTint(dst, dstPitch, x, y, talkGlyphSize, talkGlyphSize, pixelAt(src, srcPitch, sx, sy),
                    srcPitch, 16, 16, talkColour);
}

void blitDot2(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* src, int32_t srcPitch,
              int32_t sx) {
    // At weight 0x10000 addExact reduces to min(max, d + s): red 20 plus red 15 gives 31.
    addCell(dst, dstPitch, x, y, 2, 2, src, srcPitch, sx, 38, 0x10000);
}

void blitRotateScaleAddCell(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                            int32_t srcPitch, int32_t scale, int32_t angle, int32_t alpha) {
    blitRotateScaleAdd(dst, dstPitch, cx, cy, src, srcPitch, 128, 384, 128, scale, angle, alpha);
}

void blitRotateAddStrip(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                        int32_t srcPitch, int32_t sx, int32_t angle, int32_t alpha) {
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    // Half the diagonal of a 4×64 cell is about 32, so its corners stay inside the radius of 44 at
    // any angle.
    blitRotateMapped(dst, dstPitch, cx, cy, {src, srcPitch, sx, 1920, 4, 64}, 44, c, s, rotateAdd, alpha);
}

void blitRotateAlphaLong(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                         int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t angle, int32_t alpha) {
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    // 358 is also what (512 × 0xB333) >> 16 gives, so squares shorter than 512 share the radius of
    // a 512 square instead of getting a smaller one.
    int32_t radius = n < 512 ? 358 : rotateRadius(n);
    blitRotateMapped(dst, dstPitch, cx, cy, {src, srcPitch, sx, sy, n, n}, radius, c, s, rotateAlpha, alpha);
}

void blitRotateAlphaCell(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                         int32_t srcPitch, int32_t sx, int32_t sy, int32_t angle, int32_t alpha) {
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    // rotateRadius(64) is 44. Half the diagonal of 64×48 is 40, so the corners stay inside it at
    // any angle.
    blitRotateMapped(dst, dstPitch, cx, cy, {src, srcPitch, sx, sy, 64, 48}, rotateRadius(64), c, s,
                     rotateAlpha, alpha);
}
