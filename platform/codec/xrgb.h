// Widening RGB 5-6-5 frames to 32-bit 0x00RRGGBB for the present step of both backends.
#pragma once
#include <cstdint>

// One pixel: each channel widened to 8 bits by repeating its top bits below it, so that 0 stays
// 0 and the largest value of each channel becomes 255.
inline uint32_t xrgbOf565(uint32_t p) {
    uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    r = (r << 3) | (r >> 2);
    g = (g << 2) | (g >> 4);
    b = (b << 3) | (b >> 2);
    return (r << 16) | (g << 8) | b;
}

// Whether convert565ToXrgb takes its AVX2 rows: set at start-up where compiled in and the
// processor has AVX2; only the tests switch it off.
extern bool xrgbWide;
// Converts a width×height frame; pitches in pixels of each side. Uses AVX2 where the processor
// has it, SSE2 where the compiler offers it, and xrgbOf565 otherwise; all give the same pixels.
void convert565ToXrgb(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height);
// The same through xrgbOf565 one pixel at a time (the reference of the tests).
void convert565ToXrgbScalar(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                            int height);
