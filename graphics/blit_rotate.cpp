// Rotated and scaled sprites.
#include "graphics/blit_rotate.h"

#include "graphics/blit_common.h"
#include "graphics/blit_wide.h"
#include "shell/sine.h"

#include <iterator>

namespace {

// a / b rounded down, b > 0.
int64_t floorDivide(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// One end of the span of a row: the first step k at which A + B·k ≥ 0 (B > 0), followed from row
// to row while A grows by the same δ each row. The remainder A + B·k (0 … B − 1) carries over, so
// that a row costs an addition and a comparison, not a division.
struct SpanEdge {
    int64_t k, rest, b, q, rho; // δ = q·b + rho with 0 ≤ rho < b

    SpanEdge(int64_t a, int64_t b_, int64_t delta) : b(b_) {
        k = -floorDivide(a, b);
        rest = a + b * k;
        q = floorDivide(delta, b);
        rho = delta - q * b;
    }
    void nextRow() {
        rest += rho;
        k -= q;
        if (rest >= b) {
            rest -= b;
            k -= 1;
        }
    }
};

// The steps k of every row where lo ≤ m + step·k < hi, for an m that grows by delta a row: two
// edges, or, when step is 0, the whole row or none of it.
struct SpanAxis {
    int64_t m, delta, lo, hi, step;
    SpanEdge start, stop;

    SpanAxis(int64_t m0, int64_t step_, int64_t delta_, int64_t lo_, int64_t hi_)
        : m(m0), delta(delta_), lo(lo_), hi(hi_), step(step_),
          start(step_ > 0 ? m0 - lo_ : hi_ - 1 - m0, step_ > 0 ? step_ : step_ < 0 ? -step_ : 1,
                step_ > 0 ? delta_ : -delta_),
          stop(step_ > 0 ? m0 - hi_ : lo_ - 1 - m0, step_ > 0 ? step_ : step_ < 0 ? -step_ : 1,
               step_ > 0 ? delta_ : -delta_) {}
    // Narrows [first, end) to this row's steps, then moves on to the next row.
    void narrow(int64_t* first, int64_t* end) {
        if (step == 0) {
            if (m < lo || m >= hi) *end = *first;
        } else {
            *first = std::max(*first, start.k);
            *end = std::min(*end, stop.k);
            start.nextRow();
            stop.nextRow();
        }
        m += delta;
    }
};

template <RotateOp op> inline void rotatePixel(uint16_t* d, uint16_t s, int32_t a) {
    if (op == rotateCopy) *d = s;
    if (op == rotateAdd) *d = addExact(s, *d, a);
    if (op == rotateAlpha) *d = blendExact(s, *d, a);
}

// Whether the AVX2 rows may sample this source: its pixels from the first to the last lie in
// one block of memory and every offset among them fits 32 bits.
bool wideRotateSource(const RotateSource& source) {
    return blitSimd && blitWide && source.w < 16384 && source.h < 16384 && source.pitch >= source.w &&
           (int64_t)source.h * source.pitch < ((int64_t)1 << 30) && (source.w > 1 || source.h > 1);
}

template <RotateOp op>
void rotateWalk(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const RotateSource& source,
                int64_t r, int64_t stepC, int64_t stepS, int32_t a) {
    int64_t left = std::max<int64_t>((int64_t)cx - r, clipLeft),
            right = std::min<int64_t>((int64_t)cx + r, clipRight);
    int64_t top = std::max<int64_t>((int64_t)cy - r, clipTop),
            bottom = std::min<int64_t>((int64_t)cy + r, clipBottom);
    if (left >= right || top >= bottom) return;
    const int64_t halfW = source.w >> 1, halfH = source.h >> 1;
    const int64_t loX = -halfW * 65536, hiX = ((int64_t)source.w - halfW) * 65536;
    const int64_t loY = -halfH * 65536, hiY = ((int64_t)source.h - halfH) * 65536;
    const uint16_t* base = pixelAt(source.pixels, source.pitch, source.sx, source.sy);
    const bool wide = wideRotateSource(source);
    const WideRotateRows rows{base, source.pitch, (int32_t)halfW, (int32_t)halfH, (int32_t)stepC, (int32_t)stepS,
                              (int32_t)((int64_t)(source.h - 1) * source.pitch + source.w - 1), (int32_t)op, a};
    const int64_t u0 = left - cx;
    // The vector rows are handed over in batches, so that their constants are set up once a batch.
    WideRotateSpan spans[64];
    int32_t spanCount = 0;
    // Source offsets from the centre in 16.16 at the first pixel of each row: x moves by S and y
    // by −C from one row to the next.
    const int64_t v0 = top - cy;
    SpanAxis spanX(stepC * u0 + stepS * v0, stepC, stepS, loX, hiX);
    SpanAxis spanY(stepS * u0 - stepC * v0, stepS, -stepC, loY, hiY);
    for (int64_t y = top; y < bottom; y++) {
        int64_t mx0 = spanX.m, my0 = spanY.m;
        int64_t first = 0, end = right - left;
        spanX.narrow(&first, &end);
        spanY.narrow(&first, &end);
        if (first >= end) continue;
        uint16_t* d = pixelAt(dst, dstPitch, (int32_t)left, (int32_t)y);
        int64_t mx = mx0 + stepC * first, my = my0 + stepS * first;
        // Every sample of [first, end) lies in the source, so its 16.16 offsets fit 32 bits.
        if (wide && end - first >= 8) {
            spans[spanCount++] = {d + first, (int32_t)(end - first), (int32_t)mx, (int32_t)my};
            if (spanCount == (int32_t)std::size(spans)) {
                wideRotateRows(rows, spans, spanCount);
                spanCount = 0;
            }
            continue;
        }
        for (int64_t k = first; k < end; k++, mx += stepC, my += stepS) {
            uint16_t s = base[(ptrdiff_t)(halfH + (my >> 16)) * source.pitch + (ptrdiff_t)(halfW + (mx >> 16))];
            if (s != 0) rotatePixel<op>(d + k, s, a);
        }
    }
    if (spanCount > 0) wideRotateRows(rows, spans, spanCount);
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
    if (source.w < 1 || source.h < 1 || radius < 1) return;
    // A weight below 1 adds or blends nothing (and a negative one would spill between channels).
    if (op != rotateCopy && alpha < 1) return;
    int32_t a = alphaClamp(alpha);
    // At full weight the blend gives the source pixel itself.
    if (op == rotateAlpha && a == 0x10000) op = rotateCopy;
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
