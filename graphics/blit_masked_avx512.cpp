// The keyed rows for processors with AVX-512 (BW and VL): a masked store writes exactly the
// non-transparent pixels of each step, so the destination is never read. Only this file is
// compiled for AVX-512, and its code runs only once blitMasked is set; it includes no header with
// shared inline code and needs no start-up code.
#include "graphics/blit_wide.h"

#if defined(__AVX512BW__) && defined(__AVX512VL__)
#include <immintrin.h>

const bool maskedRowsCompiledIn = true;

// Thirty-two pixels a step, then sixteen, then the up to twelve left with a masked load as well,
// so that nothing beyond the row is read. The wide steps pay off on processors with full-width
// AVX-512 units; the sixteen-pixel step keeps the small sprites on the narrower registers.
void maskedKeyedRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h) {
    for (int32_t y = 0; y < h; y++, d += dPitch, s += sPitch) {
        int32_t i = 0;
        for (; i + 32 <= w; i += 32) {
            __m512i sv = _mm512_loadu_si512(s + i);
            _mm512_mask_storeu_epi16(d + i, _mm512_test_epi16_mask(sv, sv), sv);
        }
        if (i + 16 <= w) {
            __m256i sv = _mm256_loadu_si256((const __m256i*)(s + i));
            _mm256_mask_storeu_epi16(d + i, _mm256_test_epi16_mask(sv, sv), sv);
            i += 16;
        }
        if (i < w) {
            __m256i sv = _mm256_maskz_loadu_epi16((__mmask16)((1u << (w - i)) - 1), s + i);
            _mm256_mask_storeu_epi16(d + i, _mm256_test_epi16_mask(sv, sv), sv);
        }
    }
}

#else

const bool maskedRowsCompiledIn = false;
void maskedKeyedRows(uint16_t*, int32_t, const uint16_t*, int32_t, int32_t, int32_t) {}

#endif
