// The Clockwork Belfry's tile sheet 2/action/stage/c6.gif: 1024×256, 16 tiles of 64×64 a row,
// keyed. Each tile of content/stages/6/tiles.txt is drawn at the cell its code gives (x = code % 16
// × 64, y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent.
// Slate brickwork capped with brass, brass cogs turning in the walls, bell towers with clock faces
// behind the path and grinding rollers in the pits. Three cells animate: the cog in the wall
// (its two turns sit beside it), the clock's escapement and the grinder's rollers (each with its
// two frames to its right). Light from the upper left, violet ink outlines.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/stage_map_source.h"
#include "tools/contentgen/stage_tile_sheet.h"
#include "tools/contentgen/tile_paint.h"

namespace {

const double pi = 3.14159265358979323846;
const int sheetWidth = 1024, sheetHeight = 256;

const Rgb brickLight = mixRgb(steelBlue, creamWhite, 0.22);
const Rgb brickMid = mixRgb(slate, steelBlue, 0.55);
const Rgb brickDark = mixRgb(slate, inkColour, 0.25);
const Rgb mortar = mixRgb(slate, inkColour, 0.55);
const Rgb brass = gold;
const Rgb brassLight = goldLight;
const Rgb brassDark = goldDeep;
const Rgb bronze = shadeRgb(goldDeep, 0.7);
const Rgb wood = mixRgb(goldDeep, slate, 0.35);
const Rgb woodDark = shadeRgb(mixRgb(goldDeep, slate, 0.5), 0.75);
const Rgb towerStone = mixRgb(slate, duskViolet, 0.35);
const Rgb towerLight = mixRgb(towerStone, creamWhite, 0.2);

void rivet(cairo_t* cr, double x, double y, double r = 2.2);

// Slate bricks in four courses of 16 pixels, every other course offset by half a brick.
void brickwork(cairo_t* cr, Rng& rng, int wear) {
    setColour(cr, mortar);
    cairo_paint(cr);
    for (int course = 0; course < 4; course++) {
        double y = course * 16;
        for (double x = course % 2 ? -16 : 0; x < 64; x += 32) {
            double shade = 1 + rng.range(-0.08, 0.06);
            roundedRectPath(cr, x + 1, y + 1, 30, 14, 2);
            setLinear(cr, x, y, x + 12, y + 16,
                      {{0, shadeRgb(brickLight, shade)}, {0.45, shadeRgb(brickMid, shade)}, {1, brickDark}});
            cairo_fill_preserve(cr);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            setColour(cr, creamWhite, 0.35);
            cairo_rectangle(cr, x + 3, y + 2, 26, 1);
            cairo_fill(cr);
        }
    }
    if (wear > 0) { // a crack through two bricks
        double x = rng.range(14, 24), y = rng.range(18, 24);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 4, y + 6);
        cairo_line_to(cr, x + 2, y + 11);
        cairo_line_to(cr, x + 7, y + 18);
        setColour(cr, inkColour, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 1, y + 1);
        cairo_line_to(cr, x + 5, y + 7);
        setColour(cr, creamWhite, 0.3);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    if (wear > 1) { // a brass wall anchor, a star-shaped plate on a bolt, rust weeping under it
        const double ax = 44, ay = 22;
        setLinear(cr, 0, ay + 4, 0, ay + 30, {{0, goldDeep, 0.6}, {1, goldDeep, 0}});
        cairo_move_to(cr, ax - 4, ay + 4);
        cairo_curve_to(cr, ax - 4, ay + 18, ax - 2, ay + 26, ax, ay + 30);
        cairo_curve_to(cr, ax + 2, ay + 24, ax + 4, ay + 16, ax + 4, ay + 4);
        cairo_close_path(cr);
        cairo_fill(cr);
        starPath(cr, ax, ay, 4, 11, 4, 0.125);
        setLinear(cr, ax - 10, ay - 10, ax + 10, ay + 10, {{0, brassLight}, {0.5, brass}, {1, brassDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        rivet(cr, ax, ay, 3);
    }
}

// A side face of brickwork at the left (lit) or right (shaded) edge of the cell.
void sideFace(cairo_t* cr, bool left, double fromY) {
    setLinear(cr, left ? 0 : 64, 0, left ? 14 : 50, 0,
              {{0, left ? creamWhite : inkColour, left ? 0.5 : 0.6}, {1, brickMid, 0}});
    cairo_rectangle(cr, left ? 0 : 50, fromY, 14, 64 - fromY);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, left ? 0 : 61.5, fromY, 2.5, 64 - fromY);
    cairo_fill(cr);
}

void rivet(cairo_t* cr, double x, double y, double r) {
    circlePath(cr, x, y, r);
    setRadial(cr, x - r * 0.4, y - r * 0.4, 0, r * 1.3, {{0, brassLight}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// The walk: a brass-capped course on the brickwork, riveted, its lit top edge the surface.
void brassTop(cairo_t* cr, Rng& rng, int end) {
    brickwork(cr, rng, 0);
    double left = end < 0 ? 1 : -3, right = end > 0 ? 63 : 67;
    setColour(cr, inkColour, 0.5); // the cap's shadow on the bricks
    cairo_rectangle(cr, left, 18, right - left, 5);
    cairo_fill(cr);
    roundedRectPath(cr, left, 1, right - left, 17, 3);
    setLinear(cr, 0, 1, 0, 18, {{0, brassLight}, {0.35, brass}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.7);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.85);
    cairo_rectangle(cr, left + 2.5, 2.4, right - left - 5, 1.5);
    cairo_fill(cr);
    setColour(cr, brassDark, 0.8); // the seam between two plates
    cairo_rectangle(cr, 31, 4, 1.2, 12);
    cairo_fill(cr);
    for (double x = 8; x < 64; x += 16) {
        if ((end < 0 && x < 8) || (end > 0 && x > 56)) continue;
        rivet(cr, x, 11, 1.8);
    }
    for (int i = 0; i < 3; i++) { // scuffs of wear
        double x = rng.range(left + 6, right - 10);
        setColour(cr, brassLight, 0.55);
        cairo_rectangle(cr, x, rng.range(5, 8), rng.range(3, 7), 1);
        cairo_fill(cr);
    }
    if (end != 0) sideFace(cr, end < 0, 18);
}

// A cog of `teeth` teeth turned by `turn` (0 … 1 of a tooth), centred in the cell.
void cogShape(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; i++) {
        double a = (i / 4 + turn + (i % 4) * 0.25) * 2 * pi / teeth - pi / 2;
        double r = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// A brass cog turning in a round socket of the brickwork; `turn` sets the teeth.
void wallCog(cairo_t* cr, Rng& rng, double turn) {
    brickwork(cr, rng, 0);
    circlePath(cr, 32, 32, 30);
    setRadial(cr, 32, 32, 10, 30, {{0, inkColour}, {1, mixRgb(mortar, inkColour, 0.5)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cogShape(cr, 32, 32, 27, 21, 10, turn);
    setLinear(cr, 8, 8, 56, 56, {{0, brassLight}, {0.4, brass}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    circlePath(cr, 32, 32, 15);
    setColour(cr, brassDark);
    cairo_fill(cr);
    for (int i = 0; i < 5; i++) { // the spokes' openings, turning with the teeth
        double a = (i + turn) * 2 * pi / 5 - pi / 2;
        circlePath(cr, 32 + 10 * std::cos(a), 32 + 10 * std::sin(a), 3.6);
        setColour(cr, inkColour);
        cairo_fill(cr);
    }
    circlePath(cr, 32, 32, 5);
    outlined(cr, brassLight, 1.2);
    circlePath(cr, 30.5, 30.5, 1.6);
    setColour(cr, creamWhite, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, 32, 32, 24, pi * 1.05, pi * 1.45); // rim light from the upper left
    setColour(cr, creamWhite, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A round iron grille over the belfry's works, their fire glowing behind the bars.
void vent(cairo_t* cr, Rng& rng) {
    brickwork(cr, rng, 0);
    circlePath(cr, 32, 32, 25);
    setColour(cr, inkColour);
    cairo_fill(cr);
    circlePath(cr, 32, 32, 20);
    setRadial(cr, 32, 34, 1, 21,
              {{0, goldLight}, {0.45, emberOrange}, {1, mixRgb(roseRed, inkColour, 0.55)}});
    cairo_fill(cr);
    cairo_save(cr);
    circlePath(cr, 32, 32, 20);
    cairo_clip(cr);
    for (double y = 17; y < 50; y += 7) {
        cairo_rectangle(cr, 8, y - 1.6, 48, 3.2);
        setLinear(cr, 0, y - 1.6, 0, y + 1.6, {{0, steelBlue}, {1, slate}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    circlePath(cr, 32, 32, 22.5); // the brass frame
    setColour(cr, brassDark);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_arc(cr, 32, 32, 22.5, pi * 1.0, pi * 1.5);
    setColour(cr, brassLight);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circlePath(cr, 32, 32, 25);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int i = 0; i < 4; i++) {
        double a = i * pi / 2 + pi / 4;
        rivet(cr, 32 + 22.5 * std::cos(a), 32 + 22.5 * std::sin(a), 1.8);
    }
}

// One-way planks: oak boards on bronze brackets, jumped up through.
void plank(cairo_t* cr, Rng& rng, int end) {
    double left = end < 0 ? 3 : -2, right = end > 0 ? 61 : 66;
    for (double x : {14.0, 46.0}) { // brackets
        if ((end < 0 && x < 20) || (end > 0 && x > 40)) continue;
        cairo_move_to(cr, x - 4, 14);
        cairo_line_to(cr, x + 4, 14);
        cairo_line_to(cr, x + 1, 30);
        cairo_line_to(cr, x - 1, 30);
        cairo_close_path(cr);
        outlined(cr, bronze, 1.2);
    }
    roundedRectPath(cr, left, 1, right - left, 13, 2.5);
    setLinear(cr, 0, 1, 0, 14, {{0, mixRgb(wood, creamWhite, 0.35)}, {0.5, wood}, {1, woodDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = 0; i < 4; i++) { // grain
        double y = rng.range(5, 11);
        cairo_move_to(cr, rng.range(left + 2, 30), y);
        cairo_line_to(cr, rng.range(34, right - 2), y + rng.range(-1, 1));
        setColour(cr, woodDark, 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    setColour(cr, creamWhite, 0.6);
    cairo_rectangle(cr, left + 2, 2.2, right - left - 4, 1.2);
    cairo_fill(cr);
    for (double x : {10.0, 54.0})
        if (!((end < 0 && x < 20) || (end > 0 && x > 40))) rivet(cr, x, 7.5, 1.6);
}

// The bell towers behind the path: a column of violet stone with pilasters.
void towerBody(cairo_t* cr, Rng& rng) {
    cairo_rectangle(cr, 6, 0, 52, 64);
    setLinear(cr, 6, 0, 58, 0, {{0, towerLight}, {0.4, towerStone}, {1, shadeRgb(towerStone, 0.6)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y = 16; y < 64; y += 16) { // courses
        cairo_rectangle(cr, 7, y, 50, 1.2);
        setColour(cr, inkColour, 0.55);
        cairo_fill(cr);
    }
    for (double x : {6.0, 52.0}) { // pilasters
        cairo_rectangle(cr, x, 0, 6, 64);
        outlined(cr, x < 30 ? towerLight : shadeRgb(towerStone, 0.7), 1.2);
    }
    for (int i = 0; i < 3; i++) {
        circlePath(cr, rng.range(16, 48), rng.range(4, 60), rng.range(0.8, 1.4));
        setColour(cr, inkColour, 0.5);
        cairo_fill(cr);
    }
}

void towerWindow(cairo_t* cr, Rng& rng) {
    towerBody(cr, rng);
    cairo_move_to(cr, 22, 54);
    cairo_line_to(cr, 22, 26);
    cairo_arc(cr, 32, 26, 10, pi, 2 * pi);
    cairo_line_to(cr, 42, 54);
    cairo_close_path(cr);
    setLinear(cr, 0, 16, 0, 54, {{0, goldLight}, {1, emberOrange}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 31, 16, 2, 38);
    cairo_rectangle(cr, 22, 36, 20, 2);
    setColour(cr, inkColour);
    cairo_fill(cr);
    cairo_rectangle(cr, 19, 54, 26, 4); // the sill
    outlined(cr, towerLight, 1.2);
}

// The belfry's open arch with its bell.
void towerBell(cairo_t* cr, Rng& rng) {
    towerBody(cr, rng);
    cairo_move_to(cr, 14, 64);
    cairo_line_to(cr, 14, 24);
    cairo_arc(cr, 32, 24, 18, pi, 2 * pi);
    cairo_line_to(cr, 50, 64);
    cairo_close_path(cr);
    setLinear(cr, 0, 6, 0, 64, {{0, nightBlue}, {1, duskViolet}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 14, 12, 36, 3); // the yoke
    outlined(cr, woodDark, 1);
    cairo_move_to(cr, 32, 15);
    cairo_curve_to(cr, 22, 15, 24, 34, 17, 44);
    cairo_line_to(cr, 47, 44);
    cairo_curve_to(cr, 40, 34, 42, 15, 32, 15);
    cairo_close_path(cr);
    setLinear(cr, 17, 15, 47, 44, {{0, brassLight}, {0.45, brass}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    roundedRectPath(cr, 15, 42, 34, 4, 2);
    outlined(cr, brassDark, 1.2);
    circlePath(cr, 32, 49, 3);
    outlined(cr, bronze, 1);
    cairo_move_to(cr, 25, 21);
    cairo_curve_to(cr, 24, 28, 23, 34, 21, 39);
    setColour(cr, creamWhite, 0.7);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The tower's spire: a slate cone with a gold star vane.
void towerRoof(cairo_t* cr, Rng&) {
    cairo_move_to(cr, 2, 64);
    cairo_line_to(cr, 32, 14);
    cairo_line_to(cr, 62, 64);
    cairo_close_path(cr);
    setLinear(cr, 2, 0, 62, 0, {{0, brickLight}, {0.45, brickMid}, {1, brickDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y = 30; y < 64; y += 9) { // shingle rows
        double half = (y - 14) * 0.6;
        cairo_move_to(cr, 32 - half, y);
        cairo_line_to(cr, 32 + half, y);
        setColour(cr, inkColour, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 31, 4, 2, 12);
    outlined(cr, bronze, 0.8);
    starPath(cr, 32, 6, 5, 5.5, 2.4, 0);
    outlined(cr, gold, 1);
}

// A steam pipe running up the wall behind the path, with a bronze collar.
void pipe(cairo_t* cr, Rng&) {
    cairo_rectangle(cr, 24, 0, 16, 64);
    setLinear(cr, 24, 0, 40, 0,
              {{0, mixRgb(bronze, creamWhite, 0.35)}, {0.4, bronze}, {1, shadeRgb(bronze, 0.55)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    roundedRectPath(cr, 21, 26, 22, 9, 2);
    setLinear(cr, 21, 0, 43, 0, {{0, brassLight}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    rivet(cr, 26, 30.5, 1.5);
    rivet(cr, 38, 30.5, 1.5);
}

// A brass railing along the walk.
void railing(cairo_t* cr, Rng&) {
    cairo_rectangle(cr, -2, 34, 68, 4);
    outlined(cr, brass, 1.2);
    for (double x = 8; x < 64; x += 16) {
        cairo_rectangle(cr, x - 1.5, 36, 3, 28);
        outlined(cr, brassDark, 1);
        circlePath(cr, x, 36, 2.6);
        outlined(cr, brassLight, 1);
    }
}

// The clock face on a tower; `tick` (0 or 1) swings the pendulum in the slot under the face.
void clockFace(cairo_t* cr, Rng& rng, int tick) {
    towerBody(cr, rng);
    const double cx = 32, cy = 25, r = 19;
    circlePath(cr, cx, cy, r);
    setRadial(cr, cx - 4, cy - 4, 2, r + 2, {{0, creamWhite}, {1, mixRgb(creamWhite, gold, 0.4)}});
    cairo_fill(cr);
    circlePath(cr, cx, cy, r);
    setColour(cr, brass);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r + 1.8);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int i = 0; i < 12; i++) {
        double a = i * pi / 6;
        cairo_move_to(cr, cx + 12.5 * std::sin(a), cy - 12.5 * std::cos(a));
        cairo_line_to(cr, cx + 16 * std::sin(a), cy - 16 * std::cos(a));
        setColour(cr, inkColour);
        cairo_set_line_width(cr, i % 3 == 0 ? 2.2 : 1.1);
        cairo_stroke(cr);
    }
    const double hour = 10.2 / 12 * 2 * pi, minute = 0.2 * 2 * pi;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 8.5 * std::sin(hour), cy - 8.5 * std::cos(hour));
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 13 * std::sin(minute), cy - 13 * std::cos(minute));
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, 2.2);
    outlined(cr, brass, 1);
    // The pendulum's slot, dark inside, and the pendulum at one end of its swing.
    roundedRectPath(cr, 19, 47, 26, 17, 2);
    setColour(cr, inkColour);
    cairo_fill(cr);
    const double swing = tick ? 7 : -7;
    cairo_move_to(cr, 32, 47);
    cairo_line_to(cr, 32 + swing, 59);
    setColour(cr, brassDark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    circlePath(cr, 32 + swing * 1.05, 59.5, 3.6);
    setRadial(cr, 31 + swing, 58, 0, 4.5, {{0, brassLight}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    setColour(cr, goldLight, 0.35); // the bob's glint on the slot's back
    cairo_rectangle(cr, 32 + swing * 1.05 - 1, 56, 1.4, 1.4);
    cairo_fill(cr);
}

// The grinders in a pit: two toothed rollers in a bronze trough; `turn` steps their teeth and
// their sparks. They hurt whoever stands on or touches them.
void grinder(cairo_t* cr, Rng& rng, int turn) {
    setColour(cr, mortar);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 40, 64, 24);
    setLinear(cr, 0, 40, 0, 64, {{0, bronze}, {1, shadeRgb(bronze, 0.45)}});
    cairo_fill(cr);
    for (double cx : {16.0, 48.0}) {
        cogShape(cr, cx, 30, 17, 12, 8, turn ? 0.5 : 0);
        setLinear(cr, cx - 16, 14, cx + 16, 46,
                  {{0, mixRgb(steelBlue, creamWhite, 0.4)}, {0.5, steelBlue}, {1, slate}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        circlePath(cr, cx, 30, 5);
        outlined(cr, brassDark, 1.2);
        circlePath(cr, cx - 1, 29, 1.5);
        setColour(cr, creamWhite, 0.9);
        cairo_fill(cr);
    }
    Rng sparks(rng.next() + (uint32_t)turn * 977u);
    for (int i = 0; i < 7; i++) { // sparks thrown up where the rollers meet
        double x = 32 + sparks.range(-10, 10), y = sparks.range(2, 18);
        cairo_move_to(cr, 32, 20);
        cairo_line_to(cr, x, y);
        setColour(cr, i % 2 ? goldLight : emberOrange, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    glint(cr, 32, 18, 6, goldLight, 0.9);
    cairo_rectangle(cr, 0, 40, 64, 3); // the trough's lit lip
    setColour(cr, brassLight);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 43, 64, 1.2);
    setColour(cr, inkColour);
    cairo_fill(cr);
}

// A gear press hung over the walk: the grinder's rollers upside down under a bronze housing, on
// a pipe from above (the middle cell holds the pipe's flange). Walked under it is harmless; a jump
// into it hurts.
void press(cairo_t* cr, Rng& rng, bool flange) {
    cairo_save(cr);
    cairo_translate(cr, 0, 64);
    cairo_scale(cr, 1, -1);
    grinder(cr, rng, 0);
    cairo_restore(cr);
    if (flange) {
        roundedRectPath(cr, 20, 0, 24, 8, 1.5); // the pipe's flange on the housing
        setLinear(cr, 20, 0, 44, 0, {{0, brassLight}, {1, brassDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        rivet(cr, 24, 4, 1.4);
        rivet(cr, 40, 4, 1.4);
    }
    for (double x = 3; x < 64; x += 10) { // hazard stripes along the housing
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x + 5, 10);
        cairo_line_to(cr, x + 2, 18);
        cairo_line_to(cr, x - 3, 18);
        cairo_close_path(cr);
        setColour(cr, goldLight, 0.85);
        cairo_fill(cr);
    }
}

using Painter = std::function<void(cairo_t*, Rng&)>;

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"cog", [](cairo_t* cr, Rng& r) { wallCog(cr, r, 0); }},
        {"cog-turn-a", [](cairo_t* cr, Rng& r) { wallCog(cr, r, 0); }},
        {"cog-turn-b", [](cairo_t* cr, Rng& r) { wallCog(cr, r, 0.5); }},
        {"brass-top", [](cairo_t* cr, Rng& r) { brassTop(cr, r, 0); }},
        {"brass-top-left", [](cairo_t* cr, Rng& r) { brassTop(cr, r, -1); }},
        {"brass-top-right", [](cairo_t* cr, Rng& r) { brassTop(cr, r, 1); }},
        {"brick", [](cairo_t* cr, Rng& r) { brickwork(cr, r, 0); }},
        {"brick-worn", [](cairo_t* cr, Rng& r) { brickwork(cr, r, 2); }},
        {"brick-left", [](cairo_t* cr, Rng& r) { brickwork(cr, r, 0), sideFace(cr, true, 0); }},
        {"brick-right", [](cairo_t* cr, Rng& r) { brickwork(cr, r, 0), sideFace(cr, false, 0); }},
        {"vent", [](cairo_t* cr, Rng& r) { vent(cr, r); }},
        {"plank-left", [](cairo_t* cr, Rng& r) { plank(cr, r, -1); }},
        {"plank", [](cairo_t* cr, Rng& r) { plank(cr, r, 0); }},
        {"plank-right", [](cairo_t* cr, Rng& r) { plank(cr, r, 1); }},
        {"tower", [](cairo_t* cr, Rng& r) { towerBody(cr, r); }},
        {"tower-window", [](cairo_t* cr, Rng& r) { towerWindow(cr, r); }},
        {"tower-bell", [](cairo_t* cr, Rng& r) { towerBell(cr, r); }},
        {"tower-roof", [](cairo_t* cr, Rng& r) { towerRoof(cr, r); }},
        {"pipe", [](cairo_t* cr, Rng& r) { pipe(cr, r); }},
        {"railing", [](cairo_t* cr, Rng& r) { railing(cr, r); }},
        {"clock", [](cairo_t* cr, Rng& r) { clockFace(cr, r, 0); }},
        {"clock-tick", [](cairo_t* cr, Rng& r) { clockFace(cr, r, 0); }},
        {"clock-tock", [](cairo_t* cr, Rng& r) { clockFace(cr, r, 1); }},
        {"grinder", [](cairo_t* cr, Rng& r) { grinder(cr, r, 0); }},
        {"grinder-a", [](cairo_t* cr, Rng& r) { grinder(cr, r, 0); }},
        {"grinder-b", [](cairo_t* cr, Rng& r) { grinder(cr, r, 1); }},
        {"press", [](cairo_t* cr, Rng& r) { press(cr, r, true); }},
        {"press-side", [](cairo_t* cr, Rng& r) { press(cr, r, false); }},
    };
    return table;
}

// The frames of one animation share a seed, so that only what moves changes between them.
uint32_t frameSeed(const std::string& name) {
    std::string base = name;
    for (const char* suffix : {"-turn-a", "-turn-b", "-tick", "-tock", "-a", "-b"}) {
        const std::string s = suffix;
        if (base.size() > s.size() && base.compare(base.size() - s.size(), s.size(), s) == 0) {
            base.erase(base.size() - s.size());
            break;
        }
    }
    return stageTileSeed(base, 0);
}

} // namespace

int buildStage6Tiles(BuildContext& context) {
    return paintStageTileSheet(
        context, "6", sheetWidth, sheetHeight,
        [](const std::string& name) -> const StageTilePainter* {
            auto painter = painters().find(name);
            return painter == painters().end() ? nullptr : &painter->second;
        },
        frameSeed);
}
