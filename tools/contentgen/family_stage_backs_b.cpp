// The back layers of stages 4 to 6 (2/action/more/back_4.jpg … back_6.jpg), each 640×480:
//   back_4 the ember spires at night (loaded by the stage, which paints its veil instead);
//   back_5 the starlit aqueduct, shown whole behind the blue wash of the stage;
//   back_6 the clockwork belfry, shown whole.
#include <cmath>

#include "tools/contentgen/family_stage_layers.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"
#include "tools/contentgen/stage_scenery.h"

namespace {

// Paints three 640×480 night backdrops with cairo, each built back to front: sky and stars first,
// then distant shapes, then the foreground, with a vignette last before the canvas goes to
// writeOpaqueLayer. Each picture owns its canvas and a generator seeded with its own constant, so
// changing one leaves the others alone. Within a picture the helpers share that generator, so
// adding, removing or reordering a random draw shifts everything drawn after it. They also share
// one cairo context, where colour, line width and cap style stay set until changed. The ember
// scene can also be painted by outside callers onto a canvas of their own.
const double pi = 3.14159265358979323846;

// A basalt tower: a tapering column of stacked hexagonal blocks, ember cracks, a lit left edge.
void spire(cairo_t* cr, Rng& rng, double x, double baseY, double height, double width, Rgb stone,
           double glowAmount) {
    // The outline is given in fractions of width and height, so it scales to any size. The summit
    // sits left of centre and the right side steps down, which keeps the tower from looking
    // symmetrical.
    double top = baseY - height;
    cairo_move_to(cr, x - width / 2, baseY);
    cairo_line_to(cr, x - width * 0.32, top + height * 0.1);
    cairo_line_to(cr, x - width * 0.12, top);
    cairo_line_to(cr, x + width * 0.18, top + height * 0.04);
    cairo_line_to(cr, x + width * 0.34, top + height * 0.14);
    cairo_line_to(cr, x + width / 2, baseY);
    cairo_close_path(cr);
    setLinear(cr, x - width / 2, 0, x + width / 2, 0,
              {{0, mixRgb(stone, emberOrange, 0.12)}, {0.35, stone}, {1, shadeRgb(stone, 0.6)}});
    cairo_fill(cr);
    // Seams are 14 to 26 pixels apart. f runs from 0 at the summit to 1 at the base, so a seam
    // widens with the taper: for width 60, half is 21 midway down and 30 at the foot.
    for (double y = top + 18; y < baseY; y += rng.range(14, 26)) {
        double f = (y - top) / height, half = width * (0.2 + 0.3 * f);
        setColour(cr, inkColour, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x - half, y);
        cairo_line_to(cr, x + half, y + rng.range(-3, 3));
        cairo_stroke(cr);
        // The chance of a crack is 45% per seam at glowAmount 1 and still 10% at 0, where its
        // alpha of 0 hides it. A crack takes extra random draws, so changing glowAmount also
        // changes the shapes that follow, not just their brightness.
        if (rng.unit() < 0.35 * glowAmount + 0.1) {
            double cx = x + rng.range(-half, half) * 0.6;
            glow(cr, cx, y, 10, emberOrange, 0.55 * glowAmount);
            setColour(cr, goldLight, 0.8 * glowAmount);
            cairo_move_to(cr, cx, y);
            cairo_line_to(cr, cx + rng.range(-4, 4), y + rng.range(6, 14));
            cairo_stroke(cr);
        }
    }
}

} // namespace

// The caller supplies the canvas and generator and must add any vignette and write the result
// itself. glowAmount scales the ember and lava light; the sky, cloud and stone colours stay fixed.
void paintEmberRidge(Canvas& c, Rng& rng, double glowAmount) {
    cairo_t* cr = c.cr;
    skyGradient(c, {hexRgb(0x0C0A1C), hexRgb(0x1C1630), slate, hexRgb(0x5A2A2A), hexRgb(0x8A3A1E)}, 480);
    starfield(cr, rng, 90, 0, 0, 640, 180, creamWhite, true);
    cloudBand(c, rng, 120, 60, hexRgb(0x3A2A3A), 0.5);
    cloudBand(c, rng, 200, 60, hexRgb(0x5A2E2A), 0.4);
    glow(cr, 420, 470, 300, emberOrange, 0.35 * glowAmount);
    // Three rows of 5, 4 and 3 towers, far to near, each row darker, wider and on average shorter
    // than the last. The cloud band closing each pass lies over that row but behind the next,
    // which separates them in depth.
    for (int layer = 0; layer < 3; layer++) {
        Rgb stone = mixRgb(hexRgb(0x3A3450), hexRgb(0x1A1426), layer / 2.0);
        int count = 5 - layer;
        for (int i = 0; i < count; i++) {
            // Each tower stays in the middle 60% of its own slot, so centres never coincide. With
            // 5 towers a slot is 128 wide and the first centre falls between about 26 and 102.
            double x = (i + rng.range(0.2, 0.8)) * 640.0 / count;
            // The base at 500 is 20 pixels below the canvas, so the flat foot of a tower is never
            // seen.
            spire(cr, rng, x, 500, rng.range(180, 380) - layer * 30, rng.range(40, 70) + layer * 26, stone,
                  glowAmount * (0.5 + layer * 0.25));
        }
        cloudBand(c, rng, 360 + layer * 30, 50, hexRgb(0x4A2A30), 0.35);
    }
    // Lava light along the bottom and embers rising.
    setLinear(cr, 0, 420, 0, 480, {{0, emberOrange, 0}, {1, emberOrange, 0.5 * glowAmount}});
    cairo_rectangle(cr, 0, 420, 640, 60);
    cairo_fill(cr);
    for (int i = 0; i < 70; i++) {
        // r sets both parts of an ember: at r = 2 the halo has radius 8 and the bright core radius
        // 1.
        double ex = rng.range(0, 640), ey = rng.range(60, 470), r = rng.range(1, 2.5);
        glow(cr, ex, ey, r * 4, emberOrange, 0.6 * glowAmount);
        setColour(cr, goldLight, 0.9 * glowAmount);
        circlePath(cr, ex, ey, r * 0.5);
        cairo_fill(cr);
    }
}

namespace {

void back4(BuildContext& context) {
    Canvas c(640, 480);
    Rng rng(0xB4B4u);
    paintEmberRidge(c, rng, 1.0);
    vignette(c, 0.4);
    writeOpaqueLayer(context, "2/action/more/back_4.jpg", c);
}

// One span of the aqueduct: piers and round arches under a channel with a parapet.
void aqueduct(cairo_t* cr, Rng& rng, double baseY, double deckY, double archW, double pierW, Rgb stone,
              Rgb lit) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -10, deckY, 660, 26);
    // The first pier is centred half a span left of the canvas so that a partial arch enters at
    // the edge. Deck and piers form one path filled once, giving them a single continuous
    // gradient.
    for (double x = -archW / 2; x < 660; x += archW)
        cairo_rectangle(cr, x - pierW / 2, deckY, pierW, baseY - deckY + 40);
    setLinear(cr, 0, deckY, 0, baseY, {{0, stone}, {1, shadeRgb(stone, 0.55)}});
    cairo_fill(cr);
    // Arch crowns between piers.
    for (double x = -archW / 2; x < 660; x += archW) {
        // The centre is placed so that the arch just touches the underside of the deck: with archW
        // 150, pierW 30 and deckY 220, the radius is 60, cy is 306 and the crown is at 246.
        double l = x + pierW / 2, r = x + archW - pierW / 2, cy = deckY + 26 + (r - l) / 2;
        cairo_move_to(cr, l, deckY + 20);
        cairo_line_to(cr, r, deckY + 20);
        cairo_line_to(cr, r, cy);
        // Going negative from 0 to pi takes the curve over the top, since y grows downwards. The
        // closed shape is therefore the masonry above the opening, and the opening itself stays
        // unpainted. Its upper edge overlaps the deck by 6 pixels to leave no gap.
        cairo_arc_negative(cr, (l + r) / 2, cy, (r - l) / 2, 0, pi);
        cairo_close_path(cr);
        setColour(cr, shadeRgb(stone, 0.9));
        cairo_fill(cr);
        // Moonlight on the arch's inner left curve.
        cairo_arc(cr, (l + r) / 2, cy, (r - l) / 2 - 1, pi, pi * 1.4);
        setColour(cr, lit, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Stone courses.
        setColour(cr, inkColour, 0.35);
        cairo_set_line_width(cr, 1);
        // Courses begin below the spring of the arch and cross only the pier on its left; here
        // they fall at y 320 to 384, five in all.
        for (double y = cy + 14; y < baseY; y += 16) {
            cairo_move_to(cr, x - pierW / 2, y);
            cairo_line_to(cr, x + pierW / 2, y);
        }
        cairo_stroke(cr);
    }
    // Parapet and the channel's glint.
    setColour(cr, lit, 0.7);
    cairo_rectangle(cr, -10, deckY, 660, 2);
    cairo_fill(cr);
    for (double x = -6; x < 650; x += 12) {
        setColour(cr, shadeRgb(stone, 1.1));
        cairo_rectangle(cr, x, deckY - 8, 7, 8);
        cairo_fill(cr);
    }
    (void)rng;
}

void back5(BuildContext& context) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    Rng rng(0xB5B5u);
    skyGradient(c, {nightDeep, nightBlue, hexRgb(0x2E3F7A), steelBlue, hexRgb(0x7FA0C8)}, 380);
    starfield(cr, rng, 420, 0, 0, 640, 300, creamWhite, true);
    aurora(cr, rng, 120, 80, iceBlue, 0.15);
    moon(cr, 470, 96, 40, iceBlue, steelBlue);
    ridge(c, rng, 330, 50, 0.4, hexRgb(0x3A4A80), hexRgb(0x222C58), iceBlue, 0.3);
    // The piers reach 40 pixels below baseY, to 440, so the water has to be painted afterwards to
    // cover their feet.
    aqueduct(cr, rng, 400, 220, 150, 30, hexRgb(0x4A5A8E), iceBlue);
    // The water under it, the arches mirrored as broken light.
    water(c, rng, 400, nightDeep, hexRgb(0x3A5088), iceBlue);
    for (double x = 15; x < 640; x += 150) {
        setLinear(cr, 0, 400, 0, 480, {{0, hexRgb(0x4A5A8E), 0.5}, {1, hexRgb(0x4A5A8E), 0}});
        cairo_rectangle(cr, x, 400, 30, 80);
        cairo_fill(cr);
    }
    // The moon's reflection: each strip starts one pixel further left and is two wider, so apart
    // from the jitter it stays centred on x = 470, under the moon, while its alpha falls from 0.4
    // to about 0.05.
    for (int i = 0; i < 30; i++) {
        double y = 404 + i * 2.5;
        setColour(cr, creamWhite, 0.4 - i * 0.012);
        cairo_rectangle(cr, 458 + rng.range(-6, 6) - i, y, 24 + i * 2, 1.2);
        cairo_fill(cr);
    }
    motes(cr, rng, 40, 0, 260, 640, 200, iceBlue, 0.5);
    vignette(c, 0.35);
    writeOpaqueLayer(context, "2/action/more/back_5.jpg", c);
}

// A gear: toothed rim, spokes and hub.
void gear(cairo_t* cr, double cx, double cy, double r, int teeth, double turn, Rgb metal, double alpha) {
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; i++) {
        double a = turn + 2 * pi * i / (teeth * 4.0);
        // Four points make one tooth: the middle two lie on the full radius and the outer two at
        // 0.86 of it, so 16 teeth take 64 points.
        double rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.86;
        i == 0 ? cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr)
               : cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    // The new sub-path prevents a line from the rim to the start of the circle. The circle runs
    // against the direction of the rim, so cairo's default winding rule leaves it as a hole; the
    // same direction would fill the gear solid.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.68, 2 * pi, 0);
    setLinear(cr, cx - r, cy - r, cx + r, cy + r,
              {{0, mixRgb(metal, goldLight, 0.3), alpha}, {1, shadeRgb(metal, 0.5), alpha}});
    cairo_fill(cr);
    // Spokes end at 0.7 r, just past the hole's edge at 0.68 r, so they join the rim. Stroking all
    // five together keeps their crossing from building up darker when alpha is below 1.
    for (int s = 0; s < 5; s++) {
        double a = turn + 2 * pi * s / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7);
    }
    setColour(cr, shadeRgb(metal, 0.75), alpha);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r * 0.16);
    setColour(cr, mixRgb(metal, goldLight, 0.4), alpha);
    cairo_fill(cr);
}

void clockFace(cairo_t* cr, double cx, double cy, double r) {
    glow(cr, cx, cy, r * 1.8, goldLight, 0.35);
    circlePath(cr, cx, cy, r);
    setRadial(cr, cx - r * 0.3, cy - r * 0.3, 0, r * 1.2, {{0, creamWhite}, {0.7, goldLight}, {1, gold}});
    cairo_fill_preserve(cr);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    setColour(cr, inkColour, 0.85);
    for (int i = 0; i < 12; i++) {
        double a = 2 * pi * i / 12;
        // Every third mark is twice as thick. The width applies at stroke time, so each mark needs
        // its own stroke.
        cairo_set_line_width(cr, i % 3 == 0 ? r * 0.06 : r * 0.03);
        cairo_move_to(cr, cx + std::cos(a) * r * 0.78, cy + std::sin(a) * r * 0.78);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.06);
    // The short hand is about 0.48 r long and the other about 0.71 r, or 22 and 33 pixels for a
    // radius of 46.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.38, cy - r * 0.3);
    cairo_stroke(cr);
    cairo_set_line_width(cr, r * 0.04);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx - r * 0.12, cy - r * 0.7);
    cairo_stroke(cr);
    // Restores the flat caps, because gears drawn later on this context would otherwise get
    // rounded spoke ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A bell tower: shaft, open belfry with a bell, pointed roof.
void bellTower(cairo_t* cr, double x, double baseY, double w, double h, Rgb stone) {
    // Roof, opening and bell scale with w alone, while h only lengthens the shaft. The opening
    // ends at top + w, so h must be larger than w.
    double top = baseY - h;
    setColour(cr, stone);
    cairo_rectangle(cr, x - w / 2, top, w, h + 10);
    cairo_fill(cr);
    cairo_move_to(cr, x - w * 0.62, top);
    cairo_line_to(cr, x, top - w * 1.3);
    cairo_line_to(cr, x + w * 0.62, top);
    cairo_close_path(cr);
    cairo_fill(cr);
    roundedRectPath(cr, x - w * 0.32, top + w * 0.2, w * 0.64, w * 0.8, w * 0.3);
    setColour(cr, hexRgb(0x3A2A1A));
    cairo_fill(cr);
    glow(cr, x, top + w * 0.7, w * 0.8, gold, 0.4);
    cairo_move_to(cr, x - w * 0.2, top + w * 0.9);
    // The curve rises only three quarters of the way to its control points, so the bell's crown is
    // at top + 0.525 w, inside the opening.
    cairo_curve_to(cr, x - w * 0.2, top + w * 0.4, x + w * 0.2, top + w * 0.4, x + w * 0.2, top + w * 0.9);
    cairo_close_path(cr);
    setColour(cr, gold);
    cairo_fill(cr);
    setColour(cr, goldLight, 0.6);
    cairo_rectangle(cr, x - w / 2, top, 1.5, h);
    cairo_fill(cr);
}

void back6(BuildContext& context) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    Rng rng(0xB6B6u);
    skyGradient(c, {nightDeep, nightBlue, slate, hexRgb(0x6A4A50), hexRgb(0xB8763A)}, 470);
    starfield(cr, rng, 200, 0, 0, 640, 260, creamWhite, true);
    // Star-stones streaking down through the sky.
    for (int i = 0; i < 7; i++) {
        double x = rng.range(40, 620), y = rng.range(20, 200), len = rng.range(40, 90);
        // The gradient follows the streak itself, from a transparent tail at the upper right to a
        // bright head at (x, y), where the glow is placed.
        setLinear(cr, x + len, y - len * 0.7, x, y, {{0, goldLight, 0}, {1, goldLight, 0.7}});
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x + len, y - len * 0.7);
        cairo_line_to(cr, x, y);
        cairo_stroke(cr);
        glow(cr, x, y, 6, creamWhite, 0.8);
    }
    // Giant gears behind the clock, half lost in the haze.
    gear(cr, 140, 250, 120, 16, 0.1, hexRgb(0x5A4A5E), 0.55);
    gear(cr, 520, 320, 150, 20, 0.3, hexRgb(0x4A3E56), 0.5);
    gear(cr, 300, 120, 60, 10, 0.0, hexRgb(0x6A5A6A), 0.5);
    skyline(c, rng, 420, 110, hexRgb(0x3A2E40), goldLight);
    bellTower(cr, 90, 430, 44, 220, hexRgb(0x2E2438));
    bellTower(cr, 560, 440, 52, 260, hexRgb(0x2A2034));
    // The great clock tower in the middle.
    setLinear(cr, 260, 0, 380, 0, {{0, hexRgb(0x4A3A48)}, {1, hexRgb(0x241A2E)}});
    cairo_rectangle(cr, 262, 150, 116, 340);
    cairo_fill(cr);
    clockFace(cr, 320, 215, 46);
    gear(cr, 250, 380, 36, 10, 0.2, goldDeep, 0.95);
    gear(cr, 300, 410, 24, 8, 0.5, gold, 0.95);
    gear(cr, 420, 400, 44, 12, 0.1, goldDeep, 0.95);
    gear(cr, 30, 420, 40, 12, 0.3, goldDeep, 0.9);
    gear(cr, 620, 430, 30, 9, 0.3, gold, 0.9);
    // Painted after the gears so that the warm light also tints their lower parts; it starts at
    // alpha 0 to avoid a visible edge at y = 380.
    setLinear(cr, 0, 380, 0, 480, {{0, gold, 0}, {1, goldDeep, 0.45}});
    cairo_rectangle(cr, 0, 380, 640, 100);
    cairo_fill(cr);
    vignette(c, 0.4);
    writeOpaqueLayer(context, "2/action/more/back_6.jpg", c);
}

} // namespace

// Returns 0 when none of the three pictures raised the failure count and 1 otherwise. All three
// are attempted even if one fails, and failures counted before the call are ignored.
int buildStageBacksB(BuildContext& context) {
    int before = context.failures;
    back4(context);
    back5(context);
    back6(context);
    return context.failures != before;
}
