// The stage effect pictures (2/action/more/…):
//   innseki.gif 256×256 keyed: a star-stone, centred (drawn rotated at a quarter size, its
//     fragments at an eighth);
//   nirennho.gif 256×256 keyed: the rune traps: a 128×64 seal at (0, 0) (closing from above or
//     below), a 32×128 seal at (0, 64) (from the sides), 96×128 diagonal seals at (32, 64) (↗)
//     and (128, 64) (↘), and at (64k, 192) the 64×64 shards each seal sends in, k = 0 … 3 in the
//     same order;
//   sakura.gif 256×256 keyed: one cherry petal, centred;
//   shinnrei.jpg 640×480: the smoke veil laid over stage 4.
#include <cmath>

#include "tools/contentgen/family_stage_layers.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/rgb565.h"
#include "tools/contentgen/scenery.h"
#include "tools/contentgen/stage_scenery.h"

namespace {

const double pi = 3.14159265358979323846;
const Rgb runeMagenta = hexRgb(0xD846C8);
const Rgb runeDeep = hexRgb(0x5A1A6A);

void starStone(BuildContext& context) {
    Canvas c(256, 256);
    cairo_t* cr = c.cr;
    Rng rng(0xE1E1u);
    const int corners = 11;
    double pts[corners][2];
    for (int i = 0; i < corners; i++) {
        double a = 2 * pi * i / corners + rng.range(-0.12, 0.12), r = rng.range(72, 100);
        pts[i][0] = 128 + std::cos(a) * r;
        pts[i][1] = 128 + std::sin(a) * r;
    }
    glow(cr, 128, 128, 124, runeMagenta, 0.0);
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (auto& p : pts)
        cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    setRadial(cr, 96, 92, 0, 130, {{0, hexRgb(0x8A7AB8)}, {0.5, hexRgb(0x4A3A78)}, {1, hexRgb(0x221840)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Facets lit from the upper left.
    for (int i = 0; i < corners; i += 2) {
        cairo_move_to(cr, 128, 128);
        cairo_line_to(cr, pts[i][0], pts[i][1]);
        cairo_line_to(cr, pts[(i + 1) % corners][0], pts[(i + 1) % corners][1]);
        cairo_close_path(cr);
        double lit = 0.5 + 0.5 * std::cos(std::atan2(pts[i][1] - 128, pts[i][0] - 128) + 2.3);
        setColour(cr, lit > 0.5 ? iceBlue : inkColour, 0.12 + 0.1 * lit);
        cairo_fill(cr);
    }
    // Glowing cracks.
    for (int k = 0; k < 5; k++) {
        double a = rng.range(0, 2 * pi), x = 128, y = 128;
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 4; s++) {
            a += rng.range(-0.6, 0.6);
            x += std::cos(a) * 20;
            y += std::sin(a) * 20;
            cairo_line_to(cr, x, y);
        }
        setColour(cr, runeMagenta, 0.9);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setColour(cr, goldLight);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    glow(cr, 128, 128, 34, goldLight, 0.8);
    glint(cr, 92, 86, 22, creamWhite, 0.9);
    writeKeyedLayer(context, "2/action/more/innseki.gif", c);
}

// A rune seal: a glowing bar from (x0, y0) to (x1, y1) with glyphs along it.
void seal(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    double len = std::hypot(x1 - x0, y1 - y0), a = std::atan2(y1 - y0, x1 - x0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, width * 0.8, -width / 2);
    cairo_line_to(cr, len - width * 0.8, -width / 2);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, len - width * 0.8, width / 2);
    cairo_line_to(cr, width * 0.8, width / 2);
    cairo_close_path(cr);
    setLinear(cr, 0, -width / 2, 0, width / 2, {{0, hexRgb(0xF0A0E8)}, {0.5, runeMagenta}, {1, runeDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    int glyphs = std::max(1, (int)(len / (width * 1.3)));
    for (int g = 0; g < glyphs; g++) {
        double gx = len * (g + 0.5) / glyphs, s = width * 0.28;
        cairo_move_to(cr, gx - s, -s);
        cairo_line_to(cr, gx + s, s);
        cairo_move_to(cr, gx + s, -s);
        cairo_line_to(cr, gx, 0);
        cairo_move_to(cr, gx - s * 0.6, s);
        cairo_line_to(cr, gx + s * 0.2, s);
        setColour(cr, creamWhite);
        cairo_set_line_width(cr, std::max(1.5, width * 0.09));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A shard flying in along direction (dx, dy): a slim diamond with a bright core.
void shard(cairo_t* cr, double cx, double cy, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -27, 0);
    cairo_line_to(cr, 0, -9);
    cairo_line_to(cr, 27, 0);
    cairo_line_to(cr, 0, 9);
    cairo_close_path(cr);
    setLinear(cr, 0, -9, 0, 9, {{0, hexRgb(0xF0A0E8)}, {1, runeDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    polygonPath(cr, 0, 0, 4, 5, 0);
    setColour(cr, creamWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

void runeTraps(BuildContext& context) {
    Canvas c(256, 256);
    cairo_t* cr = c.cr;
    seal(cr, 6, 32, 122, 32, 26);    // (0, 0) 128×64
    seal(cr, 16, 70, 16, 186, 22);   // (0, 64) 32×128
    seal(cr, 40, 182, 120, 74, 24);  // (32, 64) 96×128, rising to the right
    seal(cr, 136, 74, 216, 182, 24); // (128, 64) 96×128, falling to the right
    shard(cr, 32, 224, pi / 2);      // closing vertically
    shard(cr, 96, 224, 0);           // sideways
    shard(cr, 160, 224, pi / 4);     // along ↘
    shard(cr, 224, 224, -pi / 4);    // along ↗
    writeKeyedLayer(context, "2/action/more/nirennho.gif", c);
}

void petal(BuildContext& context) {
    Canvas c(256, 256);
    cairo_t* cr = c.cr;
    // A cherry petal: rounded, notched at the tip, narrowing to its base.
    cairo_move_to(cr, 128, 226);
    cairo_curve_to(cr, 40, 170, 40, 60, 104, 34);
    cairo_curve_to(cr, 116, 30, 124, 40, 128, 52);
    cairo_curve_to(cr, 132, 40, 140, 30, 152, 34);
    cairo_curve_to(cr, 216, 60, 216, 170, 128, 226);
    cairo_close_path(cr);
    setRadial(cr, 110, 90, 0, 160, {{0, creamWhite}, {0.45, hexRgb(0xF8C0D0)}, {1, duskRose}});
    cairo_fill_preserve(cr);
    setColour(cr, shadeRgb(duskRose, 0.55));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (double a : {-0.35, 0.0, 0.35}) {
        cairo_move_to(cr, 128, 220);
        cairo_curve_to(cr, 128 + a * 60, 170, 128 + a * 120, 110, 128 + a * 110, 70);
        setColour(cr, duskRose, 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    writeKeyedLayer(context, "2/action/more/sakura.gif", c);
}

// The stage lays this over everything at a little over half strength and then darkens the
// whole screen as much again, so the veil is painted light: pale smoke lit by the lava below.
void veil(BuildContext& context) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    Rng rng(0xE4E4u);
    paintEmberRidge(c, rng, 1.0);
    setLinear(cr, 0, 0, 0, 480,
              {{0, hexRgb(0x8A7A9A), 0.45}, {0.6, hexRgb(0xB08A7A), 0.4}, {1, emberOrange, 0.5}});
    cairo_paint(cr);
    for (int i = 0; i < 60; i++) {
        double x = rng.range(-60, 700), y = rng.range(-20, 420), r = rng.range(60, 140);
        setRadial(cr, x, y, 0, r,
                  {{0, hexRgb(0xC8B0C0), 0.35}, {0.7, hexRgb(0x9A8098), 0.18}, {1, hexRgb(0x9A8098), 0}});
        circlePath(cr, x, y, r);
        cairo_fill(cr);
    }
    glow(cr, 320, 520, 360, goldLight, 0.35);
    writeOpaqueLayer(context, "2/action/more/shinnrei.jpg", c);
}

} // namespace

int buildStageEffectArt(BuildContext& context) {
    int before = context.failures;
    starStone(context);
    runeTraps(context);
    petal(context);
    veil(context);
    return context.failures != before;
}
