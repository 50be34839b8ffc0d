// Opaque, keyed and tinted rectangle copies.
#include "graphics/blit_copy.h"

#include "graphics/blit_common.h"
#include "graphics/blit_wide.h"

// The vector paths are on wherever they are compiled in (and, for the AVX2 and AVX-512 rows,
// wherever the processor has them); the tests switch them off to check the narrower paths.
bool blitSimd = true;

// Runs while the globals below are initialised. __builtin_cpu_init fills the feature data that
// __builtin_cpu_supports reads; calling it again later does no harm. Other compilers and
// processors report false and so keep the narrower paths.
static bool processorHasAvx2() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
bool blitWide = wideRowsCompiledIn && processorHasAvx2();

static bool processorHasMaskedStores() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    __builtin_cpu_init();
    // Both are needed: the 16-bit lane masks come from BW, their 256-bit forms from VL.
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
#else
    return false;
#endif
}
// Must stay below blitWide: globals of one file are initialised from top to bottom, and this one
// reads blitWide.
bool blitMasked = blitWide && maskedRowsCompiledIn && processorHasMaskedStores();

void blitOpaque(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    BlitRect r;
    // Example with clipLeft 0: dx = −3 and w = 10 leave x = 0 and 7 columns starting at sx + 3;
    // the fast rounding then keeps 4 of them.
    if (!blitClip(dx, dy, w, h, sx, sy, true, &r)) return;
    // memmove allows a row to overlap its own source, as in a sideways shift within one surface.
    for (int32_t y = 0; y < r.h; y++)
        std::memmove(pixelAt(dst, dstPitch, r.dx, r.dy + y), pixelAt(src, srcPitch, r.sx, r.sy + y),
                     (size_t)r.w * 2);
}

void blitOpaqueExact(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                     const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    BlitRect r;
    if (!blitClip(dx, dy, w, h, sx, sy, false, &r)) return;
    for (int32_t y = 0; y < r.h; y++)
        std::memmove(pixelAt(dst, dstPitch, r.dx, r.dy + y), pixelAt(src, srcPitch, r.sx, r.sy + y),
                     (size_t)r.w * 2);
}

#if defined(__SSE2__)
// Eight keyed pixels: all-transparent runs are not touched at all.
static inline void keyed8(uint16_t* d, const uint16_t* s) {
    __m128i sv = _mm_loadu_si128((const __m128i*)s);
    __m128i z = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
    // The mask has two bits per pixel, so 0xFFFF means that all eight are transparent.
    if (_mm_movemask_epi8(z) == 0xFFFF) return;
    _mm_storeu_si128((__m128i*)d, select16(z, _mm_loadu_si128((const __m128i*)d), sv));
}

static inline void keyed4(uint16_t* d, const uint16_t* s) {
    // Loads 8 bytes and zeroes the upper four lanes. Those always compare as transparent, so the
    // 0xFFFF test still holds, and the store writes only the low four.
    __m128i sv = _mm_loadl_epi64((const __m128i*)s);
    __m128i z = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
    if (_mm_movemask_epi8(z) == 0xFFFF) return;
    _mm_storel_epi64((__m128i*)d, select16(z, _mm_loadl_epi64((const __m128i*)d), sv));
}
#endif

// Tries the widest permitted path first; clearing blitSimd rules out every vector path at once.
void blitKeyedRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h) {
#if defined(__SSE2__)
    if (blitSimd) {
        if (blitWide && blitMasked) return maskedKeyedRows(d, dPitch, s, sPitch, w, h);
        // A false return means that nothing was handled there, and the eight-pixel loop below does
        // the work.
        if (blitWide && wideKeyedRows(d, dPitch, s, sPitch, w, h)) return;
        for (int32_t y = 0; y < h; y++, d += dPitch, s += sPitch) {
            int32_t i = 0;
            for (; i + 8 <= w; i += 8)
                keyed8(d + i, s + i);
            // As w is a multiple of 4, exactly four pixels can remain.
            if (i < w) keyed4(d + i, s + i);
        }
        return;
    }
#endif
    for (int32_t y = 0; y < h; y++, d += dPitch, s += sPitch) {
        for (int32_t i = 0; i < w; i += 4) {
            uint64_t sv = load4(s + i);
            if (sv == 0) continue;
            uint64_t keep = nonZeroLanes(sv);
            // Source lanes 5, 0, 0, 7 give keep = FFFF, 0, 0, FFFF: the outer pixels come from the
            // source, the inner two are written back as read.
            store4(d + i, (load4(d + i) & ~keep) | (sv & keep));
        }
    }
}

void blitKeyed(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
               const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    BlitRect r;
    if (!blitClip(dx, dy, w, h, sx, sy, true, &r)) return;
    blitKeyedRows(pixelAt(dst, dstPitch, r.dx, r.dy), dstPitch, pixelAt(src, srcPitch, r.sx, r.sy), srcPitch,
                  r.w, r.h);
}

void blitKeyedCentred(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                      const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    // Halves the unclipped size, so a sprite cut by the clip edge keeps its centre: w = 64 at dx =
    // 100 starts at 68.
    blitKeyed(dst, dstPitch, dx - (w >> 1), dy - (h >> 1), w, h, src, srcPitch, sx, sy);
}

// The source serves only as a mask. The key is tested on it and not on colour, so colour 0 paints
// black.
static void tintRows(const CopyJob& job, uint16_t colour) {
#if defined(__SSE2__)
    if (blitSimd) {
        const __m128i zero = _mm_setzero_si128(), c = _mm_set1_epi16((short)colour);
        simdRows<true>(job,
                       [=](__m128i sv, __m128i dv) { return select16(_mm_cmpeq_epi16(sv, zero), dv, c); });
        return;
    }
#endif
    // Repeats the colour in all four lanes: 0x1234 becomes 0x1234123412341234.
    const uint64_t c = colour * 0x0001000100010001ull;
    uint16_t* d = job.d;
    const uint16_t* s = job.s;
    for (int32_t y = 0; y < job.h; y++, d += job.dPitch, s += job.sPitch) {
        for (int32_t i = 0; i < job.w; i += 4) {
            uint64_t sv = load4(s + i);
            if (sv == 0) continue;
            uint64_t keep = nonZeroLanes(sv);
            store4(d + i, (load4(d + i) & ~keep) | (c & keep));
        }
    }
}

void blitTint(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
              const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, uint16_t colour) {
    BlitRect r;
    if (!blitClip(dx, dy, w, h, sx, sy, true, &r)) return;
    tintRows(copyJob(dst, dstPitch, src, srcPitch, r), colour);
}
