// Blending rectangle copies: 50 %, alpha and additive.
#pragma once
#include <cstdint>

// Arguments as the copies of graphics/blit_copy.h, plus alpha: a 16.16 weight of the source
// (0x10000 = only the source; more counts as 0x10000). The fast members drop the up to three
// right-most columns of the clipped width and skip groups of four all-transparent source pixels.

// Fast: per pixel ((s′ >> 1) AND 0xFBEF) + ((d >> 1) AND 0xFBEF), s′ = d where s = 0.
void blitHalf(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
              const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
// Fast, not keyed: per channel (s·a8 + d·ia8) >> 8 with a8 = a >> 8, ia8 = (0x10000 − a) >> 8.
// Nothing for alpha ≤ 0.
void blitAlpha(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
               const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha);
// As blitAlpha with s′ = d where s = 0 (so a weight that is no multiple of 256 darkens the
// destination under a transparent pixel of a drawn group by one step at most).
void blitAlphaKeyed(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                    const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha);
// As blitAlphaKeyed centred on (dx, dy): dx −= w >> 1, dy −= h >> 1 before clipping.
void blitAlphaKeyedCentred(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                           const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha);
// Exact, not keyed: per channel (d·(0x10000 − a) + s·a) >> 16. Nothing for alpha below 1.
void blitAlphaExact(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                    const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha);
// Fast additive: channels widened to 8 bits (R << 3, G << 2, B << 3), out8 = min(255, d8 +
// ((s8·a8) >> 8)), narrowed back by the same shifts. A source 0 adds nothing; nothing for alpha ≤ 0.
void blitAdd(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
             const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha);
// As blitAdd centred on (dx, dy).
void blitAddCentred(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                    const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, int32_t alpha);
