// Rotated and scaled sprites.
#include "graphics/blit_rotate.h"

#include "graphics/blit_common.h"
#include "graphics/blit_wide.h"
#include "shell/sine.h"

#include <iterator>

namespace {

// The smallest k of first … end at which the monotone test holds (false below it, true from it
// on), or end when it holds nowhere. guess is an estimate; the tests move it to the exact answer
// in a step or two, so that no row needs an integer division.
template <class Test> int64_t firstHolding(double guess, int64_t first, int64_t end, Test holds) {
    int64_t k = guess <= (double)first ? first : guess >= (double)end ? end : (int64_t)guess;
    while (k > first && holds(k - 1))
        k--;
    while (k < end && !holds(k))
        k++;
    return k;
}

// Narrows the steps k = first … end − 1 of a row to exactly those where lo ≤ m + step·k < hi.
// inverse is 1 / step (unused when step is 0).
void narrowSpan(int64_t m, int64_t step, double inverse, int64_t lo, int64_t hi, int64_t* first, int64_t* end) {
    if (step == 0) {
        if (m < lo || m >= hi) *end = *first;
        return;
    }
    auto at = [&](int64_t k) { return m + step * k; };
    double toLo = (double)(lo - m) * inverse, toHi = (double)(hi - m) * inverse;
    int64_t f = *first, e = *end, start, stop;
    if (step > 0) {
        start = firstHolding(toLo, f, e, [&](int64_t k) { return at(k) >= lo; });
        stop = firstHolding(toHi, start, e, [&](int64_t k) { return at(k) >= hi; });
    } else {
        start = firstHolding(toHi, f, e, [&](int64_t k) { return at(k) < hi; });
        stop = firstHolding(toLo, start, e, [&](int64_t k) { return at(k) < lo; });
    }
    *first = start;
    *end = stop;
}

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
    const double inverseC = stepC != 0 ? 1.0 / (double)stepC : 0.0, inverseS = stepS != 0 ? 1.0 / (double)stepS : 0.0;
    const uint16_t* base = pixelAt(source.pixels, source.pitch, source.sx, source.sy);
    const bool wide = wideRotateSource(source);
    const WideRotateRows rows{base, source.pitch, (int32_t)halfW, (int32_t)halfH, (int32_t)stepC, (int32_t)stepS,
                              (int32_t)((int64_t)(source.h - 1) * source.pitch + source.w - 1), (int32_t)op, a};
    const int64_t u0 = left - cx;
    // The vector rows are handed over in batches, so that their constants are set up once a batch.
    WideRotateSpan spans[64];
    int32_t spanCount = 0;
    // Without a sine (scaling alone, and the quarter turns) one axis samples the same columns in
    // every row: its part of the span is found once.
    int64_t fixedFirst = 0, fixedEnd = right - left;
    if (stepS == 0) narrowSpan(stepC * u0, stepC, inverseC, loX, hiX, &fixedFirst, &fixedEnd);
    if (stepC == 0) narrowSpan(stepS * u0, stepS, inverseS, loY, hiY, &fixedFirst, &fixedEnd);
    for (int64_t y = top; y < bottom; y++) {
        int64_t v = y - cy;
        // Source offsets from the centre in 16.16 at the row's first pixel.
        int64_t mx0 = stepC * u0 + stepS * v, my0 = stepS * u0 - stepC * v;
        int64_t first = fixedFirst, end = fixedEnd;
        if (stepS != 0) narrowSpan(mx0, stepC, inverseC, loX, hiX, &first, &end);
        if (stepC != 0) narrowSpan(my0, stepS, inverseS, loY, hiY, &first, &end);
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
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    *stepC = (int32_t)((int64_t)c * 16384 / (scale >> 2));
    *stepS = (int32_t)((int64_t)s * 16384 / (scale >> 2));
}

int32_t scaledRadius(int32_t n, int32_t scale) {
    return (int32_t)(((int64_t)rotateRadius(n) * scale) >> 16);
}

RotateSource square(const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t n) {
    return {src, srcPitch, sx, sy, n, n};
}

} // namespace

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

void blitRotateAlpha(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                     int32_t srcPitch, int32_t sx, int32_t n, int32_t angle, int32_t alpha) {
    int32_t c, s;
    rotateAngleSteps(angle, &c, &s);
    blitRotateMapped(dst, dstPitch, cx, cy, square(src, srcPitch, sx, 0, n), rotateRadius(n), c, s,
                     rotateAlpha, alpha);
}

void blitRotateScale(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                     int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t scale, int32_t angle) {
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
    blitRotateMapped(dst, dstPitch, cx, cy, {src, srcPitch, sx, sy, w, h}, rotateRadius(std::max(w, h)), c, s,
                     rotateCopy, 0);
}
