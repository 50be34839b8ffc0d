// 2/action/enemy/enemy.gif (512×512, keyed): the sixteen ordinary enemies, a column of 32×32
// cells each. Rows 0–3 are the calm idle loop, 4–7 the change into the roused form, 8–11 the
// roused idle loop and 12–15 the hurt frames. The designs follow the stage themes: two garden
// creatures for the training yard, then two for each later stage (road, bazaar, hollow, spires,
// aqueduct, belfry, peaks) and a gate sentinel for the last citadel and the void.
// Every body has the violet ink outline and light from the upper left; the roused form shows
// the enemy's threat (open jaws, spread wings, a brighter core).
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;

// What one cell shows: the loop phase, how far the change has gone and whether it is hurt.
struct Pose {
    double t;     // 0 … 1 through the current loop
    double open;  // 0 calm … 1 roused
    bool hurt;
    int hurtStep; // 0 … 3
    double bob() const { return std::sin(t * 2 * pi) * 1.2; }
};

void ink(cairo_t* cr, double w = 1.3) {
    setColour(cr, inkColour);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Fills the current path with a lit radial body and inks it.
void body(cairo_t* cr, double cx, double cy, double r, Rgb light, Rgb main, Rgb deep, double w = 1.3) {
    cairo_path_t* path = cairo_copy_path(cr);
    setRadial(cr, cx - r * 0.35, cy - r * 0.4, 0, r * 1.3, {{0, light}, {0.45, main}, {1, deep}});
    cairo_fill(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    ink(cr, w);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
}

// Two eyes: round and friendly when calm, narrowed when roused, crosses when hurt.
void eyes(cairo_t* cr, double cx, double cy, double gap, double size, const Pose& p, Rgb iris = inkColour) {
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * gap;
        if (p.hurt) {
            cairo_move_to(cr, x - size * 0.8, cy - size * 0.8);
            cairo_line_to(cr, x + size * 0.8, cy + size * 0.8);
            cairo_move_to(cr, x + size * 0.8, cy - size * 0.8);
            cairo_line_to(cr, x - size * 0.8, cy + size * 0.8);
            ink(cr, 1.2);
            continue;
        }
        double squint = 1.0 - 0.45 * p.open;
        ellipsePath(cr, x, cy, size, size * squint);
        setColour(cr, creamWhite);
        cairo_fill_preserve(cr);
        ink(cr, 0.8);
        ellipsePath(cr, x + side * 0.2, cy + 0.2, size * 0.55, size * 0.55 * squint);
        setColour(cr, p.open > 0.5 ? roseRed : iris);
        cairo_fill(cr);
        if (p.open > 0.3) {
            // Brows that slant down to the middle.
            cairo_move_to(cr, x - side * size * 1.1, cy - size * 1.4);
            cairo_line_to(cr, x + side * size * 0.9, cy - size * (1.4 - 0.8 * p.open));
            ink(cr, 1.1);
        }
    }
}

void shine(cairo_t* cr, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r * 0.7);
    setColour(cr, creamWhite, 0.8);
    cairo_fill(cr);
}

void wing(cairo_t* cr, double x, double y, int side, double span, double lift, Rgb c, Rgb deep) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + side * span * 0.4, y - lift - 4, x + side * span, y - lift - 2, x + side * span, y - lift + 2);
    cairo_curve_to(cr, x + side * span * 0.7, y - lift + 3, x + side * span * 0.5, y + 3, x, y + 2);
    cairo_close_path(cr);
    setLinear(cr, x, y - lift, x + side * span, y, {{0, c}, {1, deep}});
    cairo_fill_preserve(cr);
    ink(cr, 1.0);
}

// 0 Sprout: a round seed-bud of the training garden with a leaf on top that becomes two.
void sprout(cairo_t* cr, const Pose& p) {
    double y = 18 + p.bob();
    for (int side = -1; side <= 1; side += 2) {
        if (side < 0 && p.open < 0.2) continue;
        double a = -pi / 2 + side * (0.5 + 0.4 * p.open) + std::sin(p.t * 2 * pi) * 0.15;
        double lx = 16 + std::cos(a) * 9, ly = y - 8 + std::sin(a) * 5;
        cairo_move_to(cr, 16, y - 7);
        cairo_curve_to(cr, lx - 3, ly - 3, lx + 3, ly - 5, lx + side * 2, ly);
        cairo_curve_to(cr, lx, ly + 3, 18, y - 5, 16, y - 7);
        setColour(cr, leafGreen);
        cairo_fill_preserve(cr);
        ink(cr, 1.0);
    }
    ellipsePath(cr, 16, y, 9.5, 8.5 - p.open);
    body(cr, 16, y, 10, hexRgb(0xF3E6A8), hexRgb(0x9ED36A), leafDeep);
    shine(cr, 12.5, y - 4, 2);
    eyes(cr, 16, y, 3.6, 2.1, p);
    if (p.open > 0.5 && !p.hurt) {
        cairo_move_to(cr, 13.5, y + 4);
        cairo_curve_to(cr, 15, y + 6, 17, y + 6, 18.5, y + 4);
        ink(cr, 1.0);
    }
}

// 1 Petal bee: a striped garden bee whose wings buzz; roused, its sting shows.
void petalBee(cairo_t* cr, const Pose& p) {
    double y = 17 + p.bob();
    double flap = std::sin(p.t * 4 * pi) * 3;
    wing(cr, 15, y - 4, -1, 9, 3 + flap, iceBlue, steelBlue);
    wing(cr, 17, y - 4, 1, 9, 3 + flap, iceBlue, steelBlue);
    if (p.open > 0.1) {
        cairo_move_to(cr, 23, y + 1);
        cairo_line_to(cr, 24 + 5 * p.open, y + 3);
        cairo_line_to(cr, 23, y + 4.5);
        setColour(cr, inkColour);
        cairo_fill(cr);
    }
    ellipsePath(cr, 16, y + 2, 8.5, 6.5);
    body(cr, 16, y + 2, 8, goldLight, gold, goldDeep);
    for (int i = 0; i < 2; i++) {
        cairo_move_to(cr, 16 + i * 4, y - 4);
        cairo_line_to(cr, 16 + i * 4, y + 8.4);
        ink(cr, 1.8);
    }
    ellipsePath(cr, 9.5, y + 1, 4.6, 4.3);
    body(cr, 9.5, y + 1, 4.5, creamWhite, duskRose, hexRgb(0x8A2A50), 1.0);
    eyes(cr, 9.5, y, 1.8, 1.3, p);
}

// 2 Road lantern: a paper lantern wisp of the caravan road; roused, its flame flares.
void roadLantern(cairo_t* cr, const Pose& p) {
    double y = 17 + p.bob();
    double flare = 3 + 4 * p.open + std::sin(p.t * 2 * pi) * 1;
    glow(cr, 16, y, 12, emberOrange, 0.35 + 0.3 * p.open);
    cairo_move_to(cr, 16, y - 10 - flare);
    cairo_curve_to(cr, 20, y - 9, 19, y - 6, 16, y - 6);
    cairo_curve_to(cr, 13, y - 6, 12, y - 9, 16, y - 10 - flare);
    setColour(cr, goldLight);
    cairo_fill_preserve(cr);
    ink(cr, 0.9);
    roundedRectPath(cr, 8.5, y - 7, 15, 15, 6);
    body(cr, 16, y, 9, hexRgb(0xFFE6B0), emberOrange, hexRgb(0xA83A20));
    for (double dy = -3; dy <= 3; dy += 3) {
        cairo_move_to(cr, 9.5, y + dy);
        cairo_line_to(cr, 22.5, y + dy);
        setColour(cr, hexRgb(0xA83A20), 0.6);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 12, y + 7.5, 8, 2.5);
    setColour(cr, duskViolet);
    cairo_fill_preserve(cr);
    ink(cr, 0.9);
    eyes(cr, 16, y - 1, 3.4, 1.9, p);
}

// 3 Dusk crow: a rose-dusk bird with a lantern-gold eye; roused, it spreads its wings.
void duskCrow(cairo_t* cr, const Pose& p) {
    double y = 17 + p.bob();
    double lift = 1 + 5 * p.open + std::sin(p.t * 2 * pi) * 2;
    double span = 8 + 5 * p.open;
    wing(cr, 13, y, -1, span, lift, duskViolet, nightBlue);
    wing(cr, 19, y, 1, span, lift, duskViolet, nightBlue);
    ellipsePath(cr, 16, y + 1, 7, 8);
    body(cr, 16, y + 1, 8, hexRgb(0xB07ACC), duskViolet, nightBlue);
    cairo_move_to(cr, 14, y + 2);
    cairo_line_to(cr, 16, y + 5 + 2 * p.open);
    cairo_line_to(cr, 18, y + 2);
    cairo_close_path(cr);
    setColour(cr, gold);
    cairo_fill_preserve(cr);
    ink(cr, 0.8);
    eyes(cr, 16, y - 2, 3.2, 1.8, p, goldDeep);
    setColour(cr, duskRose);
    ellipsePath(cr, 16, y + 7, 3.5, 1.6);
    cairo_fill(cr);
}

// 4 Coin beetle: a golden scarab of the bazaar; roused, its shell opens on its wings.
void coinBeetle(cairo_t* cr, const Pose& p) {
    double y = 17 + p.bob() * 0.5;
    for (int i = 0; i < 3; i++) {
        for (int side = -1; side <= 1; side += 2) {
            double lx = 16 + side * 7, ly = y - 2 + i * 4;
            double step = std::sin(p.t * 2 * pi + i) * 1.5;
            cairo_move_to(cr, lx, ly);
            cairo_line_to(cr, lx + side * 4, ly + 2 + step);
            ink(cr, 1.3);
        }
    }
    if (p.open > 0.1) {
        wing(cr, 15, y - 2, -1, 4 + 8 * p.open, 4 * p.open, hexRgb(0xE2C8FF), hexRgb(0xA070F0));
        wing(cr, 17, y - 2, 1, 4 + 8 * p.open, 4 * p.open, hexRgb(0xE2C8FF), hexRgb(0xA070F0));
    }
    double split = 2.5 * p.open;
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 16 + side * split, y + 2);
        cairo_rotate(cr, side * 0.35 * p.open);
        cairo_move_to(cr, 0, -7);
        cairo_curve_to(cr, side * 9, -7, side * 9, 7, 0, 8);
        cairo_close_path(cr);
        cairo_restore(cr);
        body(cr, 16 + side * 4, y, 9, goldLight, gold, goldDeep);
    }
    circlePath(cr, 16, y - 3, 2.2);
    setColour(cr, roseRed);
    cairo_fill_preserve(cr);
    ink(cr, 0.8);
    ellipsePath(cr, 16, y - 8, 4.5, 3);
    body(cr, 16, y - 8, 4, steelBlue, slate, nightDeep, 1.0);
    eyes(cr, 16, y - 8.5, 2, 1.2, p, gold);
}

// 5 Blossom sprite: a cherry-petal spirit of the bazaar's trees; roused, its petals open.
void blossomSprite(cairo_t* cr, const Pose& p) {
    double y = 16 + p.bob();
    double turn = p.t * 2 * pi / 5;
    for (int i = 0; i < 5; i++) {
        double a = turn + i * 2 * pi / 5 - pi / 2;
        double reach = 7 + 4 * p.open;
        cairo_save(cr);
        cairo_translate(cr, 16 + std::cos(a) * reach * 0.55, y + std::sin(a) * reach * 0.55);
        cairo_rotate(cr, a + pi / 2);
        cairo_move_to(cr, 0, 5);
        cairo_curve_to(cr, -6, 1, -4, -6, 0, -4.5);
        cairo_curve_to(cr, 4, -6, 6, 1, 0, 5);
        cairo_restore(cr);
        setColour(cr, i % 2 ? hexRgb(0xFFC2D4) : hexRgb(0xFFA8C2));
        cairo_fill_preserve(cr);
        ink(cr, 0.9);
    }
    circlePath(cr, 16, y, 6);
    body(cr, 16, y, 6, creamWhite, hexRgb(0xFFD0DC), duskRose);
    eyes(cr, 16, y, 2.4, 1.5, p);
}

// 6 Cap shroom: a walking mushroom of the hollow; roused, its cap glows with teal spots.
void capShroom(cairo_t* cr, const Pose& p) {
    double sway = std::sin(p.t * 2 * pi) * 1.2;
    double y = 19;
    roundedRectPath(cr, 11, y - 2, 10, 11, 4);
    body(cr, 16, y + 3, 7, creamWhite, hexRgb(0xE8D8B8), hexRgb(0x9A8060));
    eyes(cr, 16, y + 2, 2.6, 1.6, p);
    cairo_save(cr);
    cairo_translate(cr, 16 + sway, y - 2);
    cairo_rotate(cr, sway * 0.04);
    cairo_move_to(cr, -12, 1);
    cairo_curve_to(cr, -12, -12, 12, -12, 12, 1);
    cairo_curve_to(cr, 6, -1, -6, -1, -12, 1);
    cairo_restore(cr);
    Rgb capMain = mixRgb(roseRed, teal, p.open);
    body(cr, 16 + sway, y - 7, 12, hexRgb(0xFFB3BF), capMain, hexRgb(0x4A1838));
    for (int i = 0; i < 3; i++) {
        double sx = 16 + sway + (i - 1) * 6, sy = y - 7 - (i == 1 ? 2 : 0);
        if (p.open > 0.2) glow(cr, sx, sy, 4, tealLight, 0.6 * p.open);
        circlePath(cr, sx, sy, 1.8);
        setColour(cr, p.open > 0.5 ? tealLight : creamWhite);
        cairo_fill(cr);
    }
}

// 7 Pool jelly: a teal jellyfish spirit of the glowing pools; roused, its tendrils reach.
void poolJelly(cairo_t* cr, const Pose& p) {
    double y = 13 + p.bob();
    double pulse = std::sin(p.t * 2 * pi);
    for (int i = 0; i < 4; i++) {
        double x = 10.5 + i * 3.7;
        cairo_move_to(cr, x, y + 3);
        double len = 9 + 4 * p.open;
        cairo_curve_to(cr, x - 2 + pulse, y + 6, x + 2 - pulse, y + len * 0.7, x + (i - 1.5) * p.open * 1.5,
                       y + len);
        setColour(cr, tealDeep);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke_preserve(cr);
        setColour(cr, tealLight);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    glow(cr, 16, y, 10, teal, 0.3 + 0.4 * p.open);
    cairo_move_to(cr, 6.5 - pulse * 0.5, y + 3);
    cairo_curve_to(cr, 6.5, y - 11, 25.5, y - 11, 25.5 + pulse * 0.5, y + 3);
    cairo_curve_to(cr, 20, y + 1, 12, y + 1, 6.5 - pulse * 0.5, y + 3);
    body(cr, 16, y - 2, 10, tealLight, teal, tealDeep);
    shine(cr, 12, y - 4, 2);
    eyes(cr, 16, y - 1, 3.2, 1.7, p);
}

// 8 Ember imp: a living flame of the spires; roused, it burns tall and white-hot.
void emberImp(cairo_t* cr, const Pose& p) {
    double y = 19 + p.bob() * 0.6;
    double tall = 12 + 4 * p.open, lick = std::sin(p.t * 2 * pi) * 2;
    glow(cr, 16, y - 2, 13, emberOrange, 0.4 + 0.3 * p.open);
    cairo_move_to(cr, 16 + lick, y - tall);
    cairo_curve_to(cr, 22, y - 8, 25, y - 2, 23.5, y + 3);
    cairo_curve_to(cr, 22, y + 9, 10, y + 9, 8.5, y + 3);
    cairo_curve_to(cr, 7, y - 2, 10, y - 5, 11 - lick * 0.5, y - 8);
    cairo_curve_to(cr, 12, y - 5, 13, y - 6, 16 + lick, y - tall);
    body(cr, 16, y, 12, goldLight, emberOrange, hexRgb(0x9A2A14));
    cairo_move_to(cr, 16, y - 5);
    cairo_curve_to(cr, 20, y - 1, 20, y + 6, 16, y + 6);
    cairo_curve_to(cr, 12, y + 6, 12, y - 1, 16, y - 5);
    setColour(cr, mixRgb(goldLight, creamWhite, p.open), 0.9);
    cairo_fill(cr);
    eyes(cr, 16, y + 1, 3.2, 1.6, p);
}

// 9 Basalt head: a slate rock with a magma crack; roused, the crack opens and glows.
void basaltHead(cairo_t* cr, const Pose& p) {
    double y = 17 + p.bob() * 0.4;
    polygonPath(cr, 16, y, 6, 12, 0.04);
    body(cr, 16, y, 12, steelBlue, slate, nightDeep);
    double gap = 0.8 + 2.2 * p.open;
    cairo_move_to(cr, 9, y - 5);
    cairo_line_to(cr, 13, y - 2);
    cairo_line_to(cr, 11, y + 2);
    cairo_line_to(cr, 16, y + 5);
    cairo_line_to(cr, 21, y + 2);
    cairo_line_to(cr, 19, y - 2);
    cairo_line_to(cr, 23, y - 5);
    glow(cr, 16, y + 2, 7, emberOrange, 0.3 * p.open);
    cairo_move_to(cr, 9, y - 5);
    cairo_line_to(cr, 13, y - 2);
    cairo_line_to(cr, 11, y + 2);
    cairo_line_to(cr, 16, y + 5);
    cairo_line_to(cr, 21, y + 2);
    cairo_line_to(cr, 19, y - 2);
    cairo_line_to(cr, 23, y - 5);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, gap + 1.4);
    cairo_stroke_preserve(cr);
    setColour(cr, mixRgb(emberOrange, goldLight, p.open));
    cairo_set_line_width(cr, gap);
    cairo_stroke(cr);
    shine(cr, 11, y - 8, 1.8);
    eyes(cr, 16, y - 6, 4, 1.5, p, emberOrange);
}

// 10 Bubble fish: an ice-blue fish in a water bubble of the aqueduct; roused, it bares teeth.
void bubbleFish(cairo_t* cr, const Pose& p) {
    double y = 16 + p.bob();
    double tail = std::sin(p.t * 2 * pi) * 2.5;
    cairo_move_to(cr, 20, y);
    cairo_line_to(cr, 27, y - 5 + tail);
    cairo_line_to(cr, 27, y + 5 + tail);
    cairo_close_path(cr);
    setColour(cr, steelBlue);
    cairo_fill_preserve(cr);
    ink(cr, 1.0);
    ellipsePath(cr, 14, y, 9, 7);
    body(cr, 14, y, 9, iceBlue, hexRgb(0x6FA8E0), steelBlue);
    cairo_move_to(cr, 12, y - 6);
    cairo_curve_to(cr, 14, y - 10, 18, y - 9, 19, y - 5);
    setColour(cr, hexRgb(0x6FA8E0));
    cairo_fill_preserve(cr);
    ink(cr, 0.9);
    double jaw = 1 + 3 * p.open;
    cairo_move_to(cr, 5, y + 1);
    cairo_line_to(cr, 11, y + 1);
    cairo_line_to(cr, 9, y + 1 + jaw);
    cairo_close_path(cr);
    setColour(cr, nightBlue);
    cairo_fill(cr);
    if (p.open > 0.3) {
        for (int i = 0; i < 3; i++) {
            cairo_move_to(cr, 6 + i * 1.8, y + 1);
            cairo_line_to(cr, 6.9 + i * 1.8, y + 2.6);
            cairo_line_to(cr, 7.8 + i * 1.8, y + 1);
            setColour(cr, creamWhite);
            cairo_fill(cr);
        }
    }
    eyes(cr, 10, y - 2.5, 0, 2.2, p, nightBlue);
    circlePath(cr, 16, y, 14.5);
    setColour(cr, iceBlue, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    shine(cr, 8, y - 10, 1.6);
}

// 11 Star mote: a five-pointed mote of the starlit water; roused, it spins a ring of light.
void starMote(cairo_t* cr, const Pose& p) {
    double y = 16 + p.bob();
    double turn = p.t / 5 + p.open * 0.1;
    if (p.open > 0.1) {
        circlePath(cr, 16, y, 8 + 5 * p.open);
        setColour(cr, iceBlue, 0.8 * p.open);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    glow(cr, 16, y, 11, creamWhite, 0.35);
    starPath(cr, 16, y, 5, 11, 5, turn);
    body(cr, 16, y, 11, creamWhite, goldLight, gold);
    eyes(cr, 16, y + 0.5, 2.6, 1.5, p, steelBlue);
}

// 12 Gear bot: a brass cogwheel of the belfry with a lens eye; roused, its teeth spin out.
void gearBot(cairo_t* cr, const Pose& p) {
    double y = 16 + p.bob() * 0.5;
    double turn = p.t / 8 + p.open * 0.25;
    int teeth = 8;
    double outer = 11.5 + 1.5 * p.open;
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; i++) {
        double a = (turn + i / (4.0 * teeth)) * 2 * pi;
        double r = (i % 4 == 1 || i % 4 == 2) ? outer : 9;
        if (i == 0) cairo_move_to(cr, 16 + std::cos(a) * r, y + std::sin(a) * r);
        else cairo_line_to(cr, 16 + std::cos(a) * r, y + std::sin(a) * r);
    }
    cairo_close_path(cr);
    body(cr, 16, y, 12, goldLight, gold, goldDeep);
    circlePath(cr, 16, y, 6);
    body(cr, 16, y, 6, steelBlue, slate, nightDeep, 1.0);
    if (p.hurt) {
        eyes(cr, 16, y, 0, 2.5, p);
    } else {
        circlePath(cr, 16, y, 3.4);
        setColour(cr, mixRgb(teal, roseRed, p.open));
        cairo_fill(cr);
        circlePath(cr, 15, y - 1, 1.1);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    }
}

// 13 Bell wraith: a swinging brass bell of the towers; roused, its clapper rings out.
void bellWraith(cairo_t* cr, const Pose& p) {
    double swing = std::sin(p.t * 2 * pi) * (0.12 + 0.15 * p.open);
    cairo_save(cr);
    cairo_translate(cr, 16, 5);
    cairo_rotate(cr, swing);
    cairo_translate(cr, -16, -5);
    cairo_move_to(cr, 16, 3);
    cairo_line_to(cr, 16, 6);
    ink(cr, 2.0);
    cairo_move_to(cr, 9, 21);
    cairo_curve_to(cr, 9, 8, 11, 5, 16, 5);
    cairo_curve_to(cr, 21, 5, 23, 8, 23, 21);
    cairo_line_to(cr, 26, 24);
    cairo_line_to(cr, 6, 24);
    cairo_close_path(cr);
    body(cr, 16, 14, 12, goldLight, hexRgb(0xD89A38), goldDeep);
    circlePath(cr, 16 + swing * 12, 25 + p.open, 2.6);
    body(cr, 16, 25, 2.6, steelBlue, slate, nightDeep, 1.0);
    eyes(cr, 16, 15, 3.2, 1.6, p);
    cairo_restore(cr);
    if (p.open > 0.4 && !p.hurt) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, 16, 17, 13 + p.open * 2, side > 0 ? -0.5 : pi - 0.5, side > 0 ? 0.5 : pi + 0.5);
            setColour(cr, goldLight, 0.8);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
    }
}

// 14 Frost shard: a crystal of the frozen peaks; roused, it splits into a crown of spikes.
void frostShard(cairo_t* cr, const Pose& p) {
    double y = 16 + p.bob();
    for (int i = 0; i < 4; i++) {
        double a = i * pi / 2 + pi / 4 + p.t * 0.3;
        double reach = 5 + 7 * p.open;
        double sx = 16 + std::cos(a) * reach, sy = y + std::sin(a) * reach;
        if (p.open < 0.1) continue;
        cairo_move_to(cr, sx + std::cos(a) * 5, sy + std::sin(a) * 5);
        cairo_line_to(cr, sx + std::cos(a + pi / 2) * 2, sy + std::sin(a + pi / 2) * 2);
        cairo_line_to(cr, sx - std::cos(a) * 2, sy - std::sin(a) * 2);
        cairo_line_to(cr, sx - std::cos(a + pi / 2) * 2, sy - std::sin(a + pi / 2) * 2);
        cairo_close_path(cr);
        body(cr, sx, sy, 5, creamWhite, iceBlue, steelBlue, 1.0);
    }
    cairo_move_to(cr, 16, y - 13);
    cairo_line_to(cr, 23, y - 2);
    cairo_line_to(cr, 16, y + 13);
    cairo_line_to(cr, 9, y - 2);
    cairo_close_path(cr);
    body(cr, 16, y, 12, creamWhite, iceBlue, hexRgb(0x6F8FC8));
    cairo_move_to(cr, 16, y - 13);
    cairo_line_to(cr, 16, y + 13);
    setColour(cr, creamWhite, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    eyes(cr, 16, y, 3, 1.6, p, steelBlue);
}

// 15 Gate eye: a violet rune sentinel of the citadel and the void; roused, its lids open wide.
void gateEye(cairo_t* cr, const Pose& p) {
    double y = 16 + p.bob();
    double turn = p.t / 6;
    for (int i = 0; i < 6; i++) {
        double a = (turn + i / 6.0) * 2 * pi;
        double r = 12.5;
        starPath(cr, 16 + std::cos(a) * r, y + std::sin(a) * r, 4, 2.4, 0.9, 0);
        setColour(cr, hexRgb(0xE060D0));
        cairo_fill(cr);
    }
    ellipsePath(cr, 16, y, 11, 8.5);
    body(cr, 16, y, 11, hexRgb(0xC8A0FF), duskViolet, nightDeep);
    double lid = 2.5 + 4.5 * p.open;
    ellipsePath(cr, 16, y, 7.5, lid);
    setColour(cr, creamWhite);
    cairo_fill_preserve(cr);
    ink(cr, 1.0);
    if (p.hurt) {
        cairo_move_to(cr, 12, y - 2);
        cairo_line_to(cr, 20, y + 2);
        cairo_move_to(cr, 20, y - 2);
        cairo_line_to(cr, 12, y + 2);
        ink(cr, 1.4);
    } else {
        double look = std::sin(p.t * 2 * pi) * 1.5;
        circlePath(cr, 16 + look, y, std::min(lid, 3.6));
        setColour(cr, p.open > 0.5 ? hexRgb(0xFF3070) : teal);
        cairo_fill(cr);
        circlePath(cr, 16 + look, y, 1.4);
        setColour(cr, inkColour);
        cairo_fill(cr);
    }
}

using Design = void (*)(cairo_t*, const Pose&);
const Design designs[16] = {sprout,  petalBee,   roadLantern, duskCrow,   coinBeetle, blossomSprite,
                            capShroom, poolJelly, emberImp,  basaltHead, bubbleFish, starMote,
                            gearBot, bellWraith, frostShard, gateEye};

Pose poseOf(int row) {
    if (row < 4) return Pose{row / 4.0, 0, false, 0};
    if (row < 8) return Pose{(row - 4) / 4.0, (row - 3) / 4.0, false, 0};
    if (row < 12) return Pose{(row - 8) / 4.0, 1, false, 0};
    return Pose{0.1 * (row - 12), 0.5, true, row - 12};
}

Picture cell(int design, int row) {
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.cr;
    Pose pose = poseOf(row);
    if (pose.hurt) {
        // Knocked about: jolted sideways and tipped, then a flash over the whole body.
        double jolt[4] = {-1.5, 1.5, -0.8, 0.8};
        cairo_translate(cr, 16 + jolt[pose.hurtStep], 17);
        cairo_rotate(cr, jolt[pose.hurtStep] * 0.08);
        cairo_scale(cr, 1.06, 0.92);
        cairo_translate(cr, -16, -16);
    }
    designs[design](cr, pose);
    if (pose.hurt) {
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        setColour(cr, pose.hurtStep % 2 ? creamWhite : roseRed, pose.hurtStep % 2 ? 0.55 : 0.35);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    FinishOptions finish;
    finish.threshold = 0.45;
    return finishCanvas(canvas, finish);
}

} // namespace

int buildEnemyBodies(BuildContext& context) {
    Picture sheet = pictureBlank(512, 512);
    for (int d = 0; d < 16; d++)
        for (int row = 0; row < 16; row++) pictureBlit(sheet, cell(d, row), 32 * d, 32 * row);
    return writePicture(context, "2/action/enemy/enemy.gif", sheet, true);
}
