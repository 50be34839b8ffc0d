// The option scene's two pictures.
//
// 2/optionbg.gif, 640×480, opaque (the game copies it keyed, so it holds no 0): a twilight wall of
// 15 rows of 14 empty sockets at x = 32 … 448 where the game lays its random tiles, a margin at
// the left where the dot starts (14, 238), and at the right the heading, a lantern, the panel
// behind the two volume rows (y = 320 and 352, x = 480 … 604) and the key captions. No pixel is
// pure red or pure blue: those colours belong to the tiles.
// 2/optiontool.gif, 512×64, keyed:
//   digit d (0 … 9)      (16d, 0, 16, 32)
//   music label          (160, 0, 64, 32)    "MUSIC"
//   effect label         (224, 0, 32, 32)    "SFX"
//   right cursor half    (256, 0, 128, 32)   a plate tapering to the left, rounded on the right
//   left cursor half     (384, 0, 128, 32)   its mirror
//   tile t (1 … 15)      (32t, 32, 32, 32)   1 … 5 plain, 6 … 10 with a pure red (0xF800) thorn
//                                            core, 11 … 15 with a pure blue (0x001F) glint core
//   dot                  (0, 32, 4, 4)
//   mark                 (0, 40, 32, 8)      a small gold ornament
#include <cmath>
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_records_art.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"

namespace {

const double pi = 3.14159265358979323846;

void socketWall(cairo_t* cr) {
    for (int y = 0; y < 480; y += 32)
        for (int x = 32; x <= 448; x += 32) {
            cairo_new_path(cr);
            roundedRectPath(cr, x + 1.5, y + 1.5, 29, 29, 5);
            setLinear(cr, x, y, x + 32, y + 32, {{0, hexRgb(0x241C4C), 0.85}, {1, hexRgb(0x120D2A), 0.85}});
            cairo_fill_preserve(cr);
            setColour(cr, hexRgb(0x3A2F70), 0.9);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    // The wall's frame.
    cairo_new_path(cr);
    cairo_rectangle(cr, 30, -2, 452, 484);
    setColour(cr, gold, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void lantern(cairo_t* cr, double cx, double cy) {
    glow(cr, cx, cy, 46, goldLight, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 0);
    cairo_line_to(cr, cx, cy - 22);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, cx - 11, cy - 18, 22, 34, 6);
    setLinear(cr, 0, cy - 18, 0, cy + 16, {{0, creamWhite}, {0.5, goldLight}, {1, emberOrange}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (double dy : {-22.0, 16.0}) {
        cairo_new_path(cr);
        roundedRectPath(cr, cx - 14, cy + dy, 28, 6, 2);
        fillAndOutline(cr, goldDeep, inkColour, 1.5);
    }
}

void rightPanel(cairo_t* cr, FontFace* serif, FontFace* sans) {
    moon(cr, 590, 150, 26, creamWhite, goldLight);
    lantern(cr, 528, 150);
    drawArtLabel(cr, {484, 56, 156, 56}, goldLabel(serif, 32), "OPTION");
    drawPlate(cr, {470, 304, 160, 96}, gold, 8);
    ArtLabel caption = silverLabel(sans, 11);
    caption.tracking = 1.2;
    drawArtLabel(cr, {476, 404, 160, 18}, caption, "UP DOWN  CHOOSE");
    drawArtLabel(cr, {476, 422, 160, 18}, caption, "LEFT RIGHT  VOLUME");
    drawArtLabel(cr, {476, 440, 160, 18}, caption, "X  BACK");
}

int buildOptionBackground(BuildContext& context) {
    FontFace* serif = fontOpen(fontSerifBold);
    FontFace* sans = fontOpen(fontSansBold);
    if (serif == nullptr || sans == nullptr) return 1;
    Canvas c(640, 480);
    skyGradient(c, {nightDeep, nightBlue, duskViolet, shadeRgb(duskRose, 0.7)}, 480);
    Rng rng(0x0B710Du);
    starfield(c.cr, rng, 120, 0, 0, 640, 300, creamWhite, true);
    ridge(c, rng, 430, 60, 0.6, hexRgb(0x2A1F55), hexRgb(0x160F28), tealDeep, 0.6);
    cairo_new_path(c.cr);
    cairo_rectangle(c.cr, 0, 0, 30, 480);
    setColour(c.cr, inkColour, 0.35);
    cairo_fill(c.cr);
    socketWall(c.cr);
    rightPanel(c.cr, serif, sans);
    vignette(c, 0.35);
    FinishOptions opaque;
    opaque.keyed = false;
    return writePicture(context, "2/optionbg.gif", finishCanvas(c, opaque), false);
}

void cursorHalf(cairo_t* cr, double x, bool roundRight) {
    // A dark teal plate 124 wide and 26 tall, rounded at its outer end and cut square at the
    // inner one: the two halves overlap into one plate that widens and narrows around the row.
    double y = 3, h = 26, w = 124;
    double left = roundRight ? x + 2 : x + 2, right = left + w, r = 12;
    cairo_new_path(cr);
    if (roundRight) {
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right - r, y);
        cairo_arc(cr, right - r, y + r + 1, r + 1, -pi / 2, pi / 2);
        cairo_line_to(cr, left, y + h);
    } else {
        cairo_move_to(cr, right, y);
        cairo_line_to(cr, left + r, y);
        cairo_arc_negative(cr, left + r, y + r + 1, r + 1, -pi / 2, -3 * pi / 2);
        cairo_line_to(cr, right, y + h);
    }
    cairo_close_path(cr);
    setLinear(cr, 0, y, 0, y + h,
              {{0, shadeRgb(tealDeep, 1.25)}, {0.5, tealDeep}, {1, shadeRgb(tealDeep, 0.55)}});
    cairo_fill_preserve(cr);
    setColour(cr, teal);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    double tip = roundRight ? right - 7 : left + 7;
    glint(cr, tip, y + h / 2, 6, tealLight, 0.95);
}

// The tile's body: a bevelled gem block, lit from the upper left.
void tileBody(cairo_t* cr, double x, double y, Rgb light, Rgb dark, int shape) {
    cairo_new_path(cr);
    if (shape == 0)
        roundedRectPath(cr, x + 2, y + 2, 28, 28, 6);
    else if (shape == 1)
        polygonPath(cr, x + 16, y + 16, 6, 15, pi / 6);
    else
        polygonPath(cr, x + 16, y + 16, 4, 15.5, 0);
    setLinear(cr, x, y, x + 32, y + 32, {{0, light}, {1, dark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circlePath(cr, x + 11, y + 10, 3);
    setColour(cr, creamWhite, 0.7);
    cairo_fill(cr);
}

void drawTiles(cairo_t* cr) {
    const Rgb plain[5][2] = {{goldLight, goldDeep},
                             {tealLight, tealDeep},
                             {hexRgb(0x9AA6D0), slate},
                             {hexRgb(0xC8F5B0), leafDeep},
                             {hexRgb(0xE0C8FF), duskViolet}};
    for (int t = 1; t <= 15; t++) {
        double x = 32.0 * t, y = 32;
        int group = (t - 1) / 5, k = (t - 1) % 5;
        if (group == 0)
            tileBody(cr, x, y, plain[k][0], plain[k][1], k % 3);
        else if (group == 1)
            tileBody(cr, x, y, hexRgb(0xFFB0A0), hexRgb(0x7A1A2A), k % 3);
        else
            tileBody(cr, x, y, hexRgb(0xB0C8FF), hexRgb(0x1D2358), k % 3);
        if (group == 0) {
            starPath(cr, x + 16, y + 17, 4, 6, 2.5, 0);
            fillAndOutline(cr, creamWhite, inkColour, 1);
        } else if (group == 1) {
            starPath(cr, x + 16, y + 16, 6 + k % 3, 11, 4, k * 0.3);
            fillAndOutline(cr, hexRgb(0xFF4030), inkColour, 1.5);
        } else {
            circlePath(cr, x + 16, y + 16, 8);
            fillAndOutline(cr, hexRgb(0x4060FF), inkColour, 1.5);
        }
    }
}

// Pure red and pure blue cores, set after finishing so neither dithering nor the matte moves them.
void pureCores(Picture& sheet) {
    auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        uint8_t* q = &sheet.rgb[((size_t)y * sheet.width + x) * 3];
        q[0] = r;
        q[1] = g;
        q[2] = b;
    };
    for (int t = 6; t <= 15; t++) {
        int half = t <= 10 ? 3 : 4;
        for (int dy = -half; dy < half; dy++)
            for (int dx = -half; dx < half; dx++) {
                if (t > 10 && dx * dx + dy * dy > half * half) continue;
                if (t <= 10 && std::abs(dx) + std::abs(dy) > half) continue;
                if (t <= 10)
                    put(32 * t + 16 + dx, 32 + 16 + dy, 255, 0, 0);
                else
                    put(32 * t + 16 + dx, 32 + 16 + dy, 0, 0, 255);
            }
    }
}

void dotAndMark(Picture& sheet) {
    auto put = [&](int x, int y, Rgb c) {
        uint8_t* q = &sheet.rgb[((size_t)y * sheet.width + x) * 3];
        q[0] = (uint8_t)(c.r * 255);
        q[1] = (uint8_t)(c.g * 255);
        q[2] = (uint8_t)(c.b * 255);
    };
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) {
            bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
            bool core = (x == 1 || x == 2) && (y == 1 || y == 2);
            if (!corner) put(x, 32 + y, core ? creamWhite : goldLight);
        }
}

int buildOptionTool(BuildContext& context) {
    FontFace* serif = fontOpen(fontSerifBold);
    if (serif == nullptr) return 1;
    Canvas c(512, 64);
    cairo_t* cr = c.cr;
    for (int d = 0; d <= 9; d++) {
        ArtLabel digit = goldLabel(serif, 24);
        digit.inset = 0;
        digit.tracking = 0;
        drawArtLabel(cr, {16.0 * d, 0, 16, 32}, digit, std::to_string(d));
    }
    ArtLabel music = silverLabel(serif, 15);
    music.align = ArtLeft;
    music.inset = 1;
    music.tracking = 0.5;
    drawArtLabel(cr, {160, 0, 64, 32}, music, "MUSIC");
    ArtLabel effect = music;
    drawArtLabel(cr, {224, 0, 32, 32}, effect, "SFX");
    cursorHalf(cr, 256, true);
    cursorHalf(cr, 384, false);
    drawTiles(cr);
    // The mark: a gold bar with a diamond.
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 44);
    cairo_line_to(cr, 30, 44);
    setColour(cr, gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    polygonPath(cr, 16, 44, 4, 3.5, 0);
    fillAndOutline(cr, goldLight, inkColour, 1);
    FinishOptions keyed;
    Picture sheet = finishCanvas(c, keyed);
    pureCores(sheet);
    dotAndMark(sheet);
    return writePicture(context, "2/optiontool.gif", sheet, true);
}

} // namespace

int buildOptionPictures(BuildContext& context) {
    if (buildOptionBackground(context) != 0) return 1;
    return buildOptionTool(context);
}
