// Nearest-neighbour stretching.
#include "graphics/blit_stretch.h"

#include "graphics/blit_common.h"

// One clipped axis of a stretch: the first destination coordinate and count, the source start
// and the 16.16 source step per destination pixel.
struct StretchAxis {
    int64_t start, count, sourceStart, step;
};

// Clips one axis to lo … hi − 1. For d = −10, dsize = 100, ssize = 50 and lo = 0, cut is 10, so 90
// pixels remain from 0, sourceStart is 5 and step is 32768 (half a source pixel).
static bool stretchAxis(int64_t d, int64_t dsize, int64_t ssize, int64_t lo, int64_t hi, StretchAxis* out) {
    int64_t end = std::min(d + dsize, hi);
    int64_t cut = d < lo ? lo - d : 0;
    // Nothing is left inside the bounds, and *out stays unwritten.
    if (d + cut >= end) return false;
    *out = {d + cut, end - d - cut, cut * ssize / dsize, (ssize << 16) / dsize};
    return true;
}

// write(destination pixel, source pixel) is called for every non-zero source pixel sampled.
template <class Write>
static void stretchWalk(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                        const uint16_t* src, int32_t srcPitch, int32_t sw, int32_t sh, Write write) {
    // This must come before stretchAxis, which divides by dw and dh.
    if (dw < 1 || dh < 1 || sw < 1 || sh < 1) return;
    StretchAxis ax, ay;
    if (!stretchAxis(dx, dw, sw, clipLeft, clipRight, &ax) ||
        !stretchAxis(dy, dh, sh, clipTop, clipBottom, &ay))
        return;
    // Both divisions in stretchAxis round down, so the sampled row and column stay below sh and sw
    // even at the last pixel.
    for (int64_t j = 0; j < ay.count; j++) {
        uint16_t* d = pixelAt(dst, dstPitch, (int32_t)ax.start, (int32_t)(ay.start + j));
        const uint16_t* s = pixelAt(src, srcPitch, (int32_t)ax.sourceStart,
                                    (int32_t)(ay.sourceStart + ((j * ay.step) >> 16)));
        int64_t u = 0;
        // u is i × step kept as a running sum: 2 source pixels over 3 give step 43690 and columns
        // 0, 0, 1.
        for (int64_t i = 0; i < ax.count; i++, u += ax.step) {
            uint16_t p = s[u >> 16];
            if (p != 0) write(d + i, p);
        }
    }
}

void blitStretch(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                 const uint16_t* src, int32_t srcPitch, int32_t sw, int32_t sh) {
    stretchWalk(dst, dstPitch, dx, dy, dw, dh, src, srcPitch, sw, sh,
                [](uint16_t* d, uint16_t s) { *d = s; });
}

void blitStretchScreen(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                       const uint16_t* src, int32_t srcPitch) {
    blitStretch(dst, dstPitch, dx, dy, dw, dh, src, srcPitch, 640, 480);
}

// The source serves only as a mask: its zero test decides where to write, so a colour of 0 is
// still written.
void blitStretchTint(uint16_t* dst, int32_t dstPitch, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                     const uint16_t* src, int32_t srcPitch, int32_t sw, int32_t sh, uint16_t colour) {
    stretchWalk(dst, dstPitch, dx, dy, dw, dh, src, srcPitch, sw, sh,
                [=](uint16_t* d, uint16_t) { *d = colour; });
}
