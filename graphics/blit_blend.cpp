// 50 %, alpha and additive rectangle copies.
#include "graphics/blit_blend.h"

#include "graphics/blit_common.h"
#include "graphics/blit_wide.h"

// Per pixel 50 % blend; a transparent source pixel counts as the destination.
static inline uint16_t halfPixel(uint32_t s, uint32_t d) {
    // Substituting the destination makes a transparent pixel blend d with itself. That keeps the
    // backdrop except for each channel's low bit, which the halving below drops.
    if (s == 0) s = d;
    // The shift moves red's low bit to the top of green (bit 10) and green's low bit to the top of
    // blue (bit 4). 0xFBEF clears both, so no channel leaks into its neighbour. Each half rounds
    // down on its own: 0xFFFF over 0xFFFF gives 0x7BEF + 0x7BEF = 0xF7DE, one step darker per
    // channel.
    return (uint16_t)(((s >> 1) & 0xFBEF) + ((d >> 1) & 0xFBEF));
}

// Per pixel additive blend of the fast members, on channels widened to 8 bits.
static inline uint16_t addPixel(uint32_t s, uint32_t d, uint32_t a8) {
    // With d red 20, s red 31 and a8 128 the sum is 160 + 124 = 284, held to 255 and narrowed to
    // 31. Without the min, 284 >> 3 = 35 would not fit five bits and would wrap to 3 when packed.
    uint32_t r = std::min(255u, (red565(d) << 3) + (((red565(s) << 3) * a8) >> 8)) >> 3;
    uint32_t g = std::min(255u, (green565(d) << 2) + (((green565(s) << 2) * a8) >> 8)) >> 2;
    uint32_t b = std::min(255u, (blue565(d) << 3) + (((blue565(s) << 3) * a8) >> 8)) >> 3;
    return pack565(r, g, b);
}

#if defined(__SSE2__)
static inline __m128i halfLanes(__m128i sv, __m128i dv) {
    const __m128i mask = _mm_set1_epi16((short)0xFBEF);
    __m128i z = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
    __m128i sp = select16(z, dv, sv);
    __m128i out =
        _mm_add_epi16(_mm_and_si128(_mm_srli_epi16(sp, 1), mask), _mm_and_si128(_mm_srli_epi16(dv, 1), mask));
    // simdRows skips only when all eight source pixels are 0, while portableRows skips each empty
    // group of four. Putting dv back for such groups keeps both paths equal; otherwise a backdrop
    // of 0xFFFF beside a drawn group would turn into 0xF7DE.
    return select16(zeroGroups(sv), dv, out);
}

// Per channel (s·a8 + d·ia8) >> 8; the products stay below 2^14.
static inline __m128i alphaLanes(__m128i sv, __m128i dv, __m128i a8, __m128i ia8) {
    // The lanes are 16 bits wide and the two weights add up to at most 256, so even the green sum,
    // at most 63 · 256 = 16128, fits. After the shift no channel exceeds its maximum, so join565
    // needs no clamp.
    __m128i r = _mm_add_epi16(_mm_mullo_epi16(redLanes(sv), a8), _mm_mullo_epi16(redLanes(dv), ia8));
    __m128i g = _mm_add_epi16(_mm_mullo_epi16(greenLanes(sv), a8), _mm_mullo_epi16(greenLanes(dv), ia8));
    __m128i b = _mm_add_epi16(_mm_mullo_epi16(blueLanes(sv), a8), _mm_mullo_epi16(blueLanes(dv), ia8));
    return join565(_mm_srli_epi16(r, 8), _mm_srli_epi16(g, 8), _mm_srli_epi16(b, 8));
}

// The same when a8 + ia8 = 256 (alpha a multiple of 256): s·a8 + d·(256 − a8) = 256·d + (s − d)·a8,
// so each channel moves from d by floor((s − d)·a8 / 256), one multiplication a channel. This
// gives the sum of the three moves, to be added to the whole pixel d: the channels come out in
// range, so the sum carries nothing from one channel into the next. R: (s − d)·8a8 keeps floor(·/256) in bits
// 11…15; G: (s − d) stands at bit 5, and the high half of its product with 8a8 is floor(·/256) at bit 0; B:
// the product shifted right by 8. The products fit signed 16 bits except R's, whose low 16 bits are all that
// is kept. a8 is below 256.
static inline __m128i alphaMoves256(__m128i sv, __m128i dv, __m128i a8, __m128i a8x8) {
    const __m128i greenMask = _mm_set1_epi16(0x07E0), blueMask = _mm_set1_epi16(31);
    __m128i dr = _mm_sub_epi16(_mm_srli_epi16(sv, 11), _mm_srli_epi16(dv, 11));
    __m128i dg = _mm_sub_epi16(_mm_and_si128(sv, greenMask), _mm_and_si128(dv, greenMask));
    __m128i db = _mm_sub_epi16(_mm_and_si128(sv, blueMask), _mm_and_si128(dv, blueMask));
    __m128i mr = _mm_and_si128(_mm_mullo_epi16(dr, a8x8), _mm_set1_epi16((short)0xF800));
    __m128i mg = _mm_slli_epi16(_mm_mulhi_epi16(dg, a8x8), 5);
    __m128i mb = _mm_srai_epi16(_mm_mullo_epi16(db, a8), 8);
    return _mm_add_epi16(mr, _mm_add_epi16(mg, mb));
}

// At alpha 0x8000 (a8 = ia8 = 128) the blend is the floor average of each channel: the common
// bits plus half the differing ones, with the bit that would cross into the next channel dropped.
static inline __m128i averageLanes(__m128i sv, __m128i dv) {
    __m128i half = _mm_and_si128(_mm_srli_epi16(_mm_xor_si128(sv, dv), 1), _mm_set1_epi16(0x7BEF));
    return _mm_add_epi16(_mm_and_si128(sv, dv), half);
}

// min(255, d8 + ((s8·a8) >> 8)) >> 3 is min(31, d + (((s8·a8) >> 8) >> 3)) for a 5-bit channel
// (d8 has no low bits), and likewise with 2 and 63 for green. s8·a8 < 2^16 as unsigned lanes.
static inline __m128i addLanes(__m128i sv, __m128i dv, __m128i a8) {
    // The shift by 11 joins the 8 of the weight with the 3 that narrows the channel again. The
    // product reaches 248 · 256 = 63488, which sets the top bit, so the shift must be the logical
    // one.
    __m128i tr = _mm_srli_epi16(_mm_mullo_epi16(_mm_slli_epi16(redLanes(sv), 3), a8), 11);
    __m128i tg = _mm_srli_epi16(_mm_mullo_epi16(_mm_slli_epi16(greenLanes(sv), 2), a8), 10);
    __m128i tb = _mm_srli_epi16(_mm_mullo_epi16(_mm_slli_epi16(blueLanes(sv), 3), a8), 11);
    // The signed minimum is right here because the sums stay small: at most 62 for red and blue,
    // 126 for green. With d 10, s 31 and a8 128 this gives 10 + 15 = 25, as addPixel does with (80
    // + 124) >> 3.
    __m128i r = _mm_min_epi16(_mm_add_epi16(redLanes(dv), tr), _mm_set1_epi16(31));
    __m128i g = _mm_min_epi16(_mm_add_epi16(greenLanes(dv), tg), _mm_set1_epi16(63));
    __m128i b = _mm_min_epi16(_mm_add_epi16(blueLanes(dv), tb), _mm_set1_epi16(31));
    return join565(r, g, b);
}
#endif

static void halfRows(const CopyJob& job) {
#if defined(__SSE2__)
    if (blitSimd) return simdRows<true>(job, halfLanes);
#endif
    portableRows<true>(job, halfPixel);
}

#if defined(__SSE2__)
// The vector rows of the weights that allow a shorter formula; false when a8 and ia8 are others.
// Keyed, a transparent pixel takes d as its source, which these formulas give back unchanged (at a
// multiple of 256 by dropping its move), so a group of four transparent pixels comes out as it was
// without further masking.
static bool alphaRowsShort(const CopyJob& job, uint32_t a8, uint32_t ia8, bool keyed) {
    const __m128i zero = _mm_setzero_si128();
    if (a8 == 256) { // only the source
        if (keyed)
            blitKeyedRows(job.d, job.dPitch, job.s, job.sPitch, job.w, job.h);
        else
            simdRows<false>(job, [](__m128i sv, __m128i) { return sv; });
        return true;
    }
    if (a8 == 128 && ia8 == 128) { // few sprite groups are wholly transparent: no test for them
        if (!keyed)
            simdRows<false>(job, averageLanes);
        else
            simdRows<false>(job, [=](__m128i sv, __m128i dv) {
                return select16(_mm_cmpeq_epi16(sv, zero), dv, averageLanes(sv, dv));
            });
        return true;
    }
    if (a8 + ia8 != 256) return false;
    const __m128i av = _mm_set1_epi16((short)a8), av8 = _mm_set1_epi16((short)(a8 << 3));
    if (!keyed)
        simdRows<false>(
            job, [=](__m128i sv, __m128i dv) { return _mm_add_epi16(dv, alphaMoves256(sv, dv, av, av8)); });
    else // no move under a transparent pixel
        simdRows<true>(job, [=](__m128i sv, __m128i dv) {
            __m128i moves = _mm_andnot_si128(_mm_cmpeq_epi16(sv, zero), alphaMoves256(sv, dv, av, av8));
            return _mm_add_epi16(dv, moves);
        });
    return true;
}
#endif

static void alphaRows(const CopyJob& job, uint32_t a8, uint32_t ia8, bool keyed) {
#if defined(__SSE2__)
    if (blitSimd) {
        if (blitWide && wideAlphaRows(job.d, job.dPitch, job.s, job.sPitch, job.w, job.h, a8, ia8, keyed))
            return;
        if (alphaRowsShort(job, a8, ia8, keyed)) return;
        const __m128i av = _mm_set1_epi16((short)a8), iav = _mm_set1_epi16((short)ia8);
        if (!keyed)
            return simdRows<false>(job, [=](__m128i sv, __m128i dv) { return alphaLanes(sv, dv, av, iav); });
        return simdRows<true>(job, [=](__m128i sv, __m128i dv) {
            __m128i z = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
            return select16(zeroGroups(sv), dv, alphaLanes(select16(z, dv, sv), dv, av, iav));
        });
    }
#endif
    if (!keyed)
        return portableRows<false>(job, [=](uint32_t sp, uint32_t dp) { return blendFast(sp, dp, a8, ia8); });
    portableRows<true>(job, [=](uint32_t sp, uint32_t dp) { return blendFast(sp ? sp : dp, dp, a8, ia8); });
}

static void addRows(const CopyJob& job, uint32_t a8) {
#if defined(__SSE2__)
    if (blitSimd) {
        const __m128i av = _mm_set1_epi16((short)a8);
        // Unlike the half and alpha blends this needs no zeroGroups: a source 0 adds 0 to every
        // channel and the destination comes back unchanged. Skipping empty pixels only saves work.
        return simdRows<true>(job, [=](__m128i sv, __m128i dv) { return addLanes(sv, dv, av); });
    }
#endif
    portableRows<true>(job, [=](uint32_t sp, uint32_t dp) { return addPixel(sp, dp, a8); });
}

void blitHalf(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
              const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    BlitRect r;
    // The true asks for a width cut down to a multiple of four, which the row drivers rely on
    // because they step by whole groups. A visible width of 10 draws 8 columns.
    if (!blitClip(dx, dy, w, h, sx, sy, true, &r)) return;
    halfRows(copyJob(dst, dstPitch, src, srcPitch, r));
}

static void alphaCopy(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                      const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha,
                      bool keyed) {
    // alphaClamp limits only the upper end, so a negative alpha must stop here, before the cast to
    // unsigned turns it into a huge weight.
    if (alpha <= 0) return;
    BlitRect r;
    if (!blitClip(dx, dy, w, h, sx, sy, true, &r)) return;
    int32_t a = alphaClamp(alpha);
    // Full alpha 0x10000 gives 256 and 0, an exact copy of the source. Both weights round down, so
    // an alpha that is no multiple of 256 makes them add up to 255.
    uint32_t a8 = (uint32_t)a >> 8, ia8 = (uint32_t)(0x10000 - a) >> 8;
    alphaRows(copyJob(dst, dstPitch, src, srcPitch, r), a8, ia8, keyed);
}

void blitAlpha(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
               const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha) {
    alphaCopy(dst, dstPitch, dx, dy, w, h, src, srcPitch, sx, sy, alpha, false);
}

void blitAlphaKeyed(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                    const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha) {
    alphaCopy(dst, dstPitch, dx, dy, w, h, src, srcPitch, sx, sy, alpha, true);
}

void blitAlphaKeyedCentred(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                           const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha) {
    alphaCopy(dst, dstPitch, dx - (w >> 1), dy - (h >> 1), w, h, src, srcPitch, sx, sy, alpha, true);
}

void blitAlphaExact(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                    const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha) {
    if (alpha < 1) return;
    BlitRect r;
    // This loop goes pixel by pixel, so every clipped column is kept and the width need not be a
    // multiple of four.
    if (!blitClip(dx, dy, w, h, sx, sy, false, &r)) return;
    // blendExact multiplies by 0x10000 − a as an unsigned number, so a must not exceed 0x10000.
    int32_t a = alphaClamp(alpha);
    for (int32_t y = 0; y < r.h; y++) {
        uint16_t* d = pixelAt(dst, dstPitch, r.dx, r.dy + y);
        const uint16_t* s = pixelAt(src, srcPitch, r.sx, r.sy + y);
        for (int32_t x = 0; x < r.w; x++)
            d[x] = blendExact(s[x], d[x], a);
    }
}

void blitAdd(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
             const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha) {
    if (alpha <= 0) return;
    BlitRect r;
    if (!blitClip(dx, dy, w, h, sx, sy, true, &r)) return;
    uint32_t a8 = (uint32_t)alphaClamp(alpha) >> 8;
    addRows(copyJob(dst, dstPitch, src, srcPitch, r), a8);
}

void blitAddCentred(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                    const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha) {
    blitAdd(dst, dstPitch, dx - (w >> 1), dy - (h >> 1), w, h, src, srcPitch, sx, sy, alpha);
}
