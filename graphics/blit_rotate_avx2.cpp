// The AVX2 rows of the rotated and scaled sprites: eight samples a step fetched by one gather and
// blended in 16-bit lanes. Like graphics/blit_wide_avx2.cpp, this file alone is compiled for AVX2,
// its code runs only once blitWide is set, and it includes no header with inline code that other
// files share.
#include "graphics/blit_wide.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace {

// The per-sprite constants of a row, as vectors.
struct RowConstants {
    __m256i halfW, halfH, pitch, last, stepC8, stepS8, offsetsC, offsetsS;
    __m128i weight, whole; // see alphaLanes and addLanes
};

RowConstants rowConstants(const WideRotateRows& r) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    RowConstants k;
    k.halfW = _mm256_set1_epi32(r.halfW);
    k.halfH = _mm256_set1_epi32(r.halfH);
    k.pitch = _mm256_set1_epi32(r.pitch);
    k.last = _mm256_set1_epi32(r.lastOffset);
    // Eight steps at once wrap around in 32 bits, as do the lanes past a row's end; only lanes
    // inside the row are ever sampled, and their values fit.
    k.stepC8 = _mm256_set1_epi32((int32_t)((uint32_t)r.stepC * 8u));
    k.stepS8 = _mm256_set1_epi32((int32_t)((uint32_t)r.stepS * 8u));
    k.offsetsC = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(r.stepC));
    k.offsetsS = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(r.stepS));
    if (r.op == 2) {
        // The weight as a signed 16-bit factor, with the whole difference added back where a is
        // 0x8000 or more (the factor then stands for a − 0x10000).
        k.weight = _mm_set1_epi16((short)(uint16_t)(r.alpha & 0xFFFF));
        k.whole = _mm_set1_epi16(r.alpha >= 0x8000 ? (short)-1 : 0);
    } else {
        // The weight as an unsigned 16-bit factor, with the whole source added where a is 0x10000.
        k.weight = _mm_set1_epi16((short)(uint16_t)(r.alpha & 0xFFFF));
        k.whole = _mm_set1_epi16(r.alpha >= 0x10000 ? (short)-1 : 0);
    }
    return k;
}

// The eight source pixels at the 16.16 offsets (mx, my) from the centre. A gather reads 32 bits,
// which at the source's last pixel would run past it: that one is read as the upper half of the
// pair that ends there.
inline __m128i sample8(const WideRotateRows& r, const RowConstants& k, __m256i mx, __m256i my) {
    __m256i px = _mm256_add_epi32(_mm256_srai_epi32(mx, 16), k.halfW);
    __m256i py = _mm256_add_epi32(_mm256_srai_epi32(my, 16), k.halfH);
    __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(py, k.pitch), px);
    __m256i isLast = _mm256_cmpeq_epi32(at, k.last);
    __m256i words = _mm256_i32gather_epi32((const int*)(const void*)r.base, _mm256_add_epi32(at, isLast), 2);
    words = _mm256_srlv_epi32(words, _mm256_and_si256(isLast, _mm256_set1_epi32(16)));
    words = _mm256_and_si256(words, _mm256_set1_epi32(0xFFFF));
    return _mm_packus_epi32(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
}

// Per channel (d·(0x10000 − a) + s·a) >> 16, which is d + floor((s − d)·a / 0x10000): the moves of
// the three channels are summed and added to the whole pixel d; each channel comes out in range,
// so the sum carries nothing from one channel into the next. R's difference is worked at bit 10
// and green's at bit 5 (their floors are the high halves with the low bits cleared).
inline __m128i alphaLanes(__m128i s, __m128i d, const RowConstants& k) {
    const __m128i greenMask = _mm_set1_epi16(0x07E0), blueMask = _mm_set1_epi16(31);
    __m128i dr = _mm_sub_epi16(_mm_srli_epi16(s, 11), _mm_srli_epi16(d, 11));
    __m128i dg = _mm_sub_epi16(_mm_and_si128(s, greenMask), _mm_and_si128(d, greenMask));
    __m128i db = _mm_sub_epi16(_mm_and_si128(s, blueMask), _mm_and_si128(d, blueMask));
    __m128i mr = _mm_and_si128(_mm_slli_epi16(_mm_mulhi_epi16(_mm_slli_epi16(dr, 10), k.weight), 1),
                               _mm_set1_epi16((short)0xF800));
    mr = _mm_add_epi16(mr, _mm_and_si128(_mm_slli_epi16(dr, 11), k.whole));
    __m128i mg = _mm_and_si128(_mm_mulhi_epi16(dg, k.weight), _mm_set1_epi16((short)0xFFE0));
    mg = _mm_add_epi16(mg, _mm_and_si128(dg, k.whole));
    __m128i mb = _mm_add_epi16(_mm_mulhi_epi16(db, k.weight), _mm_and_si128(db, k.whole));
    return _mm_add_epi16(d, _mm_add_epi16(mr, _mm_add_epi16(mg, mb)));
}

// Per channel min(max, d + floor(s·a / 0x10000)).
inline __m128i addLanes(__m128i s, __m128i d, const RowConstants& k) {
    const __m128i five = _mm_set1_epi16(31), six = _mm_set1_epi16(63);
    auto part = [&](__m128i c) { return _mm_add_epi16(_mm_mulhi_epu16(c, k.weight), _mm_and_si128(c, k.whole)); };
    __m128i r = _mm_min_epi16(_mm_add_epi16(_mm_srli_epi16(d, 11), part(_mm_srli_epi16(s, 11))), five);
    __m128i g = _mm_min_epi16(_mm_add_epi16(_mm_and_si128(_mm_srli_epi16(d, 5), six),
                                            part(_mm_and_si128(_mm_srli_epi16(s, 5), six))),
                              six);
    __m128i b = _mm_min_epi16(_mm_add_epi16(_mm_and_si128(d, five), part(_mm_and_si128(s, five))), five);
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
}

// At a = 0x8000 the same formula is the floor average of each channel: the common bits plus half
// the differing ones, with the bit that would cross into the next channel dropped.
inline __m128i averageLanes(__m128i s, __m128i d) {
    __m128i half = _mm_and_si128(_mm_srli_epi16(_mm_xor_si128(s, d), 1), _mm_set1_epi16(0x7BEF));
    return _mm_add_epi16(_mm_and_si128(s, d), half);
}

// Draws eight samples at d; a sample 0 leaves its pixel alone. op 3 is the alpha blend at 0x8000.
template <int op> inline void draw8(uint16_t* d, __m128i s, const RowConstants& k) {
    __m128i z = _mm_cmpeq_epi16(s, _mm_setzero_si128());
    int transparent = _mm_movemask_epi8(z);
    if (transparent == 0xFFFF) return;
    if (op == 0 && transparent == 0) {
        _mm_storeu_si128((__m128i*)d, s);
        return;
    }
    __m128i dv = _mm_loadu_si128((const __m128i*)d);
    __m128i out = op == 0 ? s : op == 1 ? addLanes(s, dv, k) : op == 2 ? alphaLanes(s, dv, k) : averageLanes(s, dv);
    _mm_storeu_si128((__m128i*)d, _mm_blendv_epi8(out, dv, z));
}

template <int op>
void rotateRow(const WideRotateRows& r, const RowConstants& k, uint16_t* d, int32_t count, int32_t mx, int32_t my) {
    __m256i vx = _mm256_add_epi32(_mm256_set1_epi32(mx), k.offsetsC);
    __m256i vy = _mm256_add_epi32(_mm256_set1_epi32(my), k.offsetsS);
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        draw8<op>(d + i, sample8(r, k, vx, vy), k);
        vx = _mm256_add_epi32(vx, k.stepC8);
        vy = _mm256_add_epi32(vy, k.stepS8);
    }
    if (i == count) return;
    // The last eight of the row, their first lanes already drawn: those are masked off as transparent.
    int32_t start = count - 8;
    int32_t x = (int32_t)((uint32_t)mx + (uint32_t)start * (uint32_t)r.stepC);
    int32_t y = (int32_t)((uint32_t)my + (uint32_t)start * (uint32_t)r.stepS);
    __m128i s = sample8(r, k, _mm256_add_epi32(_mm256_set1_epi32(x), k.offsetsC),
                        _mm256_add_epi32(_mm256_set1_epi32(y), k.offsetsS));
    __m128i done = _mm_cmpgt_epi16(_mm_set1_epi16((short)(i - start)), _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7));
    draw8<op>(d + start, _mm_andnot_si128(done, s), k);
}

template <int op> void rotateRows(const WideRotateRows& r, const WideRotateSpan* spans, int32_t spanCount) {
    const RowConstants k = rowConstants(r);
    for (int32_t i = 0; i < spanCount; i++)
        rotateRow<op>(r, k, spans[i].d, spans[i].count, spans[i].mx, spans[i].my);
}

} // namespace

void wideRotateRows(const WideRotateRows& rows, const WideRotateSpan* spans, int32_t spanCount) {
    if (rows.op == 0) rotateRows<0>(rows, spans, spanCount);
    if (rows.op == 1) rotateRows<1>(rows, spans, spanCount);
    if (rows.op == 2 && rows.alpha == 0x8000) rotateRows<3>(rows, spans, spanCount);
    if (rows.op == 2 && rows.alpha != 0x8000) rotateRows<2>(rows, spans, spanCount);
}

#else

void wideRotateRows(const WideRotateRows&, const WideRotateSpan*, int32_t) {}

#endif
