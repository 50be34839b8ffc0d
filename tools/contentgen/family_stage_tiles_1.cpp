// Stage 1's tile sheet 2/action/stage/c1.gif, the Dusk Road: 1024×256, 16 tiles of 64×64 a row,
// keyed. Each tile of content/stages/1/tiles.txt is drawn at the cell its code gives (x = code %
// 16 × 64, y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent.
// Ground tiles fill their cell and repeat seamlessly side by side and one above the other; the
// road's walking surface is the top edge of the cell. Dressing stands on the cell's bottom edge,
// the top of the road below it. A caravan road at sunset: rose-brown dust with wheel ruts over
// violet earth, timber bridges, dry-stone walls, crates, brambles and lantern posts, all but the
// last ones dark. Light from the upper left, violet ink outlines.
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

const int sheetWidth = 1024, sheetHeight = 256;
const double pi = 3.14159265358979323846;

const Rgb soilMid = shadeRgb(mixRgb(goldDeep, duskViolet, 0.55), 0.62);
const Rgb soilDark = shadeRgb(soilMid, 0.68);
const Rgb soilLight = mixRgb(soilMid, duskRose, 0.3);
const Rgb dust = shadeRgb(mixRgb(mixRgb(goldDeep, duskRose, 0.35), creamWhite, 0.18), 0.95);
const Rgb dustLight = mixRgb(dust, goldLight, 0.35);
const Rgb dustDark = shadeRgb(mixRgb(dust, duskViolet, 0.3), 0.78);
const Rgb verge = mixRgb(leafDeep, duskViolet, 0.3);
const Rgb vergeLight = mixRgb(mixRgb(leafGreen, gold, 0.3), duskViolet, 0.25);
const Rgb stoneLight = mixRgb(mixRgb(steelBlue, duskRose, 0.25), creamWhite, 0.2);
const Rgb stoneMid = mixRgb(steelBlue, duskViolet, 0.45);
const Rgb stoneDark = shadeRgb(slate, 0.9);
const Rgb timber = shadeRgb(mixRgb(goldDeep, duskViolet, 0.2), 0.85);
const Rgb timberLight = mixRgb(gold, goldDeep, 0.5);
const Rgb timberDark = shadeRgb(mixRgb(goldDeep, duskViolet, 0.4), 0.5);

using Painter = std::function<void(cairo_t*, Rng&)>;

void stone(cairo_t* cr, Rng& rng, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(-0.7, 0.7));
    cairo_scale(cr, 1, 0.7);
    circlePath(cr, 0, 0, r);
    cairo_restore(cr);
    setLinear(cr, x - r, y - r, x + r, y + r, {{0, stoneLight}, {0.5, stoneMid}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    circlePath(cr, x - r * 0.35, y - r * 0.3, r * 0.22);
    setColour(cr, creamWhite, 0.4);
    cairo_fill(cr);
}

// Violet earth: wavy strata, crumbs, roots and, when asked, a few buried stones.
void paintSoil(cairo_t* cr, Rng& rng, int stones) {
    setColour(cr, soilMid);
    cairo_paint(cr);
    for (int i = 0; i < 3; i++) {
        double y0 = 10 + i * 21 + rng.range(-3, 3);
        cairo_move_to(cr, 0, y0);
        for (int x = 0; x <= 64; x += 4)
            cairo_line_to(cr, x, y0 + 2.5 * std::sin(2 * pi * (x / 64.0 + i * 0.37)));
        setColour(cr, soilDark, 0.45);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 18; i++)
        wrappedDot(cr, rng.range(0, 64), rng.range(0, 64), rng.range(1.2, 2.8), rng.range(0.8, 1.6), soilDark,
                   0.6);
    for (int i = 0; i < 10; i++)
        wrappedDot(cr, rng.range(0, 64), rng.range(0, 64), rng.range(0.8, 1.8), rng.range(0.6, 1.1),
                   soilLight, 0.55);
    for (int i = 0; i < stones; i++)
        stone(cr, rng, 14 + i * 18 + rng.range(-3, 3), rng.range(18, 50), rng.range(4.5, 7.5));
}

// The exposed side face of an earth column, from `fromY` down: an ink edge with a lit or shaded band.
void soilEdge(cairo_t* cr, bool left, double fromY) {
    double x = left ? 0 : 64, inward = left ? 1 : -1;
    setLinear(cr, x, 0, x + inward * 12, 0, {{0, left ? soilLight : soilDark, 0.8}, {1, soilMid, 0}});
    cairo_rectangle(cr, left ? 0 : 52, fromY, 12, 64 - fromY);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, left ? 0 : 61.5, fromY, 2.5, 64 - fromY);
    cairo_fill(cr);
    for (double y = fromY + 12; y < 64; y += 20) {
        cairo_move_to(cr, x + inward * 2, y);
        cairo_curve_to(cr, x + inward * 7, y + 1, x + inward * 6, y + 7, x + inward * 10, y + 10);
        setColour(cr, timberDark, 0.9);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

// Earth with an old root winding through it, and a buried horseshoe or a shard of a lantern's glass.
void paintSoilRoots(cairo_t* cr, Rng& rng, bool relic) {
    paintSoil(cr, rng, 1);
    double y0 = rng.range(18, 30), y1 = rng.range(34, 50);
    cairo_move_to(cr, -2, y0);
    cairo_curve_to(cr, 20, y0 + 12, 30, y1 - 16, 66, y1);
    cairo_set_line_width(cr, 5);
    setColour(cr, inkColour, 0.9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.8);
    setColour(cr, timberDark);
    cairo_stroke(cr);
    for (int i = 0; i < 3; i++) {
        double x = 12 + i * 18 + rng.range(-3, 3), y = y0 + (y1 - y0) * (x / 64.0) + 4;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 2, y + 5, x - 3, y + 8, x + rng.range(-4, 4), y + 13);
        setColour(cr, timberDark, 0.9);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    if (!relic) return;
    double hx = rng.range(20, 44), hy = y0 < 24 ? 50 : 14;
    cairo_arc(cr, hx, hy, 5.5, pi * 0.15, pi * 0.85 + pi);
    cairo_set_line_width(cr, 4);
    setColour(cr, inkColour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2);
    setColour(cr, stoneMid);
    cairo_stroke(cr);
}

void paintSoilSide(cairo_t* cr, Rng& rng, bool left) {
    paintSoil(cr, rng, 0);
    soilEdge(cr, left, 0);
}

// The lower edge of the road's dust band: a gentle wave repeating every 64 pixels.
double dustBottom(double x) {
    return 25 + 2.5 * std::sin(2 * pi * 2 * x / 64 + 0.6) + 1.2 * std::sin(2 * pi * 3 * x / 64 + 2);
}

// Verge blades along the top edge, in dusk greens.
void vergeBlades(cairo_t* cr, double from, double to, double baseY) {
    for (double x = from; x < to; x += 3.2) {
        double h = 3 + std::fmod(x * 7.3, 4.0);
        cairo_move_to(cr, x - 1.5, baseY + 2);
        cairo_line_to(cr, x + 0.8, baseY - h);
        cairo_line_to(cr, x + 1.5, baseY + 2);
        cairo_close_path(cr);
        setColour(cr, std::fmod(x, 6.4) < 3.2 ? verge : vergeLight);
        cairo_fill(cr);
    }
}

// The road's dust band from the cell's top edge down to its wavy lower edge, rounded down over
// the earth side at an end, and the shade it casts on the earth below.
void dustBand(cairo_t* cr, bool end, double left) {
    if (end) {
        cairo_move_to(cr, 0, 22);
        cairo_curve_to(cr, 0, 10, 2, 3, 12, 3);
    } else {
        cairo_move_to(cr, -2, 3);
    }
    cairo_line_to(cr, 66, 3);
    for (double x = 66; x >= left; x -= 1)
        cairo_line_to(cr, x, dustBottom(x));
    if (end) cairo_curve_to(cr, 6, 24, 3, 28, 0, 30);
    cairo_close_path(cr);
    setLinear(cr, 0, 3, 0, 28, {{0, dustLight}, {0.35, dust}, {1, dustDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The shade the dust casts on the earth below it.
    cairo_move_to(cr, left, dustBottom(left) + 1);
    for (double x = left; x <= 66; x += 2)
        cairo_line_to(cr, x, dustBottom(x) + 1);
    setColour(cr, soilDark, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The road: packed dust with two wheel ruts and gravel over violet earth, a thin verge at the
// lip. An end turns the dust down over an earth side (the right end is the left one mirrored,
// shaded instead of lit).
void paintRoad(cairo_t* cr, Rng& rng, int end) {
    cairo_save(cr);
    if (end > 0) {
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, -1, 1);
    }
    paintSoil(cr, rng, 0);
    const double left = end != 0 ? 10 : -2;
    if (end != 0) {
        soilEdge(cr, true, 18);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 12, 0);
        cairo_curve_to(cr, 3, 2, 0, 9, 0, 20);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    dustBand(cr, end != 0, left);
    // Wheel ruts: two darker grooves with a lit lower lip.
    for (double y : {10.0, 17.0}) {
        cairo_move_to(cr, left + 3, y);
        cairo_line_to(cr, 66, y);
        setColour(cr, dustDark, 0.75);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_move_to(cr, left + 3, y + 1.6);
        cairo_line_to(cr, 66, y + 1.6);
        setColour(cr, dustLight, 0.6);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    // Gravel in the dust.
    for (int i = 0; i < 7; i++) {
        double x = rng.range(left + 4, 62), y = rng.range(6, 22);
        circlePath(cr, x, y, rng.range(0.8, 1.6));
        setColour(cr, i % 2 ? stoneLight : dustDark, 0.9);
        cairo_fill(cr);
    }
    // The verge at the lip and a bright edge where the low sun catches it.
    vergeBlades(cr, left + 4, 66, 3);
    setColour(cr, goldLight, 0.55);
    cairo_rectangle(cr, left + 2, 3.5, 64 - left, 1.2);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A gully floor: dusk turf over earth, no road.
void paintTurf(cairo_t* cr, Rng& rng) {
    paintSoil(cr, rng, 1);
    cairo_move_to(cr, -2, 3);
    cairo_line_to(cr, 66, 3);
    for (double x = 66; x >= -2; x -= 1)
        cairo_line_to(cr, x, 14 + 3 * std::cos(2 * pi * 3 * x / 64) + 1.5 * std::sin(2 * pi * 7 * x / 64));
    cairo_close_path(cr);
    setLinear(cr, 0, 3, 0, 18, {{0, vergeLight}, {0.4, mixRgb(verge, vergeLight, 0.4)}, {1, verge}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    vergeBlades(cr, 1, 66, 3);
}

// Dry-stone masonry: irregular blocks in three courses, lit on the upper left.
void paintWall(cairo_t* cr, Rng& rng) {
    setColour(cr, shadeRgb(slate, 0.6));
    cairo_paint(cr);
    const double courses[4] = {0, 20, 42, 64};
    for (int c = 0; c < 3; c++) {
        double x = c == 1 ? -14 : 0;
        while (x < 64) {
            double w = c == 1 ? 28 : 32;
            double y = courses[c], h = courses[c + 1] - courses[c];
            double shade = rng.range(-0.07, 0.07);
            roundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 3, 4);
            setLinear(cr, x, y, x + w * 0.6, y + h,
                      {{0, shadeRgb(stoneLight, 1 + shade)},
                       {0.45, shadeRgb(stoneMid, 1 + shade)},
                       {1, stoneDark}});
            cairo_fill_preserve(cr);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            setColour(cr, creamWhite, 0.28);
            cairo_rectangle(cr, x + 5, y + 3, w - 10, 1.2);
            cairo_fill(cr);
            x += w;
        }
    }
    // Lichen in the joints.
    for (int i = 0; i < 3; i++)
        wrappedDot(cr, rng.range(6, 58), courses[1 + i % 2] + rng.range(-1, 1), rng.range(2.5, 4), 1.5, verge,
                   0.9);
}

// A caravan crate: a plank box in a dark frame with a cross brace and iron corners.
void paintCrate(cairo_t* cr, Rng& rng) {
    roundedRectPath(cr, 1.5, 1.5, 61, 61, 3);
    setLinear(cr, 0, 0, 40, 64, {{0, timberLight}, {0.5, timber}, {1, timberDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y : {20.0, 40.0}) {
        cairo_move_to(cr, 8, y + rng.range(-0.5, 0.5));
        cairo_line_to(cr, 56, y);
        setColour(cr, timberDark, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The frame and the brace.
    cairo_rectangle(cr, 7, 7, 50, 50);
    cairo_set_line_width(cr, 7);
    setColour(cr, inkColour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4.5);
    setColour(cr, shadeRgb(timber, 0.8));
    cairo_stroke(cr);
    cairo_move_to(cr, 10, 54);
    cairo_line_to(cr, 54, 10);
    cairo_set_line_width(cr, 7);
    setColour(cr, inkColour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4.5);
    setColour(cr, timber);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.3);
    cairo_rectangle(cr, 5, 4, 54, 1.3);
    cairo_fill(cr);
    for (double x : {7.0, 57.0})
        for (double y : {7.0, 57.0}) {
            roundedRectPath(cr, x - 4, y - 4, 8, 8, 1.5);
            outlined(cr, stoneMid, 1.2);
            circlePath(cr, x, y, 1.3);
            setColour(cr, goldLight);
            cairo_fill(cr);
        }
}

// The timber bridge: a deck of boards on a beam, an end resting on a post that runs down.
void paintBridge(cairo_t* cr, Rng& rng, int end) {
    double left = end < 0 ? 6 : -2, right = end > 0 ? 58 : 66;
    // The beam under the deck and the cross-bracing below it.
    cairo_rectangle(cr, left, 14, right - left, 7);
    setLinear(cr, 0, 14, 0, 21, {{0, timber}, {1, timberDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    if (end == 0) {
        cairo_move_to(cr, 4, 21);
        cairo_line_to(cr, 32, 34);
        cairo_line_to(cr, 60, 21);
        cairo_set_line_width(cr, 4.5);
        setColour(cr, inkColour);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        setColour(cr, timberDark);
        cairo_stroke(cr);
    } else {
        double px = end < 0 ? 14 : 50;
        cairo_rectangle(cr, px - 5, 18, 10, 48);
        setLinear(cr, px - 5, 0, px + 5, 0, {{0, timberLight}, {0.5, timber}, {1, timberDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_move_to(cr, px + (end < 0 ? 5 : -5), 44);
        cairo_line_to(cr, end < 0 ? 64 : 0, 21);
        cairo_set_line_width(cr, 4.5);
        setColour(cr, inkColour);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        setColour(cr, timberDark);
        cairo_stroke(cr);
    }
    // The deck: boards seen from the front, each a little different.
    for (double x = left; x < right; x += 8) {
        double w = std::min(8.0, right - x);
        double shade = rng.range(-0.08, 0.08);
        cairo_rectangle(cr, x, 2, w, 12);
        setLinear(cr, 0, 2, 0, 14, {{0, shadeRgb(timberLight, 1 + shade)}, {1, shadeRgb(timber, 1 + shade)}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, left, 2, right - left, 12);
    cairo_stroke(cr);
    setColour(cr, goldLight, 0.5);
    cairo_rectangle(cr, left + 1, 3, right - left - 2, 1.2);
    cairo_fill(cr);
}

// A bramble patch: thorny violet canes with rose berries over earth; standing in it hurts.
void paintBramble(cairo_t* cr, Rng& rng) {
    paintSoil(cr, rng, 0);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, 0, 64, 24);
    cairo_fill(cr);
    cairo_restore(cr);
    // A dark tangle filling the top of the cell, lower canes darker.
    for (int layer = 0; layer < 2; layer++) {
        for (int i = 0; i < 6; i++) {
            double x0 = i * 12 - 4 + rng.range(-2, 2), top = layer ? rng.range(4, 10) : rng.range(12, 18);
            cairo_move_to(cr, x0, 30);
            cairo_curve_to(cr, x0 + 2, top + 6, x0 + 10, top - 2, x0 + 16, top + 4);
            cairo_set_line_width(cr, 5.5);
            setColour(cr, inkColour);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 3);
            setColour(cr, layer ? mixRgb(duskViolet, duskRose, 0.35) : shadeRgb(duskViolet, 0.75));
            cairo_stroke(cr);
            // Thorns along the cane.
            for (double t = 0.25; t < 1; t += 0.25) {
                double u = 1 - t;
                double bx = u * u * u * x0 + 3 * u * u * t * (x0 + 2) + 3 * u * t * t * (x0 + 10) +
                            t * t * t * (x0 + 16);
                double by = u * u * u * 30 + 3 * u * u * t * (top + 6) + 3 * u * t * t * (top - 2) +
                            t * t * t * (top + 4);
                cairo_move_to(cr, bx - 2, by);
                cairo_line_to(cr, bx + 0.5, by - 5.5);
                cairo_line_to(cr, bx + 2, by);
                cairo_close_path(cr);
                outlined(cr, creamWhite, 0.8);
            }
        }
    }
    for (int i = 0; i < 5; i++) {
        double x = rng.range(6, 58), y = rng.range(8, 22);
        circlePath(cr, x, y, 2.2);
        outlined(cr, roseRed, 1);
        circlePath(cr, x - 0.7, y - 0.8, 0.7);
        setColour(cr, creamWhite, 0.8);
        cairo_fill(cr);
    }
    // Leaves and the earth's lip under the tangle.
    cairo_rectangle(cr, -1, 24, 66, 4);
    setColour(cr, inkColour);
    cairo_fill(cr);
    for (int i = 0; i < 6; i++) {
        double x = 5 + i * 11 + rng.range(-2, 2), y = 24 + rng.range(-3, 1);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(-0.8, 0.8));
        cairo_scale(cr, 1, 0.5);
        circlePath(cr, 0, 0, 4);
        cairo_restore(cr);
        fillAndOutline(cr, verge, inkColour, 1);
    }
}

// A weathered post from the cell's bottom up to `top`, lit on its left.
void post(cairo_t* cr, double cx, double top, double width) {
    cairo_rectangle(cr, cx - width / 2, top, width, 66 - top);
    setLinear(cr, cx - width / 2, 0, cx + width / 2, 0, {{0, timberLight}, {0.5, timber}, {1, timberDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void paintFence(cairo_t* cr, Rng& rng) {
    for (double y : {32.0, 47.0}) {
        cairo_move_to(cr, -2, y + rng.range(-1, 1));
        cairo_line_to(cr, 66, y + rng.range(-1, 1));
        cairo_line_to(cr, 66, y + 5);
        cairo_line_to(cr, -2, y + 5);
        cairo_close_path(cr);
        setLinear(cr, 0, y, 0, y + 5, {{0, timberLight}, {1, timberDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    for (double x : {16.0, 48.0}) {
        double top = 22 + rng.range(-2, 2);
        cairo_move_to(cr, x - 3.5, 66);
        cairo_line_to(cr, x - 3.5, top + 2);
        cairo_line_to(cr, x + 1, top);
        cairo_line_to(cr, x + 3.5, top + 3);
        cairo_line_to(cr, x + 3.5, 66);
        cairo_close_path(cr);
        setLinear(cr, x - 3.5, 0, x + 3.5, 0, {{0, timberLight}, {0.5, timber}, {1, timberDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// A lantern post: a tall post with an arm and a hanging iron lantern, dark (out) or lit.
void paintLanternPost(cairo_t* cr, bool lit) {
    post(cr, 20, 6, 7);
    cairo_move_to(cr, 20, 9);
    cairo_line_to(cr, 44, 9);
    cairo_set_line_width(cr, 4.5);
    setColour(cr, inkColour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, timber);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 9);
    cairo_line_to(cr, 20, 15);
    cairo_set_line_width(cr, 2);
    setColour(cr, inkColour);
    cairo_stroke(cr);
    if (lit) glow(cr, 40, 24, 22, goldLight, 0.55);
    // The lantern: a hook, a peaked cap, the glass and a base.
    cairo_move_to(cr, 40, 9);
    cairo_line_to(cr, 40, 13);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRectPath(cr, 34, 17, 12, 15, 2);
    if (lit)
        setLinear(cr, 0, 17, 0, 32, {{0, creamWhite}, {0.4, goldLight}, {1, emberOrange}});
    else
        setLinear(cr, 34, 17, 46, 32, {{0, mixRgb(steelBlue, iceBlue, 0.3)}, {0.5, slate}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_rectangle(cr, 39.4, 17, 1.2, 15);
    setColour(cr, lit ? goldDeep : inkColour, 0.8);
    cairo_fill(cr);
    if (!lit) { // a cold glint on the dead glass
        cairo_move_to(cr, 36, 20);
        cairo_line_to(cr, 36, 27);
        setColour(cr, iceBlue, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 32, 18);
    cairo_line_to(cr, 40, 12);
    cairo_line_to(cr, 48, 18);
    cairo_close_path(cr);
    outlined(cr, stoneMid, 1.5);
    roundedRectPath(cr, 33, 31, 14, 4, 1);
    outlined(cr, stoneMid, 1.3);
    if (lit) {
        glow(cr, 40, 25, 8, creamWhite, 0.8);
        setColour(cr, goldLight, 0.4);
        cairo_rectangle(cr, 16.5, 20, 2, 30);
        cairo_fill(cr);
    }
}

// The road sign: an arrow board pointing on, with a lantern painted on it.
void paintSign(cairo_t* cr) {
    post(cr, 28, 24, 6);
    cairo_move_to(cr, 6, 10);
    cairo_line_to(cr, 46, 10);
    cairo_line_to(cr, 58, 20);
    cairo_line_to(cr, 46, 30);
    cairo_line_to(cr, 6, 30);
    cairo_close_path(cr);
    setLinear(cr, 0, 10, 0, 30, {{0, mixRgb(creamWhite, dust, 0.25)}, {1, mixRgb(dust, timberLight, 0.5)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A little lantern and three dashes of road.
    roundedRectPath(cr, 12, 14, 7, 11, 1.5);
    outlined(cr, gold, 1.2);
    cairo_move_to(cr, 11, 14.5);
    cairo_line_to(cr, 15.5, 11.5);
    cairo_line_to(cr, 20, 14.5);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    for (double x : {25.0, 33.0, 41.0}) {
        cairo_rectangle(cr, x, 19, 5, 2.5);
        setColour(cr, duskViolet);
        cairo_fill(cr);
    }
    setColour(cr, creamWhite, 0.5);
    cairo_rectangle(cr, 9, 12, 34, 1.2);
    cairo_fill(cr);
}

// A milestone: a rounded stone with a carved lantern rune, moss at its foot.
void paintMilestone(cairo_t* cr, Rng& rng) {
    cairo_move_to(cr, 18, 66);
    cairo_line_to(cr, 18, 36);
    cairo_curve_to(cr, 18, 22, 46, 22, 46, 36);
    cairo_line_to(cr, 46, 66);
    cairo_close_path(cr);
    setLinear(cr, 18, 24, 46, 64, {{0, stoneLight}, {0.5, stoneMid}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    polygonPath(cr, 32, 40, 4, 6, 0);
    setColour(cr, stoneDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circlePath(cr, 32, 40, 1.8);
    setColour(cr, teal, 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, 22, 33);
    cairo_curve_to(cr, 24, 28, 30, 27, 34, 27);
    setColour(cr, creamWhite, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; i++)
        wrappedDot(cr, 18 + i * 8 + rng.range(-2, 2), 62, rng.range(3, 5), 2, verge, 1);
}

// A cart wheel leaning on its broken axle.
void paintWheel(cairo_t* cr, Rng&) {
    const double cx = 30, cy = 40, r = 21;
    cairo_move_to(cr, 40, 62);
    cairo_line_to(cr, 60, 50);
    cairo_set_line_width(cr, 6);
    setColour(cr, inkColour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    setColour(cr, timberDark);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r);
    cairo_set_line_width(cr, 8);
    setColour(cr, inkColour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    setLinear(cr, cx - r, cy - r, cx + r, cy + r, {{0, timberLight}, {0.6, timber}, {1, timberDark}});
    cairo_stroke(cr);
    for (int k = 0; k < 8; k++) {
        double a = k * pi / 4 + 0.2;
        cairo_move_to(cr, cx + std::cos(a) * 4, cy + std::sin(a) * 4);
        cairo_line_to(cr, cx + std::cos(a) * (r - 2), cy + std::sin(a) * (r - 2));
    }
    cairo_set_line_width(cr, 4);
    setColour(cr, inkColour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, timber);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, 5);
    outlined(cr, stoneMid, 1.5);
    cairo_arc(cr, cx, cy, r + 2.2, pi * 1.05, pi * 1.45);
    setColour(cr, goldLight, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void paintTuft(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 11; i++) {
        double x = 18 + i * 2.6 + rng.range(-1, 1), lean = (i - 5) * 1.6 + rng.range(-1, 1);
        double h = 12 + rng.range(0, 12) - std::abs(i - 5) * 1.2;
        cairo_move_to(cr, x - 1.8, 65);
        cairo_curve_to(cr, x + lean * 0.2, 62 - h * 0.4, x + lean * 0.5, 62 - h * 0.7, x + lean, 64 - h);
        cairo_curve_to(cr, x + lean * 0.5 + 1, 62 - h * 0.7, x + lean * 0.2 + 1, 62 - h * 0.4, x + 1.8, 65);
        cairo_close_path(cr);
        fillAndOutline(cr, i % 3 ? verge : vergeLight, inkColour, 0.9);
    }
}

void paintFlowers(cairo_t* cr, Rng& rng) {
    paintTuft(cr, rng);
    for (int i = 0; i < 4; i++) {
        double x = 16 + i * 10 + rng.range(-2, 2), y = 44 + rng.range(-6, 6);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-2, 2), 64);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Rgb petal = i % 2 ? mixRgb(duskViolet, creamWhite, 0.35) : mixRgb(duskRose, gold, 0.3);
        for (int k = 0; k < 5; k++) {
            double a = k * 2 * pi / 5 - pi / 2;
            circlePath(cr, x + std::cos(a) * 2.6, y + std::sin(a) * 2.6, 2);
            fillAndOutline(cr, petal, inkColour, 0.8);
        }
        circlePath(cr, x, y, 1.4);
        setColour(cr, goldLight);
        cairo_fill(cr);
    }
}

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"road", [](cairo_t* cr, Rng& r) { paintRoad(cr, r, 0); }},
        {"road-left", [](cairo_t* cr, Rng& r) { paintRoad(cr, r, -1); }},
        {"road-right", [](cairo_t* cr, Rng& r) { paintRoad(cr, r, 1); }},
        {"soil", [](cairo_t* cr, Rng& r) { paintSoil(cr, r, 0); }},
        {"soil-stones", [](cairo_t* cr, Rng& r) { paintSoil(cr, r, 3); }},
        {"soil-roots", [](cairo_t* cr, Rng& r) { paintSoilRoots(cr, r, false); }},
        {"soil-relic", [](cairo_t* cr, Rng& r) { paintSoilRoots(cr, r, true); }},
        {"soil-deep", [](cairo_t* cr, Rng& r) { paintSoil(cr, r, 0); }},
        {"soil-left", [](cairo_t* cr, Rng& r) { paintSoilSide(cr, r, true); }},
        {"soil-right", [](cairo_t* cr, Rng& r) { paintSoilSide(cr, r, false); }},
        {"turf", paintTurf},
        {"wall", paintWall},
        {"crate", paintCrate},
        {"bridge-left", [](cairo_t* cr, Rng& r) { paintBridge(cr, r, -1); }},
        {"bridge", [](cairo_t* cr, Rng& r) { paintBridge(cr, r, 0); }},
        {"bridge-right", [](cairo_t* cr, Rng& r) { paintBridge(cr, r, 1); }},
        {"bramble", paintBramble},
        {"fence", paintFence},
        {"post-dark", [](cairo_t* cr, Rng&) { paintLanternPost(cr, false); }},
        {"post-lit", [](cairo_t* cr, Rng&) { paintLanternPost(cr, true); }},
        {"sign", [](cairo_t* cr, Rng&) { paintSign(cr); }},
        {"milestone", paintMilestone},
        {"wheel", paintWheel},
        {"tuft", paintTuft},
        {"flowers", paintFlowers},
    };
    return table;
}

} // namespace

int buildStage1Tiles(BuildContext& context) {
    return paintStageTileSheet(context, "1", sheetWidth, sheetHeight, painters(), 0x1D05Cu);
}
