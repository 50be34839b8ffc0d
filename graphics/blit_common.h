// Shared by the blitter files: rectangle clipping, pixel channels, and the vector-path switch.
#pragma once
#include "graphics/clip.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whether the fast members take their SSE2 path (where the compiler offers SSE2) or the portable
// four-pixels-in-a-word path. On for the whole run; only the tests switch it off, to check that
// both paths give the same pixels.
extern bool blitSimd;

// A rectangle copy after clipping: destination corner, size, source corner.
struct BlitRect {
    int32_t dx, dy, w, h, sx, sy;
};

// Clips the w×h copy from (sx, sy) to (dx, dy) against the clip rectangle. The fast members
// (fast = true) then keep only whole groups of four columns. Returns false when nothing is left.
// Works in 64 bits so that no coordinate can overflow on the way.
inline bool blitClip(int32_t dx, int32_t dy, int32_t w, int32_t h, int32_t sx, int32_t sy, bool fast,
                     BlitRect* out) {
    int64_t x = dx, y = dy, cw = w, ch = h, u = sx, v = sy;
    if (y >= clipBottom || y + ch <= clipTop || x >= clipRight || x + cw <= clipLeft) return false;
    if (x < clipLeft) {
        int64_t d = clipLeft - x;
        x = clipLeft;
        cw -= d;
        u += d;
    }
    cw = std::min<int64_t>(cw, clipRight - x);
    if (y < clipTop) {
        int64_t d = clipTop - y;
        y = clipTop;
        ch -= d;
        v += d;
    }
    ch = std::min<int64_t>(ch, clipBottom - y);
    if (fast) cw &= ~(int64_t)3;
    if (cw < 1 || ch < 1) return false;
    *out = {(int32_t)x, (int32_t)y, (int32_t)cw, (int32_t)ch, (int32_t)u, (int32_t)v};
    return true;
}

inline uint16_t* pixelAt(uint16_t* base, int32_t pitch, int32_t x, int32_t y) {
    return base + (ptrdiff_t)y * pitch + x;
}
inline const uint16_t* pixelAt(const uint16_t* base, int32_t pitch, int32_t x, int32_t y) {
    return base + (ptrdiff_t)y * pitch + x;
}

// 5-6-5 channels: R 0…31, G 0…63, B 0…31.
inline uint32_t red565(uint32_t p) {
    return p >> 11;
}
inline uint32_t green565(uint32_t p) {
    return (p >> 5) & 63;
}
inline uint32_t blue565(uint32_t p) {
    return p & 31;
}
inline uint16_t pack565(uint32_t r, uint32_t g, uint32_t b) {
    return (uint16_t)((r << 11) | (g << 5) | b);
}

// Alpha weights of the fast members: a = min(alpha, 0x10000), a8 = a >> 8, ia8 = (0x10000 − a) >> 8.
inline int32_t alphaClamp(int32_t alpha) {
    return std::min<int32_t>(alpha, 0x10000);
}

// Per channel (s·a8 + d·ia8) >> 8, as the fast alpha members and fillRectBlend blend.
inline uint16_t blendFast(uint32_t s, uint32_t d, uint32_t a8, uint32_t ia8) {
    return pack565((red565(s) * a8 + red565(d) * ia8) >> 8, (green565(s) * a8 + green565(d) * ia8) >> 8,
                   (blue565(s) * a8 + blue565(d) * ia8) >> 8);
}

// Per channel (d·(0x10000 − a) + s·a) >> 16, clamped; a is 0 … 0x10000. The exact and rotated
// alpha members. The three channels are spread over one 64-bit word (G in bits 0…21, R from bit
// 22, B from bit 43), where both weighted sums fit without carries, so two multiplications do the
// work of six; with a at most 0x10000 no channel can exceed its maximum, so nothing needs clamping.
inline uint64_t spread565(uint32_t p) {
    return (uint64_t)green565(p) | ((uint64_t)red565(p) << 22) | ((uint64_t)blue565(p) << 43);
}
inline uint16_t blendExact(uint32_t s, uint32_t d, int32_t a) {
    uint64_t sum = spread565(d) * (uint64_t)(0x10000 - a) + spread565(s) * (uint64_t)a;
    return pack565((uint32_t)(sum >> 38) & 31, (uint32_t)(sum >> 16) & 63, (uint32_t)(sum >> 59) & 31);
}

// Per channel min(max, ((d << 16) + s·a) >> 16); a is 0 … 0x10000. The exact additive members.
inline uint16_t addExact(uint32_t s, uint32_t d, int32_t a) {
    uint32_t ua = (uint32_t)a;
    uint32_t r = ((red565(d) << 16) + red565(s) * ua) >> 16;
    uint32_t g = ((green565(d) << 16) + green565(s) * ua) >> 16;
    uint32_t b = ((blue565(d) << 16) + blue565(s) * ua) >> 16;
    return pack565(std::min(r, 31u), std::min(g, 63u), std::min(b, 31u));
}

// Four pixels as one 64-bit word (the portable fast path).
inline uint64_t load4(const uint16_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline void store4(uint16_t* p, uint64_t v) {
    std::memcpy(p, &v, 8);
}

// 0xFFFF in every 16-bit lane of v that is not 0, 0 elsewhere.
inline uint64_t nonZeroLanes(uint64_t v) {
    const uint64_t low = 0x7FFF7FFF7FFF7FFFull;
    uint64_t top = (((v & low) + low) | v) & 0x8000800080008000ull;
    return (top >> 15) * 0xFFFF;
}

// A rectangle given by two inclusive corners, ordered and clamped to the clip rectangle, with a
// note of which sides had to be clamped (drawFrame leaves those out).
struct CornerRect {
    int32_t x1, y1, x2, y2;
    bool clampedLeft, clampedTop, clampedRight, clampedBottom;
};

// Orders the corners so that x1 ≤ x2 and y1 ≤ y2, draws nothing (returns false) when both x lie
// left of clipLeft or both at or right of clipRight (the same in y), and clamps the rest.
inline bool clipCorners(int32_t x1, int32_t y1, int32_t x2, int32_t y2, CornerRect* out) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 < clipLeft || x1 >= clipRight || y2 < clipTop || y1 >= clipBottom) return false;
    CornerRect r{x1, y1, x2, y2, x1 < clipLeft, y1 < clipTop, x2 >= clipRight, y2 >= clipBottom};
    if (r.clampedLeft) r.x1 = clipLeft;
    if (r.clampedTop) r.y1 = clipTop;
    if (r.clampedRight) r.x2 = clipRight - 1;
    if (r.clampedBottom) r.y2 = clipBottom - 1;
    if (r.x1 > r.x2 || r.y1 > r.y2) return false; // an empty clip rectangle
    *out = r;
    return true;
}

// A clipped rectangle copy ready to walk: first destination and source pixels, pitches, size.
struct CopyJob {
    uint16_t* d;
    int32_t dPitch;
    const uint16_t* s;
    int32_t sPitch, w, h;
};

inline CopyJob copyJob(uint16_t* dst, int32_t dstPitch, const uint16_t* src, int32_t srcPitch,
                       const BlitRect& r) {
    return {
        pixelAt(dst, dstPitch, r.dx, r.dy), dstPitch, pixelAt(src, srcPitch, r.sx, r.sy), srcPitch, r.w, r.h};
}

// Drivers of the fast rectangle copies. Rows hold w pixels, w a multiple of 4; op maps a source
// pixel (or vector) and the destination under it to the new destination. With skipZero a group
// of four whose source pixels are all 0 leaves the destination untouched.
template <bool skipZero, class Op> inline void portableRows(const CopyJob& job, Op op) {
    uint16_t* d = job.d;
    const uint16_t* s = job.s;
    for (int32_t y = 0; y < job.h; y++, d += job.dPitch, s += job.sPitch) {
        for (int32_t i = 0; i < job.w; i += 4) {
            if (skipZero && load4(s + i) == 0) continue;
            for (int32_t k = i; k < i + 4; k++)
                d[k] = op(s[k], d[k]);
        }
    }
}

#if defined(__SSE2__)
// Eight pixels a step, the last four alone when w is not a multiple of 8. Eight pixels whose
// source is all 0 are skipped; a transparent group inside a mixed eight is the op's business
// (see zeroGroups).
template <bool skipZero, class Op> inline void simdRows(const CopyJob& job, Op op) {
    const __m128i zero = _mm_setzero_si128();
    uint16_t* d = job.d;
    const uint16_t* s = job.s;
    for (int32_t y = 0; y < job.h; y++, d += job.dPitch, s += job.sPitch) {
        int32_t i = 0;
        for (; i + 8 <= job.w; i += 8) {
            __m128i sv = _mm_loadu_si128((const __m128i*)(s + i));
            if (skipZero && _mm_movemask_epi8(_mm_cmpeq_epi16(sv, zero)) == 0xFFFF) continue;
            __m128i dv = _mm_loadu_si128((const __m128i*)(d + i));
            _mm_storeu_si128((__m128i*)(d + i), op(sv, dv));
        }
        if (i < job.w) {
            __m128i sv = _mm_loadl_epi64((const __m128i*)(s + i)); // the upper four lanes read as 0
            if (skipZero && _mm_movemask_epi8(_mm_cmpeq_epi16(sv, zero)) == 0xFFFF) continue;
            __m128i dv = _mm_loadl_epi64((const __m128i*)(d + i));
            _mm_storel_epi64((__m128i*)(d + i), op(sv, dv));
        }
    }
}

inline __m128i select16(__m128i mask, __m128i ifSet, __m128i ifClear) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}
// All ones in the lanes of each group of four whose source pixels are all 0: such groups must
// come out as the destination.
inline __m128i zeroGroups(__m128i sv) {
    __m128i pairs = _mm_cmpeq_epi32(sv, _mm_setzero_si128());
    return _mm_and_si128(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 3, 0, 1)));
}
inline __m128i redLanes(__m128i v) {
    return _mm_srli_epi16(v, 11);
}
inline __m128i greenLanes(__m128i v) {
    return _mm_and_si128(_mm_srli_epi16(v, 5), _mm_set1_epi16(63));
}
inline __m128i blueLanes(__m128i v) {
    return _mm_and_si128(v, _mm_set1_epi16(31));
}
inline __m128i join565(__m128i r, __m128i g, __m128i b) {
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
}
#endif

// The keyed copy of an already clipped w×h rectangle, w a multiple of 4; a negative source pitch
// walks the source upwards (graphics/blit_copy.cpp; also the upside-down screen copy).
void blitKeyedRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h);
