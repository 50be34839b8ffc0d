// Boss designs of the frost and lantern stages and the sky captain: 003, the avalanche hound of the
// Frostglass Peaks (a great white wolf with an icicle mane); 051, the sky captain of the extra
// stage and the Clockwork Belfry (a bearded captain in a navy greatcoat with brass and a steam
// whistle); 053, the warden of the Last Lantern (a tall hooded shape with gold eyes and a lantern
// staff).
#include <cmath>

#include "tools/contentgen/family_boss_designs.h"
#include "tools/contentgen/palette.h"

namespace {

// Paints three bosses by the same two steps: a pose function chooses act, amount and limb values
// for a cell, and the draw function reads them back. Cells from 12 on throw away the shared pose
// and start from BossPose's defaults, so nothing of commonPose reaches a boss's own animations.
// The captain and the warden are built on robe and arm, while the hound has a four-legged body of
// its own and uses neither. Each draw function moves the origin first, so the coordinates after it
// are those of the figure at rest.
const Rgb fur = hexRgb(0xEAF4FF);
const Rgb skin = hexRgb(0xF2C49B);

// The puffs drift right and up as they shrink: with r 4 the centres are offset by (0, 0), (3.2,
// -2) and (6.4, -4), and the radii are 4, 3.4 and 2.8.
void steamPuff(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 3; i++) {
        ellipse(cr, x + i * r * 0.8, y - i * r * 0.5, r * (1 - 0.15 * i), r * (1 - 0.15 * i));
        litFill(cr, x + i * r, y, r, creamWhite, hexRgb(0xD8DCEC), steelBlue, 1.2);
    }
}

} // namespace

// ---- 003 ----

BossPose pose003(int cell) {
    BossPose p = commonPose(cell);
    int k = cell & 1;
    if (cell >= 12) p = BossPose{};
    // Cells below 12 match no branch and keep the shared pose. The charge uses stride as its place
    // in the gallop, 0 to 1 over four cells, while the later pairs put 0 or 1 in amount. Note that
    // the falling cells 16 and 17 come before the rising ones.
    if (cell >= 12 && cell < 16)
        p.act = 1, p.stride = (cell - 12) / 3.0, p.face = FaceFierce; // charge
    else if (cell >= 16 && cell < 18)
        p.air = 2, p.act = 2, p.amount = k; // leap, falling
    else if (cell >= 18 && cell < 20)
        p.air = 1, p.act = 2, p.amount = k; // leap, rising
    else if (cell >= 20 && cell < 22)
        p.act = 3, p.amount = k; // rest
    else if (cell >= 22 && cell < 24)
        p.act = 4, p.amount = k, p.face = FaceTalk; // howl
    else if (cell >= 24 && cell < 26)
        p.act = 5, p.amount = k, p.face = FaceFierce; // growl
    else if (cell >= 26)
        p.act = 6, p.amount = k; // shake
    return p;
}

// The body turns about its middle, (32, 40), and not about the feet, because the tilt belongs to
// the air poses: -0.25 lifts the nose on the way up and 0.2 dips it on the way down.
void draw003(cairo_t* cr, const BossPose& p) {
    double tilt = p.air == 1 ? -0.25 : p.air == 2 ? 0.2 : 0;
    double low = p.act == 3 ? 7 : p.act == 5 ? 3 : 0;
    double jitter = p.act == 6 ? (p.amount > 0.5 ? 1.5 : -1.5) : 0;
    cairo_translate(cr, jitter, p.bob + low);
    cairo_translate(cr, 32, 40);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -32, -40);
    // Legs: a gallop for the charge, a trot for the walk, tucked in the air, folded at rest.
    double phase = p.act == 1 ? p.stride * 2 * bossPi : p.stride * 0.6;
    for (int pair = 0; pair < 2; pair++) {
        // Pair 0 is the hind legs and pair 1 the front ones. Side 0 is painted first and in a
        // darker blue, so it reads as the far leg.
        double hipX = pair ? 43 : 19;
        for (int side = 0; side < 2; side++) {
            // In the charge the half turn between the pairs swings front and hind legs opposite
            // ways, and 0.8 puts the near leg out of step with the far one: at phase 0 the near
            // hind leg stands at 0.7 · sin 0.8, about 0.5. Otherwise the two legs of a pair mirror
            // each other.
            double a = p.act == 1 ? 0.7 * std::sin(phase + side * 0.8 + pair * bossPi)
                                  : (side ? 1 : -1) * p.stride * 0.5;
            // These lines must follow the swing because they replace it: in the air the front legs
            // reach forward and the hind legs back, and at rest short legs lie almost level.
            if (p.air == 1) a = pair ? 1.1 : -0.9;
            if (p.air == 2) a = pair ? 0.8 : -0.5;
            double len = p.act == 3 ? 8 : 18;
            if (p.act == 3) a = pair ? 1.4 : -1.4;
            double fx, fy;
            limbEnd(hipX + side * 3, 42, a, len, &fx, &fy);
            limb(cr, hipX + side * 3, 42, fx, fy, 5.5, side ? fur : hexRgb(0xC4D4EC));
            ellipse(cr, fx + 1.5, fy, 3.5, 2.2);
            litFill(cr, fx, fy, 3, creamWhite, steelBlue, slate, 1.3);
        }
    }
    // Tail.
    cairo_move_to(cr, 14, 34);
    // amount raises the curve near the tail's root, and stride moves its tip down, so the tail
    // beats along with the pose.
    cairo_curve_to(cr, 2, 32 - 4 * p.amount, 0, 20, 6, 15 + p.stride * 2);
    cairo_curve_to(cr, 10, 22, 12, 28, 18, 40);
    cairo_close_path(cr);
    litFill(cr, 10, 28, 8, creamWhite, fur, steelBlue);
    // Body and the icicle mane.
    // The icicle mane: tallest over the shoulders, sweeping back.
    for (int i = 0; i < 6; i++) {
        // The sine breaks up the even growth of 1.6 a spike; the first is 8 tall and the last
        // about 17.6. The body painted next hides their bases.
        double x = 16 + 5.5 * i, h = 8 + 1.6 * i + 2 * std::sin(i * 1.7);
        cairo_move_to(cr, x - 3.5, 31);
        cairo_line_to(cr, x - 2.5, 31 - h);
        cairo_line_to(cr, x + 3.5, 31);
        cairo_close_path(cr);
        litFill(cr, x, 26, 7, creamWhite, iceBlue, steelBlue, 1.5);
    }
    ellipse(cr, 30, 37, 19.5, 11);
    litFill(cr, 30, 37, 19, creamWhite, fur, hexRgb(0x8FA4CC));
    // A frost-blue saddle of thicker fur and the belly's shade.
    cairo_move_to(cr, 16, 33);
    cairo_curve_to(cr, 22, 27, 36, 27, 44, 32);
    cairo_curve_to(cr, 36, 36, 24, 37, 16, 33);
    cairo_close_path(cr);
    litFill(cr, 30, 31, 12, iceBlue, steelBlue, slate, 1.2);
    cairo_move_to(cr, 16, 43);
    cairo_curve_to(cr, 24, 47, 36, 47, 44, 43);
    setColour(cr, hexRgb(0x9FB2D6), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Head: high for the howl, low for the charge and the growl.
    double hx = 49, hy = p.act == 1 || p.act == 5 ? 36 : 28, ha = 0;
    // The howl moves the head up and back, and -0.9 points the muzzle skywards. Ear, jaw and eye
    // are drawn about the head's own origin, so they turn with it.
    if (p.act == 4) hx = 46, hy = 20, ha = -0.9;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, ha);
    cairo_move_to(cr, -5, -6);
    cairo_line_to(cr, -2, -14);
    cairo_line_to(cr, 2, -6);
    cairo_close_path(cr);
    litFill(cr, -2, -9, 5, creamWhite, fur, steelBlue, 1.4);
    ellipse(cr, 0, 0, 8.5, 7.5);
    litFill(cr, 0, 0, 8.5, creamWhite, fur, hexRgb(0x9FB2D6));
    // The resting pose sets no face of its own, so act 3 is tested here to let it pant. An open
    // mouth thins the muzzle from 3.8 to 3 and leaves room for the jaw.
    bool open = p.face == FaceTalk || p.face == FaceFierce || p.act == 3;
    ellipse(cr, 8, 2.5, 6.5, open ? 3 : 3.8);
    litFill(cr, 8, 2.5, 6, creamWhite, fur, hexRgb(0x9FB2D6), 1.6);
    if (open) {
        cairo_move_to(cr, 3, 5);
        cairo_line_to(cr, 14, 4 + (p.act == 4 ? 5 : 3));
        cairo_line_to(cr, 4, 9);
        cairo_close_path(cr);
        setColour(cr, hexRgb(0x6A1B3A));
        cairo_fill_preserve(cr);
        inkStroke(cr, 1.2);
        if (p.act == 3) {
            ellipse(cr, 9, 9, 2, 3);
            setColour(cr, roseRed);
            cairo_fill(cr);
        }
        for (int t = 0; t < 2; t++) {
            cairo_move_to(cr, 7 + 4 * t, 5);
            // The path is left open at the top; cairo_fill closes it by itself.
            cairo_line_to(cr, 8 + 4 * t, 7.5);
            cairo_line_to(cr, 9 + 4 * t, 5);
            setColour(cr, creamWhite);
            cairo_fill(cr);
        }
    }
    ellipse(cr, 14, 1.5, 1.6, 1.4);
    setColour(cr, inkColour);
    cairo_fill(cr);
    ellipse(cr, 3, -2, 2, p.face == FaceFierce ? 1.2 : 1.8);
    setColour(cr, roseRed);
    cairo_fill(cr);
    glow(cr, 3, -2, 4, roseRed, 0.5);
    cairo_restore(cr);
    if (p.act == 6)
        for (int i = 0; i < 6; i++) {
            // The remainder spreads the flakes over heights 22, 27 and 32, and adding amount
            // changes the row of each one in cell 27, so they seem to fly about. They are placed
            // in the body's space, after the head's transform is undone.
            ellipse(cr, 12 + 8 * i, 22 + 5 * ((i + (int)p.amount) % 3), 1.4, 1.4);
            setColour(cr, creamWhite);
            cairo_fill(cr);
        }
}

// ---- 051 ----

BossPose pose051(int cell) {
    BossPose p = commonPose(cell);
    int k = cell & 1;
    // Cells 12 and 13 salute, 14 and 15 pull the whistle cord and the last two laugh. The pull is
    // the arm's drop from 2.8 to 2.3.
    if (cell >= 12) p = BossPose{};
    if (cell >= 12 && cell < 14)
        p.act = 1, p.armFront = 2.7, p.face = FaceCalm, p.bob = -0.5 * k;
    else if (cell >= 14 && cell < 16)
        p.act = 2, p.amount = k, p.armFront = k ? 2.3 : 2.8, p.face = FaceTalk;
    else if (cell >= 16)
        p.act = 3, p.face = FaceLaugh, p.bob = -1.2 * k, p.armFront = 0.8, p.armBack = -0.8;
    return p;
}

void draw051(cairo_t* cr, const BossPose& p) {
    const Rgb navy = hexRgb(0x27346E);
    cairo_translate(cr, 0, p.bob);
    cairo_translate(cr, 32, 56);
    cairo_rotate(cr, p.lean * 0.6);
    cairo_translate(cr, -32, -56);
    double hx, hy;
    // A brass whistle on a pipe over the back shoulder.
    limb(cr, 22, 26, 19, 8, 3, goldDeep);
    roundedRectPath(cr, 15.5, 2, 7, 8, 2);
    litFill(cr, 19, 6, 5, goldLight, gold, goldDeep, 1.5);
    // The steam swells from radius 4 to 6 between the two cells of the pull.
    if (p.act == 2) steamPuff(cr, 20, -1 + 2 * p.amount, 4 + 2 * p.amount);
    arm(cr, 24, 28, -p.armBack, 13, 6, shadeRgb(navy, 0.75), skin, &hx, &hy);
    BossPose lp = p;
    // The pose is const and the coat still needs the full stride, so a copy carries the shorter
    // step for the legs.
    lp.stride *= 0.6;
    legs(cr, 32, 50, 12, 6, slate, hexRgb(0x3A2418), lp);
    // The negative sway swings the hem against the stride, where the warden's cloak in draw053
    // goes with it.
    robe(cr, 32, 24, 52, 10, 14, -p.stride * 1.5, mixRgb(navy, steelBlue, 0.6), navy, nightDeep);
    for (int i = 0; i < 3; i++) {
        ellipse(cr, 36, 30 + 6 * i, 1.5, 1.5);
        setColour(cr, gold);
        cairo_fill_preserve(cr);
        inkStroke(cr, 0.8);
    }
    cairo_rectangle(cr, 22, 38, 21, 3);
    setColour(cr, goldDeep);
    cairo_fill(cr);
    // Head, the great beard, the cap.
    ellipse(cr, 34, 17, 8, 7.5);
    litFill(cr, 34, 17, 8, hexRgb(0xFFE2C4), skin, hexRgb(0xC98A62));
    cairo_move_to(cr, 26, 18);
    cairo_curve_to(cr, 26, 30, 33, 33, 37, 33);
    cairo_curve_to(cr, 43, 31, 43, 24, 42, 18);
    cairo_curve_to(cr, 38, 22, 31, 22, 26, 18);
    cairo_close_path(cr);
    litFill(cr, 35, 26, 8, creamWhite, hexRgb(0xDCE0EA), steelBlue, 1.6);
    // Face and mouth come after the beard because the mouth lies inside its outline and would be
    // covered.
    face(cr, 36, 15, 3, 1.5, p.face, inkColour);
    ellipse(cr, 40, 18, 2, 1.7);
    setColour(cr, hexRgb(0xE57A6A));
    cairo_fill(cr);
    mouth(cr, 37, 24, 2.5, p.face);
    cairo_move_to(cr, 25, 11);
    cairo_curve_to(cr, 25, 3, 43, 3, 43, 11);
    cairo_close_path(cr);
    litFill(cr, 34, 8, 9, mixRgb(navy, creamWhite, 0.3), navy, nightDeep);
    cairo_move_to(cr, 33, 11);
    cairo_line_to(cr, 46, 11.5);
    cairo_line_to(cr, 44, 13.5);
    cairo_line_to(cr, 33, 13);
    cairo_close_path(cr);
    setColour(cr, nightDeep);
    cairo_fill_preserve(cr);
    inkStroke(cr, 1.2);
    starPath(cr, 35, 7.5, 5, 2.6, 1.1, 0);
    setColour(cr, goldLight);
    cairo_fill(cr);
    // Front arm: the salute, the whistle cord, or the pointing hand.
    arm(cr, 40, 28, p.armFront, 13, 6, navy, skin, &hx, &hy);
    if (p.act == 2) {
        cairo_move_to(cr, hx, hy);
        // The far end is fixed on the whistle and the near end follows the hand, so the cord needs
        // the arm drawn first.
        cairo_line_to(cr, 21, 9);
        setColour(cr, creamWhite);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// ---- 053 ----

BossPose pose053(int cell) {
    BossPose p = commonPose(cell);
    if (cell >= 12) {
        p = BossPose{};
        p.act = 1, p.amount = cell & 1, p.armFront = 2.8;
    }
    return p;
}

void draw053(cairo_t* cr, const BossPose& p) {
    cairo_translate(cr, 0, p.bob);
    double lift = p.act == 1 ? -8 : 0;
    // The staff and its lantern, with a glow that swells when raised.
    double sx = 46, top = 6 + lift;
    // The radius is 12 at rest and 18, then 21, in the two raised cells, which makes the light
    // pulse.
    glow(cr, sx + 4, top + 10, p.act == 1 ? 18 + 3 * p.amount : 12, goldLight, 0.6);
    // Raising lifts the staff's head by 8 but its foot by only 2.4, from 62 to 59.6, so the staff
    // stretches a little.
    limb(cr, sx, top + 2, sx - 2, 62 + lift * 0.3, 2.5, goldDeep);
    cairo_move_to(cr, sx, top + 2);
    cairo_curve_to(cr, sx + 5, top, sx + 7, top + 3, sx + 5, top + 5);
    inkStroke(cr, 2);
    roundedRectPath(cr, sx + 1, top + 5, 8, 11, 2.5);
    litFill(cr, sx + 5, top + 10, 7, creamWhite, goldLight, gold, 1.6);
    ellipse(cr, sx + 5, top + 10.5, 2, 3);
    setColour(cr, emberOrange);
    cairo_fill(cr);
    // The long cloak; the hem sways with the walk.
    robe(cr, 30, 16, 62, 8, 16, p.stride * 2, duskViolet, nightBlue, nightDeep);
    // The trim takes the same stride · 2 as the cloak's sway; another value would slide it off the
    // hem in the walk.
    cairo_move_to(cr, 15 + p.stride * 2, 61);
    cairo_line_to(cr, 46 + p.stride * 2, 61);
    setColour(cr, gold);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 35, 20);
    cairo_line_to(cr, 37, 58);
    setColour(cr, gold, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The hood, empty but for two gold eyes.
    cairo_move_to(cr, 20, 20);
    cairo_curve_to(cr, 18, 6, 28, -1, 36, 2);
    cairo_curve_to(cr, 42, 5, 44, 12, 42, 22);
    cairo_curve_to(cr, 35, 26, 26, 26, 20, 20);
    cairo_close_path(cr);
    litFill(cr, 31, 12, 12, duskViolet, nightBlue, nightDeep);
    ellipse(cr, 35, 15, 6, 7);
    setColour(cr, nightDeep);
    cairo_fill(cr);
    for (int side = 0; side < 2; side++) {
        ellipse(cr, 33 + 4.5 * side, 14, 1.4, 1.9);
        setColour(cr, goldLight);
        cairo_fill(cr);
        glow(cr, 33 + 4.5 * side, 14, 3.5, goldLight, 0.6);
    }
    // The hand on the staff.
    double hx, hy;
    // The hand is painted last to lie over both staff and cloak, and its angle follows act, so it
    // goes up with the lantern.
    arm(cr, 38, 24, p.act == 1 ? 2.6 : 1.3, 9, 5, nightBlue, hexRgb(0xB8B0D8), &hx, &hy);
}
