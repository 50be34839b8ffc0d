// The boss tool, bullet and effect sheets (keyed), in the layouts the modules cut:
//   003 effect 512×64: the hit burst, eight 64×64 frames at (64f, 0).
//   016 effect 128×64: the flash of insight, 32×64 frames at (32f, 0), f 0–2 growing, 3 the glow
//       that fades.
//   048 effect 32×32: the dust cloud at (0, 0).    050 effect 32×32: the healing sparkle at (0, 0).
//   049 tool 128×96: an 8×16 font, 16 glyphs a row, glyph g (character − 32) at ((g mod 16)·8,
//       (g div 16)·16).  049 bullet 256×192: coin piles 32×64 growing in frames at (32k, 0)
//       and (32k, 64) for k 0–5, the standing pile at (192, 64), the spray coin 64×64 at
//       (192, 0), the thrown coin 32×32 at (224, 64), note bundles 64×64 at (64p, 128).
//       049 effect 4×4: the sparkle.
//   052 tool 256×128: the panel background 256×64 at (0, 0), digits 16×32 at (16d, 64), the
//       icon 32×64 at (160, 64).  052 bullet 512×192: slashes 64×64, 8 a row, 0–7 facing right
//       and 8–15 their mirrors; the ice shard at (0, 128); shatter frames at (64(f + 1), 128).
//       052 effect 512×512: impacts 128×128 at (128f, 0) f 0–3, bursts at (128f, 128) f 0–1,
//       the frost 256×256 at (256, 256).
// The sheets the modules load but never cut are small transparent pictures.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_boss_kit.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/palette.h"

namespace {

// Paints the boss sheets with cairo and writes them as one tool, one bullet and one effect picture
// per module. Each sheet function draws all its frames on a single canvas at fixed cell positions,
// then turns the canvas into a Picture, mostly through finished, which sets the threshold and
// matte. buildBossSheets runs them in turn and hands the results to write, which builds the file
// name. The cell positions are a contract with the code that cuts the sheets, so a shape may
// change within its cell but the cell may not move. The two sheets with lettering need fonts and
// report failure through their return value.
Picture finished(const Canvas& canvas, double threshold = 0.4, Rgb matte = inkColour) {
    FinishOptions finish;
    finish.threshold = threshold;
    finish.matte = matte;
    return finishCanvas(canvas, finish);
}

void coinShape(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    // The light is sized by rx alone, so on a flat pile coin (9 by 3) its centre lies about 4
    // pixels up, above the rim.
    litFill(cr, x, y, rx, goldLight, gold, goldDeep, 1.4);
    ellipse(cr, x, y, rx * 0.55, ry * 0.55);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// ---- 003, 016, 048, 050 ----

Picture hitBurst() {
    Canvas canvas(512, 64);
    cairo_t* cr = canvas.cr;
    for (int f = 0; f < 8; f++) {
        double cx = 64 * f + 32, cy = 32, t = f / 7.0;
        // The burst grows from radius 8 to 30, which still fits the 32 pixels from centre to cell
        // edge, while its opacity falls from 1 to 0.4.
        double r = 8 + 22 * t, fade = 1 - t * 0.6;
        starPath(cr, cx, cy, 8, r, r * 0.45, f * 0.03);
        setColour(cr, f < 4 ? creamWhite : iceBlue, fade);
        cairo_fill_preserve(cr);
        setColour(cr, steelBlue, fade);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The rose core shows in frames 0–4 only; the last three keep just the pale star.
        if (f < 5) {
            starPath(cr, cx, cy, 4, r * 0.6, r * 0.2, 0.125);
            setColour(cr, roseRed, 0.9);
            cairo_fill(cr);
        }
    }
    return finished(canvas, 0.4, slate);
}

Picture insightFlash() {
    Canvas canvas(128, 64);
    cairo_t* cr = canvas.cr;
    for (int f = 0; f < 4; f++) {
        // The scale s runs 0.45, 0.72, 0.99 over the growing frames, and frame 3 is drawn at full
        // size.
        double cx = 32 * f + 16, s = f == 3 ? 1.0 : 0.45 + 0.27 * f;
        glow(cr, cx, 30, 15 * s, tealLight, 0.8);
        // An exclamation of light: a tall spark over a round drop.
        cairo_move_to(cr, cx, 6 + 14 * (1 - s));
        cairo_line_to(cr, cx + 4 * s, 30);
        cairo_line_to(cr, cx, 40);
        cairo_line_to(cr, cx - 4 * s, 30);
        cairo_close_path(cr);
        setColour(cr, creamWhite);
        cairo_fill_preserve(cr);
        setColour(cr, teal);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        ellipse(cr, cx, 50, 3.5 * s, 3.5 * s);
        setColour(cr, tealLight);
        cairo_fill(cr);
    }
    return finished(canvas, 0.35, tealDeep);
}

Picture dustCloud() {
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.cr;
    // Each row is centre x, centre y and radius. The large middle puff comes first, so the smaller
    // ones overlap its edge.
    const double puffs[5][3] = {{16, 18, 8}, {9, 20, 6}, {23, 20, 6}, {12, 13, 5}, {20, 12, 6}};
    for (const auto& p : puffs) {
        ellipse(cr, p[0], p[1], p[2], p[2]);
        litFill(cr, p[0], p[1], p[2], creamWhite, hexRgb(0xD9C3A5), hexRgb(0x8A6E58), 1.2);
    }
    return finished(canvas, 0.4, hexRgb(0x5A4638));
}

Picture healSparkle() {
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.cr;
    glow(cr, 16, 16, 14, emberOrange, 0.8);
    starPath(cr, 16, 16, 4, 13, 3, 0);
    setColour(cr, goldLight);
    cairo_fill_preserve(cr);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    ellipse(cr, 16, 16, 3, 3);
    setColour(cr, creamWhite);
    cairo_fill(cr);
    return finished(canvas, 0.35, goldDeep);
}

// ---- 049 ----

int panelFont(Picture* out) {
    FontFace* font = fontOpen(fontMonoBold);
    // A missing font returns 1 and leaves out untouched; the caller must not use the picture then.
    if (!font) return 1;
    Canvas canvas(128, 96);
    cairo_t* cr = canvas.cr;
    for (int g = 0; g < 96; g++) {
        std::string text(1, (char)(g + 32));
        // Glyph 95 would be character 127, a control code with no letter shape, so its cell gets a
        // space.
        if (g == 95) text = " ";
        // Sixteen glyphs to a row: 'A' is g = 33, so column 1, row 2, drawn from x 8.3 on the
        // baseline y 44.5.
        double x = (g % 16) * 8 + 0.3, base = (g / 16) * 16 + 12.5;
        textPath(cr, font, 11.5, x, base, text);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 2);
        // The ink stroke keeps the path so the cream fill can go over it. The fill hides the inner
        // half of the line, leaving one pixel of ink around each letter.
        cairo_stroke_preserve(cr);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    }
    FinishOptions finish;
    finish.threshold = 0.4;
    finish.dither = false;
    *out = finishCanvas(canvas, finish);
    return 0;
}

Picture moneyBullets() {
    Canvas canvas(256, 192);
    cairo_t* cr = canvas.cr;
    // Piles growing in six frames (two variants, one leaning each way).
    for (int v = 0; v < 2; v++)
        for (int k = 0; k < 6; k++) {
            double x = 32 * k + 16, base = 64 * v + 60;
            // Piles hold 2, 4, 6, 8, 10 and 12 coins. At 3.2 pixels a coin, the top one of the
            // tallest pile sits 35.2 above the base, well inside the 64-pixel cell.
            int coins = 2 + 2 * k;
            for (int i = 0; i < coins; i++) {
                // The offset grows by 0.18 pixels a coin, to the right in the first variant and to
                // the left in the second, so the twelfth coin is about 2 pixels off.
                double lean = (v ? -0.6 : 0.6) * i * 0.3;
                coinShape(cr, x + lean + ((i % 2) ? 1 : -1), base - 3.2 * i, 9, 3);
            }
            if (k >= 3) glint(cr, x + 3, base - 3.2 * coins, 2 + k * 0.6, creamWhite, 0.9);
        }
    // The standing pile: a money chest spilling coins.
    roundedRectPath(cr, 195, 100, 26, 24, 3);
    litFill(cr, 208, 112, 14, hexRgb(0xB07A48), hexRgb(0x7A4A28), hexRgb(0x4A2A18));
    // The coins come after the chest so that they lie over its top edge; i % 3 lifts them by 0, 2
    // and 4 pixels in turn to make an uneven heap.
    for (int i = 0; i < 6; i++)
        coinShape(cr, 199 + 4 * i, 99 - 2 * (i % 3), 4.5, 2.5);
    cairo_rectangle(cr, 195, 106, 26, 3);
    setColour(cr, gold);
    cairo_fill(cr);
    // The spray coin, seen edge-on enough to spin.
    coinShape(cr, 224, 32, 10, 10);
    starPath(cr, 224, 32, 5, 4, 1.7, 0);
    setColour(cr, goldLight);
    cairo_fill(cr);
    // The thrown coin.
    coinShape(cr, 240, 80, 7, 7);
    glint(cr, 237, 77, 3, creamWhite, 1);
    // Note bundles: tied, loosening, bursting, scattering.
    for (int p = 0; p < 4; p++) {
        double cx = 64 * p + 32, cy = 160;
        // Bundles hold 1, 3, 5 and 7 notes. With n running from 0 to 2p, the angle n − p fans them
        // evenly on both sides of the middle note, which lies straight.
        for (int n = 0; n < 1 + p * 2; n++) {
            double a = (n - p) * 0.35, off = p * 4.0 * (n % 2 ? 1 : -1);
            cairo_save(cr);
            // Notes move p · 4 pixels sideways, even ones left and odd ones right. From the third
            // bundle on, each also rises 3 pixels above the one before, so the last note of the
            // fourth is 18 up.
            cairo_translate(cr, cx + off, cy - n * (p > 1 ? 3 : 0));
            cairo_rotate(cr, a);
            roundedRectPath(cr, -16, -9, 32, 18, 2);
            litFill(cr, 0, 0, 16, creamWhite, hexRgb(0x8FD6A0), leafDeep, 1.6);
            ellipse(cr, 0, 0, 4, 4);
            setColour(cr, leafDeep);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        // The band goes on last, over the notes, and only the two bundles that still hold together
        // have one.
        if (p < 2) {
            cairo_rectangle(cr, cx - 3, cy - 10, 6, 20);
            setColour(cr, gold);
            cairo_fill(cr);
        }
    }
    return finished(canvas, 0.45);
}

Picture tinySparkle() {
    Picture p = pictureBlank(4, 4);
    // Entries are x, y pairs that set two, four and two pixels in rows 0 to 2. The bottom row
    // keeps the blank colour.
    const int on[8][2] = {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}};
    for (const auto& q : on) {
        // Pixels are three bytes each, row after row, so (2, 1) starts at byte (1 · 4 + 2) · 3 =
        // 18. They are written directly, with no canvas or finishing step.
        uint8_t* px = &p.rgb[(q[1] * 4 + q[0]) * 3];
        bool core = q[1] == 1 && (q[0] == 1 || q[0] == 2);
        px[0] = 255, px[1] = core ? 246 : 224, px[2] = core ? 224 : 138;
    }
    return p;
}

// ---- 052 ----

int hpPanel(Picture* out) {
    FontFace* font = fontOpen(fontSerifBold);
    FontFace* caption = fontOpen(fontSansBold);
    // Both fonts are checked before anything is drawn, so a failure leaves out as it was.
    if (!font || !caption) return 1;
    Canvas canvas(256, 128);
    cairo_t* cr = canvas.cr;
    // The panel: a frosted plate framed in steel, the boss's name on the right.
    roundedRectPath(cr, 1, 1, 254, 62, 8);
    setLinear(cr, 0, 0, 0, 64, {{0, hexRgb(0x2A3C70)}, {0.5, slate}, {1, nightDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, iceBlue);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRectPath(cr, 5, 5, 246, 54, 6);
    setColour(cr, steelBlue);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Nine ice spikes stand on y 58 with tips at 50, 44 and 38 in turn, from x 150 to 246. They
    // are drawn before the name, so the lettering stays on top of them.
    for (int i = 0; i < 9; i++) {
        double x = 150 + 11 * i;
        cairo_move_to(cr, x, 58);
        cairo_line_to(cr, x + 4, 50 - 6 * (i % 3));
        cairo_line_to(cr, x + 8, 58);
        setColour(cr, iceBlue, 0.35);
        cairo_fill(cr);
    }
    textPath(cr, caption, 10, 20, 20, "HP", 2);
    setColour(cr, iceBlue);
    cairo_fill(cr);
    textPathCentred(cr, caption, 11, 196, 28, "RIME", 3);
    setColour(cr, creamWhite);
    cairo_fill(cr);
    textPathCentred(cr, caption, 8, 196, 42, "THE GLASS BLADE", 1);
    setColour(cr, tealLight);
    cairo_fill(cr);
    ellipse(cr, 104, 32, 24, 20);
    setColour(cr, nightDeep, 0.8);
    cairo_fill(cr);
    // Digits 0–9.
    for (int d = 0; d < 10; d++) {
        double cx = 16 * d + 8;
        std::string text(1, (char)('0' + d));
        textPathCentred(cr, font, 26, cx, 90, text);
        // The stroke clears the path, so the copy brings the digit back for the fill. Ink goes
        // first, and the fill then covers the inner half of its 3-pixel line.
        cairo_path_t* path = cairo_copy_path(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
        // The gradient is fixed to the sheet from y 70 to 92, so all ten digits shade at the same
        // height.
        setLinear(cr, 0, 70, 0, 92, {{0, creamWhite}, {0.5, iceBlue}, {1, steelBlue}});
        cairo_fill(cr);
    }
    // The icon: the crystal crest over a small blade.
    for (int i = 0; i < 3; i++) {
        // The middle crystal is 24 high and its neighbours 16, all standing on y 100.
        double x = 168 + 8 * i, h = 16 + 8 * (i == 1);
        cairo_move_to(cr, x - 4, 100);
        cairo_line_to(cr, x, 100 - h);
        cairo_line_to(cr, x + 4, 100);
        cairo_close_path(cr);
        litFill(cr, x, 92, 8, creamWhite, iceBlue, steelBlue, 1.5);
    }
    cairo_move_to(cr, 174, 104);
    cairo_line_to(cr, 178, 104);
    cairo_line_to(cr, 176, 124);
    cairo_close_path(cr);
    litFill(cr, 176, 112, 6, creamWhite, iceBlue, steelBlue, 1.2);
    // The gold bar is painted last to cover the joint between the crystals' feet at y 100 and the
    // blade's top at y 104.
    cairo_rectangle(cr, 169, 102, 14, 3);
    setColour(cr, gold);
    cairo_fill(cr);
    FinishOptions finish;
    finish.threshold = 0.4;
    *out = finishCanvas(canvas, finish);
    return 0;
}

// Builds the tapered stroke from 16 short arcs, since a cairo stroke has one width along its whole
// length. from must be smaller than to: cairo_arc adds full turns to an end angle below its start,
// so reversed angles would sweep nearly a whole circle at each step.
void slashArc(cairo_t* cr, double cx, double cy, double from, double to, double r, double width) {
    int steps = 16;
    for (int i = 0; i < steps; i++) {
        double t0 = from + (to - from) * i / steps, t1 = from + (to - from) * (i + 1) / steps;
        // Sampling the sine at mid-step gives thin tips and a full middle: for width 7 the first
        // piece is about 0.7 wide and the eighth almost 7.
        double w = width * std::sin(bossPi * (i + 0.5) / steps);
        cairo_arc(cr, cx, cy, r, t0, t1);
        setColour(cr, tealLight, 0.9);
        cairo_set_line_width(cr, w + 2);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r, t0, t1);
        setColour(cr, creamWhite);
        cairo_set_line_width(cr, w * 0.5);
        cairo_stroke(cr);
    }
}

Picture iceBullets() {
    Canvas canvas(512, 192);
    cairo_t* cr = canvas.cr;
    // Slash arcs: four ground cuts, four air cuts; the second row mirrors the first.
    const double arcs[8][3] = {{-2.4, -0.6, 26}, {-1.6, 0.4, 24}, {-0.8, 1.2, 22}, {0.0, 1.9, 20},
                               {-2.8, -1.0, 24}, {-1.4, 0.4, 26}, {0.0, 1.6, 26},  {1.2, 2.8, 22}};
    for (int mirror = 0; mirror < 2; mirror++)
        for (int f = 0; f < 8; f++) {
            cairo_save(cr);
            cairo_translate(cr, 64 * f + 32, 64 * mirror + 32);
            // The flip follows the translate, so it turns the arc about its own cell's centre and
            // the mirror lands in the same column one row down.
            if (mirror) cairo_scale(cr, -1, 1);
            slashArc(cr, -6, 0, arcs[f][0], arcs[f][1], arcs[f][2], 7);
            cairo_restore(cr);
        }
    // The shard.
    cairo_move_to(cr, 32, 14);
    cairo_line_to(cr, 40, 30);
    cairo_line_to(cr, 34, 50);
    cairo_line_to(cr, 24, 32);
    cairo_close_path(cr);
    // This shift stays in force until the matrix is reset near the end, so the shard and the
    // shatter pieces use y values counted from the third row.
    cairo_translate(cr, 0, 128);
    cairo_move_to(cr, 32, 14);
    cairo_line_to(cr, 40, 30);
    cairo_line_to(cr, 34, 50);
    cairo_line_to(cr, 24, 32);
    cairo_close_path(cr);
    // Cairo stores path points already transformed, so an outline traced before the shift still
    // lies in the top row. Clearing the path keeps litFill from painting it along with the shard.
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 14);
    cairo_line_to(cr, 40, 30);
    cairo_line_to(cr, 34, 50);
    cairo_line_to(cr, 24, 32);
    cairo_close_path(cr);
    litFill(cr, 32, 30, 16, creamWhite, iceBlue, steelBlue, 1.8);
    cairo_move_to(cr, 32, 16);
    cairo_line_to(cr, 33, 46);
    setColour(cr, creamWhite, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Shatter: the shard's pieces flying apart, four frames.
    for (int f = 0; f < 4; f++) {
        // Cell 0 holds the shard, so the pieces start at cell 1 with centre x 96. Over the frames
        // they spread to 4, 10, 16 and 22 pixels while their scale drops from 1 to 0.46.
        double cx = 64 * (f + 1) + 32, spread = 4 + 6 * f, s = 1 - 0.18 * f;
        for (int i = 0; i < 6; i++) {
            double a = i * bossPi / 3 + 0.3, x = cx + std::cos(a) * spread, y = 32 + std::sin(a) * spread;
            polygonPath(cr, x, y, 3, 5 * s, i * 0.1);
            litFill(cr, x, y, 5, creamWhite, iceBlue, steelBlue, 1.2);
        }
    }
    cairo_identity_matrix(cr);
    return finished(canvas, 0.4, steelBlue);
}

void snowflake(cairo_t* cr, double cx, double cy, double r, double width, double alpha) {
    for (int i = 0; i < 6; i++) {
        double a = i * bossPi / 3;
        double ex = cx + std::cos(a) * r, ey = cy + std::sin(a) * r;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        // Twigs leave each arm at one and two thirds of its length, a pair at 0.7 radians to
        // either side.
        for (int b = 1; b <= 2; b++) {
            double bx = cx + std::cos(a) * r * b / 3, by = cy + std::sin(a) * r * b / 3;
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + std::cos(a + s * 0.7) * r * 0.28,
                              by + std::sin(a + s * 0.7) * r * 0.28);
            }
        }
    }
    setColour(cr, iceBlue, alpha);
    cairo_set_line_width(cr, width + 2);
    // The whole flake is one path stroked twice, so crossing lines do not build up when alpha is
    // below 1. The wider blue pass leaves a one-pixel rim around the cream.
    cairo_stroke_preserve(cr);
    setColour(cr, creamWhite, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

Picture iceEffects() {
    Canvas canvas(512, 512);
    cairo_t* cr = canvas.cr;
    for (int f = 0; f < 4; f++) {
        // The ring radius goes 18, 32, 46, 60 over the four frames.
        double cx = 128 * f + 64, r = 18 + 14 * f;
        for (int i = 0; i < 12; i++) {
            double a = i * bossPi / 6 + f * 0.1;
            double x = cx + std::cos(a) * r, y = 64 + std::sin(a) * r;
            // Each spike is a long kite: in frame 0 its tail starts at radius 9, it widens near
            // 22, and its point reaches 30. Frames also turn the ring by 0.1 radians each.
            cairo_move_to(cr, cx + std::cos(a) * r * 0.5, 64 + std::sin(a) * r * 0.5);
            cairo_line_to(cr, x + std::cos(a + 0.2) * 4, y + std::sin(a + 0.2) * 4);
            cairo_line_to(cr, x + std::cos(a) * 12, y + std::sin(a) * 12);
            cairo_line_to(cr, x + std::cos(a - 0.2) * 4, y + std::sin(a - 0.2) * 4);
            cairo_close_path(cr);
            litFill(cr, x, y, 10, creamWhite, iceBlue, steelBlue, 1.5);
        }
        if (f < 2) snowflake(cr, cx, 64, 16 - 4 * f, 3, 1);
    }
    for (int f = 0; f < 2; f++) {
        double cx = 128 * f + 64;
        glow(cr, cx, 192, 50 - 10 * f, tealLight, 0.9);
        snowflake(cr, cx, 192, 34 + 16 * f, 4 - f, 1);
    }
    // The frost is centred in its 256-pixel cell at 256 + 128 = 384, with a smaller, fainter flake
    // laid over the large one for a denser middle.
    glow(cr, 384, 384, 110, iceBlue, 0.5);
    snowflake(cr, 384, 384, 100, 7, 1);
    snowflake(cr, 384, 384, 56, 4, 0.9);
    return finished(canvas, 0.35, steelBlue);
}

int write(BuildContext& context, int number, const char* suffix, const Picture& picture) {
    char name[80];
    // Module 3 with "effect" gives 2/action/boss/boss003/boss003effect.gif; the three-digit
    // padding applies to both the folder and the file.
    std::snprintf(name, sizeof name, "2/action/boss/boss%03d/boss%03d%s.gif", number, number, suffix);
    return writePicture(context, name, picture, true);
}

} // namespace

// Collects results with OR, so one sheet that fails to write does not stop the others and still
// makes the return value non-zero. A missing font is the exception and ends the build at once.
int buildBossSheets(BuildContext& context) {
    int failed = 0;
    Picture unused = pictureBlank(8, 8);
    const int modules[10] = {3, 16, 17, 47, 48, 49, 50, 51, 52, 53};
    for (int n : modules) {
        // Modules 49 and 52 get real tool and bullet sheets further down, so the blank picture is
        // written for the other eight only.
        if (n != 49 && n != 52) failed |= write(context, n, "tool", unused);
        if (n != 49 && n != 52) failed |= write(context, n, "bullet", unused);
    }
    failed |= write(context, 3, "effect", hitBurst());
    failed |= write(context, 16, "effect", insightFlash());
    failed |= write(context, 17, "effect", unused);
    failed |= write(context, 47, "effect", unused);
    failed |= write(context, 48, "effect", dustCloud());
    failed |= write(context, 50, "effect", healSparkle());
    failed |= write(context, 51, "effect", unused);
    failed |= write(context, 53, "effect", unused);
    Picture font, panel;
    // Both lettered pictures are made before any sheet of 49 or 52 is written, so a missing font
    // leaves those two without new files, while the sheets above have already gone out.
    if (panelFont(&font) != 0 || hpPanel(&panel) != 0) {
        buildFailure(context, "2/action/boss", "a font for the boss panels is missing");
        return 1;
    }
    failed |= write(context, 49, "tool", font);
    failed |= write(context, 49, "bullet", moneyBullets());
    failed |= write(context, 49, "effect", tinySparkle());
    failed |= write(context, 52, "tool", panel);
    failed |= write(context, 52, "bullet", iceBullets());
    failed |= write(context, 52, "effect", iceEffects());
    return failed;
}
