// The keyed rows for processors with AVX-512 (BW and VL): a masked store writes exactly the
// non-transparent pixels of sixteen, so the destination is never read. Only this file is
// compiled for AVX-512, and its code runs only once blitMasked is set; it includes no header with
// shared inline code and needs no start-up code.
#include "graphics/blit_wide.h"

#if defined(__AVX512BW__) && defined(__AVX512VL__)
#include <immintrin.h>

const bool maskedRowsCompiledIn = true;

void maskedKeyedRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h) {
    for (int32_t y = 0; y < h; y++, d += dPitch, s += sPitch) {
        int32_t i = 0;
        for (; i + 16 <= w; i += 16) {
            __m256i sv = _mm256_loadu_si256((const __m256i*)(s + i));
            _mm256_mask_storeu_epi16(d + i, _mm256_test_epi16_mask(sv, sv), sv);
        }
        if (i + 8 <= w) {
            __m128i sv = _mm_loadu_si128((const __m128i*)(s + i));
            _mm_mask_storeu_epi16(d + i, _mm_test_epi16_mask(sv, sv), sv);
            i += 8;
        }
        for (; i < w; i++) // the last four
            if (s[i] != 0) d[i] = s[i];
    }
}

#else

const bool maskedRowsCompiledIn = false;
void maskedKeyedRows(uint16_t*, int32_t, const uint16_t*, int32_t, int32_t, int32_t) {}

#endif
