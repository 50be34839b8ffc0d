// Boss designs of the road, the hollow and the spires: 016, the forest sage of the Teal Hollow (a
// bearded sage under a mossy pointed hat, a staff with a teal crystal); 017, the huntress of the
// Teal Hollow (a fox-eared teal hood and a long rifle); 047, the wind dancer of the Dusk Road (a
// wide straw hat and a streaming rose scarf); 048, the unseen porter of the Dusk Road (a hooded
// shape under a great pack, never shown); 050, the cinder abbess of the Ember Spires (a horned
// ember hood and a glowing censer).
#include <cmath>

#include "tools/contentgen/family_boss_designs.h"
#include "tools/contentgen/palette.h"

namespace {

// Paints five bosses, each from a pose function that describes a cell and a draw function that
// turns the description into cairo shapes. Cells below 12 keep the shared pose; later ones reset
// it and set act, with amount as 0 or 1 for the two cells of a loop. The sage and the huntress
// share one set of special poses, and the other three have their own. All but the huntress wear
// the common robe, and what a figure holds is placed from the hand position that arm gives back.
const Rgb skin = hexRgb(0xF2C49B);
const Rgb wood = hexRgb(0x8A5A32);

BossPose threePoses(int cell) {
    BossPose p = commonPose(cell);
    int k = cell & 1;
    if (cell < 12) return p;
    // The reset drops what commonPose gave, so each branch below starts from the defaults. Cells
    // 12 and 13 become act 1, 14 and 15 act 2, and the rest act 3; the sage and the huntress each
    // have 18 cells, which leaves 16 and 17 for the last.
    p = BossPose{};
    if (cell < 14)
        p.act = 1, p.amount = k, p.armFront = 2.8, p.face = FaceTalk;
    else if (cell < 16)
        p.act = 2, p.amount = k, p.armFront = 2.2, p.armBack = -2.2, p.face = FaceSurprise;
    else
        p.act = 3, p.amount = k, p.face = FaceLaugh, p.bob = -1.2 * k, p.armFront = 0.6, p.armBack = -0.6;
    return p;
}

} // namespace

// ---- 016 ----

BossPose pose016(int cell) {
    return threePoses(cell);
}

void draw016(cairo_t* cr, const BossPose& p) {
    const Rgb moss = leafDeep;
    cairo_translate(cr, 0, p.bob);
    double hx, hy;
    // The staff in the back hand, its crystal glowing (brightest when raised).
    double staffTop = p.act == 1 ? 2 : 10;
    // Raising puts the crystal 8 higher while the shaft's foot stays at y 62, so the staff grows
    // longer and does not leave the ground.
    limb(cr, 18, staffTop + 6, 16, 62, 2.6, wood);
    glow(cr, 18, staffTop + 2, p.act == 1 ? 14 : 8, tealLight, 0.7);
    polygonPath(cr, 18, staffTop + 2, 4, 4.5, 0);
    litFill(cr, 18, staffTop + 2, 5, creamWhite, tealLight, teal, 1.4);
    // The angle follows act so that the back arm goes up together with the staff, which is placed
    // by the same test.
    arm(cr, 24, 28, p.act == 1 ? -2.6 : -0.6, 9, 5, shadeRgb(moss, 0.8), skin, &hx, &hy);
    robe(cr, 32, 24, 62, 9, 15, p.stride * 2, leafGreen, moss, hexRgb(0x123E2A));
    cairo_move_to(cr, 22 + p.stride, 58);
    cairo_line_to(cr, 43 + p.stride * 2, 58);
    setColour(cr, teal);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Head and the long beard.
    ellipse(cr, 34, 20, 7.5, 7);
    litFill(cr, 34, 20, 7.5, hexRgb(0xFFE2C4), skin, hexRgb(0xC98A62));
    cairo_move_to(cr, 27, 21);
    // The beard's tip drops from 48 to 49.5 when amount is 1, a small movement while the sage
    // talks or laughs.
    cairo_curve_to(cr, 28, 34, 33, 44, 36, 48 + p.amount * 1.5);
    cairo_curve_to(cr, 40, 42, 42, 32, 41, 21);
    cairo_curve_to(cr, 37, 25, 31, 25, 27, 21);
    cairo_close_path(cr);
    litFill(cr, 35, 32, 9, creamWhite, hexRgb(0xE8E4D8), hexRgb(0x9C9A94), 1.6);
    // The eyes and mouth are painted after the beard, whose upper edge would otherwise cover the
    // mouth.
    face(cr, 36, 18, 2.8, 1.4, p.face, leafDeep);
    mouth(cr, 37, 25, 2.2, p.face);
    // The pointed hat, drooping back, with moss and a tiny mushroom.
    cairo_move_to(cr, 24, 16);
    cairo_curve_to(cr, 26, 8, 28, 2, 22, -2 + p.amount);
    cairo_curve_to(cr, 34, 0, 40, 8, 44, 16);
    cairo_close_path(cr);
    litFill(cr, 32, 9, 11, leafGreen, moss, hexRgb(0x123E2A));
    ellipse(cr, 34, 15.5, 12, 2.5);
    litFill(cr, 34, 15.5, 11, leafGreen, moss, hexRgb(0x123E2A), 1.6);
    ellipse(cr, 40, 11, 3, 1.8);
    litFill(cr, 40, 11, 3, creamWhite, roseRed, hexRgb(0x8A1E34), 1.1);
    arm(cr, 40, 28, p.armFront, 10, 5, moss, skin, &hx, &hy);
    if (p.act == 2) glint(cr, hx + 2, hy - 6, 5 + 2 * p.amount, tealLight, 1);
}

// ---- 017 ----

BossPose pose017(int cell) {
    BossPose p = threePoses(cell);
    // The sage's raised arm would point the rifle upwards, so act 1 is changed here to a level arm
    // and a fierce face; the rest of the shared set is kept.
    if (p.act == 1) p.armFront = 1.57, p.face = FaceFierce;
    return p;
}

void draw017(cairo_t* cr, const BossPose& p) {
    cairo_translate(cr, 0, p.bob);
    double hx, hy;
    // While aiming, the back arm reaches forward at 1.4, almost level, to join the front hand at
    // the rifle.
    arm(cr, 26, 27, p.act == 1 ? 1.4 : -p.armBack, 10, 4.5, tealDeep, skin, &hx, &hy);
    legs(cr, 32, 42, 19, 4.5, leafDeep, wood, p);
    // Cloak behind, tunic in front.
    cairo_move_to(cr, 27, 20);
    // The cloak's lower corner moves back by twice the stride and its middle by once, so it trails
    // behind the walk.
    cairo_curve_to(cr, 20, 30, 18 - p.stride, 42, 16 - p.stride * 2, 50);
    cairo_line_to(cr, 30, 46);
    cairo_close_path(cr);
    litFill(cr, 22, 36, 14, tealLight, teal, tealDeep);
    cairo_move_to(cr, 26, 23);
    cairo_line_to(cr, 39, 23);
    cairo_line_to(cr, 39, 44);
    cairo_line_to(cr, 26, 44);
    cairo_close_path(cr);
    litFill(cr, 32, 32, 11, leafGreen, hexRgb(0x3E9A52), leafDeep);
    cairo_rectangle(cr, 26, 36, 13, 2.5);
    setColour(cr, wood);
    cairo_fill(cr);
    // Face under the hood, the hood's fox ears.
    ellipse(cr, 34, 16, 6.5, 6.5);
    litFill(cr, 34, 16, 6.5, hexRgb(0xFFE2C4), skin, hexRgb(0xC98A62));
    // The hood is a crescent that curves back on itself and leaves the face open to the right; the
    // face details follow later and are not covered.
    cairo_move_to(cr, 27, 19);
    cairo_curve_to(cr, 25, 8, 30, 4, 35, 4);
    cairo_curve_to(cr, 40, 4, 42, 9, 41, 12);
    cairo_curve_to(cr, 37, 9, 32, 11, 30, 21);
    cairo_close_path(cr);
    litFill(cr, 33, 9, 9, tealLight, teal, tealDeep);
    for (int e = 0; e < 2; e++) {
        double x = 28 + 8 * e;
        cairo_move_to(cr, x - 3, 6);
        cairo_line_to(cr, x - 1, -2);
        cairo_line_to(cr, x + 3, 5);
        cairo_close_path(cr);
        litFill(cr, x, 3, 4, tealLight, teal, tealDeep, 1.4);
    }
    cairo_move_to(cr, 35, 10);
    cairo_curve_to(cr, 37, 12, 40, 12, 41, 11);
    setColour(cr, emberOrange);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    face(cr, 37, 16, 2.4, 1.3, p.face, tealDeep);
    mouth(cr, 38, 20.5, 1.8, p.face);
    // The long rifle in both hands.
    arm(cr, 38, 26, p.armFront, 10, 4.5, leafGreen, skin, &hx, &hy);
    // The rifle has its own angle and does not take it from the arm: level at 1.57 for the shot,
    // nearly upright at 3.0 in surprise and slanted at 2.6 otherwise. For a level shot this value
    // and the arm angle in pose017 must agree.
    double a = p.act == 1 ? 1.57 : p.act == 2 ? 3.0 : 2.6;
    double tx, ty, bx, by;
    // The barrel runs 20 forward from the hand, and the negative length carries the stock 10 back
    // along the same line, so the rifle is 30 long and stays straight at any angle.
    limbEnd(hx, hy, a, 20, &tx, &ty);
    limbEnd(hx, hy, a, -10, &bx, &by);
    limb(cr, bx, by, hx, hy, 3.5, wood);
    limb(cr, hx, hy, tx, ty, 2.2, steelBlue);
    // The flash sits just past the muzzle and grows from 3 to 5 between the two cells.
    if (p.act == 1) glint(cr, tx + 2, ty, 3 + 2 * p.amount, goldLight, 0.9);
}

// ---- 047 ----

BossPose pose047(int cell) {
    BossPose p = commonPose(cell);
    int k = cell & 1;
    if (cell >= 12) p = BossPose{};
    if (cell >= 12 && cell < 14)
        p.act = 1, p.amount = k, p.armFront = 2.9, p.armBack = -1.8, p.face = FaceLaugh;
    else if (cell >= 14)
        p.act = 2, p.amount = k, p.lean = 0.35 + 0.1 * k, p.armFront = 0.5, p.armBack = -0.2;
    return p;
}

void draw047(cairo_t* cr, const BossPose& p) {
    cairo_translate(cr, 0, p.bob);
    cairo_translate(cr, 32, 58);
    cairo_rotate(cr, p.lean * 0.6);
    cairo_translate(cr, -32, -58);
    double hx, hy;
    // The scarf streams far behind in the wind, swirling up in the spin.
    double s = p.act == 1 ? -10 - 4 * p.amount : p.stride * 2;
    // Both edges start at fixed points by the neck and only the far part moves by s. In the spin s
    // is -10, then -14, which lifts the end from y 24 to 14 and 10; in the walk it shifts by twice
    // the stride.
    cairo_move_to(cr, 30, 22);
    cairo_curve_to(cr, 20, 20 + s * 0.3, 12, 30 + s, 2, 24 + s);
    cairo_curve_to(cr, 8, 32 + s, 16, 30, 30, 27);
    cairo_close_path(cr);
    setLinear(cr, 30, 22, 2, 24, {{0, roseRed}, {0.6, duskRose}, {1, emberOrange}});
    cairo_fill_preserve(cr);
    inkStroke(cr, 1.6);
    arm(cr, 26, 27, -p.armBack, 11, 5.5, shadeRgb(duskViolet, 0.8), skin, &hx, &hy);
    robe(cr, 32, 23, 61, 8, 13, p.stride * 2.5, hexRgb(0x7A5CB8), duskViolet, hexRgb(0x2A1A52));
    cairo_rectangle(cr, 24.5, 34, 15, 3);
    setColour(cr, emberOrange);
    cairo_fill(cr);
    ellipse(cr, 34, 18, 6.5, 6.5);
    litFill(cr, 34, 18, 6.5, hexRgb(0xFFE2C4), skin, hexRgb(0xC98A62));
    // The bow gives the eyes the laughing shape without touching the pose, so the mouth on the
    // next line keeps the face the pose set.
    face(cr, 36, 18.5, 2.5, 1.3, p.act == 2 ? FaceLaugh : p.face, duskViolet);
    mouth(cr, 37, 22.5, 1.8, p.face);
    cairo_move_to(cr, 28, 22);
    cairo_curve_to(cr, 32, 25, 38, 25, 41, 22);
    setColour(cr, roseRed);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The wide straw hat.
    cairo_save(cr);
    cairo_translate(cr, 33, 13);
    // This turn adds to the body's, so in cell 14 the hat stands at 0.21 + 0.3, about 0.51, and
    // dips further than the head.
    cairo_rotate(cr, p.act == 2 ? 0.3 : -0.05);
    cairo_move_to(cr, -16, 2);
    cairo_line_to(cr, 0, -9);
    cairo_line_to(cr, 16, 2);
    cairo_curve_to(cr, 8, 4, -8, 4, -16, 2);
    cairo_close_path(cr);
    litFill(cr, 0, -2, 14, goldLight, gold, goldDeep);
    cairo_move_to(cr, -9, -2);
    cairo_line_to(cr, 9, -2);
    setColour(cr, roseRed);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The fan in the front hand.
    arm(cr, 39, 27, p.armFront, 11, 5.5, duskViolet, skin, &hx, &hy);
    cairo_move_to(cr, hx, hy);
    // Negative angles lie above the x axis here, so the arc opens upwards over about 117 degrees.
    // cairo_arc first draws a line from the hand to the arc's start, and closing the path adds the
    // other edge of the wedge.
    cairo_arc(cr, hx, hy, 8, -bossPi * 0.95, -bossPi * 0.3);
    cairo_close_path(cr);
    litFill(cr, hx + 2, hy - 5, 8, creamWhite, tealLight, teal, 1.4);
}

// ---- 048 ----

BossPose pose048(int cell) {
    BossPose p = commonPose(cell);
    if (cell >= 12) {
        p = BossPose{};
        p.act = 1, p.amount = cell & 1, p.face = FaceCalm;
    }
    return p;
}

// Only bob and stride are read, and cells 12 to 15 leave both at their defaults, so those four
// cells come out alike.
void draw048(cairo_t* cr, const BossPose& p) {
    cairo_translate(cr, 0, p.bob);
    // A great pack, a hooded cloak and nothing inside but two faint lights.
    roundedRectPath(cr, 10, 8, 18, 30, 4);
    litFill(cr, 19, 22, 14, hexRgb(0x6A5A92), hexRgb(0x4A3C72), hexRgb(0x2A2050));
    robe(cr, 33, 16, 62, 9, 14, p.stride * 2, hexRgb(0x7A6AA8), hexRgb(0x4E4280), hexRgb(0x2A2050));
    ellipse(cr, 34, 14, 8, 8.5);
    litFill(cr, 34, 14, 8, hexRgb(0x7A6AA8), hexRgb(0x4E4280), hexRgb(0x2A2050));
    for (int side = 0; side < 2; side++) {
        ellipse(cr, 35 + 4 * side, 15, 1.2, 1.6);
        setColour(cr, tealLight, 0.8);
        cairo_fill(cr);
    }
}

// ---- 050 ----

BossPose pose050(int cell) {
    BossPose p = commonPose(cell);
    int k = cell & 1;
    // Cells 12 and 13 raise both arms; the back one is stored as -2.7 because draw050 negates it.
    // The next pair swings the front arm from 0.4 to 1.9.
    if (cell >= 12) p = BossPose{};
    if (cell >= 12 && cell < 14)
        p.act = 1, p.amount = k, p.armFront = 2.7, p.armBack = -2.7, p.face = FaceCalm;
    else if (cell >= 14)
        p.act = 2, p.amount = k, p.armFront = k ? 1.9 : 0.4, p.face = FaceTalk;
    return p;
}

void draw050(cairo_t* cr, const BossPose& p) {
    const Rgb robeMain = hexRgb(0xC8502E);
    cairo_translate(cr, 0, p.bob);
    double hx, hy;
    arm(cr, 25, 27, -p.armBack, 10, 5.5, shadeRgb(robeMain, 0.7), skin, &hx, &hy);
    robe(cr, 32, 23, 62, 9, 16, p.stride * 2, emberOrange, robeMain, hexRgb(0x5A1A16));
    cairo_move_to(cr, 34, 25);
    cairo_line_to(cr, 37, 61);
    setColour(cr, slate);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the same line is built again for the thin gold stroke down
    // the middle of the dark band.
    cairo_move_to(cr, 34, 25);
    cairo_line_to(cr, 37, 61);
    setColour(cr, goldLight, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The horned hood around a calm face.
    for (int side = 0; side < 2; side++) {
        double x = 27 + 13 * side;
        cairo_move_to(cr, x - 2.5, 10);
        // The side terms mirror the curve without a second set of numbers: the left horn's tip
        // lies at 27 - 7 = 20 and the right one's at 40 - 7 + 14 = 47. The hood comes next and
        // hides both bases.
        cairo_curve_to(cr, x - 4 + side * 6, 4, x - 5 + side * 9, 0, x - 7 + side * 14, -1);
        cairo_curve_to(cr, x - 2 + side * 4, 3, x + 1, 6, x + 2.5, 10);
        cairo_close_path(cr);
        litFill(cr, x, 5, 6, goldLight, gold, goldDeep, 1.4);
    }
    ellipse(cr, 34, 16, 10, 10);
    litFill(cr, 34, 16, 10, emberOrange, robeMain, hexRgb(0x5A1A16));
    ellipse(cr, 36, 17, 6, 6.5);
    litFill(cr, 36, 17, 6, hexRgb(0xFFE2C4), skin, hexRgb(0xC98A62), 1.4);
    // A calm pose gets laughing eyes here but a calm mouth below, where only FaceTalk changes the
    // mouth.
    face(cr, 37, 16.5, 2.3, 1.3, p.face == FaceCalm ? FaceLaugh : p.face, roseRed);
    mouth(cr, 38, 21, 1.6, p.face == FaceTalk ? FaceTalk : FaceCalm);
    // Both hands up with a glow between them, or the censer on its chain.
    arm(cr, 40, 27, p.armFront, 10, 5.5, robeMain, skin, &hx, &hy);
    if (p.act == 1) {
        // The glow is painted first and widens from 12 to 15 while the star over it grows by 1.
        glow(cr, 32, 4, 12 + 3 * p.amount, goldLight, 0.8);
        starPath(cr, 32, 4, 4, 5 + p.amount, 1.5, 0);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    } else {
        // The censer hangs 9 below the hand and 1 ahead of it in all poses outside acts 1 and 2.
        // In act 2 it starts straight below, then swings 8 forward and 3 up, so the offsets go
        // from (0, 9) to (8, 6) and the chain keeps nearly the same length.
        double cx = hx + (p.act == 2 ? 8 * p.amount : 1), cy = hy + 9 - (p.act == 2 ? 3 * p.amount : 0);
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, cx, cy - 3);
        setColour(cr, goldDeep);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        glow(cr, cx, cy, 8, emberOrange, 0.7);
        ellipse(cr, cx, cy, 3.5, 3.8);
        litFill(cr, cx, cy, 4, goldLight, gold, goldDeep, 1.3);
    }
}
