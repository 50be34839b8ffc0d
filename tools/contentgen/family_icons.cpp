// 1/load1.ehf: the twelve 32×32 icons that bounce over the loading screen, side by side (icon i
// at x = 32·i). Keyed pictures with an ink outline, lit from the upper left. Each is drawn on a
// 64-unit grid scaled to the cell.
//   0 coin, 1 heart, 2 star, 3 gem, 4 ice shard, 5 potion, 6 key, 7 clock, 8 feather,
//   9 shield, 10 bomb, 11 music note.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"

namespace {

// The sheet is icon * icons = 384 pixels wide, and icons also sizes the draw table in
// buildLoadIcons.
const int icon = 32, icons = 12;
const double pi = 3.14159265358979323846;
const double outline = 4.5; // in grid units: about 2 pixels

// Strokes the current path and clears it, so callers fill with cairo_fill_preserve first. Ink and
// the outline width stay set afterwards; a caller that needs others must set them again.
void inkStroke(cairo_t* cr) {
    setColour(cr, inkColour);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

// Adds an ellipse with half-axes rx and ry by scaling a unit circle. The path survives
// cairo_restore, so the scale is gone before the fill but the shape stays. The current path must
// be empty on entry, or it would be filled with the highlight too.
void shine(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, creamWhite, 0.75);
    cairo_fill(cr);
}

void coin(cairo_t* cr) {
    circlePath(cr, 32, 32, 26);
    setLinear(cr, 10, 8, 54, 56, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    inkStroke(cr);
    circlePath(cr, 32, 32, 18);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    starPath(cr, 32, 33, 5, 12, 5, 0);
    setColour(cr, goldLight);
    cairo_fill(cr);
    shine(cr, 22, 20, 6, 4);
}

// The outline starts at the bottom tip and mirrors itself about x = 32 (control points 10 and 54,
// 4 and 60, 12 and 52), so a change on one side needs its counterpart on the other.
void heart(cairo_t* cr) {
    cairo_move_to(cr, 32, 56);
    cairo_curve_to(cr, 10, 42, 4, 28, 8, 18);
    cairo_curve_to(cr, 12, 6, 28, 6, 32, 18);
    cairo_curve_to(cr, 36, 6, 52, 6, 56, 18);
    cairo_curve_to(cr, 60, 28, 54, 42, 32, 56);
    cairo_close_path(cr);
    setLinear(cr, 0, 8, 0, 56, {{0, hexRgb(0xFF8FA3)}, {1, hexRgb(0xC42A48)}});
    cairo_fill_preserve(cr);
    inkStroke(cr);
    shine(cr, 18, 19, 5, 3.5);
}

void star(cairo_t* cr) {
    starPath(cr, 32, 34, 5, 28, 12, 0);
    setLinear(cr, 0, 6, 0, 60, {{0, goldLight}, {1, gold}});
    cairo_fill_preserve(cr);
    inkStroke(cr);
    shine(cr, 27, 25, 4, 3);
}

void gem(cairo_t* cr) {
    cairo_move_to(cr, 16, 12);
    cairo_line_to(cr, 48, 12);
    cairo_line_to(cr, 58, 26);
    cairo_line_to(cr, 32, 56);
    cairo_line_to(cr, 6, 26);
    cairo_close_path(cr);
    setLinear(cr, 6, 12, 58, 56, {{0, tealLight}, {0.5, teal}, {1, tealDeep}});
    cairo_fill_preserve(cr);
    inkStroke(cr);
    // Facets.
    cairo_move_to(cr, 6, 26);
    cairo_line_to(cr, 58, 26);
    cairo_move_to(cr, 22, 26);
    cairo_line_to(cr, 32, 54);
    cairo_line_to(cr, 42, 26);
    cairo_move_to(cr, 22, 26);
    cairo_line_to(cr, 26, 12);
    cairo_move_to(cr, 42, 26);
    cairo_line_to(cr, 38, 12);
    setColour(cr, tealDeep);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The highlight stays in the left facet of the crown: above the line at y = 26 and left of the
    // one from (22, 26) to (26, 12). It comes last so that no facet line crosses it.
    cairo_move_to(cr, 16, 14);
    cairo_line_to(cr, 24, 14);
    cairo_line_to(cr, 20, 24);
    cairo_line_to(cr, 10, 24);
    cairo_close_path(cr);
    setColour(cr, creamWhite, 0.8);
    cairo_fill(cr);
}

void iceShard(cairo_t* cr) {
    cairo_move_to(cr, 34, 4);
    cairo_line_to(cr, 50, 24);
    cairo_line_to(cr, 40, 60);
    cairo_line_to(cr, 22, 56);
    cairo_line_to(cr, 14, 22);
    cairo_close_path(cr);
    setLinear(cr, 14, 0, 50, 0, {{0, creamWhite}, {0.45, iceBlue}, {1, hexRgb(0x6C9AD8)}});
    cairo_fill_preserve(cr);
    inkStroke(cr);
    cairo_move_to(cr, 34, 6);
    cairo_line_to(cr, 30, 56);
    setColour(cr, steelBlue);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 22, 20);
    cairo_line_to(cr, 28, 12);
    cairo_line_to(cr, 26, 34);
    cairo_close_path(cr);
    setColour(cr, creamWhite, 0.85);
    cairo_fill(cr);
}

// Only builds the path. Filling, clipping and stroking each use it up, so potion calls this three
// times to get the same outline.
void potionFlask(cairo_t* cr) {
    cairo_move_to(cr, 26, 8);
    cairo_line_to(cr, 38, 8);
    cairo_line_to(cr, 38, 22);
    cairo_curve_to(cr, 54, 28, 58, 52, 44, 58);
    cairo_line_to(cr, 20, 58);
    cairo_curve_to(cr, 6, 52, 10, 28, 26, 22);
    cairo_close_path(cr);
}

void potion(cairo_t* cr) {
    potionFlask(cr);
    setColour(cr, hexRgb(0xD8F0FF));
    cairo_fill(cr);
    // The clip cuts the liquid's plain rectangle, which starts at y = 32 and overshoots the
    // flask's bottom at 58, to the glass. The restore must come before the outline, or the clip
    // would remove the outer half of the line and most of the stopper.
    cairo_save(cr);
    potionFlask(cr);
    cairo_clip(cr);
    setLinear(cr, 0, 32, 0, 58, {{0, hexRgb(0xFF7FA8)}, {1, hexRgb(0xB8245A)}});
    cairo_rectangle(cr, 0, 32, 64, 32);
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline follows the liquid, which would otherwise cover the inner half of the line.
    potionFlask(cr);
    inkStroke(cr);
    roundedRectPath(cr, 23, 3, 18, 8, 3);
    setColour(cr, hexRgb(0xA06A3A));
    cairo_fill_preserve(cr);
    inkStroke(cr);
    shine(cr, 22, 40, 3, 6);
}

// Bow, shaft and teeth form one path, stroked first in ink at 13 and then in gold at 7, leaving 3
// units of ink on each side. Because all the ink goes down first, no dark line crosses the gold
// where the parts meet. The shaft starts about 12.8 from the bow's centre, within the gold band of
// 10.5 to 17.5.
void key(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 20, 22, 14, 0, 2 * pi);
    cairo_close_path(cr);
    cairo_move_to(cr, 30, 30);
    cairo_line_to(cr, 56, 56);
    cairo_move_to(cr, 46, 46);
    cairo_line_to(cr, 40, 52);
    cairo_move_to(cr, 52, 52);
    cairo_line_to(cr, 46, 58);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 13);
    cairo_stroke_preserve(cr);
    setLinear(cr, 6, 8, 56, 58, {{0, goldLight}, {1, goldDeep}});
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

void clockFace(cairo_t* cr) {
    circlePath(cr, 32, 34, 25);
    setRadial(cr, 26, 28, 2, 28, {{0, creamWhite}, {1, hexRgb(0xE8D6B0)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    // Around radius 25 the ink covers 20.5 to 29.5 and the gold 23 to 27. The lowest ink lies at y
    // = 63.5, just inside the 64-unit grid, so a wider rim would be cut off.
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColour(cr, gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 12; i += 3) {
        // An hour is pi / 6, and steps of 3 give the marks at twelve, three, six and nine. Sine
        // for x and minus cosine for y start at the top and run clockwise: i = 3 gives (49, 34).
        double a = i * pi / 6;
        circlePath(cr, 32 + std::sin(a) * 17, 34 - std::cos(a) * 17, 2);
    }
    setColour(cr, inkColour);
    cairo_fill(cr);
    // The hands are stroked in the ink still set from the hour marks.
    cairo_move_to(cr, 32, 34);
    cairo_line_to(cr, 32, 20);
    cairo_move_to(cr, 32, 34);
    cairo_line_to(cr, 42, 38);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The winding crown.
    roundedRectPath(cr, 27, 2, 10, 6, 2);
    setColour(cr, gold);
    cairo_fill_preserve(cr);
    inkStroke(cr);
}

// Drawn upright and turned 45 degrees clockwise, so the tip points to the upper right and the
// gradient runs across the vane. The shaft goes on to y = 30, past the vane's end at 24, as a bare
// quill.
void feather(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    cairo_rotate(cr, pi / 4);
    cairo_move_to(cr, 0, -28);
    cairo_curve_to(cr, 16, -14, 14, 14, 2, 24);
    cairo_line_to(cr, -2, 24);
    cairo_curve_to(cr, -14, 14, -16, -14, 0, -28);
    cairo_close_path(cr);
    setLinear(cr, -14, 0, 14, 0, {{0, creamWhite}, {0.6, tealLight}, {1, teal}});
    cairo_fill_preserve(cr);
    inkStroke(cr);
    cairo_move_to(cr, 0, -24);
    cairo_line_to(cr, 0, 30);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Three barbs, on the right half only, each rising 6 units towards the tip: k = 0 runs from
    // (0, 0) to (8, -6).
    for (int k = -1; k <= 1; k++) {
        cairo_move_to(cr, 0, k * 10);
        cairo_line_to(cr, 8, k * 10 - 6);
    }
    setColour(cr, tealDeep);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void shield(cairo_t* cr) {
    // The outline mirrors itself about x = 32, so both halves must be changed together.
    cairo_move_to(cr, 32, 4);
    cairo_curve_to(cr, 42, 10, 50, 10, 56, 10);
    cairo_curve_to(cr, 56, 36, 48, 50, 32, 60);
    cairo_curve_to(cr, 16, 50, 8, 36, 8, 10);
    cairo_curve_to(cr, 14, 10, 22, 10, 32, 4);
    cairo_close_path(cr);
    setLinear(cr, 8, 4, 56, 60, {{0, hexRgb(0x9DB0E0)}, {0.5, steelBlue}, {1, slate}});
    cairo_fill_preserve(cr);
    inkStroke(cr);
    cairo_move_to(cr, 32, 14);
    cairo_line_to(cr, 32, 50);
    cairo_move_to(cr, 18, 26);
    cairo_line_to(cr, 46, 26);
    setColour(cr, inkColour);
    // Both bars of the cross are in one path, so the gold stroke covers the ink where they meet
    // and leaves a rim of 2 units around the whole cross.
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColour(cr, gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void bomb(cairo_t* cr) {
    circlePath(cr, 28, 38, 21);
    setRadial(cr, 20, 30, 2, 26, {{0, hexRgb(0x6A6F9A)}, {1, hexRgb(0x23264A)}});
    cairo_fill_preserve(cr);
    inkStroke(cr);
    // The parts go from back to front: the cap hides the body's outline beneath it, the fuse
    // starts on the cap's top edge at (42, 12), and the spark covers the fuse's end.
    roundedRectPath(cr, 34, 12, 12, 10, 2);
    setColour(cr, steelBlue);
    cairo_fill_preserve(cr);
    inkStroke(cr);
    cairo_move_to(cr, 42, 12);
    cairo_curve_to(cr, 44, 4, 52, 4, 54, 8);
    setColour(cr, hexRgb(0xA06A3A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    starPath(cr, 55, 8, 6, 8, 3, 0);
    setColour(cr, goldLight);
    cairo_fill(cr);
    shine(cr, 20, 30, 5, 3.5);
}

void musicNote(cairo_t* cr) {
    cairo_move_to(cr, 24, 46);
    cairo_line_to(cr, 24, 12);
    cairo_line_to(cr, 52, 6);
    cairo_line_to(cr, 52, 40);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColour(cr, hexRgb(0xB79CFF));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A thicker beam in the violet still set as source. It lies 2 units below the first line, so
    // it widens the beam downwards and leaves the ink along its top edge.
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 52, 8);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int k = 0; k < 2; k++) {
        // Each head's centre lies 8 units left of its stem and 2 below the stem's end, (24, 46) or
        // (52, 40). The head is 10 units in half-width, so it covers that end.
        double x = k ? 44 : 16, y = k ? 42 : 48;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.4);
        cairo_scale(cr, 1, 0.75);
        circlePath(cr, 0, 0, 10);
        // The tilt and squash are dropped before the outline is stroked; under the 0.75 scale the
        // pen would be squashed too and the line uneven in width.
        cairo_restore(cr);
        setLinear(cr, 0, y - 8, 0, y + 8, {{0, hexRgb(0xD9C4FF)}, {1, duskViolet}});
        cairo_fill_preserve(cr);
        inkStroke(cr);
    }
}

} // namespace

int buildLoadIcons(BuildContext& context) {
    // The position in this table is the icon's number and its place in the sheet.
    void (*const draw[icons])(cairo_t*) = {coin, heart,     star,    gem,    iceShard, potion,
                                           key,  clockFace, feather, shield, bomb,     musicNote};
    Picture sheet = pictureBlank(icon * icons, icon);
    for (int i = 0; i < icons; i++) {
        Canvas c(icon, icon);
        // The factor 0.5 maps the 64-unit grid to 32 pixels and also scales line widths: the 4.5
        // outline becomes 2.25 pixels. Each canvas is new, so the scale has to be set for every
        // icon.
        cairo_scale(c.cr, icon / 64.0, icon / 64.0);
        draw[i](c.cr);
        FinishOptions keyed;
        keyed.dither = false;
        pictureBlit(sheet, finishCanvas(c, keyed), icon * i, 0);
    }
    return writePicture(context, "1/load1.ehf", sheet, true);
}
