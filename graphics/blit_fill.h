// Filled rectangles and screen-wide darkening and mosaic, drawn into a locked 16-bit surface.
#pragma once
#include <cstdint>

// Every member takes two inclusive corners in any order and obeys the clip rectangle.

// Fills x1…x2 × y1…y2 in groups of four columns from x1, so the width is cut down to a multiple
// of 4 (a rectangle narrower than 4 pixels draws nothing).
void fillRect(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t colour);
// Fills every pixel of x1…x2 × y1…y2.
void fillRectExact(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint16_t colour);
// Blends colour over the rectangle at alpha (16.16, 0x10000 = only the colour; above counts as
// 0x10000, below 1 draws nothing); width cut to a multiple of 4 like fillRect.
void fillRectBlend(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint16_t colour, int32_t alpha);
// Writes colour to each pixel where (rand() AND 255) < density: one C-library draw per pixel of the
// clipped rectangle, row by row. Draws nothing (and draws no numbers) for density below 1.
void fillRectNoise(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint16_t colour, int32_t density);
// Scales every channel by 1 − amount/0x10000 over the clip rectangle limited to 640×480
// (amount 0x2000 keeps 7/8; 0x10000 or more gives black; 0 or less changes nothing).
void darkenScreen(uint16_t* dst, int32_t pitch, int32_t amount);
// Replaces size×size blocks tiled from (x1, y1) by their average colour; only blocks starting at
// x ≤ x2 − size and y ≤ y2 − size are drawn. Nothing for size below 1.
void mosaicRect(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size);
