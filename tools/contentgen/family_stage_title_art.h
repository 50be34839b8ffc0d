// The ten stage-title pictures (256×352 each), one painter per stage, shared by
// family_stage_title_pictures*.cpp.
#pragma once
#include "tools/contentgen/canvas.h"

constexpr int stageTitleArtWidth = 256, stageTitleArtHeight = 352;

// Paints stage s (0 … 9, 9 the tutorial) over the whole 256×352 canvas.
void paintStageTitleArt(Canvas& canvas, int stage);

// Painters of stages 0 … 4 and 5 … 9.
void paintTitleArtVioletGate(Canvas& c);
void paintTitleArtDuskRoad(Canvas& c);
void paintTitleArtBazaar(Canvas& c);
void paintTitleArtHollow(Canvas& c);
void paintTitleArtSpires(Canvas& c);
void paintTitleArtAqueduct(Canvas& c);
void paintTitleArtBelfry(Canvas& c);
void paintTitleArtPeaks(Canvas& c);
void paintTitleArtLantern(Canvas& c);
void paintTitleArtFirstSteps(Canvas& c);

// Shared pieces: a falling star-stone with its trail; a six-armed snow crystal.
void titleArtStarStone(cairo_t* cr, double x, double y, double size, double angle, Rgb core, Rgb trail);
void titleArtCrystal(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha);
