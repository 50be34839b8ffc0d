// The AVX2 rows of the 5-6-5 → XRGB widening. Only this file is compiled for AVX2, and its code
// runs only once xrgbWide is set; it includes no header with shared inline code.
#include <cstdint>

extern const bool xrgbWideCompiledIn;
void convert565ToXrgbWide(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                          int height);

#if defined(__AVX2__)
#include <immintrin.h>

const bool xrgbWideCompiledIn = true;

// Sixteen pixels. Each channel is widened by one multiplication: R8 = R·33 / 4 is the high half
// of (R << 11)·264; G8 << 8 = (G·1040) with the low byte cleared; B8 = B·33 / 4. The 16-bit lanes
// B8 | G8 << 8 and R8 interleave into the output words; the interleave works within each
// 128-bit half, hence the final exchange of halves.
static inline void widen16(const uint16_t* s, uint32_t* d) {
    const __m256i p = _mm256_loadu_si256((const __m256i*)s);
    __m256i r =
        _mm256_mulhi_epu16(_mm256_and_si256(p, _mm256_set1_epi16((short)0xF800)), _mm256_set1_epi16(264));
    __m256i g = _mm256_and_si256(_mm256_srli_epi16(p, 5), _mm256_set1_epi16(63));
    g = _mm256_and_si256(_mm256_mullo_epi16(g, _mm256_set1_epi16(1040)), _mm256_set1_epi16((short)0xFF00));
    __m256i b = _mm256_and_si256(p, _mm256_set1_epi16(31));
    b = _mm256_srli_epi16(_mm256_mullo_epi16(b, _mm256_set1_epi16(33)), 2);
    __m256i bg = _mm256_or_si256(b, g);
    __m256i lo = _mm256_unpacklo_epi16(bg, r), hi = _mm256_unpackhi_epi16(bg, r);
    _mm256_storeu_si256((__m256i*)d, _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256((__m256i*)(d + 8), _mm256_permute2x128_si256(lo, hi, 0x31));
}

// Whole steps of sixteen; the caller converts the columns from width & ~15 on.
void convert565ToXrgbWide(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                          int height) {
    for (int y = 0; y < height; y++) {
        const uint16_t* s = src + (long)y * srcPitch;
        uint32_t* d = dst + (long)y * dstPitch;
        for (int x = 0; x + 16 <= width; x += 16)
            widen16(s + x, d + x);
    }
    _mm256_zeroupper();
}

#else

const bool xrgbWideCompiledIn = false;
void convert565ToXrgbWide(const uint16_t*, int, uint32_t*, int, int, int) {}

#endif
