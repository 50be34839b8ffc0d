// The stage-title pictures of stages 0 to 4: the Violet Gate, the Dusk Road, the Gilded Bazaar,
// the Teal Hollow and the Ember Spires.
#include <cmath>

#include "tools/contentgen/family_stage_title_art.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"
#include "tools/contentgen/stage_scenery.h"

namespace {
// Paints the title pictures of stages 0 to 4, plus the falling stone and the snow crystal that the
// painters of the later stages can also call. Each painter seeds its own Rng with a fixed number
// and works from back to front: sky, distant shapes, the main subject, then drifting lights or
// petals. The order of statements is therefore the depth of the scene. Random values come from one
// sequence per picture, so adding, removing or moving a draw also changes the random shapes after
// it.
const double pi = 3.14159265358979323846;
const double W = stageTitleArtWidth, H = stageTitleArtHeight;

// An ink-outlined stone block with a lit top edge.
void stoneBlock(cairo_t* cr, double x, double y, double w, double h, Rgb stone) {
    // The gradient runs from the block's own top to its own bottom, so blocks of different heights
    // get the same full range from light to dark.
    cairo_rectangle(cr, x, y, w, h);
    setLinear(cr, 0, y, 0, y + h, {{0, shadeRgb(stone, 1.25)}, {1, shadeRgb(stone, 0.7)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.25);
    // The highlight is inset by 1 because the 1.5-wide outline reaches 0.75 into the block;
    // starting at the edge would wash out the ink.
    cairo_rectangle(cr, x + 1, y + 1, w - 2, 1.5);
    cairo_fill(cr);
}
} // namespace

void titleArtStarStone(cairo_t* cr, double x, double y, double size, double angle, Rgb core, Rgb trail) {
    // (dx, dy) is the unit direction of travel, and the trail extends the opposite way for 7
    // sizes. At (58, 92) with size 6 and angle 2.2 the stone falls down and to the left, and its
    // trail ends near (82.7, 58).
    double dx = std::cos(angle), dy = std::sin(angle);
    cairo_new_path(cr);
    // The trail is a triangle whose wide end lies across the stone, 0.8 of its size to either
    // side; (-dy, dx) is the direction turned by a right angle.
    cairo_move_to(cr, x - dy * size * 0.8, y + dx * size * 0.8);
    cairo_line_to(cr, x - dx * size * 7, y - dy * size * 7);
    cairo_line_to(cr, x + dy * size * 0.8, y - dx * size * 0.8);
    cairo_close_path(cr);
    // The gradient follows the trail's axis, so the colour has faded to nothing exactly at the
    // point.
    setLinear(cr, x, y, x - dx * size * 7, y - dy * size * 7, {{0, trail, 0.85}, {1, trail, 0}});
    cairo_fill(cr);
    glow(cr, x, y, size * 2.6, trail, 0.5);
    // Dividing by 2 * pi turns the angle from radians into a fraction of a full turn: 2.2 becomes
    // about 0.35. The stone is drawn last so that it hides the trail's wide end.
    polygonPath(cr, x, y, 5, size, angle / (2 * pi));
    fillAndOutline(cr, core, inkColour, 1.2);
}

void titleArtCrystal(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
    setColour(cr, colour, alpha);
    // The line width follows the radius but never drops below 1, which keeps small crystals
    // visible: r = 16 gives 1.92, while anything under about 8.3 gets 1.
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 6; k++) {
        double a = k * pi / 3;
        double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        // Each arm carries two pairs of side branches, at half and three quarters of its length, a
        // quarter of the radius long and turned 0.8 radians to either side.
        for (double t : {0.5, 0.75}) {
            double bx = cx + r * t * std::cos(a), by = cy + r * t * std::sin(a);
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + r * 0.25 * std::cos(a + side * 0.8),
                              by + r * 0.25 * std::sin(a + side * 0.8));
            }
        }
    }
    // The whole crystal is one path with a single stroke. With alpha below 1, separate strokes
    // would show darker or brighter spots wherever lines cross.
    cairo_stroke(cr);
}

// A broken sky-road of stone slabs drifting in the violet void, the Violet Gate standing on the
// last of them with teal glyphs, star-stones falling past.
void paintTitleArtVioletGate(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0x5A17E0);
    skyGradient(c, {nightDeep, hexRgb(0x2A1252), duskViolet, hexRgb(0x8A2F8C)}, H);
    wrappedGlows(cr, rng, W, 5, 40, 220, 40, 90, hexRgb(0xC04FD0), 0.22);
    starfield(cr, rng, 110, 0, 0, W, H, creamWhite, false);
    // The gate: two pillars and an arch, glyphs glowing teal.
    double gx = 150, gy = 214;
    // The pillars stand at x = 104 and 176, each 20 wide, with their feet at gy = 214. That is
    // also the top of the first slab below, which spans x 100 to 210 and so carries both.
    for (double px : {gx - 46.0, gx + 26.0})
        stoneBlock(cr, px, gy - 110, 20, 110, hexRgb(0x5B4A8E));
    cairo_new_path(cr);
    cairo_arc(cr, gx - 10 + 10 * 0, gy - 110, 46, pi, 2 * pi);
    // The outer arc goes over the top from left to right and the inner one comes back the other
    // way, so closing the path gives a half ring 20 thick. Running both in the same direction
    // would make the outline cross itself.
    cairo_arc_negative(cr, gx - 10, gy - 110, 26, 2 * pi, pi);
    cairo_close_path(cr);
    fillAndOutline(cr, hexRgb(0x6A58A0), inkColour, 1.8);
    glow(cr, gx - 10, gy - 70, 48, tealLight, 0.45);
    // The colour is set once here; the two loops below only add rectangles to the path, and the
    // single fill after them paints the arch and pillar glyphs together.
    setColour(cr, tealLight, 0.9);
    for (int k = 0; k < 7; k++) {
        // The half step places each glyph in the middle of its seventh of the arch, so none falls
        // on the ends. Radius 36 is halfway between the ring's edges at 26 and 46.
        double a = pi + (k + 0.5) * pi / 7;
        cairo_rectangle(cr, gx - 10 + 36 * std::cos(a) - 1.5, gy - 110 + 36 * std::sin(a) - 1.5, 3, 3);
    }
    // Seven rows from y = 114 to 198, centred on each pillar's width, with the right-hand column 5
    // lower than the left.
    for (double py = gy - 100; py < gy - 10; py += 14) {
        cairo_rectangle(cr, gx - 38, py, 4, 6);
        cairo_rectangle(cr, gx + 34, py + 5, 4, 6);
    }
    cairo_fill(cr);
    // Slabs of the broken road, stepping down to the left.
    const double slabs[6][3] = {{100, 214, 110}, {40, 252, 58},  {-6, 290, 50},
                                {70, 300, 40},   {160, 268, 44}, {196, 318, 60}};
    // Each entry holds a slab's left edge, top and width. Slabs may start outside the canvas, as
    // the one at x = -6 does.
    for (const auto& s : slabs) {
        stoneBlock(cr, s[0], s[1], s[2], 14, hexRgb(0x4A3C78));
        setColour(cr, teal, 0.6);
        cairo_rectangle(cr, s[0] + 6, s[1] + 5, s[2] - 12, 2);
        cairo_fill(cr);
        // A wedge of broken rock hangs 16 below the slab, between 30% and 70% of its width, so
        // wider slabs get broader rubble.
        cairo_move_to(cr, s[0] + s[2] * 0.3, s[1] + 14);
        cairo_line_to(cr, s[0] + s[2] * 0.5, s[1] + 30);
        cairo_line_to(cr, s[0] + s[2] * 0.7, s[1] + 14);
        fillAndOutline(cr, hexRgb(0x35295E), inkColour, 1.2);
    }
    titleArtStarStone(cr, 58, 92, 6, 2.2, hexRgb(0xFFD0F0), hexRgb(0xFF7AD8));
    titleArtStarStone(cr, 214, 150, 4.5, 2.0, hexRgb(0xFFD0F0), hexRgb(0xFF7AD8));
    titleArtStarStone(cr, 30, 196, 3.5, 2.1, goldLight, gold);
    motes(cr, rng, 30, 0, 120, W, 230, tealLight, 0.5);
}

// The caravan road winding over violet hills into the setting sun, fences and a lantern post.
void paintTitleArtDuskRoad(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0xD05C);
    skyGradient(c, {duskViolet, duskRose, emberOrange, goldLight}, 210);
    glow(cr, 150, 190, 110, goldLight, 0.55);
    circlePath(cr, 150, 196, 30);
    setColour(cr, hexRgb(0xFFE7A8));
    cairo_fill(cr);
    cloudBand(c, rng, 110, 14, hexRgb(0xF29AA8), 0.45);
    cloudBand(c, rng, 150, 10, hexRgb(0xFFC08A), 0.35);
    ridge(c, rng, 214, 26, 0.2, hexRgb(0x8A4A8E), hexRgb(0x5E3470), duskRose, 0.5);
    ridge(c, rng, 250, 30, 0.15, hexRgb(0x5A2F72), hexRgb(0x3A2058), emberOrange, 0.4);
    ridge(c, rng, 294, 24, 0.1, hexRgb(0x3A2058), hexRgb(0x231540), duskRose, 0.3);
    // The road: a pale ribbon narrowing to the sun.
    cairo_new_path(cr);
    // The ribbon goes up its left edge and down its right. It is 130 wide at the bottom, 26 at y =
    // 262 and 4 at y = 214, and this narrowing gives the distance. It must follow the ridges, or
    // they would cover it.
    cairo_move_to(cr, 40, H);
    cairo_curve_to(cr, 90, 320, 200, 300, 150, 262);
    cairo_curve_to(cr, 120, 240, 150, 222, 152, 214);
    cairo_line_to(cr, 156, 214);
    cairo_curve_to(cr, 162, 224, 150, 240, 176, 262);
    cairo_curve_to(cr, 232, 302, 150, 330, 170, H);
    cairo_close_path(cr);
    setLinear(cr, 0, 214, 0, H, {{0, hexRgb(0xE8A878)}, {1, hexRgb(0xB06A5A)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A fence along the road and a lantern post.
    for (int k = 0; k < 6; k++) {
        double x = 10 + k * 22, y = 300 + k * 6;
        cairo_rectangle(cr, x, y - 22, 4, 24);
        fillAndOutline(cr, hexRgb(0x6E4030), inkColour, 1);
    }
    cairo_rectangle(cr, 8, 286, 120, 3);
    cairo_rectangle(cr, 8, 296, 126, 3);
    fillAndOutline(cr, hexRgb(0x8A5238), inkColour, 0.8);
    cairo_rectangle(cr, 214, 238, 5, 110);
    fillAndOutline(cr, hexRgb(0x4A2A3A), inkColour, 1.2);
    cairo_rectangle(cr, 200, 240, 26, 4);
    fillAndOutline(cr, hexRgb(0x4A2A3A), inkColour, 1);
    // The lantern hangs at y = 244, the underside of the crossbar, near its left end.
    lantern(cr, 204, 244, 11, emberOrange, 0.5);
    motes(cr, rng, 18, 0, 150, W, 120, goldLight, 0.45);
}

// Striped awnings and lanterns of the market street at night, a cherry tree shedding petals.
void paintTitleArtBazaar(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0xBA2AA2);
    skyGradient(c, {nightBlue, duskViolet, duskRose}, 240);
    starfield(cr, rng, 40, 0, 0, W, 120, creamWhite, true);
    skyline(c, rng, 200, 70, hexRgb(0x3A2456), goldLight);
    // Market stalls: awnings with gold and rose stripes over warm-lit counters.
    for (int k = 0; k < 3; k++) {
        // Stalls are 92 apart but 96 wide, so neighbours overlap by 4 and leave no gap. The first
        // starts at -10 and the last ends at 270, both past the canvas edges, and the middle one
        // stands 16 lower.
        double x = -10 + k * 92, y = 222 + (k % 2) * 16, w = 96;
        cairo_rectangle(cr, x + 6, y + 18, w - 12, 80);
        setLinear(cr, 0, y + 18, 0, y + 98, {{0, hexRgb(0xFFC870)}, {1, hexRgb(0xA0522D)}});
        cairo_fill(cr);
        for (int st = 0; st < 6; st++) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + st * w / 6, y);
            cairo_line_to(cr, x + (st + 1) * w / 6, y);
            cairo_line_to(cr, x + (st + 1) * w / 6, y + 20);
            // Each stripe is 16 wide and ends in a half circle of radius 8. The arc starts where
            // the previous line stops, at the stripe's right edge, and swings below to the left
            // edge, which scallops the awning.
            cairo_arc(cr, x + (st + 0.5) * w / 6, y + 20, w / 12, 0, pi);
            cairo_close_path(cr);
            // Odd stripes are cream; even ones are rose on the middle stall and gold on the other
            // two.
            setColour(cr, st % 2 ? creamWhite : (k == 1 ? roseRed : gold));
            cairo_fill_preserve(cr);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, x + 12, y + 60, w - 24, 10);
        fillAndOutline(cr, hexRgb(0x6E3A2A), inkColour, 1);
        for (int j = 0; j < 4; j++) {
            // Radius 5 at y + 55 puts the bottom of the fruit at y + 60, exactly on the counter's
            // top.
            circlePath(cr, x + 22 + j * 17, y + 55, 5);
            fillAndOutline(cr, j % 2 ? leafGreen : emberOrange, inkColour, 1);
        }
    }
    // A string of lanterns across the street.
    cairo_move_to(cr, 0, 150);
    cairo_curve_to(cr, 80, 190, 170, 190, W, 140);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int k = 0; k < 5; k++) {
        // This sine formula only approximates the curve of the string, so the two must be changed
        // together. At the middle it gives 150 + 34 - 5 = 179, and the curve passes through
        // 178.75.
        double t = (k + 0.5) / 5, x = t * W, y = 150 + std::sin(t * pi) * 34 - t * 10;
        lantern(cr, x, y, 9, k % 2 ? roseRed : emberOrange, 0.45);
    }
    // The cherry tree on the left, blossoms and falling petals.
    cairo_new_path(cr);
    cairo_move_to(cr, 18, H);
    cairo_curve_to(cr, 30, 280, 10, 200, 48, 120);
    cairo_line_to(cr, 56, 124);
    cairo_curve_to(cr, 30, 200, 48, 280, 40, H);
    fillAndOutline(cr, hexRgb(0x4A2A30), inkColour, 1.4);
    // Overlapping, slightly see-through discs build up the crown. They follow the trunk, so the
    // blossoms cover its upper end.
    for (int k = 0; k < 26; k++) {
        double x = rng.range(-10, 120), y = rng.range(60, 170), r = rng.range(12, 24);
        circlePath(cr, x, y, r);
        setColour(cr, mixRgb(hexRgb(0xFFB8D0), hexRgb(0xF07AA0), rng.unit()), 0.9);
        cairo_fill(cr);
    }
    for (int k = 0; k < 36; k++) {
        double x = rng.range(0, W), y = rng.range(60, H), a = rng.range(0, 2 * pi);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_scale(cr, 1, 0.55);
        circlePath(cr, 0, 0, 3.2);
        // The transform is undone before the next petal; the path keeps its flattened, turned
        // shape because cairo transforms points as they are added.
        cairo_restore(cr);
        setColour(cr, hexRgb(0xFFD0E0), 0.9);
        cairo_fill(cr);
    }
}

// The forest ravine: mossy trunks and roots around a glowing teal pool, mushrooms and motes.
void paintTitleArtHollow(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0x7EA1);
    skyGradient(c, {hexRgb(0x0E2430), hexRgb(0x18403E), hexRgb(0x23503A)}, H);
    wrappedGlows(cr, rng, W, 4, 60, 140, 30, 70, leafGreen, 0.15);
    for (int k = 0; k < 7; k++) {
        // The blend weight, shade * 0.6, climbs from 0.27 to 0.63, so trunks drawn later, in
        // front, stand out from those behind them.
        double x = rng.range(-20, W), w = rng.range(18, 40), shade = 0.45 + 0.1 * k;
        cairo_rectangle(cr, x, 0, w, H);
        setColour(cr, mixRgb(hexRgb(0x10262A), hexRgb(0x2E4A34), shade * 0.6));
        cairo_fill(cr);
    }
    // Two great trunks framing the pool, moss on their shoulders.
    for (int side = 0; side < 2; side++) {
        // x is the trunk's left edge at the top. The values -8 and 200 with a width of 64 let both
        // trunks run 8 units off their side of the canvas.
        double x = side ? 200 : -8;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 64, 0);
        cairo_curve_to(cr, x + 56, 180, x + (side ? 20 : 90), 270, x + (side ? -30 : 110), 300);
        cairo_line_to(cr, x + (side ? 70 : -20), 300);
        cairo_close_path(cr);
        setLinear(cr, x, 0, x + 64, 0, {{0, hexRgb(0x4A3A30)}, {1, hexRgb(0x2A2024)}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        for (int m = 0; m < 9; m++) {
            circlePath(cr, x + rng.range(4, 60), rng.range(40, 260), rng.range(5, 11));
            setColour(cr, mixRgb(leafDeep, leafGreen, rng.unit()), 0.85);
            cairo_fill(cr);
        }
    }
    // The pool.
    cairo_save(cr);
    cairo_scale(cr, 1, 0.32);
    // The centre's y is divided by the same 0.32 that the scale applies, so it lands at 300. The
    // pool becomes an ellipse 110 wide and 35.2 high from its centre.
    circlePath(cr, 128, 300 / 0.32, 110);
    cairo_restore(cr);
    // Set after the restore, so the gradient stays circular instead of being squashed with the
    // pool: the deepest teal is reached only at the far left and right.
    setRadial(cr, 128, 300, 4, 110, {{0, tealLight}, {0.5, teal}, {1, tealDeep}});
    cairo_fill(cr);
    glow(cr, 128, 296, 120, tealLight, 0.35);
    ridge(c, rng, 326, 10, 0.4, hexRgb(0x2A4A30), hexRgb(0x14281E), leafGreen, 0.5);
    // Mushrooms at the water's edge.
    const double shrooms[5][3] = {{46, 318, 11}, {64, 324, 7}, {190, 320, 12}, {212, 328, 8}, {120, 338, 6}};
    for (const auto& m : shrooms) {
        // Each entry is x, y and cap radius. The stem reaches 0.1 of the radius above the cap's
        // flat underside, so no gap shows: at y = 320 with radius 12 the stem starts at 312.8 and
        // the cap's base is at 314.
        cairo_rectangle(cr, m[0] - m[2] * 0.22, m[1] - m[2] * 0.6, m[2] * 0.44, m[2] * 1.1);
        fillAndOutline(cr, creamWhite, inkColour, 1);
        cairo_new_path(cr);
        cairo_arc(cr, m[0], m[1] - m[2] * 0.5, m[2], pi, 2 * pi);
        cairo_close_path(cr);
        fillAndOutline(cr, tealLight, inkColour, 1.2);
        glow(cr, m[0], m[1] - m[2], m[2] * 2.5, tealLight, 0.35);
    }
    motes(cr, rng, 40, 0, 60, W, 260, tealLight, 0.7);
}

// Basalt towers against a smoky night, lava glowing between them, embers rising.
void paintTitleArtSpires(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0xE3BE2);
    skyGradient(c, {hexRgb(0x140E1E), slate, hexRgb(0x5A2A2A)}, H);
    wrappedGlows(cr, rng, W, 5, 40, 200, 40, 90, hexRgb(0x6A5A6A), 0.3);
    const double towers[6][3] = {{10, 60, 36},   {58, 120, 28}, {96, 30, 44},
                                 {150, 140, 30}, {186, 80, 40}, {232, 150, 30}};
    for (const auto& t : towers) {
        // Each entry is a tower's left edge, peak height and foot width. The shoulders sit 14 and
        // 10 below the peak, so the two sides differ.
        double x = t[0], top = t[1], w = t[2];
        cairo_new_path(cr);
        cairo_move_to(cr, x, H);
        cairo_line_to(cr, x + w * 0.12, top + 14);
        cairo_line_to(cr, x + w * 0.5, top);
        cairo_line_to(cr, x + w * 0.88, top + 10);
        cairo_line_to(cr, x + w, H);
        cairo_close_path(cr);
        setLinear(cr, x, 0, x + w, 0,
                  {{0, hexRgb(0x4A4660)}, {0.4, hexRgb(0x302C44)}, {1, hexRgb(0x1C1828)}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        setColour(cr, emberOrange, 0.7);
        cairo_set_line_width(cr, 1.2);
        // A glowing crack starts 30 below the peak and bends down to 130 below it, its x positions
        // scaling with the tower's width.
        cairo_move_to(cr, x + w * 0.5, top + 30);
        cairo_line_to(cr, x + w * 0.42, top + 80);
        cairo_line_to(cr, x + w * 0.55, top + 130);
        cairo_stroke(cr);
    }
    // Lava at the foot.
    cairo_rectangle(cr, 0, 318, W, 34);
    setLinear(cr, 0, 318, 0, H, {{0, goldLight}, {0.3, emberOrange}, {1, roseRed}});
    cairo_fill(cr);
    glow(cr, 128, 330, 150, emberOrange, 0.45);
    cloudBand(c, rng, 90, 16, hexRgb(0x3A3448), 0.5);
    cloudBand(c, rng, 200, 12, hexRgb(0x4A3A48), 0.4);
    for (int k = 0; k < 50; k++) {
        double x = rng.range(0, W), y = rng.range(60, 320), r = rng.range(0.8, 2.2);
        // The wider glow goes down first and the bright ember on top, otherwise the halo would
        // tint its core.
        glow(cr, x, y, r * 3, emberOrange, 0.5);
        circlePath(cr, x, y, r);
        setColour(cr, goldLight);
        cairo_fill(cr);
    }
}
