// 4/effect.png and 4/font00.png: the settings screen's drifting blossom and the tool's glyph sheet.
//
// effect.png is 64×64: a five-petal blossom with a soft glow, drawn on quads that turn in 3D
// and fade in and out (the screen multiplies its alpha by up to one half).
// font00.png is 256×96: 16×16 cells, 16 a row, cell i holding character 32 + i (32 … 127), white
// lettering with a dark outline that the renderer tints with the vertex colour.
#include <cmath>
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_config.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;

void petal(cairo_t* cr, double cx, double cy, double angle, double length, double width) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // From the centre outwards (up), with the notch of a cherry petal at its tip.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -width, -length * 0.35, -width * 0.9, -length * 0.9, -width * 0.25, -length);
    cairo_line_to(cr, 0, -length * 0.88);
    cairo_line_to(cr, width * 0.25, -length);
    cairo_curve_to(cr, width * 0.9, -length * 0.9, width, -length * 0.35, 0, 0);
    cairo_close_path(cr);
    setLinear(cr, 0, 0, 0, -length, {{0, hexRgb(0xFF8FB0)}, {0.45, hexRgb(0xFFC9DA)}, {1, creamWhite}});
    cairo_fill_preserve(cr);
    setColour(cr, hexRgb(0xD9577F), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

int buildConfigEffect(BuildContext& context) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr;
    glow(cr, 32, 32, 31, hexRgb(0xFFD6E4), 0.55);
    for (int i = 0; i < 5; i++)
        petal(cr, 32, 32, i * 2 * pi / 5, 22, 11);
    glow(cr, 32, 32, 9, goldLight, 0.9);
    for (int i = 0; i < 10; i++) { // stamens
        double a = i * 2 * pi / 10 + 0.3, r = i & 1 ? 6.5 : 8;
        setColour(cr, gold);
        circlePath(cr, 32 + std::sin(a) * r, 32 - std::cos(a) * r, 1.1);
        cairo_fill(cr);
    }
    return writeRgbaPicture(context, "4/effect.png", c, 64, 64);
}

int buildConfigFont(BuildContext& context) {
    FontFace* font = fontOpen(fontMonoBold);
    if (font == nullptr) return 1;
    Canvas c(256, 96);
    cairo_t* cr = c.cr;
    for (int i = 0; i < 96; i++) {
        int ch = 32 + i;
        if (ch == 32 || ch == 127) continue; // space, and the delete code, stay empty
        double x = (i & 15) * 16, y = i & ~15;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, 16, 16);
        cairo_clip(cr);
        cairo_new_path(cr);
        textPathCentred(cr, font, 14, x + 8, y + 12.5, std::string(1, (char)ch));
        setColour(cr, inkColour, 0.9);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke_preserve(cr);
        setColour(cr, creamWhite);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return writeRgbaPicture(context, "4/font00.png", c, 256, 96);
}
