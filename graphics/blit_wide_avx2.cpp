// The AVX2 rows of the busiest fast members. This file alone is compiled for AVX2, and its code
// runs only once blitWide is set; it includes no header with inline code that other files share
// and needs no start-up code, so no AVX2 instruction can reach a processor without it.
#include "graphics/blit_wide.h"

#if defined(__AVX2__)
#include <immintrin.h>

const bool wideRowsCompiledIn = true;

namespace {

inline __m256i load16(const uint16_t* p) {
    return _mm256_loadu_si256((const __m256i*)p);
}
inline void store16(uint16_t* p, __m256i v) {
    _mm256_storeu_si256((__m256i*)p, v);
}
// Eight and four pixels in the low lanes; the other lanes read as 0 and are not stored.
inline __m256i load8(const uint16_t* p) {
    return _mm256_zextsi128_si256(_mm_loadu_si128((const __m128i*)p));
}
inline void store8(uint16_t* p, __m256i v) {
    _mm_storeu_si128((__m128i*)p, _mm256_castsi256_si128(v));
}
inline __m256i load4(const uint16_t* p) {
    return _mm256_zextsi128_si256(_mm_loadl_epi64((const __m128i*)p));
}
inline void store4(uint16_t* p, __m256i v) {
    _mm_storel_epi64((__m128i*)p, _mm256_castsi256_si128(v));
}

// Sixteen pixels a step, then eight, then four. With skipZero a step whose source pixels are all
// 0 is not touched (op must leave the destination unchanged under a source 0 for that).
template <bool skipZero, class Op>
void rows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h, Op op) {
    for (int32_t y = 0; y < h; y++, d += dPitch, s += sPitch) {
        int32_t i = 0;
        for (; i + 16 <= w; i += 16) {
            __m256i sv = load16(s + i);
            if (skipZero && _mm256_testz_si256(sv, sv)) continue;
            store16(d + i, op(sv, load16(d + i)));
        }
        if (i + 8 <= w) {
            __m256i sv = load8(s + i);
            if (!skipZero || !_mm256_testz_si256(sv, sv)) store8(d + i, op(sv, load8(d + i)));
            i += 8;
        }
        if (i < w) {
            __m256i sv = load4(s + i);
            if (!skipZero || !_mm256_testz_si256(sv, sv)) store4(d + i, op(sv, load4(d + i)));
        }
    }
}

inline __m256i transparent(__m256i sv) {
    return _mm256_cmpeq_epi16(sv, _mm256_setzero_si256());
}

// As the SSE2 rows of graphics/blit_blend.cpp: the sum of the channel moves floor((s − d)·a8 / 256).
inline __m256i alphaMoves256(__m256i sv, __m256i dv, __m256i a8, __m256i a8x8) {
    const __m256i greenMask = _mm256_set1_epi16(0x07E0), blueMask = _mm256_set1_epi16(31);
    __m256i dr = _mm256_sub_epi16(_mm256_srli_epi16(sv, 11), _mm256_srli_epi16(dv, 11));
    __m256i dg = _mm256_sub_epi16(_mm256_and_si256(sv, greenMask), _mm256_and_si256(dv, greenMask));
    __m256i db = _mm256_sub_epi16(_mm256_and_si256(sv, blueMask), _mm256_and_si256(dv, blueMask));
    __m256i mr = _mm256_and_si256(_mm256_mullo_epi16(dr, a8x8), _mm256_set1_epi16((short)0xF800));
    __m256i mg = _mm256_slli_epi16(_mm256_mulhi_epi16(dg, a8x8), 5);
    __m256i mb = _mm256_srai_epi16(_mm256_mullo_epi16(db, a8), 8);
    return _mm256_add_epi16(mr, _mm256_add_epi16(mg, mb));
}

// The floor average of each channel (alpha 0x8000).
inline __m256i averageLanes(__m256i sv, __m256i dv) {
    __m256i half =
        _mm256_and_si256(_mm256_srli_epi16(_mm256_xor_si256(sv, dv), 1), _mm256_set1_epi16(0x7BEF));
    return _mm256_add_epi16(_mm256_and_si256(sv, dv), half);
}

} // namespace

// Sixteen keyed pixels: a step without a transparent pixel is stored without reading the
// destination, an all-transparent one is left alone, and only the mixed steps at the edges of a
// sprite read, blend and write.
inline void keyed16(uint16_t* d, const uint16_t* s) {
    __m256i sv = load16(s), z = transparent(sv);
    if (_mm256_testz_si256(z, z)) {
        store16(d, sv);
        return;
    }
    if (_mm256_testc_si256(z, _mm256_set1_epi32(-1))) return;
    store16(d, _mm256_blendv_epi8(sv, load16(d), z));
}

bool wideKeyedRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h) {
    const int32_t whole = w & ~15;
    if (whole > 0) {
        uint16_t* dr = d;
        const uint16_t* sr = s;
        for (int32_t y = 0; y < h; y++, dr += dPitch, sr += sPitch)
            for (int32_t i = 0; i < whole; i += 16)
                keyed16(dr + i, sr + i);
    }
    if (whole < w)
        rows<true>(d + whole, dPitch, s + whole, sPitch, w - whole, h,
                   [](__m256i sv, __m256i dv) { return _mm256_blendv_epi8(sv, dv, transparent(sv)); });
    return true;
}

bool wideAlphaRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h,
                   uint32_t a8, uint32_t ia8, bool keyed) {
    if (a8 + ia8 != 256 || a8 > 255) return false;
    if (a8 == 128) {
        // Few sprite steps are wholly transparent, and the test costs more than it saves here.
        if (keyed)
            rows<false>(d, dPitch, s, sPitch, w, h, [](__m256i sv, __m256i dv) {
                return _mm256_blendv_epi8(averageLanes(sv, dv), dv, transparent(sv));
            });
        else
            rows<false>(d, dPitch, s, sPitch, w, h, averageLanes);
        return true;
    }
    const __m256i av = _mm256_set1_epi16((short)a8), av8 = _mm256_set1_epi16((short)(a8 << 3));
    if (keyed)
        rows<true>(d, dPitch, s, sPitch, w, h, [=](__m256i sv, __m256i dv) {
            return _mm256_add_epi16(dv, _mm256_andnot_si256(transparent(sv), alphaMoves256(sv, dv, av, av8)));
        });
    else
        rows<false>(d, dPitch, s, sPitch, w, h, [=](__m256i sv, __m256i dv) {
            return _mm256_add_epi16(dv, alphaMoves256(sv, dv, av, av8));
        });
    return true;
}

#else

const bool wideRowsCompiledIn = false;

bool wideKeyedRows(uint16_t*, int32_t, const uint16_t*, int32_t, int32_t, int32_t) {
    return false;
}
bool wideAlphaRows(uint16_t*, int32_t, const uint16_t*, int32_t, int32_t, int32_t, uint32_t, uint32_t, bool) {
    return false;
}

#endif
