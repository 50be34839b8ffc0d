// 1/effect.ehf: the shared effect cells, 128×128 each, side by side (cell k at x = 128·k). Scenes
// spawn them as rotating, fading sprites at about half size (the bursts of the title, data room,
// ranking and ending pick cells 0 … 7). Drawn keyed with alpha, so each cell is a bright shape
// with a darker rim of its own hue and no partial transparency.
//   0 gold starburst, 1 teal ring, 2 five-point star, 3 rose blossom, 4 snowflake,
//   5 four-point glint, 6 violet orb, 7 crescent moon, 8 leaf, 9 bubble.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"

namespace {

// The sheet is cell * cells = 1280 pixels wide. cells also sizes the table in buildEffectSheet, so
// raising it without adding an entry would leave a null draw pointer for the loop to call.
const int cell = 128, cells = 10;
const double pi = 3.14159265358979323846;
const double c0 = 64; // the centre of a cell

void starburst(cairo_t* cr) {
    glow(cr, c0, c0, 46, goldLight, 0.9);
    starPath(cr, c0, c0, 8, 58, 14, 0);
    setRadial(cr, c0, c0, 0, 58, {{0, creamWhite}, {0.35, goldLight}, {1, gold}});
    cairo_fill_preserve(cr);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    circlePath(cr, c0, c0, 12);
    setColour(cr, creamWhite);
    cairo_fill(cr);
}

// Two concentric rings: the first pass draws the wide one at radius 52, the second the thin one at
// radius 34.
void ring(cairo_t* cr) {
    for (int k = 0; k < 2; k++) {
        double r = k ? 34 : 52, w = k ? 5 : 9;
        circlePath(cr, c0, c0, r);
        setColour(cr, tealDeep);
        // The dark stroke is 4 wider than the bright one that follows on the same path, so 2
        // pixels of rim show on each side. For the outer ring, dark covers radii 45.5 to 58.5 and
        // teal 47.5 to 56.5.
        cairo_set_line_width(cr, w + 4);
        cairo_stroke_preserve(cr);
        setColour(cr, k ? tealLight : teal);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 4; i++) {
        // The extra pi / 4 puts the four sparkles on the diagonals, centred on the outer ring's
        // line; i = 0 lands at about (100.8, 100.8), the lower right, because y grows downwards.
        double a = i * pi / 2 + pi / 4;

        starPath(cr, c0 + std::cos(a) * 52, c0 + std::sin(a) * 52, 4, 11, 3, 0);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    }
}

void fivePointStar(cairo_t* cr) {
    starPath(cr, c0, c0 + 3, 5, 58, 25, 0);
    setLinear(cr, 0, 8, 0, 120, {{0, goldLight}, {0.6, gold}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // This smaller star, moved up and to the left, lies over the opaque gold, so its 0.55 only
    // mixes colours and adds no transparency to the cell.
    starPath(cr, c0 - 4, c0 - 2, 5, 30, 12, 0);
    setColour(cr, creamWhite, 0.55);
    cairo_fill(cr);
}

// Each petal is drawn pointing up from the origin and turned by a further 72 degrees. It is filled
// and outlined before the next one, so where petals overlap near their roots the later one lies on
// top.
void blossom(cairo_t* cr) {
    for (int i = 0; i < 5; i++) {
        cairo_save(cr);
        cairo_translate(cr, c0, c0);
        cairo_rotate(cr, i * 2 * pi / 5);
        cairo_move_to(cr, 0, -6);
        cairo_curve_to(cr, -30, -20, -26, -58, 0, -56);
        cairo_curve_to(cr, 26, -58, 30, -20, 0, -6);
        cairo_close_path(cr);
        setLinear(cr, 0, -56, 0, 0, {{0, hexRgb(0xFFC2D4)}, {1, duskRose}});
        cairo_fill_preserve(cr);
        setColour(cr, hexRgb(0x8A2A4C));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The petals start 6 units from the centre, so this disc of radius 12, drawn last, covers the
    // gap and the roots of the outlines.
    circlePath(cr, c0, c0, 12);
    setRadial(cr, c0 - 3, c0 - 3, 0, 12, {{0, creamWhite}, {1, gold}});
    cairo_fill_preserve(cr);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void snowflake(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, c0, c0);
    // All six arms are stroked wide in blue before any is stroked in cream. Doing both colours arm
    // by arm would let the blue of a later arm cut across the cream of an earlier one at the
    // centre.
    for (int pass = 0; pass < 2; pass++) {
        setColour(cr, pass ? creamWhite : steelBlue);
        cairo_set_line_width(cr, pass ? 4.5 : 9);
        for (int i = 0; i < 6; i++) {
            cairo_save(cr);
            cairo_rotate(cr, i * pi / 3);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, -54);
            for (int k = 1; k <= 2; k++) {
                // Two pairs of side branches, the outer pair shorter: k = 1 starts at y = -24 with
                // l = 13, k = 2 at y = -42 with l = 10. Each runs outwards at 45 degrees.
                double y = -18 * k - 6, l = 16 - k * 3;
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, -l, y - l);
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, l, y - l);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    polygonPath(cr, 0, 0, 6, 12, 0);
    setColour(cr, iceBlue);
    cairo_fill(cr);
    cairo_restore(cr);
}

void bigGlint(cairo_t* cr) {
    glow(cr, c0, c0, 40, tealLight, 0.9);
    starPath(cr, c0, c0, 4, 62, 9, 0);
    // The points get no outline; the gradient ends in teal, the colour that buildEffectSheet also
    // gives this cell as its rim.
    setRadial(cr, c0, c0, 0, 62, {{0, creamWhite}, {0.5, tealLight}, {1, teal}});
    cairo_fill(cr);
    starPath(cr, c0, c0, 4, 30, 6, 0.125);
    setColour(cr, creamWhite, 0.9);
    cairo_fill(cr);
}

void orb(cairo_t* cr) {
    const Rgb violet = hexRgb(0xA77BFF);
    circlePath(cr, c0, c0, 50);
    setRadial(cr, c0, c0, 0, 50, {{0, creamWhite}, {0.3, hexRgb(0xD9C4FF)}, {0.8, violet}, {1, duskViolet}});
    cairo_fill(cr);
    for (int i = 0; i < 3; i++) {
        // Radii 24, 36 and 48: the last line reaches 48.75 with its width, still inside the disc
        // of 50.
        circlePath(cr, c0, c0, 24 + i * 12);
        setColour(cr, creamWhite, 0.25);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, c0 - 16, c0 - 20);
    cairo_scale(cr, 1, 0.6);
    circlePath(cr, 0, 0, 14);
    cairo_restore(cr);
    setColour(cr, creamWhite, 0.7);
    cairo_fill(cr);
}

// A disc with a bite taken out by an offset disc: the crescent's shape, cut in a group.
void crescentShape(cairo_t* cr, double outer, double bite) {
    // The group keeps the cut away from the canvas: DEST_OUT erases whatever lies beneath, so
    // without it the second call from crescent would also bite into the rim laid down by the
    // first. The disc is filled with the source the caller has set.
    cairo_push_group(cr);
    circlePath(cr, c0, c0, outer);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    circlePath(cr, c0 + 22, c0 - 12, bite);
    // Only the opacity of this colour matters, since DEST_OUT takes no colour from its source. The
    // operator and this source are undone when the group is popped.
    setColour(cr, creamWhite);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The gold shape has an outer radius 3 smaller and a bite 3 larger than the dark one, which leaves
// a 3-pixel rim on both curves. The source must be set before each call, because crescentShape
// leaves its group as the source.
void crescent(cairo_t* cr) {
    setColour(cr, goldDeep);
    crescentShape(cr, 55, 41);
    setLinear(cr, c0 - 52, c0 - 52, c0 + 20, c0 + 52, {{0, creamWhite}, {0.4, goldLight}, {1, gold}});
    crescentShape(cr, 52, 44);
    starPath(cr, c0 + 30, c0 - 6, 4, 12, 3, 0);
    setColour(cr, creamWhite);
    cairo_fill(cr);
}

// The leaf is drawn upright around the origin; the positive angle turns it clockwise, so its tip
// points to the upper right. The gradient is set after the rotation and so runs across the blade,
// not across the cell.
void leaf(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, c0, c0);
    cairo_rotate(cr, pi / 4);
    cairo_move_to(cr, 0, -58);
    cairo_curve_to(cr, 34, -30, 30, 30, 0, 54);
    cairo_curve_to(cr, -30, 30, -34, -30, 0, -58);
    cairo_close_path(cr);
    setLinear(cr, -30, 0, 30, 0, {{0, hexRgb(0xB6F28A)}, {0.5, leafGreen}, {1, leafDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, hexRgb(0x174A32));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -50);
    cairo_line_to(cr, 0, 48);
    for (int k = -2; k <= 2; k++) {
        cairo_move_to(cr, 0, k * 16);
        cairo_line_to(cr, -16, k * 16 - 12);
        cairo_move_to(cr, 0, k * 16);
        cairo_line_to(cr, 16, k * 16 - 12);
    }
    setColour(cr, hexRgb(0x2E8A50));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void bubble(cairo_t* cr) {
    circlePath(cr, c0, c0, 52);
    setRadial(cr, c0 + 10, c0 + 12, 10, 56, {{0, hexRgb(0x5C7FC8)}, {0.75, hexRgb(0x7FB0E8)}, {1, iceBlue}});
    cairo_fill_preserve(cr);
    setColour(cr, steelBlue);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    // With y downwards, 1.05 pi to 1.45 pi is an arc on the upper left, centred on the diagonal.
    // The small dot below sits opposite it on the lower right.
    cairo_arc(cr, c0, c0, 42, pi * 1.05, pi * 1.45);
    setColour(cr, creamWhite);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    circlePath(cr, c0 + 24, c0 + 26, 5);
    setColour(cr, creamWhite, 0.8);
    cairo_fill(cr);
}

// A draw function gets a fresh canvas without offset or scale and works in 0 to 128 around c0, so
// it may leave colour, line width or path changed.
struct EffectCell {
    void (*draw)(cairo_t* cr);
    Rgb rim; // what half-covered edge pixels are composited over
};

} // namespace

int buildEffectSheet(BuildContext& context) {
    // The position in this list is the cell number by which scenes pick a sprite, so reordering
    // entries changes what they show.
    const EffectCell list[cells] = {
        {starburst, goldDeep},       {ring, tealDeep},       {fivePointStar, inkColour},
        {blossom, hexRgb(0x8A2A4C)}, {snowflake, steelBlue}, {bigGlint, teal},
        {orb, duskViolet},           {crescent, goldDeep},   {leaf, hexRgb(0x174A32)},
        {bubble, steelBlue},
    };
    Picture sheet = pictureBlank(cell * cells, cell);
    for (int k = 0; k < cells; k++) {
        // One canvas per cell cuts off strokes that overrun the edge, which on a shared canvas
        // would land in the neighbouring cell.
        Canvas c(cell, cell);
        list[k].draw(c.cr);
        FinishOptions keyed;
        keyed.matte = list[k].rim;
        keyed.threshold = 0.35;
        pictureBlit(sheet, finishCanvas(c, keyed), cell * k, 0);
    }
    return writePicture(context, "1/effect.ehf", sheet, true);
}
