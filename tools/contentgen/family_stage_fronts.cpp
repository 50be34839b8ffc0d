// The front layers (2/action/more/front_*), keyed: exact black is transparent.
//   front_2.gif 512×480: a blossoming cherry branch and a lantern garland in the view's top-left
//     corner (drawn fixed over the bazaar);
//   front_4.gif 640×480, repeats sideways: smoke and ember trails (drawn very faintly, drifting);
//   front_5.gif 32×32: a rising water mote (the stage's rising sprites and its rises);
//   front_7.jpg 640×480 (PNG bytes): icicles along the top and snow drifts in the lower corners;
//   front_0, 1, 3, 6, 8, t.gif 64×64: the stage's emblem (a star-stone, lantern, glow-cap, gear,
//     lantern, flower); those stages draw no front layer.
#include <cmath>

#include "tools/contentgen/family_stage_layers.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"
#include "tools/contentgen/stage_scenery.h"

namespace {

const double pi = 3.14159265358979323846;

// Paints five overlapping petals and then the gold heart, so the heart covers the point where they
// meet. Each petal's centre lies 0.55·r out and its long half-axis is also 0.55·r, so it reaches
// from the flower's centre to 1.1·r, the radius of the gradient. For r = 10 the flower is about 22
// pixels across.
void blossom(cairo_t* cr, double x, double y, double r, double turn) {
    for (int p = 0; p < 5; p++) {
        double a = turn + 2 * pi * p / 5;
        cairo_save(cr);
        cairo_translate(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55);
        cairo_rotate(cr, a);
        cairo_scale(cr, 1, 0.7);
        circlePath(cr, 0, 0, r * 0.55);
        // The restore undoes the transform but keeps the path, so the petal stays squashed while
        // the gradient is set in plain canvas coordinates and the outline keeps an even width.
        cairo_restore(cr);
        setRadial(cr, x, y, 0, r * 1.1,
                  {{0, creamWhite}, {0.6, mixRgb(duskRose, creamWhite, 0.55)}, {1, duskRose}});
        cairo_fill_preserve(cr);
        setColour(cr, shadeRgb(duskRose, 0.5));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    circlePath(cr, x, y, r * 0.18);
    setColour(cr, gold);
    cairo_fill(cr);
}

// A bough from the top-left corner, with twigs and clusters of blossom.
void cherryBough(cairo_t* cr, Rng& rng) {
    struct Branch {
        double x0, y0, x1, y1, x2, y2, w;
    };
    // The first entry is the main bough; the other four start on or near it, so moving it means
    // moving their start points too.
    const Branch branches[] = {{-10, 20, 120, 40, 300, 30, 16},
                               {120, 42, 170, 80, 230, 110, 6},
                               {210, 34, 260, 60, 330, 62, 5},
                               {60, 30, 80, 70, 90, 120, 6},
                               {260, 30, 340, 10, 420, 24, 4}};
    for (const Branch& b : branches) {
        cairo_move_to(cr, b.x0, b.y0);
        // The first control point shares the start's height, so each branch sets out level before
        // it bends.
        cairo_curve_to(cr, (b.x0 + b.x1) / 2, b.y0, b.x1, b.y1, b.x2, b.y2);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, b.w + 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, hexRgb(0x4A2A3A));
        cairo_set_line_width(cr, b.w);
        cairo_stroke(cr);
        // Each branch gets its blossoms before the next is stroked, so a later twig can cross
        // earlier flowers. They are scattered about the straight line between the branch's ends,
        // not its curve, and t starts at 0.3 to leave the base bare: on the main bough t = 0.5
        // gives (145, 25) before the jitter.
        for (int i = 0; i < 9; i++) {
            double t = rng.range(0.3, 1.0);
            double bx = b.x0 + (b.x2 - b.x0) * t + rng.range(-14, 14),
                   by = b.y0 + (b.y2 - b.y0) * t + rng.range(-10, 16);
            blossom(cr, bx, by, rng.range(7, 12), rng.range(0, 6.28));
        }
    }
    // The cap style outlives the stroke, so it is put back for whatever is drawn next on this
    // context.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void front2(BuildContext& context) {
    Canvas c(512, 480);
    cairo_t* cr = c.cr;
    // The seed is constant and the generator local, so draws in another layer don't disturb this
    // one, but a draw added here shifts all the later ones.
    Rng rng(0xF2F2u);
    // The garland: a cord sagging from the corner to the right with lanterns.
    cairo_move_to(cr, 0, 60);
    cairo_curve_to(cr, 160, 120, 330, 110, 512, 46);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Placed by hand to follow the cord: at t = 0.2 its curve passes near (97, 88), close to the
    // first lantern. Reshaping the cord means moving these as well.
    const double at[][2] = {{90, 86}, {200, 104}, {310, 98}, {420, 76}};
    for (int i = 0; i < 4; i++)
        lantern(cr, at[i][0], at[i][1], 9, i & 1 ? gold : roseRed, 0.0);
    cherryBough(cr, rng);
    writeKeyedLayer(context, "2/action/more/front_2.gif", c);
}

// Smoke trails repeating every 640 pixels, with embers in them.
void front4(BuildContext& context) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    Rng rng(0xF4F4u);
    for (int band = 0; band < 5; band++) {
        double y = 60 + band * 90 + rng.range(-20, 20);
        double phase = rng.range(0, 2 * pi), amp = rng.range(10, 30), thick = rng.range(14, 30);
        cairo_new_path(cr);
        // The top edge runs rightwards and the next loop brings the bottom edge back. The sine
        // makes two whole turns in 640 pixels, so both edges have the same height at x = 0 and x =
        // 640 and the band joins itself. The 0.6 phase shift varies the thickness, by up to about
        // 12 pixels either way for amp = 20.
        for (double x = 0; x <= 640; x += 4)
            cairo_line_to(cr, x, y + std::sin(2 * pi * x / 640 * 2 + phase) * amp - thick / 2);
        for (double x = 640; x >= 0; x -= 4)
            cairo_line_to(cr, x, y + std::sin(2 * pi * x / 640 * 2 + phase + 0.6) * amp + thick / 2);
        cairo_close_path(cr);
        // The mix factor runs from 0 for the top band to 4/6 for the lowest.
        setColour(cr, mixRgb(slate, emberOrange, band / 6.0));
        cairo_fill(cr);
    }
    for (int i = 0; i < 80; i++) {
        // Drawn outside the callback so that repeated copies of an ember match; random draws
        // inside it would break the join at the sides.
        double x = rng.range(0, 640), y = rng.range(0, 480), r = rng.range(1.5, 3.5);
        wrapCopies(cr, 640, [&] {
            circlePath(cr, x, y, r);
            setColour(cr, i & 1 ? goldLight : emberOrange);
            cairo_fill(cr);
        });
    }
    writeKeyedLayer(context, "2/action/more/front_4.gif", c);
}

void front5(BuildContext& context) {
    Canvas c(32, 32);
    cairo_t* cr = c.cr;
    circlePath(cr, 16, 16, 11);
    // The gradient's centre sits up and left of the disc's, which makes the mote look lit from
    // that side.
    setRadial(cr, 13, 13, 0, 13, {{0, creamWhite}, {0.45, iceBlue}, {1, steelBlue}});
    cairo_fill(cr);
    glint(cr, 16, 16, 9, creamWhite, 1.0);
    writeKeyedLayer(context, "2/action/more/front_5.gif", c);
}

// A triangle hanging from y = 0, its tip a tenth of the width right of centre. The flat top is
// meant to be covered by the snow lip, so the lip has to be painted afterwards.
void icicle(cairo_t* cr, double x, double len, double w) {
    cairo_move_to(cr, x - w / 2, 0);
    cairo_line_to(cr, x + w / 2, 0);
    cairo_line_to(cr, x + w * 0.1, len);
    cairo_close_path(cr);
    setLinear(cr, x - w / 2, 0, x + w / 2, 0, {{0, creamWhite}, {0.4, iceBlue}, {1, steelBlue}});
    cairo_fill_preserve(cr);
    setColour(cr, hexRgb(0x2A3668));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void front7(BuildContext& context) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    Rng rng(0xF7F7u);
    // Icicles of every length hanging from a snow lip along the top.
    double lip[41];
    for (int i = 0; i <= 40; i++)
        lip[i] = 36 + 6 * std::sin(i * 16 * 0.05) + rng.range(0, 4);
    for (double x = 6; x < 640; x += rng.range(10, 26)) {
        // Squaring favours short icicles, and the middle of the view gets half the extra length: a
        // unit draw of 0.5 gives 50 there and 60 near the sides.
        double len = 40 + std::pow(rng.unit(), 2) * (x > 120 && x < 520 ? 40 : 80);
        icicle(cr, x, len, rng.range(6, 12));
    }
    cairo_move_to(cr, 0, 0);
    // The 41 lip points are 16 pixels apart, so the last falls exactly on x = 640.
    for (int i = 0; i <= 40; i++)
        cairo_line_to(cr, i * 16, lip[i]);
    cairo_line_to(cr, 640, 0);
    cairo_close_path(cr);
    setLinear(cr, 0, 0, 0, 44, {{0, iceBlue}, {1, creamWhite}});
    cairo_fill_preserve(cr);
    setColour(cr, steelBlue);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Snow drifts in the lower corners.
    for (int side = 0; side < 2; side++) {
        // The right drift mirrors the left through dir: its curve ends at x = 490 where the left
        // one ends at 150.
        double x0 = side ? 640 : 0, dir = side ? -1 : 1;
        cairo_move_to(cr, x0, 480);
        cairo_line_to(cr, x0, 400);
        cairo_curve_to(cr, x0 + dir * 40, 410, x0 + dir * 90, 440, x0 + dir * 150, 480);
        cairo_close_path(cr);
        setLinear(cr, 0, 400, 0, 480, {{0, creamWhite}, {1, iceBlue}});
        cairo_fill_preserve(cr);
        setColour(cr, steelBlue);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    writeKeyedLayer(context, "2/action/more/front_7.jpg", c);
}

// `kind` picks the picture and is not the stage number: front_3 uses kind 2 and front_6 kind 3.
// Any value outside 0 … 4 draws the flower.
void emblem(BuildContext& context, const char* entry, int kind) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr;
    switch (kind) {
    case 0: // a star-stone
        polygonPath(cr, 32, 32, 7, 22, 0.05);
        setRadial(cr, 26, 26, 0, 28, {{0, hexRgb(0xC080E0)}, {1, duskViolet}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        glint(cr, 30, 30, 10, tealLight, 1);
        break;
    case 1: // a lantern
    case 4:
        lantern(cr, 32, 6, 18, kind == 1 ? emberOrange : gold, 0);
        break;
    case 2: { // a glow-cap mushroom
        // With y pointing down, the arc from pi to 2·pi is the upper half; closing the path gives
        // the cap its flat underside at y = 36, where the stem begins.
        cairo_arc(cr, 32, 36, 22, pi, 2 * pi);
        cairo_close_path(cr);
        setLinear(cr, 0, 14, 0, 36, {{0, tealLight}, {1, teal}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_rectangle(cr, 27, 36, 10, 20);
        setColour(cr, creamWhite);
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        // Still uses the line width of 2 set for the cap.
        cairo_stroke(cr);
        break;
    }
    case 3: // a gear
        for (int i = 0; i < 40; i++) {
            // Four points make one tooth, with radii 23, 28, 28, 23, so 40 points give ten teeth.
            double a = 2 * pi * i / 40, r = (i % 4 == 1 || i % 4 == 2) ? 28 : 23;
            i == 0 ? cairo_move_to(cr, 32 + std::cos(a) * r, 32 + std::sin(a) * r)
                   : cairo_line_to(cr, 32 + std::cos(a) * r, 32 + std::sin(a) * r);
        }
        cairo_close_path(cr);
        // Drops the current point; otherwise a line would join the rim to the hub.
        cairo_new_sub_path(cr);
        // Runs against the direction of the rim, so under cairo's default winding rule the two
        // cancel and the hub stays an unpainted hole.
        cairo_arc_negative(cr, 32, 32, 8, 2 * pi, 0);
        setLinear(cr, 0, 4, 0, 60, {{0, goldLight}, {1, goldDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    default: // a garden flower
        // Radius 26 reaches 28.6 pixels from the centre, which just fits the 64-pixel cell.
        blossom(cr, 32, 32, 26, 0.3);
        break;
    }
    writeKeyedLayer(context, entry, c);
}

} // namespace

int buildStageFronts(BuildContext& context) {
    // The painters return nothing, so the result comes from comparing the shared failure count.
    // Failures counted before this call are not charged to it, and a failure in one layer does not
    // stop the rest.
    int before = context.failures;
    emblem(context, "2/action/more/front_0.gif", 0);
    emblem(context, "2/action/more/front_1.gif", 1);
    front2(context);
    emblem(context, "2/action/more/front_3.gif", 2);
    front4(context);
    front5(context);
    emblem(context, "2/action/more/front_6.gif", 3);
    front7(context);
    emblem(context, "2/action/more/front_8.gif", 4);
    emblem(context, "2/action/more/front_t.gif", 5);
    return context.failures != before;
}
