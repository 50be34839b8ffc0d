// Small painting steps the stage tile painters share.
#include "tools/contentgen/tile_paint.h"

#include "tools/contentgen/palette.h"

namespace {
const double pi = 3.14159265358979323846;
}

void outlined(cairo_t* cr, Rgb fill, double width) {
    fillAndOutline(cr, fill, inkColour, width);
}

void wrappedDot(cairo_t* cr, double x, double y, double rx, double ry, Rgb colour, double alpha) {
    setColour(cr, colour, alpha);
    // A dot at x = 62 with rx 5 reaches 67; its copy at -2 covers the missing part, up to 3.
    for (int dx = -64; dx <= 64; dx += 64)
        for (int dy = -64; dy <= 64; dy += 64) {
            cairo_save(cr);
            cairo_translate(cr, x + dx, y + dy);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
            // The path survives the restore, and the fill then clears it so that the next ellipse
            // starts fresh.
            cairo_restore(cr);
            cairo_fill(cr);
        }
}

// Needs w above 4 and h above 6, or the edge strips get no positive length.
void bevelBlock(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb mid, Rgb dark) {
    roundedRectPath(cr, x, y, w, h, 3);
    setColour(cr, mid);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    setColour(cr, light);
    cairo_rectangle(cr, x + 2, y + 1.5, w - 4, 2.5);
    cairo_rectangle(cr, x + 1.5, y + 2, 2.5, h - 4);
    cairo_fill(cr);
    // Painted after the light strips, so dark wins where they overlap in the corners.
    setColour(cr, dark);
    cairo_rectangle(cr, x + 2, y + h - 4, w - 4, 2.5);
    cairo_rectangle(cr, x + w - 4, y + 3, 2.5, h - 6);
    cairo_fill(cr);
}
