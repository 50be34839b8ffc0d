// Teal Hollow's tile sheet 2/action/stage/c3.gif: 1024×192, 16 tiles of 64×64 a row, keyed.
// Each tile of content/stages/3/tiles.txt is drawn at the cell its code gives (x = code % 16 × 64,
// y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent. Ground
// tiles fill their cell and repeat seamlessly side by side and one above the other; their walking
// surface is the top edge of the cell. A forest ravine at night: violet-brown soil under leaf-green
// moss, violet cliff rock, root ledges, glowing teal pools and mushrooms. Light from the upper left.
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

const int sheetWidth = 1024, sheetHeight = 192;
const double pi = 3.14159265358979323846;

const Rgb soilMid = shadeRgb(mixRgb(duskViolet, goldDeep, 0.35), 0.62);
const Rgb soilDark = shadeRgb(soilMid, 0.62);
const Rgb soilLight = mixRgb(soilMid, duskRose, 0.22);
const Rgb mossLight = mixRgb(leafGreen, tealLight, 0.3);
const Rgb mossBody = mixRgb(leafGreen, leafDeep, 0.45);
const Rgb rockMid = mixRgb(slate, duskViolet, 0.45);
const Rgb rockLight = mixRgb(rockMid, steelBlue, 0.55);
const Rgb rockDark = shadeRgb(slate, 0.7);
const Rgb barkMid = shadeRgb(mixRgb(goldDeep, duskViolet, 0.55), 0.6);
const Rgb barkLight = mixRgb(barkMid, gold, 0.25);
const Rgb barkDark = shadeRgb(barkMid, 0.55);
const Rgb rootMid = shadeRgb(mixRgb(goldDeep, duskViolet, 0.3), 0.75);
const Rgb rootLight = mixRgb(rootMid, goldLight, 0.3);

using Painter = std::function<void(cairo_t*, Rng&)>;

// Soil: dark violet-brown with soft strata, crumbs and, when asked, thin roots winding through.
void paintSoilFill(cairo_t* cr, Rng& rng, bool roots) {
    setColour(cr, soilMid);
    cairo_paint(cr);
    for (int i = 0; i < 3; i++) {
        double y0 = 10 + i * 21 + rng.range(-2, 2);
        cairo_move_to(cr, 0, y0);
        for (int x = 0; x <= 64; x += 4)
            cairo_line_to(cr, x, y0 + 2.5 * std::sin(2 * pi * (x / 64.0 + i * 0.37)));
        setColour(cr, soilDark, 0.4);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 18; i++)
        wrappedDot(cr, rng.range(0, 64), rng.range(0, 64), rng.range(1.2, 2.6), rng.range(0.8, 1.6), soilDark,
                   0.6);
    for (int i = 0; i < 10; i++)
        wrappedDot(cr, rng.range(0, 64), rng.range(0, 64), rng.range(0.8, 1.6), rng.range(0.6, 1.1),
                   soilLight, 0.55);
    if (!roots) return;
    // Roots enter and leave at the same heights on both sides, so that they run on.
    for (double y0 : {18.0, 44.0}) {
        cairo_move_to(cr, -2, y0);
        cairo_curve_to(cr, 18, y0 - 9, 40, y0 + 10, 66, y0);
        setColour(cr, inkColour, 0.9);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke_preserve(cr);
        setColour(cr, rootMid);
        cairo_set_line_width(cr, 2.8);
        cairo_stroke_preserve(cr);
        setColour(cr, rootLight, 0.7);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    // A pale tendril curling off one root.
    cairo_move_to(cr, 30, 20);
    cairo_curve_to(cr, 33, 27, 26, 30, 29, 36);
    setColour(cr, rootMid, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void paintSoil(cairo_t* cr, Rng& rng, bool roots) {
    paintSoilFill(cr, rng, roots);
}

// The side face of a soil column at the left or right of the cell, lit or shaded.
void soilEdge(cairo_t* cr, bool left, double fromY) {
    double x = left ? 0 : 64, inward = left ? 1 : -1;
    setLinear(cr, x, 0, x + inward * 12, 0, {{0, left ? soilLight : soilDark, 0.8}, {1, soilMid, 0}});
    cairo_rectangle(cr, left ? 0 : 52, fromY, 12, 64 - fromY);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, left ? 0 : 61.5, fromY, 2.5, 64 - fromY);
    cairo_fill(cr);
}

void paintSoilSide(cairo_t* cr, Rng& rng, bool left) {
    paintSoilFill(cr, rng, false);
    soilEdge(cr, left, 0);
}

// The moss cap's lower edge: a soft wavy fringe repeating every 64 pixels.
double mossBottom(double x) {
    return 15 + 4 * (0.5 + 0.5 * std::cos(2 * pi * 3 * (x - 5) / 64)) +
           3 * (0.5 + 0.5 * std::cos(2 * pi * 5 * x / 64 + 1.3));
}

// Moss over soil; an end turns the moss down over a soil side. The right end is the left end
// mirrored, shaded instead of lit.
void paintMoss(cairo_t* cr, Rng& rng, bool leftEnd, bool rightEnd, bool cracked) {
    cairo_save(cr);
    if (rightEnd) {
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, -1, 1);
    }
    bool end = leftEnd || rightEnd;
    paintSoilFill(cr, rng, !end && !cracked);
    if (end) {
        soilEdge(cr, true, 18);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 14, 0);
        cairo_curve_to(cr, 3, 2, 0, 10, 0, 24);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (cracked) {
        // The floor that gives way: dark fissures through the soil and a sagging seam.
        const double cracks[][6] = {
            {10, 20, 16, 38, 12, 63}, {34, 18, 28, 34, 36, 52}, {52, 22, 58, 40, 54, 64}};
        for (const auto& c : cracks) {
            cairo_move_to(cr, c[0], c[1]);
            cairo_line_to(cr, c[2], c[3]);
            cairo_line_to(cr, c[4], c[5]);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 3);
            cairo_stroke_preserve(cr);
            setColour(cr, tealDeep, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 5; i++)
            wrappedDot(cr, rng.range(4, 60), rng.range(40, 60), 2.2, 1.6, soilDark, 0.9);
    }
    // The cap.
    if (end) {
        cairo_move_to(cr, 0, 26);
        cairo_curve_to(cr, 0, 12, 2, 4, 12, 4);
    } else {
        cairo_move_to(cr, -2, 4);
    }
    cairo_line_to(cr, 66, 4);
    for (double x = 66; x >= (end ? 8 : -2); x -= 1)
        cairo_line_to(cr, x, mossBottom(x) + (cracked ? 2 * std::sin(x * 0.4) : 0));
    if (end) cairo_curve_to(cr, 5, 24, 3, 32, 0, 34);
    cairo_close_path(cr);
    setLinear(cr, 0, 3, 0, 24, {{0, mossLight}, {0.45, leafGreen}, {1, leafDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (cracked) {
        // The cap is torn: dark zigzag rifts from the top edge down, and crumbs on the surface.
        const double rifts[][8] = {
            {14, 4, 11, 11, 16, 17, 13, 26}, {41, 4, 45, 10, 40, 16, 44, 24}, {58, 4, 55, 9, 59, 14, 57, 21}};
        for (const auto& c : rifts) {
            cairo_move_to(cr, c[0], c[1]);
            cairo_line_to(cr, c[2], c[3]);
            cairo_line_to(cr, c[4], c[5]);
            cairo_line_to(cr, c[6], c[7]);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 3.2);
            cairo_stroke_preserve(cr);
            setColour(cr, tealDeep);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
        for (double x : {25.0, 30.0, 50.0}) {
            circlePath(cr, x, 8 + std::fmod(x, 3), 1.8);
            fillAndOutline(cr, soilLight, inkColour, 0.8);
        }
    }
    // Tufts along the top, a bright lip and tiny teal sparks of glowing moss.
    for (int i = 0; i < 12; i++) {
        double x = i * 5.33 + 2.5;
        if (end && x < 10) continue;
        cairo_move_to(cr, x - 2.4, 6);
        cairo_curve_to(cr, x - 2, 1.5, x + 2, 1.5, x + 2.4, 6);
        setColour(cr, i % 2 ? leafGreen : mossLight);
        cairo_fill(cr);
    }
    setColour(cr, mixRgb(mossLight, creamWhite, 0.4), 0.85);
    cairo_rectangle(cr, end ? 12 : 0, 4.8, end ? 52 : 64, 1.4);
    cairo_fill(cr);
    for (int i = 0; i < 4; i++) {
        double x = rng.range(end ? 14 : 4, 60), y = rng.range(9, 14);
        circlePath(cr, x, y, 1.1);
        setColour(cr, tealLight, 0.9);
        cairo_fill(cr);
    }
    for (int i = 0; i < 8; i++) {
        double x = 5 + i * 7.5 + rng.range(-1.5, 1.5);
        if (end && x < 9) continue;
        cairo_move_to(cr, x, mossBottom(x) - 2);
        cairo_line_to(cr, x + 1.2, 9);
        setColour(cr, leafDeep, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The underside of a soil band, seen from the floor below: soil with a lit rim of moss along the
// bottom and root tips and drips hanging out of it.
void paintCeiling(cairo_t* cr, Rng& rng) {
    paintSoilFill(cr, rng, true);
    cairo_move_to(cr, -2, 66);
    cairo_line_to(cr, -2, 56);
    for (double x = -2; x <= 66; x += 2)
        cairo_line_to(cr, x, 55 + 2.5 * std::sin(2 * pi * 2 * x / 64));
    cairo_line_to(cr, 66, 66);
    cairo_close_path(cr);
    setColour(cr, shadeRgb(soilDark, 0.8));
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (double x : {9.0, 27.0, 45.0, 58.0}) {
        double len = 5 + std::fmod(x * 7.3, 6);
        cairo_move_to(cr, x - 2, 56);
        cairo_curve_to(cr, x - 1, 58 + len * 0.5, x + 1.5, 58 + len * 0.6, x, 57 + len);
        cairo_curve_to(cr, x + 2, 58 + len * 0.4, x + 3, 57, x + 2, 56);
        cairo_close_path(cr);
        fillAndOutline(cr, rootMid, inkColour, 1);
    }
    circlePath(cr, 36, 61.5, 1.6);
    setColour(cr, tealLight, 0.9);
    cairo_fill(cr);
}

// Cliff rock: violet stone in large cracked blocks, bevelled, with a little moss in the joints.
void rockBlock(cairo_t* cr, double x, double y, double w, double h, double shade) {
    roundedRectPath(cr, x, y, w, h, 5);
    setLinear(cr, x, y, x + w * 0.7, y + h,
              {{0, shadeRgb(rockLight, 1 + shade)}, {0.5, shadeRgb(rockMid, 1 + shade)}, {1, rockDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.22);
    cairo_rectangle(cr, x + 4, y + 2, w - 8, 1.3);
    cairo_fill(cr);
}

void paintRock(cairo_t* cr, Rng& rng, bool mossTop) {
    setColour(cr, shadeRgb(rockDark, 0.7));
    cairo_paint(cr);
    rockBlock(cr, 1.5, 1.5, 37, 29, rng.range(-0.05, 0.05));
    rockBlock(cr, 40.5, 1.5, 22, 29, rng.range(-0.05, 0.05));
    rockBlock(cr, -12.5, 33.5, 27, 29, rng.range(-0.05, 0.05));
    rockBlock(cr, 51.5, 33.5, 27, 29, rng.range(-0.05, 0.05));
    rockBlock(cr, 16.5, 33.5, 33, 29, rng.range(-0.05, 0.05));
    cairo_move_to(cr, 20, 8);
    cairo_line_to(cr, 24, 16);
    cairo_line_to(cr, 21, 24);
    setColour(cr, rockDark, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 3; i++) {
        double x = rng.range(6, 58), y = i % 2 ? 32 : 63;
        wrappedDot(cr, x, y, rng.range(3, 5), 1.7, leafDeep, 0.9);
        wrappedDot(cr, x - 1, y - 0.7, 1.8, 0.9, leafGreen, 0.9);
    }
    if (!mossTop) return;
    cairo_move_to(cr, -2, 0);
    cairo_line_to(cr, 66, 0);
    for (double x = 66; x >= -2; x -= 1)
        cairo_line_to(cr, x, mossBottom(x) - 3 + 3 * std::sin(x * 0.21));
    cairo_close_path(cr);
    setLinear(cr, 0, 0, 0, 20, {{0, mossLight}, {0.5, leafGreen}, {1, leafDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    setColour(cr, mixRgb(mossLight, creamWhite, 0.4), 0.85);
    cairo_rectangle(cr, 0, 1.2, 64, 1.4);
    cairo_fill(cr);
    // Moss hanging down over the face.
    for (double x : {12.0, 41.0}) {
        cairo_move_to(cr, x - 4, 14);
        cairo_curve_to(cr, x - 4, 24, x + 1, 28, x, 32);
        cairo_curve_to(cr, x + 3, 26, x + 5, 20, x + 4, 14);
        fillAndOutline(cr, leafDeep, inkColour, 1.2);
    }
}

// The giant trunk: vertical bark furrows, lit from the left, moss creeping up the lit side; the
// knotted piece adds a knot hole glowing teal inside and a shelf fungus.
void paintTrunk(cairo_t* cr, Rng& rng, bool knot) {
    setLinear(cr, 0, 0, 64, 0, {{0, barkLight}, {0.35, barkMid}, {1, barkDark}});
    cairo_paint(cr);
    for (int i = 0; i < 6; i++) {
        double x = 5 + i * 10.5 + rng.range(-1, 1);
        cairo_move_to(cr, x, -2);
        cairo_curve_to(cr, x + 3, 20, x - 3, 44, x, 66);
        setColour(cr, inkColour, 0.55);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 2.5, -2);
        cairo_curve_to(cr, x + 5.5, 20, x - 0.5, 44, x + 2.5, 66);
        setColour(cr, barkLight, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The trunk's edges: ink on both sides.
    setColour(cr, inkColour);
    cairo_rectangle(cr, 0, 0, 2.5, 64);
    cairo_rectangle(cr, 61.5, 0, 2.5, 64);
    cairo_fill(cr);
    if (knot) {
        // A knot hole with a teal glow inside, a ring of bark round it.
        cairo_save(cr);
        cairo_translate(cr, 34, 28);
        cairo_scale(cr, 1, 1.35);
        circlePath(cr, 0, 0, 9);
        cairo_restore(cr);
        fillAndOutline(cr, barkLight, inkColour, 1.5);
        cairo_save(cr);
        cairo_translate(cr, 34, 28);
        cairo_scale(cr, 1, 1.4);
        circlePath(cr, 0, 0, 5.5);
        cairo_restore(cr);
        setColour(cr, inkColour);
        cairo_fill(cr);
        glow(cr, 34, 30, 6, teal, 0.7);
        circlePath(cr, 32, 27, 1.3);
        setColour(cr, tealLight);
        cairo_fill(cr);
        // A shelf fungus below it.
        cairo_move_to(cr, 18, 50);
        cairo_curve_to(cr, 22, 42, 44, 42, 50, 50);
        cairo_curve_to(cr, 40, 53, 26, 53, 18, 50);
        cairo_close_path(cr);
        setLinear(cr, 0, 43, 0, 53, {{0, goldLight}, {1, goldDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // Moss up the lit side, a wavy band that runs on from one piece of trunk to the next.
    cairo_move_to(cr, 2.5, -1);
    for (double y = -1; y <= 65; y += 2)
        cairo_line_to(cr, 7 + 3.5 * std::sin(2 * pi * 2 * y / 64) + 1.5 * std::sin(2 * pi * 3 * y / 64), y);
    cairo_line_to(cr, 2.5, 65);
    cairo_close_path(cr);
    setLinear(cr, 2, 0, 12, 0, {{0, mossLight}, {1, leafDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A root ledge, one-way: a thick living root running across, the top the standing line.
// end: −1 the left end (the root grows out of the wall), 0 the middle, 1 the right end (a tip).
void paintLedge(cairo_t* cr, Rng& rng, int end) {
    double left = end < 0 ? 6 : -2, right = end > 0 ? 56 : 66;
    cairo_move_to(cr, left, 4);
    cairo_line_to(cr, right, 4);
    if (end > 0)
        cairo_curve_to(cr, right + 8, 6, right + 6, 16, right - 2, 18);
    else
        cairo_line_to(cr, right, 18);
    cairo_curve_to(cr, 40, 21, 24, 17, left, 19);
    if (end < 0) cairo_curve_to(cr, left - 6, 14, left - 6, 6, left, 4);
    cairo_close_path(cr);
    setLinear(cr, 0, 3, 0, 20, {{0, rootLight}, {0.45, rootMid}, {1, shadeRgb(rootMid, 0.6)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Bark lines and moss on top.
    for (int i = 0; i < 2; i++) {
        double y = 9 + i * 4 + rng.range(-0.6, 0.6);
        cairo_move_to(cr, left + 4, y);
        cairo_curve_to(cr, 20, y + 1.5, 42, y - 1.5, right - 3, y);
        setColour(cr, shadeRgb(rootMid, 0.55), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (double x = left + 3; x < right - 3; x += 9) {
        cairo_move_to(cr, x, 5);
        cairo_curve_to(cr, x + 1, 1, x + 5, 1, x + 6, 5);
        setColour(cr, x < 30 ? mossLight : leafGreen);
        cairo_fill(cr);
    }
    // Hair roots dangling below.
    for (double x = left + 8; x < right - 4; x += 14) {
        double len = 10 + std::fmod(x * 3.7, 9);
        cairo_move_to(cr, x, 18);
        cairo_curve_to(cr, x + 2, 18 + len * 0.4, x - 2, 18 + len * 0.7, x + 1, 18 + len);
        setColour(cr, rootMid, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// A glowing teal pool set into the ground: the water's face a few pixels below the tile's top,
// a bank of soil below it, light rising off the surface.
void paintPool(cairo_t* cr, Rng& rng) {
    paintSoilFill(cr, rng, false);
    cairo_rectangle(cr, -1, 6, 66, 22);
    setLinear(cr, 0, 6, 0, 28, {{0, tealLight}, {0.25, teal}, {1, tealDeep}});
    cairo_fill(cr);
    setColour(cr, inkColour, 0.85);
    cairo_rectangle(cr, -1, 27, 66, 2);
    cairo_fill(cr);
    // Ripples and glints.
    for (int i = 0; i < 3; i++) {
        double y = 11 + i * 5;
        cairo_move_to(cr, -2, y);
        for (int x = 0; x <= 66; x += 2)
            cairo_line_to(cr, x, y + 1.2 * std::sin(2 * pi * (x / 32.0 + i * 0.3)));
        setColour(cr, i == 0 ? creamWhite : tealLight, 0.45 - i * 0.1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    setColour(cr, creamWhite, 0.8);
    cairo_rectangle(cr, 0, 6, 64, 1.5);
    cairo_fill(cr);
    for (double x : {14.0, 40.0, 55.0})
        glint(cr, x, 9 + std::fmod(x, 5), 3, creamWhite, 0.8);
    // Bubbles rising in the glow.
    for (int i = 0; i < 3; i++) {
        circlePath(cr, 10 + i * 21 + rng.range(-3, 3), 2 + rng.range(-1, 2), 1.2 + i * 0.2);
        setColour(cr, tealLight, 0.7);
        cairo_fill(cr);
    }
}

// A bramble of thorns on soil: dark stems knotted along the top, pale hooked thorns pointing up.
void paintThorns(cairo_t* cr, Rng& rng) {
    paintSoilFill(cr, rng, false);
    setColour(cr, shadeRgb(soilDark, 0.8));
    cairo_rectangle(cr, 0, 22, 64, 6);
    cairo_fill(cr);
    for (int s = 0; s < 2; s++) {
        double y0 = 20 + s * 5;
        cairo_move_to(cr, -2, y0);
        cairo_curve_to(cr, 16, y0 - 8 + s * 4, 42, y0 + 8 - s * 4, 66, y0);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        setColour(cr, mixRgb(duskViolet, roseRed, 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (double x = 4; x < 64; x += 10) {
        double h = 14 + std::fmod(x * 1.7, 6);
        cairo_move_to(cr, x - 3.5, 21);
        cairo_curve_to(cr, x - 2, 21 - h * 0.5, x + 1, 21 - h * 0.8, x + 2.5, 21 - h);
        cairo_curve_to(cr, x + 1.5, 21 - h * 0.5, x + 3, 21 - h * 0.3, x + 3.5, 21);
        cairo_close_path(cr);
        setLinear(cr, x - 3, 0, x + 3, 0,
                  {{0, creamWhite}, {0.5, mixRgb(roseRed, creamWhite, 0.5)}, {1, roseRed}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    // A few rose berries among the stems: this is a bramble.
    for (double x : {13.0, 37.0, 58.0}) {
        circlePath(cr, x, 25, 2.4);
        fillAndOutline(cr, roseRed, inkColour, 1);
    }
}

// Dressing: the hero passes in front of it. Everything stands on the cell's bottom edge.
void mushroomAt(cairo_t* cr, double x, double h, double r, Rgb cap, Rgb capLight, bool spots, bool glowing) {
    const double base = 64;
    if (glowing) glow(cr, x, base - h, r * 2.6, teal, 0.45);
    cairo_move_to(cr, x - r * 0.22, base);
    cairo_curve_to(cr, x - r * 0.3, base - h * 0.5, x - r * 0.15, base - h * 0.8, x - r * 0.2, base - h);
    cairo_line_to(cr, x + r * 0.2, base - h);
    cairo_curve_to(cr, x + r * 0.15, base - h * 0.8, x + r * 0.35, base - h * 0.5, x + r * 0.25, base);
    cairo_close_path(cr);
    setLinear(cr, x - r * 0.3, 0, x + r * 0.3, 0,
              {{0, creamWhite}, {1, mixRgb(creamWhite, duskViolet, 0.45)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, x - r, base - h + r * 0.15);
    cairo_curve_to(cr, x - r, base - h - r * 0.9, x + r, base - h - r * 0.9, x + r, base - h + r * 0.15);
    cairo_curve_to(cr, x + r * 0.5, base - h - r * 0.05, x - r * 0.5, base - h - r * 0.05, x - r,
                   base - h + r * 0.15);
    cairo_close_path(cr);
    setLinear(cr, x - r, base - h - r, x + r * 0.6, base - h, {{0, capLight}, {1, cap}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    if (spots)
        for (double dx : {-0.45, 0.1, 0.55}) {
            circlePath(cr, x + dx * r, base - h - r * 0.35 + std::fabs(dx) * r * 0.3, r * 0.13);
            setColour(cr, creamWhite, 0.95);
            cairo_fill(cr);
        }
    cairo_save(cr);
    cairo_translate(cr, x - r * 0.45, base - h - r * 0.45);
    cairo_scale(cr, r * 0.25, r * 0.12);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, creamWhite, 0.55);
    cairo_fill(cr);
}

void paintMushroomsRed(cairo_t* cr, Rng&) {
    mushroomAt(cr, 44, 14, 8, mixRgb(roseRed, inkColour, 0.2), mixRgb(roseRed, goldLight, 0.35), true, false);
    mushroomAt(cr, 24, 24, 13, mixRgb(roseRed, inkColour, 0.2), mixRgb(roseRed, goldLight, 0.35), true,
               false);
    mushroomAt(cr, 54, 8, 5, mixRgb(roseRed, inkColour, 0.2), mixRgb(roseRed, goldLight, 0.35), true, false);
}

void paintMushroomsTeal(cairo_t* cr, Rng&) {
    mushroomAt(cr, 18, 12, 7, tealDeep, tealLight, false, true);
    mushroomAt(cr, 38, 22, 10, tealDeep, tealLight, false, true);
    mushroomAt(cr, 52, 9, 5, tealDeep, tealLight, false, true);
}

void frond(cairo_t* cr, double x, double y, double angle, double length) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.08, length * 0.7, -length * 0.05, length, length * 0.12);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    setColour(cr, leafDeep);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (double t = 0.15; t < 0.95; t += 0.12) {
        double px = length * t, py = -length * 0.06 * std::sin(pi * t) + length * 0.12 * t * t;
        double leaf = length * 0.2 * (1 - t * 0.6);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, px, py);
            cairo_curve_to(cr, px + leaf * 0.3, py + side * leaf * 0.5, px + leaf * 0.8,
                           py + side * leaf * 0.55, px + leaf, py + side * leaf * 0.2);
            cairo_curve_to(cr, px + leaf * 0.6, py + side * leaf * 0.1, px + leaf * 0.3, py, px, py);
            fillAndOutline(cr, side < 0 ? mossLight : leafGreen, inkColour, 0.8);
        }
    }
    cairo_restore(cr);
}

void paintFern(cairo_t* cr, Rng&) {
    frond(cr, 32, 64, -2.3, 34);
    frond(cr, 32, 64, -0.85, 32);
    frond(cr, 31, 64, -1.75, 40);
    frond(cr, 33, 64, -1.3, 38);
}

// Roots hanging from the ceiling above: they start at the cell's top edge.
void paintRootsHang(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 5; i++) {
        double x = 6 + i * 13 + rng.range(-2, 2), len = rng.range(22, 50);
        cairo_move_to(cr, x, -2);
        cairo_curve_to(cr, x + 5, len * 0.35, x - 5, len * 0.7, x + 1, len);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, i % 2 ? 3.6 : 4.6);
        cairo_stroke_preserve(cr);
        setColour(cr, i % 2 ? rootMid : rootLight);
        cairo_set_line_width(cr, i % 2 ? 1.8 : 2.6);
        cairo_stroke(cr);
        if (i % 2 == 0) {
            circlePath(cr, x + 1, len + 2, 2);
            setColour(cr, tealLight, 0.9);
            cairo_fill(cr);
            glow(cr, x + 1, len + 2, 6, teal, 0.4);
        }
    }
    // Moss strands between them.
    for (double x : {13.0, 40.0}) {
        cairo_move_to(cr, x - 4, -1);
        cairo_curve_to(cr, x - 5, 12, x, 18, x, 24);
        cairo_curve_to(cr, x + 2, 16, x + 5, 8, x + 4, -1);
        fillAndOutline(cr, leafDeep, inkColour, 1);
    }
}

// A courier's lantern on a post, lit: the roads' lanterns reach even this far down.
void paintLantern(cairo_t* cr, Rng&) {
    glow(cr, 32, 22, 26, gold, 0.45);
    cairo_rectangle(cr, 29.5, 30, 5, 34);
    fillAndOutline(cr, barkMid, inkColour, 1.5);
    cairo_move_to(cr, 32, 12);
    cairo_line_to(cr, 32, 8);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    roundedRectPath(cr, 24, 12, 16, 19, 3);
    setLinear(cr, 24, 12, 40, 31, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    for (double x : {28.5, 35.5}) {
        cairo_move_to(cr, x, 13);
        cairo_line_to(cr, x, 30);
        setColour(cr, goldDeep, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    circlePath(cr, 32, 21, 3.2);
    setColour(cr, creamWhite);
    cairo_fill(cr);
    cairo_move_to(cr, 22, 12);
    cairo_line_to(cr, 42, 12);
    cairo_line_to(cr, 32, 5);
    cairo_close_path(cr);
    fillAndOutline(cr, tealDeep, inkColour, 1.5);
}

// The old well's stone ring, in two halves across two cells, with a beam and a rope over it.
void paintWell(cairo_t* cr, Rng& rng, bool left) {
    cairo_save(cr);
    if (!left) cairo_translate(cr, -64, 0);
    // The ring: stones from x 8 to 120 of the pair, 30 pixels high, and a dark mouth above.
    cairo_save(cr);
    cairo_translate(cr, 64, 36);
    cairo_scale(cr, 54, 9);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, inkColour);
    cairo_fill(cr);
    glow(cr, 64, 38, 30, teal, 0.25);
    for (int i = 0; i < 7; i++) {
        double x = 10 + i * 16, shade = (i * 37 % 7) * 0.02 - 0.05;
        roundedRectPath(cr, x, 38, 15, 12, 3);
        setLinear(cr, x, 38, x + 12, 50, {{0, shadeRgb(rockLight, 1 + shade)}, {1, rockMid}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        roundedRectPath(cr, x + 8, 51, 15, 12, 3);
        setLinear(cr, x, 50, x + 12, 63, {{0, rockMid}, {1, rockDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_stroke(cr);
    }
    // Moss on the rim.
    for (double x = 12; x < 118; x += 12) {
        cairo_move_to(cr, x, 39);
        cairo_curve_to(cr, x + 2, 35, x + 6, 35, x + 8, 39);
        setColour(cr, leafGreen);
        cairo_fill(cr);
    }
    // Posts and the beam with its rope.
    for (double x : {14.0, 110.0}) {
        cairo_rectangle(cr, x, 4, 5, 36);
        fillAndOutline(cr, barkMid, inkColour, 1.4);
    }
    cairo_rectangle(cr, 10, 2, 106, 5);
    fillAndOutline(cr, barkLight, inkColour, 1.4);
    cairo_move_to(cr, 64, 7);
    cairo_line_to(cr, 64, 30);
    setColour(cr, goldLight, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRectPath(cr, 59, 26, 10, 8, 2);
    fillAndOutline(cr, barkMid, inkColour, 1.2);
    (void)rng;
    cairo_restore(cr);
}

// Glowing spores drifting over the moss.
void paintSpores(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 7; i++) {
        double x = rng.range(6, 58), y = rng.range(12, 56), r = rng.range(1.2, 2.6);
        glow(cr, x, y, r * 4, teal, 0.5);
        circlePath(cr, x, y, r);
        setColour(cr, i % 3 ? tealLight : goldLight);
        cairo_fill(cr);
    }
}

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"moss", [](cairo_t* cr, Rng& r) { paintMoss(cr, r, false, false, false); }},
        {"moss-left", [](cairo_t* cr, Rng& r) { paintMoss(cr, r, true, false, false); }},
        {"moss-right", [](cairo_t* cr, Rng& r) { paintMoss(cr, r, false, true, false); }},
        {"soil", [](cairo_t* cr, Rng& r) { paintSoil(cr, r, false); }},
        {"soil-roots", [](cairo_t* cr, Rng& r) { paintSoil(cr, r, true); }},
        {"soil-left", [](cairo_t* cr, Rng& r) { paintSoilSide(cr, r, true); }},
        {"soil-right", [](cairo_t* cr, Rng& r) { paintSoilSide(cr, r, false); }},
        {"ceiling", [](cairo_t* cr, Rng& r) { paintCeiling(cr, r); }},
        {"rock", [](cairo_t* cr, Rng& r) { paintRock(cr, r, false); }},
        {"rock-moss", [](cairo_t* cr, Rng& r) { paintRock(cr, r, true); }},
        {"trunk", [](cairo_t* cr, Rng& r) { paintTrunk(cr, r, false); }},
        {"trunk-knot", [](cairo_t* cr, Rng& r) { paintTrunk(cr, r, true); }},
        {"ledge-left", [](cairo_t* cr, Rng& r) { paintLedge(cr, r, -1); }},
        {"ledge", [](cairo_t* cr, Rng& r) { paintLedge(cr, r, 0); }},
        {"ledge-right", [](cairo_t* cr, Rng& r) { paintLedge(cr, r, 1); }},
        {"cracked", [](cairo_t* cr, Rng& r) { paintMoss(cr, r, false, false, true); }},
        {"pool", [](cairo_t* cr, Rng& r) { paintPool(cr, r); }},
        {"thorns", [](cairo_t* cr, Rng& r) { paintThorns(cr, r); }},
        {"mushrooms-red", paintMushroomsRed},
        {"mushrooms-teal", paintMushroomsTeal},
        {"fern", paintFern},
        {"roots-hang", paintRootsHang},
        {"roots-hang-short", paintRootsHang},
        {"lantern", paintLantern},
        {"well-left", [](cairo_t* cr, Rng& r) { paintWell(cr, r, true); }},
        {"well-right", [](cairo_t* cr, Rng& r) { paintWell(cr, r, false); }},
        {"spores", paintSpores},
    };
    return table;
}

} // namespace

int buildStage3Tiles(BuildContext& context) {
    return paintStageTileSheet(context, "3", sheetWidth, sheetHeight, painters(), 0);
}
