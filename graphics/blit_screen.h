// Whole-screen and full-height copies: flipped, mirrored, column strips and the dissolve.
#pragma once
#include <cstdint>

// The whole 640×480 source, keyed, rows taken bottom to top (fast: clipped width cut to a
// multiple of 4).
void blitScreenFlipV(uint16_t* dst, int32_t dstPitch, const uint16_t* src, int32_t srcPitch);
// The whole 640×480 source, keyed, columns taken right to left.
void blitScreenMirror(uint16_t* dst, int32_t dstPitch, const uint16_t* src, int32_t srcPitch);
// A full-height strip: destination rows 0…479 and columns x…x + w − 1 from source rows sy…sy + 479
// and columns sx…sx + w − 1, every pixel.
void blitColumns(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t w, const uint16_t* src, int32_t srcPitch,
                 int32_t sx, int32_t sy);
// As blitColumns, keyed.
void blitColumnsKeyed(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t w, const uint16_t* src,
                      int32_t srcPitch, int32_t sx, int32_t sy);
// The 256×64 source rectangle at (0, sy) to (192, 208), keyed, each non-zero source pixel drawn
// when (rand() AND 255) < density: one C-library draw per non-zero source pixel, row by row.
// Nothing (and no draws) for density below 1.
void blitDissolve(uint16_t* dst, int32_t dstPitch, const uint16_t* src, int32_t srcPitch, int32_t sy,
                  int32_t density);
