// Rectangle copies without blending: opaque, keyed (source 0 is transparent) and tinted.
#pragma once
#include <cstdint>

// Every rectangle copy takes (dst, dstPitch, dx, dy, w, h, src, srcPitch, sx, sy): the w×h source
// rectangle at (sx, sy) goes to (dx, dy), clipped against the clip rectangle. The fast members
// move four pixels at a time and drop the up to three right-most columns of the clipped width.

// Fast: every pixel copied.
void blitOpaque(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
// Exact width: every pixel copied.
void blitOpaqueExact(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                     const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
// Fast: source pixels that are not 0; the workhorse of the game.
void blitKeyed(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
               const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
// As blitKeyed with (dx, dy) the centre: dx −= w >> 1, dy −= h >> 1 before clipping.
void blitKeyedCentred(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
                      const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy);
// Fast: colour wherever the source is not 0 (glyphs and silhouettes in one colour).
void blitTint(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t w, int32_t h,
              const uint16_t* src, int32_t srcPitch, int32_t sx, int32_t sy, uint16_t colour);
