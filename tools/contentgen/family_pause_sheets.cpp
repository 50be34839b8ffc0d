// 2/action/subscene/pausetool.gif and gameovertool.gif: the two menu sheets of the stage.
//
// pausetool.gif, 640×384, keyed:
//   banner k (0 … 3)       (0, 64k, 256, 64)   "PAUSE" plates, one picked by the camera position
//   entry i (0 … 3)        (0, 256 + 32i, 256, 32)  resume, retry, quit to title, quit to ranking;
//                          its left 32 pixels are left free for the icon
//   icon of entry i, frame f (256 + 32f, 32i, 32, 32)  a turning star in the entry's hue
//   pointer strips         (384, 128, 160, 32) gold and (384, 192, 160, 32) teal: arrows every
//                          32 pixels, so that any 64-wide window from x = 384 … 480 shows two
//   question               (256, 256, 256, 32)
//   answer n (0 yes, 1 no) (512 + 64n, 256, 64, 32)
// gameovertool.gif, 512×512, keyed:
//   letter i of GAMEOVER   (64i, 0) turning style, (64i, 64) still, (64i, 128) scaled style, each
//                          64×64; the turning and scaled rows are stored upside down because the
//                          rotating copies turn their source over
//   menu, 256×32 at x 0    y 192 left header, 224 right header, 256 continue, 288 title,
//                          320 yes, 352 no
//   spark                  (0, 384, 128, 128)
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_records_art.h"
#include "tools/contentgen/palette.h"

namespace {


const char* const pauseTaglines[4] = {"CATCH YOUR BREATH", "THE NIGHT WAITS", "STARS STAND STILL",
                                      "TIME HOLDS ITS BREATH"};
const char* const pauseEntries[4] = {"RESUME", "RETRY", "QUIT TO TITLE", "QUIT TO RANKING"};
const Rgb entryHues[4][2] = {{tealLight, teal}, {goldLight, gold}, {iceBlue, steelBlue}, {hexRgb(0xFFB0C0), roseRed}};

void pauseBanner(cairo_t* cr, FontFace* serif, FontFace* sans, int k) {
    ArtCell cell{0, 64.0 * k, 256, 64};
    drawPlate(cr, {cell.x + 2, cell.y + 4, 252, 56}, k % 2 ? teal : gold, 10);
    ArtLabel title = goldLabel(serif, 34);
    title.baselineShift = 1;
    title.tracking = 5;
    drawArtLabel(cr, {0, cell.y + 2, 256, 42}, title, "PAUSE");
    ArtLabel tag = silverLabel(sans, 9);
    tag.tracking = 2.2;
    tag.shadow = 0;
    tag.top = k % 2 ? tealLight : creamWhite;
    tag.bottom = k % 2 ? teal : hexRgb(0xB8C0E0);
    drawArtLabel(cr, {0, cell.y + 38, 256, 20}, tag, pauseTaglines[k]);
    // Two glints on the plate, placed differently on each banner.
    double gx = 28 + 18 * k, gy = cell.y + 18 + 4 * (k % 2);
    glint(cr, gx, gy, 7, creamWhite, 0.95);
    glint(cr, 256 - gx, gy + 20, 5, tealLight, 0.9);
    drawStarMark(cr, 40, cell.y + 30, 4.5, goldLight);
    drawStarMark(cr, 216, cell.y + 30, 4.5, goldLight);
}

void pauseEntry(cairo_t* cr, FontFace* serif, int i) {
    ArtCell cell{0, 256.0 + 32 * i, 256, 32};
    drawPlate(cr, cell, entryHues[i][1], 7);
    ArtLabel look = goldLabel(serif, 18);
    look.top = entryHues[i][0];
    look.bottom = mixRgb(entryHues[i][1], creamWhite, 0.15);
    look.align = ArtLeft;
    look.inset = 40;
    drawArtLabel(cr, cell, look, pauseEntries[i]);
}

// A star turning a quarter of its points each frame, with a soft ring.
void pauseIcon(cairo_t* cr, int i, int f) {
    double cx = 256 + 32 * f + 16, cy = 32.0 * i + 16;
    cairo_new_path(cr);
    circlePath(cr, cx, cy, 12.5);
    setColour(cr, inkColour);
    cairo_fill(cr);
    circlePath(cr, cx, cy, 11);
    setRadial(cr, cx - 3, cy - 3, 1, 12, {{0, shadeRgb(entryHues[i][1], 0.7)}, {1, nightBlue}});
    cairo_fill(cr);
    cairo_new_path(cr);
    starPath(cr, cx, cy, 4, 9.5, 3.4, f / 16.0);
    fillAndOutline(cr, entryHues[i][0], inkColour, 1.2);
    circlePath(cr, cx - 1.5, cy - 1.5, 1.6);
    setColour(cr, creamWhite);
    cairo_fill(cr);
}

void pointerStrip(cairo_t* cr, double y, Rgb light, Rgb deep) {
    for (int a = 0; a < 5; a++) {
        double x = 384 + 32 * a;
        cairo_new_path(cr);
        cairo_move_to(cr, x + 4, y + 16);
        cairo_line_to(cr, x + 22, y + 5);
        cairo_line_to(cr, x + 22, y + 11);
        cairo_line_to(cr, x + 28, y + 11);
        cairo_line_to(cr, x + 28, y + 21);
        cairo_line_to(cr, x + 22, y + 21);
        cairo_line_to(cr, x + 22, y + 27);
        cairo_close_path(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        setLinear(cr, 0, y + 5, 0, y + 27, {{0, light}, {1, deep}});
        cairo_fill(cr);
        glint(cr, x + 12, y + 13, 3, creamWhite, 0.9);
    }
}

void pauseQuestion(cairo_t* cr, FontFace* serif) {
    drawPlate(cr, {256, 256, 256, 32}, gold, 7);
    drawArtLabel(cr, {256, 256, 256, 32}, goldLabel(serif, 18), "ARE YOU SURE?");
    const char* answers[2] = {"YES", "NO"};
    for (int n = 0; n < 2; n++) {
        ArtCell cell{512.0 + 64 * n, 256, 64, 32};
        drawPlate(cr, cell, n == 0 ? teal : roseRed, 7);
        ArtLabel look = goldLabel(serif, 17);
        look.halo = true;
        look.inset = 4;
        drawArtLabel(cr, cell, look, answers[n]);
    }
}

int buildPauseSheet(BuildContext& context, FontFace* serif, FontFace* sans) {
    Canvas c(640, 384);
    for (int k = 0; k < 4; k++) pauseBanner(c.cr, serif, sans, k);
    for (int i = 0; i < 4; i++) {
        pauseEntry(c.cr, serif, i);
        for (int f = 0; f < 4; f++) pauseIcon(c.cr, i, f);
    }
    pointerStrip(c.cr, 128, goldLight, goldDeep);
    pointerStrip(c.cr, 192, tealLight, tealDeep);
    pauseQuestion(c.cr, serif);
    return writeKeyedCanvas(context, "2/action/subscene/pausetool.gif", c);
}

// One letter of GAMEOVER in a 64×64 cell, upside down when `flipped`.
void overLetter(cairo_t* cr, FontFace* serif, double x, double y, char letter, Rgb top, Rgb bottom, bool flipped) {
    cairo_save(cr);
    if (flipped) {
        cairo_translate(cr, x + 32, y + 32);
        cairo_scale(cr, 1, -1);
        cairo_translate(cr, -(x + 32), -(y + 32));
    }
    ArtLabel look = goldLabel(serif, 54);
    look.top = top;
    look.bottom = bottom;
    look.inset = 2;
    look.shadow = 2;
    look.baselineShift = 1;
    drawArtLabel(cr, {x, y, 64, 64}, look, std::string(1, letter));
    cairo_restore(cr);
}

void overMenu(cairo_t* cr, FontFace* serif, FontFace* sans) {
    struct Line {
        double y;
        const char* text;
        bool header;
    } lines[6] = {{192, "WHAT NOW?", true},    {224, "ARE YOU SURE?", true}, {256, "CONTINUE", false},
                  {288, "RETURN TO TITLE", false}, {320, "YES", false},         {352, "NO", false}};
    for (const Line& l : lines) {
        ArtCell cell{0, l.y, 256, 32};
        if (l.header) {
            ArtLabel look = silverLabel(sans, 13);
            look.tracking = 3;
            look.top = hexRgb(0xFFB0C0);
            look.bottom = roseRed;
            drawArtLabel(cr, cell, look, l.text);
            for (double side : {-1.0, 1.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 128 + side * 78, l.y + 16);
                cairo_line_to(cr, 128 + side * 118, l.y + 16);
                setColour(cr, inkColour);
                cairo_set_line_width(cr, 3);
                cairo_stroke_preserve(cr);
                setColour(cr, roseRed);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
        } else {
            drawArtLabel(cr, cell, goldLabel(serif, 20), l.text);
        }
    }
}

// A burst of eight rays round a cream core: stamped into the red picture it reads as a scorch.
void overSpark(cairo_t* cr) {
    double cx = 64, cy = 384 + 64;
    cairo_new_path(cr);
    starPath(cr, cx, cy, 8, 58, 12, 1.0 / 16);
    setRadial(cr, cx, cy, 4, 58, {{0, creamWhite}, {0.35, goldLight}, {0.7, emberOrange}, {1, duskRose}});
    cairo_fill(cr);
    cairo_new_path(cr);
    starPath(cr, cx, cy, 4, 44, 8, 0);
    setRadial(cr, cx, cy, 2, 44, {{0, creamWhite}, {0.5, goldLight}, {1, gold}});
    cairo_fill(cr);
    circlePath(cr, cx, cy, 11);
    setColour(cr, creamWhite);
    cairo_fill(cr);
}

int buildGameOverSheet(BuildContext& context, FontFace* serif, FontFace* sans) {
    Canvas c(512, 512);
    const char* word = "GAMEOVER";
    for (int i = 0; i < 8; i++) {
        overLetter(c.cr, serif, 64.0 * i, 0, word[i], hexRgb(0xFFB0C0), roseRed, true);
        overLetter(c.cr, serif, 64.0 * i, 64, word[i], creamWhite, roseRed, false);
        overLetter(c.cr, serif, 64.0 * i, 128, word[i], goldLight, emberOrange, true);
    }
    overMenu(c.cr, serif, sans);
    overSpark(c.cr);
    return writeKeyedCanvas(context, "2/action/subscene/gameovertool.gif", c);
}

} // namespace

int buildPauseSheets(BuildContext& context) {
    FontFace* serif = fontOpen(fontSerifBold);
    FontFace* sans = fontOpen(fontSansBold);
    if (serif == nullptr || sans == nullptr) return 1;
    if (buildPauseSheet(context, serif, sans) != 0) return 1;
    return buildGameOverSheet(context, serif, sans);
}
