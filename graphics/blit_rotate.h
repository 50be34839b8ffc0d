// Rotated and scaled sprites: the n×n source square at (sx, sy) drawn centred on (cx, cy).
#pragma once
#include <cstdint>

// Angles run 512 units a turn; scale is 16.16 (0x10000 natural size, below 4 draws nothing);
// alpha is a 16.16 weight (more than 0x10000 counts as 0x10000, below 1 draws nothing).
// Source pixels 0 are transparent. The mapping is a rotation combined with a top-to-bottom
// reflection: at angle 0 a sprite comes out upside down, at angle 256 mirrored left to right,
// and at angle 128 its top row lies on the left. Every member draws one pixel at a time.
//
// Destination offset (u, v) from the centre, over the box −r … r − 1 each way, takes the source
// pixel (sx + (w >> 1) + ((C·u + S·v) >> 16), sy + (h >> 1) + ((S·u − C·v) >> 16)) when it lies
// in the source rectangle. r = 0.7·n ((n × 0xB333) >> 16, then × scale >> 16); C and S are the
// cosine and sine of the angle, divided by the scale.

void blitRotate(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t angle);
// Additive: per channel min(max, ((d << 16) + s·a) >> 16).
void blitRotateAdd(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                   int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t angle, int32_t alpha);
// Alpha: per channel (d·(0x10000 − a) + s·a) >> 16, clamped. The source square is at (sx, 0).
void blitRotateAlpha(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                     int32_t srcPitch, int32_t sx, int32_t n, int32_t angle, int32_t alpha);
void blitRotateScale(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                     int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t scale, int32_t angle);
void blitRotateScaleAdd(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                        int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t scale, int32_t angle,
                        int32_t alpha);
void blitRotateScaleAlpha(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                          int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t scale, int32_t angle,
                          int32_t alpha);
// Scaling alone: the mapping with cosine 1 and sine 0 (so also upside down).
void blitScale(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src, int32_t srcPitch,
               int32_t sx, int32_t sy, int32_t n, int32_t scale);
void blitScaleAlpha(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                    int32_t srcPitch, int32_t sx, int32_t sy, int32_t n, int32_t scale, int32_t alpha);
// A w×h source rectangle; the radius comes from the larger side.
void blitRotateRect(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const uint16_t* src,
                    int32_t srcPitch, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t angle);

// The walk behind every member, for the fixed-cell members that choose their own radius.
enum RotateOp { rotateCopy, rotateAdd, rotateAlpha };
struct RotateSource {
    const uint16_t* pixels;
    int32_t pitch, sx, sy, w, h;
};
// radius r, 16.16 sampling steps C and S; alpha is used by rotateAdd and rotateAlpha.
void blitRotateMapped(uint16_t* dst, int32_t dstPitch, int32_t cx, int32_t cy, const RotateSource& source,
                      int32_t radius, int32_t stepC, int32_t stepS, RotateOp op, int32_t alpha);
// The steps of an angle at scale 1: C = sinTable[(angle + 128) AND 511], S = sinTable[angle AND 511].
void rotateAngleSteps(int32_t angle, int32_t* stepC, int32_t* stepS);
// r = (n × 0xB333) >> 16, about half the diagonal of an n×n square.
inline int32_t rotateRadius(int32_t n) {
    return (int32_t)(((int64_t)n * 0xB333) >> 16);
}
