// The enemy module's other pictures:
// 2/action/enemy/enemytool.gif (1024×256, keyed): aura layers 128×128 at (0 | 128 | 256 | 384, 0);
//   level badges 32×32 at (32 (c + 5), 96 + 32 n) for colour c 0–7 and n 1–4 aura layers; the
//   change marker 32×64 at (416, 128); the contact halo 64×64 at (448, 128); hit-point badges
//   32×64 at (32 (hp + 13), 192) for hp 0–18.
// 2/action/enemy/enemyeffect.gif (1024×512, keyed): death bursts 128×128 at (128 a, 0) and their
//   cores at (128 a, 128); milestone rings at (128 a, 256); at row 384: the white death flash
//   (0), the appearance seal (128), debris 8×8 (256 + 8 a), milestone orbs 32×32 in four frames
//   (32 (a + 12), 384 + 32 f), the two appearance rune rings (640, 768) and the expiry smoke (896).
// 2/action/enemy/enemybullet.gif (128×128, keyed): the shock ring.
// Colours a follow the bullet hues: 0 red, 1 orange, 2 gold, 3 green, 4 teal, 5 blue, 6 violet,
// 7 white.
#include <algorithm>
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"

namespace {

// Paints enemy and laser art in code with cairo and writes it out as keyed GIFs. Small painter
// functions each draw one cell on a canvas of their own and turn it into a Picture, and the sheet
// builders blit those cells at fixed pixel positions before handing the sheet to writePicture. The
// positions are hard-coded here, so moving a cell or resizing it means changing whatever reads the
// sheet as well. Two colour tables drive the variants, one for the enemy pictures and one for the
// lasers, and their orders differ. The two entry points at the end each write their own set of
// files and do not call each other.
const double pi = 3.14159265358979323846;

// One colour in three tones: light for highlights, main for the body, and deep for dark edges and
// as the matte of most cells drawn from it.
struct Hue {
    Rgb light, main, deep;
};
// The index is part of the sheet layout: badges, bursts, cores, milestone rings, debris and orbs
// all take their column from it, so reordering entries recolours all of them together.
const Hue hues[8] = {
    {hexRgb(0xFFB3BF), roseRed, hexRgb(0xB0203C)},       {hexRgb(0xFFD0A8), emberOrange, hexRgb(0xC0501A)},
    {goldLight, gold, goldDeep},                         {hexRgb(0xC8F5C0), leafGreen, leafDeep},
    {tealLight, teal, tealDeep},                         {iceBlue, hexRgb(0x5B8CFF), hexRgb(0x2A3FB0)},
    {hexRgb(0xE2C8FF), hexRgb(0xA070F0), hexRgb(0x5A2AA8)}, {creamWhite, hexRgb(0xD8DCEC), hexRgb(0x8A90B0)},
};

// Shorthand for cells that need only a matte and a threshold. Other options keep their
// FinishOptions defaults, so a cell that must turn dithering off fills in its own options instead.
Picture finish(const Canvas& canvas, Rgb matte, double threshold = 0.3) {
    FinishOptions f;
    f.matte = matte;
    f.threshold = threshold;
    return finishCanvas(canvas, f);
}

// The stroke is centred on r, so half the width falls outside it: r 58 with width 4 covers 56 to
// 60. In a 128 cell centred at 64, r plus half the width must stay within 64 or the ring is cut
// off.
void ring(cairo_t* cr, double cx, double cy, double r, double width, Rgb c, double alpha = 1) {
    circlePath(cr, cx, cy, r);
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Small rune ticks round a circle.
void runes(cairo_t* cr, double cx, double cy, double r, int count, Rgb c, double size) {
    // The callers pass even counts, so the alternation of plain and stemmed ticks closes without
    // two alike side by side.
    for (int i = 0; i < count; i++) {
        double a = i * 2 * pi / count;
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Turning by the tick's own angle points local x away from the centre, so all ticks sit
        // the same way relative to the circle.
        cairo_rotate(cr, a);
        cairo_move_to(cr, -size, -size * 0.6);
        cairo_line_to(cr, 0, size * 0.6);
        cairo_line_to(cr, size, -size * 0.6);
        // Odd ticks get an extra stem; with a count of 12 that makes six of each kind.
        if (i % 2) {
            cairo_move_to(cr, 0, -size);
            cairo_line_to(cr, 0, size * 0.2);
        }
        // Cairo does not keep the path in the saved state, so the tick survives this restore while
        // the translate and rotate are undone before the next tick.
        cairo_restore(cr);
        setColour(cr, c);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

// --- enemytool.gif ---

Picture auraCell(int layer) {
    Canvas cv(128, 128);
    cairo_t* cr = cv.cr;
    // Layers 0 to 2 have their own case and 3 falls to the default, as would any other value.
    switch (layer) {
    case 0: // a teal rune circle
        ring(cr, 64, 64, 40, 5, tealDeep);
        ring(cr, 64, 64, 40, 2.2, tealLight);
        runes(cr, 64, 64, 50, 12, teal, 4.5);
        ring(cr, 64, 64, 30, 1.2, teal, 0.9);
        break;
    case 1: // a gold star of eight points
        starPath(cr, 64, 64, 8, 56, 34, 0);
        setColour(cr, goldDeep);
        cairo_set_line_width(cr, 5);
        // Stroking the same path twice, wide and dark and then narrow and light, leaves a dark rim
        // of (5 - 2) / 2 = 1.5 pixels on each side. The preserve keeps the path for the second
        // stroke.
        cairo_stroke_preserve(cr);
        setColour(cr, goldLight);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ring(cr, 64, 64, 34, 1.5, gold);
        break;
    case 2: // a satellite comet that circles the body
        glow(cr, 64, 64, 26, hexRgb(0xA070F0), 0.9);
        // The tail runs left and slightly down, shrinking and fading as it goes: i = 0 is a radius
        // 9 disc at the centre with alpha 0.9, i = 5 a radius 2.5 disc at (34, 76.5) with alpha
        // 0.3.
        for (int i = 0; i < 6; i++) {
            circlePath(cr, 64 - i * 6, 64 + i * 2.5, 9 - i * 1.3);
            setColour(cr, mixRgb(creamWhite, hexRgb(0xA070F0), i / 6.0), 0.9 - i * 0.12);
            cairo_fill(cr);
        }
        // The head goes on last so that it covers the start of the tail.
        circlePath(cr, 64, 64, 9);
        setRadial(cr, 61, 61, 0, 10, {{0, creamWhite}, {0.5, hexRgb(0xE2C8FF)}, {1, hexRgb(0x5A2AA8)}});
        cairo_fill(cr);
        break;
    default: // a rose hexagram seal
        for (int k = 0; k < 2; k++) {
            // The last argument is 0 and then 1/6, half of a triangle's one-third step, so the
            // second triangle points the opposite way and the pair forms the hexagram.
            polygonPath(cr, 64, 64, 3, 54, k * 0.5 / 3);
            setColour(cr, hexRgb(0x8A2A50));
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            setColour(cr, hexRgb(0xFF8AB0));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        ring(cr, 64, 64, 56, 2.5, duskRose);
        ring(cr, 64, 64, 24, 1.5, hexRgb(0xFF8AB0));
        break;
    }
    return finish(cv, inkColour, 0.35);
}

// The colour indexes the hue table unchecked and must be 0 to 7. The layer count sets the number
// of small stars under the gem.
Picture levelBadge(int colour, int layers) {
    Canvas cv(32, 32);
    cairo_t* cr = cv.cr;
    const Hue& h = hues[colour];
    polygonPath(cr, 16, 14, 6, 11, 0);
    setRadial(cr, 12, 10, 0, 14, {{0, h.light}, {0.5, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = 0; i < layers; i++) {
        // Centres the row of stars on x = 16 for any count: one star sits at 16, four at 7, 13, 19
        // and 25. With a radius of 3.4 a fifth would run past the cell's edges.
        double x = 16 + (i - (layers - 1) / 2.0) * 6;
        starPath(cr, x, 27, 4, 3.4, 1.3, 0);
        setColour(cr, goldLight);
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    starPath(cr, 16, 14, 4, 6, 2, 0);
    setColour(cr, creamWhite, 0.9);
    cairo_fill(cr);
    return finish(cv, inkColour);
}

Picture changeMarker() {
    Canvas cv(32, 64);
    cairo_t* cr = cv.cr;
    glow(cr, 16, 30, 16, gold, 0.5);
    cairo_move_to(cr, 11, 12);
    cairo_line_to(cr, 21, 12);
    cairo_line_to(cr, 18, 38);
    cairo_line_to(cr, 14, 38);
    cairo_close_path(cr);
    // The dot joins the still unfilled wedge in one path, so a single gradient and a single
    // outline serve both parts of the mark.
    circlePath(cr, 16, 47, 4.2);
    setLinear(cr, 0, 12, 0, 50, {{0, goldLight}, {1, emberOrange}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return finish(cv, inkColour);
}

Picture contactHalo() {
    Canvas cv(64, 64);
    cairo_t* cr = cv.cr;
    // Alpha is 0 at both ends of the gradient, so painting the whole canvas leaves the middle and
    // the corners clear. The peak lies at radius 8 + 0.8 * 23 = 26.4, close to the 26 on which the
    // points below sit.
    setRadial(cr, 32, 32, 8, 31, {{0, roseRed, 0}, {0.55, roseRed, 0.55}, {0.8, hexRgb(0xFF8AB0), 0.9}, {1, roseRed, 0}});
    cairo_paint(cr);
    for (int i = 0; i < 8; i++) {
        double a = i * pi / 4;
        // Dividing by 2 pi turns the angle into a fraction of a turn, so each point is rotated to
        // match its place on the circle.
        starPath(cr, 32 + std::cos(a) * 26, 32 + std::sin(a) * 26, 3, 4, 1.4, a / (2 * pi));
        setColour(cr, creamWhite);
        cairo_fill(cr);
    }
    return finish(cv, hexRgb(0x8A2A50), 0.35);
}

// Only builds the path, with the tip at y + r and the notch at y - r / 2; the caller decides
// whether to fill or stroke it.
void heartPath(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x, y + r);
    cairo_curve_to(cr, x - r * 1.6, y - r * 0.2, x - r * 0.9, y - r * 1.4, x, y - r * 0.5);
    cairo_curve_to(cr, x + r * 0.9, y - r * 1.4, x + r * 1.6, y - r * 0.2, x, y + r);
    cairo_close_path(cr);
}

// A slim gold-framed plaque with the hit points as little hearts in two columns from the bottom;
// 0 shows one empty heart.
Picture hpBadge(int hp) {
    Canvas cv(32, 64);
    cairo_t* cr = cv.cr;
    // Two hearts to a row, rounded up, so 5 points need 3 rows; zero still gets one row for its
    // empty heart.
    int rows = hp == 0 ? 1 : (hp + 1) / 2;
    // The bottom edge is fixed and the plaque grows upwards. At 18 points the nine rows put the
    // top at 1.4, so a tenth row would leave the 64 pixel cell.
    double top = 62 - rows * 6.4 - 3;
    roundedRectPath(cr, 15.5, top, 15, 62.5 - top, 3.5);
    setLinear(cr, 0, top, 0, 63, {{0, duskViolet}, {1, nightBlue}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    setColour(cr, gold);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The max makes the loop run once for zero points.
    for (int i = 0; i < std::max(hp, 1); i++) {
        // Integer division gives the row and the remainder the column: i = 5 lands at (26.4,
        // 45.4), right column, third row up. An odd total leaves the right place of the top row
        // bare.
        double x = 19.6 + (i % 2) * 6.8, y = 58.2 - (i / 2) * 6.4;
        heartPath(cr, x, y, 2.5);
        if (hp == 0) {
            setColour(cr, steelBlue);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        } else {
            setLinear(cr, x, y - 2.5, x, y + 2.5, {{0, hexRgb(0xFFD0DC)}, {1, roseRed}});
            cairo_fill(cr);
        }
    }
    return finish(cv, inkColour);
}

int buildToolSheet(BuildContext& context) {
    Picture sheet = pictureBlank(1024, 256);
    for (int layer = 0; layer < 4; layer++) pictureBlit(sheet, auraCell(layer), 128 * layer, 0);
    for (int c = 0; c < 8; c++)
        for (int n = 1; n <= 4; n++) pictureBlit(sheet, levelBadge(c, n), 32 * (c + 5), 96 + 32 * n);
    pictureBlit(sheet, changeMarker(), 416, 128);
    pictureBlit(sheet, contactHalo(), 448, 128);
    // The last badge starts at 992 and ends exactly at the sheet's right edge of 1024, so a larger
    // maximum needs a new layout.
    for (int hp = 0; hp <= 18; hp++) pictureBlit(sheet, hpBadge(hp), 32 * (hp + 13), 192);
    return writePicture(context, "2/action/enemy/enemytool.gif", sheet, true);
}

// --- enemyeffect.gif ---

Picture deathBurst(const Hue& h) {
    Canvas cv(128, 128);
    cairo_t* cr = cv.cr;
    // Three strokes on one radius, each narrower than the last, build a band that goes from deep
    // at the edges to cream in the middle.
    ring(cr, 64, 64, 52, 8, h.deep, 0.9);
    ring(cr, 64, 64, 52, 3.5, h.main);
    ring(cr, 64, 64, 52, 1.2, creamWhite);
    for (int i = 0; i < 12; i++) {
        double a = i * pi / 6;
        starPath(cr, 64 + std::cos(a) * 52, 64 + std::sin(a) * 52, 4, 6, 1.5, 0);
        setColour(cr, h.light);
        cairo_fill(cr);
    }
    return finish(cv, h.deep);
}

Picture deathCore(const Hue& h) {
    Canvas cv(128, 128);
    cairo_t* cr = cv.cr;
    glow(cr, 64, 64, 60, h.main, 0.9);
    starPath(cr, 64, 64, 6, 58, 14, 0);
    setRadial(cr, 64, 64, 0, 58, {{0, creamWhite}, {0.3, h.light}, {1, h.main, 0.6}});
    cairo_fill(cr);
    return finish(cv, h.deep);
}

Picture milestoneRing(const Hue& h) {
    Canvas cv(128, 128);
    cairo_t* cr = cv.cr;
    ring(cr, 64, 64, 58, 4, h.main, 0.9);
    ring(cr, 64, 64, 50, 1.5, h.light);
    runes(cr, 64, 64, 42, 10, h.light, 3.5);
    return finish(cv, h.deep);
}

Picture whiteFlash() {
    Canvas cv(128, 128);
    cairo_t* cr = cv.cr;
    glow(cr, 64, 64, 62, goldLight, 1.0);
    // The turn of 0.0625 is 1/16, half the spacing of eight points.
    starPath(cr, 64, 64, 8, 60, 10, 0.0625);
    setColour(cr, creamWhite, 0.9);
    cairo_fill(cr);
    circlePath(cr, 64, 64, 22);
    setColour(cr, creamWhite);
    cairo_fill(cr);
    return finish(cv, goldDeep);
}

Picture appearSeal() {
    Canvas cv(128, 128);
    cairo_t* cr = cv.cr;
    ring(cr, 64, 64, 58, 3, hexRgb(0xC8A0FF));
    ring(cr, 64, 64, 46, 1.5, tealLight);
    polygonPath(cr, 64, 64, 5, 46, 0);
    setColour(cr, hexRgb(0xC8A0FF));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    starPath(cr, 64, 64, 5, 46, 18, 0.1);
    setColour(cr, tealLight, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return finish(cv, duskViolet);
}

// The two frames swap their parts: frame 0 has ten large runes outside a ring of radius 40, frame
// 1 sixteen small runes inside a ring of radius 54.
Picture runeRing(int frame) {
    Canvas cv(128, 128);
    cairo_t* cr = cv.cr;
    Rgb c = frame ? tealLight : hexRgb(0xE2C8FF);
    ring(cr, 64, 64, frame ? 54 : 40, 2.5, c);
    runes(cr, 64, 64, frame ? 44 : 52, frame ? 16 : 10, c, frame ? 3 : 4.5);
    return finish(cv, duskViolet);
}

Picture expirySmoke() {
    Canvas cv(128, 128);
    cairo_t* cr = cv.cr;
    // The seed is constant so that the smoke comes out the same on each run. Each puff takes its
    // numbers in a fixed order, so adding or moving a draw changes the puffs after it too.
    Rng rng(0x5A0C3);
    for (int i = 0; i < 14; i++) {
        double a = i * 2 * pi / 14 + rng.range(-0.2, 0.2);
        // The farthest centre plus the largest puff is 48 + 15 = 63, which just stays inside the
        // cell's half width of 64.
        double r = rng.range(34, 48);
        circlePath(cr, 64 + std::cos(a) * r, 64 + std::sin(a) * r, rng.range(9, 15));
        setColour(cr, mixRgb(steelBlue, hexRgb(0xC8C0E0), rng.unit()), 0.8);
        cairo_fill(cr);
    }
    return finish(cv, slate);
}

Picture debris(const Hue& h) {
    Canvas cv(8, 8);
    cairo_t* cr = cv.cr;
    cairo_move_to(cr, 7, 2);
    cairo_line_to(cr, 2, 1);
    cairo_line_to(cr, 1, 6);
    cairo_line_to(cr, 5, 7);
    cairo_close_path(cr);
    setColour(cr, h.main);
    cairo_fill_preserve(cr);
    setColour(cr, h.deep);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    circlePath(cr, 3.5, 3.5, 1);
    setColour(cr, h.light);
    cairo_fill(cr);
    // Filled in by hand because finish() cannot switch dithering off, and a dither pattern would
    // break up a shape of so few pixels. The threshold stays at the FinishOptions default.
    FinishOptions f;
    f.matte = h.deep;
    f.dither = false;
    return finishCanvas(cv, f);
}

// Frame 0 is the whole orb; later frames show it split into petals that fly apart.
Picture orbFrame(const Hue& h, int f) {
    Canvas cv(32, 32);
    cairo_t* cr = cv.cr;
    if (f == 0) {
        circlePath(cr, 16, 16, 7);
        setRadial(cr, 14, 14, 0, 8, {{0, creamWhite}, {0.5, h.light}, {1, h.main}});
        cairo_fill(cr);
    } else {
        // Three orbiting petals of light at different reaches.
        double r = 7 + 3 * f;
        // From frame 1 to 3 the reach grows 10, 13, 16 while the petal radius shrinks 2.2, 1.8,
        // 1.4. Adding f to the angle turns the trio by one radian a frame.
        for (int i = 0; i < 3; i++) {
            double a = i * 2 * pi / 3 + f;
            circlePath(cr, 16 + std::cos(a) * r, 16 + std::sin(a) * r, 2.6 - f * 0.4);
            setColour(cr, f % 2 ? h.light : h.main);
            cairo_fill(cr);
        }
    }
    return finish(cv, h.deep);
}

int buildEnemyEffectSheet(BuildContext& context) {
    Picture sheet = pictureBlank(1024, 512);
    for (int a = 0; a < 8; a++) {
        pictureBlit(sheet, deathBurst(hues[a]), 128 * a, 0);
        pictureBlit(sheet, deathCore(hues[a]), 128 * a, 128);
        pictureBlit(sheet, milestoneRing(hues[a]), 128 * a, 256);
        pictureBlit(sheet, debris(hues[a]), 256 + 8 * a, 384);
        // The orb columns fill x 384 to 640, ending where the first rune ring begins, and the four
        // frames use the full 128 pixels down to the sheet's bottom.
        for (int f = 0; f < 4; f++) pictureBlit(sheet, orbFrame(hues[a], f), 32 * (a + 12), 384 + 32 * f);
    }
    pictureBlit(sheet, whiteFlash(), 0, 384);
    pictureBlit(sheet, appearSeal(), 128, 384);
    pictureBlit(sheet, runeRing(0), 640, 384);
    pictureBlit(sheet, runeRing(1), 768, 384);
    pictureBlit(sheet, expirySmoke(), 896, 384);
    return writePicture(context, "2/action/enemy/enemyeffect.gif", sheet, true);
}

int buildShockRing(BuildContext& context) {
    Canvas cv(128, 128);
    cairo_t* cr = cv.cr;
    // The ring is brightest at radius 30 + 0.88 * 33, about 59, and fades to nothing at 30 and 63,
    // so the paint leaves no hard edge at the cell border.
    setRadial(cr, 64, 64, 30, 63, {{0, tealLight, 0}, {0.7, tealLight, 0.6}, {0.88, creamWhite, 1}, {1, teal, 0}});
    cairo_paint(cr);
    return writePicture(context, "2/action/enemy/enemybullet.gif", finish(cv, tealDeep, 0.25), true);
}

// --- the laser pictures ---

// Laser colours follow the warning lines: 0 blue, 1 cyan, 2 green, 3 yellow, 4 red, 5 magenta,
// 6 violet, 7 white.
const Rgb laserHues[8] = {hexRgb(0x3050FF), hexRgb(0x30F0FF), hexRgb(0x40F060), hexRgb(0xFFE850),
                          hexRgb(0xFF4040), hexRgb(0xFF50E0), hexRgb(0x9050FF), hexRgb(0xE8ECFF)};

// Draws one beam across the full 512 pixels; height is its thickness and also the height of the
// cell.
Picture laserStrip(Rgb c, int height) {
    Canvas cv(512, height);
    cairo_t* cr = cv.cr;
    // The pointed ends scale with the thickness until the cap: heights 2, 4 and 8 give 4, 8 and 16
    // pixels, while 16 gives 24 instead of 32.
    double taper = std::min(24.0, height * 2.0);
    // Soft edges in the hue, a white-hot core; the two ends narrow to a point.
    cairo_move_to(cr, 0, height / 2.0);
    cairo_curve_to(cr, taper * 0.4, 0, taper, 0, taper, 0);
    cairo_line_to(cr, 512 - taper, 0);
    cairo_curve_to(cr, 512 - taper * 0.4, 0, 512, height / 2.0, 512, height / 2.0);
    cairo_curve_to(cr, 512, height / 2.0, 512 - taper * 0.4, height, 512 - taper, height);
    cairo_line_to(cr, taper, height);
    cairo_curve_to(cr, taper * 0.4, height, 0, height / 2.0, 0, height / 2.0);
    cairo_close_path(cr);
    // The gradient runs only across the thickness, with stops mirrored about the middle, so the
    // beam looks the same along its length.
    setLinear(cr, 0, 0, 0, height,
              {{0, shadeRgb(c, 0.55)}, {0.3, c}, {0.5, creamWhite}, {0.7, c}, {1, shadeRgb(c, 0.55)}});
    cairo_fill(cr);
    FinishOptions f;
    f.matte = shadeRgb(c, 0.5);
    f.threshold = 0.4;
    return finishCanvas(cv, f);
}

int buildLaserStrips(BuildContext& context) {
    Picture sheet = pictureBlank(512, 240);
    // Each entry is the sum of the blocks above it. Eight strips of height 2, 4, 8 and 16 take 16,
    // 32, 64 and 128 rows, which gives these starts and the sheet height of 240. A new width or
    // colour changes them all.
    const int base[4] = {0, 16, 48, 112};
    for (int w = 0; w < 4; w++)
        for (int c = 0; c < 8; c++) {
            // Doubles the height per step; w = 2 and c = 3 give height 8 at y = 48 + 24 = 72.
            int h = 2 << w;
            pictureBlit(sheet, laserStrip(laserHues[c], h), 0, base[w] + h * c);
        }
    return writePicture(context, "2/action/lazar/lazar.gif", sheet, true);
}

int buildLaserEffects(BuildContext& context) {
    Picture sheet = pictureBlank(192, 128);
    {
        Canvas cv(128, 128);
        cairo_t* cr = cv.cr;
        glow(cr, 64, 64, 62, hexRgb(0xFFE8C0), 0.9);
        for (int k = 0; k < 2; k++) {
            // The second star is shorter, 42 against 62, and turned by 1/8, half the spacing of
            // four points, so its rays fall between the long ones.
            starPath(cr, 64, 64, 4, 62 - k * 20, 4, k * 0.125);
            setColour(cr, creamWhite, 0.85);
            cairo_fill(cr);
        }
        circlePath(cr, 64, 64, 12);
        setColour(cr, creamWhite);
        cairo_fill(cr);
        pictureBlit(sheet, finish(cv, goldDeep, 0.2), 0, 0);
    }
    // One small spark per laser colour, in a row right of the flash; the eight cells fill x 128 to
    // 192, the rest of the sheet's width.
    for (int c = 0; c < 8; c++) {
        Canvas cv(8, 8);
        cairo_t* cr = cv.cr;
        starPath(cr, 4, 4, 4, 4, 1.2, 0);
        setColour(cr, laserHues[c]);
        cairo_fill(cr);
        circlePath(cr, 4, 4, 1.2);
        setColour(cr, creamWhite);
        cairo_fill(cr);
        FinishOptions f;
        f.matte = shadeRgb(laserHues[c], 0.6);
        f.dither = false;
        f.threshold = 0.3;
        pictureBlit(sheet, finishCanvas(cv, f), 128 + 8 * c, 64);
    }
    return writePicture(context, "2/action/lazar/lazareffect.gif", sheet, true);
}

} // namespace

int buildEnemySheets(BuildContext& context) {
    // The single | is deliberate in effect: unlike ||, it runs every builder even when one returns
    // nonzero, and a nonzero result from any of them shows in the total. The order of the calls is
    // unspecified, which does not matter as each builds its own sheet and writes its own file.
    return buildToolSheet(context) | buildEnemyEffectSheet(context) | buildShockRing(context);
}

// Combines its results the same way, so the effects sheet is still built when the strips return
// nonzero.
int buildLaserSheets(BuildContext& context) {
    return buildLaserStrips(context) | buildLaserEffects(context);
}
