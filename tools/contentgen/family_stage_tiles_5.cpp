// The Starlit Aqueduct's tile sheet 2/action/stage/c5.gif: 1024×256, 16 tiles of 64×64 a row,
// keyed. Each tile of content/stages/5/tiles.txt is drawn at the cell its code gives (x = code % 16
// × 64, y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent.
// Moonlit stone in ice blue and steel blue with cream light, painted bright enough to read under
// the stage's blue wash. Masonry repeats seamlessly side by side and one above the other; walking
// surfaces are the top edge of the cell. Light from the upper left, violet ink outlines.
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

const Rgb stoneLight = mixRgb(iceBlue, creamWhite, 0.25);
const Rgb stoneMid = mixRgb(iceBlue, steelBlue, 0.45);
const Rgb stoneDark = mixRgb(steelBlue, slate, 0.35);
const Rgb mortar = mixRgb(slate, inkColour, 0.3);
const Rgb waterDeep = mixRgb(nightBlue, nightDeep, 0.4);
const Rgb waterMid = hexRgb(0x2E4C8E);
const Rgb woodDark = shadeRgb(mixRgb(goldDeep, slate, 0.45), 0.8);
const Rgb wood = mixRgb(goldDeep, steelBlue, 0.35);
const Rgb iron = mixRgb(slate, steelBlue, 0.35);

// A rounded block with a bevel: lit on the upper left, shaded on the lower right.
void bevelBlock(cairo_t* cr, double x, double y, double w, double h, double shade) {
    roundedRectPath(cr, x, y, w, h, 2.5);
    setLinear(cr, x, y, x + w * 0.5, y + h,
              {{0, shadeRgb(stoneLight, shade)}, {0.5, shadeRgb(stoneMid, shade)}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.45);
    cairo_rectangle(cr, x + 3, y + 1.6, w - 6, 1.2);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 1.6, y + 3, 1.2, h - 6);
    cairo_fill(cr);
}

// Ashlar in two courses of 32 pixels, the lower one offset by half a block; `wear` adds cracks
// and frost lichen.
void masonry(cairo_t* cr, Rng& rng, int wear) {
    setColour(cr, mortar);
    cairo_paint(cr);
    for (int course = 0; course < 2; course++) {
        double y = course * 32;
        for (double x = course ? -16 : 0; x < 64; x += 32)
            bevelBlock(cr, x + 1.5, y + 1.5, 29, 29, 1 + rng.range(-0.07, 0.05));
    }
    for (int i = 0; i < 6; i++) { // small pits in the stone
        circlePath(cr, rng.range(4, 60), rng.range(4, 60), rng.range(0.8, 1.6));
        setColour(cr, stoneDark, 0.7);
        cairo_fill(cr);
    }
    for (int i = 0; i < wear; i++) {
        double x = rng.range(8, 56), y = rng.range(6, 40);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-6, 6), y + 8);
        cairo_line_to(cr, x + rng.range(-8, 8), y + 16);
        setColour(cr, inkColour, 0.7);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        for (int k = 0; k < 5; k++) { // lichen of frost along the joint
            circlePath(cr, x + rng.range(-6, 6), (i % 2 ? 31 : 63) + rng.range(-2, 1), rng.range(1.2, 2.4));
            setColour(cr, k % 2 ? teal : tealLight, 0.75);
            cairo_fill(cr);
        }
    }
}

// A mason's mark cut into one block of the masonry: the aqueduct's sign, three waves under a
// star, its grooves catching the teal of the water's light.
void masonryMark(cairo_t* cr, Rng& rng) {
    masonry(cr, rng, 0);
    const double cx = 16, cy = 16;
    for (int i = 0; i < 3; i++) {
        double y = cy + 1 + i * 5;
        for (int pass = 0; pass < 2; pass++) { // the groove's shadow, then its lit lower edge
            cairo_move_to(cr, cx - 9, y + pass);
            for (double x = -9; x <= 9; x += 1)
                cairo_line_to(cr, cx + x, y + pass + 1.6 * std::sin(x / 9 * 2 * pi));
            setColour(cr, pass == 0 ? inkColour : tealLight, pass == 0 ? 0.8 : 0.9);
            cairo_set_line_width(cr, pass == 0 ? 1.6 : 0.9);
            cairo_stroke(cr);
        }
    }
    starPath(cr, cx, cy - 7, 4, 4.5, 1.6, 0);
    fillAndOutline(cr, tealLight, inkColour, 1);
}

// The side face of a block at the left (lit) or the right (shaded) edge of the cell.
void sideFace(cairo_t* cr, bool left, double fromY) {
    double x = left ? 0 : 64, inward = left ? 1 : -1;
    setLinear(cr, x, 0, x + inward * 14, 0,
              {{0, left ? creamWhite : inkColour, left ? 0.55 : 0.6}, {1, stoneMid, 0}});
    cairo_rectangle(cr, left ? 0 : 50, fromY, 14, 64 - fromY);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, left ? 0 : 61.5, fromY, 2.5, 64 - fromY);
    cairo_fill(cr);
}

// The coping: a slab course on top of the masonry, its bright top edge the walking surface.
void coping(cairo_t* cr, Rng& rng, int end) {
    masonry(cr, rng, 0);
    double left = end < 0 ? 1 : -3, right = end > 0 ? 63 : 67;
    // The slabs' shadow on the masonry and the dentils under the overhang.
    setColour(cr, inkColour, 0.45);
    cairo_rectangle(cr, left, 20, right - left, 6);
    cairo_fill(cr);
    for (double x = 4; x < 64; x += 12) {
        if ((end < 0 && x < 8) || (end > 0 && x > 56)) continue;
        cairo_rectangle(cr, x, 20, 6, 5);
        outlined(cr, stoneMid, 1);
    }
    for (double x : {0.0, 32.0}) {
        double l = std::max(left, x - 1), r = std::min(right, x + 33);
        roundedRectPath(cr, l, 1, r - l, 18, 2.5);
        setLinear(cr, 0, 1, 0, 19, {{0, stoneLight}, {0.55, stoneMid}, {1, stoneDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    setColour(cr, creamWhite, 0.85);
    cairo_rectangle(cr, left + 2, 2.2, right - left - 4, 1.6);
    cairo_fill(cr);
    // Moonlit wear on the slab tops.
    for (int i = 0; i < 4; i++) {
        double x = rng.range(left + 6, right - 8);
        cairo_move_to(cr, x, 8 + rng.range(0, 5));
        cairo_line_to(cr, x + rng.range(3, 7), 9 + rng.range(0, 5));
        setColour(cr, stoneDark, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    if (end != 0) sideFace(cr, end < 0, 20);
    if (end != 0) { // the slab's end face
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, end < 0 ? 0 : 63, 0, 1, 20);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// The inside of an arch: the night beyond, a few stars and the water's glimmer at its foot.
void archInside(cairo_t* cr, Rng& rng) {
    setLinear(cr, 0, 0, 0, 64,
              {{0, mixRgb(nightBlue, nightDeep, 0.3)}, {1, mixRgb(nightBlue, steelBlue, 0.35)}});
    cairo_paint(cr);
    for (int i = 0; i < 7; i++)
        glint(cr, rng.range(4, 60), rng.range(4, 40), rng.range(1.5, 3), creamWhite, rng.range(0.5, 0.9));
    for (int i = 0; i < 4; i++) {
        double y = 48 + i * 4;
        setColour(cr, iceBlue, 0.25 + i * 0.08);
        cairo_rectangle(cr, rng.range(0, 24), y, rng.range(14, 36), 1.2);
        cairo_fill(cr);
    }
}

// One half of a round arch two tiles wide (the circle's centre on the pair's middle line).
// `crown` draws the upper row (the ring of voussoirs over the opening), otherwise the opening's
// straight sides down to the water.
void arch(cairo_t* cr, Rng& rng, bool leftHalf, bool crown) {
    masonry(cr, rng, 0);
    const double cx = leftHalf ? 64 : 0, cy = crown ? 72 : 8, radius = 54, ring = 12;
    cairo_save(cr);
    if (crown) {
        cairo_arc(cr, cx, cy, radius, pi, 2 * pi);
        cairo_line_to(cr, cx + radius, 70);
        cairo_line_to(cr, cx - radius, 70);
    } else {
        cairo_arc(cr, cx, cy, radius, pi, 2 * pi);
        cairo_line_to(cr, cx + radius, 70);
        cairo_line_to(cr, cx - radius, 70);
    }
    cairo_close_path(cr);
    cairo_clip(cr);
    archInside(cr, rng);
    cairo_restore(cr);
    if (crown) {
        // The voussoirs: wedge stones around the opening, lit where the moon reaches them.
        for (int i = 0; i <= 8; i++) {
            double a0 = pi + i * pi / 9, a1 = a0 + pi / 9;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, radius + ring, a0, a1);
            cairo_arc_negative(cr, cx, cy, radius, a1, a0);
            cairo_close_path(cr);
            double lit = 1 - 0.25 * std::fabs(std::cos((a0 + a1) / 2 - pi * 1.25));
            setColour(cr, shadeRgb(mixRgb(stoneLight, stoneMid, 0.4), lit));
            cairo_fill_preserve(cr);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, radius + 1, pi * 1.05, pi * 1.45);
        setColour(cr, creamWhite, 0.55);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else {
        // The opening's jambs: ink edge and the shade the arch throws inside.
        double jamb = leftHalf ? cx - radius : cx + radius;
        setColour(cr, inkColour);
        cairo_rectangle(cr, jamb - 1.2, 0, 2.4, 64);
        cairo_fill(cr);
        setLinear(cr, jamb, 0, jamb + (leftHalf ? 10 : -10), 0, {{0, inkColour, 0.5}, {1, inkColour, 0}});
        cairo_rectangle(cr, std::min(jamb, jamb + (leftHalf ? 10 : -10)), 0, 10, 64);
        cairo_fill(cr);
    }
}

// The pier between two arches: masonry with a pilaster, a moonlit band on its left.
void pier(cairo_t* cr, Rng& rng) {
    masonry(cr, rng, 0);
    setLinear(cr, 14, 0, 50, 0, {{0, creamWhite, 0.25}, {0.4, creamWhite, 0}, {1, inkColour, 0.35}});
    cairo_rectangle(cr, 14, 0, 36, 64);
    cairo_fill(cr);
    setColour(cr, inkColour, 0.9);
    cairo_rectangle(cr, 13, 0, 1.5, 64);
    cairo_rectangle(cr, 49.5, 0, 1.5, 64);
    cairo_fill(cr);
}

// Water: a moonlit surface near the top of the cell over the deep, stars broken in the ripples.
void water(cairo_t* cr, Rng& rng) {
    const double surface = 10;
    cairo_move_to(cr, -2, surface);
    for (double x = -2; x <= 66; x += 2)
        cairo_line_to(cr, x, surface + 1.6 * std::sin(2 * pi * x / 32));
    cairo_line_to(cr, 66, 66);
    cairo_line_to(cr, -2, 66);
    cairo_close_path(cr);
    setLinear(cr, 0, surface, 0, 64,
              {{0, waterMid}, {0.5, mixRgb(waterMid, waterDeep, 0.6)}, {1, waterDeep}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 9; i++) { // ripple lines, repeating every 64 pixels
        double y = surface + 6 + i * 5.5, x = std::fmod(i * 23.0, 64);
        for (double dx : {-64.0, 0.0}) {
            cairo_move_to(cr, x + dx, y);
            cairo_curve_to(cr, x + dx + 8, y - 1.5, x + dx + 16, y + 1.5, x + dx + 26 - i, y);
        }
        setColour(cr, iceBlue, 0.5 - i * 0.04);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 5; i++) // stars broken on the water
        glint(cr, rng.range(4, 60), rng.range(surface + 8, 58), rng.range(1.5, 3.2), creamWhite, 0.75);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, surface);
    for (double x = -2; x <= 66; x += 2)
        cairo_line_to(cr, x, surface + 1.6 * std::sin(2 * pi * x / 32));
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    setColour(cr, tealLight, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The basin's floor: a slab under a film of still water that holds a second, paler sky.
void mirror(cairo_t* cr, Rng& rng) {
    masonry(cr, rng, 0);
    cairo_rectangle(cr, -2, 1, 68, 22);
    setLinear(cr, 0, 1, 0, 23,
              {{0, mixRgb(iceBlue, creamWhite, 0.4)}, {0.35, iceBlue}, {1, mixRgb(iceBlue, steelBlue, 0.6)}});
    cairo_fill(cr);
    for (int i = 0; i < 4; i++) { // the reflected stars
        glint(cr, rng.range(6, 58), rng.range(8, 20), rng.range(1.6, 2.8), nightBlue, 0.8);
    }
    for (double y : {7.0, 13.0, 18.0}) {
        setColour(cr, creamWhite, 0.6);
        cairo_rectangle(cr, rng.range(0, 20), y, rng.range(16, 40), 1);
        cairo_fill(cr);
    }
    setColour(cr, inkColour);
    cairo_rectangle(cr, -2, 0, 68, 1.8);
    cairo_rectangle(cr, -2, 22.5, 68, 2);
    cairo_fill(cr);
    setColour(cr, creamWhite);
    cairo_rectangle(cr, -2, 2, 68, 1.2);
    cairo_fill(cr);
}

// The sluice gate: upright boards bound with iron between stone jambs; repeats downwards.
void sluice(cairo_t* cr, Rng& rng) {
    setColour(cr, mortar);
    cairo_paint(cr);
    for (double x = 8; x < 56; x += 12) {
        cairo_rectangle(cr, x + 0.5, -2, 11, 68);
        setLinear(cr, x, 0, x + 12, 0, {{0, mixRgb(wood, creamWhite, 0.2)}, {0.4, wood}, {1, woodDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 4 + rng.range(-1, 1), 0);
        cairo_line_to(cr, x + 5 + rng.range(-1, 1), 64);
        setColour(cr, woodDark, 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    for (double y : {14.0, 46.0}) {
        cairo_rectangle(cr, 6, y, 52, 7);
        outlined(cr, iron, 1.3);
        setColour(cr, iceBlue, 0.6);
        cairo_rectangle(cr, 7, y + 1, 50, 1.2);
        cairo_fill(cr);
        for (double x = 12; x < 56; x += 12) {
            circlePath(cr, x, y + 3.5, 1.6);
            outlined(cr, stoneLight, 0.8);
        }
    }
    for (bool left : {true, false}) { // the stone jambs
        double x = left ? 0 : 56;
        cairo_rectangle(cr, x, -2, 8, 68);
        setLinear(cr, x, 0, x + 8, 0, {{0, left ? stoneLight : stoneMid}, {1, left ? stoneMid : stoneDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Shards of broken mirror-glass set in the coping: they cut whoever stands on them.
void glassShards(cairo_t* cr, Rng& rng) {
    coping(cr, rng, 0);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, 0, 64, 12);
    cairo_fill(cr);
    cairo_restore(cr);
    setColour(cr, roseRed);
    cairo_rectangle(cr, -1, 12, 66, 4);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, -1, 11, 66, 1.5);
    cairo_rectangle(cr, -1, 16, 66, 1.5);
    cairo_fill(cr);
    const double tips[][3] = {{3, 2, 12}, {14, 7, 1}, {25, 18, 5}, {36, 29, 0}, {46, 40, 6}, {58, 52, 2}};
    for (const auto& t : tips) {
        double l = t[1] - 5, r = t[0] + 4;
        cairo_move_to(cr, l, 13);
        cairo_line_to(cr, t[0] + rng.range(-1.5, 1.5), t[2]);
        cairo_line_to(cr, r, 13);
        cairo_close_path(cr);
        setLinear(cr, l, t[2], r, 13, {{0, creamWhite}, {0.45, iceBlue}, {1, teal}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_move_to(cr, (l + t[0]) / 2 + 1, (t[2] + 13) / 2);
        cairo_line_to(cr, t[0] - 0.5, t[2] + 3);
        setColour(cr, creamWhite, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    glint(cr, 37, 3, 4, creamWhite, 0.9);
}

// A water channel let into the coping, flowing right (dir 1) or left (−1); end −1 closes it on
// the left with a stone lip, 1 on the right.
void channel(cairo_t* cr, Rng& rng, int dir, int end) {
    coping(cr, rng, 0);
    double l = end < 0 ? 10 : -2, r = end > 0 ? 54 : 66;
    cairo_rectangle(cr, l, 4, r - l, 13);
    setLinear(cr, 0, 4, 0, 17, {{0, mixRgb(iceBlue, waterMid, 0.4)}, {1, waterMid}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, l, 4, r - l, 13);
    cairo_clip(cr);
    for (double x = 4; x < 72; x += 16) { // ripples shaped like arrows along the flow
        double tip = x + dir * 5, back = x - dir * 3;
        cairo_move_to(cr, back, 6.5);
        cairo_line_to(cr, tip, 10.5);
        cairo_line_to(cr, back, 14.5);
        setColour(cr, creamWhite, 0.85);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        setColour(cr, tealLight, 0.8);
        cairo_rectangle(cr, x + 5, 8 + std::fmod(x, 3), 5, 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, l, 3, r - l, 1.6);
    cairo_rectangle(cr, l, 16.4, r - l, 1.6);
    cairo_fill(cr);
    if (end != 0) { // the lip, with a bronze spout where the water comes in or goes out
        double x = end < 0 ? l : r;
        setColour(cr, inkColour);
        cairo_rectangle(cr, x - 1, 3, 2, 15);
        cairo_fill(cr);
        double sx = end < 0 ? 6 : 58;
        circlePath(cr, sx, 10.5, 4);
        outlined(cr, gold, 1.2);
        circlePath(cr, sx, 10.5, 1.6);
        setColour(cr, inkColour);
        cairo_fill(cr);
    }
}

// A stone ledge on corbels: a floor jumped up through from below.
void ledge(cairo_t* cr, Rng& rng, int end) {
    double left = end < 0 ? 4 : -3, right = end > 0 ? 60 : 67;
    if (end != 0) { // a stepped corbel under the end: two courses narrowing downwards
        double mid = end < 0 ? 22 : 42;
        for (int step = 0; step < 2; step++) {
            double w = step == 0 ? 26 : 16, y = 16 + step * 8;
            roundedRectPath(cr, mid - w / 2, y, w, 8.5, 2);
            setLinear(cr, mid - w / 2, y, mid + w / 2, y + 8, {{0, stoneMid}, {1, stoneDark}});
            cairo_fill_preserve(cr);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            setColour(cr, creamWhite, 0.4);
            cairo_rectangle(cr, mid - w / 2 + 2, y + 1.2, w - 4, 1);
            cairo_fill(cr);
        }
        // The rune's light dripping from the corbel's foot.
        glow(cr, mid, 34, 7, tealLight, 0.6);
        polygonPath(cr, mid, 35, 4, 3, 0);
        outlined(cr, tealLight, 1);
    }
    roundedRectPath(cr, left, 2, right - left, 15, end == 0 ? 0 : 3);
    setLinear(cr, 0, 2, 0, 17, {{0, stoneLight}, {0.6, stoneMid}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.85);
    cairo_rectangle(cr, left + 3, 3.2, right - left - 6, 1.4);
    cairo_fill(cr);
    for (int i = 0; i < 2; i++) {
        double x = rng.range(left + 8, right - 10);
        cairo_move_to(cr, x, 9);
        cairo_line_to(cr, x + 5, 11);
        setColour(cr, stoneDark, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // A teal rune on each end stone shows the way up.
    if (end != 0) {
        double x = end < 0 ? 14 : 50;
        cairo_move_to(cr, x - 3, 12);
        cairo_line_to(cr, x, 7);
        cairo_line_to(cr, x + 3, 12);
        setColour(cr, tealLight, 0.95);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

// The balustrade along the decks: a handrail over turned balusters, standing on the cell's
// bottom edge; `broken` leaves a gap and a fallen baluster.
void rail(cairo_t* cr, Rng& rng, bool broken) {
    for (double x = 4; x < 64; x += 16) {
        if (broken && x > 30 && x < 50) continue;
        double bx = x + 2;
        cairo_move_to(cr, bx, 34);
        cairo_curve_to(cr, bx - 5, 42, bx - 5, 50, bx - 2, 58);
        cairo_line_to(cr, bx - 3, 64);
        cairo_line_to(cr, bx + 7, 64);
        cairo_line_to(cr, bx + 6, 58);
        cairo_curve_to(cr, bx + 9, 50, bx + 9, 42, bx + 4, 34);
        cairo_close_path(cr);
        setLinear(cr, bx - 5, 0, bx + 9, 0, {{0, stoneLight}, {0.5, stoneMid}, {1, stoneDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    double l = -2, r = broken ? 30 : 66;
    for (int piece = 0; piece < (broken ? 2 : 1); piece++) {
        if (piece == 1) l = 48, r = 66;
        roundedRectPath(cr, l, 27, r - l, 8, piece == 0 && broken ? 2 : 0);
        setLinear(cr, 0, 27, 0, 35, {{0, stoneLight}, {1, stoneDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        setColour(cr, creamWhite, 0.8);
        cairo_rectangle(cr, l + 2, 28.2, r - l - 4, 1.2);
        cairo_fill(cr);
    }
    if (broken) { // the fallen baluster lying on the deck
        cairo_save(cr);
        cairo_translate(cr, 40, 60);
        cairo_rotate(cr, -0.15 + rng.range(-0.05, 0.05));
        roundedRectPath(cr, -12, -3.5, 24, 7, 3);
        cairo_restore(cr);
        outlined(cr, stoneMid, 1.3);
    }
}

// A lamp post whose lantern still holds a small cold flame.
void lamp(cairo_t* cr) {
    glow(cr, 32, 18, 22, tealLight, 0.45);
    cairo_rectangle(cr, 29.5, 28, 5, 34);
    setLinear(cr, 29, 0, 35, 0, {{0, steelBlue}, {1, slate}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    roundedRectPath(cr, 24, 56, 16, 8, 2);
    outlined(cr, stoneMid, 1.3);
    // The lantern: a little glass house with a roof.
    cairo_rectangle(cr, 25, 10, 14, 16);
    setRadial(cr, 32, 19, 1, 10, {{0, creamWhite}, {0.4, tealLight}, {1, teal}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 32, 11);
    cairo_line_to(cr, 32, 25);
    cairo_move_to(cr, 25, 18);
    cairo_line_to(cr, 39, 18);
    setColour(cr, inkColour, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 22, 10);
    cairo_line_to(cr, 32, 3);
    cairo_line_to(cr, 42, 10);
    cairo_close_path(cr);
    outlined(cr, iron, 1.4);
    cairo_rectangle(cr, 23, 26, 18, 3);
    outlined(cr, iron, 1.2);
}

// A milestone with a teal arrow: the road goes on to the right.
void waymark(cairo_t* cr) {
    cairo_move_to(cr, 18, 64);
    cairo_line_to(cr, 18, 34);
    cairo_curve_to(cr, 18, 24, 46, 24, 46, 34);
    cairo_line_to(cr, 46, 64);
    cairo_close_path(cr);
    setLinear(cr, 18, 26, 46, 64, {{0, stoneLight}, {0.5, stoneMid}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 44);
    cairo_line_to(cr, 36, 44);
    cairo_line_to(cr, 36, 39);
    cairo_line_to(cr, 42, 46);
    cairo_line_to(cr, 36, 53);
    cairo_line_to(cr, 36, 48);
    cairo_line_to(cr, 24, 48);
    cairo_close_path(cr);
    outlined(cr, tealLight, 1);
    setColour(cr, creamWhite, 0.7);
    cairo_rectangle(cr, 20, 34, 1.3, 26);
    cairo_fill(cr);
}

// The signpost at the far end: a board with a bell and an arrow, the belfry is that way.
void belfrySign(cairo_t* cr) {
    cairo_rectangle(cr, 29, 20, 6, 44);
    setLinear(cr, 29, 0, 35, 0, {{0, wood}, {1, woodDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, 6, 8);
    cairo_line_to(cr, 48, 8);
    cairo_line_to(cr, 60, 19);
    cairo_line_to(cr, 48, 30);
    cairo_line_to(cr, 6, 30);
    cairo_close_path(cr);
    setLinear(cr, 6, 8, 60, 30, {{0, creamWhite}, {1, mixRgb(creamWhite, gold, 0.3)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The bell.
    cairo_move_to(cr, 20, 13);
    cairo_curve_to(cr, 14, 13, 15, 21, 12, 25);
    cairo_line_to(cr, 30, 25);
    cairo_curve_to(cr, 27, 21, 28, 13, 22, 13);
    cairo_close_path(cr);
    outlined(cr, gold, 1.2);
    circlePath(cr, 21, 26.5, 2);
    outlined(cr, goldDeep, 1);
    for (double x : {36.0, 44.0}) { // two chevrons onward
        cairo_move_to(cr, x, 13);
        cairo_line_to(cr, x + 5, 19);
        cairo_line_to(cr, x, 25);
        setColour(cr, tealDeep);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
}

// Reeds at the water's edge, with two seed heads.
void reeds(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 9; i++) {
        double x = 8 + i * 6 + rng.range(-2, 2), lean = rng.range(-8, 8), top = rng.range(14, 36);
        cairo_move_to(cr, x - 1.5, 64);
        cairo_curve_to(cr, x, 50, x + lean * 0.5, top + 10, x + lean, top);
        cairo_curve_to(cr, x + lean * 0.5 + 1.5, top + 10, x + 2, 50, x + 1.5, 64);
        cairo_close_path(cr);
        outlined(cr, i % 2 ? mixRgb(teal, leafDeep, 0.4) : mixRgb(tealLight, teal, 0.5), 1);
    }
    for (double x : {22.0, 44.0}) {
        roundedRectPath(cr, x - 2.5, 16 + (x > 30 ? 6 : 0), 5, 12, 2.5);
        outlined(cr, goldDeep, 1);
    }
}

using Painter = std::function<void(cairo_t*, Rng&)>;

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"coping", [](cairo_t* cr, Rng& r) { coping(cr, r, 0); }},
        {"coping-left", [](cairo_t* cr, Rng& r) { coping(cr, r, -1); }},
        {"coping-right", [](cairo_t* cr, Rng& r) { coping(cr, r, 1); }},
        {"masonry", [](cairo_t* cr, Rng& r) { masonry(cr, r, 0); }},
        {"masonry-worn", [](cairo_t* cr, Rng& r) { masonry(cr, r, 2); }},
        {"masonry-mark", [](cairo_t* cr, Rng& r) { masonryMark(cr, r); }},
        {"masonry-left", [](cairo_t* cr, Rng& r) { masonry(cr, r, 0), sideFace(cr, true, 0); }},
        {"masonry-right", [](cairo_t* cr, Rng& r) { masonry(cr, r, 0), sideFace(cr, false, 0); }},
        {"pier", [](cairo_t* cr, Rng& r) { pier(cr, r); }},
        {"arch-left", [](cairo_t* cr, Rng& r) { arch(cr, r, true, true); }},
        {"arch-right", [](cairo_t* cr, Rng& r) { arch(cr, r, false, true); }},
        {"arch-open-left", [](cairo_t* cr, Rng& r) { arch(cr, r, true, false); }},
        {"arch-open-right", [](cairo_t* cr, Rng& r) { arch(cr, r, false, false); }},
        {"water", [](cairo_t* cr, Rng& r) { water(cr, r); }},
        {"mirror", [](cairo_t* cr, Rng& r) { mirror(cr, r); }},
        {"sluice", [](cairo_t* cr, Rng& r) { sluice(cr, r); }},
        {"glass", [](cairo_t* cr, Rng& r) { glassShards(cr, r); }},
        {"current-left", [](cairo_t* cr, Rng& r) { channel(cr, r, 1, -1); }},
        {"current", [](cairo_t* cr, Rng& r) { channel(cr, r, 1, 0); }},
        {"current-right", [](cairo_t* cr, Rng& r) { channel(cr, r, 1, 1); }},
        {"backflow-left", [](cairo_t* cr, Rng& r) { channel(cr, r, -1, -1); }},
        {"backflow", [](cairo_t* cr, Rng& r) { channel(cr, r, -1, 0); }},
        {"backflow-right", [](cairo_t* cr, Rng& r) { channel(cr, r, -1, 1); }},
        {"ledge-left", [](cairo_t* cr, Rng& r) { ledge(cr, r, -1); }},
        {"ledge", [](cairo_t* cr, Rng& r) { ledge(cr, r, 0); }},
        {"ledge-right", [](cairo_t* cr, Rng& r) { ledge(cr, r, 1); }},
        {"rail", [](cairo_t* cr, Rng& r) { rail(cr, r, false); }},
        {"rail-broken", [](cairo_t* cr, Rng& r) { rail(cr, r, true); }},
        {"lamp", [](cairo_t* cr, Rng&) { lamp(cr); }},
        {"waymark", [](cairo_t* cr, Rng&) { waymark(cr); }},
        {"sign-belfry", [](cairo_t* cr, Rng&) { belfrySign(cr); }},
        {"reeds", [](cairo_t* cr, Rng& r) { reeds(cr, r); }},
    };
    return table;
}

} // namespace

int buildStage5Tiles(BuildContext& context) {
    return paintStageTileSheet(context, "5", sheetWidth, sheetHeight, painters(), 0);
}
