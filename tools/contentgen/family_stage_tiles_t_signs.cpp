// The tutorial's signposts and garden dressing: painted boards on posts that show the next
// lesson, the goal flag, a fence, flowers, a tuft of grass and a lantern.
#include <cmath>

#include "tools/contentgen/family_stage_tiles_t_paint.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/tile_paint.h"

namespace {

// Draws signposts and garden dressing for 64×64 cells at fixed coordinates, with y growing
// downwards. A sign is built in two layers: the board on its post, then a symbol laid out for the
// board's face. The other painters stand alone, though several share the post, the ink-edged
// stroke and the wood colours mixed here from the palette. Shapes go down back to front, so the
// order of statements decides what covers what. Only the fence, the flowers and the tuft draw from
// the caller's Rng; the rest use no random values.
const double pi = 3.14159265358979323846;
const Rgb wood = shadeRgb(mixRgb(goldDeep, emberOrange, 0.15), 0.92);
const Rgb woodLight = mixRgb(gold, goldDeep, 0.45);
const Rgb woodDark = shadeRgb(goldDeep, 0.55);
const Rgb signFace = mixRgb(creamWhite, gold, 0.12);
const Rgb stoneMid = mixRgb(steelBlue, slate, 0.4);

// A wooden post from the bottom of the cell up to `top`, lit on its left.
void post(cairo_t* cr, double cx, double top, double width) {
    // The post runs to y = 66, two units below the cell, so the clip cuts off its bottom outline
    // and it seems to go into the ground.
    cairo_rectangle(cr, cx - width / 2, top, width, 66 - top);
    setLinear(cr, cx - width / 2, 0, cx + width / 2, 0, {{0, woodLight}, {0.5, wood}, {1, woodDark}});
    // Filling with preserve keeps the path for the ink outline; a plain fill would clear it and
    // the stroke would have nothing to draw.
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// Draws the empty sign. The post comes first, so its top at y = 30 is hidden behind the board,
// which spans 5 to 39. The cream face covers x 9 to 55 and y 9 to 35, which puts its centre at
// (32, 22), the point the symbols are laid out around.
void board(cairo_t* cr) {
    post(cr, 32, 30, 7);
    roundedRectPath(cr, 5, 5, 54, 34, 5);
    setLinear(cr, 0, 5, 0, 39, {{0, woodLight}, {1, woodDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRectPath(cr, 9, 9, 46, 26, 3);
    setLinear(cr, 0, 9, 0, 35, {{0, creamWhite}, {1, signFace}});
    cairo_fill_preserve(cr);
    setColour(cr, woodDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double x : {8.0, 56.0}) {
        circlePath(cr, x, 22, 1.3);
        setColour(cr, goldLight);
        cairo_fill(cr);
    }
}

// An arrow head at (x, y) pointing along angle a (radians, 0 = right).
void arrowHead(cairo_t* cr, double x, double y, double a, double size, Rgb colour) {
    // (x, y) lies inside the head, not at its tip: the tip is `size` ahead, and the two rear
    // corners are 0.6 of it behind and 0.8 to either side. At (44, 22) with angle 0 and size 7 the
    // tip is (51, 22) and the rear edge x = 39.8.
    double c = std::cos(a), s = std::sin(a);
    cairo_move_to(cr, x + c * size, y + s * size);
    cairo_line_to(cr, x - c * size * 0.6 - s * size * 0.8, y - s * size * 0.6 + c * size * 0.8);
    cairo_line_to(cr, x - c * size * 0.6 + s * size * 0.8, y - s * size * 0.6 - c * size * 0.8);
    cairo_close_path(cr);
    outlined(cr, colour, 1.2);
}

void stroke(cairo_t* cr, Rgb colour, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, width + 2.4);
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Stacks `count` chevrons 7 apart from the bottom up, keeping the stack centred on y = 23. One
// chevron spans 19.5 to 26.5; three span 12.5 to 33.5.
void upChevrons(cairo_t* cr, int count) {
    double height = count * 7.0, y0 = 22 + height / 2;
    for (int i = 0; i < count; i++) {
        double y = y0 - i * 7 - 1;
        cairo_move_to(cr, 23, y + 2);
        cairo_line_to(cr, 32, y - 5);
        cairo_line_to(cr, 41, y + 2);
        stroke(cr, teal, 2.6);
    }
}

// Draws one lesson's picture over a board that is already painted. There is no default case, so a
// value outside the enum would leave the face empty.
void symbol(cairo_t* cr, SignKind kind) {
    switch (kind) {
    case SignWalk: // run right: an arrow with speed lines
        cairo_move_to(cr, 20, 22);
        cairo_line_to(cr, 40, 22);
        stroke(cr, teal, 3.5);
        arrowHead(cr, 44, 22, 0, 7, teal);
        for (int i = 0; i < 2; i++) {
            cairo_move_to(cr, 13, 17 + i * 10);
            cairo_line_to(cr, 17, 17 + i * 10);
            stroke(cr, gold, 1.6);
        }
        break;
    case SignJump: // jump across a gap
        cairo_rectangle(cr, 12, 29, 11, 4);
        cairo_rectangle(cr, 41, 29, 11, 4);
        outlined(cr, leafGreen, 1);
        cairo_move_to(cr, 18, 27);
        cairo_curve_to(cr, 22, 9, 38, 9, 43, 22);
        stroke(cr, teal, 2.6);
        // The angle of 1.2 radians points steeply down, since y grows downwards. The tip lands
        // near (46.5, 30), on the right-hand platform whose top is at 29.
        arrowHead(cr, 44.5, 25, 1.2, 5.5, teal);
        break;
    case SignPlanks: // up through a plank
        cairo_rectangle(cr, 13, 18, 38, 4.5);
        outlined(cr, woodLight, 1.2);
        // The shaft is drawn after the plank and runs from 33 up to 17, so it visibly crosses the
        // plank at 18 to 22.5.
        cairo_move_to(cr, 32, 33);
        cairo_line_to(cr, 32, 17);
        stroke(cr, teal, 3);
        arrowHead(cr, 32, 12.5, -pi / 2, 6, teal);
        break;
    case SignConveyor: // a little belt that runs right
        roundedRectPath(cr, 12, 22, 40, 9, 4.5);
        outlined(cr, stoneMid, 1.2);
        // x takes 20, 29, 38 and 47, giving four small chevrons along the belt.
        for (double x = 20; x < 48; x += 9) {
            cairo_move_to(cr, x - 2, 24.5);
            cairo_line_to(cr, x + 1.5, 26.5);
            cairo_line_to(cr, x - 2, 28.5);
            stroke(cr, gold, 1.2);
        }
        cairo_move_to(cr, 18, 15);
        cairo_line_to(cr, 42, 15);
        stroke(cr, teal, 2.2);
        arrowHead(cr, 45, 15, 0, 5, teal);
        break;
    case SignSpikes: // mind the spikes: a rose warning triangle
        cairo_move_to(cr, 32, 10);
        cairo_line_to(cr, 47, 33);
        cairo_line_to(cr, 17, 33);
        cairo_close_path(cr);
        fillAndOutline(cr, roseRed, inkColour, 1.6);
        // Three spikes at x = 25, 30 and 35, each 5 wide, so their bases touch.
        for (double x = 25; x < 40; x += 5) {
            cairo_move_to(cr, x - 2.5, 30);
            cairo_line_to(cr, x, 21);
            cairo_line_to(cr, x + 2.5, 30);
            cairo_close_path(cr);
            outlined(cr, creamWhite, 0.9);
        }
        break;
    case SignJump1:
    case SignJump2:
    case SignJump3:
        // This arithmetic needs the three jump kinds to stay consecutive in the enum: SignJump3
        // gives 3 chevrons, and the loop below adds 3 dots at y = 28, 22 and 16.
        upChevrons(cr, kind - SignJump1 + 1);
        for (int i = 0; i <= kind - SignJump1; i++) {
            circlePath(cr, 14, 28 - i * 6, 1.8);
            outlined(cr, gold, 0.8);
        }
        break;
    }
}

} // namespace

// The board must come first, because its opaque face would cover the symbol.
void paintSign(cairo_t* cr, SignKind kind) {
    board(cr);
    symbol(cr, kind);
}

void paintGoalFlag(cairo_t* cr) {
    post(cr, 15, 8, 5);
    circlePath(cr, 15, 6, 4);
    setRadial(cr, 13.5, 4.5, 0.5, 4.5, {{0, goldLight}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A pennant waving to the right, rose with a gold hem and a cream star.
    cairo_move_to(cr, 17.5, 10);
    // The pennant starts at x = 17.5, the right edge of the 5-wide post centred on 15, so the
    // cloth meets the wood without a gap.
    cairo_curve_to(cr, 30, 6, 42, 14, 58, 10);
    cairo_curve_to(cr, 52, 19, 52, 23, 58, 32);
    cairo_curve_to(cr, 42, 34, 30, 28, 17.5, 33);
    cairo_close_path(cr);
    setLinear(cr, 0, 8, 0, 34, {{0, mixRgb(duskRose, creamWhite, 0.2)}, {1, shadeRgb(duskRose, 0.8)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 19, 31);
    cairo_curve_to(cr, 30, 26.5, 42, 32, 55, 30);
    setColour(cr, gold);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    starPath(cr, 35, 19, 5, 6.5, 2.8, 0);
    fillAndOutline(cr, creamWhite, goldDeep, 1);
}

void paintFence(cairo_t* cr, Rng& rng) {
    for (double y : {30.0, 46.0}) {
        // The rails reach 2 units past both sides of the cell, so their end outlines are clipped
        // and neighbouring fence tiles join up.
        cairo_rectangle(cr, -2, y, 68, 6);
        setLinear(cr, 0, y, 0, y + 6, {{0, woodLight}, {1, woodDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The posts are 32 apart, half a cell, so the spacing stays even from one tile to the next: 46
    // is followed by 78, which is 14 in the next cell.
    for (double x : {14.0, 46.0}) {
        double top = 18 + rng.range(-1.5, 1.5);
        cairo_move_to(cr, x - 4, 66);
        cairo_line_to(cr, x - 4, top + 4);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + 4, top + 4);
        cairo_line_to(cr, x + 4, 66);
        cairo_close_path(cr);
        setLinear(cr, x - 4, 0, x + 4, 0, {{0, woodLight}, {0.5, wood}, {1, woodDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // Ivy on one post.
    for (int i = 0; i < 4; i++) {
        double x = 46 + (i % 2 ? 3 : -3), y = 40 + i * 5;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i % 2 ? 0.6 : -0.6);
        cairo_scale(cr, 1, 0.55);
        circlePath(cr, 0, 0, 3.5);
        // Cairo stores the path already transformed, so restoring before the fill keeps the
        // flattened leaf shape but gives its outline an even width.
        cairo_restore(cr);
        fillAndOutline(cr, leafGreen, leafDeep, 0.8);
    }
}

// Sets five petals 72 degrees apart, the first pointing up. With r = 5 they are centred 3.75 out
// with radius 2.75, so neighbours overlap, and the gold disc drawn last covers their inner edges.
static void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal) {
    for (int k = 0; k < 5; k++) {
        double a = k * 2 * pi / 5 - pi / 2;
        circlePath(cr, cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75, r * 0.55);
        fillAndOutline(cr, petal, inkColour, 1);
    }
    circlePath(cr, cx, cy, r * 0.38);
    fillAndOutline(cr, gold, inkColour, 0.8);
}

void paintFlowers(cairo_t* cr, Rng& rng) {
    const Rgb petals[4] = {duskRose, creamWhite, mixRgb(duskRose, creamWhite, 0.45), goldLight};
    for (int i = 0; i < 4; i++) {
        // Stems are spaced 12 apart and shifted by up to 2, so the four flowers keep their
        // left-to-right order while their heads vary in height between 34 and 48.
        double x = 14 + i * 12 + rng.range(-2, 2), top = 34 + rng.range(0, 14);
        cairo_move_to(cr, x + rng.range(-3, 3), 66);
        cairo_curve_to(cr, x - 2, 56, x + 2, top + 8, x, top);
        stroke(cr, leafDeep, 1.6);
        cairo_save(cr);
        // The leaf sits a little below the middle of the stem, at y = 53 for a head at 34, and
        // changes sides from flower to flower.
        cairo_translate(cr, x + (i % 2 ? 4 : -4), (top + 64) / 2 + 4);
        cairo_rotate(cr, i % 2 ? -0.7 : 0.7);
        cairo_scale(cr, 1, 0.45);
        circlePath(cr, 0, 0, 4.5);
        cairo_restore(cr);
        fillAndOutline(cr, leafGreen, inkColour, 1);
        flower(cr, x, top, 5 + rng.range(0, 1.5), petals[i]);
    }
}

void paintTuft(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 9; i++) {
        // The nine blades fan out around straight up, 0.22 radians apart, so the outer ones lean
        // about 0.88.
        double a = -pi / 2 + (i - 4) * 0.22 + rng.range(-0.06, 0.06);
        // Blades lose 2 units of length per step from the middle, which rounds the tuft. With a
        // draw of 10 and no jitter, the middle blade is 30 long and ends at (32, 34); the leftmost
        // is 22 long and ends near (4.5, 50).
        double length = 20 + rng.range(0, 16) - std::abs(i - 4) * 2;
        double bx = 32 + (i - 4) * 2.2, tx = bx + std::cos(a) * length * 1.1, ty = 64 + std::sin(a) * length;
        cairo_move_to(cr, bx - 2.2, 65);
        cairo_curve_to(cr, bx - 1, 56, tx - 1, ty + 8, tx, ty);
        cairo_curve_to(cr, tx + 1, ty + 8, bx + 2, 56, bx + 2.2, 65);
        cairo_close_path(cr);
        setLinear(cr, 0, ty, 0, 64, {{0, mixRgb(leafGreen, creamWhite, 0.3)}, {1, leafDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
}

void paintLantern(cairo_t* cr) {
    // The post's top at 26 disappears behind the lantern body, which is painted later and spans 16
    // to 40.
    post(cr, 32, 26, 6);
    // A little stone lantern on the post: a roof, four glowing gold panes, a base.
    cairo_rectangle(cr, 22, 40, 20, 4);
    outlined(cr, stoneMid, 1.3);
    roundedRectPath(cr, 24, 16, 16, 24, 2);
    outlined(cr, shadeRgb(stoneMid, 0.85), 1.6);
    roundedRectPath(cr, 27, 19, 10, 18, 1.5);
    setLinear(cr, 0, 19, 0, 37, {{0, creamWhite}, {0.4, goldLight}, {1, gold}});
    cairo_fill(cr);
    // Two bars cross at (32, 28), the centre of the window, and split it into the four panes.
    cairo_rectangle(cr, 31.4, 19, 1.2, 18);
    cairo_rectangle(cr, 27, 27.4, 10, 1.2);
    setColour(cr, goldDeep);
    cairo_fill(cr);
    // The roof comes after the body so that its lower edge at 17 covers the body's top at 16.
    cairo_move_to(cr, 18, 17);
    cairo_line_to(cr, 32, 6);
    cairo_line_to(cr, 46, 17);
    cairo_close_path(cr);
    setLinear(cr, 0, 6, 0, 17, {{0, mixRgb(slate, steelBlue, 0.5)}, {1, slate}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    circlePath(cr, 32, 5, 2.2);
    outlined(cr, gold, 1);
    // Light spilling on the post below.
    setColour(cr, goldLight, 0.35);
    cairo_rectangle(cr, 29.5, 45, 2, 8);
    cairo_fill(cr);
}
