// The drawing kit of the boss pictures: a pose record every boss design reads, and the limbs,
// lit shapes and faces the designs are built from. Designs draw facing right in a 64×64 cell,
// feet on y = 62; the left-facing cells are the same drawing mirrored.
#pragma once
#include <cairo.h>

#include "tools/contentgen/canvas.h"

struct BossPose {
    double bob = 0;                          // pixels, negative = up
    double stride = 0;                       // leg swing −1 … 1
    double armFront = 0.15, armBack = -0.15; // radians from hanging down, positive = forward
    double lean = 0;                         // radians, positive = forward
    int air = 0;                             // 1 rising, 2 falling
    int face = 0;                            // FaceKind
    bool hurt = false;
    int act = 0;       // a design's own gesture, 0 none
    double amount = 0; // 0 … 1 through the gesture
};

enum FaceKind { FaceCalm = 0, FaceTalk = 1, FaceLaugh = 2, FaceHurt = 3, FaceSurprise = 4, FaceFierce = 5 };

constexpr double bossPi = 3.14159265358979323846;

// The pose of the shared cells 0 … 11: standing (0–3), moving (4–7), rising (8–9), falling (10–11).
BossPose commonPose(int cell);

void inkStroke(cairo_t* cr, double width = 2.0);
// Fills the current path with a radial light from the upper left and inks it.
void litFill(cairo_t* cr, double cx, double cy, double r, Rgb light, Rgb main, Rgb deep, double ink = 2.0);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A limb from (x0, y0) to (x1, y1): an ink capsule with a coloured core.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour);
// The end of a limb of length len from (x, y) at angle a (0 = down, positive = forward).
void limbEnd(double x, double y, double a, double len, double* ex, double* ey);
// Two legs from the hips with knees; boots at the ends.
void legs(cairo_t* cr, double hipX, double hipY, double len, double width, Rgb trousers, Rgb boots,
          const BossPose& p);
// Eyes and mouth for the face kinds at eye height y, looking right.
void face(cairo_t* cr, double x, double y, double gap, double size, int kind, Rgb iris);
void mouth(cairo_t* cr, double x, double y, double w, int kind);
// Draws the white hurt flash over what is drawn so far.
void hurtFlash(cairo_t* cr, int step);
