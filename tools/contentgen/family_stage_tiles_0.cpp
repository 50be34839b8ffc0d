// The Violet Gate's tile sheet 2/action/stage/c0.gif: 1024×256, 16 tiles of 64×64 a row, keyed.
// Each tile of content/stages/0/tiles.txt is drawn at the cell its code gives (x = code % 16 × 64,
// y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent. A broken
// sky-road past the edge of the world: pale violet bridge stones with teal glyphs over dark void
// rock, pillars, rune lamps, star-shards that burn on touch and star flames on the far bridge.
// The stage's tile animation swaps the glyph stone, the rune lamp, the shard and the flame
// between their frames, so each frame is its own painter. Light from the upper left.
#include <cmath>
#include <functional>
#include <map>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/stage_map_source.h"
#include "tools/contentgen/stage_tile_sheet.h"
#include "tools/contentgen/tile_paint.h"

namespace {

const int sheetWidth = 1024, sheetHeight = 256;
const double pi = 3.14159265358979323846;

const Rgb stoneLight = mixRgb(iceBlue, duskViolet, 0.35);
const Rgb stoneMid = mixRgb(steelBlue, duskViolet, 0.45);
const Rgb stoneDark = shadeRgb(mixRgb(slate, duskViolet, 0.5), 0.8);
const Rgb rockMid = shadeRgb(mixRgb(duskViolet, slate, 0.55), 0.75);
const Rgb rockLight = mixRgb(rockMid, steelBlue, 0.4);
const Rgb rockDark = shadeRgb(mixRgb(nightDeep, duskViolet, 0.3), 0.9);
const Rgb magenta = mixRgb(duskRose, duskViolet, 0.25);

using Painter = std::function<void(cairo_t*, Rng&)>;

// Void rock: rough stones on a lattice of three by three, their inner corners shaken and their
// corners on the cell's sides fixed, so the rock repeats seamlessly every way. `kind` 0 plain,
// 1 a dim carved glyph, 2 a teal vein, 3 deep (darker, near the map's bottom).
void paintRock(cairo_t* cr, Rng& rng, int kind) {
    const double depth = kind == 3 ? 0.72 : 1.0;
    setColour(cr, shadeRgb(rockDark, depth));
    cairo_rectangle(cr, 0, 0, 64, 64);
    cairo_fill(cr);
    double px[4][4], py[4][4];
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            px[i][j] = i * 64.0 / 3 + ((i > 0 && i < 3) ? rng.range(-5, 5) : 0);
            py[i][j] = j * 64.0 / 3 + ((j > 0 && j < 3) ? rng.range(-5, 5) : 0);
        }
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            const int ci[4] = {i, i + 1, i + 1, i}, cj[4] = {j, j, j + 1, j + 1};
            double mx = 0, my = 0;
            for (int k = 0; k < 4; k++)
                mx += px[ci[k]][cj[k]] / 4, my += py[ci[k]][cj[k]] / 4;
            // A corner pulled `by` pixels towards the stone's middle.
            auto corner = [&](int k, double by, double* x, double* y) {
                double dx = mx - px[ci[k]][cj[k]], dy = my - py[ci[k]][cj[k]];
                double length = std::sqrt(dx * dx + dy * dy);
                *x = px[ci[k]][cj[k]] + dx / length * by;
                *y = py[ci[k]][cj[k]] + dy / length * by;
            };
            double x, y;
            for (int k = 0; k < 4; k++) {
                corner(k, 1.5, &x, &y);
                k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            const double s = rng.range(-0.1, 0.1);
            fillAndOutline(cr, shadeRgb(rockMid, depth * (1 + s)), inkColour, 1.3);
            cairo_set_line_width(cr, 2);
            corner(3, 4, &x, &y); // lit: the left and top sides
            cairo_move_to(cr, x, y);
            corner(0, 4, &x, &y);
            cairo_line_to(cr, x, y);
            corner(1, 4, &x, &y);
            cairo_line_to(cr, x, y);
            setColour(cr, shadeRgb(rockLight, depth * (1 + s)));
            cairo_stroke(cr);
            corner(1, 4, &x, &y); // shaded: the right and bottom sides
            cairo_move_to(cr, x, y);
            corner(2, 4, &x, &y);
            cairo_line_to(cr, x, y);
            corner(3, 4, &x, &y);
            cairo_line_to(cr, x, y);
            setColour(cr, shadeRgb(rockDark, depth));
            cairo_stroke(cr);
        }
    for (int i = 0; i < 5; i++) { // grit
        setColour(cr, rockDark, 0.6);
        circlePath(cr, rng.range(4, 60), rng.range(4, 60), rng.range(0.8, 1.8));
        cairo_fill(cr);
    }
    if (kind == 1) { // a worn glyph: a ring with a stroke through it
        glow(cr, 16, 16, 12, teal, 0.25);
        cairo_set_line_width(cr, 1.6);
        setColour(cr, tealDeep);
        circlePath(cr, 16, 16, 6);
        cairo_move_to(cr, 10, 22);
        cairo_line_to(cr, 22, 10);
        cairo_stroke(cr);
    } else if (kind == 2) { // a thin vein of teal light
        cairo_move_to(cr, 0, 40);
        cairo_curve_to(cr, 20, 30, 30, 52, 64, 40);
        setColour(cr, tealDeep);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        setColour(cr, teal, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// The broken underside of a floating piece of the road: rock that ends in a jagged edge over
// the void, keyed below it. The points repeat at the cell's sides, so pieces join side by side.
void paintRockJag(cairo_t* cr, Rng& rng) {
    paintRock(cr, rng, 0);
    const double edge[] = {30, 44, 36, 52, 34, 46, 30};
    cairo_move_to(cr, 0, edge[0]);
    for (int i = 1; i < 7; i++)
        cairo_line_to(cr, i * 64.0 / 6, edge[i]);
    cairo_line_to(cr, 64, 64);
    cairo_line_to(cr, 0, 64);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 0, edge[0]);
    for (int i = 1; i < 7; i++)
        cairo_line_to(cr, i * 64.0 / 6, edge[i]);
    setColour(cr, rockDark);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = 0; i < 3; i++) { // a few crumbs of teal light at the broken edge
        glow(cr, 10 + i * 21 + rng.range(-3, 3), edge[1 + i * 2] - 6, 5, teal, 0.35);
    }
}

// The road: a course of pale bridge stones over void rock. `end` −1 rounds the left end, 1 the
// right; `glyph` 0 none, else the brightness of a teal glyph set in the middle stone (1 dim … 3).
void paintRoad(cairo_t* cr, Rng& rng, int end, int glyph) {
    paintRock(cr, rng, 0);
    setColour(cr, rockDark);
    cairo_rectangle(cr, 0, 0, 64, 26);
    cairo_fill(cr);
    if (end != 0) { // the open end: void above the rock's top course
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, end < 0 ? 0 : 56, 0, 8, 26);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    const double x0 = end < 0 ? 4 : 0, x1 = end > 0 ? 60 : 64;
    for (double x = x0; x < x1 - 1; x += 32) {
        double w = std::min(32.0, x1 - x);
        double s = rng.range(-0.05, 0.05);
        bevelBlock(cr, x + 0.5, 2, w - 1, 22, shadeRgb(stoneLight, 1 + s), shadeRgb(stoneMid, 1 + s),
                   stoneDark);
    }
    setColour(cr, mixRgb(stoneLight, creamWhite, 0.4)); // the worn walking edge
    cairo_rectangle(cr, x0 + 3, 3, x1 - x0 - 6, 1.5);
    cairo_fill(cr);
    if (glyph > 0) {
        const double a = glyph == 3 ? 0.9 : (glyph == 2 ? 0.6 : 0.35);
        glow(cr, 32, 13, 14, glyph == 3 ? tealLight : teal, a * 0.6);
        cairo_set_line_width(cr, 1.8);
        setColour(cr, glyph == 3 ? tealLight : teal, 0.5 + a * 0.5);
        polygonPath(cr, 32, 13, 4, 7, 0);
        cairo_stroke(cr);
        cairo_move_to(cr, 32, 4);
        cairo_line_to(cr, 32, 22);
        cairo_stroke(cr);
    }
    setColour(cr, stoneDark); // a lip of shade under the stones
    cairo_rectangle(cr, x0, 24, x1 - x0, 2);
    cairo_fill(cr);
}

// A stone pillar of the gate and the far bridge, scenery; `cap` gives it a crowned top.
void paintPillar(cairo_t* cr, Rng& rng, bool cap) {
    const double top = cap ? 30 : 0;
    setLinear(cr, 18, 0, 46, 0, {{0, stoneLight}, {0.5, stoneMid}, {1, stoneDark}});
    cairo_rectangle(cr, 20, top, 24, 64 - top);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double y = top + 14; y < 64; y += 16) {
        cairo_move_to(cr, 21, y + rng.range(-1, 1));
        cairo_line_to(cr, 43, y);
        setColour(cr, stoneDark);
        cairo_stroke(cr);
    }
    if (cap) {
        roundedRectPath(cr, 14, 20, 36, 12, 3);
        fillAndOutline(cr, stoneLight, inkColour, 1.5);
        starPath(cr, 32, 12, 4, 9, 3, 0);
        fillAndOutline(cr, teal, inkColour, 1.2);
        glow(cr, 32, 12, 12, tealLight, 0.35);
    } else {
        glow(cr, 32, 32, 8, teal, 0.3);
        setColour(cr, teal);
        polygonPath(cr, 32, 32, 4, 4, 0);
        cairo_fill(cr);
    }
}

// A fallen rune stone, scenery on the road.
void paintRuneStone(cairo_t* cr, Rng& rng) {
    cairo_move_to(cr, 14, 64);
    cairo_line_to(cr, 17, 30 + rng.range(-2, 2));
    cairo_curve_to(cr, 22, 20, 42, 20, 47, 30);
    cairo_line_to(cr, 50, 64);
    cairo_close_path(cr);
    setLinear(cr, 14, 20, 50, 64, {{0, stoneLight}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, teal);
    cairo_move_to(cr, 32, 32);
    cairo_line_to(cr, 32, 54);
    cairo_move_to(cr, 25, 40);
    cairo_line_to(cr, 39, 46);
    cairo_stroke(cr);
    glow(cr, 32, 43, 12, teal, 0.25);
}

// Broken stones and a chunk of fallen star-stone, scenery.
void paintRubble(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 4; i++) {
        double x = 8 + i * 13 + rng.range(-2, 2), w = rng.range(10, 16), h = rng.range(7, 12);
        roundedRectPath(cr, x, 64 - h, w, h, 3);
        fillAndOutline(cr, i == 2 ? magenta : stoneMid, inkColour, 1.2);
        setColour(cr, stoneLight, 0.7);
        cairo_rectangle(cr, x + 2, 64 - h + 2, w - 5, 1.5);
        cairo_fill(cr);
    }
}

// A rune lamp on a short post; `light` 0 the sheet's own cell (unlit), 1 lit, 2 flaring.
void paintRuneLamp(cairo_t* cr, Rng&, int light) {
    roundedRectPath(cr, 28, 30, 8, 34, 2);
    fillAndOutline(cr, stoneMid, inkColour, 1.2);
    roundedRectPath(cr, 22, 56, 20, 8, 2);
    fillAndOutline(cr, stoneDark, inkColour, 1.2);
    if (light > 0) glow(cr, 32, 20, light == 2 ? 26 : 18, light == 2 ? tealLight : teal, 0.55);
    polygonPath(cr, 32, 20, 6, 11, 0);
    fillAndOutline(cr, light == 0 ? tealDeep : (light == 2 ? tealLight : teal), inkColour, 1.5);
    setColour(cr, creamWhite, light == 0 ? 0.3 : 0.85);
    circlePath(cr, 29, 16, 2.5);
    cairo_fill(cr);
}

// A star-shard grown out of the road: solid to stand on, it burns the feet and the head.
// `phase` 0 … 2 turns its sparkle.
void paintStarShard(cairo_t* cr, Rng& rng, int phase) {
    paintRoad(cr, rng, 0, 0);
    const double heights[] = {30, 22, 34};
    for (int i = 0; i < 3; i++) {
        const double cx = 16 + i * 16, h = heights[i];
        cairo_move_to(cr, cx - 7, 24);
        cairo_line_to(cr, cx - 2, 24 - h * 0.7);
        cairo_line_to(cr, cx + 1, 24 - h);
        cairo_line_to(cr, cx + 7, 24);
        cairo_close_path(cr);
        setLinear(cr, cx - 7, 0, cx + 7, 24, {{0, mixRgb(duskRose, creamWhite, 0.5)}, {1, magenta}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour, 0.9);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    const double gx[] = {17, 34, 48};
    glint(cr, gx[phase % 3], 10 + phase * 3, 7, creamWhite, 0.9);
    glow(cr, 32, 16, 24, duskRose, phase == 1 ? 0.35 : 0.2);
}

// A star flame burning in a bowl on a pillar's top; `phase` 0 the sheet's own cell, 1 … 3 the
// flame's three shapes.
void paintStarFlame(cairo_t* cr, Rng&, int phase) {
    roundedRectPath(cr, 16, 48, 32, 10, 4);
    fillAndOutline(cr, stoneLight, inkColour, 1.5);
    setLinear(cr, 20, 58, 44, 64, {{0, stoneMid}, {1, stoneDark}});
    cairo_rectangle(cr, 20, 58, 24, 6);
    cairo_fill(cr);
    if (phase == 0) return;
    const double lean = (phase - 2) * 4, tall = phase == 2 ? 44 : 38;
    glow(cr, 32, 34, 26, duskRose, 0.4);
    cairo_move_to(cr, 20, 48);
    cairo_curve_to(cr, 16, 34, 30 + lean, 28, 32 + lean, 48 - tall);
    cairo_curve_to(cr, 36 + lean, 28, 48, 34, 44, 48);
    cairo_close_path(cr);
    fillAndOutline(cr, magenta, inkColour, 1.5);
    cairo_move_to(cr, 26, 48);
    cairo_curve_to(cr, 25, 40, 31 + lean, 36, 32 + lean * 0.6, 48 - tall * 0.6);
    cairo_curve_to(cr, 34 + lean, 36, 40, 40, 38, 48);
    cairo_close_path(cr);
    setColour(cr, mixRgb(duskRose, creamWhite, 0.6));
    cairo_fill(cr);
    glint(cr, 32 + lean, 24, 4, creamWhite, 0.8);
    (void)pi;
}

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"glyph-stone", [](cairo_t* cr, Rng& r) { paintRoad(cr, r, 0, 2); }},
        {"glyph-stone-bright", [](cairo_t* cr, Rng& r) { paintRoad(cr, r, 0, 3); }},
        {"glyph-stone-dim", [](cairo_t* cr, Rng& r) { paintRoad(cr, r, 0, 1); }},
        {"road", [](cairo_t* cr, Rng& r) { paintRoad(cr, r, 0, 0); }},
        {"road-left", [](cairo_t* cr, Rng& r) { paintRoad(cr, r, -1, 0); }},
        {"road-right", [](cairo_t* cr, Rng& r) { paintRoad(cr, r, 1, 0); }},
        {"rock", [](cairo_t* cr, Rng& r) { paintRock(cr, r, 0); }},
        {"rock-glyph", [](cairo_t* cr, Rng& r) { paintRock(cr, r, 1); }},
        {"rock-vein", [](cairo_t* cr, Rng& r) { paintRock(cr, r, 2); }},
        {"rock-deep", [](cairo_t* cr, Rng& r) { paintRock(cr, r, 3); }},
        {"rock-jag", paintRockJag},
        {"pillar", [](cairo_t* cr, Rng& r) { paintPillar(cr, r, false); }},
        {"pillar-cap", [](cairo_t* cr, Rng& r) { paintPillar(cr, r, true); }},
        {"rune-stone", paintRuneStone},
        {"rubble", paintRubble},
        {"rune-lamp", [](cairo_t* cr, Rng& r) { paintRuneLamp(cr, r, 0); }},
        {"rune-lamp-lit", [](cairo_t* cr, Rng& r) { paintRuneLamp(cr, r, 1); }},
        {"rune-lamp-flare", [](cairo_t* cr, Rng& r) { paintRuneLamp(cr, r, 2); }},
        {"star-shard", [](cairo_t* cr, Rng& r) { paintStarShard(cr, r, 0); }},
        {"star-shard-a", [](cairo_t* cr, Rng& r) { paintStarShard(cr, r, 1); }},
        {"star-shard-b", [](cairo_t* cr, Rng& r) { paintStarShard(cr, r, 2); }},
        {"star-flame", [](cairo_t* cr, Rng& r) { paintStarFlame(cr, r, 0); }},
        {"star-flame-a", [](cairo_t* cr, Rng& r) { paintStarFlame(cr, r, 1); }},
        {"star-flame-b", [](cairo_t* cr, Rng& r) { paintStarFlame(cr, r, 2); }},
        {"star-flame-c", [](cairo_t* cr, Rng& r) { paintStarFlame(cr, r, 3); }},
    };
    return table;
}

} // namespace

int buildStage0Tiles(BuildContext& context) {
    return paintStageTileSheet(context, "0", sheetWidth, sheetHeight, painters(), 0x0A0A0A0Au);
}
