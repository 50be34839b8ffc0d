// 4/back.png: the configuration tool's backgrounds, one for each day of the week.
//
// 1024×512 pixels, 4 × 2 cells of 256×256; the cell of day d (0 Sunday … 6 Saturday) is at
// ((d AND 3) × 256, (d AND NOT 3) × 64), so Sunday is the top-left cell and the bottom-right
// cell is never shown (left transparent). Each day pictures the element its Japanese name
// carries (sun, moon, fire, water, wood, gold, earth) under the two glass plates the screen's
// lettering sits on, with the day's name along the bottom edge. Copied opaquely.
#include <cmath>
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_config.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"

namespace {

const int cell = 256;
const double pi = 3.14159265358979323846;

void sunday(Canvas& c, Rng& rng) { // 日: the sun rising over green hills
    cairo_t* cr = c.cr;
    skyGradient(c, {hexRgb(0x3C6FC4), hexRgb(0x7FB2E8), hexRgb(0xFFD9A0), hexRgb(0xFFB36B)}, 200);
    for (int i = 0; i < 16; i++) { // rays
        double a = i * pi / 8 + 0.1;
        cairo_move_to(cr, 190, 150);
        cairo_arc(cr, 190, 150, 260, a, a + 0.09);
        cairo_close_path(cr);
        setColour(cr, goldLight, 0.16);
        cairo_fill(cr);
    }
    glow(cr, 190, 150, 90, goldLight, 0.9);
    setRadial(cr, 185, 145, 0, 30, {{0, creamWhite}, {0.6, goldLight}, {1, gold}});
    circlePath(cr, 190, 150, 28);
    cairo_fill(cr);
    cloudBand(c, rng, 70, 26, creamWhite, 0.55);
    cloudBand(c, rng, 118, 20, creamWhite, 0.4);
    ridge(c, rng, 190, 40, 0.3, hexRgb(0x6FBF73), hexRgb(0x3F8F55), goldLight, 0.6);
    ridge(c, rng, 222, 30, 0.25, leafGreen, leafDeep, goldLight, 0.4);
}

void monday(Canvas& c, Rng& rng) { // 月: the full moon over still water
    cairo_t* cr = c.cr;
    skyGradient(c, {nightDeep, nightBlue, hexRgb(0x33407A)}, 170);
    starfield(cr, rng, 110, 0, 0, cell, 160, creamWhite, true);
    moon(cr, 170, 70, 30, iceBlue, hexRgb(0x6C7FD0));
    ridge(c, rng, 168, 26, 0.5, hexRgb(0x222A5C), hexRgb(0x161B40), iceBlue, 0.35);
    water(c, rng, 172, nightDeep, hexRgb(0x25306A), iceBlue);
    // The moon's path on the water.
    for (int i = 0; i < 14; i++) {
        double y = 178 + i * 5.5, w = 10 + i * 2.2 + rng.range(-3, 3);
        setColour(cr, iceBlue, 0.5 - i * 0.03);
        cairo_rectangle(cr, 170 - w / 2 + rng.range(-4, 4), y, w, 1.6);
        cairo_fill(cr);
    }
}

void tuesday(Canvas& c, Rng& rng) { // 火: a volcano under a burning dusk
    cairo_t* cr = c.cr;
    skyGradient(c, {hexRgb(0x2A0E2E), hexRgb(0x7A1E3A), roseRed, emberOrange}, 210);
    cloudBand(c, rng, 60, 30, hexRgb(0x3A1230), 0.6);
    // The cone, its crater glowing.
    cairo_move_to(cr, 40, 256);
    cairo_curve_to(cr, 90, 200, 110, 140, 122, 118);
    cairo_line_to(cr, 150, 118);
    cairo_curve_to(cr, 165, 140, 190, 200, 246, 256);
    cairo_close_path(cr);
    setLinear(cr, 0, 118, 0, 256, {{0, hexRgb(0x3B1A2A)}, {1, hexRgb(0x1C0E1C)}});
    cairo_fill(cr);
    glow(cr, 136, 118, 46, emberOrange, 0.85);
    for (int i = 0; i < 5; i++) { // lava down the flank
        double x = 128 + i * 4 + rng.range(-2, 2);
        cairo_move_to(cr, x, 120);
        cairo_curve_to(cr, x - 6 + rng.range(-8, 8), 160, x + rng.range(-20, 20), 200, x + rng.range(-40, 40),
                       256);
        setColour(cr, i & 1 ? gold : emberOrange, 0.7);
        cairo_set_line_width(cr, 2.2 - i * 0.2);
        cairo_stroke(cr);
    }
    motes(cr, rng, 30, 60, 20, 150, 120, emberOrange, 0.6);
    ridge(c, rng, 236, 18, 0.7, hexRgb(0x24101E), inkColour, emberOrange, 0.5);
}

void wednesday(Canvas& c, Rng& rng) { // 水: under the sea, light from above
    cairo_t* cr = c.cr;
    skyGradient(c, {hexRgb(0x5FD3E8), hexRgb(0x1E8FB8), hexRgb(0x125A8C), hexRgb(0x0B2E5C)}, 256);
    for (int i = 0; i < 7; i++) { // shafts of light
        double x = 20 + i * 36 + rng.range(-10, 10), w = rng.range(8, 18);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w, 0);
        cairo_line_to(cr, x + w + 50, 256);
        cairo_line_to(cr, x + 30, 256);
        cairo_close_path(cr);
        setLinear(cr, 0, 0, 0, 256, {{0, creamWhite, 0.22}, {1, creamWhite, 0}});
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; i++) { // weed swaying from the floor
        double x = rng.range(0, cell);
        cairo_move_to(cr, x, 260);
        cairo_curve_to(cr, x - 14, 220, x + 14, 200, x + rng.range(-10, 10), 150 + rng.range(0, 40));
        setColour(cr, hexRgb(0x1F7A6A), 0.85);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 26; i++) { // bubbles
        double x = rng.range(0, cell), y = rng.range(0, 250), r = rng.range(1.5, 5);
        circlePath(cr, x, y, r);
        setColour(cr, iceBlue, 0.18);
        cairo_fill_preserve(cr);
        setColour(cr, creamWhite, 0.55);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    ridge(c, rng, 240, 16, 0.4, hexRgb(0x16466A), hexRgb(0x0B2440), tealLight, 0.3);
}

void conifer(cairo_t* cr, double x, double baseY, double height, Rgb colour) {
    for (int tier = 0; tier < 3; tier++) {
        double top = baseY - height + tier * height * 0.25, bottom = top + height * 0.5;
        double half = height * (0.18 + tier * 0.07);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, bottom);
        cairo_line_to(cr, x - half, bottom);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, x - height * 0.03, baseY - height * 0.1, height * 0.06, height * 0.12);
    setColour(cr, colour);
    cairo_fill(cr);
}

void thursday(Canvas& c, Rng& rng) { // 木: a forest in soft morning haze
    cairo_t* cr = c.cr;
    skyGradient(c, {hexRgb(0xCFEBD0), hexRgb(0x8FCB98), hexRgb(0x4E9A68)}, 230);
    glow(cr, 60, 40, 110, creamWhite, 0.6);
    const Rgb rows[3] = {hexRgb(0x7DB88A), hexRgb(0x3F8A5A), hexRgb(0x1E5538)};
    for (int row = 0; row < 3; row++) {
        double baseY = 170 + row * 38, height = 70 + row * 30;
        for (double x = rng.range(-20, 0); x < cell + 30; x += rng.range(22, 40) + row * 6)
            conifer(cr, x, baseY + rng.range(-6, 6), height * rng.range(0.75, 1.1), rows[row]);
    }
    setColour(cr, hexRgb(0x163F2A));
    cairo_rectangle(cr, 0, 246, cell, 10);
    cairo_fill(cr);
    motes(cr, rng, 18, 0, 120, cell, 130, hexRgb(0xE8FF9A), 0.55);
}

void friday(Canvas& c, Rng& rng) { // 金: a golden evening over the city
    cairo_t* cr = c.cr;
    skyGradient(c, {hexRgb(0x3A2458), hexRgb(0xB0507A), gold, goldLight}, 200);
    glow(cr, 128, 190, 120, goldLight, 0.7);
    starfield(cr, rng, 30, 0, 0, cell, 70, creamWhite, true);
    skyline(c, rng, 236, 90, hexRgb(0x3A2040), goldLight);
    for (int i = 0; i < 10; i++)
        glint(cr, rng.range(10, 246), rng.range(20, 150), rng.range(3, 7), goldLight, 0.8);
    setLinear(cr, 0, 236, 0, 256, {{0, hexRgb(0x5A3048)}, {1, hexRgb(0x2A1630)}});
    cairo_rectangle(cr, 0, 236, cell, 20);
    cairo_fill(cr);
}

void saturday(Canvas& c, Rng& rng) { // 土: dunes and mesas at twilight
    cairo_t* cr = c.cr;
    skyGradient(c, {hexRgb(0x24204E), duskViolet, hexRgb(0xE08A6A), hexRgb(0xF2C48A)}, 190);
    starfield(cr, rng, 50, 0, 0, cell, 90, creamWhite, true);
    // Two mesas on the horizon.
    const double mesas[2][3] = {{40, 150, 46}, {190, 160, 34}};
    for (const auto& m : mesas) {
        cairo_move_to(cr, m[0] - m[2], 200);
        cairo_line_to(cr, m[0] - m[2] * 0.6, m[1]);
        cairo_line_to(cr, m[0] + m[2] * 0.6, m[1]);
        cairo_line_to(cr, m[0] + m[2], 200);
        cairo_close_path(cr);
        setLinear(cr, 0, m[1], 0, 200, {{0, hexRgb(0x8A4A4A)}, {1, hexRgb(0x5A2E3E)}});
        cairo_fill(cr);
    }
    ridge(c, rng, 200, 22, 0.15, hexRgb(0xC98A5A), hexRgb(0x9A5A44), goldLight, 0.5);
    ridge(c, rng, 232, 26, 0.1, hexRgb(0xA9683F), hexRgb(0x6E3A2E), goldLight, 0.4);
}

void (*const dayScenes[7])(Canvas&, Rng&) = {sunday, monday, tuesday, wednesday, thursday, friday, saturday};

// The day's name along the bottom edge, under the buttons.
void dayName(Canvas& c, FontFace* font, const std::string& name) {
    cairo_t* cr = c.cr;
    setLinear(cr, 0, 228, 0, 256, {{0, inkColour, 0}, {1, inkColour, 0.55}});
    cairo_rectangle(cr, 0, 228, cell, 28);
    cairo_fill(cr);
    toolCaption(cr, font, 12, 128, 249, name, 200, true, creamWhite);
}

} // namespace

int buildConfigBackgrounds(BuildContext& context) {
    FontFace* font = fontOpen(fontJapanese);
    if (font == nullptr) return 1;
    Canvas sheet(4 * cell, 2 * cell);
    for (int day = 0; day < 7; day++) {
        Canvas c(cell, cell);
        Rng rng(0xC0F1600u + (uint32_t)day * 7919u);
        dayScenes[day](c, rng);
        vignette(c, 0.45);
        toolPlates(c.cr);
        dayName(c, font, textOf(context, "config.day" + std::to_string(day)));
        cairo_surface_flush(c.surface);
        cairo_set_source_surface(sheet.cr, c.surface, (day & 3) * cell, (day & ~3) * (cell / 4));
        cairo_paint(sheet.cr);
    }
    return writeRgbaPicture(context, "4/back.png", sheet, 4 * cell, 2 * cell);
}
