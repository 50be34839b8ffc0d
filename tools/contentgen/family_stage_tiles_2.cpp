// The Gilded Bazaar's tile sheet 2/action/stage/c2.gif: 1024×256, 16 tiles of 64×64 a row, keyed.
// Each tile of content/stages/2/tiles.txt is drawn at the cell its code gives (x = code % 16 × 64,
// y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent. A market
// town under lanterns: cream paving with a gilded kerb over rose brick, sandstone walls, striped
// awnings to jump through, crates, and the stalls' dressing. Ground tiles fill their cell and
// repeat seamlessly side by side and one above the other; light from the upper left.
#include <cmath>
#include <functional>
#include <map>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/stage_map_source.h"
#include "tools/contentgen/stage_tile_sheet.h"
#include "tools/contentgen/tile_paint.h"

namespace {

// Draws one stage's ground, walls and dressing as cairo vector shapes and hands them to the shared
// sheet builder. buildStage2Tiles passes the table from painters(), which maps a tile name to a
// function taking a cairo context and a random source. The painters work in the cell's own
// coordinates, 0 to 64 from the top left, and layer back to front, so later shapes hide the rough
// edges of earlier ones. Colour, line width and the current path live in the context and carry
// over between calls: a plain fill or stroke clears the path, while the preserve variants keep it
// for the next pass.
const int sheetWidth = 1024, sheetHeight = 256;
const double pi = 3.14159265358979323846;

const Rgb paveLight = mixRgb(creamWhite, goldLight, 0.35);
const Rgb paveMid = mixRgb(creamWhite, duskRose, 0.22);
const Rgb paveDark = shadeRgb(mixRgb(duskRose, duskViolet, 0.35), 0.8);
// brickLight and brickDark are both mixed from this tone, so changing it shifts the whole brick
// set.
const Rgb brickMid = shadeRgb(mixRgb(duskRose, goldDeep, 0.45), 0.78);
const Rgb brickLight = mixRgb(brickMid, emberOrange, 0.35);
const Rgb brickDark = shadeRgb(mixRgb(brickMid, duskViolet, 0.4), 0.7);
const Rgb mortar = shadeRgb(mixRgb(duskViolet, slate, 0.5), 0.6);
const Rgb sandLight = mixRgb(creamWhite, gold, 0.3);
const Rgb sandMid = mixRgb(gold, duskRose, 0.25);
const Rgb sandDark = shadeRgb(mixRgb(goldDeep, duskViolet, 0.3), 0.8);
const Rgb wood = shadeRgb(mixRgb(goldDeep, emberOrange, 0.15), 0.9);
const Rgb woodLight = mixRgb(gold, goldDeep, 0.4);
const Rgb woodDark = shadeRgb(goldDeep, 0.5);
const Rgb blossom = mixRgb(duskRose, creamWhite, 0.55);

using Painter = std::function<void(cairo_t*, Rng&)>;

// Rose brick in stretcher bond, starting at row y; fills down to the bottom of the cell.
void brickCourses(cairo_t* cr, Rng& rng, double top) {
    // Mortar goes down first and shows through as joints. A 30 by 14 brick in a 32 by 16 pitch
    // leaves 1 pixel on each side, which makes 2 between bricks, also across a cell edge.
    setColour(cr, mortar);
    cairo_rectangle(cr, 0, top, 64, 64 - top);
    cairo_fill(cr);
    int course = 0;
    // Courses are counted from top, not from the cell's edge, so top should be a multiple of 32 to
    // keep the bond in step. With 0 the courses start at 0, 16, 32 and 48; with 32 they start at
    // 32 and 48, and the row at 32 is unshifted in both cases. Odd courses start at -16, so the
    // half brick there continues the one a left neighbour begins at 48.
    for (double y = top; y < 64; y += 16, course++)
        for (double x = (course % 2) ? -16 : 0; x < 64; x += 32) {
            // One draw per brick scales its light and middle tones together by 0.93 to 1.07. An
            // extra draw here would shift the random values of everything painted after it.
            double s = rng.range(-0.07, 0.07);
            bevelBlock(cr, x + 1, y + 1, 30, 14, shadeRgb(brickLight, 1 + s), shadeRgb(brickMid, 1 + s),
                       brickDark);
        }
}

// Cream paving slabs with a gilded kerb along the top edge, the walking surface.
void paintPaving(cairo_t* cr, Rng& rng, int end) {
    // The bricks fill only rows 32 to 64; the upper half belongs to the slabs and the kerb.
    brickCourses(cr, rng, 32);
    setColour(cr, mortar);
    cairo_rectangle(cr, 0, 0, 64, 32);
    cairo_fill(cr);
    for (double x : {0.0, 32.0}) {
        double s = rng.range(-0.05, 0.05);
        // The slabs cover rows 7 to 30, starting right under the kerb and leaving mortar visible
        // above the bricks.
        bevelBlock(cr, x + 1, 7, 30, 23, shadeRgb(paveLight, 1 + s), shadeRgb(paveMid, 1 + s), paveDark);
        // A hairline crack. It starts 6 to 14 pixels into the slab and ends 14 to 20 in, between
        // rows 14 and 24, so it never crosses a joint or the cell's edge.
        cairo_move_to(cr, x + 6 + rng.range(0, 8), 14 + rng.range(0, 6));
        cairo_line_to(cr, x + 14 + rng.range(0, 6), 18 + rng.range(0, 6));
        setColour(cr, paveDark, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The gilded kerb: a bright gold band with a lit top edge and an ink line under it.
    setLinear(cr, 0, 0, 0, 7, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
    cairo_rectangle(cr, 0, 0, 64, 7);
    cairo_fill(cr);
    setColour(cr, creamWhite, 0.8);
    cairo_rectangle(cr, 0, 0, 64, 1.5);
    cairo_fill(cr);
    setColour(cr, inkColour, 0.9);
    // Covers rows 6.5 to 8 and so hides the join between the kerb and the slabs' top edge at 7.
    cairo_rectangle(cr, 0, 6.5, 64, 1.5);
    cairo_fill(cr);
    // Studs at 8, 24, 40 and 56. The half step of 8 at both ends keeps the 16 pixel spacing across
    // neighbouring cells.
    for (double x = 8; x < 64; x += 16) {
        circlePath(cr, x, 3.5, 1.3);
        setColour(cr, goldDeep);
        cairo_fill(cr);
    }
    // end is -1 for the left end, 1 for the right end and 0 for a middle piece, which is already
    // complete here.
    if (end != 0) {
        // The open end of the street: the slabs and bricks end in an ink edge, shaded.
        double x = end < 0 ? 0 : 60;
        // The left end gets a light wash and the right end a dark one, following the light from
        // the upper left. The wash is 4 pixels wide and the ink covers the outer 2, so 2 pixels of
        // it stay visible.
        setColour(cr, end < 0 ? paveLight : brickDark, 0.6);
        cairo_rectangle(cr, x, 0, 4, 64);
        cairo_fill(cr);
        setColour(cr, inkColour);
        cairo_rectangle(cr, end < 0 ? 0 : 62, 0, 2, 64);
        cairo_fill(cr);
    }
}

// Lays brick over the whole cell, then puts the grate on top when asked, so both variants share
// the same bond and join each other.
void paintBrick(cairo_t* cr, Rng& rng, bool grate) {
    brickCourses(cr, rng, 0);
    if (!grate) return;
    // A drain grate of dark iron with a gold rim.
    roundedRectPath(cr, 14, 18, 36, 28, 4);
    fillAndOutline(cr, shadeRgb(slate, 0.7), inkColour, 2);
    // Five bars at 20, 26, 32, 38 and 44; the last ends at 46.5, inside the plate's right edge at
    // 50.
    for (double x = 20; x < 48; x += 6) {
        cairo_rectangle(cr, x, 21, 2.5, 22);
        setColour(cr, steelBlue);
        cairo_fill(cr);
    }
    // The path has to be laid again because filling the bars cleared it. Drawn after the bars and
    // thinner than the ink outline, the gold leaves ink showing on both sides.
    roundedRectPath(cr, 14, 18, 36, 28, 4);
    setColour(cr, gold, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Sandstone ashlar: big blocks, a gold-painted band every second course.
void paintWall(cairo_t* cr, Rng& rng, bool top) {
    setColour(cr, mortar);
    // cairo_paint covers the whole clip region rather than a rectangle, so its extent is set by
    // the context passed in.
    cairo_paint(cr);
    for (int course = 0; course < 2; course++) {
        double y = course * 32;
        // The 48 pixel pitch does not divide 64, so the pattern restarts in each cell. The upper
        // course shows one full stone and a 15 pixel piece from 49 to 64. The lower course is cut
        // at both sides, and its 39 and 23 pixel pieces meet across the cell edge as one 62 pixel
        // stone.
        for (double x = course ? -24 : 0; x < 64; x += 48) {
            double s = rng.range(-0.06, 0.06);
            bevelBlock(cr, x + 1, y + 1, 46, 30, shadeRgb(sandLight, 1 + s), shadeRgb(sandMid, 1 + s),
                       sandDark);
        }
    }
    setColour(cr, duskRose, 0.55);
    cairo_rectangle(cr, 0, 44, 64, 5);
    cairo_fill(cr);
    setColour(cr, gold, 0.9);
    // Five lozenges, 6 wide, starting at 4, 16, 28, 40 and 52 and centred on the band's middle at
    // 46.5. They gather in one path, which is filled once after the loop.
    for (double x = 4; x < 64; x += 12) {
        cairo_move_to(cr, x, 46.5);
        cairo_line_to(cr, x + 3, 44.5);
        cairo_line_to(cr, x + 6, 46.5);
        cairo_line_to(cr, x + 3, 48.5);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // The coping is painted over the finished wall, so the plain and the topped tile have the same
    // stonework below it.
    if (!top) return;
    // The coping: a lit cap stone with an overhang and gold finials.
    setLinear(cr, 0, 0, 0, 14, {{0, creamWhite}, {0.4, sandLight}, {1, sandDark}});
    cairo_rectangle(cr, 0, 0, 64, 14);
    cairo_fill(cr);
    setColour(cr, inkColour, 0.9);
    cairo_rectangle(cr, 0, 13, 64, 2);
    cairo_fill(cr);
    // Finials at 16 and 48 stay 32 pixels apart across neighbouring wall tops.
    for (double x : {16.0, 48.0}) {
        circlePath(cr, x, 7, 3.5);
        fillAndOutline(cr, gold, inkColour, 1.2);
    }
}

// A striped market awning: a one-way floor along the top, the scalloped valance hanging under it.
void paintAwning(cairo_t* cr, Rng&, int end) {
    // The cloth is first drawn at full width for all three variants; these limits only say where
    // an end piece is cut back: to 6 on the left or 58 on the right.
    const double left = end < 0 ? 6 : 0, right = end > 0 ? 58 : 64;
    // Starting at -8 places the rose stripes at 8, 24, 40 and 56 and the cream ones at 0, 16, 32
    // and 48. A cell thus opens with cream and closes with rose, and the stripes alternate across
    // the seam.
    for (double x = -8; x < 64; x += 16) {
        setLinear(cr, 0, 0, 0, 22, {{0, mixRgb(duskRose, creamWhite, 0.2)}, {1, shadeRgb(duskRose, 0.7)}});
        cairo_rectangle(cr, x, 2, 8, 20);
        cairo_fill(cr);
        setLinear(cr, 0, 0, 0, 22, {{0, creamWhite}, {1, mixRgb(creamWhite, duskRose, 0.3)}});
        cairo_rectangle(cr, x + 8, 2, 8, 20);
        cairo_fill(cr);
    }
    // The scallops of the valance.
    for (double x = 0; x < 64; x += 16) {
        // With y pointing down, an arc from 0 to pi is the lower half of the circle, so the
        // scallop hangs from row 22 to row 30.
        cairo_arc(cr, x + 8, 22, 8, 0, pi);
        // Four scallops alternate rose, cream, rose, cream, and the even count lets the next cell
        // begin with rose again.
        setColour(cr, ((int)x / 16) % 2 ? creamWhite : duskRose);
        cairo_fill_preserve(cr);
        setColour(cr, inkColour, 0.85);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // The rail: a gilded pole along the top edge.
    setLinear(cr, 0, 0, 0, 5, {{0, goldLight}, {1, goldDeep}});
    cairo_rectangle(cr, 0, 0, 64, 5);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, 0, 4.5, 64, 1.5);
    // This second ink line hides the join between the stripes and the scallops' flat tops at row
    // 22.
    cairo_rectangle(cr, 0, 21, 64, 1.2);
    cairo_fill(cr);
    if (end != 0) {
        // Cut the stripes back to a post at the end.
        cairo_save(cr);
        // CLEAR erases to transparent instead of painting a colour. It sits between save and
        // restore because the post drawn next would otherwise erase as well.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, end < 0 ? 0 : right, 0, end < 0 ? left : 64 - right, 64);
        cairo_fill(cr);
        cairo_restore(cr);
        // The post stands just inside the cut: 6 to 12 on the left end, 52 to 58 on the right. The
        // outer 6 pixels stay transparent.
        double x = end < 0 ? left : right - 6;
        roundedRectPath(cr, x, 0, 6, 64, 2);
        setLinear(cr, x, 0, x + 6, 0, {{0, woodLight}, {1, woodDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        circlePath(cr, x + 3, 3, 4);
        fillAndOutline(cr, gold, inkColour, 1.2);
    }
}

// A wooden crate bound in brass with a stamped coin on its face.
void paintCrate(cairo_t* cr, Rng& rng) {
    bevelBlock(cr, 1, 1, 62, 62, woodLight, wood, woodDark);
    // Three plank joints, at 16, 31 and 46; the next step, 61, is past the limit.
    for (double y = 16; y < 60; y += 15) {
        cairo_move_to(cr, 6, y);
        // The right end is jittered by up to half a pixel. Both ends, at 6 and 58, lie under the
        // brass bands painted next.
        cairo_line_to(cr, 58, y + rng.range(-0.5, 0.5));
        setColour(cr, woodDark, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (double x : {4.0, 54.0}) {
        cairo_rectangle(cr, x, 3, 6, 58);
        setLinear(cr, x, 0, x + 6, 0, {{0, goldLight}, {1, goldDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    circlePath(cr, 32, 33, 11);
    // The gradient's centre sits 4 pixels up and left of the coin's centre, which puts the
    // highlight on the lit side.
    setRadial(cr, 28, 29, 1, 12, {{0, goldLight}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    circlePath(cr, 32, 33, 6.5);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.9);
    cairo_rectangle(cr, 2, 2, 60, 1.5);
    cairo_fill(cr);
}

// A paper lantern on a post with a cross-arm; its glow spills round it.
void paintLantern(cairo_t* cr, Rng&) {
    // The glow comes first so that the post and the lantern stay crisp on top of it. Its radius of
    // 22 around x 40 reaches from 18 to 62, inside the cell.
    glow(cr, 40, 22, 22, goldLight, 0.45);
    cairo_rectangle(cr, 13, 6, 5, 58);
    setLinear(cr, 13, 0, 18, 0, {{0, woodLight}, {1, woodDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 13, 6, 30, 3.5);
    setColour(cr, wood);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    // Ink strokes from here to the hanging cord reuse the 1.3 line width set for the post.
    cairo_stroke(cr);
    cairo_move_to(cr, 40, 9.5);
    cairo_line_to(cr, 40, 13);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 40, 23);
    // Turns a unit circle into an ellipse 9 by 10.5. The path survives the restore, but the scale
    // does not, so the outline is stroked with an even pen width.
    cairo_scale(cr, 9, 10.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    setRadial(cr, 37, 20, 1, 12, {{0, creamWhite}, {0.5, goldLight}, {1, emberOrange}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double dy : {-5.0, 0.0, 5.0}) {
        cairo_move_to(cr, 31.5, 23 + dy);
        cairo_curve_to(cr, 36, 24.5 + dy, 44, 24.5 + dy, 48.5, 23 + dy);
        setColour(cr, roseRed, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The two caps, at rows 12 and 32, cover the top and bottom tips of the lantern body, which
    // reach 12.5 and 33.5.
    cairo_rectangle(cr, 36, 12, 8, 2.5);
    cairo_rectangle(cr, 36, 32, 8, 2.5);
    setColour(cr, goldDeep);
    cairo_fill(cr);
    cairo_move_to(cr, 40, 34.5);
    cairo_line_to(cr, 40, 41);
    setColour(cr, roseRed);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A young cherry tree in a glazed pot, in blossom.
void paintBlossomPot(cairo_t* cr, Rng& rng) {
    cairo_move_to(cr, 32, 50);
    cairo_curve_to(cr, 31, 38, 28, 30, 22, 22);
    cairo_move_to(cr, 31, 38);
    cairo_curve_to(cr, 36, 30, 42, 26, 46, 18);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 4.5);
    // The stem and its branch share one path, stroked twice: the 2.5 wide wood over the 4.5 wide
    // ink leaves a 1 pixel outline on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, woodDark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 26; i++) {
        // A uniform radius crowds the blossoms towards the middle of a cluster, since the inner
        // rings have less area to spread over.
        double a = rng.range(0, 2 * pi), r = rng.range(0, 14);
        // Odd blossoms gather round the left branch tip, even ones round the right. The spread is
        // 14 across and 9.8 up and down, so even with the largest radius of 4 they stay between x
        // 4 and 62.
        double cx = (i % 2 ? 22 : 44) + std::cos(a) * r, cy = (i % 2 ? 20 : 16) + std::sin(a) * r * 0.7;
        circlePath(cr, cx, cy, rng.range(2.5, 4));
        // Indices 0, 5, 10, 15, 20 and 25 are cream: 6 of the 26.
        setColour(cr, i % 5 == 0 ? creamWhite : blossom);
        cairo_fill_preserve(cr);
        setColour(cr, shadeRgb(duskRose, 0.7), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // The pot is painted after the tree and hides the foot of the stem, which starts at row 50.
    // The gold rim then covers the pot's own top edge.
    cairo_move_to(cr, 18, 46);
    cairo_line_to(cr, 46, 46);
    cairo_line_to(cr, 42, 64);
    cairo_line_to(cr, 22, 64);
    cairo_close_path(cr);
    setLinear(cr, 18, 0, 46, 0, {{0, tealLight}, {0.4, teal}, {1, tealDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 16, 44, 32, 5);
    fillAndOutline(cr, gold, inkColour, 1.2);
}

// A sack of coins, tied, with coins spilled in front.
void paintCoinSack(cairo_t* cr, Rng& rng) {
    cairo_move_to(cr, 24, 30);
    cairo_curve_to(cr, 8, 40, 10, 62, 32, 62);
    cairo_curve_to(cr, 54, 62, 56, 40, 40, 30);
    cairo_close_path(cr);
    setRadial(cr, 26, 42, 2, 28, {{0, mixRgb(creamWhite, goldLight, 0.5)}, {1, shadeRgb(wood, 0.9)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The gathered neck is left open at the bottom: the fill closes it by itself, but the stroke
    // draws no line there. The tie painted next covers that edge at row 30.
    cairo_move_to(cr, 24, 30);
    cairo_curve_to(cr, 20, 22, 28, 20, 32, 26);
    cairo_curve_to(cr, 36, 20, 44, 22, 40, 30);
    setColour(cr, mixRgb(creamWhite, wood, 0.4));
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_stroke(cr);
    cairo_rectangle(cr, 23, 28, 18, 3.5);
    fillAndOutline(cr, roseRed, inkColour, 1);
    for (int i = 0; i < 3; i++) {
        // Coins lie at 12, 30 and 48, give or take 2 pixels, so with a radius of 6 they stay
        // between x 4 and 56.
        double x = 12 + i * 18 + rng.range(-2, 2);
        cairo_save(cr);
        cairo_translate(cr, x, 59);
        // Flattens the coin to half height so it seems to lie on the ground; restoring before the
        // outline keeps the ink evenly thick.
        cairo_scale(cr, 1, 0.5);
        circlePath(cr, 0, 0, 6);
        cairo_restore(cr);
        fillAndOutline(cr, gold, inkColour, 1.1);
    }
    circlePath(cr, 32, 46, 6);
    setColour(cr, goldDeep, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A hanging stall sign on a bracket: a gold coin painted on a rose board.
void paintStallSign(cairo_t* cr, Rng&) {
    cairo_rectangle(cr, 4, 4, 56, 4);
    setLinear(cr, 0, 4, 0, 8, {{0, goldLight}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The two hangers join the bracket's underside at 8 to the board's top at 18, using the ink
    // and line width left from the bracket.
    for (double x : {16.0, 48.0}) {
        cairo_move_to(cr, x, 8);
        cairo_line_to(cr, x, 18);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, 8, 18, 48, 30, 4);
    setLinear(cr, 8, 18, 56, 48, {{0, mixRgb(duskRose, creamWhite, 0.25)}, {1, shadeRgb(duskRose, 0.65)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The gold frame is inset 3 pixels on all sides of the board, whose centre at 32, 33 is also
    // the coin's.
    roundedRectPath(cr, 11, 21, 42, 24, 3);
    setColour(cr, gold, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    circlePath(cr, 32, 33, 8);
    setRadial(cr, 29, 30, 1, 9, {{0, goldLight}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, 32, 28);
    cairo_line_to(cr, 32, 38);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A string of pennants across the cell, sagging, in rose, gold and teal.
void paintBunting(cairo_t* cr, Rng&) {
    // Both ends of the string are at height 10, so it runs on into a neighbouring bunting tile.
    cairo_move_to(cr, 0, 10);
    cairo_curve_to(cr, 20, 20, 44, 20, 64, 10);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const Rgb colours[4] = {roseRed, gold, teal, creamWhite};
    for (int i = 0; i < 4; i++) {
        // Follows the string's own sag: its control points, 10 lower than its ends, give 10 +
        // 30t(1 - t), which is what this product comes to. Taking t as x / 64 is a close fit. At x
        // 8, t is 0.125 and y about 13.3; at x 24, y is about 17. Change the curve and this
        // formula together.
        double x = 8 + i * 16, t = (x / 64.0), y = 10 + 10 * 4 * t * (1 - t) * 0.75;
        cairo_move_to(cr, x - 6, y);
        cairo_line_to(cr, x + 6, y);
        cairo_line_to(cr, x, y + 16);
        cairo_close_path(cr);
        fillAndOutline(cr, colours[i], inkColour, 1.2);
    }
}

// A barrel with brass hoops.
void paintBarrel(cairo_t* cr, Rng&) {
    cairo_move_to(cr, 16, 16);
    cairo_curve_to(cr, 10, 30, 10, 50, 16, 64);
    cairo_line_to(cr, 48, 64);
    cairo_curve_to(cr, 54, 50, 54, 30, 48, 16);
    cairo_close_path(cr);
    setLinear(cr, 12, 0, 52, 0, {{0, woodLight}, {0.4, wood}, {1, woodDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (double y : {24.0, 54.0}) {
        cairo_move_to(cr, 13, y);
        cairo_curve_to(cr, 24, y + 3, 40, y + 3, 51, y);
        setColour(cr, gold);
        cairo_set_line_width(cr, 3.5);
        // The path is kept so that a thin ink line can run along the middle of the gold hoop.
        cairo_stroke_preserve(cr);
        setColour(cr, inkColour, 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 32, 16);
    // The lid is 32 wide, matching the body's top from 16 to 48, and is drawn last to hide the
    // body's flat upper edge.
    cairo_scale(cr, 16, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    fillAndOutline(cr, woodLight, inkColour, 1.4);
}

// The bazaar gate's pillar with a lantern bracket, and the lintel between two pillars.
void paintGatePillar(cairo_t* cr, Rng& rng) {
    glow(cr, 32, 14, 16, goldLight, 0.4);
    // The shaft fills the full height of the cell, so pillar tiles stack into a taller one.
    bevelBlock(cr, 18, 0, 28, 64, sandLight, sandMid, sandDark);
    // Joints fall at 16, 32 and 48 only; the cell's edge serves as the fourth when pillars are
    // stacked.
    for (double y = 16; y < 64; y += 16) {
        cairo_move_to(cr, 19, y);
        cairo_line_to(cr, 45, y + rng.range(-0.4, 0.4));
        setColour(cr, sandDark, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    circlePath(cr, 32, 14, 6);
    setRadial(cr, 30, 12, 1, 7, {{0, creamWhite}, {1, emberOrange}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// The beam and its bands run from edge to edge with no end pieces, so lintel tiles can be chained
// to any length between the pillars.
void paintGateLintel(cairo_t* cr, Rng&) {
    setLinear(cr, 0, 20, 0, 44, {{0, creamWhite}, {0.3, sandLight}, {1, sandDark}});
    cairo_rectangle(cr, 0, 22, 64, 22);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, 0, 20.5, 64, 1.5);
    cairo_rectangle(cr, 0, 44, 64, 1.5);
    cairo_fill(cr);
    setColour(cr, duskRose);
    cairo_rectangle(cr, 0, 30, 64, 6);
    cairo_fill(cr);
    // The bosses sit on the middle of the rose band at row 33, with a half step of 8 at the edges
    // to keep their spacing across cells.
    for (double x = 8; x < 64; x += 16) {
        circlePath(cr, x, 33, 3.5);
        fillAndOutline(cr, gold, inkColour, 1);
    }
    // Two pennants, at 16 and 48, hang from the beam's lower ink line.
    for (double x = 16; x < 64; x += 32) {
        cairo_move_to(cr, x - 4, 45);
        cairo_line_to(cr, x + 4, 45);
        cairo_line_to(cr, x, 56);
        cairo_close_path(cr);
        fillAndOutline(cr, roseRed, inkColour, 1);
    }
}

// The table is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid. Its keys must match the tile names in tiles.txt. A painter with an extra
// argument is wrapped in a lambda that fixes it; those with the plain signature are stored
// directly.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"paving", [](cairo_t* cr, Rng& r) { paintPaving(cr, r, 0); }},
        {"paving-left", [](cairo_t* cr, Rng& r) { paintPaving(cr, r, -1); }},
        {"paving-right", [](cairo_t* cr, Rng& r) { paintPaving(cr, r, 1); }},
        {"brick", [](cairo_t* cr, Rng& r) { paintBrick(cr, r, false); }},
        {"brick-grate", [](cairo_t* cr, Rng& r) { paintBrick(cr, r, true); }},
        {"wall", [](cairo_t* cr, Rng& r) { paintWall(cr, r, false); }},
        {"wall-top", [](cairo_t* cr, Rng& r) { paintWall(cr, r, true); }},
        {"awning-left", [](cairo_t* cr, Rng& r) { paintAwning(cr, r, -1); }},
        {"awning", [](cairo_t* cr, Rng& r) { paintAwning(cr, r, 0); }},
        {"awning-right", [](cairo_t* cr, Rng& r) { paintAwning(cr, r, 1); }},
        {"crate", paintCrate},
        {"lantern", paintLantern},
        {"blossom-pot", paintBlossomPot},
        {"coin-sack", paintCoinSack},
        {"stall-sign", paintStallSign},
        {"bunting", paintBunting},
        {"barrel", paintBarrel},
        {"gate-pillar", paintGatePillar},
        {"gate-lintel", paintGateLintel},
    };
    return table;
}

} // namespace

// The sheet holds 16 columns and 4 rows, so codes 0 to 63 fit. Code 37, for example, lands in
// column 5 and row 2, at x 320 and y 128. The sheet builder's result is returned unchanged.
int buildStage2Tiles(BuildContext& context) {
    return paintStageTileSheet(context, "2", sheetWidth, sheetHeight, painters(), 0x2B2B2B2Bu);
}
