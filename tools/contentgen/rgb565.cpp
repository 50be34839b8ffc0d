// Finishing canvases into exact 24-bit pictures and checking them against the 5-6-5 rule.
#include "tools/contentgen/rgb565.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// 4×4 ordered dither thresholds, 0 … 15.
const int bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Quantises an 8-bit channel value v (0 … 255, fractional) to a level of `bits` bits, dithered
// by the threshold t (0 … 1), and returns the 8-bit value whose truncation gives that level
// exactly (the level with its top bits repeated below, the usual expansion).
uint8_t quantise(double v, int bits, double t, bool dither) {
    int levels = (1 << bits) - 1;
    double scaled = v / 255.0 * levels;
    // With v = 100 and 5 bits, scaled is 12.16: thresholds from 0.84 up give level 13, the others
    // 12, so 3 pixels of each 4×4 block are brighter. Without dither it is plain rounding, 12.
    int level = dither ? (int)std::floor(scaled + t) : (int)std::floor(scaled + 0.5);
    if (level < 0) level = 0;
    if (level > levels) level = levels;
    // Level 12 of 5 bits becomes 96 | 3 = 99, and 99 >> 3 is 12 again; level 31 becomes 255. The
    // second shift needs at least 4 bits.
    return (uint8_t)((level << (8 - bits)) | (level >> (2 * bits - 8)));
}

void putPixel(Picture& p, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t* q = &p.rgb[((size_t)y * p.width + x) * 3];
    q[0] = r;
    q[1] = g;
    q[2] = b;
}

} // namespace

Picture pictureBlank(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    // All zero, which a keyed picture treats as transparent.
    p.rgb.assign((size_t)width * height * 3, 0);
    return p;
}

Picture finishCanvas(const Canvas& canvas, const FinishOptions& o) {
    // Cairo may still hold drawing back; flushing is required before its pixels are read directly.
    cairo_surface_flush(canvas.surface);
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface);
    // Rows can be padded, so they are stepped by the stride and not by width × 4.
    int stride = cairo_image_surface_get_stride(canvas.surface);
    Picture p = pictureBlank(canvas.width, canvas.height);
    double mr = o.matte.r * 255, mg = o.matte.g * 255, mb = o.matte.b * 255;
    for (int y = 0; y < canvas.height; y++) {
        const uint32_t* row = (const uint32_t*)(data + (size_t)y * stride);
        for (int x = 0; x < canvas.width; x++) {
            // The pixel is read as one native 32-bit word with alpha on top, so the shifts hold
            // for either byte order.
            uint32_t v = row[x];
            double a = (v >> 24) / 255.0;
            if (o.keyed && a < o.threshold) continue; // stays (0, 0, 0): transparent
            // Premultiplied source over the matte.
            double r = ((v >> 16) & 255) + (1 - a) * mr;
            double g = ((v >> 8) & 255) + (1 - a) * mg;
            double b = (v & 255) + (1 - a) * mb;
            // The half step keeps t between 0.03 and 0.97, so a value that sits exactly on a level
            // isn't raised to the next.
            double t = (bayer4[y & 3][x & 3] + 0.5) / 16.0;
            uint8_t qr = quantise(r, 5, t, o.dither);
            uint8_t qg = quantise(g, 6, t, o.dither);
            uint8_t qb = quantise(b, 5, t, o.dither);
            // Tested after quantising, because that is what can turn a dark colour into 0. In a
            // keyed picture only the skipped pixels then stay 0.
            if (rgb565(qr, qg, qb) == 0) {
                qr = liftRed;
                qg = liftGreen;
                qb = liftBlue;
            }
            putPixel(p, x, y, qr, qg, qb);
        }
    }
    return p;
}

// Copies row by row without blending or clipping, zero pixels included, so the part has to lie
// wholly inside the sheet.
void pictureBlit(Picture& sheet, const Picture& part, int x, int y) {
    for (int row = 0; row < part.height; row++)
        std::memcpy(&sheet.rgb[((size_t)(y + row) * sheet.width + x) * 3],
                    &part.rgb[(size_t)row * part.width * 3], (size_t)part.width * 3);
}

// Stops at the first bad pixel, row by row from the top; *problem is written only then.
int check565(const Picture& p, bool keyed, std::string* problem) {
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++) {
            const uint8_t* q = &p.rgb[((size_t)y * p.width + x) * 3];
            bool black = q[0] == 0 && q[1] == 0 && q[2] == 0;
            // A pixel such as (7, 3, 7) isn't black but loses all its bits in 5-6-5, so it fails
            // in both modes; pure black passes only when keyed.
            if (rgb565(q[0], q[1], q[2]) != 0 || (keyed && black)) continue;
            char text[160];
            std::snprintf(text, sizeof text, "pixel (%d, %d) = (%d, %d, %d) %s", x, y, q[0], q[1], q[2],
                          black ? "is black in an opaque picture" : "is opaque but converts to 0");
            *problem = text;
            return 1;
        }
    return 0;
}
