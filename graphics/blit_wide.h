// The AVX2 rows of the busiest fast members: sixteen pixels a step, for processors that have it.
#pragma once
#include <cstdint>

// Whether the fast members take the rows below: on when they are compiled in and the processor
// reports AVX2; only the tests switch it off, to check the narrower paths against it. Set before
// any of them is called, and nothing below may be called while it is off.
extern bool blitWide;
// Whether this build has the rows below at all (false where the compiler does not target x86).
extern const bool wideRowsCompiledIn;

// Whether blitKeyed takes maskedKeyedRows: on when they are compiled in and the processor reports
// AVX-512 BW and VL; only the tests switch it off. Like blitWide, and only together with it.
extern bool blitMasked;
extern const bool maskedRowsCompiledIn;

// Each walks h rows of w pixels (w a multiple of 4) from d and s with their pitches, and returns
// false, drawing nothing, when it does not handle the case. A source pixel 0 leaves the
// destination pixel as it was in the keyed rows, so all-transparent steps are skipped untouched.

// Keyed copy: d = s where s ≠ 0.
bool wideKeyedRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h);
// Alpha blend per channel (s·a8 + d·ia8) >> 8 for a8 + ia8 = 256 and a8 below 256, and for
// a8 + ia8 = 255; keyed, a transparent pixel blends with itself (which gives it back unchanged at
// a multiple of 256), and a group of four transparent pixels is left as it was.
bool wideAlphaRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h,
                   uint32_t a8, uint32_t ia8, bool keyed);
// Fast additive blend per channel min(max, d + (((s8·a8) >> 8) >> shift)), a8 = 0 … 256 (s8 the
// source channel widened to 8 bits, shift 3 for R and B and 2 for G).
bool wideAddRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h,
                 uint32_t a8);
// The keyed copy with AVX-512 masked stores (graphics/blit_masked_avx512.cpp), h rows of w
// pixels, w a multiple of 4.
void maskedKeyedRows(uint16_t* d, int32_t dPitch, const uint16_t* s, int32_t sPitch, int32_t w, int32_t h);

// One rotated or scaled sprite for the AVX2 rows: the source's first pixel and pitch, the centre
// offsets (w >> 1, h >> 1), the 16.16 steps per destination pixel, the offset of the source's last
// pixel from its first, the pixel operation (0 copy, 1 exact additive, 2 exact alpha) and its
// weight (1 … 0x10000).
struct WideRotateRows {
    const uint16_t* base;
    int32_t pitch, halfW, halfH, stepC, stepS, lastOffset, op, alpha;
};
// One row: count ≥ 8 destination pixels from d, every one of whose samples lies in the source;
// the first sample is at the 16.16 offsets (mx, my) from the centre.
struct WideRotateSpan {
    uint16_t* d;
    int32_t count, mx, my;
};
// Draws the rows; a source pixel 0 is skipped.
void wideRotateRows(const WideRotateRows& rows, const WideRotateSpan* spans, int32_t spanCount);
