// Widening RGB 5-6-5 frames to 32-bit pixels.
#include "platform/codec/xrgb.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void convert565ToXrgbScalar(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                            int height) {
    for (int y = 0; y < height; y++) {
        const uint16_t* s = src + (ptrdiff_t)y * srcPitch;
        uint32_t* d = dst + (ptrdiff_t)y * dstPitch;
        for (int x = 0; x < width; x++)
            d[x] = xrgbOf565(s[x]);
    }
}

#if defined(__SSE2__)
// Eight pixels to eight 0x00RRGGBB words. In 16-bit lanes: rb = R8 | B8 << 8 as (r8, b8) bytes and
// g = G8 alone; interleaving them gives the bytes B8 G8 R8 0 of each output word.
static inline void widen8(const uint16_t* s, uint32_t* d) {
    const __m128i p = _mm_loadu_si128((const __m128i*)s);
    const __m128i m5 = _mm_set1_epi16(0x1F), m6 = _mm_set1_epi16(0x3F);
    __m128i r = _mm_srli_epi16(p, 11);
    __m128i g = _mm_and_si128(_mm_srli_epi16(p, 5), m6);
    __m128i b = _mm_and_si128(p, m5);
    r = _mm_or_si128(_mm_slli_epi16(r, 3), _mm_srli_epi16(r, 2));
    g = _mm_or_si128(_mm_slli_epi16(g, 2), _mm_srli_epi16(g, 4));
    b = _mm_or_si128(_mm_slli_epi16(b, 3), _mm_srli_epi16(b, 2));
    __m128i bg = _mm_or_si128(b, _mm_slli_epi16(g, 8)); // low byte B8, high byte G8
    __m128i lo = _mm_unpacklo_epi16(bg, r), hi = _mm_unpackhi_epi16(bg, r);
    _mm_storeu_si128((__m128i*)d, lo);
    _mm_storeu_si128((__m128i*)(d + 4), hi);
}
#endif

void convert565ToXrgb(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height) {
#if defined(__SSE2__)
    for (int y = 0; y < height; y++) {
        const uint16_t* s = src + (ptrdiff_t)y * srcPitch;
        uint32_t* d = dst + (ptrdiff_t)y * dstPitch;
        int x = 0;
        for (; x + 8 <= width; x += 8)
            widen8(s + x, d + x);
        for (; x < width; x++)
            d[x] = xrgbOf565(s[x]);
    }
#else
    convert565ToXrgbScalar(src, srcPitch, dst, dstPitch, width, height);
#endif
}
