// Grey and tinted-grey rectangle copies (fast: four pixels at a time, width cut to a multiple of 4).
#pragma once
#include <cstdint>

// Arguments as the copies of graphics/blit_copy.h. grey(s): y = (R + (G >> 1) + B + 16) >> 2
// (0…27) in all three channels (G = 2y). Source and destination may be the same rectangle.

// Not keyed: a source 0 becomes grey(0) = 0x2104.
void blitGrey(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
              const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
// Keyed: grey(s) where s ≠ 0.
void blitGreyKeyed(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                   const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
// Not keyed: grey with R = min(31, y + 6).
void blitGreyRed(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                 const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
// Not keyed: grey with G = min(63, 2y + 12).
void blitGreyGreen(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                   const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
// Not keyed: grey with B = min(31, y + 6).
void blitGreyBlue(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                  const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
