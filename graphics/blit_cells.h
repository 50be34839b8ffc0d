// Fixed-cell blitters: each draws one particular cell of one particular sheet for a single caller.
#pragma once
#include <cstdint>

// Glyph side in pixels and glyph colour (RGB 5-6-5) of the talk sub-scene, read by
// blitScaledCell16. The talk sub-scene sets both at every talk start (16 and 0x18C3) and its
// script commands change them.
extern int32_t talkGlyphSize;
extern uint16_t talkColour;

// Additive (per channel min(max, ((d << 16) + s·a) >> 16)), keyed, of the 16×16 cell at (sx, 240)
// centred on (x, y). Nothing for alpha below 1.
void blitGlowCell(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* src,
                  int32_t srcPitch, int32_t sx, int32_t alpha);
// blitAlphaKeyedCentred of the 64×64 cell at (448, 128) centred on (x, y).
void blitAlphaCell64(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* src,
                     int32_t srcPitch, int32_t alpha);
// The shadow of a strip: 32 rows from y and w columns from x = 482, read from the source at
// (sx, 0); every pixel whose source is not 0 becomes 0x2104.
void blitShadowStrip(uint16_t* dst, int32_t dstPitch, int32_t y, int32_t w, const uint16_t* src,
                     int32_t srcPitch, int32_t sx);
// The 16×16 cell at (sx, sy) stretched to a talkGlyphSize square at (x, y), in talkColour
// wherever the source is not 0. Nothing when talkGlyphSize is below 1.
void blitScaledCell16(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* src,
                      int32_t srcPitch, int32_t sx, int32_t sy);
// The 2×2 dot at (sx, 38) added at full weight (clamped) with its top-left at (x, y); keyed.
void blitDot2(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* src, int32_t srcPitch,
              int32_t sx);
// blitRotateScaleAdd of the 128×128 cell at (128, 384): radius (scale × 89) >> 16.
void blitRotateScaleAddCell(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                            int32_t srcPitch, int32_t scale, int32_t angle, int32_t alpha);
// Additive rotation of the 4×64 cell at (sx, 1920), radius 44.
void blitRotateAddStrip(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                        int32_t srcPitch, int32_t sx, int32_t angle, int32_t alpha);
// Rotated alpha blend of the n×n square at (sx, sy); radius 358 when n < 512, else (n × 0xB333) >> 16.
void blitRotateAlphaLong(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                         int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t angle, int32_t alpha);
// Rotated alpha blend of the 64×48 rectangle at (sx, sy), radius 44.
void blitRotateAlphaCell(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                         int32_t srcPitch, int32_t sx, int32_t sy, int32_t angle, int32_t alpha);
