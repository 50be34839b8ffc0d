// The ranking's three pictures.
//
// 2/rankingbg.gif, 48×48, opaque: one tile of a night-blue lattice with a star at each crossing,
// seamless when repeated across the screen.
// 2/rankingfont.gif, 256×96, keyed: 16×16 cells, 16 a row, cell c − 32 for the codes 32 … 127;
// the whole sheet is also the character grid of the name entry, so cell 94 (code 126) holds the
// delete key (a left arrow) and cell 95 (code 127) the end key (a check mark). Glyphs are one-bit
// cream ink fading to teal at the foot, ringed by a one-pixel violet outline.
// 2/rankingtool.gif, 256×128, keyed:
//   cursor frame b (0 … 3)       (16b, 0, 16, 16)    gold corner brackets, breathing
//   name marker frame b          (16b, 16, 16, 16)   a teal bar under the name place
//   header                       (64, 0, 128, 32)    "STAGE", right-aligned
//   stage digit s (0 … 9)        (16s, 32, 16, 32)   the tutorial (9) shows "T"
//   level label                  (160, 32, 96, 32)   "LEVEL", right-aligned
//   difficulty d                 (128·(d mod 2), d < 2 ? 64 : 96, 128, 32)
#include <cmath>
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_records_art.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/rgb565.h"

namespace {

const int cell = 16;

int buildRankingFont(BuildContext& context) {
    const char* entry = "2/rankingfont.gif";
    FontFace* mono = fontOpen(fontMonoBold);
    FontFace* sans = fontOpen(fontSansBold);
    if (mono == nullptr || sans == nullptr) return 1;
    Picture sheet = pictureBlank(256, 96);
    for (uint32_t c = 33; c <= 127; c++) {
        PixelGlyph g;
        int i = (int)c - 32;
        bool symbol = c >= 126;
        int failed = symbol ? pixelGlyph(sans, 14, 14, 100, c == 126 ? 0x2190 : 0x2713, &g)
                            : pixelGlyph(mono, 13, 14, 100, c, &g);
        if (failed) {
            buildFailure(context, entry, "the font lacks a glyph of the character grid");
            return 1;
        }
        drawOutlinedGlyphCell(sheet, g, (i & 15) * cell, (i >> 4) * cell, creamWhite, tealLight, symbol);
    }
    return writePicture(context, entry, sheet, true);
}

int buildRankingBackground(BuildContext& context) {
    Canvas c(48, 48);
    cairo_t* cr = c.cr;
    setColour(cr, hexRgb(0x171a45));
    cairo_paint(cr);
    setRadial(cr, 24, 24, 2, 24, {{0, duskViolet, 0.55}, {1, duskViolet, 0}});
    cairo_paint(cr);
    // The lattice: the two diagonals meet the same lines of the next tiles.
    cairo_set_line_width(cr, 1.2);
    setColour(cr, hexRgb(0x2c3370));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 48, 48);
    cairo_move_to(cr, 48, 0);
    cairo_line_to(cr, 0, 48);
    cairo_stroke(cr);
    // Stars at the crossing in the middle and at the corners (a quarter in each).
    for (double x : {0.0, 48.0})
        for (double y : {0.0, 48.0}) glint(cr, x, y, 4, tealLight, 0.5);
    glint(cr, 24, 24, 6, goldLight, 0.8);
    for (auto p : {std::pair<double, double>{12, 34}, {36, 12}}) {
        circlePath(cr, p.first, p.second, 0.8);
        setColour(cr, creamWhite, 0.6);
        cairo_fill(cr);
    }
    FinishOptions opaque;
    opaque.keyed = false;
    return writePicture(context, "2/rankingbg.gif", finishCanvas(c, opaque), false);
}

void cursorFrame(cairo_t* cr, int b) {
    double x = 16.0 * b, inset = b == 1 || b == 3 ? 1.0 : b == 2 ? 0.5 : 1.5;
    Rgb colour = b == 2 ? goldLight : b == 0 ? gold : mixRgb(gold, goldLight, 0.5);
    const double arm = 5;
    double l = x + inset, t = inset, r = x + 16 - inset, bo = 16 - inset;
    const double corners[4][6] = {{l, t + arm, l, t, l + arm, t},
                                  {r - arm, t, r, t, r, t + arm},
                                  {r, bo - arm, r, bo, r - arm, bo},
                                  {l + arm, bo, l, bo, l, bo - arm}};
    for (const auto& k : corners) {
        cairo_new_path(cr);
        cairo_move_to(cr, k[0], k[1]);
        cairo_line_to(cr, k[2], k[3]);
        cairo_line_to(cr, k[4], k[5]);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        setColour(cr, colour);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void nameMarker(cairo_t* cr, int b) {
    double x = 16.0 * b;
    cairo_new_path(cr);
    roundedRectPath(cr, x + 2, 16 + 12, 12, 3.5, 1.5);
    setColour(cr, b % 2 ? tealLight : teal);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 8, 16 + 7.5 + (b == 2 ? -1 : 0));
    cairo_line_to(cr, x + 11.5, 16 + 11);
    cairo_line_to(cr, x + 4.5, 16 + 11);
    cairo_close_path(cr);
    fillAndOutline(cr, b % 2 ? tealLight : teal, inkColour, 1);
}

int buildRankingTool(BuildContext& context) {
    FontFace* serif = fontOpen(fontSerifBold);
    if (serif == nullptr) return 1;
    Canvas c(256, 128);
    cairo_t* cr = c.cr;
    for (int b = 0; b < 4; b++) {
        cursorFrame(cr, b);
        nameMarker(cr, b);
    }
    ArtLabel header = goldLabel(serif, 22);
    header.align = ArtRight;
    header.inset = 6;
    drawArtLabel(cr, {64, 0, 128, 32}, header, "STAGE");
    for (int s = 0; s <= 9; s++) {
        ArtLabel digit = goldLabel(serif, 24);
        digit.inset = 0;
        digit.tracking = 0;
        drawArtLabel(cr, {16.0 * s, 32, 16, 32}, digit, s == 9 ? "T" : std::to_string(s));
    }
    ArtLabel level = silverLabel(serif, 18);
    level.align = ArtRight;
    level.inset = 8;
    drawArtLabel(cr, {160, 32, 96, 32}, level, "LEVEL");
    for (int d = 0; d < 4; d++)
        drawArtLabel(cr, {128.0 * (d % 2), d < 2 ? 64.0 : 96.0, 128, 32}, difficultyLabel(serif, 18, d),
                     difficultyNames[d]);
    return writeKeyedCanvas(context, "2/rankingtool.gif", c);
}

} // namespace

int buildRankingPictures(BuildContext& context) {
    if (buildRankingBackground(context) != 0) return 1;
    if (buildRankingFont(context) != 0) return 1;
    return buildRankingTool(context);
}
