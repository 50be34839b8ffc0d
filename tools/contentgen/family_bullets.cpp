// 2/action/bullet/bullet.gif (2048×896, keyed) and 2/action/bullet/bulleteffect.gif (512×256, keyed).
//
// bullet.gif: every size class in eight colour columns k at the positions the game cuts
// (combat/bullet_sprites.h): 8-, 16-, 32-, 64-, 128- and 256-pixel squares, upright or drawn to be
// turned (pointing right, +x, which the rotation maps onto the direction of travel), the additive
// glows of classes 59, 60 and 63, and the 128×4 and 64×4 strips of classes 61 and 62. Every sprite
// has a cream core, a body of its colour and a dark rim of its own hue, so it reads against every
// stage; each size class has its own shape.
// Colours: 0 red, 1 orange, 2 gold, 3 green, 4 teal, 5 blue, 6 violet, 7 white.
//
// bulleteffect.gif: rings 64×64 at (64a, 64b), b 0..1 (two flicker frames); sparks 32×32 at
// (32a, 128 | 160 | 192); fragments and blooms 32×32 at (32a, 224); the small flash 64×64 at
// (256, 128) and the large one 128×128 at (384, 128); the pulse 32×32 at (320, 160); debris 16×16
// at (256 + 16a, 192 + 16f), f 0..3; glints 8×8 at (320 + 8a, 128 + 8f), f 0..3.
#include <cmath>

#include "combat/bullet_sprites.h"
#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;

struct Hue {
    Rgb light, main, deep, rim;
};
const Hue hues[8] = {
    {hexRgb(0xFFB3BF), roseRed, hexRgb(0xB0203C), hexRgb(0x4A0818)},
    {hexRgb(0xFFD0A8), emberOrange, hexRgb(0xC0501A), hexRgb(0x4E1A06)},
    {goldLight, gold, goldDeep, hexRgb(0x4A2A06)},
    {hexRgb(0xC8F5C0), leafGreen, leafDeep, hexRgb(0x0C3018)},
    {tealLight, teal, tealDeep, hexRgb(0x06343A)},
    {iceBlue, hexRgb(0x5B8CFF), hexRgb(0x2A3FB0), hexRgb(0x0E1450)},
    {hexRgb(0xE2C8FF), hexRgb(0xA070F0), hexRgb(0x5A2AA8), hexRgb(0x260A50)},
    {creamWhite, hexRgb(0xD8DCEC), hexRgb(0x8A90B0), hexRgb(0x2A2C48)},
};

enum Shape {
    Orb,       // round body, cream core
    RingOrb,   // a bright ring round a dark heart
    Bubble,    // orb with a large highlight and a second rim
    Star,      // n-point star (n in `points`)
    Gem,       // upright diamond
    Flower,    // petals round a core
    Sun,       // orb with a crown of spikes
    Bomb,      // orb with a banded shell
    Rice,      // ellipse along +x
    Needle,    // long thin ellipse
    Dart,      // kunai: pointed head, narrow tail
    Arrow,     // arrowhead
    Drop,      // round head forward, pointed tail
    Crystal,   // long diamond
    Shuriken,  // four curved blades
    Shell,     // broad finned arrowhead
    Knife,     // blade with a guard
    Wheel,     // star in a ring
    GlowLong,  // additive: an elongated glow
    GlowRound, // additive: a round glow
    Strip,     // keyed strip
    StripGlow, // additive strip
};

// Shape and size of each class: extent is the fraction of the half edge the shape reaches
// (rim included), aspect the width across the direction of travel for turned shapes.
struct ClassLook {
    Shape shape;
    double extent;
    double aspect;
    int points;
};
const ClassLook looks[64] = {
    {Orb, 0.8, 1, 0},        {Orb, 0.9, 1, 0},       {Orb, 0.98, 1, 0},       {Orb, 0.66, 1, 0},
    {RingOrb, 0.84, 1, 0},   {Orb, 0.94, 1, 0},      {Star, 0.98, 1, 5},      {Gem, 0.98, 1, 0},
    {Bubble, 0.98, 1, 0},    {Orb, 0.72, 1, 0},      {RingOrb, 0.8, 1, 0},    {Orb, 0.86, 1, 0},
    {Bubble, 0.92, 1, 0},    {Star, 0.98, 1, 6},     {Orb, 0.98, 1, 0},       {Orb, 0.84, 1, 0},
    {Star, 0.98, 1, 8},      {RingOrb, 0.9, 1, 0},   {Flower, 0.96, 1, 0},    {Orb, 0.8, 1, 0},
    {Sun, 0.98, 1, 12},      {Bomb, 0.92, 1, 0},     {Orb, 0.86, 1, 0},       {Needle, 0.98, 0.34, 0},
    {Rice, 0.98, 0.55, 0},   {Dart, 0.98, 0.6, 0},   {Arrow, 0.98, 0.8, 0},   {Drop, 0.98, 0.7, 0},
    {Rice, 0.98, 0.78, 0},   {Rice, 0.9, 0.55, 0},   {Dart, 0.98, 0.5, 0},    {Arrow, 0.96, 0.8, 0},
    {Needle, 0.98, 0.3, 0},  {Drop, 0.96, 0.66, 0},  {Crystal, 0.98, 0.5, 0}, {Shuriken, 0.98, 1, 4},
    {Rice, 0.98, 0.8, 0},    {Dart, 0.98, 0.7, 0},   {Shell, 0.96, 0.9, 0},   {Needle, 0.98, 0.2, 0},
    {Knife, 0.98, 0.3, 0},   {Rice, 0.92, 0.6, 0},   {Knife, 0.98, 0.42, 0},  {Shell, 0.98, 0.92, 0},
    {Needle, 0.96, 0.16, 0}, {Dart, 0.96, 0.45, 0},  {Wheel, 0.98, 1, 8},     {Drop, 0.96, 0.62, 0},
    {Crystal, 0.98, 0.46, 0}, {Arrow, 0.96, 0.74, 0}, {Shuriken, 0.98, 1, 4}, {Rice, 0.98, 0.78, 0},
    {Dart, 0.98, 0.6, 0},    {Arrow, 0.94, 0.84, 0}, {Crystal, 0.98, 0.5, 0}, {Shuriken, 0.96, 1, 4},
    {Wheel, 0.96, 1, 6},     {Drop, 0.94, 0.64, 0},  {Dart, 0.98, 0.56, 0},   {GlowLong, 1, 0.5, 0},
    {GlowRound, 1, 1, 0},    {Strip, 1, 1, 0},       {StripGlow, 1, 1, 0},    {GlowRound, 1, 1, 0},
};

// The body gradient of a round shape: cream core, the hue, its deep shade at the edge. Tiny
// sprites keep a larger cream core so that they still read as bright points.
void bodyRadial(cairo_t* cr, double cx, double cy, double r, const Hue& h) {
    if (r < 4) {
        setRadial(cr, cx, cy, 0, r * 1.05, {{0, creamWhite}, {0.45, h.light}, {1, h.main}});
        return;
    }
    setRadial(cr, cx - r * 0.25, cy - r * 0.25, 0, r * 1.1,
              {{0, creamWhite}, {0.32, h.light}, {0.7, h.main}, {1, h.deep}});
}

// Fills the current path with the body and a rim outside it of width rim.
void rimmedFill(cairo_t* cr, double rim, const Hue& h) {
    setColour(cr, h.rim);
    cairo_set_line_width(cr, 2 * rim);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

double rimWidth(double r) {
    return std::max(0.8, std::min(3.0, r * 0.18));
}

void roundShape(cairo_t* cr, double c, double r, const ClassLook& look, const Hue& h) {
    double rim = rimWidth(r), body = r - rim;
    switch (look.shape) {
    case Star:
    case Sun:
    case Flower: {
        if (look.shape == Star) starPath(cr, c, c, look.points, body, body * 0.5, 0);
        if (look.shape == Sun) starPath(cr, c, c, look.points, body, body * 0.72, 0);
        if (look.shape == Flower) {
            for (int i = 0; i < 6; i++) {
                double a = i * pi / 3;
                circlePath(cr, c + std::cos(a) * body * 0.55, c + std::sin(a) * body * 0.55, body * 0.45);
            }
        }
        rimmedFill(cr, rim, h);
        if (look.shape == Sun) {
            starPath(cr, c, c, look.points, body, body * 0.72, 0);
            setRadial(cr, c, c, body * 0.6, body, {{0, h.light}, {0.5, h.main}, {1, h.deep}});
            cairo_fill(cr);
        }
        if (look.shape == Star) starPath(cr, c, c, look.points, body, body * 0.5, 0);
        else circlePath(cr, c, c, body * (look.shape == Sun ? 0.72 : 0.95));
        bodyRadial(cr, c, c, body, h);
        cairo_fill(cr);
        if (look.shape != Star) {
            circlePath(cr, c, c, body * 0.42);
            setRadial(cr, c, c, 0, body * 0.42, {{0, creamWhite}, {1, h.light}});
            cairo_fill(cr);
        }
        return;
    }
    case Gem:
        polygonPath(cr, c, c, 4, body, 0);
        rimmedFill(cr, rim, h);
        polygonPath(cr, c, c, 4, body, 0);
        setLinear(cr, c - body, c - body, c + body, c + body, {{0, creamWhite}, {0.45, h.light}, {1, h.deep}});
        cairo_fill(cr);
        return;
    default:
        break;
    }
    circlePath(cr, c, c, body);
    rimmedFill(cr, rim, h);
    circlePath(cr, c, c, body);
    if (look.shape == RingOrb) {
        setRadial(cr, c, c, 0, body, {{0, h.deep}, {0.42, h.deep}, {0.62, creamWhite}, {0.8, h.main}, {1, h.deep}});
        cairo_fill(cr);
        circlePath(cr, c, c, body * 0.3);
        setColour(cr, h.light);
        cairo_fill(cr);
        return;
    }
    bodyRadial(cr, c, c, body, h);
    cairo_fill(cr);
    if (look.shape == Bomb) {
        for (int i = 1; i <= 2; i++) {
            circlePath(cr, c, c, body * (0.55 + 0.2 * i));
            setColour(cr, h.deep, 0.8);
            cairo_set_line_width(cr, std::max(1.0, body * 0.05));
            cairo_stroke(cr);
        }
    }
    if (look.shape == Bubble) {
        circlePath(cr, c, c, body * 0.72);
        setColour(cr, h.deep, 0.7);
        cairo_set_line_width(cr, std::max(0.8, body * 0.08));
        cairo_stroke(cr);
    }
    if (r >= 6) {
        // A small highlight on the upper left.
        cairo_save(cr);
        cairo_translate(cr, c - body * 0.35, c - body * 0.38);
        cairo_scale(cr, 1, 0.65);
        circlePath(cr, 0, 0, body * 0.22);
        cairo_restore(cr);
        setColour(cr, creamWhite, 0.85);
        cairo_fill(cr);
    }
}

// A turned shape's outline along +x: length half-extent L, half-width W.
void turnedPath(cairo_t* cr, Shape shape, double c, double L, double W, int points) {
    switch (shape) {
    case Rice:
    case Needle:
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, L, W);
        cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
        cairo_restore(cr);
        return;
    case Dart:
        cairo_move_to(cr, c + L, c);
        cairo_curve_to(cr, c + L * 0.3, c - W, c - L * 0.2, c - W, c - L * 0.55, c - W * 0.3);
        cairo_line_to(cr, c - L, c - W * 0.55);
        cairo_line_to(cr, c - L * 0.8, c);
        cairo_line_to(cr, c - L, c + W * 0.55);
        cairo_line_to(cr, c - L * 0.55, c + W * 0.3);
        cairo_curve_to(cr, c - L * 0.2, c + W, c + L * 0.3, c + W, c + L, c);
        cairo_close_path(cr);
        return;
    case Arrow:
        cairo_move_to(cr, c + L, c);
        cairo_line_to(cr, c - L, c - W);
        cairo_line_to(cr, c - L * 0.45, c);
        cairo_line_to(cr, c - L, c + W);
        cairo_close_path(cr);
        return;
    case Shell:
        cairo_move_to(cr, c + L, c);
        cairo_curve_to(cr, c + L * 0.2, c - W * 0.9, c - L * 0.5, c - W, c - L, c - W);
        cairo_line_to(cr, c - L * 0.6, c);
        cairo_line_to(cr, c - L, c + W);
        cairo_curve_to(cr, c - L * 0.5, c + W, c + L * 0.2, c + W * 0.9, c + L, c);
        cairo_close_path(cr);
        return;
    case Drop:
        cairo_move_to(cr, c - L, c);
        cairo_curve_to(cr, c - L * 0.2, c - W * 0.3, c + L * 0.1, c - W, c + L - W, c - W);
        cairo_arc(cr, c + L - W, c, W, -pi / 2, pi / 2);
        cairo_curve_to(cr, c + L * 0.1, c + W, c - L * 0.2, c + W * 0.3, c - L, c);
        cairo_close_path(cr);
        return;
    case Crystal:
        cairo_move_to(cr, c + L, c);
        cairo_line_to(cr, c + L * 0.1, c - W);
        cairo_line_to(cr, c - L, c);
        cairo_line_to(cr, c + L * 0.1, c + W);
        cairo_close_path(cr);
        return;
    case Knife:
        cairo_move_to(cr, c + L, c);
        cairo_line_to(cr, c - L * 0.2, c - W);
        cairo_line_to(cr, c - L * 0.32, c - W * 1.35);
        cairo_line_to(cr, c - L * 0.45, c - W * 1.35);
        cairo_line_to(cr, c - L * 0.45, c - W * 0.5);
        cairo_line_to(cr, c - L, c - W * 0.5);
        cairo_line_to(cr, c - L, c + W * 0.5);
        cairo_line_to(cr, c - L * 0.45, c + W * 0.5);
        cairo_line_to(cr, c - L * 0.45, c + W * 1.35);
        cairo_line_to(cr, c - L * 0.32, c + W * 1.35);
        cairo_line_to(cr, c - L * 0.2, c + W);
        cairo_close_path(cr);
        return;
    case Shuriken:
        starPath(cr, c, c, points, L, L * 0.36, 0.06);
        return;
    default:
        return;
    }
}

void turnedShape(cairo_t* cr, double c, double r, const ClassLook& look, const Hue& h) {
    double rim = rimWidth(r * look.aspect * 1.6);
    double L = r - rim, W = std::max(1.0, (r - rim) * look.aspect);
    if (look.shape == Wheel) {
        circlePath(cr, c, c, L);
        rimmedFill(cr, rim, h);
        circlePath(cr, c, c, L);
        setRadial(cr, c, c, L * 0.5, L, {{0, h.main}, {1, h.deep}});
        cairo_fill(cr);
        starPath(cr, c, c, look.points, L * 0.92, L * 0.45, 0);
        setRadial(cr, c, c, 0, L * 0.92, {{0, creamWhite}, {0.55, h.light}, {1, h.main}});
        cairo_fill(cr);
        circlePath(cr, c, c, L * 0.25);
        setColour(cr, creamWhite);
        cairo_fill(cr);
        return;
    }
    turnedPath(cr, look.shape, c, L, W, look.points);
    rimmedFill(cr, rim, h);
    turnedPath(cr, look.shape, c, L, W, look.points);
    if (look.shape == Shuriken) {
        bodyRadial(cr, c, c, L, h);
    } else {
        // Light runs along the middle of the shape, the hue to its edges.
        setLinear(cr, 0, c - W, 0, c + W,
                  {{0, h.deep}, {0.3, h.main}, {0.5, creamWhite}, {0.7, h.main}, {1, h.deep}});
    }
    cairo_fill(cr);
    if (look.shape == Shuriken) {
        circlePath(cr, c, c, L * 0.18);
        setColour(cr, h.rim);
        cairo_fill(cr);
    }
}

// Additive glows: black adds nothing, so they fade to black instead of a rim.
void glowShape(cairo_t* cr, int w, int hgt, const ClassLook& look, const Hue& h) {
    double cx = w / 2.0, cy = hgt / 2.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (look.shape == GlowLong) cairo_scale(cr, 1, look.aspect);
    if (look.shape == StripGlow) cairo_scale(cr, 1, hgt / (double)w);
    double r = w / 2.0;
    circlePath(cr, 0, 0, r);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, cx, cy);
    double sy = look.shape == GlowLong ? look.aspect : (look.shape == StripGlow ? hgt / (double)w : 1);
    cairo_matrix_scale(&m, 1, sy);
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_matrix_invert(&m);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.25, h.light.r, h.light.g, h.light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, h.main.r * 0.8, h.main.g * 0.8, h.main.b * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 1, h.deep.r * 0.15, h.deep.g * 0.15, h.deep.b * 0.15);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The keyed 128×4 strip: a bright line with dark ends and edges.
void stripShape(cairo_t* cr, int w, int hgt, const Hue& h) {
    roundedRectPath(cr, 0.5, 0, w - 1, hgt, hgt / 2.0);
    setColour(cr, h.rim);
    cairo_fill(cr);
    roundedRectPath(cr, 2, 1, w - 4, hgt - 2, (hgt - 2) / 2.0);
    setLinear(cr, 0, 0, w, 0, {{0, h.main}, {0.2, h.light}, {0.5, creamWhite}, {0.8, h.light}, {1, h.main}});
    cairo_fill(cr);
}

Picture bulletPicture(int32_t sizeClass, int k, const BulletSprite& s) {
    const ClassLook& look = looks[sizeClass];
    const Hue& h = hues[k];
    Canvas canvas(s.w, s.h);
    FinishOptions finish;
    finish.matte = h.rim;
    bool glow = look.shape == GlowLong || look.shape == GlowRound || look.shape == StripGlow;
    if (glow) {
        glowShape(canvas.cr, s.w, s.h, look, h);
        finish.matte = hexRgb(0x000000);
        finish.threshold = 0.1;
    } else if (look.shape == Strip) {
        stripShape(canvas.cr, s.w, s.h, h);
    } else {
        double c = s.w / 2.0, r = c * look.extent;
        if (s.mode == BulletUpright)
            roundShape(canvas.cr, c, r, look, h);
        else
            turnedShape(canvas.cr, c, r, look, h);
    }
    return finishCanvas(canvas, finish);
}

int buildBulletSheet(BuildContext& context) {
    Picture sheet = pictureBlank(2048, 896);
    for (int32_t c = 0; c < 64; c++) {
        for (int k = 0; k < 8; k++) {
            BulletSprite s;
            if (!bulletSprite(c, k, &s)) continue;
            pictureBlit(sheet, bulletPicture(c, k, s), s.sx, s.sy);
        }
    }
    return writePicture(context, "2/action/bullet/bullet.gif", sheet, true);
}

// --- the effect sheet ---

Picture finishEffect(const Canvas& canvas, const Hue& h) {
    FinishOptions finish;
    finish.matte = shadeRgb(h.deep, 0.6);
    finish.threshold = 0.3;
    return finishCanvas(canvas, finish);
}

Picture ringCell(const Hue& h, int frame) {
    Canvas cv(64, 64);
    cairo_t* cr = cv.cr;
    double r = frame ? 26 : 23;
    circlePath(cr, 32, 32, r);
    setColour(cr, h.deep);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColour(cr, frame ? h.light : h.main);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    setColour(cr, creamWhite, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 8; i++) {
        double a = i * pi / 4 + (frame ? pi / 8 : 0);
        starPath(cr, 32 + std::cos(a) * r, 32 + std::sin(a) * r, 4, frame ? 5 : 4, 1.3, 0);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    }
    return finishEffect(cv, h);
}

Picture sparkCell(const Hue& h, int frame) {
    Canvas cv(32, 32);
    cairo_t* cr = cv.cr;
    double size[3] = {14, 10, 6};
    glow(cr, 16, 16, size[frame] + 2, h.main, 0.8);
    starPath(cr, 16, 16, 4, size[frame], size[frame] * 0.22, frame * 0.06);
    setRadial(cr, 16, 16, 0, size[frame], {{0, creamWhite}, {0.5, h.light}, {1, h.main}});
    cairo_fill(cr);
    return finishEffect(cv, h);
}

Picture blobCell(const Hue& h) {
    Canvas cv(32, 32);
    cairo_t* cr = cv.cr;
    circlePath(cr, 16, 16, 14);
    setRadial(cr, 16, 16, 0, 14, {{0, creamWhite}, {0.35, h.light}, {0.75, h.main}, {1, h.deep, 0.6}});
    cairo_fill(cr);
    return finishEffect(cv, h);
}

Picture debrisCell(const Hue& h, int frame) {
    Canvas cv(16, 16);
    cairo_t* cr = cv.cr;
    cairo_translate(cr, 8, 8);
    cairo_rotate(cr, frame * pi / 4);
    cairo_move_to(cr, 6, 0);
    cairo_line_to(cr, -4, -4.5);
    cairo_line_to(cr, -2.5, 4);
    cairo_close_path(cr);
    setColour(cr, h.rim);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    setLinear(cr, -4, -4, 4, 4, {{0, creamWhite}, {0.5, h.light}, {1, h.main}});
    cairo_fill(cr);
    FinishOptions finish;
    finish.matte = h.rim;
    return finishCanvas(cv, finish);
}

Picture glintCell(const Hue& h, int frame) {
    Canvas cv(8, 8);
    cairo_t* cr = cv.cr;
    double size = 2.5 + frame * 0.5;
    starPath(cr, 4, 4, 4, size, 0.9, frame * 0.125);
    setColour(cr, frame & 1 ? h.light : creamWhite);
    cairo_fill(cr);
    circlePath(cr, 4, 4, 1.1);
    setColour(cr, creamWhite);
    cairo_fill(cr);
    return finishEffect(cv, h);
}

Picture flashCell(int edge) {
    Canvas cv(edge, edge);
    cairo_t* cr = cv.cr;
    double c = edge / 2.0;
    glow(cr, c, c, c * 0.9, goldLight, 0.95);
    starPath(cr, c, c, 8, c * 0.95, c * 0.2, 0);
    setRadial(cr, c, c, 0, c * 0.95, {{0, creamWhite}, {0.4, goldLight}, {1, gold, 0.8}});
    cairo_fill(cr);
    circlePath(cr, c, c, c * 0.3);
    setColour(cr, creamWhite);
    cairo_fill(cr);
    return finishEffect(cv, hues[2]);
}

Picture pulseCell() {
    Canvas cv(32, 32);
    cairo_t* cr = cv.cr;
    circlePath(cr, 16, 16, 12);
    setColour(cr, tealDeep);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColour(cr, tealLight);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setColour(cr, creamWhite);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return finishEffect(cv, hues[4]);
}

int buildBulletEffectSheet(BuildContext& context) {
    Picture sheet = pictureBlank(512, 256);
    for (int a = 0; a < 8; a++) {
        const Hue& h = hues[a];
        for (int b = 0; b < 2; b++)
            pictureBlit(sheet, ringCell(h, b), 64 * a, 64 * b);
        for (int f = 0; f < 3; f++)
            pictureBlit(sheet, sparkCell(h, f), 32 * a, 128 + 32 * f);
        pictureBlit(sheet, blobCell(h), 32 * a, 224);
        for (int f = 0; f < 4; f++) {
            pictureBlit(sheet, debrisCell(h, f), 256 + 16 * a, 192 + 16 * f);
            pictureBlit(sheet, glintCell(h, f), 320 + 8 * a, 128 + 8 * f);
        }
    }
    pictureBlit(sheet, flashCell(64), 256, 128);
    pictureBlit(sheet, flashCell(128), 384, 128);
    pictureBlit(sheet, pulseCell(), 320, 160);
    return writePicture(context, "2/action/bullet/bulleteffect.gif", sheet, true);
}

} // namespace

int buildBulletSheets(BuildContext& context) {
    if (buildBulletSheet(context) != 0) return 1;
    return buildBulletEffectSheet(context);
}
