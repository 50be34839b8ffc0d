// Filled rectangles, darkening and mosaic.
#include "graphics/blit_fill.h"

#include "graphics/blit_common.h"

#include <cstdlib>

// Draws solid, blended and noisy rectangles, darkens the screen and averages blocks, writing
// straight into a 16-bit 565 surface. The rectangle functions pass their corners through
// clipCorners and stop when it returns false; darkenScreen works out its bounds from the clip
// globals instead. What clipCorners hands back is inclusive, hence the <= loops and the + 1 in
// widths. fillRect and fillRectBlend cut the width through fastFillWidth, and the blend hands each
// row to fillBlendRow, which has a vector and a scalar path for the same formula.
void fillRectExact(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint16_t colour) {
    CornerRect r;
    if (!clipCorners(x1, y1, x2, y2, &r)) return;
    for (int32_t y = r.y1; y <= r.y2; y++)
        std::fill_n(pixelAt(dst, pitch, r.x1, y), r.x2 - r.x1 + 1, colour);
}

// Columns the fast fills cover: whole groups of four starting at x1 and ending by x2.
static int32_t fastFillWidth(const CornerRect& r) {
    // Both corners are inclusive, so x1 = 10 and x2 = 16 are 7 columns and give 4. Three columns
    // or fewer give 0, which the callers treat as nothing to draw.
    return ((r.x2 - r.x1 + 1) >> 2) << 2;
}

void fillRect(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t colour) {
    CornerRect r;
    if (!clipCorners(x1, y1, x2, y2, &r)) return;
    int32_t w = fastFillWidth(r);
    if (w < 1) return;
    for (int32_t y = r.y1; y <= r.y2; y++)
        std::fill_n(pixelAt(dst, pitch, r.x1, y), w, colour);
}

// One row of fillRectBlend: per channel (c·a8 + d·ia8) >> 8; w is a multiple of 4.
static void fillBlendRow(uint16_t* d, int32_t w, uint16_t colour, uint32_t a8, uint32_t ia8) {
    int32_t i = 0;
#if defined(__SSE2__)
    if (blitSimd) {
        // The lanes are 16 bits wide. a8 + ia8 is at most 256, so the largest sum, 63 · 256 =
        // 16128, fits without overflow.
        const __m128i m5 = _mm_set1_epi16(31), m6 = _mm_set1_epi16(63), ia = _mm_set1_epi16((short)ia8);
        const __m128i cr = _mm_set1_epi16((short)(red565(colour) * a8));
        const __m128i cg = _mm_set1_epi16((short)(green565(colour) * a8));
        const __m128i cb = _mm_set1_epi16((short)(blue565(colour) * a8));
        for (; i < w; i += 4) {
            // Eight pixels go at once while that many remain, and a last group of four uses 64-bit
            // loads and stores so that nothing past w is touched. A width of 12 runs as 8 and then
            // 4.
            bool wide = i + 8 <= w;
            __m128i dv =
                wide ? _mm_loadu_si128((const __m128i*)(d + i)) : _mm_loadl_epi64((const __m128i*)(d + i));
            __m128i r = _mm_srli_epi16(_mm_add_epi16(cr, _mm_mullo_epi16(_mm_srli_epi16(dv, 11), ia)), 8);
            __m128i g = _mm_srli_epi16(
                _mm_add_epi16(cg, _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi16(dv, 5), m6), ia)), 8);
            __m128i b = _mm_srli_epi16(_mm_add_epi16(cb, _mm_mullo_epi16(_mm_and_si128(dv, m5), ia)), 8);
            __m128i out = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
            if (wide) {
                _mm_storeu_si128((__m128i*)(d + i), out);
                // Added to the loop's own step of 4, this advances past all eight pixels.
                i += 4;
            } else {
                _mm_storel_epi64((__m128i*)(d + i), out);
            }
        }
        return;
    }
#endif
    for (; i < w; i++)
        d[i] = blendFast(colour, d[i], a8, ia8);
}

void fillRectBlend(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint16_t colour, int32_t alpha) {
    if (alpha < 1) return;
    CornerRect r;
    if (!clipCorners(x1, y1, x2, y2, &r)) return;
    int32_t w = fastFillWidth(r);
    if (w < 1) return;
    int32_t a = alphaClamp(alpha);
    // A clamped alpha of 0x10000 gives a8 = 256 and ia8 = 0, so the colour comes out unchanged.
    // 0x8000 gives 128 and 128, and red 31 over 0 becomes 3968 >> 8 = 15.
    uint32_t a8 = (uint32_t)a >> 8, ia8 = (uint32_t)(0x10000 - a) >> 8;
    for (int32_t y = r.y1; y <= r.y2; y++)
        fillBlendRow(pixelAt(dst, pitch, r.x1, y), w, colour, a8, ia8);
}

void fillRectNoise(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint16_t colour, int32_t density) {
    if (density < 1) return;
    CornerRect r;
    if (!clipCorners(x1, y1, x2, y2, &r)) return;
    for (int32_t y = r.y1; y <= r.y2; y++) {
        uint16_t* row = pixelAt(dst, pitch, 0, y);
        // The masked draw lies in 0 … 255, so a density of 64 accepts 64 of the 256 values and 256
        // or more colours the whole rectangle.
        for (int32_t x = r.x1; x <= r.x2; x++)
            if ((rand() & 255) < density) row[x] = colour;
    }
}

void darkenScreen(uint16_t* dst, int32_t pitch, int32_t amount) {
    int32_t left = std::max(clipLeft, 0), top = std::max(clipTop, 0);
    int32_t right = std::min(clipRight, 640), bottom = std::min(clipBottom, 480);
    // A negative amount would brighten past the top of a channel and spill into the next one.
    uint32_t f = 0x10000u - (uint32_t)std::clamp(amount, 0, 0x10000);
    for (int32_t y = top; y < bottom; y++) {
        uint16_t* row = pixelAt(dst, pitch, 0, y);
        for (int32_t x = left; x < right; x++) {
            uint32_t c = row[x];
            // The factor never exceeds 0x10000, so no channel can grow into its neighbour. Amount
            // 0x2000 gives f = 0xE000, which takes 31 to 27 and 63 to 55.
            row[x] = pack565((red565(c) * f) >> 16, (green565(c) * f) >> 16, (blue565(c) * f) >> 16);
        }
    }
}

// The average colour of one size×size block at (x, y).
static uint16_t blockAverage(const uint16_t* dst, int32_t pitch, int32_t x, int32_t y, int32_t size) {
    // Needs size of at least 1, because n divides the sums; mosaicRect checks that first. The
    // averages round down.
    uint64_t r = 0, g = 0, b = 0;
    for (int32_t v = 0; v < size; v++) {
        const uint16_t* row = pixelAt(dst, pitch, x, y + v);
        for (int32_t u = 0; u < size; u++) {
            r += red565(row[u]);
            g += green565(row[u]);
            b += blue565(row[u]);
        }
    }
    uint64_t n = (uint64_t)size * (uint64_t)size;
    return pack565((uint32_t)(r / n), (uint32_t)(g / n), (uint32_t)(b / n));
}

void mosaicRect(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size) {
    if (size < 1) return;
    CornerRect r;
    if (!clipCorners(x1, y1, x2, y2, &r)) return;
    // 64-bit so that x2 − size cannot overflow for a huge size.
    for (int64_t y = r.y1; y <= (int64_t)r.y2 - size; y += size) {
        // Tiling starts at the clipped corner, so clipping the left or top edge shifts the grid.
        // With r.x1 = 0 and size 8, a second block needs r.x2 of at least 16; pixels outside the
        // blocks stay as they were.
        for (int64_t x = r.x1; x <= (int64_t)r.x2 - size; x += size) {
            uint16_t average = blockAverage(dst, pitch, (int32_t)x, (int32_t)y, size);
            for (int32_t v = 0; v < size; v++)
                std::fill_n(pixelAt(dst, pitch, (int32_t)x, (int32_t)y + v), size, average);
        }
    }
}
