// 2/action/item/item.gif (128×16, keyed), itemrare.gif (256×32, keyed) and itemeffect.gif
// (128×32, keyed).
//
// item.gif: the dropped items, a 16×16 cell at (16 × kind, 0). Big items (even kinds) fill the
// cell, small ones (odd kinds) are the same thing at about two thirds of the size: 0/1 gold score
// coins, 2/3 teal value gems, 4/5 rose hearts that heal, 6/7 green leaf-stars worth a little value.
// itemrare.gif: the rare items, a 32×32 cell at (32 × kind, 0), in the order of the item table
// sources' names (tools/contentgen/item_table_source.cpp): moon coin, leaf charm, sun crown, sky
// pearl, rose gem, star bell, violet seal, ember lamp.
// itemeffect.gif: a 16×16 cell per colour c at (16c, 0), the shard of a pickup burst (drawn at
// half weight), and at (16c, 16) the glint of a rare item's sparkle (drawn additively and
// scaled); colour c is the hue of rare item c.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;

struct Hue {
    Rgb light, main, deep;
};
// The hues of the rare items and of their effects, by kind.
const Hue rareHues[8] = {
    {creamWhite, hexRgb(0xE8E4F4), steelBlue},         // moon coin
    {hexRgb(0xC8F5C0), leafGreen, leafDeep},           // leaf charm
    {goldLight, gold, goldDeep},                       // sun crown
    {iceBlue, hexRgb(0x7CC4F4), hexRgb(0x2A5FA8)},     // sky pearl
    {hexRgb(0xFFB3BF), roseRed, hexRgb(0x9A1C36)},     // rose gem
    {goldLight, hexRgb(0xFFD36A), goldDeep},           // star bell
    {hexRgb(0xE2C8FF), hexRgb(0xA070F0), duskViolet},  // violet seal
    {hexRgb(0xFFD0A8), emberOrange, hexRgb(0xA8401A)}, // ember lamp
};

void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, creamWhite, alpha);
    cairo_fill(cr);
}

// A coin of radius r: rim, face, a stamped star and a shine on the upper left.
void coin(cairo_t* cr, double cx, double cy, double r, const Hue& h) {
    circlePath(cr, cx, cy, r);
    setRadial(cr, cx - r * 0.35, cy - r * 0.35, 0, r * 1.3, {{0, h.light}, {0.6, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, r > 5 ? 1.5 : 1.2);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r * 0.66);
    setColour(cr, h.deep, 0.8);
    cairo_set_line_width(cr, r > 5 ? 1.0 : 0.8);
    cairo_stroke(cr);
    starPath(cr, cx, cy, 5, r * 0.55, r * 0.24, 0);
    setColour(cr, h.deep, 0.85);
    cairo_fill(cr);
    highlight(cr, cx - r * 0.42, cy - r * 0.45, r * 0.28, r * 0.18, 0.9);
}

// An upright cut gem of half-height r: a kite with a lit upper-left facet.
void gem(cairo_t* cr, double cx, double cy, double r, const Hue& h) {
    double w = r * 0.8;
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + w, cy - r * 0.2);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - w, cy - r * 0.2);
    cairo_close_path(cr);
    setLinear(cr, cx - w, cy - r, cx + w, cy + r, {{0, h.light}, {0.5, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, r > 5 ? 1.5 : 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy - r * 0.8);
    cairo_line_to(cr, cx - w * 0.7, cy - r * 0.2);
    cairo_line_to(cr, cx, cy + r * 0.1);
    cairo_close_path(cr);
    setColour(cr, creamWhite, 0.55);
    cairo_fill(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy + r * 0.95);
    cairo_curve_to(cr, cx - r * 1.5, cy - r * 0.1, cx - r * 0.75, cy - r * 1.25, cx, cy - r * 0.45);
    cairo_curve_to(cr, cx + r * 0.75, cy - r * 1.25, cx + r * 1.5, cy - r * 0.1, cx, cy + r * 0.95);
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double r) {
    Hue h{hexRgb(0xFFB3BF), roseRed, hexRgb(0x9A1C36)};
    heartPath(cr, cx, cy, r);
    setRadial(cr, cx - r * 0.4, cy - r * 0.4, 0, r * 1.6, {{0, h.light}, {0.45, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, r > 5 ? 1.5 : 1.2);
    cairo_stroke(cr);
    highlight(cr, cx - r * 0.45, cy - r * 0.35, r * 0.25, r * 0.17, 0.9);
}

// A four-pointed leaf-star: the bonus item.
void leafStar(cairo_t* cr, double cx, double cy, double r) {
    starPath(cr, cx, cy, 4, r, r * 0.5, 0);
    setRadial(cr, cx - r * 0.3, cy - r * 0.3, 0, r * 1.3,
              {{0, hexRgb(0xC8F5C0)}, {0.5, leafGreen}, {1, leafDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, r > 5 ? 1.5 : 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r * 0.24);
    setColour(cr, goldLight);
    cairo_fill(cr);
}

void drawItem(cairo_t* cr, int kind, double cx, double cy) {
    bool small = kind & 1;
    double r = small ? 4.6 : 6.8;
    switch (kind >> 1) {
    case 0:
        coin(cr, cx, cy, r, {goldLight, gold, goldDeep});
        break;
    case 1:
        gem(cr, cx, cy, r + 0.6, {tealLight, teal, tealDeep});
        break;
    case 2:
        heart(cr, cx, cy + 0.5, r * 0.95);
        break;
    default:
        leafStar(cr, cx, cy, r + 0.4);
        break;
    }
}

Picture itemSheet() {
    Canvas canvas(128, 16);
    for (int kind = 0; kind < 8; kind++)
        drawItem(canvas.cr, kind, kind * 16 + 8, 8);
    FinishOptions finish;
    return finishCanvas(canvas, finish);
}

// The rare items, drawn around the cell centre (16, 16) at about 26 pixels.
void moonCoin(cairo_t* cr, const Hue& h) {
    coin(cr, 16, 16, 12, h);
    // A crescent stamped into the face over the star.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 16, 16, 6.5, 0, 2 * pi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 19, 14, 5.5, 2 * pi, 0);
    setColour(cr, goldLight);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void leafCharm(cairo_t* cr, const Hue& h) {
    // A leaf hanging from a gold ring.
    circlePath(cr, 16, 5, 3);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke_preserve(cr);
    setColour(cr, gold);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 16, 8);
    cairo_curve_to(cr, 29, 12, 26, 25, 16, 29);
    cairo_curve_to(cr, 6, 25, 3, 12, 16, 8);
    cairo_close_path(cr);
    setLinear(cr, 6, 8, 26, 29, {{0, h.light}, {0.5, h.main}, {1, h.deep}});
    fillAndOutline(cr, h.main, inkColour, 2);
    cairo_move_to(cr, 16, 10);
    cairo_curve_to(cr, 15, 16, 17, 22, 16, 27);
    setColour(cr, h.deep);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 16, 15 + s * 0);
        cairo_line_to(cr, 16 + s * 6, 12);
        cairo_move_to(cr, 16, 21);
        cairo_line_to(cr, 16 + s * 6, 18);
    }
    cairo_stroke(cr);
    highlight(cr, 11, 14, 2.4, 1.4, 0.7);
}

void sunCrown(cairo_t* cr, const Hue& h) {
    cairo_move_to(cr, 4, 25);
    cairo_line_to(cr, 4, 10);
    cairo_line_to(cr, 10, 17);
    cairo_line_to(cr, 16, 5);
    cairo_line_to(cr, 22, 17);
    cairo_line_to(cr, 28, 10);
    cairo_line_to(cr, 28, 25);
    cairo_close_path(cr);
    setLinear(cr, 0, 5, 0, 27, {{0, h.light}, {0.5, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    roundedRectPath(cr, 3, 22, 26, 6, 1.5);
    setLinear(cr, 0, 22, 0, 28, {{0, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_stroke(cr);
    const Rgb jewels[3] = {roseRed, teal, roseRed};
    for (int k = 0; k < 3; k++) {
        circlePath(cr, 9 + k * 7, 25, 1.7);
        setColour(cr, jewels[k]);
        cairo_fill(cr);
    }
    for (double x : {4.0, 16.0, 28.0}) {
        circlePath(cr, x, x == 16 ? 5 : 10, 2);
        fillAndOutline(cr, creamWhite, inkColour, 1.2);
    }
}

void skyPearl(cairo_t* cr, const Hue& h) {
    // A pearl in a gold cup of four petals.
    for (int k = 0; k < 4; k++) {
        double a = pi * (0.25 + 0.5 * k);
        cairo_save(cr);
        cairo_translate(cr, 16 + std::cos(a) * 8, 17 + std::sin(a) * 8);
        cairo_rotate(cr, a);
        cairo_scale(cr, 6, 3.4);
        circlePath(cr, 0, 0, 1);
        cairo_restore(cr);
        fillAndOutline(cr, gold, inkColour, 1.6);
    }
    circlePath(cr, 16, 16, 9.5);
    setRadial(cr, 12.5, 12, 0, 13, {{0, creamWhite}, {0.35, h.light}, {0.8, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    highlight(cr, 12.5, 12, 3, 2, 0.95);
    circlePath(cr, 20, 20, 3.5);
    setColour(cr, tealLight, 0.35);
    cairo_fill(cr);
}

void roseGem(cairo_t* cr, const Hue& h) {
    polygonPath(cr, 16, 16, 6, 12.5, 0);
    setLinear(cr, 5, 4, 27, 28, {{0, h.light}, {0.5, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    polygonPath(cr, 16, 16, 6, 6.5, 0);
    setColour(cr, h.light, 0.5);
    cairo_fill_preserve(cr);
    setColour(cr, h.deep, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int k = 0; k < 6; k++) {
        double a = -pi / 2 + k * pi / 3;
        cairo_move_to(cr, 16 + std::cos(a) * 6.5, 16 + std::sin(a) * 6.5);
        cairo_line_to(cr, 16 + std::cos(a) * 12, 16 + std::sin(a) * 12);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 16, 4.5);
    cairo_line_to(cr, 6, 10);
    cairo_line_to(cr, 10.5, 12.5);
    cairo_line_to(cr, 16, 9.5);
    cairo_close_path(cr);
    setColour(cr, creamWhite, 0.7);
    cairo_fill(cr);
}

void starBell(cairo_t* cr, const Hue& h) {
    cairo_move_to(cr, 16, 5);
    cairo_curve_to(cr, 8, 5, 8, 14, 7, 20);
    cairo_line_to(cr, 4, 24);
    cairo_line_to(cr, 28, 24);
    cairo_line_to(cr, 25, 20);
    cairo_curve_to(cr, 24, 14, 24, 5, 16, 5);
    cairo_close_path(cr);
    setLinear(cr, 6, 5, 26, 24, {{0, h.light}, {0.45, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    circlePath(cr, 16, 26.5, 2.8);
    fillAndOutline(cr, goldDeep, inkColour, 1.5);
    circlePath(cr, 16, 3.5, 2.2);
    fillAndOutline(cr, gold, inkColour, 1.3);
    starPath(cr, 16, 15, 5, 5, 2.2, 0);
    fillAndOutline(cr, creamWhite, h.deep, 1);
    highlight(cr, 11.5, 11, 1.5, 3, 0.7);
}

void violetSeal(cairo_t* cr, const Hue& h) {
    starPath(cr, 16, 16, 12, 13, 11, 0);
    setRadial(cr, 12, 12, 0, 16, {{0, h.light}, {0.5, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circlePath(cr, 16, 16, 7.5);
    setColour(cr, h.deep);
    cairo_fill_preserve(cr);
    setColour(cr, tealLight);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A rune of the twilight: a vertical stroke crossed by a chevron and a dot.
    setColour(cr, tealLight);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 16, 11);
    cairo_line_to(cr, 16, 21);
    cairo_move_to(cr, 12.5, 17);
    cairo_line_to(cr, 16, 13.5);
    cairo_line_to(cr, 19.5, 17);
    cairo_stroke(cr);
    circlePath(cr, 16, 19, 1);
    cairo_fill(cr);
    highlight(cr, 10, 9, 2.2, 1.4, 0.6);
}

void emberLamp(cairo_t* cr, const Hue& h) {
    glow(cr, 16, 17, 12, emberOrange, 0.5);
    cairo_move_to(cr, 11, 4);
    cairo_line_to(cr, 21, 4);
    cairo_line_to(cr, 23, 8);
    cairo_line_to(cr, 9, 8);
    cairo_close_path(cr);
    fillAndOutline(cr, goldDeep, inkColour, 1.5);
    roundedRectPath(cr, 9, 8, 14, 16, 4);
    setRadial(cr, 16, 16, 0, 9, {{0, goldLight}, {0.5, h.main}, {1, h.deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {13.0, 19.0}) {
        cairo_move_to(cr, x, 9);
        cairo_line_to(cr, x, 23);
    }
    setColour(cr, goldDeep);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 10, 24);
    cairo_line_to(cr, 22, 24);
    cairo_line_to(cr, 20, 28);
    cairo_line_to(cr, 12, 28);
    cairo_close_path(cr);
    fillAndOutline(cr, goldDeep, inkColour, 1.5);
    // The flame.
    cairo_move_to(cr, 16, 11);
    cairo_curve_to(cr, 19, 15, 19, 19, 16, 20);
    cairo_curve_to(cr, 13, 19, 13, 15, 16, 11);
    setColour(cr, creamWhite);
    cairo_fill(cr);
}

Picture rareSheet() {
    Canvas canvas(256, 32);
    void (*const painters[8])(cairo_t*, const Hue&) = {moonCoin, leafCharm, sunCrown,   skyPearl,
                                                       roseGem,  starBell,  violetSeal, emberLamp};
    for (int kind = 0; kind < 8; kind++) {
        cairo_save(canvas.cr);
        cairo_translate(canvas.cr, kind * 32, 0);
        painters[kind](canvas.cr, rareHues[kind]);
        cairo_restore(canvas.cr);
    }
    FinishOptions finish;
    return finishCanvas(canvas, finish);
}

// Effects are finished per colour over a dark shade of their own hue.
Picture effectCell(int colour, bool sparkle) {
    Canvas canvas(16, 16);
    cairo_t* cr = canvas.cr;
    const Hue& h = rareHues[colour];
    if (sparkle) {
        // A glint that the additive copy brightens: a soft core and four thin rays.
        glint(cr, 8, 8, 7.5, h.light, 1.0);
        circlePath(cr, 8, 8, 1.6);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    } else {
        // A shard of the burst: a small lit diamond with a cream edge.
        cairo_move_to(cr, 8, 1.5);
        cairo_line_to(cr, 12.5, 8);
        cairo_line_to(cr, 8, 14.5);
        cairo_line_to(cr, 3.5, 8);
        cairo_close_path(cr);
        setLinear(cr, 3, 2, 13, 14, {{0, h.light}, {0.5, h.main}, {1, h.deep}});
        cairo_fill(cr);
        cairo_move_to(cr, 8, 3);
        cairo_line_to(cr, 5, 8);
        cairo_line_to(cr, 8, 8);
        cairo_close_path(cr);
        setColour(cr, creamWhite, 0.8);
        cairo_fill(cr);
    }
    FinishOptions finish;
    finish.matte = shadeRgb(h.deep, 0.5);
    finish.threshold = sparkle ? 0.25 : 0.4;
    return finishCanvas(canvas, finish);
}

Picture effectSheet() {
    Picture sheet = pictureBlank(128, 32);
    for (int colour = 0; colour < 8; colour++) {
        pictureBlit(sheet, effectCell(colour, false), colour * 16, 0);
        pictureBlit(sheet, effectCell(colour, true), colour * 16, 16);
    }
    return sheet;
}

} // namespace

int buildItemSheets(BuildContext& context) {
    if (writePicture(context, "2/action/item/item.gif", itemSheet(), true) != 0) return 1;
    if (writePicture(context, "2/action/item/itemrare.gif", rareSheet(), true) != 0) return 1;
    return writePicture(context, "2/action/item/itemeffect.gif", effectSheet(), true);
}
