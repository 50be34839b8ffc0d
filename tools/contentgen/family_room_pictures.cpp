// The music room's and the data room's pictures.
//
// 2/musicroomtool.gif, 320×640, keyed: track title k (0 … 16) is the cell (0, 32k, 320, 32), the
// number in gold and the title (content/music/titles.txt) in cream; the title strip (0, 608,
// 320, 32) is a band of notes and stars around "MUSIC ROOM" that repeats seamlessly every 320
// pixels, as the game scrolls it.
// 2/dataroombg.gif, 640×480, opaque (copied keyed, so no pixel is 0): a night archive, the dark
// plate behind the labels (y = 64) and the table (x = 64 … 600, y = 96 … 255), the key captions.
// 2/dataroomfont.gif, 256×96, keyed: 16×16 cells, 16 a row, cell c − 32 for the codes 32 … 127,
// gold one-bit glyphs ringed in ink.
// 2/dataroomtool.gif, 256×128, keyed: "STAGE" (0, 0, 128, 32); stage digit s (0 … 9) at
// (16(s mod 4), 32 + 32(s div 4), 16, 32), the tutorial (9) as "T"; difficulty name d (0 … 3) at
// (128, 32d, 128, 32).
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_records_art.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"

namespace {

const double pi = 3.14159265358979323846;

// The 17 titles of content/music/titles.txt ("NN Title" lines, # comments).
int readTrackTitles(BuildContext& context, std::vector<std::string>* titles) {
    std::filesystem::path path = context.contentRoot / "music" / "titles.txt";
    std::ifstream in(path);
    if (!in) {
        buildFailure(context, "2/musicroomtool.gif", "cannot read " + path.string());
        return 1;
    }
    titles->assign(17, "");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        int n = -1;
        if (line.size() > 3 && std::isdigit((unsigned char)line[0]) && std::isdigit((unsigned char)line[1]) &&
            line[2] == ' ')
            n = (line[0] - '0') * 10 + (line[1] - '0');
        if (n < 0 || n > 16) {
            buildFailure(context, "2/musicroomtool.gif",
                         "titles.txt: a line is not \"NN Title\" with NN 00 … 16: " + line);
            return 1;
        }
        (*titles)[(size_t)n] = line.substr(3);
    }
    for (int k = 0; k < 17; k++)
        if ((*titles)[(size_t)k].empty()) {
            buildFailure(context, "2/musicroomtool.gif",
                         "titles.txt has no title for track " + std::to_string(k));
            return 1;
        }
    return 0;
}

void note(cairo_t* cr, double x, double y, Rgb fill) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.3, 1);
    circlePath(cr, 0, 0, 3.2);
    cairo_restore(cr);
    fillAndOutline(cr, fill, inkColour, 1.2);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 2.6, y - 13, 1.8, 13);
    fillAndOutline(cr, fill, inkColour, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 4.4, y - 13);
    cairo_curve_to(cr, x + 9, y - 10, x + 9, y - 7, x + 7, y - 4);
    setColour(cr, fill);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void titleStrip(cairo_t* cr, FontFace* serif) {
    double y = 608;
    // Thin rules top and bottom, then the words and ornaments, mirrored at both ends so the
    // band joins itself.
    for (double ry : {y + 3.0, y + 29.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, ry - 1, 320, 2);
        setColour(cr, gold);
        cairo_fill(cr);
    }
    ArtLabel words = goldLabel(serif, 16);
    words.tracking = 3;
    drawArtLabel(cr, {60, y, 200, 32}, words, "MUSIC ROOM");
    note(cr, 28, y + 22, tealLight);
    note(cr, 284, y + 22, tealLight);
    glint(cr, 0, y + 16, 5, creamWhite, 0.9);
    glint(cr, 320, y + 16, 5, creamWhite, 0.9);
    glint(cr, 50, y + 10, 3, goldLight, 0.9);
    glint(cr, 270, y + 10, 3, goldLight, 0.9);
}

int buildMusicRoomTool(BuildContext& context) {
    FontFace* serif = fontOpen(fontSerifBold);
    FontFace* sans = fontOpen(fontSansBold);
    if (serif == nullptr || sans == nullptr) return 1;
    std::vector<std::string> titles;
    if (readTrackTitles(context, &titles) != 0) return 1;
    Canvas c(320, 640);
    cairo_t* cr = c.cr;
    for (int k = 0; k < 17; k++) {
        double y = 32.0 * k;
        ArtLabel number = goldLabel(serif, 20);
        number.align = ArtLeft;
        number.inset = 4;
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02d", k);
        drawArtLabel(cr, {0, y, 44, 32}, number, digits);
        note(cr, 48, y + 22, teal);
        ArtLabel name = silverLabel(sans, 17);
        name.align = ArtLeft;
        name.inset = 62;
        name.tracking = 0.6;
        drawArtLabel(cr, {0, y, 320, 32}, name, titles[(size_t)k]);
    }
    titleStrip(cr, serif);
    return writeKeyedCanvas(context, "2/musicroomtool.gif", c);
}

// Shelves of scrolls and ledgers behind the night window, in silhouette.
void shelves(cairo_t* cr, Rng& rng) {
    for (double y : {300.0, 360.0, 420.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, y + 44, 640, 6);
        setColour(cr, hexRgb(0x3A2A5A));
        cairo_fill(cr);
        for (double x = 4; x < 636;) {
            double w = rng.range(8, 16), h = rng.range(26, 42);
            cairo_new_path(cr);
            roundedRectPath(cr, x, y + 44 - h, w, h, 1.5);
            Rgb spine = mixRgb(duskViolet, rng.unit() < 0.3 ? goldDeep : slate, rng.unit());
            setLinear(cr, x, 0, x + w, 0, {{0, shadeRgb(spine, 1.2)}, {1, shadeRgb(spine, 0.6)}});
            cairo_fill_preserve(cr);
            setColour(cr, inkColour, 0.9);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            if (rng.unit() < 0.4) {
                cairo_new_path(cr);
                cairo_rectangle(cr, x + 1, y + 44 - h * 0.7, w - 2, 2);
                setColour(cr, gold, 0.7);
                cairo_fill(cr);
            }
            x += w + rng.range(0.5, 3);
        }
    }
}

int buildDataRoomBackground(BuildContext& context) {
    FontFace* serif = fontOpen(fontSerifBold);
    FontFace* sans = fontOpen(fontSansBold);
    if (serif == nullptr || sans == nullptr) return 1;
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    skyGradient(c, {nightDeep, nightBlue, duskViolet, shadeRgb(duskRose, 0.6)}, 480);
    Rng rng(0xDA7A5u);
    starfield(cr, rng, 140, 0, 0, 640, 300, creamWhite, true);
    moon(cr, 560, 34, 18, creamWhite, goldLight);
    shelves(cr, rng);
    // The plate behind the labels and the table.
    drawPlate(cr, {48, 56, 552, 212}, gold, 10);
    cairo_new_path(cr);
    cairo_rectangle(cr, 60, 96 + 160 + 2, 528, 1.5);
    setColour(cr, gold, 0.5);
    cairo_fill(cr);
    for (int i = 1; i < 10; i++) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 60, 96 + 16.0 * i - 0.5, 528, 1);
        setColour(cr, tealDeep, 0.35);
        cairo_fill(cr);
    }
    ArtLabel heading = goldLabel(serif, 30);
    heading.halo = true;
    drawArtLabel(cr, {0, 8, 640, 44}, heading, "DATA ROOM");
    ArtLabel caption = silverLabel(sans, 11);
    caption.tracking = 1.5;
    drawArtLabel(cr, {0, 276, 640, 18}, caption, "LEFT RIGHT  STAGE      UP DOWN  LEVEL      X  BACK");
    vignette(c, 0.3);
    FinishOptions opaque;
    opaque.keyed = false;
    return writePicture(context, "2/dataroombg.gif", finishCanvas(c, opaque), false);
}

int buildDataRoomFont(BuildContext& context) {
    const char* entry = "2/dataroomfont.gif";
    FontFace* mono = fontOpen(fontMonoBold);
    if (mono == nullptr) return 1;
    Picture sheet = pictureBlank(256, 96);
    for (uint32_t c = 33; c <= 126; c++) {
        PixelGlyph g;
        if (pixelGlyph(mono, 21, 15, 100, c, &g) != 0) {
            buildFailure(context, entry, "the font lacks a printable ASCII glyph");
            return 1;
        }
        int i = (int)c - 32;
        // Light gold to gold, ringed in ink so that the glyphs read over the plate and the bursts alike.
        drawOutlinedGlyphCell(sheet, g, (i & 15) * 16, (i >> 4) * 16, goldLight, gold);
    }
    return writePicture(context, entry, sheet, true);
}

int buildDataRoomTool(BuildContext& context) {
    FontFace* serif = fontOpen(fontSerifBold);
    if (serif == nullptr) return 1;
    Canvas c(256, 128);
    cairo_t* cr = c.cr;
    ArtLabel stage = goldLabel(serif, 22);
    stage.align = ArtRight;
    stage.inset = 6;
    drawArtLabel(cr, {0, 0, 128, 32}, stage, "STAGE");
    for (int s = 0; s <= 9; s++) {
        ArtLabel digit = goldLabel(serif, 24);
        digit.inset = 0;
        digit.tracking = 0;
        drawArtLabel(cr, {16.0 * (s % 4), 32.0 + 32 * (s / 4), 16, 32}, digit,
                     s == 9 ? "T" : std::to_string(s));
    }
    for (int d = 0; d < 4; d++)
        drawArtLabel(cr, {128, 32.0 * d, 128, 32}, difficultyLabel(serif, 18, d), difficultyNames[d]);
    return writeKeyedCanvas(context, "2/dataroomtool.gif", c);
}

} // namespace

int buildRoomPictures(BuildContext& context) {
    if (buildMusicRoomTool(context) != 0) return 1;
    if (buildDataRoomBackground(context) != 0) return 1;
    if (buildDataRoomFont(context) != 0) return 1;
    return buildDataRoomTool(context);
}
