// 1/changedoor.ehf: the two doors of the door transitions, the left door in columns 0 … 319 and
// the right one in 320 … 639 of one 640×480 picture. They are drawn with a keyed copy sliding in
// from both sides until they meet, so every pixel is opaque; closed, they show one emblem
// split down the seam.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;
const Rgb plateLight = hexRgb(0x4E5C8C), plateDark = hexRgb(0x262C52);
const Rgb bronze = hexRgb(0xC98B3A);

// A raised panel: a plate with a light upper-left bevel and a dark lower-right one.
void panel(cairo_t* cr, double x, double y, double w, double h) {
    setLinear(cr, x, y, x + w, y + h, {{0, plateLight}, {1, plateDark}});
    roundedRectPath(cr, x, y, w, h, 6);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    roundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 3, 5);
    setLinear(cr, x, y, x + w, y + h,
              {{0, hexRgb(0x8E9CCC), 0.9}, {0.5, plateLight, 0.0}, {1, inkColour, 0.9}});
    cairo_stroke(cr);
    // An engraved diamond lattice inside.
    cairo_save(cr);
    roundedRectPath(cr, x + 10, y + 10, w - 20, h - 20, 4);
    cairo_clip(cr);
    setColour(cr, inkColour, 0.35);
    cairo_set_line_width(cr, 1.5);
    for (double d = -h; d < w + h; d += 22) {
        cairo_move_to(cr, x + d, y);
        cairo_line_to(cr, x + d + h, y + h);
        cairo_move_to(cr, x + d, y + h);
        cairo_line_to(cr, x + d + h, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRectPath(cr, x + 10, y + 10, w - 20, h - 20, 4);
    setColour(cr, inkColour, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void rivet(cairo_t* cr, double x, double y) {
    circlePath(cr, x, y, 4.5);
    setRadial(cr, x - 1.5, y - 1.5, 0, 5, {{0, goldLight}, {0.6, bronze}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A horizontal bronze band with rivets across both doors.
void band(cairo_t* cr, double y, double h) {
    setLinear(cr, 0, y, 0, y + h, {{0, goldLight}, {0.35, bronze}, {1, goldDeep}});
    cairo_rectangle(cr, 0, y, 640, h);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 640, y);
    cairo_move_to(cr, 0, y + h);
    cairo_line_to(cr, 640, y + h);
    cairo_stroke(cr);
    for (double x = 20; x < 640; x += 40)
        rivet(cr, x, y + h / 2);
}

// The emblem over the seam: a bronze ring, a teal gem and a V of gold.
void emblem(cairo_t* cr, double cx, double cy) {
    circlePath(cr, cx, cy, 104);
    setColour(cr, inkColour);
    cairo_fill(cr);
    circlePath(cr, cx, cy, 100);
    setLinear(cr, cx - 100, cy - 100, cx + 100, cy + 100, {{0, goldLight}, {0.5, bronze}, {1, goldDeep}});
    cairo_fill(cr);
    for (int i = 0; i < 16; i++) {
        double a = i * pi / 8;
        rivet(cr, cx + std::cos(a) * 88, cy + std::sin(a) * 88);
    }
    circlePath(cr, cx, cy, 76);
    setColour(cr, inkColour);
    cairo_fill(cr);
    circlePath(cr, cx, cy, 72);
    setRadial(cr, cx - 24, cy - 30, 4, 90, {{0, tealLight}, {0.45, teal}, {1, tealDeep}});
    cairo_fill(cr);
    // The V.
    cairo_move_to(cr, cx - 44, cy - 40);
    cairo_line_to(cr, cx - 18, cy - 40);
    cairo_line_to(cr, cx, cy + 12);
    cairo_line_to(cr, cx + 18, cy - 40);
    cairo_line_to(cr, cx + 44, cy - 40);
    cairo_line_to(cr, cx + 8, cy + 48);
    cairo_line_to(cr, cx - 8, cy + 48);
    cairo_close_path(cr);
    setLinear(cr, 0, cy - 40, 0, cy + 48, {{0, goldLight}, {1, gold}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Glassy highlight on the gem.
    cairo_save(cr);
    cairo_translate(cr, cx - 28, cy - 40);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1, 0.45);
    circlePath(cr, 0, 0, 22);
    cairo_restore(cr);
    setColour(cr, creamWhite, 0.45);
    cairo_fill(cr);
}

// A ring handle hanging from a bronze boss.
void handle(cairo_t* cr, double cx, double cy) {
    circlePath(cr, cx, cy, 12);
    setRadial(cr, cx - 3, cy - 3, 0, 12, {{0, goldLight}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + 26, 22, 0, 2 * pi);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColour(cr, bronze);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void drawDoors(Canvas& c) {
    cairo_t* cr = c.cr;
    setLinear(cr, 0, 0, 0, 480, {{0, slate}, {1, hexRgb(0x1A1D3C)}});
    cairo_paint(cr);
    for (int door = 0; door < 2; door++) {
        double x0 = door * 320;
        panel(cr, x0 + 24, 52, 272, 150);
        panel(cr, x0 + 24, 278, 272, 150);
    }
    band(cr, 14, 26);
    band(cr, 440, 26);
    band(cr, 226, 28);
    // The outer frame edges and the seam: the left door's edge in shadow, the right one lit.
    setColour(cr, inkColour);
    cairo_rectangle(cr, 0, 0, 6, 480);
    cairo_rectangle(cr, 634, 0, 6, 480);
    cairo_fill(cr);
    emblem(cr, 320, 240);
    handle(cr, 262, 364);
    handle(cr, 378, 364);
    setColour(cr, inkColour);
    cairo_rectangle(cr, 317, 0, 3, 480);
    cairo_fill(cr);
    setColour(cr, hexRgb(0x8E9CCC), 0.8);
    cairo_rectangle(cr, 320, 0, 1.5, 480);
    cairo_fill(cr);
}

} // namespace

int buildChangeDoor(BuildContext& context) {
    Canvas c(640, 480);
    drawDoors(c);
    FinishOptions opaque;
    opaque.keyed = false;
    return writePicture(context, "1/changedoor.ehf", finishCanvas(c, opaque), false);
}
