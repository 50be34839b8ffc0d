// Single pixels, lines and the one-pixel frame, drawn into a locked 16-bit surface.
#pragma once
#include <cstdint>

// Writes colour at (x, y) when it lies inside the clip rectangle.
void putPixel(uint16_t* dst, int32_t pitch, int32_t x, int32_t y, uint16_t colour);
// The pixel at (x, y), or 0 outside the clip rectangle (whatever the surface's real size).
uint16_t getPixel(const uint16_t* dst, int32_t pitch, int32_t x, int32_t y);
// A line with both end points drawn, clipped to the clip rectangle.
void drawLine(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t colour);
// The same pixels as drawLine, each blended: per channel (d·(0x10000 − a) + c·a) >> 16 with
// a = min(alpha, 0x10000). Nothing for alpha below 1.
void drawLineBlend(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint16_t colour, int32_t alpha);
// A one-pixel outline in blue (0x001F) around the inclusive corners, in any order; an edge
// that lies outside the clip rectangle is left out rather than drawn along the clip border.
void drawFrame(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
