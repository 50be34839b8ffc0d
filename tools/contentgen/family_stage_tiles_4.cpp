// Stage 4's tile sheet 2/action/stage/c4.gif: 1024×384, 16 tiles of 64×64 a row, keyed.
// The Ember Spires: hexagonal basalt columns with glowing ember seams, magma pools, iron grate
// ledges, spire masonry and the abbey's braziers and censers. Each tile of
// content/stages/4/tiles.txt is drawn at the cell its code gives (x = code % 16 × 64,
// y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent. The
// stage lies under a black overlay and a smoke veil that leave about a fifth of a tile's
// brightness, so the tiles are painted bright and in strong contrast. Ground tiles repeat
// seamlessly side by side and one above the other (the column joints sit at the same x in
// every basalt tile); their walking surface is the top edge of the cell. Light from the upper left.
// Every open cell is opaque: the tiles that leave part of their cell open show the night smoke
// there, and their "-cave" twins (a name with "-cave" added) the lower spire's back wall.
#include <cmath>
#include <functional>
#include <map>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/stage_map_source.h"
#include "tools/contentgen/stage_tile_sheet.h"

namespace {

const int sheetWidth = 1024, sheetHeight = 384;
const double pi = 3.14159265358979323846;

const Rgb rockMid = mixRgb(steelBlue, slate, 0.62);
const Rgb rockLight = mixRgb(steelBlue, iceBlue, 0.12);
const Rgb rockDark = shadeRgb(mixRgb(slate, duskViolet, 0.25), 0.85);
const Rgb rockDeep = shadeRgb(slate, 0.6);
const Rgb emberHot = mixRgb(goldLight, emberOrange, 0.35);
const Rgb emberDeep = mixRgb(emberOrange, roseRed, 0.45);
const Rgb ironMid = mixRgb(slate, goldDeep, 0.25);
const Rgb ironLight = mixRgb(steelBlue, goldLight, 0.3);
const Rgb rust = mixRgb(goldDeep, emberOrange, 0.3);
const Rgb brickMid = mixRgb(slate, duskViolet, 0.45);
const Rgb brickLight = mixRgb(steelBlue, duskRose, 0.25);
const Rgb brickDark = shadeRgb(mixRgb(slate, duskViolet, 0.3), 0.75);
const Rgb smokeBase = mixRgb(nightDeep, nightBlue, 0.3);
const Rgb smokeLight = mixRgb(nightBlue, duskViolet, 0.35);
const Rgb caveMid = mixRgb(nightDeep, slate, 0.55);
const Rgb caveLight = mixRgb(nightDeep, steelBlue, 0.45);
const Rgb caveDark = mixRgb(nightDeep, slate, 0.2);

// The joints between basalt columns: the same in every rock tile, so columns run on from tile
// to tile above and below.
const double joints[] = {0, 21, 43, 64};

void outline(cairo_t* cr, double width = 1.6) {
    setColour(cr, inkColour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The night smoke behind everything: stage 4 draws no back layer, and its title and talks do
// not clear the view, so every cell of the map that is not rock is painted opaque. A deep
// night blue, darker upwards, with faint smoke bands and a spark or two; variant 0 … 3 moves the
// bands and sparks, and the edges all stay the plain base colour, so any variant sits beside
// any other.
// Whether the tile being painted stands inside the lower spire: its open parts then show the
// cave's back wall instead of the smoke (the "-cave" tiles of the table).
bool caveBackdrop = false;

void paintCaveWall(cairo_t* cr, int variant);

void paintSmoke(cairo_t* cr, int variant) {
    if (caveBackdrop) {
        paintCaveWall(cr, variant);
        return;
    }
    setColour(cr, smokeBase);
    cairo_paint(cr);
    Rng rng(0x5E0u + (uint32_t)variant * 7919u);
    for (int i = 0; i < 2; i++) {
        double cy = 16 + i * 30 + rng.range(-6, 6), cx = rng.range(24, 40);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.0, 0.45);
        setRadial(cr, 0, 0, 2, 22, {{0, smokeLight, 0.3}, {1, smokeLight, 0}});
        circlePath(cr, 0, 0, 22);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (int i = 0; i < 1 + (variant & 1); i++) {
        double x = rng.range(12, 52), y = rng.range(12, 52);
        circlePath(cr, x, y, 1.1);
        setColour(cr, emberOrange, 0.9);
        cairo_fill(cr);
        circlePath(cr, x, y, 0.5);
        setColour(cr, goldLight);
        cairo_fill(cr);
    }
}

// The lower spire's back wall: basalt columns far behind the path, dim and low in contrast,
// their joints where the ground's are, an ember glint now and then (variant 3).
void paintCaveWall(cairo_t* cr, int variant) {
    setColour(cr, caveMid);
    cairo_paint(cr);
    Rng rng(0xCA0u + (uint32_t)variant * 104729u);
    for (int i = 0; i < 3; i++) {
        double x0 = joints[i], x1 = joints[i + 1];
        setLinear(cr, x0, 0, x1, 0, {{0, caveLight}, {0.25, caveMid}, {1, caveDark}});
        cairo_rectangle(cr, x0, 0, x1 - x0, 64);
        cairo_fill(cr);
        double y = rng.range(6, 30);
        while (y < 60) {
            cairo_move_to(cr, x0 + 1, y);
            cairo_line_to(cr, x1 - 1, y + rng.range(-2, 2));
            setColour(cr, caveDark);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            y += rng.range(20, 36);
        }
    }
    for (int i = 0; i < 4; i++) {
        cairo_rectangle(cr, joints[i] - 1, 0, 2, 64);
        setColour(cr, shadeRgb(caveDark, 0.7));
        cairo_fill(cr);
    }
    if (variant == 3) {
        double x = joints[1] + rng.range(-0.5, 0.5), y = rng.range(14, 44);
        cairo_rectangle(cr, x - 0.8, y, 1.6, 10);
        setColour(cr, emberOrange, 0.75);
        cairo_fill(cr);
    }
}

// Three basalt column faces filling the cell from `top` down, each lit on its left and shaded
// on its right, with a few cracks across.
void rockColumns(cairo_t* cr, Rng& rng, double top) {
    for (int i = 0; i < 3; i++) {
        double x0 = joints[i], x1 = joints[i + 1];
        cairo_rectangle(cr, x0, top, x1 - x0, 64 - top);
        setLinear(cr, x0, 0, x1, 0, {{0, rockLight}, {0.18, rockMid}, {0.8, rockMid}, {1, rockDark}});
        cairo_fill(cr);
        // A faint lengthwise facet.
        double fx = x0 + (x1 - x0) * rng.range(0.35, 0.6);
        cairo_move_to(cr, fx, top);
        cairo_line_to(cr, fx, 64);
        setColour(cr, rockDark, 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Cross joints (flat breaks in the column).
        double y = top + rng.range(8, 30);
        while (y < 60) {
            double tilt = rng.range(-3, 3);
            cairo_move_to(cr, x0 + 1, y);
            cairo_line_to(cr, x1 - 1, y + tilt);
            outline(cr, 1.4);
            cairo_move_to(cr, x0 + 2, y + 1.6);
            cairo_line_to(cr, x1 - 3, y + tilt + 1.6);
            setColour(cr, rockLight, 0.6);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            y += rng.range(18, 34);
        }
    }
    for (int i = 0; i < 4; i++) {
        cairo_rectangle(cr, joints[i] - 1.2, top, 2.4, 64 - top);
        setColour(cr, inkColour);
        cairo_fill(cr);
    }
    // Ember light caught in the joints, and a few glowing flecks.
    for (int i = 1; i < 3; i++) {
        double y = top + rng.range(4, 40);
        cairo_rectangle(cr, joints[i] - 0.8, y, 1.6, rng.range(6, 14));
        setColour(cr, emberOrange, 0.9);
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; i++) {
        circlePath(cr, rng.range(4, 60), rng.range(top + 4, 60), rng.range(0.8, 1.4));
        setColour(cr, gold, 0.85);
        cairo_fill(cr);
    }
}

// A glowing ember seam zigzagging down the cell, from (x, top) to the bottom.
void emberSeam(cairo_t* cr, Rng& rng, double x, double top) {
    cairo_move_to(cr, x, top);
    double y = top;
    while (y < 64) {
        y += rng.range(8, 14);
        x += rng.range(-6, 6);
        cairo_line_to(cr, x, y > 64 ? 64 : y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_path_t* path = cairo_copy_path(cr);
    setColour(cr, emberDeep, 0.55);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColour(cr, emberOrange);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColour(cr, goldLight);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

void paintRock(cairo_t* cr, Rng& rng, bool seam) {
    rockColumns(cr, rng, 0);
    if (seam) emberSeam(cr, rng, rng.range(14, 50), 0);
}

// The top of the ground: hexagonal column caps, a cream-lit rim and a glowing seam between the
// caps. leftEnd / rightEnd round the cap off over a side face.
void paintTop(cairo_t* cr, Rng& rng, bool leftEnd, bool rightEnd) {
    paintSmoke(cr, 0);
    rockColumns(cr, rng, 12);
    // The caps: one flat hexagon top for each column.
    for (int i = 0; i < 3; i++) {
        double x0 = joints[i] + 0.5, x1 = joints[i + 1] - 0.5;
        if (leftEnd && i == 0) x0 += 5;
        if (rightEnd && i == 2) x1 -= 5;
        double lift = i == 1 ? 0 : 1.5;
        cairo_move_to(cr, x0, 5 + lift);
        cairo_line_to(cr, x0 + 4, lift);
        cairo_line_to(cr, x1 - 4, lift);
        cairo_line_to(cr, x1, 5 + lift);
        cairo_line_to(cr, x1, 14);
        cairo_line_to(cr, x0, 14);
        cairo_close_path(cr);
        setLinear(cr, x0, 0, x1, 14, {{0, creamWhite}, {0.35, rockLight}, {1, rockMid}});
        cairo_fill_preserve(cr);
        outline(cr, 1.6);
        cairo_move_to(cr, x0 + 4, lift + 2.2);
        cairo_line_to(cr, x1 - 5, lift + 2.2);
        setColour(cr, creamWhite, 0.9);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // Ember light between the caps.
    for (int i = 1; i < 3; i++) {
        cairo_rectangle(cr, joints[i] - 1, 4, 2, 9);
        setColour(cr, emberHot);
        cairo_fill(cr);
    }
    if (leftEnd) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 5, 64);
        cairo_clip(cr);
        paintSmoke(cr, 1);
        cairo_restore(cr);
        cairo_rectangle(cr, 5, 7, 2.5, 57);
        setColour(cr, inkColour);
        cairo_fill(cr);
        cairo_rectangle(cr, 7.5, 14, 3, 50);
        setColour(cr, creamWhite, 0.6);
        cairo_fill(cr);
    }
    if (rightEnd) {
        cairo_save(cr);
        cairo_rectangle(cr, 59, 0, 5, 64);
        cairo_clip(cr);
        paintSmoke(cr, 2);
        cairo_restore(cr);
        cairo_rectangle(cr, 56.5, 7, 2.5, 57);
        setColour(cr, inkColour);
        cairo_fill(cr);
        cairo_rectangle(cr, 52, 14, 4.5, 50);
        setColour(cr, rockDeep, 0.8);
        cairo_fill(cr);
    }
    (void)rng;
}

// A side face: the rock with an ink edge, a cream rim (left, lit) or a deep shade (right).
void paintSide(cairo_t* cr, Rng& rng, bool left) {
    rockColumns(cr, rng, 0);
    if (left) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 5, 64);
        cairo_clip(cr);
        paintSmoke(cr, 1);
        cairo_restore(cr);
        cairo_rectangle(cr, 5, 0, 2.5, 64);
        setColour(cr, inkColour);
        cairo_fill(cr);
        cairo_rectangle(cr, 7.5, 0, 3, 64);
        setColour(cr, creamWhite, 0.6);
        cairo_fill(cr);
    } else {
        cairo_save(cr);
        cairo_rectangle(cr, 59, 0, 5, 64);
        cairo_clip(cr);
        paintSmoke(cr, 2);
        cairo_restore(cr);
        cairo_rectangle(cr, 56.5, 0, 2.5, 64);
        setColour(cr, inkColour);
        cairo_fill(cr);
        cairo_rectangle(cr, 52, 0, 4.5, 64);
        setColour(cr, rockDeep, 0.8);
        cairo_fill(cr);
    }
}

// The underside of rock over a cave: the columns end in broken points, warm light from below.
void paintCeiling(cairo_t* cr, Rng& rng) {
    paintSmoke(cr, 3);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 64, 44);
    cairo_clip(cr);
    rockColumns(cr, rng, 0);
    cairo_restore(cr);
    for (int i = 0; i < 3; i++) {
        double x0 = joints[i] + 1, x1 = joints[i + 1] - 1, tip = 48 + rng.range(0, 12);
        cairo_move_to(cr, x0, 40);
        cairo_line_to(cr, x1, 40);
        cairo_line_to(cr, x1 - 2, 46);
        cairo_line_to(cr, (x0 + x1) / 2 + rng.range(-3, 3), tip);
        cairo_line_to(cr, x0 + 2, 46);
        cairo_close_path(cr);
        setLinear(cr, 0, 40, 0, tip, {{0, rockMid}, {1, emberDeep}});
        cairo_fill_preserve(cr);
        outline(cr, 1.5);
    }
    cairo_rectangle(cr, 0, 38, 64, 3);
    setColour(cr, emberOrange, 0.7);
    cairo_fill(cr);
    for (int i = 0; i < 4; i++) {
        cairo_rectangle(cr, joints[i] - 1.2, 0, 2.4, 40);
        setColour(cr, inkColour);
        cairo_fill(cr);
    }
}

// An iron grate ledge bolted to nothing visible: a bar with rivets over a lattice, a bracket
// under each end. end −1 left, 0 middle, 1 right.
void paintLedge(cairo_t* cr, Rng& rng, int end) {
    double x0 = end < 0 ? 6 : 0, x1 = end > 0 ? 58 : 64;
    // Lattice under the bar.
    cairo_rectangle(cr, x0, 10, x1 - x0, 8);
    setColour(cr, rockDeep);
    cairo_fill(cr);
    for (double x = x0 + 2; x < x1; x += 8) {
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x + 6, 18);
        cairo_move_to(cr, x + 6, 10);
        cairo_line_to(cr, x, 18);
    }
    setColour(cr, rust);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_rectangle(cr, x0, 16, x1 - x0, 3.5);
    fillAndOutline(cr, ironMid, inkColour, 1.4);
    // The walking bar.
    cairo_rectangle(cr, x0, 1, x1 - x0, 10);
    setLinear(cr, 0, 1, 0, 11, {{0, goldLight}, {0.3, ironLight}, {1, ironMid}});
    cairo_fill_preserve(cr);
    outline(cr, 1.6);
    cairo_rectangle(cr, x0 + 1, 2.5, x1 - x0 - 2, 1.5);
    setColour(cr, creamWhite, 0.8);
    cairo_fill(cr);
    for (double x = x0 + 8; x < x1 - 4; x += 16) {
        circlePath(cr, x, 6.5, 2);
        fillAndOutline(cr, goldLight, inkColour, 1);
    }
    // Brackets under the ends.
    if (end != 0) {
        double bx = end < 0 ? x0 + 4 : x1 - 4, dir = end < 0 ? 1 : -1;
        cairo_move_to(cr, bx, 19);
        cairo_line_to(cr, bx + dir * 4, 19);
        cairo_line_to(cr, bx + dir * 20, 40);
        cairo_line_to(cr, bx + dir * 16, 42);
        cairo_line_to(cr, bx, 24);
        cairo_close_path(cr);
        fillAndOutline(cr, ironMid, inkColour, 1.4);
    }
    // A few drops of rust light.
    for (int i = 0; i < 3; i++) {
        circlePath(cr, rng.range(x0 + 4, x1 - 4), rng.range(12, 17), 1.2);
        setColour(cr, emberHot);
        cairo_fill(cr);
    }
}

// Molten rock: a bright wavy crust line at the top, glowing swirls and bubbles below.
void paintMagma(cairo_t* cr, Rng& rng) {
    setLinear(cr, 0, 0, 0, 64,
              {{0, goldLight}, {0.2, emberOrange}, {0.7, emberDeep}, {1, shadeRgb(emberDeep, 0.7)}});
    cairo_paint(cr);
    for (int i = 0; i < 3; i++) {
        double y0 = 18 + i * 15 + rng.range(-2, 2);
        cairo_move_to(cr, 0, y0);
        for (int x = 0; x <= 64; x += 4)
            cairo_line_to(cr, x, y0 + 3 * std::sin(2 * pi * (x / 64.0 * (i + 1) + i * 0.4)));
        setColour(cr, i == 0 ? goldLight : gold, 0.55);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // Dark crust plates floating on it.
    for (int i = 0; i < 3; i++) {
        double cx = 10 + i * 22 + rng.range(-3, 3), cy = rng.range(26, 54);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rng.range(5, 8), rng.range(2.5, 4));
        polygonPath(cr, 0, 0, 6, 1, rng.unit());
        cairo_restore(cr);
        fillAndOutline(cr, shadeRgb(emberDeep, 0.55), inkColour, 1.2);
    }
    // The surface: a crest with bubbles.
    cairo_move_to(cr, 0, 6);
    for (int x = 0; x <= 64; x += 4)
        cairo_line_to(cr, x, 6 + 2.5 * std::sin(2 * pi * x / 64.0 * 2));
    cairo_line_to(cr, 64, 0);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    setColour(cr, creamWhite);
    cairo_fill(cr);
    for (int i = 0; i < 4; i++) {
        double bx = 8 + i * 16 + rng.range(-3, 3), by = rng.range(9, 14), r = rng.range(2, 3.6);
        circlePath(cr, bx, by, r);
        fillAndOutline(cr, goldLight, emberDeep, 1.2);
    }
}

// Spire masonry: dark violet-grey blocks, bevelled, in running bond. slit: a lit arrow slit.
void paintMasonry(cairo_t* cr, Rng& rng, bool slit) {
    setColour(cr, inkColour);
    cairo_paint(cr);
    for (int row = 0; row < 4; row++) {
        double y = row * 16, shift = (row & 1) ? 16 : 0;
        for (double x = -shift; x < 64; x += 32) {
            roundedRectPath(cr, x + 1.2, y + 1.2, 29.6, 13.6, 2);
            Rgb mid = mixRgb(brickMid, brickDark, rng.range(0, 0.4));
            setLinear(cr, x, y, x + 18, y + 16, {{0, brickLight}, {0.4, mid}, {1, brickDark}});
            cairo_fill(cr);
            cairo_rectangle(cr, x + 3, y + 2.2, 25, 1.2);
            setColour(cr, creamWhite, 0.35);
            cairo_fill(cr);
        }
    }
    if (slit) {
        roundedRectPath(cr, 26, 10, 12, 40, 6);
        setLinear(cr, 0, 10, 0, 50, {{0, goldLight}, {0.5, emberOrange}, {1, emberDeep}});
        cairo_fill_preserve(cr);
        outline(cr, 2.2);
        cairo_rectangle(cr, 31, 14, 2, 32);
        setColour(cr, creamWhite, 0.8);
        cairo_fill(cr);
    }
}

// A flame of three tongues over (cx, base), `h` high.
void flame(cairo_t* cr, double cx, double base, double h, Rng& rng) {
    const Rgb colours[] = {emberDeep, emberOrange, goldLight};
    for (int layer = 0; layer < 3; layer++) {
        double s = 1.0 - layer * 0.3;
        double w = h * 0.45 * s, top = base - h * s;
        cairo_move_to(cr, cx - w, base);
        cairo_curve_to(cr, cx - w, base - h * 0.4 * s, cx - w * 0.3 + rng.range(-2, 2), top + h * 0.3 * s,
                       cx + rng.range(-1.5, 1.5), top);
        cairo_curve_to(cr, cx + w * 0.4, top + h * 0.35 * s, cx + w, base - h * 0.4 * s, cx + w, base);
        cairo_close_path(cr);
        if (layer == 0)
            fillAndOutline(cr, colours[layer], inkColour, 1.4);
        else {
            setColour(cr, colours[layer]);
            cairo_fill(cr);
        }
    }
}

// A brazier: an iron bowl on three legs, standing on the cell's bottom, fire in it.
void paintBrazier(cairo_t* cr, Rng& rng) {
    for (int i = -1; i <= 1; i++) {
        cairo_move_to(cr, 32 + i * 6, 40);
        cairo_line_to(cr, 32 + i * 15, 63);
        cairo_set_line_width(cr, 5);
        setColour(cr, inkColour);
        cairo_stroke(cr);
        cairo_move_to(cr, 32 + i * 6, 40);
        cairo_line_to(cr, 32 + i * 15, 62);
        cairo_set_line_width(cr, 2.4);
        setColour(cr, i < 0 ? ironLight : ironMid);
        cairo_stroke(cr);
    }
    flame(cr, 32, 30, 30, rng);
    flame(cr, 24, 30, 16, rng);
    flame(cr, 40, 30, 18, rng);
    cairo_move_to(cr, 14, 28);
    cairo_line_to(cr, 50, 28);
    cairo_curve_to(cr, 48, 40, 42, 43, 32, 43);
    cairo_curve_to(cr, 22, 43, 16, 40, 14, 28);
    cairo_close_path(cr);
    setLinear(cr, 14, 28, 50, 43, {{0, ironLight}, {0.5, ironMid}, {1, rockDeep}});
    cairo_fill_preserve(cr);
    outline(cr, 1.8);
    cairo_rectangle(cr, 12, 25, 40, 4);
    fillAndOutline(cr, gold, inkColour, 1.4);
    for (int i = 0; i < 3; i++) {
        circlePath(cr, rng.range(22, 42), rng.range(2, 10), rng.range(1, 1.8));
        setColour(cr, goldLight);
        cairo_fill(cr);
    }
}

// A censer post: a dark post with a crossbar from which a glowing censer hangs on a chain.
void paintCenser(cairo_t* cr, Rng&) {
    cairo_rectangle(cr, 14, 6, 7, 58);
    setLinear(cr, 14, 0, 21, 0, {{0, ironLight}, {1, ironMid}});
    cairo_fill_preserve(cr);
    outline(cr, 1.5);
    cairo_rectangle(cr, 10, 58, 15, 6);
    fillAndOutline(cr, ironMid, inkColour, 1.4);
    cairo_rectangle(cr, 14, 8, 34, 5);
    fillAndOutline(cr, ironMid, inkColour, 1.4);
    for (double y = 14; y < 28; y += 5) {
        cairo_save(cr);
        cairo_translate(cr, 44, y + 2);
        cairo_scale(cr, 1.6, 2.6);
        circlePath(cr, 0, 0, 1);
        cairo_restore(cr);
        outline(cr, 1.4);
    }
    circlePath(cr, 44, 37, 9);
    setRadial(cr, 41, 34, 1, 10, {{0, creamWhite}, {0.3, goldLight}, {0.75, emberOrange}, {1, emberDeep}});
    cairo_fill_preserve(cr);
    outline(cr, 1.6);
    cairo_move_to(cr, 35, 37);
    cairo_line_to(cr, 53, 37);
    outline(cr, 1.6);
    polygonPath(cr, 44, 28, 3, 4, 0);
    fillAndOutline(cr, gold, inkColour, 1.2);
}

// A chain hanging from the cell's top through its whole height.
void paintChain(cairo_t* cr, Rng&) {
    for (int i = 0; i < 6; i++) {
        double y = i * 11 + 5;
        cairo_save(cr);
        cairo_translate(cr, 32, y);
        if (i & 1)
            cairo_scale(cr, 1.2, 5.2);
        else
            cairo_scale(cr, 4, 5.6);
        circlePath(cr, 0, 0, 1);
        cairo_restore(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        setColour(cr, i & 1 ? ironMid : ironLight);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Ember crystals: a cluster of glowing shards on the cell's bottom.
void paintCrystals(cairo_t* cr, Rng& rng) {
    const double xs[] = {18, 32, 45, 26, 40};
    const double hs[] = {28, 42, 30, 18, 20};
    const double lean[] = {-0.35, 0.05, 0.35, -0.15, 0.2};
    for (int i = 0; i < 5; i++) {
        cairo_save(cr);
        cairo_translate(cr, xs[i], 64);
        cairo_rotate(cr, lean[i]);
        double w = 5 + (i < 3 ? 2 : 0), h = hs[i] + rng.range(-2, 2);
        cairo_move_to(cr, -w, 0);
        cairo_line_to(cr, -w, -h * 0.75);
        cairo_line_to(cr, 0, -h);
        cairo_line_to(cr, w, -h * 0.75);
        cairo_line_to(cr, w, 0);
        cairo_close_path(cr);
        setLinear(cr, -w, -h, w, 0, {{0, goldLight}, {0.45, emberOrange}, {1, emberDeep}});
        cairo_fill_preserve(cr);
        outline(cr, 1.5);
        cairo_move_to(cr, -w * 0.4, -h * 0.7);
        cairo_line_to(cr, -w * 0.4, -4);
        setColour(cr, creamWhite, 0.85);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Ash grass: dry pale tufts on the cell's bottom, an ember or two caught in them.
void paintAshGrass(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 9; i++) {
        double x = 10 + i * 5.5 + rng.range(-1.5, 1.5), h = rng.range(10, 22), bend = rng.range(-6, 6);
        cairo_move_to(cr, x - 2, 64);
        cairo_curve_to(cr, x - 1, 64 - h * 0.5, x + bend * 0.5, 64 - h * 0.8, x + bend, 64 - h);
        cairo_curve_to(cr, x + bend * 0.4, 64 - h * 0.6, x + 2, 64 - h * 0.4, x + 2, 64);
        cairo_close_path(cr);
        fillAndOutline(cr, mixRgb(gold, goldDeep, 0.35 + 0.1 * (i & 1)), inkColour, 1.2);
    }
    for (int i = 0; i < 2; i++) {
        circlePath(cr, rng.range(16, 48), rng.range(46, 56), 2);
        fillAndOutline(cr, goldLight, emberDeep, 1);
    }
}

// The ruined spire behind the path: a narrow tower of darker masonry (scenery, walked past).
// part 0 the body, 1 the body with a lit window, 2 the pointed top.
void paintSpireBack(cairo_t* cr, Rng& rng, int part) {
    const double x0 = 10, x1 = 54;
    if (part == 2) {
        cairo_move_to(cr, x0 - 4, 64);
        cairo_line_to(cr, x0 - 4, 52);
        cairo_line_to(cr, 32, 4);
        cairo_line_to(cr, x1 + 4, 52);
        cairo_line_to(cr, x1 + 4, 64);
        cairo_close_path(cr);
        setLinear(cr, x0, 0, x1, 0, {{0, brickLight}, {0.5, brickMid}, {1, brickDark}});
        cairo_fill_preserve(cr);
        outline(cr, 1.8);
        for (double y = 20; y < 60; y += 10) {
            double half = (y - 4) / 48.0 * 26;
            cairo_move_to(cr, 32 - half, y);
            cairo_line_to(cr, 32 + half, y);
        }
        setColour(cr, inkColour, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_rectangle(cr, x0 - 6, 52, x1 - x0 + 12, 6);
        fillAndOutline(cr, gold, inkColour, 1.4);
        circlePath(cr, 32, 6, 3);
        fillAndOutline(cr, goldLight, inkColour, 1.2);
        return;
    }
    cairo_rectangle(cr, x0, 0, x1 - x0, 64);
    setColour(cr, inkColour);
    cairo_fill(cr);
    for (int row = 0; row < 4; row++) {
        double y = row * 16, shift = (row & 1) ? 11 : 0;
        for (double x = x0 - shift; x < x1; x += 22) {
            double a = x < x0 ? x0 : x, b = x + 22 > x1 ? x1 : x + 22;
            roundedRectPath(cr, a + 1.2, y + 1.2, b - a - 2.4, 13.6, 1.5);
            Rgb mid = mixRgb(brickMid, brickDark, 0.3 + rng.range(0, 0.4));
            setLinear(cr, a, y, b, y + 16,
                      {{0, mixRgb(brickLight, brickMid, 0.4)}, {0.5, mid}, {1, brickDark}});
            cairo_fill(cr);
        }
    }
    cairo_rectangle(cr, x0, 0, 3, 64);
    setColour(cr, creamWhite, 0.35);
    cairo_fill(cr);
    if (part == 1) {
        cairo_move_to(cr, 25, 46);
        cairo_line_to(cr, 25, 24);
        cairo_arc(cr, 32, 24, 7, pi, 2 * pi);
        cairo_line_to(cr, 39, 46);
        cairo_close_path(cr);
        setLinear(cr, 0, 17, 0, 46, {{0, goldLight}, {0.6, emberOrange}, {1, emberDeep}});
        cairo_fill_preserve(cr);
        outline(cr, 2);
        cairo_move_to(cr, 32, 18);
        cairo_line_to(cr, 32, 46);
        cairo_move_to(cr, 25, 32);
        cairo_line_to(cr, 39, 32);
        outline(cr, 1.6);
    }
}

using Painter = std::function<void(cairo_t*, Rng&)>;

// A painter of scenery drawn over the smoke backdrop.
Painter overSmoke(void (*paint)(cairo_t*, Rng&)) {
    return [paint](cairo_t* cr, Rng& r) {
        paintSmoke(cr, 0);
        paint(cr, r);
    };
}

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"basalt-top", [](cairo_t* cr, Rng& r) { paintTop(cr, r, false, false); }},
        {"basalt-top-left", [](cairo_t* cr, Rng& r) { paintTop(cr, r, true, false); }},
        {"basalt-top-right", [](cairo_t* cr, Rng& r) { paintTop(cr, r, false, true); }},
        {"basalt", [](cairo_t* cr, Rng& r) { paintRock(cr, r, false); }},
        {"basalt-ember", [](cairo_t* cr, Rng& r) { paintRock(cr, r, true); }},
        {"basalt-left", [](cairo_t* cr, Rng& r) { paintSide(cr, r, true); }},
        {"basalt-right", [](cairo_t* cr, Rng& r) { paintSide(cr, r, false); }},
        {"basalt-ceiling", [](cairo_t* cr, Rng& r) { paintCeiling(cr, r); }},
        {"ledge-left",
         [](cairo_t* cr, Rng& r) {
             paintSmoke(cr, 1);
             paintLedge(cr, r, -1);
         }},
        {"ledge",
         [](cairo_t* cr, Rng& r) {
             paintSmoke(cr, 2);
             paintLedge(cr, r, 0);
         }},
        {"ledge-right",
         [](cairo_t* cr, Rng& r) {
             paintSmoke(cr, 3);
             paintLedge(cr, r, 1);
         }},
        {"magma", [](cairo_t* cr, Rng& r) { paintMagma(cr, r); }},
        {"masonry", [](cairo_t* cr, Rng& r) { paintMasonry(cr, r, false); }},
        {"masonry-slit", [](cairo_t* cr, Rng& r) { paintMasonry(cr, r, true); }},
        {"brazier", overSmoke(paintBrazier)},
        {"censer", overSmoke(paintCenser)},
        {"chain", overSmoke(paintChain)},
        {"crystals", overSmoke(paintCrystals)},
        {"ash-grass", overSmoke(paintAshGrass)},
        {"spire",
         [](cairo_t* cr, Rng& r) {
             paintSmoke(cr, 0);
             paintSpireBack(cr, r, 0);
         }},
        {"spire-window",
         [](cairo_t* cr, Rng& r) {
             paintSmoke(cr, 1);
             paintSpireBack(cr, r, 1);
         }},
        {"smoke", [](cairo_t* cr, Rng&) { paintSmoke(cr, 0); }},
        {"smoke-drift", [](cairo_t* cr, Rng&) { paintSmoke(cr, 1); }},
        {"smoke-haze", [](cairo_t* cr, Rng&) { paintSmoke(cr, 2); }},
        {"smoke-spark", [](cairo_t* cr, Rng&) { paintSmoke(cr, 3); }},
        {"cave-wall", [](cairo_t* cr, Rng&) { paintCaveWall(cr, 0); }},
        {"cave-wall-glint", [](cairo_t* cr, Rng&) { paintCaveWall(cr, 3); }},
        {"spire-top",
         [](cairo_t* cr, Rng& r) {
             paintSmoke(cr, 2);
             paintSpireBack(cr, r, 2);
         }},
    };
    return table;
}

// The painter of a name, with the "-cave" variants of the tiles that show a backdrop: the same
// picture over the lower spire's back wall.
const Painter* painterOf(const std::string& name) {
    static const std::string suffix = "-cave";
    static std::map<std::string, Painter> cave;
    auto own = painters().find(name);
    if (own != painters().end()) return &own->second;
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return nullptr;
    auto base = painters().find(name.substr(0, name.size() - suffix.size()));
    if (base == painters().end()) return nullptr;
    auto made = cave.find(name);
    if (made == cave.end()) {
        const Painter paint = base->second;
        made = cave.emplace(name,
                            [paint](cairo_t* cr, Rng& r) {
                                caveBackdrop = true;
                                paint(cr, r);
                                caveBackdrop = false;
                            })
                   .first;
    }
    return &made->second;
}

} // namespace

int buildStage4Tiles(BuildContext& context) {
    return paintStageTileSheet(context, "4", sheetWidth, sheetHeight, painterOf, 0);
}
