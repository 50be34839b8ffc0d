// 2/action/subscene/stagetitletool.gif, 1376×704, keyed: the plates and cells of the stage title.
//   row s (y = 64s, s 0 … 9)   heading plate (0, 64s, 352, 64): a dark bar with the window the
//                              code line rolls in (x 10 … 310) and the stage's medallion;
//                              line plates k = 1 … 4 at (352 + 256(k − 1), 64s, 256, 64): the
//                              stage label, the stage's name, its theme in two lines
//   y = 640                    code cells c = 0 … 15 (16c, 640, 16, 32): digits 0 … 9, cell 10
//                              the blank (an unlit dot), 11 … 15 rune signs
//   y = 672                    clock cells (16k, 672, 16, 32), k = 0 … 15, the hand turning;
//                              digits d at (256 + 16d, 672, 16, 32); the unit "MIN" (416, 672, 48, 32)
// The words come from content/2/stage_titles.txt.
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tools/contentgen/families.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/logo.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;
const char* const entryName = "2/action/subscene/stagetitletool.gif";
const char* const sourceName = "stage_titles.txt";

struct StageWords {
    std::string medal, name, line1, line2;
};

int readStageWords(BuildContext& context, std::vector<StageWords>* out) {
    std::string text;
    if (readSource(context, sourceName, &text) != 0) return 1;
    out->assign(10, StageWords{});
    std::vector<bool> seen(10, false);
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); number++) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream fieldStream(line);
        for (std::string f; std::getline(fieldStream, f, '|');)
            fields.push_back(f);
        int stage = fields.size() == 5 && fields[0].size() == 1 && std::isdigit((unsigned char)fields[0][0])
                        ? fields[0][0] - '0'
                        : -1;
        if (stage < 0 || seen[stage]) {
            buildFailure(context, (context.sourceDir / sourceName).string() + ":" + std::to_string(number),
                         "expected 'stage|medal|name|line|line' for a stage not given before");
            return 1;
        }
        seen[stage] = true;
        (*out)[stage] = StageWords{fields[1], fields[2], fields[3], fields[4]};
    }
    for (int s = 0; s < 10; s++)
        if (!seen[s]) {
            buildFailure(context, (context.sourceDir / sourceName).string(),
                         "stage " + std::to_string(s) + " is missing");
            return 1;
        }
    return 0;
}

// Text left-aligned at x on `baseline` in a gradient with an ink outline, shrunk to maxWidth.
void plateText(cairo_t* cr, FontFace* font, double size, double x, double baseline, double maxWidth,
               const std::string& text, Rgb top, Rgb bottom, double outline) {
    TitleStyle s;
    s.font = font;
    s.size = size;
    s.tracking = size * 0.04;
    s.top = top;
    s.bottom = bottom;
    s.outline = inkColour;
    s.outlineWidth = outline;
    s.shadowOffset = 1.2;
    s.maxWidth = maxWidth;
    s = fitTitle(s, text);
    double width = textAdvance(font, s.size, text, s.tracking) - s.tracking;
    drawTitle(cr, s, x + width / 2, baseline, text);
}

// A ribbon: ink-rimmed dark band with a cut right end and a thin gold rule along its top.
void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + 2, y);
    cairo_line_to(cr, x + w - 16, y);
    cairo_line_to(cr, x + w - 2, y + h / 2);
    cairo_line_to(cr, x + w - 16, y + h);
    cairo_line_to(cr, x + 2, y + h);
    cairo_close_path(cr);
    setLinear(cr, 0, y, 0, y + h, {{0, shadeRgb(fill, 1.35)}, {0.5, fill}, {1, shadeRgb(fill, 0.7)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    setColour(cr, gold, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x + 6, y + 3.5);
    cairo_line_to(cr, x + w - 20, y + 3.5);
    cairo_stroke(cr);
}

void headingPlate(cairo_t* cr, FontFace* serif, double y, const std::string& medal) {
    ribbon(cr, 2, y + 5, 318, 54, duskViolet);
    roundedRectPath(cr, 10, y + 13, 300, 38, 5);
    setColour(cr, nightDeep);
    cairo_fill_preserve(cr);
    setColour(cr, tealDeep);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The medallion with the stage's mark, right of x = 304, where the code line's last cell
    // ends, so that no cell is drawn over its ring.
    circlePath(cr, 328, y + 32, 22);
    setRadial(cr, 323, y + 26, 2, 24, {{0, goldLight}, {0.6, gold}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    circlePath(cr, 328, y + 32, 17);
    setColour(cr, nightBlue);
    cairo_fill(cr);
    TitleStyle s;
    s.font = serif;
    s.size = medal.size() > 1 ? 17 : 24;
    s.top = goldLight;
    s.bottom = gold;
    s.outline = inkColour;
    s.outlineWidth = 1.6;
    s.maxWidth = 30;
    s = fitTitle(s, medal);
    drawTitle(cr, s, 328, y + 32 + s.size * 0.36, medal);
}

void linePlates(cairo_t* cr, FontFace* serif, FontFace* sans, double y, int stage, const StageWords& w) {
    std::string label = stage == 0   ? "EXTRA STAGE"
                        : stage == 9 ? "TUTORIAL"
                                     : "STAGE " + std::to_string(stage);
    double x = 352;
    ribbon(cr, x, y + 14, 200, 36, slate);
    plateText(cr, sans, 20, x + 14, y + 40, 170, label, goldLight, gold, 1.5);
    x += 256;
    ribbon(cr, x, y + 6, 254, 52, duskViolet);
    plateText(cr, serif, 27, x + 12, y + 42, 222, w.name, creamWhite, hexRgb(0xC8BFF0), 1.8);
    x += 256;
    ribbon(cr, x, y + 14, 250, 36, nightBlue);
    plateText(cr, sans, 16, x + 12, y + 38, 222, w.line1, iceBlue, hexRgb(0x9FC3E8), 1.3);
    x += 256;
    ribbon(cr, x, y + 14, 250, 36, nightBlue);
    plateText(cr, sans, 16, x + 12, y + 38, 222, w.line2, iceBlue, hexRgb(0x9FC3E8), 1.3);
}

// One glyph centred in a 16×32 cell.
void cellGlyph(cairo_t* cr, FontFace* font, double size, double cellX, double cellY, const std::string& text,
               Rgb top, Rgb bottom) {
    TitleStyle s;
    s.font = font;
    s.size = size;
    s.top = top;
    s.bottom = bottom;
    s.outline = inkColour;
    s.outlineWidth = 1.4;
    s.maxWidth = 14;
    s = fitTitle(s, text);
    drawTitle(cr, s, cellX + 8, cellY + 16 + s.size * 0.36, text);
}

void codeCells(cairo_t* cr, FontFace* mono) {
    for (int d = 0; d < 10; d++)
        cellGlyph(cr, mono, 24, 16 * d, 640, std::to_string(d), tealLight, teal);
    circlePath(cr, 168, 656, 2); // cell 10: the blank, an unlit dot
    setColour(cr, tealDeep);
    cairo_fill(cr);
    // Cells 11 … 15: rune signs, a triangle, a diamond, a ring, a star and a cross.
    for (int k = 0; k < 5; k++) {
        double cx = 16 * (11 + k) + 8, cy = 656;
        cairo_new_path(cr);
        if (k == 0) polygonPath(cr, cx, cy + 1, 3, 6.5, 0);
        if (k == 1) polygonPath(cr, cx, cy, 4, 6.5, 0);
        if (k == 2) circlePath(cr, cx, cy, 5);
        if (k == 3) starPath(cr, cx, cy, 4, 7, 2.4, 0);
        if (k == 4) {
            cairo_rectangle(cr, cx - 1.6, cy - 6.5, 3.2, 13);
            cairo_rectangle(cr, cx - 6.5, cy - 1.6, 13, 3.2);
        }
        fillAndOutline(cr, k == 2 ? tealLight : gold, inkColour, 1.3);
    }
}

void clockCells(cairo_t* cr) {
    for (int k = 0; k < 16; k++) {
        double cx = 16 * k + 8, cy = 672 + 16;
        circlePath(cr, cx, cy, 6.8);
        fillAndOutline(cr, creamWhite, inkColour, 1.6);
        double a = k * 2 * pi / 16 - pi / 2;
        setColour(cr, roseRed);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 5 * std::cos(a), cy + 5 * std::sin(a));
        cairo_stroke(cr);
        circlePath(cr, cx, cy - 9.5, 1.8); // the crown
        fillAndOutline(cr, gold, inkColour, 1);
    }
}

void timeCells(cairo_t* cr, FontFace* mono, FontFace* sans) {
    for (int d = 0; d < 10; d++)
        cellGlyph(cr, mono, 24, 256 + 16 * d, 672, std::to_string(d), goldLight, gold);
    TitleStyle s;
    s.font = sans;
    s.size = 17;
    s.tracking = 1;
    s.top = goldLight;
    s.bottom = gold;
    s.outline = inkColour;
    s.outlineWidth = 1.4;
    s.maxWidth = 44;
    s = fitTitle(s, "MIN");
    drawTitle(cr, s, 416 + 24, 672 + 16 + s.size * 0.36, "MIN");
}

} // namespace

int buildStageTitleSheet(BuildContext& context) {
    std::vector<StageWords> words;
    if (readStageWords(context, &words) != 0) return 1;
    FontFace* serif = fontOpen(fontSerifBold);
    FontFace* sans = fontOpen(fontSansBold);
    FontFace* mono = fontOpen(fontMonoBold);
    if (serif == nullptr || sans == nullptr || mono == nullptr) {
        buildFailure(context, entryName, "a font is missing");
        return 1;
    }
    Canvas canvas(1376, 704);
    cairo_t* cr = canvas.cr;
    for (int s = 0; s < 10; s++) {
        headingPlate(cr, serif, 64.0 * s, words[s].medal);
        linePlates(cr, serif, sans, 64.0 * s, s, words[s]);
    }
    codeCells(cr, mono);
    clockCells(cr);
    timeCells(cr, mono, sans);
    FinishOptions options;
    options.keyed = true;
    return writePicture(context, entryName, finishCanvas(canvas, options), true);
}
