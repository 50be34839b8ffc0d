// The back layers of stages 7, 8 and the tutorial:
//   back_7 1280×2400 (PNG bytes under its .jpg name: its bands are drawn keyed): rows 0 … 959 the
//     near ice crags and rows 960 … 1919 the far peaks, both 1280-wide bands that repeat sideways
//     and are exact black where the sky shows through; rows 1920 … 2399 two 640×480 skies at
//     (0, 1920) and (640, 1920) that the stage cross-fades;
//   back_8 640×960: the lantern tower above the clouds at rows 0 … 479, and the same tower
//     blazing under a rune storm at rows 480 … 959 (the stage switches to it);
//   back_t 640×480: the tutorial's training yard in a garden at early dusk.
#include <cmath>

#include "tools/contentgen/family_stage_layers.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/rgb565.h"
#include "tools/contentgen/scenery.h"
#include "tools/contentgen/stage_scenery.h"

namespace {

const double pi = 3.14159265358979323846;

// Ice crags across a 1280-wide band (periodic), from crestY down to the band's bottom, with
// glassy facets and snow on the crests.
void iceBand(Canvas& c, uint32_t seed, double top, double bottom, double crestY, double height, Rgb lit,
             Rgb shade, double roughness) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, 1280, bottom - top);
    cairo_clip(cr);
    RidgeStyle style{crestY, height, roughness, lit, shade, creamWhite, 0.8, bottom + 2};
    periodicRidge(c, seed, 1280, style);
    // Facets: slanted light planes under the crests.
    Rng rng(seed ^ 0x5A5Au);
    for (int i = 0; i < 60; i++) {
        double x = rng.range(0, 1280), y0 = periodicRidgeY(seed, 1280, style, x) + 4;
        double len = rng.range(40, 200), lean = rng.range(-40, 10);
        wrapCopies(cr, 1280, [&] {
            cairo_move_to(cr, x, y0);
            cairo_line_to(cr, x + 16, y0 + 6);
            cairo_line_to(cr, x + lean + 10, y0 + len);
            cairo_line_to(cr, x + lean - 6, y0 + len * 0.9);
            cairo_close_path(cr);
            setLinear(cr, 0, y0, 0, y0 + len, {{0, iceBlue, 0.45}, {1, iceBlue, 0}});
            cairo_fill(cr);
        });
    }
    // Snow caps along the crest line.
    cairo_new_path(cr);
    for (double x = -2; x <= 1282; x += 2) {
        double y = periodicRidgeY(seed, 1280, style, x);
        x < 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    for (double x = 1282; x >= -2; x -= 8) {
        double y =
            periodicRidgeY(seed, 1280, style, x) + 6 + 5 * std::sin(x * 0.21) + 3 * std::sin(x * 0.057);
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    setColour(cr, creamWhite, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void frostSky(Canvas& c, Rng& rng, double x0, double y0, double auroraPhase) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, 640, 480);
    cairo_clip(cr);
    cairo_translate(cr, x0, y0);
    setLinear(cr, 0, 0, 0, 480,
              {{0, nightDeep},
               {0.35, nightBlue},
               {0.7, steelBlue},
               {0.9, mixRgb(steelBlue, iceBlue, 0.5)},
               {1, iceBlue}});
    cairo_paint(cr);
    starfield(cr, rng, 300, 0, 0, 640, 360, creamWhite, true);
    Rng a(0xA0A0u + (uint32_t)(auroraPhase * 100));
    aurora(cr, a, 150 + auroraPhase * 30, 120, auroraPhase > 0.5 ? teal : iceBlue, 0.3 + auroraPhase * 0.15);
    moon(cr, 500, 90, 28, iceBlue, steelBlue); // the same place in both skies: they cross-fade
    cairo_restore(cr);
}

void back7(BuildContext& context) {
    Canvas c(1280, 2400);
    Rng rng(0xB7B7u);
    // Far peaks band (rows 960 … 1919; the stage reads 480 rows from 960 + 0 … 480).
    iceBand(c, 0xB7A1u, 960, 1920, 960 + 520, 300, mixRgb(steelBlue, iceBlue, 0.45), hexRgb(0x2A3668), 0.8);
    iceBand(c, 0xB7A2u, 960, 1920, 960 + 700, 200, mixRgb(steelBlue, iceBlue, 0.25), hexRgb(0x222C58), 0.7);
    // Near crags band (rows 0 … 959): the climb starts among them and leaves them below.
    iceBand(c, 0xB7A3u, 0, 960, 720, 300, mixRgb(iceBlue, steelBlue, 0.35), hexRgb(0x1E2650), 0.9);
    iceBand(c, 0xB7A4u, 0, 960, 880, 160, mixRgb(steelBlue, slate, 0.3), inkColour, 0.6);
    frostSky(c, rng, 0, 1920, 0.0);
    frostSky(c, rng, 640, 1920, 1.0);
    // The bands keep exact black where nothing was painted (the keyed sky shows through); the
    // skies below are opaque.
    FinishOptions keyed;
    keyed.threshold = 0.5;
    writePicture(context, "2/action/more/back_7.jpg", finishCanvas(c, keyed), true);
}

// The lantern tower of the last stage above a sea of clouds; `storm` paints the final battle.
void lanternTower(Canvas& c, Rng& rng, double y0, bool storm) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, 0, y0);
    cairo_rectangle(cr, 0, 0, 640, 480);
    cairo_clip(cr);
    if (storm)
        setLinear(cr, 0, 0, 0, 480,
                  {{0, hexRgb(0x1A0A2A)}, {0.45, hexRgb(0x4A1A5A)}, {0.8, roseRed}, {1, emberOrange}});
    else
        setLinear(cr, 0, 0, 0, 480,
                  {{0, nightDeep}, {0.5, nightBlue}, {0.85, duskViolet}, {1, hexRgb(0x6A4A8E)}});
    cairo_paint(cr);
    starfield(cr, rng, storm ? 120 : 360, 0, 0, 640, 320, creamWhite, true);
    if (storm) {
        // Runes wheeling round the lantern in cold magenta.
        for (int ring = 0; ring < 3; ring++)
            for (int i = 0; i < 18; i++) {
                double a = 2 * pi * i / 18 + ring * 0.3, r = 110 + ring * 55;
                double rx = 320 + std::cos(a) * r, ry = 150 + std::sin(a) * r * 0.45;
                glow(cr, rx, ry, 10, hexRgb(0xE060D0), 0.5);
                polygonPath(cr, rx, ry, 4, 4, 0.125 * (i & 1));
                setColour(cr, creamWhite, 0.8);
                cairo_fill(cr);
            }
    }
    // The tower: a slender shaft with balconies rising out of the clouds.
    setLinear(cr, 280, 0, 360, 0, {{0, hexRgb(0x3A3060)}, {0.4, hexRgb(0x262048)}, {1, hexRgb(0x14102A)}});
    cairo_move_to(cr, 290, 480);
    cairo_line_to(cr, 300, 190);
    cairo_line_to(cr, 340, 190);
    cairo_line_to(cr, 350, 480);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (double by : {300.0, 380.0}) {
        setColour(cr, hexRgb(0x1E1838));
        cairo_rectangle(cr, 284, by, 72, 8);
        cairo_fill(cr);
        setColour(cr, gold, 0.7);
        cairo_rectangle(cr, 284, by, 72, 1.5);
        cairo_fill(cr);
        for (double wx = 300; wx < 340; wx += 14) {
            glow(cr, wx + 3, by - 14, 8, goldLight, 0.4);
            setColour(cr, goldLight);
            cairo_rectangle(cr, wx, by - 20, 5, 10);
            cairo_fill(cr);
        }
    }
    // The lantern room and roof.
    setColour(cr, hexRgb(0x1E1838));
    cairo_move_to(cr, 292, 150);
    cairo_line_to(cr, 320, 96);
    cairo_line_to(cr, 348, 150);
    cairo_close_path(cr);
    cairo_fill(cr);
    glow(cr, 320, 170, storm ? 220 : 150, storm ? creamWhite : goldLight, storm ? 0.7 : 0.55);
    roundedRectPath(cr, 300, 150, 40, 40, 6);
    setRadial(cr, 316, 164, 0, 30, {{0, creamWhite}, {0.5, goldLight}, {1, gold}});
    cairo_fill(cr);
    setColour(cr, inkColour, 0.8);
    cairo_set_line_width(cr, 2);
    for (double lx : {313.0, 327.0}) {
        cairo_move_to(cr, lx, 150);
        cairo_line_to(cr, lx, 190);
    }
    cairo_stroke(cr);
    // Rays of the lantern.
    for (int i = 0; i < 10; i++) {
        double a = pi + pi * (i + 0.5) / 10 + rng.range(-0.05, 0.05);
        cairo_move_to(cr, 320, 170);
        cairo_line_to(cr, 320 + std::cos(a - 0.03) * 600, 170 + std::sin(a - 0.03) * 600);
        cairo_line_to(cr, 320 + std::cos(a + 0.03) * 600, 170 + std::sin(a + 0.03) * 600);
        cairo_close_path(cr);
        setRadial(cr, 320, 170, 0, 420, {{0, goldLight, storm ? 0.3 : 0.18}, {1, goldLight, 0}});
        cairo_fill(cr);
    }
    // The sea of clouds around the tower's foot.
    for (int layer = 0; layer < 4; layer++) {
        Rgb col = storm ? mixRgb(hexRgb(0x7A2A6A), emberOrange, layer / 4.0)
                        : mixRgb(hexRgb(0x4A3A7A), hexRgb(0x9A86C8), layer / 4.0);
        for (int i = 0; i < 26; i++) {
            double cx = rng.range(-40, 680), cy = 360 + layer * 34 + rng.range(-10, 10),
                   r = rng.range(30, 70);
            setRadial(cr, cx - r * 0.3, cy - r * 0.4, 0, r, {{0, mixRgb(col, creamWhite, 0.25)}, {1, col}});
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, 1, 0.55);
            circlePath(cr, 0, 0, r);
            cairo_restore(cr);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void back8(BuildContext& context) {
    Canvas c(640, 960);
    Rng rng(0xB8B8u);
    lanternTower(c, rng, 0, false);
    lanternTower(c, rng, 480, true);
    writeOpaqueLayer(context, "2/action/more/back_8.jpg", c);
}

// A round garden tree in soft dusk light.
void gardenTree(cairo_t* cr, Rng& rng, double x, double baseY, double size, Rgb leaf) {
    setColour(cr, hexRgb(0x3A2430));
    cairo_rectangle(cr, x - size * 0.06, baseY - size * 0.7, size * 0.12, size * 0.7);
    cairo_fill(cr);
    for (int i = 0; i < 22; i++) {
        double a = rng.range(0, 2 * pi), r = std::sqrt(rng.unit()) * size * 0.45;
        double bx = x + std::cos(a) * r, by = baseY - size * 0.85 + std::sin(a) * r * 0.7,
               br = rng.range(0.14, 0.22) * size;
        setRadial(cr, bx - br * 0.4, by - br * 0.4, 0, br * 1.1,
                  {{0, mixRgb(leaf, goldLight, 0.35)}, {1, shadeRgb(leaf, 0.7)}});
        circlePath(cr, bx, by, br);
        cairo_fill(cr);
    }
}

// A wooden training post with a straw target, and a signboard.
void trainingPost(cairo_t* cr, double x, double baseY, double h) {
    setLinear(cr, x - 6, 0, x + 6, 0, {{0, hexRgb(0xC08050)}, {1, hexRgb(0x7A4A2E)}});
    cairo_rectangle(cr, x - 5, baseY - h, 10, h);
    cairo_fill(cr);
    setColour(cr, inkColour, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_rectangle(cr, x - 5, baseY - h, 10, h);
    cairo_stroke(cr);
    circlePath(cr, x, baseY - h + 12, 14);
    setColour(cr, hexRgb(0xE8C878));
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.7);
    cairo_stroke(cr);
    circlePath(cr, x, baseY - h + 12, 6);
    setColour(cr, roseRed);
    cairo_fill(cr);
}

void signboard(cairo_t* cr, double x, double baseY) {
    setColour(cr, hexRgb(0x6A4A30));
    cairo_rectangle(cr, x - 2, baseY - 40, 4, 40);
    cairo_fill(cr);
    roundedRectPath(cr, x - 22, baseY - 58, 44, 24, 3);
    setLinear(cr, 0, baseY - 58, 0, baseY - 34, {{0, hexRgb(0xD8A870)}, {1, hexRgb(0xA87048)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // An arrow painted on it.
    cairo_move_to(cr, x - 12, baseY - 46);
    cairo_line_to(cr, x + 8, baseY - 46);
    cairo_move_to(cr, x + 3, baseY - 51);
    cairo_line_to(cr, x + 10, baseY - 46);
    cairo_line_to(cr, x + 3, baseY - 41);
    setColour(cr, hexRgb(0x3A2430));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void backT(BuildContext& context) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    Rng rng(0xB9B9u);
    skyGradient(c, {hexRgb(0x3A3A88), hexRgb(0x7A5AA8), duskRose, hexRgb(0xF6A88A), hexRgb(0xFFD8A0)}, 400);
    starfield(cr, rng, 40, 0, 0, 640, 120, creamWhite, true);
    glow(cr, 150, 330, 200, goldLight, 0.45);
    cloudBand(c, rng, 140, 40, creamWhite, 0.3);
    cloudBand(c, rng, 240, 40, duskRose, 0.3);
    ridge(c, rng, 330, 50, 0.2, hexRgb(0x8A6AA8), hexRgb(0x6A5090), goldLight, 0.4);
    ridge(c, rng, 370, 40, 0.15, hexRgb(0x5A7A78), hexRgb(0x3A5A5A), goldLight, 0.4);
    for (int i = 0; i < 7; i++)
        gardenTree(cr, rng, 40 + i * 95 + rng.range(-20, 20), 400, rng.range(70, 110),
                   i & 1 ? leafGreen : hexRgb(0x4AA070));
    // The yard: a lawn with a path of stone flags, posts and a signboard.
    setLinear(cr, 0, 390, 0, 480, {{0, hexRgb(0x5AA060)}, {1, leafDeep}});
    cairo_rectangle(cr, 0, 390, 640, 90);
    cairo_fill(cr);
    for (int i = 0; i < 12; i++) {
        double fx = 20 + i * 54, fy = 440 + (i & 1) * 6;
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_scale(cr, 1, 0.4);
        circlePath(cr, 0, 0, 22);
        cairo_restore(cr);
        setColour(cr, hexRgb(0xB8A8B8));
        cairo_fill_preserve(cr);
        setColour(cr, inkColour, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (double px : {120.0, 240.0, 470.0})
        trainingPost(cr, px, 420, 64);
    signboard(cr, 360, 424);
    // A low wooden fence at the back of the yard.
    setColour(cr, hexRgb(0x8A5A3A));
    cairo_rectangle(cr, 0, 384, 640, 4);
    cairo_rectangle(cr, 0, 396, 640, 3);
    cairo_fill(cr);
    for (double fx = 6; fx < 640; fx += 24) {
        cairo_rectangle(cr, fx, 378, 5, 24);
        cairo_fill(cr);
    }
    // Evening haze over the far garden, so the yard reads as distance behind the course's own
    // ground and its posts are never taken for something to stand on.
    setLinear(cr, 0, 240, 0, 480,
              {{0, hexRgb(0xF0A0A8), 0}, {0.4, hexRgb(0xE8A0B0), 0.38}, {1, hexRgb(0x8A6AA8), 0.5}});
    cairo_rectangle(cr, 0, 240, 640, 240);
    cairo_fill(cr);
    motes(cr, rng, 24, 0, 200, 640, 220, goldLight, 0.45);
    vignette(c, 0.2);
    writeOpaqueLayer(context, "2/action/more/back_t.jpg", c);
}

} // namespace

int buildStageBacksC(BuildContext& context) {
    int before = context.failures;
    back7(context);
    back8(context);
    backT(context);
    return context.failures != before;
}
