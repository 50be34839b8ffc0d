// The painters of the tutorial's tiles: each draws one 64×64 tile at (0, 0) of the cairo context
// (already clipped to the cell), a garden training yard at early dusk.
#pragma once
#include "tools/contentgen/canvas.h"

// Ground. Grass tops over earth; the left or right end turns the grass down over an earth side.
void paintGrass(cairo_t* cr, Rng& rng, bool leftEnd, bool rightEnd);
void paintEarth(cairo_t* cr, Rng& rng, int pebbles);
void paintEarthSide(cairo_t* cr, Rng& rng, bool left);
void paintFlags(cairo_t* cr, Rng& rng);
void paintStone(cairo_t* cr, Rng& rng, double yOffset);
// end: −1 the left end, 0 the middle, 1 the right end.
void paintPlank(cairo_t* cr, Rng& rng, int end);
void paintBelt(cairo_t* cr, int end);
void paintSpikes(cairo_t* cr, Rng& rng);

enum SignKind { SignWalk, SignJump, SignPlanks, SignConveyor, SignSpikes, SignJump1, SignJump2, SignJump3 };
void paintSign(cairo_t* cr, SignKind kind);
void paintGoalFlag(cairo_t* cr);
void paintFence(cairo_t* cr, Rng& rng);
void paintFlowers(cairo_t* cr, Rng& rng);
void paintTuft(cairo_t* cr, Rng& rng);
void paintLantern(cairo_t* cr);
