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
// Eight pixels to eight 0x00RRGGBB words, each channel widened by one multiplication: R8 = R·33 / 4
// is the high half of (R << 11)·264; G8 << 8 is G·1040 with its low byte cleared; B8 = B·33 / 4.
// The 16-bit lanes B8 | G8 << 8 and R8 interleave into the bytes B8 G8 R8 0 of each output word.
static inline void widen8(const uint16_t* s, uint32_t* d) {
    const __m128i p = _mm_loadu_si128((const __m128i*)s);
    __m128i r = _mm_mulhi_epu16(_mm_and_si128(p, _mm_set1_epi16((short)0xF800)), _mm_set1_epi16(264));
    __m128i g = _mm_and_si128(_mm_srli_epi16(p, 5), _mm_set1_epi16(63));
    g = _mm_and_si128(_mm_mullo_epi16(g, _mm_set1_epi16(1040)), _mm_set1_epi16((short)0xFF00));
    __m128i b = _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(p, _mm_set1_epi16(31)), _mm_set1_epi16(33)), 2);
    __m128i bg = _mm_or_si128(b, g);
    _mm_storeu_si128((__m128i*)d, _mm_unpacklo_epi16(bg, r));
    _mm_storeu_si128((__m128i*)(d + 4), _mm_unpackhi_epi16(bg, r));
}
#endif

// In xrgb_avx2.cpp, the only file compiled for AVX2.
extern const bool xrgbWideCompiledIn;
void convert565ToXrgbWide(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                          int height);

static bool processorHasAvx2() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
bool xrgbWide = xrgbWideCompiledIn && processorHasAvx2();

void convert565ToXrgb(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height) {
    int done = 0; // columns already converted
    if (xrgbWide) {
        convert565ToXrgbWide(src, srcPitch, dst, dstPitch, width, height);
        done = width & ~15;
    }
#if defined(__SSE2__)
    for (int y = 0; y < height; y++) {
        const uint16_t* s = src + (ptrdiff_t)y * srcPitch;
        uint32_t* d = dst + (ptrdiff_t)y * dstPitch;
        int x = done;
        for (; x + 8 <= width; x += 8)
            widen8(s + x, d + x);
        for (; x < width; x++)
            d[x] = xrgbOf565(s[x]);
    }
#else
    for (int y = 0; y < height; y++)
        for (int x = done; x < width; x++)
            dst[(ptrdiff_t)y * dstPitch + x] = xrgbOf565(src[(ptrdiff_t)y * srcPitch + x]);
#endif
}
