// Rotated and scaled sprites.
#include "graphics/blit_rotate.h"

#include "graphics/blit_common.h"
#include "shell/sine.h"

namespace {

// Narrows the steps k = first … end − 1 of a row to those where lo ≤ m + step·k < hi may hold.
// Worked in floating point (an integer division per row costs as much as the row), and kept
// two steps wider on each side than needed: the per-pixel test stays the judge.
void narrowSpan(int64_t m, int64_t step, int64_t lo, int64_t hi, int64_t* first, int64_t* end) {
    // With no step the value is the same along the whole row, so the row is kept or dropped as
    // one. This also keeps the zero out of the divisions below.
    if (step == 0) {
        if (m < lo || m >= hi) *end = *first;
        return;
    }
    // a is the step where the value enters the range and b where it leaves; a negative step enters
    // from the hi side, so the bounds swap. With step 1, m = −10, lo = −4 and hi = 4, a is 6 and b
    // is 14, which widens to 4 … 16.
    double a = (double)((step > 0 ? lo : hi) - m) / (double)step;
    double b = (double)((step > 0 ? hi : lo) - m) / (double)step;
    // The range is entered after the row ends or left before it starts. Setting end to first makes
    // the caller's pixel loop run zero times.
    if (a > (double)*end || b < (double)*first) {
        *end = *first;
        return;
    }
    *first = std::max(*first, (int64_t)a - 2);
    *end = std::min(*end, (int64_t)b + 2);
}

// Walks destination pixels and looks up a source pixel for each, so an enlarged sprite has no
// holes. op is a template parameter, which lets the tests on it in the inner loop be settled at
// compile time.
template <RotateOp op>
void rotateWalk(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const RotateSource& source,
                int64_t r, int64_t stepC, int64_t stepS, int32_t a) {
    // Worked in 64 bits so that cx ± r cannot overflow. right and bottom are exclusive, giving
    // offsets −r … r − 1 before clipping.
    int64_t left = std::max<int64_t>((int64_t)cx - r, clipLeft),
            right = std::min<int64_t>((int64_t)cx + r, clipRight);
    int64_t top = std::max<int64_t>((int64_t)cy - r, clipTop),
            bottom = std::min<int64_t>((int64_t)cy + r, clipBottom);
    if (left >= right || top >= bottom) return;
    const uint64_t w = (uint64_t)source.w, h = (uint64_t)source.h;
    const int64_t halfW = source.w >> 1, halfH = source.h >> 1;
    const uint16_t* base = pixelAt(source.pixels, source.pitch, source.sx, source.sy);
    // Clipping may have moved left, so the first column's offset is taken from the clipped edge;
    // the sprite then stays in place instead of sliding along the border.
    const int64_t u0 = left - cx;
    for (int64_t y = top; y < bottom; y++) {
        int64_t v = y - cy;
        // Source offsets from the centre in 16.16 at the row's first pixel.
        int64_t mx0 = stepC * u0 + stepS * v, my0 = stepS * u0 - stepC * v;
        int64_t first = 0, end = right - left;
        // The bounds are the 16.16 form of 0 ≤ px < w with halfW taken off. For w = 5, halfW is 2
        // and the whole part of mx must lie in −2 … 2. The second call narrows what this one left.
        narrowSpan(mx0, stepC, -halfW * 65536, ((int64_t)source.w - halfW) * 65536, &first, &end);
        narrowSpan(my0, stepS, -halfH * 65536, ((int64_t)source.h - halfH) * 65536, &first, &end);
        uint16_t* d = pixelAt(dst, dstPitch, (int32_t)left, (int32_t)y);
        // Jumps both sums to the first kept step, so they match k when the loop starts.
        int64_t mx = mx0 + stepC * first, my = my0 + stepS * first;
        for (int64_t k = first; k < end; k++, mx += stepC, my += stepS) {
            // The shift rounds down for negative offsets too, so −1 lands on the pixel before the
            // centre and not on the centre itself. A negative result turns into a huge unsigned
            // value, so one comparison per axis catches both sides.
            uint64_t px = (uint64_t)(halfW + (mx >> 16)), py = (uint64_t)(halfH + (my >> 16));
            if (px >= w || py >= h) continue;
            uint16_t s = base[(ptrdiff_t)py * source.pitch + (ptrdiff_t)px];
            // Tested before the operation, so transparent pixels leave the destination alone in
            // all three modes.
            if (s == 0) continue;
            if (op == rotateCopy) d[k] = s;
            if (op == rotateAdd) d[k] = addExact(s, d[k], a);
            if (op == rotateAlpha) d[k] = blendExact(s, d[k], a);
        }
    }
}

// C and S divided by the scale: (c << 14) / (scale >> 2). Needs scale ≥ 4.
void scaledSteps(int32_t angle, int32_t scale, int32_t* stepC, int32_t* stepS) {
    // A larger scale means smaller steps through the source. With c = 0x10000 and scale 0x20000
    // the step is 0x40000000 / 0x8000 = 0x8000, half a source pixel for each destination pixel.
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    *stepC = (int32_t)((int64_t)c * 16384 / (scale >> 2));
    *stepS = (int32_t)((int64_t)s * 16384 / (scale >> 2));
}

// Grows the box by the same factor as the sprite: n = 32 gives a radius of 22, and scale 0x20000
// makes it 44. The 64-bit product keeps large scales from overflowing before the shift.
int32_t scaledRadius(int32_t n, int32_t scale) {
    return (int32_t)(((int64_t)rotateRadius(n) * scale) >> 16);
}

RotateSource square(const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t n) {
    return {src, srcPitch, sx, sy, n, n};
}

} // namespace

// A quarter turn is 128 entries, so the cosine is the sine read 128 entries ahead. The mask wraps
// negative angles as well: −1 reads entry 511.
void rotateAngleSteps(int32_t angle, int32_t* stepC, int32_t* stepS) {
    *stepC = sinTable[(angle + 128) & 511];
    *stepS = sinTable[angle & 511];
}

void blitRotateMapped(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const RotateSource& source,
                      int32_t radius, int32_t stepC, int32_t stepS, RotateOp op, int32_t alpha) {
    // A radius can round down to 0: rotateRadius(1) is 45875 >> 16 = 0, so a 1×1 sprite draws
    // nothing at natural size.
    if (source.w < 1 || source.h < 1 || radius < 1) return;
    // A weight below 1 adds or blends nothing (and a negative one would spill between channels).
    if (op != rotateCopy && alpha < 1) return;
    // The copy callers pass 0 here, because rotateCopy never reads the weight.
    int32_t a = alphaClamp(alpha);
    if (op == rotateCopy) rotateWalk<rotateCopy>(dst, dstPitch, cx, cy, source, radius, stepC, stepS, a);
    if (op == rotateAdd) rotateWalk<rotateAdd>(dst, dstPitch, cx, cy, source, radius, stepC, stepS, a);
    if (op == rotateAlpha) rotateWalk<rotateAlpha>(dst, dstPitch, cx, cy, source, radius, stepC, stepS, a);
}

void blitRotate(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t angle) {
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    blitRotateMapped(dst, dstPitch, cx, cy, square(src, srcPitch, sx, sy, n), rotateRadius(n), c, s,
                     rotateCopy, 0);
}

void blitRotateAdd(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                   int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t angle, int32_t alpha) {
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    blitRotateMapped(dst, dstPitch, cx, cy, square(src, srcPitch, sx, sy, n), rotateRadius(n), c, s,
                     rotateAdd, alpha);
}

// There is no sy parameter; row 0 is passed to square.
void blitRotateAlpha(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                     int32_t srcPitch, int32_t sx, int32_t n, int32_t angle, int32_t alpha) {
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    blitRotateMapped(dst, dstPitch, cx, cy, square(src, srcPitch, sx, 0, n), rotateRadius(n), c, s,
                     rotateAlpha, alpha);
}

void blitRotateScale(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                     int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t scale, int32_t angle) {
    // scaledSteps divides by scale >> 2, which is 0 for scales 0 … 3.
    if (scale < 4) return;
    int32_t c, s;
    scaledSteps(angle, scale, &c, &s);
    blitRotateMapped(dst, dstPitch, cx, cy, square(src, srcPitch, sx, sy, n), scaledRadius(n, scale), c, s,
                     rotateCopy, 0);
}

void blitRotateScaleAdd(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                        int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t scale, int32_t angle,
                        int32_t alpha) {
    if (scale < 4) return;
    int32_t c, s;
    scaledSteps(angle, scale, &c, &s);
    blitRotateMapped(dst, dstPitch, cx, cy, square(src, srcPitch, sx, sy, n), scaledRadius(n, scale), c, s,
                     rotateAdd, alpha);
}

void blitRotateScaleAlpha(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                          int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t scale, int32_t angle,
                          int32_t alpha) {
    if (scale < 4) return;
    int32_t c, s;
    scaledSteps(angle, scale, &c, &s);
    blitRotateMapped(dst, dstPitch, cx, cy, square(src, srcPitch, sx, sy, n), scaledRadius(n, scale), c, s,
                     rotateAlpha, alpha);
}

void blitScale(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src, int32_t srcPitch,
               int32_t sx, int32_t sy, int32_t n, int32_t scale) {
    if (scale < 4) return;
    // The same step scaledSteps would give for C = 0x10000 and S = 0, without reading the table.
    // With S at 0 every destination row reads a single source row, and narrowSpan takes its
    // zero-step branch for the vertical axis.
    blitRotateMapped(dst, dstPitch, cx, cy, square(src, srcPitch, sx, sy, n), scaledRadius(n, scale),
                     0x40000000 / (scale >> 2), 0, rotateCopy, 0);
}

void blitScaleAlpha(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                    int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t scale, int32_t alpha) {
    if (scale < 4) return;
    blitRotateMapped(dst, dstPitch, cx, cy, square(src, srcPitch, sx, sy, n), scaledRadius(n, scale),
                     0x40000000 / (scale >> 2), 0, rotateAlpha, alpha);
}

void blitRotateRect(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                    int32_t srcPitch, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t angle) {
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    // The larger side gives a box big enough at any angle, though often with room to spare: 64×16
    // gets a radius of 44, while half its diagonal is about 33. The walk skips the surplus pixels
    // because they map outside w×h.
    blitRotateMapped(dst, dstPitch, cx, cy, {src, srcPitch, sx, sy, w, h}, rotateRadius(std::max(w, h)), c, s,
                     rotateCopy, 0);
}
