// Landscape pieces shared by the backgrounds (opening, transitions, the please-wait picture):
// skies, ridges, clouds, water, silhouettes and the finishing vignette. All take their
// randomness from the caller's Rng so each picture is reproducible on its own.
#pragma once
#include "tools/contentgen/canvas.h"

// Fills the whole canvas with a vertical gradient through the given colours, evenly spaced
// from the top (first) to `bottom` (last); below `bottom` the last colour continues.
void skyGradient(Canvas& canvas, std::initializer_list<Rgb> colours, double bottom);

// A mountain ridge: a jagged skyline around `baseY` (peaks up to `height` above it) filled
// down to the bottom of the canvas with a vertical gradient from `top` to `bottom`, with a thin
// lighter rim along the crest. `roughness` 0 … 1: 0 rolling hills, 1 sharp crags.
void ridge(Canvas& canvas, Rng& rng, double baseY, double height, double roughness, Rgb top, Rgb bottom,
           Rgb rim, double rimAlpha);

// A snowy mountain: a peak at (x, baseY − height) with a lit left face, a shadowed right face
// split along a jagged ridge, and a snow cap over the top third.
void mountain(cairo_t* cr, Rng& rng, double x, double baseY, double height, double halfWidth, Rgb lit,
              Rgb shadow, Rgb snow);

// An aurora curtain across the sky: fine vertical streaks along a slow wave, brightest at its
// lower hem.
void aurora(cairo_t* cr, Rng& rng, double hemY, double height, Rgb colour, double alpha);

// A soft band of cloud: overlapping ellipses along y, coloured `colour` at `alpha`.
void cloudBand(Canvas& canvas, Rng& rng, double y, double thickness, Rgb colour, double alpha);

// A moon with a soft halo and faint craters.
void moon(cairo_t* cr, double cx, double cy, double radius, Rgb colour, Rgb halo);

// A row of city or castle silhouettes standing on baseY, lit windows in `windows`.
void skyline(Canvas& canvas, Rng& rng, double baseY, double maxHeight, Rgb colour, Rgb windows);

// Water from `top` to the bottom: the sky's colours mirrored darker, with glinting ripple lines.
void water(Canvas& canvas, Rng& rng, double top, Rgb deep, Rgb surface, Rgb glints);

// Light motes: small soft dots drifting in the rectangle.
void motes(cairo_t* cr, Rng& rng, int count, double x, double y, double w, double h, Rgb colour,
           double alpha);

// Darkens the corners (strength 0 … 1) in the ink colour.
void vignette(Canvas& canvas, double strength);
