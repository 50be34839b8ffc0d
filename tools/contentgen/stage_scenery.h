// Scenery pieces for the stage layers: skies and ridges that repeat seamlessly sideways (the
// layers scroll by wrapping), and the finishing of a layer into its file.
#pragma once
#include <functional>
#include <string>

#include "tools/contentgen/build_context.h"
#include "tools/contentgen/canvas.h"

// Runs draw three times, shifted by −period, 0 and +period: whatever it paints across one edge
// comes back in at the other, so the picture repeats without a seam.
void wrapCopies(cairo_t* cr, double period, const std::function<void()>& draw);

// A skyline repeating every `period` pixels: heights from a few sines of whole periods,
// jagged by `roughness` (0 rolling … 1 crags). The ridge stands on baseY with peaks up to
// `height` above it and is filled down to `bottomY` with a gradient from top to bottom colour;
// its crest gets a thin rim.
struct RidgeStyle {
    double baseY, height, roughness;
    Rgb top, bottom, rim;
    double rimAlpha = 0.35;
    double bottomY = -1; // -1: the canvas's bottom
};
void periodicRidge(Canvas& canvas, uint32_t seed, double period, const RidgeStyle& style);
// The height of that ridge at x, for placing things on its crest.
double periodicRidgeY(uint32_t seed, double period, const RidgeStyle& style, double x);

// Soft cloud or mist band repeating every `period` pixels.
void wrappedClouds(cairo_t* cr, Rng& rng, double period, double y, double thickness, int count, Rgb colour,
                   double alpha);
// Stars over [0, period) × [y, y + h), repeating sideways.
void wrappedStars(cairo_t* cr, Rng& rng, double period, int count, double y, double h, Rgb colour);
// Soft glowing clouds of colour (nebulae, smoke, glows), repeating sideways.
void wrappedGlows(cairo_t* cr, Rng& rng, double period, int count, double y, double h, double rMin,
                  double rMax, Rgb colour, double alpha);

// An ink-outlined lantern hanging from (x, y): cap, glowing body, tassel.
void lantern(cairo_t* cr, double x, double y, double size, Rgb body, double glowAlpha);

// Finishing: an opaque layer as JPEG, a keyed one as PNG (whatever the entry's name).
int writeOpaqueLayer(BuildContext& context, const std::string& entry, const Canvas& canvas);
int writeKeyedLayer(BuildContext& context, const std::string& entry, const Canvas& canvas,
                    double threshold = 0.5);
