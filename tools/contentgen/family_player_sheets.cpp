// The hero's effect sheets, all keyed:
// 2/action/player/playertool.gif (256×64): 16×32 readout digits, glyph g = character − 32 at
//   ((g AND 15) × 16, (g >> 4) × 32); the digits sit in row 1 (gold, the graze count) and, one row
//   up in row 0, the same digits in teal (the reflect stock).
// 2/action/player/playerbullet.gif (896×512): 256×256 cells: (0, 0) reflect field ring, (256, 0)
//   its inner star, the same two at row 256 in the flash colours of a field that cancelled a
//   bullet, (512, 0) hit burst, (512, 256) call ring (a circle centred in the cell; four copies
//   192 pixels apart make the rosette); 16×16 homing chain segments at ((c + 48) × 16, k × 16)
//   for colour c 0…7 and segment k 0…8 (k 0 the head), pointing along +x.
// 2/action/player/playereffect.gif (256×328): (0, 0) 128×128 jump puff; 64×64 cells at y 128:
//   (0) lost item, (64) reflect flash, (128) landing dust, (192) invincibility aura; (k × 32, 192)
//   eight 32×32 slash sparkles; (c × 16, 224) 16×16 shards; (128 + 32i, 224) four 32×32 aura
//   motes; (c × 16, 240) 16×16 chain trail glows; (0, 256) the 64×16 damage label, then 16×16
//   damage digits at ((n + 4) × 16, 256) and "!" at (224, 256); (c × 8, 320) 8×8 opaque chips.
#include <cmath>
#include <functional>
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/palette.h"

namespace {

// Draws the hero's effect art in vector form and packs it into three sheets. buildPlayerSheets
// runs one builder per sheet. Each builder starts from a blank Picture, draws each part on a
// Canvas of exactly the part's cell size, turns it into pixels through finishPart, blits it to a
// fixed place and writes the sheet at the end. Because a part has a canvas to itself, strokes and
// glows that reach past its edge are cut off there instead of spilling into a neighbouring cell. A
// nonzero result means failure.
const double pi = 3.14159265358979323846;

// The eight shot colours the chains, shards, trails and chips take.
const Rgb shotHue[8] = {roseRed, emberOrange, gold, leafGreen, teal, iceBlue, hexRgb(0xA77BFF), creamWhite};

Picture finishPart(const Canvas& c, double threshold, Rgb matte, bool dither = false) {
    FinishOptions o;
    o.threshold = threshold;
    o.matte = matte;
    o.dither = dither;
    return finishCanvas(c, o);
}

// --- playertool.gif ---

int buildTool(BuildContext& context) {
    FontFace* font = fontOpen(fontSansBold);
    // Without the font nothing is written, and the 1 reaches the caller as a failed build.
    if (font == nullptr) return 1;
    Picture sheet = pictureBlank(256, 64);
    for (int row = 0; row < 2; ++row) {
        for (int d = 0; d < 10; ++d) {
            Canvas c(16, 32);
            textPathCentred(c.cr, font, 24, 8, 25, std::string(1, (char)('0' + d)));
            if (row == 1) setLinear(c.cr, 0, 6, 0, 26, {{0, goldLight}, {0.6, gold}, {1, goldDeep}});
            else setLinear(c.cr, 0, 6, 0, 26, {{0, tealLight}, {0.6, teal}, {1, tealDeep}});
            // Preserving the path lets the same glyph outline be stroked next. The ink goes over
            // the fill here, so half of the 2.2 line, 1.1 pixels, lies inside the digit.
            cairo_fill_preserve(c.cr);
            setColour(c.cr, inkColour);
            cairo_set_line_width(c.cr, 2.2);
            cairo_stroke(c.cr);
            pictureBlit(sheet, finishPart(c, 0.5, inkColour), d * 16, row * 32);
        }
    }
    return writePicture(context, "2/action/player/playertool.gif", sheet, true);
}

// --- playerbullet.gif ---

void fieldRing(cairo_t* cr, Rgb light, Rgb mid, Rgb deep) {
    // The glow comes first so that the rings and marks lie on top of it. Its radius of 124 stays
    // inside the half cell of 128, and the outer ring ends at 112 + 3.5 = 115.5.
    glow(cr, 128, 128, 124, mid, 0.35);
    circlePath(cr, 128, 128, 112);
    setColour(cr, light);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    circlePath(cr, 128, 128, 98);
    setColour(cr, mid);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Twelve rune marks between the rings, every third a diamond.
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6;
        const double x = 128 + std::cos(a) * 105, y = 128 + std::sin(a) * 105;
        if (i % 3 == 0) {
            // The last argument is a share of a full turn, hence the division by 2 pi: mark 3 sits
            // at 90 degrees and passes 0.25, so each diamond turns with its place on the ring.
            polygonPath(cr, x, y, 4, 9, a / (2 * pi));
            setColour(cr, light);
            cairo_fill_preserve(cr);
            setColour(cr, deep);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        } else {
            // The ends differ in angle as well as radius, from 0.06 radians before the mark at
            // radius 100 to 0.06 after it at 110, which gives a slanted dash in the gap between
            // the rings.
            cairo_move_to(cr, 128 + std::cos(a - 0.06) * 100, 128 + std::sin(a - 0.06) * 100);
            cairo_line_to(cr, 128 + std::cos(a + 0.06) * 110, 128 + std::sin(a + 0.06) * 110);
            setColour(cr, light);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    }
}

void fieldStar(cairo_t* cr, Rgb light, Rgb mid) {
    glow(cr, 128, 128, 120, mid, 0.3);
    for (int t = 0; t < 2; ++t) {
        // Two triangles half a turn apart make a six-pointed star.
        polygonPath(cr, 128, 128, 3, 116, t * 0.5);
        setColour(cr, light);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    circlePath(cr, 128, 128, 58);
    setColour(cr, mid);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    glint(cr, 128, 128, 30, light, 1);
}

void hitBurst(cairo_t* cr) {
    glow(cr, 128, 128, 120, roseRed, 0.5);
    starPath(cr, 128, 128, 12, 118, 40, 0);
    setRadial(cr, 128, 128, 10, 118, {{0, creamWhite}, {0.4, goldLight}, {1, roseRed}});
    cairo_fill(cr);
    circlePath(cr, 128, 128, 70);
    setColour(cr, creamWhite);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Drawn last, so that the white core covers the middle of both the star and the ring.
    glow(cr, 128, 128, 40, creamWhite, 1);
}

void callRing(cairo_t* cr) {
    circlePath(cr, 128, 128, 100);
    setColour(cr, gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    circlePath(cr, 128, 128, 92);
    setColour(cr, goldLight);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        // The extra pi / 8 puts the small stars at 22.5, 67.5 degrees and so on, off the
        // horizontal and vertical axes. Copies set 192 pixels apart touch along those axes, where
        // circles of radius 100 overlap by 8 pixels.
        const double a = i * pi / 4 + pi / 8;
        starPath(cr, 128 + std::cos(a) * 100, 128 + std::sin(a) * 100, 4, 11, 3.5, 0);
        setColour(cr, creamWhite);
        cairo_fill_preserve(cr);
        setColour(cr, goldDeep);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void chainSegment(cairo_t* cr, Rgb hue, int k) {
    // The head is a bright comet pointing along +x; the followers shrink and dim toward the tail.
    const double r = 6.8 - k * 0.5, bright = 1.0 - k * 0.07;
    // From head to tail r falls from 6.8 to 2.8 and bright from 1.0 to 0.44. Both formulas reach
    // zero or less by k 15, so a much longer chain needs smaller steps.
    glow(cr, 8, 8, r + 1.5, hue, bright);
    if (k == 0) {
        cairo_move_to(cr, 15, 8);
        cairo_line_to(cr, 5, 3.5);
        cairo_line_to(cr, 1, 8);
        cairo_line_to(cr, 5, 12.5);
        cairo_close_path(cr);
        setColour(cr, hue);
        cairo_fill(cr);
    }
    // The head's core sits one pixel further along +x, toward the tip at x 15. The core also takes
    // on more of the hue with k, from plain cream at 0 to four fifths hue at 8.
    circlePath(cr, k == 0 ? 9 : 8, 8, r * 0.45);
    setColour(cr, mixRgb(creamWhite, hue, k / 10.0), bright);
    cairo_fill(cr);
}

int buildBullet(BuildContext& context) {
    Picture sheet = pictureBlank(896, 512);
    struct Big {
        int x, y;
        // A plain function pointer: the lambdas in the table convert to it because they capture
        // nothing. An entry that needs a local value would call for std::function, as blitDrawn
        // takes.
        void (*draw)(cairo_t*);
        Rgb matte;
    };
    const Big cells[] = {
        {0, 0, [](cairo_t* cr) { fieldRing(cr, tealLight, teal, tealDeep); }, hexRgb(0x0C3438)},
        {256, 0, [](cairo_t* cr) { fieldStar(cr, tealLight, teal); }, hexRgb(0x0C3438)},
        {0, 256, [](cairo_t* cr) { fieldRing(cr, creamWhite, goldLight, gold); }, hexRgb(0x3A2A10)},
        {256, 256, [](cairo_t* cr) { fieldStar(cr, creamWhite, goldLight); }, hexRgb(0x3A2A10)},
        {512, 0, hitBurst, hexRgb(0x3A1018)},
        {512, 256, callRing, hexRgb(0x3A2A10)},
    };
    for (const Big& b : cells) {
        Canvas c(256, 256);
        b.draw(c.cr);
        pictureBlit(sheet, finishPart(c, 0.12, b.matte, true), b.x, b.y);
    }
    for (int colour = 0; colour < 8; ++colour) {
        for (int k = 0; k < 9; ++k) {
            Canvas c(16, 16);
            chainSegment(c.cr, shotHue[colour], k);
            // The chains fill the strip to the right of the large cells, which starts at 48 × 16 =
            // 768. Colour 5, segment 2 lands at (848, 32).
            pictureBlit(sheet, finishPart(c, 0.15, shadeRgb(shotHue[colour], 0.25)), (colour + 48) * 16, k * 16);
        }
    }
    return writePicture(context, "2/action/player/playerbullet.gif", sheet, true);
}

// --- playereffect.gif ---

void puffCloud(cairo_t* cr, double cx, double cy, double r, Rgb fill, Rgb outline = inkColour, double line = 2.5) {
    circlePath(cr, cx, cy, r);
    // The gradient's centre is shifted up and left by 0.3 of the radius, so the puff looks lit
    // from that side.
    setRadial(cr, cx - r * 0.3, cy - r * 0.3, 0, r * 1.2, {{0, creamWhite}, {1, fill}});
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// A ring of small air puffs blown out under the feet, with four glints between them.
void jumpPuff(cairo_t* cr) {
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6;
        // The radii cycle through 7, 8.5 and 10. The largest puff reaches 44 + 10 + 0.9 = 54.9
        // from the centre, inside the half cell of 64.
        puffCloud(cr, 64 + std::cos(a) * 44, 64 + std::sin(a) * 44, 7 + (i % 3) * 1.5, tealLight, tealDeep, 1.8);
    }
    for (int i = 0; i < 4; ++i) {
        const double a = i * pi / 2 + pi / 4;
        glint(cr, 64 + std::cos(a) * 30, 64 + std::sin(a) * 30, 6, creamWhite, 1);
    }
}

void lostItem(cairo_t* cr) {
    polygonPath(cr, 32, 32, 4, 26, 0);
    setLinear(cr, 10, 6, 54, 58, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    polygonPath(cr, 32, 32, 4, 13, 0);
    setColour(cr, goldLight);
    cairo_fill(cr);
    glint(cr, 24, 22, 9, creamWhite, 1);
}

void reflectFlash(cairo_t* cr) {
    glow(cr, 32, 32, 30, tealLight, 0.8);
    glint(cr, 32, 32, 30, creamWhite, 1);
}

void landingDust(cairo_t* cr) {
    const Rgb dust = hexRgb(0xB9A7D8);
    puffCloud(cr, 20, 38, 13, dust);
    puffCloud(cr, 44, 38, 12, dust);
    // The upper puff is drawn last and overlaps the two lower ones, which joins the three into one
    // cloud.
    puffCloud(cr, 32, 28, 15, dust);
}

void auraRing(cairo_t* cr) {
    circlePath(cr, 32, 32, 29);
    setColour(cr, tealLight);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // The quarter-pi offset puts the glints on the diagonals, where they have room: a glint of
        // size 5 on the axis would reach 32 + 29 + 5 = 66, past the 64-pixel cell.
        const double a = i * pi / 2 + pi / 4;
        glint(cr, 32 + std::cos(a) * 29, 32 + std::sin(a) * 29, 5, creamWhite, 1);
    }
}

void slash(cairo_t* cr, int k) {
    cairo_save(cr);
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, k * pi / 8);
    cairo_arc(cr, -4, 0, 13, -1.1, 1.1);
    // The second arc runs backward, so closing the path leaves a crescent instead of two separate
    // segments. Along its middle it spans x 4 to 9, the far points of the two circles.
    cairo_arc_negative(cr, -7, 0, 11, 1.0, -1.0);
    cairo_close_path(cr);
    setColour(cr, (k & 1) ? tealLight : teal);
    cairo_fill_preserve(cr);
    setColour(cr, tealDeep);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Placed after the restore, in unrotated cell coordinates, so the angle is worked out again.
    // For k 4 the glint is at (16, 22), inside the crescent.
    glint(cr, 16 + 6 * std::cos(k * pi / 8), 16 + 6 * std::sin(k * pi / 8), 4, creamWhite, 1);
}

void shard(cairo_t* cr, Rgb hue) {
    cairo_move_to(cr, 3, 12);
    cairo_line_to(cr, 8, 2);
    cairo_line_to(cr, 13, 9);
    cairo_line_to(cr, 7, 14);
    cairo_close_path(cr);
    setLinear(cr, 3, 2, 13, 14, {{0, mixRgb(hue, creamWhite, 0.5)}, {1, hue}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void auraMote(cairo_t* cr, int i) {
    glow(cr, 16, 16, 10, teal, 0.6);
    starPath(cr, 16, 16, 4, 9 - i, 2.5, i * 0.06);
    setColour(cr, i & 1 ? creamWhite : tealLight);
    cairo_fill(cr);
}

void trailGlow(cairo_t* cr, Rgb hue) {
    glow(cr, 8, 8, 7, hue, 0.9);
    circlePath(cr, 8, 8, 2.2);
    setColour(cr, creamWhite);
    cairo_fill(cr);
}

void damageText(cairo_t* cr, FontFace* font, double x, double size, const std::string& text) {
    textPath(cr, font, size, x, 13, text, 0.5);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.6);
    // Here the ink is stroked before the fill, the reverse of buildTool. The fill then covers the
    // inner half of the line, so these small letters keep their full weight and show 1.3 pixels of
    // outline.
    cairo_stroke_preserve(cr);
    setLinear(cr, 0, 3, 0, 14, {{0, hexRgb(0xFFB3C0)}, {1, roseRed}});
    cairo_fill(cr);
}

void chip(cairo_t* cr, Rgb hue) {
    // Opaque 8×8: a bevelled square, every pixel drawn.
    cairo_rectangle(cr, 0, 0, 8, 8);
    // The rectangles lie on whole pixels, so no edge is partly covered. The first fills the whole
    // cell and survives as a one-pixel dark rim around the 6×6 face.
    setColour(cr, shadeRgb(hue, 0.45));
    cairo_fill(cr);
    cairo_rectangle(cr, 1, 1, 6, 6);
    setColour(cr, hue);
    cairo_fill(cr);
    cairo_rectangle(cr, 1, 1, 3, 2);
    setColour(cr, creamWhite);
    cairo_fill(cr);
}

// Draws one part and blits it. The callback runs before this returns and is not kept, so a caller
// may capture loop variables by reference.
void blitDrawn(Picture& sheet, int w, int h, int x, int y, double threshold, Rgb matte,
               const std::function<void(cairo_t*)>& draw) {
    Canvas c(w, h);
    draw(c.cr);
    pictureBlit(sheet, finishPart(c, threshold, matte), x, y);
}

int buildEffect(BuildContext& context) {
    FontFace* font = fontOpen(fontSansBold);
    if (font == nullptr) return 1;
    Picture sheet = pictureBlank(256, 328);
    const Rgb tealMatte = hexRgb(0x0C3438);
    blitDrawn(sheet, 128, 128, 0, 0, 0.4, inkColour, jumpPuff);
    blitDrawn(sheet, 64, 64, 0, 128, 0.5, inkColour, lostItem);
    blitDrawn(sheet, 64, 64, 64, 128, 0.15, tealMatte, reflectFlash);
    blitDrawn(sheet, 64, 64, 128, 128, 0.4, inkColour, landingDust);
    blitDrawn(sheet, 64, 64, 192, 128, 0.35, tealMatte, auraRing);
    for (int k = 0; k < 8; ++k)
        blitDrawn(sheet, 32, 32, k * 32, 192, 0.35, tealMatte, [k](cairo_t* cr) { slash(cr, k); });
    for (int c = 0; c < 8; ++c) {
        blitDrawn(sheet, 16, 16, c * 16, 224, 0.5, inkColour, [c](cairo_t* cr) { shard(cr, shotHue[c]); });
        blitDrawn(sheet, 16, 16, c * 16, 240, 0.12, shadeRgb(shotHue[c], 0.2),
                  [c](cairo_t* cr) { trailGlow(cr, shotHue[c]); });
        blitDrawn(sheet, 8, 8, c * 8, 320, 0.0, inkColour, [c](cairo_t* cr) { chip(cr, shotHue[c]); });
    }
    for (int i = 0; i < 4; ++i)
        blitDrawn(sheet, 32, 32, 128 + 32 * i, 224, 0.2, tealMatte, [i](cairo_t* cr) { auraMote(cr, i); });
    blitDrawn(sheet, 64, 16, 0, 256, 0.5, inkColour,
              [font](cairo_t* cr) { damageText(cr, font, 1, 11.5, "DAMAGE"); });
    // The eleventh entry, n 10, is the exclamation mark. It lands at (10 + 4) × 16 = 224, right
    // after the digit 9 at 208.
    for (int n = 0; n < 11; ++n) {
        const std::string text = n < 10 ? std::string(1, (char)('0' + n)) : std::string("!");
        blitDrawn(sheet, 16, 16, (n + 4) * 16, 256, 0.5, inkColour, [&](cairo_t* cr) {
            const double w = textAdvance(font, 15, text);
            // damageText takes a left edge, so half of the measured advance is taken off the
            // cell's middle to centre the character.
            damageText(cr, font, 8 - w / 2, 15, text);
        });
    }
    return writePicture(context, "2/action/player/playereffect.gif", sheet, true);
}

} // namespace

int buildPlayerSheets(BuildContext& context) {
    // The results are combined with a bitwise or, so a failed sheet does not stop the others from
    // being built, yet the failure still reaches the caller.
    int failed = buildTool(context);
    failed |= buildBullet(context);
    failed |= buildEffect(context);
    return failed;
}
