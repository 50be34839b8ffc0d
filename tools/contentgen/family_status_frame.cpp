// The status frame's pictures:
// 2/action/flame/flame00.gif (80×480, opaque): the side panel; columns 0…63 the left strip
//   (the four hit points show in its top 160 rows), 64…79 the right strip.
// 2/action/flame/flame01.gif (560×40, opaque): the bar; rows 0…31 the top strip (item value
//   digits over columns 224…335, score digits over 400…559), rows 32…39 the bottom strip.
// 2/action/flame/flametool.gif (224×128, keyed): 16×16 digits d at (d × 16, row): row 0 the score,
//   row 16 the score when odd, rows 32 and 48 the item value likewise; 16×16 icons at (160, 80)
//   score star, (176, 80) item gem, (192, 80) and (208, 80) the side panel's ornaments; 32×32 hit
//   point hearts at (160, 96) full and (192, 96) empty.
// 2/action/flame/flameeffect.gif (160×40, keyed): row 0: pickup flyers, two 8×8 halves at
//   (16s, 0) and (16s + 8, 0) for style s 0…3, then the gauge sparks over x 80…151 (16×8 cuts at
//   (10 + 2s + k) × 8); rows 8…39: 8×8 digits in the four styles (style s in row 8 × (s + 1)).
#include <cmath>
#include <functional>
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;
const Rgb stoneLight = hexRgb(0x3B2F6E), stoneDeep = hexRgb(0x1A1538);
const Rgb styleHue[4] = {gold, teal, roseRed, creamWhite};

Picture finish(const Canvas& c, bool keyed, double threshold = 0.5, bool dither = true) {
    FinishOptions o;
    o.keyed = keyed;
    o.threshold = threshold;
    o.dither = dither;
    return finishCanvas(c, o);
}

// A panel of violet stone: a vertical gradient, faint carved seams and a gold trim line.
void stone(cairo_t* cr, double x, double y, double w, double h, bool vertical) {
    cairo_rectangle(cr, x, y, w, h);
    if (vertical) setLinear(cr, x, 0, x + w, 0, {{0, stoneLight}, {1, stoneDeep}});
    else setLinear(cr, 0, y, 0, y + h, {{0, stoneLight}, {1, stoneDeep}});
    cairo_fill(cr);
}

void trim(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, goldLight);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A recessed slot for digits or icons.
void recess(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x, y, w, h, 3);
    setColour(cr, nightDeep);
    cairo_fill_preserve(cr);
    setColour(cr, duskViolet);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void caption(cairo_t* cr, FontFace* font, double x, double baseline, const std::string& text, Rgb colour) {
    textPath(cr, font, 9, x, baseline, text, 1);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_fill(cr);
}

int buildSide(BuildContext& context, FontFace* font) {
    Canvas c(80, 480);
    cairo_t* cr = c.cr;
    stone(cr, 0, 0, 64, 480, true);
    stone(cr, 64, 0, 16, 480, true);
    // Carved seams every 96 rows and a rune column below the hit points.
    for (int y = 192; y < 480; y += 96) {
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, 58, y);
        setColour(cr, stoneDeep);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    caption(cr, font, 14, 22, "LIFE", roseRed);
    recess(cr, 12, 28, 40, 136);
    for (int i = 0; i < 3; ++i) {
        const double y = 230 + i * 96;
        polygonPath(cr, 32, y, 4, 12, 0);
        setColour(cr, tealDeep);
        cairo_fill_preserve(cr);
        setColour(cr, teal);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        glint(cr, 32, y, 5, tealLight, 0.9);
    }
    trim(cr, 62.5, 0, 62.5, 480);
    trim(cr, 65.5, 0, 65.5, 480);
    return writePicture(context, "2/action/flame/flame00.gif", finish(c, false), false);
}

int buildBar(BuildContext& context, FontFace* font) {
    Canvas c(560, 40);
    cairo_t* cr = c.cr;
    stone(cr, 0, 0, 560, 32, false);
    stone(cr, 0, 32, 560, 8, false);
    caption(cr, font, 150, 17, "ITEM", teal);
    recess(cr, 221, 2, 118, 20);
    caption(cr, font, 343, 17, "SCORE", gold);
    recess(cr, 397, 2, 162, 20);
    trim(cr, 0, 30.5, 560, 30.5);
    trim(cr, 0, 33.5, 560, 33.5);
    for (int x = 24; x < 140; x += 36) glint(cr, x, 13, 4, goldLight, 0.8);
    return writePicture(context, "2/action/flame/flame01.gif", finish(c, false), false);
}

void digit(cairo_t* cr, FontFace* font, int d, Rgb top, Rgb bottom) {
    const std::string text(1, (char)('0' + d));
    const double w = textAdvance(font, 15, text);
    textPath(cr, font, 15, 8 - w / 2, 14, text);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    setLinear(cr, 0, 2, 0, 14, {{0, top}, {1, bottom}});
    cairo_fill(cr);
}

void heart(cairo_t* cr, bool full) {
    cairo_move_to(cr, 16, 28);
    cairo_curve_to(cr, 5, 21, 2, 14, 4, 9);
    cairo_curve_to(cr, 6, 3, 14, 3, 16, 9);
    cairo_curve_to(cr, 18, 3, 26, 3, 28, 9);
    cairo_curve_to(cr, 30, 14, 27, 21, 16, 28);
    cairo_close_path(cr);
    if (full) setLinear(cr, 0, 4, 0, 28, {{0, hexRgb(0xFF8FA3)}, {1, hexRgb(0xC42A48)}});
    else setColour(cr, slate);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    if (full) {
        circlePath(cr, 10, 10, 2.5);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    }
}

void toolIcon(cairo_t* cr, int i) {
    switch (i) {
    case 0: starPath(cr, 8, 8.5, 5, 7, 3, 0); break;
    case 1: polygonPath(cr, 8, 8, 4, 7, 0); break;
    default: starPath(cr, 8, 8, 4, 7, 2.5, i == 2 ? 0 : 0.125); break;
    }
    const Rgb fill = i == 0 ? gold : (i == 1 ? teal : tealLight);
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void place(Picture& sheet, int w, int h, int x, int y, double threshold, const std::function<void(cairo_t*)>& draw) {
    Canvas c(w, h);
    draw(c.cr);
    pictureBlit(sheet, finish(c, true, threshold, false), x, y);
}

int buildTool(BuildContext& context, FontFace* font) {
    Picture sheet = pictureBlank(224, 128);
    const Rgb rows[4][2] = {{creamWhite, goldLight}, {goldLight, gold}, {tealLight, teal}, {creamWhite, tealLight}};
    for (int r = 0; r < 4; ++r)
        for (int d = 0; d < 10; ++d)
            place(sheet, 16, 16, d * 16, r * 16, 0.5, [&](cairo_t* cr) { digit(cr, font, d, rows[r][0], rows[r][1]); });
    for (int i = 0; i < 4; ++i) place(sheet, 16, 16, 160 + 16 * i, 80, 0.5, [i](cairo_t* cr) { toolIcon(cr, i); });
    place(sheet, 32, 32, 160, 96, 0.5, [](cairo_t* cr) { heart(cr, true); });
    place(sheet, 32, 32, 192, 96, 0.5, [](cairo_t* cr) { heart(cr, false); });
    return writePicture(context, "2/action/flame/flametool.gif", sheet, true);
}

int buildEffect(BuildContext& context, FontFace* font) {
    Picture sheet = pictureBlank(160, 40);
    for (int s = 0; s < 4; ++s) {
        for (int half = 0; half < 2; ++half) {
            place(sheet, 8, 8, s * 16 + half * 8, 0, 0.15, [&](cairo_t* cr) {
                glow(cr, 4, 4, 4, styleHue[s], 1);
                glint(cr, 4, 4, half ? 3 : 4, creamWhite, 1);
            });
        }
        for (int d = 0; d < 10; ++d) {
            place(sheet, 8, 8, d * 8, 8 * (s + 1), 0.5, [&](cairo_t* cr) {
                const std::string text(1, (char)('0' + d));
                textPath(cr, font, 8.5, 4 - textAdvance(font, 8.5, text) / 2, 7.5, text);
                setColour(cr, inkColour);
                cairo_set_line_width(cr, 1.8);
                cairo_stroke_preserve(cr);
                setColour(cr, styleHue[s]);
                cairo_fill(cr);
            });
        }
    }
    // The gauge sparks: a strip of small shards that any 16×8 cut of it shows well.
    place(sheet, 72, 8, 80, 0, 0.4, [](cairo_t* cr) {
        for (int i = 0; i < 9; ++i) {
            const double x = 4 + i * 8;
            polygonPath(cr, x, 4, 4, 3.4, i * 0.07);
            setColour(cr, styleHue[(i / 2) & 3]);
            cairo_fill_preserve(cr);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    });
    return writePicture(context, "2/action/flame/flameeffect.gif", sheet, true);
}

} // namespace

int buildStatusFrame(BuildContext& context) {
    FontFace* font = fontOpen(fontSansBold);
    if (font == nullptr) return 1;
    int failed = buildSide(context, font);
    failed |= buildBar(context, font);
    failed |= buildTool(context, font);
    failed |= buildEffect(context, font);
    return failed;
}
