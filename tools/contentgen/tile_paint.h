// Small painting steps the stage tile painters share: each draws into a 64×64 tile at (0, 0).
#pragma once
#include "tools/contentgen/canvas.h"

// Fills the current path with `fill` and outlines it in the ink colour.
void outlined(cairo_t* cr, Rgb fill, double width = 1.5);
// A small ellipse at (x, y), and again one tile over in every direction, so that a texture runs on
// across tile edges.
void wrappedDot(cairo_t* cr, double x, double y, double rx, double ry, Rgb colour, double alpha);
// A block with a bevel: lit on the upper left, shaded on the lower right, ink-outlined.
void bevelBlock(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb mid, Rgb dark);
