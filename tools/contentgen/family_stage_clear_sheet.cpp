// 2/action/subscene/stagecleartool.gif: the stage clear sheet, 512×512, keyed.
//   first banner                 (0, 0, 256, 64)     "STAGE CLEAR"
//   second banner, 352 wide      upper row (0, 64, 352, 64); lower row (0, 128, 352, 64), or on
//                                the extra and the last stage (0, 192, 352, 64)
//   labels, 32 high              (0, 256) 192 wide the bonus header; (0, 288) graze,
//                                (128, 288) hit points, (256, 288) time, (384, 288) reflect,
//                                each 128 wide; (256, 352) 160 wide the difficulty
//   difficulty name d (0 … 3)    (256, (d + 12)·32, 160, 32)
//   text glyph of character c    16×32 at ((g AND 15)·16, (g >> 4)·32 + 352), g = c − 32, for the
//                                characters space … 'o' (the tally writes digits, '*', '=', '.')
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_records_art.h"
#include "tools/contentgen/palette.h"

namespace {

void banners(cairo_t* cr, FontFace* serif, FontFace* sans) {
    ArtLabel big = goldLabel(serif, 34);
    big.tracking = 3;
    drawArtLabel(cr, {0, 0, 256, 64}, big, "STAGE CLEAR");
    glint(cr, 18, 14, 8, creamWhite, 1.0);
    glint(cr, 240, 50, 6, tealLight, 0.9);
    const char* rows[3] = {"WELL RUN, WANDERER", "ONWARD INTO THE NIGHT", "THE LAST LIGHT AWAITS"};
    for (int r = 0; r < 3; r++) {
        ArtCell cell{0, 64.0 + 64 * r, 352, 64};
        ArtLabel look = r == 0 ? goldLabel(serif, 26) : silverLabel(serif, 24);
        if (r > 0) {
            look.top = r == 2 ? hexRgb(0xFFB0C0) : tealLight;
            look.bottom = r == 2 ? duskRose : teal;
            look.shine = 0.4;
        }
        look.tracking = 2;
        drawArtLabel(cr, cell, look, rows[r]);
        // A teal rule under each row, ending in a spark.
        cairo_new_path(cr);
        cairo_move_to(cr, 24, cell.y + 54);
        cairo_line_to(cr, 320, cell.y + 54);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        setColour(cr, r == 2 ? duskRose : teal);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        drawStarMark(cr, 328, cell.y + 54, 5, goldLight);
    }
    (void)sans;
}

void labels(cairo_t* cr, FontFace* serif, FontFace* sans) {
    ArtLabel header = silverLabel(sans, 15);
    header.tracking = 3.5;
    header.top = tealLight;
    header.bottom = teal;
    header.align = ArtLeft;
    header.inset = 6;
    drawArtLabel(cr, {0, 256, 192, 32}, header, "BONUS TALLY");
    struct Label {
        double x, y, w;
        const char* text;
    } items[5] = {{0, 288, 128, "GRAZE"}, {128, 288, 128, "LIFE"}, {256, 288, 128, "TIME"},
                  {384, 288, 128, "REFLECT"}, {256, 352, 160, "LEVEL"}};
    for (const Label& l : items) {
        ArtLabel look = goldLabel(serif, 19);
        look.align = ArtLeft;
        look.inset = 8;
        drawArtLabel(cr, {l.x, l.y, l.w, 32}, look, l.text);
    }
    for (int d = 0; d < 4; d++) {
        ArtLabel look = difficultyLabel(serif, 19, d);
        look.inset = 6;
        drawArtLabel(cr, {256, (d + 12) * 32.0, 160, 32}, look, difficultyNames[d]);
    }
}

// Tally glyphs: bold gold figures in 16×32 cells.
void glyphs(cairo_t* cr, FontFace* sans) {
    for (int g = 1; g < 80; g++) {
        ArtLabel look = goldLabel(sans, 21);
        look.tracking = 0;
        look.inset = 0;
        look.shadow = 1;
        look.shine = 0.45;
        drawArtLabel(cr, {(g & 15) * 16.0, (g >> 4) * 32.0 + 352, 16, 32}, look, std::string(1, (char)(g + 32)));
    }
}

} // namespace

int buildStageClearSheet(BuildContext& context) {
    FontFace* serif = fontOpen(fontSerifBold);
    FontFace* sans = fontOpen(fontSansBold);
    if (serif == nullptr || sans == nullptr) return 1;
    Canvas c(512, 512);
    banners(c.cr, serif, sans);
    labels(c.cr, serif, sans);
    glyphs(c.cr, sans);
    return writeKeyedCanvas(context, "2/action/subscene/stagecleartool.gif", c);
}
