// Nearest-neighbour stretched copies, keyed (source 0 is transparent).
#pragma once
#include <cstdint>

// The sw×sh source rectangle at (0, 0) of src is stretched to the dw×dh rectangle at (dx, dy):
// destination row j takes source row (j·stepY) >> 16 with stepY = (sh << 16) / dh, and likewise
// for columns. A part clipped away on the left or top moves the source start by d·sw/dw (d·sh/dh).
// Nothing for any size below 1.
void blitStretch(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                 const uint16_t* src, int32_t srcPitch, int32_t sw, int32_t sh);
// blitStretch of a whole 640×480 source.
void blitStretchScreen(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                       const uint16_t* src, int32_t srcPitch);
// As blitStretch, writing colour wherever the source is not 0 (stretched glyphs).
void blitStretchTint(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                     const uint16_t* src, int32_t srcPitch, int32_t sw, int32_t sh, uint16_t colour);
