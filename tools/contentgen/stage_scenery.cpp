// Seamless scenery for the stage layers.
#include "tools/contentgen/stage_scenery.h"

#include <cmath>

#include "tools/contentgen/palette.h"
#include "tools/contentgen/rgb565.h"

namespace {
const double pi = 3.14159265358979323846;
}

// Cairo's save and restore do not cover the path, so draw should finish its own paths with a fill
// or stroke. Random values must be taken before the call, since numbers drawn inside the callback
// would differ between the three copies and show a seam.
void wrapCopies(cairo_t* cr, double period, const std::function<void()>& draw) {
    for (int k = -1; k <= 1; k++) {
        cairo_save(cr);
        cairo_translate(cr, k * period, 0);
        draw();
        cairo_restore(cr);
    }
}

// Reseeds on each call, so one seed, period and style give the same curve for every x, and a later
// call lands on the crest already drawn. Adding, removing or reordering random draws reshapes
// every ridge.
double periodicRidgeY(uint32_t seed, double period, const RidgeStyle& style, double x) {
    Rng rng(seed);
    double sum = 0, norm = 0;
    // Low harmonics shape the land; higher ones, stronger with roughness, make it jagged.
    for (int k = 1; k <= 12; k++) {
        // Roughness flattens the falloff: the second harmonic weighs 2^-1.6, about 0.33, at
        // roughness 0 and 2^-0.7, about 0.62, at roughness 1.
        double amp = std::pow(k, -(1.6 - style.roughness * 0.9));
        double phase = rng.range(0, 2 * pi);
        // The count must stay whole, or the heights at x and x + period would differ.
        int cycles = k + (k > 2 ? (int)(rng.unit() * 2) : 0);
        double s = std::sin(2 * pi * cycles * x / period + phase);
        // Zero crossings become sharp peaks at 1 and both extremes become round valleys at -1. The
        // first harmonic stays a plain sine to keep the broad shape.
        if (style.roughness > 0.5 && k > 1) s = 1 - 2 * std::fabs(s); // cusped crests
        sum += amp * s;
        norm += amp;
    }
    // Dividing by the summed amplitudes bounds the result whatever the roughness. With baseY 200
    // and height 80, v = 0.5 gives y = 160.
    double v = 0.5 + 0.5 * sum / norm; // 0 … 1
    return style.baseY - v * style.height;
}

void periodicRidge(Canvas& canvas, uint32_t seed, double period, const RidgeStyle& style) {
    cairo_t* cr = canvas.cr;
    // Any negative bottomY counts as unset. The outline runs 2 pixels past the canvas so its side
    // and bottom edges stay out of view.
    double bottom = style.bottomY < 0 ? canvas.height + 2 : style.bottomY;
    cairo_new_path(cr);
    cairo_move_to(cr, -2, bottom);
    for (double x = -2; x <= canvas.width + 2; x += 2)
        cairo_line_to(cr, x, periodicRidgeY(seed, period, style, x));
    cairo_line_to(cr, canvas.width + 2, bottom);
    cairo_close_path(cr);
    setLinear(cr, 0, style.baseY - style.height, 0, bottom, {{0, style.top}, {1, style.bottom}});
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double x = -2; x <= canvas.width + 2; x += 2) {
        // One pixel down puts the 1.5 wide rim inside the fill on level ground, from 0.25 to 1.75
        // below the crest.
        double y = periodicRidgeY(seed, period, style, x) + 1;
        if (x < 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    setColour(cr, style.rim, style.rimAlpha);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void wrappedClouds(cairo_t* cr, Rng& rng, double period, double y, double thickness, int count, Rgb colour,
                   double alpha) {
    for (int i = 0; i < count; i++) {
        // Position and radii are fixed before wrapCopies, so its three copies match.
        double cx = rng.range(0, period), cy = y + rng.range(-thickness, thickness) * 0.5;
        double rx = rng.range(30, 100), ry = rx * rng.range(0.16, 0.3);
        wrapCopies(cr, period, [&] {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // Squashes circle and gradient together, so the fade follows the ellipse: rx 50 and ry
            // 10 scale y by 0.2.
            cairo_scale(cr, 1, ry / rx);
            setRadial(cr, 0, 0, 0, rx, {{0, colour, alpha}, {0.6, colour, alpha * 0.6}, {1, colour, 0}});
            circlePath(cr, 0, 0, rx);
            cairo_fill(cr);
            cairo_restore(cr);
        });
    }
}

void wrappedStars(cairo_t* cr, Rng& rng, double period, int count, double y, double h, Rgb colour) {
    for (int i = 0; i < count; i++) {
        // The power crowds stars towards the top: a draw of 0.5 lands at about 0.38 of h.
        double sx = rng.range(0, period), sy = y + std::pow(rng.unit(), 1.4) * h;
        // Stars dim downwards, from 1 at the top to roughly 0.3 at the bottom of a tall band. The
        // + 1 avoids dividing by zero when h is 0.
        double fade = 1 - (sy - y) / (h + 1) * 0.7;
        // Size 0 marks a plain dot; only glints take the extra draw.
        double size = rng.unit() < 0.06 ? rng.range(3, 6) : 0;
        double r = rng.range(0.4, 1.1), a = rng.range(0.35, 1.0) * fade;
        wrapCopies(cr, period, [&] {
            if (size > 0) {
                glint(cr, sx, sy, size, colour, a);
            } else {
                setColour(cr, colour, a);
                circlePath(cr, sx, sy, r);
                cairo_fill(cr);
            }
        });
    }
}

void wrappedGlows(cairo_t* cr, Rng& rng, double period, int count, double y, double h, double rMin,
                  double rMax, Rgb colour, double alpha) {
    for (int i = 0; i < count; i++) {
        double gx = rng.range(0, period), gy = y + rng.unit() * h, r = rng.range(rMin, rMax);
        double a = alpha * rng.range(0.5, 1.0);
        wrapCopies(cr, period, [&] { glow(cr, gx, gy, r, colour, a); });
    }
}

void lantern(cairo_t* cr, double x, double y, double size, Rgb body, double glowAlpha) {
    glow(cr, x, y + size * 1.1, size * 3.2, goldLight, glowAlpha);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + size * 0.35);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y + size * 1.1);
    cairo_scale(cr, 0.72, 1);
    circlePath(cr, 0, 0, size * 0.75);
    // Restoring before painting keeps the oval path but drops the squash, so the gradient stays
    // round and the outline has an even width.
    cairo_restore(cr);
    setRadial(cr, x - size * 0.2, y + size * 0.9, 0, size,
              {{0, goldLight}, {0.6, body}, {1, shadeRgb(body, 0.7)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, std::max(1.0, size * 0.12));
    cairo_stroke(cr);
    setColour(cr, inkColour);
    // The upper cap hides where the cord meets the body, at 0.35 of size; the lower one covers the
    // body's end at 1.85, and the tassel starts at its lower edge, 1.94.
    cairo_rectangle(cr, x - size * 0.35, y + size * 0.3, size * 0.7, size * 0.18);
    cairo_rectangle(cr, x - size * 0.3, y + size * 1.78, size * 0.6, size * 0.16);
    cairo_fill(cr);
    setColour(cr, gold);
    cairo_rectangle(cr, x - size * 0.06, y + size * 1.94, size * 0.12, size * 0.4);
    cairo_fill(cr);
}

int writeOpaqueLayer(BuildContext& context, const std::string& entry, const Canvas& canvas) {
    FinishOptions opaque;
    opaque.keyed = false;
    return writePictureJpeg(context, entry, finishCanvas(canvas, opaque));
}

int writeKeyedLayer(BuildContext& context, const std::string& entry, const Canvas& canvas, double threshold) {
    FinishOptions keyed;
    keyed.threshold = threshold;
    return writePicture(context, entry, finishCanvas(canvas, keyed), true);
}
