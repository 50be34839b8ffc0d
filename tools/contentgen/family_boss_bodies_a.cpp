// Boss designs of the two fighting bosses: 049, the banker of the Gilded Bazaar (a round merchant
// in a rose coat and gold waistcoat under a tall hat, coins always at hand), and 052, the ice
// swordsman of the Frostglass Peaks (steel-blue armour, an ice-crystal crest, a night cape and a
// long glass blade).
#include <cmath>

#include "tools/contentgen/family_boss_designs.h"
#include "tools/contentgen/palette.h"

namespace {

// Turns a cell number into a figure in two steps: a pose function fills a BossPose, and the
// matching draw function paints it with cairo. The pose is the only link between the two, and its
// act numbers have a meaning only within one boss, so both halves must change together. Figures
// face right, and bodyCell mirrors the canvas for the left-facing copies. Shapes go on back to
// front, so the order of calls decides what covers what. The robe and arm helpers have external
// linkage because the other boss designs call them too.
const Rgb skin = hexRgb(0xF2C49B);
const Rgb coat = hexRgb(0xB03A5B);
const Rgb noteGreen = hexRgb(0x8FD6A0);

void coin(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x, y, r, r);
    litFill(cr, x, y, r, goldLight, gold, goldDeep, 1.2);
    ellipse(cr, x, y, r * 0.5, r * 0.5);
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// Centred on (x, y), 18 wide and 10 high; the gold band runs the full height and is painted after
// the paper to lie over it.
void noteBundle(cairo_t* cr, double x, double y) {
    roundedRectPath(cr, x - 9, y - 5, 18, 10, 2);
    litFill(cr, x, y, 9, creamWhite, noteGreen, leafDeep, 1.5);
    cairo_rectangle(cr, x - 2, y - 5, 4, 10);
    setColour(cr, gold);
    cairo_fill(cr);
}

} // namespace

// Only the hem takes sway: the shoulder line stays at cx ± wTop while the hem shifts as a whole,
// so cloth swings without moving the neck. With cx 32, wHem 14 and sway -1.5 the hem runs from
// 16.5 to 44.5.
void robe(cairo_t* cr, double cx, double top, double bottom, double wTop, double wHem, double sway, Rgb light,
          Rgb main, Rgb deep) {
    cairo_move_to(cr, cx - wTop, top);
    cairo_line_to(cr, cx + wTop, top);
    cairo_curve_to(cr, cx + wTop + 2, top + (bottom - top) * 0.5, cx + wHem + sway, bottom - 6,
                   cx + wHem + sway, bottom);
    // One control point lies 1.5 below the hem and the other 1.5 above, which gives a shallow wave
    // instead of a flat edge.
    cairo_curve_to(cr, cx + wHem * 0.3 + sway, bottom + 1.5, cx - wHem * 0.3 + sway, bottom - 1.5,
                   cx - wHem + sway, bottom);
    cairo_curve_to(cr, cx - wHem + sway, bottom - 6, cx - wTop - 2, top + (bottom - top) * 0.5, cx - wTop,
                   top);
    cairo_close_path(cr);
    litFill(cr, cx, (top + bottom) / 2, (bottom - top) * 0.7, light, main, deep);
}

// limbEnd finds the hand's centre from the angle and length, and the hand is painted over the
// sleeve's end. The position handed back is in the current drawing space, so a caller must draw a
// held object under the same transform.
void arm(cairo_t* cr, double sx, double sy, double a, double len, double width, Rgb sleeve, Rgb hand,
         double* hx, double* hy) {
    double ex, ey;
    limbEnd(sx, sy, a, len, &ex, &ey);
    limb(cr, sx, sy, ex, ey, width, sleeve);
    ellipse(cr, ex, ey, width * 0.62, width * 0.62);
    litFill(cr, ex, ey, width * 0.7, mixRgb(hand, creamWhite, 0.4), hand, shadeRgb(hand, 0.7), 1.4);
    // Either pointer may be null if the caller has no use for that coordinate.
    if (hx) *hx = ex;
    if (hy) *hy = ey;
}

// ---- 049 ----

BossPose pose049(int cell) {
    // The shared poses serve cells 0 to 11. From 12 on, each branch sets only what differs from
    // BossPose's defaults, and k, 0 for even cells and 1 for odd, alternates the two-cell loops.
    if (cell < 12) return commonPose(cell);
    BossPose p;
    int k = cell & 1;
    if (cell < 16) { // setting up the piles
        static const double front[4] = {0.6, 0.9, 2.6, 2.9}, back[4] = {0.4, 0.7, -2.6, -2.9};
        // amount runs 0, 1/3, 2/3, 1 over the four cells; 3.0 keeps the division from being done
        // in integers.
        p.act = 1, p.amount = (cell - 12) / 3.0;
        p.armFront = front[cell - 12], p.armBack = back[cell - 12];
        // y grows downwards, so a positive bob sinks the figure: 1.5 in cell 12, 3 in cell 13,
        // level in cell 14 and 1.5 up in cell 15.
        p.bob = cell == 13 ? 3 : cell >= 14 ? -1.5 * k : 1.5;
        p.face = cell >= 14 ? FaceLaugh : FaceTalk;
    } else if (cell < 20) { // a handful
        static const double front[4] = {-1.9, 3.0, 1.7, 0.9};
        p.act = 2, p.amount = (cell - 16) / 3.0;
        p.armFront = front[cell - 16], p.armBack = -0.5;
        p.lean = cell >= 18 ? 0.15 : -0.12;
        p.face = cell >= 18 ? FaceTalk : FaceFierce;
    } else if (cell < 24) { // the bundle
        static const double both[4] = {0.9, 2.0, 2.9, 3.0};
        p.act = 3, p.amount = (cell - 20) / 3.0;
        // draw049 negates the back arm's angle, so equal and opposite values raise both arms
        // together.
        p.armFront = both[cell - 20], p.armBack = -both[cell - 20];
        p.bob = cell == 20 ? 3 : 0;
        p.face = cell >= 22 ? FaceLaugh : FaceFierce;
    } else if (cell < 26) {
        p.hurt = true, p.face = FaceHurt, p.lean = -0.2, p.armFront = 2.2 + k * 0.4,
        p.armBack = -2.0 - k * 0.4;
        // act 9 tips the hat in draw049, and amount picks the frame given to hurtFlash.
        p.act = 9, p.amount = k;
    } else if (cell < 28) {
        p.face = FaceLaugh, p.bob = -1.2 * k, p.armFront = 0.9, p.armBack = -0.9, p.lean = -0.1;
    } else if (cell < 30) {
        p.face = FaceTalk, p.armFront = 1.6 + 0.1 * k, p.armBack = -0.3, p.lean = 0.1;
    } else {
        p.face = FaceSurprise, p.act = 8, p.amount = k, p.armFront = 0.5, p.armBack = -0.5;
    }
    return p;
}

// The shift is applied outside the lean, so shaking and bobbing stay along the cell's axes. The
// lean turns about (32, 56), near the feet, so the head swings most; a positive angle tips the
// figure forward, to the right. The changed transform can be left in place because bodyCell saves
// and restores around the call.
void draw049(cairo_t* cr, const BossPose& p) {
    double shake = p.act == 8 ? (p.amount > 0.5 ? 1.2 : -1.2) : 0;
    cairo_translate(cr, shake, p.bob);
    cairo_translate(cr, 32, 56);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, -32, -56);
    double hx, hy;
    // Back arm, with a coin purse.
    arm(cr, 23, 31, -p.armBack * 0.9 - 0.2, 12, 5.5, shadeRgb(coat, 0.75), skin, &hx, &hy);
    // In act 3 both hands go to the bundle, so the purse is left out.
    if (p.act != 3) {
        ellipse(cr, hx - 1, hy + 3, 4, 4.5);
        litFill(cr, hx - 1, hy + 3, 4.5, goldLight, gold, goldDeep, 1.4);
    }
    legs(cr, 32, 47, 15, 5.5, slate, hexRgb(0x6B3A22), p);
    // Coat tails, the round belly and the waistcoat.
    ellipse(cr, 31, 37, 15.5, 13.5);
    litFill(cr, 31, 37, 15, mixRgb(coat, creamWhite, 0.35), coat, shadeRgb(coat, 0.5));
    ellipse(cr, 35.5, 38.5, 9, 10.5);
    litFill(cr, 35.5, 38.5, 10, goldLight, gold, goldDeep, 1.6);
    for (int i = 0; i < 3; i++) {
        ellipse(cr, 39, 33 + 5 * i, 1.3, 1.3);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    }
    // A watch chain across the waistcoat.
    cairo_move_to(cr, 30, 36);
    cairo_curve_to(cr, 33, 41, 38, 41, 42, 37);
    setColour(cr, goldLight);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Head, moustache, monocle.
    ellipse(cr, 34, 19, 8.5, 8);
    litFill(cr, 34, 19, 8.5, hexRgb(0xFFE2C4), skin, hexRgb(0xC98A62));
    face(cr, 36, 17, 3, 1.6, p.face, inkColour);
    ellipse(cr, 39, 17, 2.8, 2.8);
    setColour(cr, goldLight);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    mouth(cr, 37, 24, 2.6, p.face);
    cairo_move_to(cr, 37, 21.5);
    cairo_curve_to(cr, 33, 20, 31, 24, 33, 23);
    cairo_move_to(cr, 37, 21.5);
    cairo_curve_to(cr, 41, 20, 44, 24, 42, 23);
    setColour(cr, creamWhite);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The tall hat with its gold band.
    double tilt = p.act == 9 ? -0.3 : 0;
    cairo_save(cr);
    // The brim's centre becomes the origin, so the hat tips where it sits on the head; -0.3 tips
    // it backwards.
    cairo_translate(cr, 33, 11);
    cairo_rotate(cr, tilt);
    cairo_rectangle(cr, -7, -11, 14, 11);
    litFill(cr, 0, -6, 8, duskViolet, slate, nightDeep);
    cairo_rectangle(cr, -7, -3.5, 14, 2.5);
    setColour(cr, gold);
    cairo_fill(cr);
    ellipse(cr, 0, 0, 11.5, 2.4);
    litFill(cr, 0, 0, 11, duskViolet, slate, nightDeep, 1.6);
    cairo_restore(cr);
    // Front arm and what it holds.
    arm(cr, 40, 31, p.armFront, 12, 5.5, coat, skin, &hx, &hy);
    // Within act 2, amount passes 0.5 in cells 18 and 19, when the coins have left the hand. Their
    // heights relative to the hand are -4, -3, -8 and -7 while x grows by 4 each time, which makes
    // a rising zigzag.
    if (p.act == 2 && p.amount > 0.5) {
        for (int i = 0; i < 4; i++)
            coin(cr, hx + 4 + 4 * i, hy - 4 + 3 * (i % 2) - 2 * i, 2.6);
    } else if (p.act == 2 || p.act == 1) {
        coin(cr, hx + 1.5, hy - 1, 3);
    } else if (p.act == 3) {
        // The bundle stays at x 31, between the arms, and takes just its height from the front
        // hand.
        noteBundle(cr, 31, hy - 4);
    }
    if (p.hurt) hurtFlash(cr, (int)p.amount);
}

// ---- 052 ----

BossPose pose052(int cell) {
    if (cell < 12) {
        BossPose p = commonPose(cell);
        // Clearing act keeps a shared pose from setting off one of this boss's own act branches in
        // draw052.
        p.act = 0;
        return p;
    }
    BossPose p;
    int k = cell & 1;
    p.face = FaceFierce;
    if (cell < 16) { // ground slash: the blade comes over from behind
        static const double front[4] = {-2.7, 2.6, 1.3, 0.4};
        p.act = 1, p.amount = (cell - 12) / 3.0, p.armFront = front[cell - 12], p.armBack = -0.6;
        p.lean = cell >= 14 ? 0.25 : -0.1, p.stride = cell >= 14 ? 0.8 : 0;
    } else if (cell < 20) { // air slash: a full turn of the blade
        static const double front[4] = {3.0, 1.6, 0.2, -1.3};
        p.act = 2, p.air = 1, p.amount = (cell - 16) / 3.0, p.armFront = front[cell - 16], p.armBack = -1.0;
    } else if (cell < 24) { // ice blast: raised, then driven into the ground
        static const double front[4] = {3.1, 3.1, 0.7, 0.6};
        p.act = 3, p.amount = (cell - 20) / 3.0, p.armFront = front[cell - 20],
        p.armBack = cell >= 22 ? 0.9 : 3.0;
        p.lean = cell >= 22 ? 0.3 : 0, p.bob = cell >= 22 ? 2 : -1;
    } else if (cell < 26) { // ice throw
        // draw052 shows the crystal while amount is below 0.5, so it is in the hand in cell 24 and
        // gone in cell 25.
        p.act = 4, p.amount = k, p.armBack = k ? 1.8 : -2.4, p.armFront = 0.5, p.lean = k ? 0.15 : -0.1;
    } else if (cell < 28) {
        p.hurt = true, p.face = FaceHurt, p.lean = -0.25, p.armFront = 1.8, p.armBack = -1.6, p.amount = k;
    } else if (cell < 30) { // a salute: the blade upright before the visor
        // draw052 adds 0.9 to the arm's angle in act 5, so the blade stands at 3.2, close to
        // upright.
        p.act = 5, p.face = FaceCalm, p.armFront = 2.3 + 0.05 * k, p.armBack = -0.2, p.bob = -0.5 * k;
    } else { // the blade pointed at the player
        p.act = 6, p.face = FaceCalm, p.armFront = 1.57, p.armBack = -0.5, p.amount = k;
    }
    return p;
}

void draw052(cairo_t* cr, const BossPose& p) {
    cairo_translate(cr, 0, p.bob);
    cairo_translate(cr, 32, 56);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, -32, -56);
    // The cape streams behind.
    double wave = p.act == 6 ? 3 * p.amount : p.stride * 2;
    cairo_move_to(cr, 27, 22);
    cairo_curve_to(cr, 18, 30, 14 - wave, 42, 9 - wave, 55);
    cairo_line_to(cr, 18, 52 + wave * 0.5);
    cairo_curve_to(cr, 22, 42, 28, 34, 33, 24);
    cairo_close_path(cr);
    litFill(cr, 20, 38, 18, duskViolet, nightBlue, nightDeep);
    double hx, hy;
    arm(cr, 27, 26, -p.armBack, 12, 5, shadeRgb(steelBlue, 0.75), iceBlue, &hx, &hy);
    if (p.act == 4 && p.amount < 0.5) {
        polygonPath(cr, hx, hy - 4, 4, 4.5, 0);
        litFill(cr, hx, hy - 4, 5, creamWhite, iceBlue, steelBlue, 1.3);
    }
    legs(cr, 32, 43, 18, 5, steelBlue, slate, p);
    // Armoured chest and belt.
    cairo_move_to(cr, 24, 23);
    cairo_line_to(cr, 40, 23);
    cairo_line_to(cr, 38, 44);
    cairo_line_to(cr, 26, 44);
    cairo_close_path(cr);
    litFill(cr, 32, 32, 12, creamWhite, mixRgb(steelBlue, iceBlue, 0.35), slate);
    cairo_move_to(cr, 32, 25);
    cairo_line_to(cr, 34, 34);
    cairo_line_to(cr, 32, 42);
    setColour(cr, creamWhite, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 25.5, 40, 13, 3.5);
    setColour(cr, gold);
    cairo_fill_preserve(cr);
    inkStroke(cr, 1.2);
    // Shoulder plates.
    ellipse(cr, 39, 25, 6, 4.5);
    litFill(cr, 39, 25, 6, creamWhite, iceBlue, steelBlue, 1.5);
    cairo_move_to(cr, 35, 22);
    cairo_line_to(cr, 44, 20);
    cairo_line_to(cr, 42, 24);
    cairo_close_path(cr);
    litFill(cr, 40, 22, 4, creamWhite, iceBlue, steelBlue, 1.2);
    // Helmet with a glowing visor and the crystal crest.
    for (int i = 0; i < 3; i++) {
        // The three spikes are 9, 16 and 11 tall, the middle one highest; the helmet painted after
        // them hides their bases.
        double x = 28.5 + 4 * i, h = 11 + 5 * (i == 1) - 2 * (i == 0);
        cairo_move_to(cr, x - 2.2, 11);
        cairo_line_to(cr, x + 0.5, 11 - h);
        cairo_line_to(cr, x + 2.2, 11);
        cairo_close_path(cr);
        litFill(cr, x, 6, 6, creamWhite, iceBlue, steelBlue, 1.4);
    }
    ellipse(cr, 33, 15, 7.5, 7.5);
    litFill(cr, 33, 15, 7.5, iceBlue, steelBlue, slate);
    roundedRectPath(cr, 33, 13, 7.5, 3.2, 1.4);
    // The visor stands in for a face: a hurt pose turns it red and puts out the glow.
    setColour(cr, p.face == FaceHurt ? roseRed : tealLight);
    cairo_fill_preserve(cr);
    inkStroke(cr, 1.0);
    if (p.face != FaceHurt) glow(cr, 38, 14.5, 5, tealLight, 0.5);
    // The blade in the front hand.
    arm(cr, 38, 26, p.armFront, 12, 5, steelBlue, iceBlue, &hx, &hy);
    // Angles run from straight down at 0 through forward at about 1.57 to straight up at about
    // 3.14. The blade is turned 0.6 beyond the arm, so an arm at 1.3 holds it at 1.9.
    double bladeAngle = p.armFront + (p.act == 5 ? 0.9 : 0.6);
    if (p.act == 3 && p.amount < 0.5) bladeAngle = 3.14;
    double tx, ty;
    limbEnd(hx, hy, bladeAngle, 27, &tx, &ty);
    double gx, gy;
    // The negative length goes from the hand away from the tip and so places the pommel.
    limbEnd(hx, hy, bladeAngle, -3, &gx, &gy);
    // (cos, -sin) is at right angles to the blade's direction (sin, cos), so the base is 5 wide,
    // centred on the hand, and narrows to the tip.
    cairo_move_to(cr, hx + std::cos(bladeAngle) * 2.5, hy - std::sin(bladeAngle) * 2.5);
    cairo_line_to(cr, tx, ty);
    cairo_line_to(cr, hx - std::cos(bladeAngle) * 2.5, hy + std::sin(bladeAngle) * 2.5);
    cairo_close_path(cr);
    setLinear(cr, hx, hy, tx, ty, {{0, iceBlue}, {0.6, creamWhite}, {1, tealLight}});
    cairo_fill_preserve(cr);
    inkStroke(cr, 1.4);
    limb(cr, hx - std::cos(bladeAngle) * 4, hy + std::sin(bladeAngle) * 4, hx + std::cos(bladeAngle) * 4,
         hy - std::sin(bladeAngle) * 4, 2, gold);
    limb(cr, hx, hy, gx, gy, 2.2, goldDeep);
    if (p.act == 3) glow(cr, p.amount < 0.5 ? tx : tx, ty, 6 + 6 * p.amount, tealLight, 0.7);
    if (p.act == 1 || p.act == 2) {
        // The swing's frost trail behind the blade.
        cairo_arc(cr, hx, hy, 22, -bladeAngle + bossPi * 0.5 - 0.9, -bladeAngle + bossPi * 0.5);
        setColour(cr, tealLight, 0.55);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    if (p.hurt) hurtFlash(cr, (int)p.amount);
}
