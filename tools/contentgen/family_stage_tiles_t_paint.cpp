// The tutorial's tiles: grass-topped earth, stone flags, wooden planks, a conveyor, spikes,
// signposts and garden dressing. Colours are the palette's, mixed for the garden at dusk.
#include "tools/contentgen/family_stage_tiles_t_paint.h"
#include "tools/contentgen/tile_paint.h"

#include <cmath>

#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;

const Rgb earthMid = shadeRgb(mixRgb(goldDeep, duskViolet, 0.35), 0.78);
const Rgb earthDark = shadeRgb(earthMid, 0.7);
const Rgb earthLight = mixRgb(earthMid, gold, 0.28);
const Rgb grassLight = mixRgb(leafGreen, creamWhite, 0.4);
const Rgb grassBody = mixRgb(leafGreen, leafDeep, 0.35);
const Rgb stoneMid = mixRgb(steelBlue, slate, 0.4);
const Rgb stoneLight = mixRgb(steelBlue, iceBlue, 0.3);
const Rgb stoneDark = shadeRgb(slate, 0.85);
const Rgb mortar = shadeRgb(slate, 0.55);
const Rgb wood = shadeRgb(mixRgb(goldDeep, emberOrange, 0.15), 0.92);
const Rgb woodLight = mixRgb(gold, goldDeep, 0.45);
const Rgb woodDark = shadeRgb(goldDeep, 0.55);
const Rgb signFace = mixRgb(creamWhite, gold, 0.12);

void pebble(cairo_t* cr, double x, double y, double r, Rng& rng) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(-0.6, 0.6));
    cairo_scale(cr, 1, 0.72);
    circlePath(cr, 0, 0, r);
    cairo_restore(cr);
    setLinear(cr, x - r, y - r, x + r, y + r, {{0, stoneLight}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    circlePath(cr, x - r * 0.35, y - r * 0.3, r * 0.25);
    setColour(cr, creamWhite, 0.45);
    cairo_fill(cr);
}

// A rounded block shaded from the upper left to the lower right, with a pale top edge.
void shadedBlock(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb mid, Rgb dark) {
    roundedRectPath(cr, x, y, w, h, 3);
    setLinear(cr, x, y, x + w * 0.6, y + h, {{0, light}, {0.45, mid}, {1, dark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.3);
    cairo_rectangle(cr, x + 3, y + 1.5, w - 6, 1.2);
    cairo_fill(cr);
}

} // namespace

void paintEarth(cairo_t* cr, Rng& rng, int pebbles) {
    setColour(cr, earthMid);
    cairo_paint(cr);
    // Soft strata and crumbs, darker and lighter.
    for (int i = 0; i < 3; i++) {
        double y0 = 12 + i * 20 + rng.range(-3, 3);
        cairo_move_to(cr, 0, y0);
        for (int x = 0; x <= 64; x += 4)
            cairo_line_to(cr, x, y0 + 2.2 * std::sin(2 * pi * (x / 64.0 * 2 + i * 0.3)));
        setColour(cr, earthDark, 0.35);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 16; i++)
        wrappedDot(cr, rng.range(0, 64), rng.range(0, 64), rng.range(1.2, 2.6), rng.range(0.8, 1.6),
                   earthDark, 0.55);
    for (int i = 0; i < 10; i++)
        wrappedDot(cr, rng.range(0, 64), rng.range(0, 64), rng.range(0.8, 1.8), rng.range(0.6, 1.2),
                   earthLight, 0.5);
    for (int i = 0; i < pebbles; i++)
        pebble(cr, 14 + i * 18 + rng.range(-3, 3), rng.range(16, 50), rng.range(4.5, 7.5), rng);
}

// The side face of an earth column at the left or right of the cell: an ink edge, and a band of
// light (lit) or shade.
static void earthEdge(cairo_t* cr, bool left, bool lit, double fromY) {
    double x = left ? 0 : 64, inward = left ? 1 : -1;
    setLinear(cr, x, 0, x + inward * 12, 0, {{0, lit ? earthLight : earthDark, 0.75}, {1, earthMid, 0}});
    cairo_rectangle(cr, left ? 0 : 52, fromY, 12, 64 - fromY);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, left ? 0 : 61.5, fromY, 2.5, 64 - fromY);
    cairo_fill(cr);
    // Little roots and stones poking out of the face.
    for (double y = fromY + 14; y < 64; y += 22) {
        cairo_move_to(cr, x + inward * 2, y);
        cairo_curve_to(cr, x + inward * 6, y + 2, x + inward * 5, y + 7, x + inward * 9, y + 9);
        setColour(cr, woodDark, 0.8);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void paintEarthSide(cairo_t* cr, Rng& rng, bool left) {
    paintEarth(cr, rng, 0);
    earthEdge(cr, left, left, 0);
}

// The grass cap's lower edge: a wavy fringe repeating every 64 pixels.
static double grassBottom(double x) {
    return 16 + 5 * (0.5 + 0.5 * std::cos(2 * pi * 4 * (x - 8) / 64)) +
           2.5 * (0.5 + 0.5 * std::cos(2 * pi * 3 * x / 64 + 1));
}

static void grassCapPath(cairo_t* cr, bool leftEnd) {
    if (leftEnd) {
        cairo_move_to(cr, 0, 26);
        cairo_curve_to(cr, 0, 12, 2, 4, 12, 4);
    } else {
        cairo_move_to(cr, -2, 4);
    }
    cairo_line_to(cr, 66, 4);
    for (double x = 66; x >= (leftEnd ? 8 : -2); x -= 1)
        cairo_line_to(cr, x, grassBottom(x));
    if (leftEnd) cairo_curve_to(cr, 5, 24, 3, 32, 0, 34);
    cairo_close_path(cr);
}

void paintGrass(cairo_t* cr, Rng& rng, bool leftEnd, bool rightEnd) {
    cairo_save(cr);
    if (rightEnd) { // the right end is the left end seen in a mirror, shaded instead of lit
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, -1, 1);
    }
    bool end = leftEnd || rightEnd;
    paintEarth(cr, rng, 0);
    if (end) {
        earthEdge(cr, true, !rightEnd, 20); // the mirror puts a right end's edge on the right
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 14, 0);
        cairo_curve_to(cr, 3, 2, 0, 10, 0, 24);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    grassCapPath(cr, end);
    setLinear(cr, 0, 4, 0, 26, {{0, leafGreen}, {0.5, grassBody}, {1, leafDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Blades along the top and a bright lip where the light catches it.
    for (int i = 0; i < 16; i++) {
        double x = i * 4 + 2 + (i % 3 == 0 ? 1 : 0);
        if (end && x < 10) continue;
        double h = 3 + (i * 7 % 5) * 0.6;
        cairo_move_to(cr, x - 1.6, 6);
        cairo_line_to(cr, x + 0.6, 6 - h);
        cairo_line_to(cr, x + 1.6, 6);
        cairo_close_path(cr);
        setColour(cr, i % 2 ? leafGreen : grassLight);
        cairo_fill(cr);
    }
    setColour(cr, grassLight, 0.8);
    cairo_rectangle(cr, end ? 12 : 0, 5, end ? 52 : 64, 1.5);
    cairo_fill(cr);
    // Darker strokes in the turf.
    for (int i = 0; i < 9; i++) {
        double x = 4 + i * 7 + rng.range(-1.5, 1.5);
        if (end && x < 8) continue;
        cairo_move_to(cr, x, grassBottom(x) - 2);
        cairo_line_to(cr, x + 1.5, 10);
        setColour(cr, leafDeep, 0.55);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Masonry in two courses of 32 pixels, the lower one offset by half a block.
void paintStone(cairo_t* cr, Rng& rng, double yOffset) {
    setColour(cr, mortar);
    cairo_paint(cr);
    for (int course = 0; course < 2; course++) {
        double y = yOffset + course * 32;
        for (double x = course ? -16 : 0; x < 64; x += 32) {
            double shade = rng.range(-0.06, 0.06);
            shadedBlock(cr, x + 1.5, y + 1.5, 29, 29, shadeRgb(stoneLight, 1 + shade),
                        shadeRgb(stoneMid, 1 + shade), stoneDark);
        }
    }
    // A little moss in the joints: this is a garden.
    for (int i = 0; i < 3; i++) {
        double x = rng.range(6, 58), y = (i % 2) * 32 + 30;
        wrappedDot(cr, x, y, rng.range(2.5, 4), 1.6, leafDeep, 0.9);
        wrappedDot(cr, x - 1, y - 0.6, 1.6, 0.9, leafGreen, 0.9);
    }
}

void paintFlags(cairo_t* cr, Rng& rng) {
    // One deep course of blocks under the slabs, offset from the first course of the stone below.
    setColour(cr, mortar);
    cairo_paint(cr);
    for (double x = -16; x < 64; x += 32)
        shadedBlock(cr, x + 1.5, 23.5, 29, 39, stoneLight, stoneMid, stoneDark);
    for (double x : {0.0, 32.0}) {
        double shade = rng.range(-0.05, 0.05);
        shadedBlock(cr, x + 1, 1, 30, 19, shadeRgb(mixRgb(stoneLight, creamWhite, 0.15), 1 + shade),
                    shadeRgb(stoneLight, 0.92 + shade), stoneMid);
        // A worn hollow and a crack.
        cairo_move_to(cr, x + 8 + rng.range(0, 6), 8);
        cairo_line_to(cr, x + 14 + rng.range(0, 4), 12);
        cairo_line_to(cr, x + 17 + rng.range(0, 6), 11);
        setColour(cr, stoneDark, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    setColour(cr, inkColour, 0.7);
    cairo_rectangle(cr, 0, 20.5, 64, 2);
    cairo_fill(cr);
}

void paintPlank(cairo_t* cr, Rng& rng, int end) {
    double left = end < 0 ? 5 : -2, right = end > 0 ? 59 : 66;
    // The board's front face, then its top.
    roundedRectPath(cr, left, 3, right - left, 17, end == 0 ? 0 : 4);
    setColour(cr, woodDark);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRectPath(cr, left + 1, 3, right - left - 2, 11, end == 0 ? 0 : 3);
    setLinear(cr, 0, 3, 0, 14, {{0, woodLight}, {1, wood}});
    cairo_fill(cr);
    setColour(cr, creamWhite, 0.35);
    cairo_rectangle(cr, left + 3, 4, right - left - 6, 1.2);
    cairo_fill(cr);
    // Grain and the joint between two boards.
    for (int i = 0; i < 2; i++) {
        double y = 7.5 + i * 3 + rng.range(-0.5, 0.5);
        cairo_move_to(cr, left + 4, y);
        cairo_curve_to(cr, 20, y + 1, 40, y - 1, right - 4, y);
        setColour(cr, woodDark, 0.5);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    setColour(cr, inkColour, 0.8);
    cairo_rectangle(cr, 31, 3, 1.5, 17);
    cairo_fill(cr);
    for (double x : {left + 5, 27.0, 36.0, right - 5}) {
        if (x < 0 || x > 64) continue;
        circlePath(cr, x, 9, 1.3);
        setColour(cr, goldLight);
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    if (end == 0) return;
    // Each end hangs on a small iron bracket holding a teal charm that keeps the plank afloat.
    double cx = end < 0 ? 16 : 48;
    cairo_move_to(cr, cx - 6, 20);
    cairo_line_to(cr, cx + 6, 20);
    cairo_line_to(cr, cx, 28);
    cairo_close_path(cr);
    outlined(cr, stoneMid);
    polygonPath(cr, cx, 31, 4, 4.5, 0);
    outlined(cr, teal, 1.2);
    circlePath(cr, cx - 1, 30, 1.2);
    setColour(cr, tealLight);
    cairo_fill(cr);
}

void paintBelt(cairo_t* cr, int end) {
    // The housing: a steel box with rivets, filling the cell below the belt.
    // It runs the full width, so no gap opens beside the ground next to it.
    double hl = end < 0 ? 1 : -2, hr = end > 0 ? 63 : 66;
    roundedRectPath(cr, hl, 22, hr - hl, 44, end == 0 ? 0 : 3);
    setLinear(cr, 0, 22, 0, 64, {{0, stoneLight}, {0.4, stoneMid}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRectPath(cr, std::max(hl + 6, 4.0), 32, std::min(hr - 6, 60.0) - std::max(hl + 6, 4.0), 24, 3);
    setColour(cr, stoneDark, 0.8);
    cairo_fill(cr);
    for (double x = 8; x < 64; x += 16)
        for (double y : {27.0, 60.0}) {
            circlePath(cr, x, y, 1.6);
            setColour(cr, goldLight);
            cairo_fill_preserve(cr);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    // The belt: dark rubber round its rollers, with gold arrows pointing the way it runs.
    double bl = end < 0 ? 2 : -4, br = end > 0 ? 62 : 68;
    roundedRectPath(cr, bl, 2, br - bl, 22, end == 0 ? 0 : 11);
    setColour(cr, mixRgb(slate, inkColour, 0.45));
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    setColour(cr, steelBlue, 0.6);
    cairo_rectangle(cr, bl + (end < 0 ? 8 : 0), 3.5, br - bl - (end != 0 ? 8 : 0), 1.4);
    cairo_fill(cr);
    for (double x = 8; x < 64; x += 16) {
        if ((end < 0 && x < 12) || (end > 0 && x > 52)) continue;
        cairo_move_to(cr, x - 4, 7);
        cairo_line_to(cr, x + 3, 13);
        cairo_line_to(cr, x - 4, 19);
        cairo_line_to(cr, x - 1, 19);
        cairo_line_to(cr, x + 6, 13);
        cairo_line_to(cr, x - 1, 7);
        cairo_close_path(cr);
        fillAndOutline(cr, gold, inkColour, 1);
    }
    if (end == 0) return;
    double rx = end < 0 ? 13 : 51;
    circlePath(cr, rx, 13, 7);
    outlined(cr, stoneMid);
    circlePath(cr, rx, 13, 2.6);
    outlined(cr, goldLight, 1);
}

void paintSpikes(cairo_t* cr, Rng& rng) {
    paintStone(cr, rng, 0);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, 0, 64, 26);
    cairo_fill(cr);
    cairo_restore(cr);
    // A warning band of rose and gold stripes under the spikes.
    cairo_rectangle(cr, -1, 24, 66, 9);
    setColour(cr, gold);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, -1, 24, 66, 9);
    cairo_clip(cr);
    for (double x = -16; x < 72; x += 16) {
        cairo_move_to(cr, x, 33);
        cairo_line_to(cr, x + 9, 24);
        cairo_line_to(cr, x + 17, 24);
        cairo_line_to(cr, x + 8, 33);
        cairo_close_path(cr);
        setColour(cr, roseRed);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_rectangle(cr, -1, 24, 66, 9);
    cairo_stroke(cr);
    for (double x = 0; x < 64; x += 16) {
        cairo_move_to(cr, x + 1.5, 25);
        cairo_line_to(cr, x + 8, 3);
        cairo_line_to(cr, x + 14.5, 25);
        cairo_close_path(cr);
        setLinear(cr, x, 0, x + 16, 0, {{0, iceBlue}, {0.5, stoneLight}, {1, stoneDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 7.5, 6);
        cairo_line_to(cr, x + 4, 22);
        setColour(cr, creamWhite, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}
