// Drawing the lasers (warning lines and turned beam strips), their glows and spark chains.
#include <algorithm>
#include <cmath>

#include "combat/lasers.h"
#include "graphics/blit_common.h"
#include "graphics/blit_pixel.h"
#include "graphics/blit_rotate.h"
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"

namespace {

// Draws the live lasers and the effects around them into a 16-bit picture, turning 16.16 world
// positions into pixels relative to the camera. drawLasers locks the laser sheet once and hands
// each laser to drawLaser, which draws a plain line or, for widths 1 to 4, a strip found by
// stripOf and turned by drawTurnedStrip. There narrow cuts the span of a row down to the turned
// rectangle. drawLaserEffects draws the glows and then the spark chains from a second sheet.
// Nothing here changes a laser, a glow or a chain.
struct Strip {
    const uint16_t* pixels;
    int32_t pitch;
    int32_t row, height; // the strip's top row in the laser sheet and its height
};

// Strip rows by width 1 … 4 for colour c: heights 2, 4, 8, 16 from rows 2c, 16 + 4c, 48 + 8c, 112 + 16c.
Strip stripOf(const uint16_t* bits, int32_t pitch, int32_t width, int32_t colour) {
    // Eight colours of one height are stacked, so a block starts where the one before it ends: 16
    // + 8 * 4 = 48. Width 3 with colour 2 gives h = 8 and row 48 + 16 = 64. Entry 0 is a filler,
    // as drawLaser sends width 0 to the line path.
    static const int32_t base[5] = {0, 0, 16, 48, 112};
    int32_t h = 1 << width;
    return Strip{bits, pitch, base[width] + h * colour, h};
}

// The x range [lo, hi) of the row where lo ≤ p + q·x < hi (q the change per pixel).
void narrow(double p, double q, double lo, double hi, double* from, double* to) {
    // With q near 0 the value is constant along the row, so the row is wholly in or wholly out; to
    // = from - 1 marks it empty and the division is avoided.
    if (std::fabs(q) < 1e-9) {
        if (p < lo || p >= hi) *to = *from - 1;
        return;
    }
    double a = (lo - p) / q, b = (hi - p) / q;
    // A negative q reverses the order of the two crossings.
    if (a > b) std::swap(a, b);
    *from = std::max(*from, a);
    *to = std::min(*to, b);
}

// The 512-long strip turned by angle about its midpoint (cx, cy): only the pixels of the turned
// rectangle are visited, row by row. keyed skips source 0; alpha below 0x10000 blends.
void drawTurnedStrip(uint16_t* dst, int32_t pitch, int32_t cx, int32_t cy, const Strip& strip, int32_t angle,
                     int32_t alpha, bool blended) {
    int32_t c = cosFixed(angle), s = sinFixed(angle);
    double cd = c / 65536.0, sd = s / 65536.0, half = strip.height / 2.0;
    // Half the vertical extent of the turned rectangle plus a pixel for rounding: a 16-pixel strip
    // reaches 9 rows when flat and 257 when upright.
    double reach = 256 * std::fabs(sd) + half * std::fabs(cd) + 1;
    int32_t top = std::max(clipTop, (int32_t)std::floor(cy - reach));
    int32_t bottom = std::min(clipBottom, (int32_t)std::ceil(cy + reach) + 1);
    for (int32_t y = top; y < bottom; y++) {
        double dy = y - cy;
        double from = clipLeft - cx, to = clipRight - cx;
        narrow(sd * dy, cd, -256, 256, &from, &to);         // along the beam
        narrow(cd * dy, -sd, -half, half, &from, &to);      // across it
        int32_t x0 = (int32_t)std::ceil(from), x1 = (int32_t)std::ceil(to);
        if (x0 >= x1) continue;
        int32_t iy = (int32_t)dy;
        // The inverse turn takes the screen offset back to strip coordinates in 16.16. One pixel
        // to the right then adds c along and takes s from across, so the loop needs no
        // multiplication for them.
        int32_t along = c * x0 + s * iy, across = -s * x0 + c * iy;
        uint16_t* row = dst + (int64_t)y * pitch;
        for (int32_t x = x0; x < x1; x++, along += c, across -= s) {
            int32_t u = (along >> 16) + 256, v = (across >> 16) + (strip.height >> 1);
            // The span comes from doubles and the source position from truncated fixed point, so
            // they can differ at the edges; this keeps reads inside the strip.
            if (u < 0 || u >= 512 || v < 0 || v >= strip.height) continue;
            uint16_t p = strip.pixels[(int64_t)(strip.row + v) * strip.pitch + u];
            if (p == 0) continue;
            uint16_t& d = row[cx + x];
            d = blended ? blendExact(p, d, alpha) : p;
        }
    }
}

void drawLaser(uint16_t* dst, int32_t pitch, const uint16_t* bits, int32_t sheetPitch, const Laser* l) {
    bool blended = (l->flags & LaserBlended) != 0;
    if (blended && l->alpha < 1) return;
    int32_t alpha = std::min(l->alpha, 0x10000);
    // Width 0 is the warning stage. A missing or unlocked sheet (bits null) also ends here, so a
    // laser stays visible as a line.
    if (l->width <= 0 || l->width > 4 || bits == nullptr) {
        int32_t x1 = (l->startX >> 16) - cameraX, y1 = (l->startY >> 16) - cameraY;
        int32_t x2 = (l->endX >> 16) - cameraX, y2 = (l->endY >> 16) - cameraY;
        uint16_t colour = laserLineColour(l->colour);
        if (blended) drawLineBlend(dst, pitch, x1, y1, x2, y2, colour, alpha);
        else drawLine(dst, pitch, x1, y1, x2, y2, colour);
        return;
    }
    Strip strip = stripOf(bits, sheetPitch, l->width, l->colour & 7);
    drawTurnedStrip(dst, pitch, (l->midX >> 16) - cameraX, (l->midY >> 16) - cameraY, strip, l->angle, alpha,
                    blended);
}

} // namespace

void drawLasers(uint16_t* dst, int32_t dstPitch) {
    if (laserList.first() == nullptr) return;
    uint16_t* bits = nullptr;
    int pitch = 0;
    bool locked = laserImage != nullptr && surfaceLock(laserImage, &bits, &pitch);
    for (ObjectNode* n = laserList.first(); n != nullptr; n = n->next)
        drawLaser(dst, dstPitch, locked ? bits : nullptr, pitch, listPayload<Laser>(n));
    if (locked) surfaceUnlock(laserImage);
}

void drawLaserEffects(uint16_t* dst, int32_t dstPitch) {
    // Unlike the lasers, the effects have no fallback without their sheet.
    if (laserEffectImage == nullptr || (laserGlowList.first() == nullptr && sparkChainList.first() == nullptr)) return;
    uint16_t* bits;
    int pitch;
    if (!surfaceLock(laserEffectImage, &bits, &pitch)) return;
    for (ObjectNode* n = laserGlowList.first(); n != nullptr; n = n->next) {
        const LaserGlow* g = listPayload<LaserGlow>(n);
        // A new glow starts with alpha and scale 0, and a faded one can stay listed until its life
        // runs out.
        if (g->alpha <= 0 || g->scale <= 0) continue;
        blitRotateScaleAlpha(dst, dstPitch, (g->x >> 16) - cameraX, (g->y >> 16) - cameraY, bits, pitch, 0, 0, 128,
                           g->scale, g->life, g->alpha);
    }
    for (ObjectNode* n = sparkChainList.first(); n != nullptr; n = n->next) {
        const SparkChain* chain = listPayload<SparkChain>(n);
        for (const SparkSegment& s : chain->segments) {
            if (s.intensity <= 0) continue;
            // Spark pictures are 8 pixels wide from column 128: colour 3 starts at 152, and the
            // mask ends the last one at column 192.
            blitRotateAdd(dst, dstPitch, (s.x >> 16) - cameraX, (s.y >> 16) - cameraY, bits, pitch,
                          128 + 8 * (s.colour & 7), 64, 8, s.angle, s.intensity);
        }
    }
    surfaceUnlock(laserEffectImage);
}
