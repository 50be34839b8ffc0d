// Grey and tinted-grey rectangle copies.
#include "graphics/blit_grey.h"

#include "graphics/blit_common.h"

namespace {

// Which channel the tint lifts: the grey level y goes up by 6 (R, B) or 12 (G, counted in
// green's doubled steps), saturating.
enum GreyTint { tintNone, tintRed, tintGreen, tintBlue };

// Green has 6 bits, so it is halved to weigh the same as red and blue. The 16 raises the result by
// 4: black gives 16 >> 2 = 4 and white gives (31 + 31 + 31 + 16) >> 2 = 27.
inline uint32_t greyLevel(uint32_t s) {
    return (red565(s) + (green565(s) >> 1) + blue565(s) + 16) >> 2;
}

// The limits keep a lifted channel inside its field: at y = 27 red would be 33 and green 66, more
// than 5 and 6 bits hold.
template <GreyTint tint> inline uint16_t greyPixel(uint32_t s) {
    uint32_t y = greyLevel(s);
    uint32_t r = tint == tintRed ? std::min(31u, y + 6) : y;
    uint32_t g = tint == tintGreen ? std::min(63u, 2 * y + 12) : 2 * y;
    uint32_t b = tint == tintBlue ? std::min(31u, y + 6) : y;
    return pack565(r, g, b);
}

#if defined(__SSE2__)
// Eight-lane twin of greyPixel and greyLevel. A change to either formula must be made in both, or
// the picture will depend on blitSimd. The sums stay small enough for the signed 16-bit minimum.
template <GreyTint tint> inline __m128i greyLanes(__m128i sv) {
    __m128i sum =
        _mm_add_epi16(_mm_add_epi16(redLanes(sv), _mm_srli_epi16(greenLanes(sv), 1)), blueLanes(sv));
    __m128i y = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(16)), 2);
    __m128i lifted = _mm_min_epi16(_mm_add_epi16(y, _mm_set1_epi16(6)), _mm_set1_epi16(31));
    __m128i r = tint == tintRed ? lifted : y;
    __m128i g = _mm_slli_epi16(y, 1);
    if (tint == tintGreen) g = _mm_min_epi16(_mm_add_epi16(g, _mm_set1_epi16(12)), _mm_set1_epi16(63));
    __m128i b = tint == tintBlue ? lifted : y;
    return join565(r, g, b);
}
#endif

// Both paths share one per-pixel rule and leave walking the rows to simdRows or portableRows.
template <GreyTint tint, bool keyed> void greyRows(const CopyJob& job) {
#if defined(__SSE2__)
    if (blitSimd) {
        return simdRows<keyed>(job, [](__m128i sv, __m128i dv) {
            if (!keyed) return greyLanes<tint>(sv);
            // The comparison marks lanes whose source is 0, and those keep the destination value,
            // as in the scalar lambda below.
            return select16(_mm_cmpeq_epi16(sv, _mm_setzero_si128()), dv, greyLanes<tint>(sv));
        });
    }
#endif
    portableRows<keyed>(
        job, [](uint32_t sp, uint32_t dp) { return keyed && sp == 0 ? (uint16_t)dp : greyPixel<tint>(sp); });
}

template <GreyTint tint, bool keyed>
void greyCopy(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
              const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    // After clipping, only r describes the area; the original dx, dy, w, h, sx and sy are not used
    // again.
    BlitRect r;
    if (!blitClip(dx, dy, w, h, sx, sy, true, &r)) return;
    greyRows<tint, keyed>(copyJob(dst, dstPitch, src, srcPitch, r));
}

} // namespace

void blitGrey(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
              const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    greyCopy<tintNone, false>(dst, dstPitch, dx, dy, w, h, src, srcPitch, sx, sy);
}

void blitGreyKeyed(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                   const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    greyCopy<tintNone, true>(dst, dstPitch, dx, dy, w, h, src, srcPitch, sx, sy);
}

// The tinted copies are not keyed, so a source 0 is drawn too: y = 4 with red lifted to 10 gives
// 0x5104.
void blitGreyRed(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                 const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    greyCopy<tintRed, false>(dst, dstPitch, dx, dy, w, h, src, srcPitch, sx, sy);
}

// Source 0 gives green 2 · 4 + 12 = 20, so the pixel is 0x2284.
void blitGreyGreen(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                   const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    greyCopy<tintGreen, false>(dst, dstPitch, dx, dy, w, h, src, srcPitch, sx, sy);
}

// Source 0 gives blue 4 + 6 = 10, so the pixel is 0x210A.
void blitGreyBlue(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                  const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy) {
    greyCopy<tintBlue, false>(dst, dstPitch, dx, dy, w, h, src, srcPitch, sx, sy);
}
