// Pixels, lines and frames.
#include "graphics/blit_pixel.h"

#include "graphics/blit_common.h"

static bool insideClip(int64_t x, int64_t y) {
    return x >= clipLeft && x < clipRight && y >= clipTop && y < clipBottom;
}

void putPixel(uint16_t* dst, int32_t pitch, int32_t x, int32_t y, uint16_t colour) {
    if (insideClip(x, y)) *pixelAt(dst, pitch, x, y) = colour;
}

uint16_t getPixel(const uint16_t* dst, int32_t pitch, int32_t x, int32_t y) {
    return insideClip(x, y) ? *pixelAt(dst, pitch, x, y) : 0;
}

// a·b / c rounded toward zero; a and b may each take 33 bits.
static int64_t mulDiv(int64_t a, int64_t b, int64_t c) {
#if defined(__SIZEOF_INT128__)
    return (int64_t)((__int128)a * b / c);
#else
    return (int64_t)((long double)a * (long double)b / (long double)c);
#endif
}

// Moves the end point (*a, *b) along the line's slope db/da onto lo … hi − 1 in a.
static void clipEndPoint(int64_t* a, int64_t* b, int64_t da, int64_t db, int64_t lo, int64_t hi) {
    if (*a < lo) {
        *b += mulDiv(lo - *a, db, da);
        *a = lo;
    } else if (*a >= hi) {
        *b -= mulDiv(*a - hi + 1, db, da);
        *a = hi - 1;
    }
}

// Clips the line first in x, then in y (from the end points the x step left). Both end points
// of what remains lie inside the clip rectangle; false when nothing does.
static bool clipLine(int64_t p[4]) {
    for (int axis = 0; axis < 2; axis++) {
        int64_t* a1 = &p[axis];
        int64_t* b1 = &p[1 - axis];
        int64_t* a2 = &p[2 + axis];
        int64_t* b2 = &p[3 - axis];
        int64_t lo = axis == 0 ? clipLeft : clipTop, hi = axis == 0 ? clipRight : clipBottom;
        if ((*a1 < lo && *a2 < lo) || (*a1 >= hi && *a2 >= hi)) return false;
        if (*a1 == *a2) continue;
        // Both end points move by the slope of the line as it stood before this step.
        int64_t da = *a2 - *a1, db = *b2 - *b1;
        clipEndPoint(a1, b1, da, db, lo, hi);
        clipEndPoint(a2, b2, da, db, lo, hi);
    }
    return true;
}

// Bresenham from (x1, y1) to (x2, y2), both drawn; plot(pixel) writes one pixel.
template <class Plot>
static void walkLine(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     Plot plot) {
    int64_t p[4] = {x1, y1, x2, y2};
    if (!clipLine(p)) return;
    int32_t x = (int32_t)p[0], y = (int32_t)p[1];
    int32_t dx = (int32_t)std::abs(p[2] - p[0]), dy = (int32_t)std::abs(p[3] - p[1]);
    int32_t stepX = p[2] >= p[0] ? 1 : -1, stepY = p[3] >= p[1] ? 1 : -1;
    bool steep = dx <= dy;
    int32_t major = steep ? dy : dx, minor = steep ? dx : dy;
    int32_t err = major >> 1;
    for (int32_t i = 0; i <= major; i++) {
        if (insideClip(x, y)) plot(pixelAt(dst, pitch, x, y));
        err -= minor;
        // No minor step on a straight line: with a major distance of 1 the error starts at 0
        // and would otherwise step the second pixel off the line.
        bool minorStep = err < 1 && minor > 0;
        if (minorStep) err += major;
        if (steep) {
            y += stepY;
            if (minorStep) x += stepX;
        } else {
            x += stepX;
            if (minorStep) y += stepY;
        }
    }
}

void drawLine(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t colour) {
    walkLine(dst, pitch, x1, y1, x2, y2, [=](uint16_t* d) { *d = colour; });
}

void drawLineBlend(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint16_t colour, int32_t alpha) {
    if (alpha < 1) return;
    int32_t a = alphaClamp(alpha);
    walkLine(dst, pitch, x1, y1, x2, y2, [=](uint16_t* d) { *d = blendExact(colour, *d, a); });
}

void drawFrame(uint16_t* dst, int32_t pitch, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const uint16_t blue = 0x001F;
    CornerRect r;
    if (!clipCorners(x1, y1, x2, y2, &r)) return;
    for (int32_t y = r.y1; y <= r.y2; y++) {
        if (!r.clampedRight) *pixelAt(dst, pitch, r.x2, y) = blue;
        if (!r.clampedLeft) *pixelAt(dst, pitch, r.x1, y) = blue;
    }
    if (!r.clampedBottom) std::fill_n(pixelAt(dst, pitch, r.x1, r.y2), r.x2 - r.x1 + 1, blue);
    if (!r.clampedTop) std::fill_n(pixelAt(dst, pitch, r.x1, r.y1), r.x2 - r.x1 + 1, blue);
}
