// 1/load2.ehf: the little snake of the loading screen, 224×32. The game cuts it as follows:
// two 32×32 head frames at (0, 0) and (32, 0) (the choice follows bit 2 of the head's frame
// counter: the tongue flicks); two 32×8 body strips at (64, 0) and (64, 8) (the wriggle, drawn
// 12 pixels below each follower's centre); and a 16×32 letter cell for follower i = 1 … 8 at
// x = 16·(i + 5), drawn over its body strip. The letters spell the texts.txt word.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/logo.h"
#include "tools/contentgen/palette.h"

namespace {

const int sheetWidth = 224, sheetHeight = 32;
const double pi = 3.14159265358979323846;
const Rgb scaleLight = hexRgb(0x8FE08A), scaleMid = leafGreen, scaleDark = leafDeep;

// The eyes, big and friendly, looking slightly outward.
void snakeEyes(cairo_t* cr, double cx) {
    for (int side = -1; side <= 1; side += 2) {
        double ex = cx + side * 6;
        circlePath(cr, ex, 13, 4.2);
        setColour(cr, creamWhite);
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        circlePath(cr, ex + side * 0.5, 13.6, 2.4);
        setColour(cr, inkColour);
        cairo_fill(cr);
        circlePath(cr, ex - 0.8, 12.4, 0.9);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    }
}

// A gold crest: the snake wears a little crown of the game's colours.
void snakeCrown(cairo_t* cr, double cx) {
    cairo_move_to(cr, cx - 5, 5);
    cairo_line_to(cr, cx - 4, 0.8);
    cairo_line_to(cr, cx - 1.5, 3.5);
    cairo_line_to(cr, cx, 0.5);
    cairo_line_to(cr, cx + 1.5, 3.5);
    cairo_line_to(cr, cx + 4, 0.8);
    cairo_line_to(cr, cx + 5, 5);
    cairo_close_path(cr);
    setColour(cr, gold);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The head seen from the front, filling the cell; its chin lies on the body's level.
void head(cairo_t* cr, double x0, bool tongueOut) {
    double cx = x0 + 16;
    if (tongueOut) {
        cairo_move_to(cr, cx, 26);
        cairo_line_to(cr, cx, 31);
        cairo_line_to(cr, cx - 3, 31.5);
        cairo_move_to(cr, cx, 31);
        cairo_line_to(cr, cx + 3, 31.5);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        setColour(cr, roseRed);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, 16);
    cairo_scale(cr, 1, 0.86);
    circlePath(cr, 0, 0, 14.5);
    cairo_restore(cr);
    setRadial(cr, cx - 5, 9, 1, 18, {{0, scaleLight}, {0.6, scaleMid}, {1, scaleDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Cheeks and snout.
    for (int side = -1; side <= 1; side += 2) {
        circlePath(cr, cx + side * 9, 20, 2.4);
        setColour(cr, hexRgb(0xFF9AA8), 0.8);
        cairo_fill(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        circlePath(cr, cx + side * 2, 22, 0.9);
        setColour(cr, scaleDark);
        cairo_fill(cr);
    }
    snakeEyes(cr, cx);
    snakeCrown(cr, cx);
}

// A body strip: a green band the full 32 pixels wide (followers sit 32 pixels apart, so the
// strips join into one body) with a pale belly line and scale marks of period 8 whose phase
// shifts by half a period between the two frames.
void bodyStrip(cairo_t* cr, double y0, int frame) {
    cairo_rectangle(cr, 0, y0 + 0.5, 32, 7);
    setLinear(cr, 0, y0, 0, y0 + 8, {{0, scaleLight}, {0.5, scaleMid}, {1, scaleDark}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, y0, 32, 8);
    cairo_clip(cr);
    for (int k = -1; k <= 4; k++) {
        double x = k * 8 + frame * 4;
        cairo_move_to(cr, x, y0 + 1.5);
        cairo_line_to(cr, x + 3.5, y0 + 4);
        cairo_line_to(cr, x, y0 + 6.5);
    }
    setColour(cr, scaleDark, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, y0 + 2.2);
    cairo_line_to(cr, 32, y0 + 2.2);
    setColour(cr, creamWhite, 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Ink along the top and bottom edges only: the ends must meet the next strip seamlessly.
    for (double y : {y0 + 0.5, y0 + 7.5}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 32, y);
    }
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A letter riding on the body: centred in its 16×32 cell, resting just above the body's band.
void letterCell(cairo_t* cr, double x0, const std::string& letter, int index) {
    TitleStyle s;
    s.font = fontOpen(fontSansBold);
    if (s.font == nullptr) return;
    s.size = 19;
    s.outline = inkColour;
    s.outlineWidth = 1.4;
    const Rgb tops[] = {goldLight, tealLight, hexRgb(0xFFC2D4), iceBlue};
    s.top = tops[index % 4];
    s.bottom = shadeRgb(tops[index % 4], 0.75);
    // All letters share one height; wide ones are condensed to fit the cell.
    double width = textAdvance(s.font, s.size, letter) + 2 * s.outlineWidth;
    double squeeze = width > 15 ? 15 / width : 1;
    cairo_save(cr);
    cairo_translate(cr, x0 + 8, 0);
    cairo_scale(cr, squeeze, 1);
    drawTitle(cr, s, 0, 22, letter);
    cairo_restore(cr);
}

} // namespace

int buildLoadSnake(BuildContext& context) {
    std::vector<uint32_t> letters = utf8Decode(textOf(context, "snake.letters"));
    if (letters.size() != 8) {
        buildFailure(context, "1/load2.ehf", "snake.letters must have exactly 8 characters");
        return 1;
    }
    Canvas c(sheetWidth, sheetHeight);
    head(c.cr, 0, false);
    head(c.cr, 32, true);
    cairo_save(c.cr);
    cairo_translate(c.cr, 64, 0);
    bodyStrip(c.cr, 0, 0);
    bodyStrip(c.cr, 8, 1);
    cairo_restore(c.cr);
    for (int i = 1; i <= 8; i++) {
        std::string one;
        uint32_t cp = letters[i - 1];
        // Back to UTF-8 for the one character.
        if (cp < 0x80) {
            one += (char)cp;
        } else if (cp < 0x800) {
            one += (char)(0xC0 | cp >> 6);
            one += (char)(0x80 | (cp & 63));
        } else {
            one += (char)(0xE0 | cp >> 12);
            one += (char)(0x80 | ((cp >> 6) & 63));
            one += (char)(0x80 | (cp & 63));
        }
        letterCell(c.cr, 16 * (i + 5), one, i - 1);
    }
    FinishOptions keyed;
    keyed.dither = false;
    return writePicture(context, "1/load2.ehf", finishCanvas(c, keyed), true);
}
