// 2/titletool.gif: the title sheet, 512×512, keyed. Everything the title cuts from it (x, y,
// width, height; the lit form is drawn for the entry under the cursor):
//   main-menu entry i (0 … 7)     normal (0, 32i, 160, 32)          lit (160, 32i, 160, 32)
//   stage label                   normal (0, 256, 160, 32)          lit (160, 256, 160, 32)
//   stage digit s (1 … 8)         normal (32s, 288, 32, 32)         lit (32s, 320, 32, 32)
//   difficulty header             normal (0, 352, 128, 32)          lit (128, 352, 128, 32)
//   difficulty name d (0 … 3)     normal (0, 384 + 32d, 128, 32)    lit (128, 384 + 32d, 128, 32)
//   answer c (0 yes, 1 no)        normal (256, 448 + 32c, 128, 32)  lit (384, 448 + 32c, 128, 32)
//   questions: tutorial (256, 352, 256, 32), extra stage (256, 384, 256, 32), second line (256, 416, 256, 32)
//   cursor icon frame f (0 … 3)   (480, 32f, 32, 32)
//   tile t (0 … 41)               (320 + 32·(t mod 5), 32·(t div 5), 32, 32), see family_title_tiles.cpp
// Normal labels are moonlit silver, lit ones gold with a teal halo; the difficulty names carry
// their own colours (green, teal, gold, rose).
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_title.h"
#include "tools/contentgen/logo.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;
const int sheetSize = 512;

struct Cell {
    double x, y, w, h;
};

// How a label is set: left-aligned (with its left edge at `left`), centred or right-aligned.
enum Align { AlignLeft, AlignCentre, AlignRight };

struct Label {
    FontFace* font;
    double size, tracking;
    Rgb top, bottom;
    double shine;
    Align align;
    double inset; // from the aligned edge
};

// Normal labels: cool silver; lit ones: warm gold with a shine.
Label silver(FontFace* font, double size) {
    return Label{font, size, size * 0.08, creamWhite, hexRgb(0x9AA6D0), 0.0, AlignLeft, 12};
}
Label lit(Label l) {
    l.top = goldLight;
    l.bottom = gold;
    l.shine = 0.55;
    return l;
}

double labelWidth(const Label& l, const std::string& text) {
    return textAdvance(l.font, l.size, text, l.tracking) - l.tracking;
}

// The largest size at which every text fits maxWidth, at most `size`.
double fittingSize(FontFace* font, double size, double maxWidth, std::initializer_list<std::string> texts) {
    for (const std::string& t : texts) {
        double w = textAdvance(font, size, t, size * 0.08) - size * 0.08;
        if (w > maxWidth) size *= maxWidth / w;
    }
    return size;
}

// Draws a label in its cell (clipped to it), baseline a little below the middle; a lit label
// gets a teal halo around its ink outline.
void drawLabel(cairo_t* cr, const Cell& cell, const Label& l, const std::string& text, bool halo) {
    cairo_save(cr);
    cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
    cairo_clip(cr);
    double width = labelWidth(l, text);
    double left = l.align == AlignLeft    ? cell.x + l.inset
                  : l.align == AlignRight ? cell.x + cell.w - l.inset - width
                                          : cell.x + (cell.w - width) / 2;
    double baseline = cell.y + cell.h / 2 + l.size * 0.36;
    if (halo) {
        cairo_new_path(cr);
        textPath(cr, l.font, l.size, left, baseline, text, l.tracking);
        setColour(cr, tealDeep);
        cairo_set_line_width(cr, 7.5);
        cairo_stroke_preserve(cr);
        setColour(cr, teal);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke(cr);
    }
    TitleStyle s;
    s.font = l.font;
    s.size = l.size;
    s.tracking = l.tracking;
    s.top = l.top;
    s.bottom = l.bottom;
    s.outline = inkColour;
    s.outlineWidth = 1.8;
    s.shadowOffset = halo ? 0 : 1.5;
    s.shine = l.shine;
    drawTitle(cr, s, left + width / 2, baseline, text);
    cairo_restore(cr);
}

// A small four-point star at the left of a lit entry, like the glints of the background.
void litMark(cairo_t* cr, double x, double y) {
    polygonPath(cr, x, y, 4, 4.5, 0);
    fillAndOutline(cr, goldLight, inkColour, 1.2);
}

void mainMenu(cairo_t* cr, BuildContext& context, const TitleWords& words, FontFace* serif) {
    double size = 21;
    for (int i = 0; i < 8; i++)
        size = std::min(size, fittingSize(serif, 21, 134, {words.of(context, "menu." + std::to_string(i))}));
    for (int i = 0; i < 8; i++) {
        std::string text = words.of(context, "menu." + std::to_string(i));
        Label normal = silver(serif, size);
        drawLabel(cr, {0, 32.0 * i, 160, 32}, normal, text, false);
        drawLabel(cr, {160, 32.0 * i, 160, 32}, lit(normal), text, true);
        litMark(cr, 160 + 5, 32.0 * i + 16);
    }
}

void stageList(cairo_t* cr, BuildContext& context, const TitleWords& words, FontFace* serif) {
    Label label = silver(serif, 21);
    label.align = AlignRight;
    label.inset = 6;
    std::string text = words.of(context, "stage.label");
    drawLabel(cr, {0, 256, 160, 32}, label, text, false);
    drawLabel(cr, {160, 256, 160, 32}, lit(label), text, true);
    Label digit = silver(serif, 27);
    digit.align = AlignCentre;
    for (int s = 1; s <= 8; s++) {
        std::string d = std::to_string(s);
        drawLabel(cr, {32.0 * s, 288, 32, 32}, digit, d, false);
        drawLabel(cr, {32.0 * s, 320, 32, 32}, lit(digit), d, true);
    }
}

// The caption over each difficulty name: small tracked capitals between two short rules.
void difficultyHeader(cairo_t* cr, const Cell& cell, FontFace* sans, const std::string& text, bool isLit) {
    cairo_save(cr);
    cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
    cairo_clip(cr);
    TitleStyle s;
    s.font = sans;
    s.size = 10;
    s.tracking = 2.4;
    s.top = isLit ? tealLight : hexRgb(0x9AA6D0);
    s.bottom = isLit ? teal : steelBlue;
    s.outline = inkColour;
    s.outlineWidth = 1.5;
    s.maxWidth = 80;
    TitleStyle fitted = fitTitle(s, text);
    double cx = cell.x + cell.w / 2, baseline = cell.y + 25;
    drawTitle(cr, s, cx, baseline, text);
    double half = (textAdvance(sans, fitted.size, text, fitted.tracking) - fitted.tracking) / 2;
    const double ends[2][2] = {{cell.x + 8, cx - half - 6}, {cx + half + 6, cell.x + cell.w - 8}};
    for (const auto& e : ends) {
        if (e[1] - e[0] < 3) continue;
        cairo_move_to(cr, e[0], baseline - 4);
        cairo_line_to(cr, e[1], baseline - 4);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        setColour(cr, isLit ? tealLight : steelBlue);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void difficultyList(cairo_t* cr, BuildContext& context, const TitleWords& words, FontFace* serif,
                    FontFace* sans) {
    std::string header = words.of(context, "difficulty.header");
    difficultyHeader(cr, {0, 352, 128, 32}, sans, header, false);
    difficultyHeader(cr, {128, 352, 128, 32}, sans, header, true);
    // Each name's own hue: lit at full strength, normal dimmed toward the moonlit silver.
    const Rgb hues[4][2] = {{hexRgb(0xC8F5B0), leafGreen},
                            {tealLight, teal},
                            {goldLight, emberOrange},
                            {hexRgb(0xFFB0C0), roseRed}};
    double size = 21;
    for (int d = 0; d < 4; d++)
        size = std::min(size,
                        fittingSize(serif, 21, 108, {words.of(context, "difficulty." + std::to_string(d))}));
    for (int d = 0; d < 4; d++) {
        std::string name = words.of(context, "difficulty." + std::to_string(d));
        Label normal = silver(serif, size);
        normal.top = mixRgb(hues[d][0], hexRgb(0xB8C0E0), 0.45);
        normal.bottom = mixRgb(hues[d][1], steelBlue, 0.5);
        Label bright = normal;
        bright.top = hues[d][0];
        bright.bottom = hues[d][1];
        bright.shine = 0.5;
        drawLabel(cr, {0, 384.0 + 32 * d, 128, 32}, normal, name, false);
        drawLabel(cr, {128, 384.0 + 32 * d, 128, 32}, bright, name, true);
    }
}

void confirmation(cairo_t* cr, BuildContext& context, const TitleWords& words, FontFace* serif,
                  FontFace* sans) {
    Label question = lit(silver(
        serif, fittingSize(serif, 19, 236,
                           {words.of(context, "confirm.extra"), words.of(context, "confirm.tutorial")})));
    question.inset = 10;
    question.shine = 0.4;
    drawLabel(cr, {256, 352, 256, 32}, question, words.of(context, "confirm.tutorial"), false);
    drawLabel(cr, {256, 384, 256, 32}, question, words.of(context, "confirm.extra"), false);
    Label line{sans, 10.5, 2.2, tealLight, teal, 0, AlignLeft, 12};
    double lineWidth = labelWidth(line, words.of(context, "confirm.line"));
    if (lineWidth > 230) {
        line.size *= 230 / lineWidth;
        line.tracking *= 230 / lineWidth;
    }
    drawLabel(cr, {256, 416, 256, 32}, line, words.of(context, "confirm.line"), false);
    const char* answers[2] = {"confirm.yes", "confirm.no"};
    for (int c = 0; c < 2; c++) {
        Label normal = silver(serif, 21);
        std::string text = words.of(context, answers[c]);
        drawLabel(cr, {256, 448.0 + 32 * c, 128, 32}, normal, text, false);
        drawLabel(cr, {384, 448.0 + 32 * c, 128, 32}, lit(normal), text, true);
        litMark(cr, 384 + 5, 448.0 + 32 * c + 16);
    }
}

// The cursor: a gold arrowhead pointing left at the entry with a teal gem, breathing over its
// four frames while a glint runs round it.
void cursorIcon(cairo_t* cr, double x, double y, int frame) {
    const double pulse[4] = {1.0, 0.94, 0.88, 0.94};
    double k = pulse[frame];
    double cx = x + 16, cy = y + 16;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k, k);
    cairo_move_to(cr, -13, 0);
    cairo_line_to(cr, 6, -12);
    cairo_line_to(cr, 2, 0);
    cairo_line_to(cr, 6, 12);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    setLinear(cr, 0, -12, 0, 12, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
    cairo_fill(cr);
    cairo_move_to(cr, -9, -1);
    cairo_line_to(cr, 4.5, -9.5);
    setColour(cr, creamWhite, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    polygonPath(cr, 9, 0, 4, 6.5, 0);
    fillAndOutline(cr, teal, inkColour, 1.5);
    polygonPath(cr, 8.2, -1, 4, 3, 0);
    setColour(cr, tealLight);
    cairo_fill(cr);
    cairo_restore(cr);
    double a = frame * pi / 2 - pi / 4;
    glint(cr, cx + std::cos(a) * 10, cy + std::sin(a) * 10, 6, creamWhite, 1.0);
}

} // namespace

int buildTitleSheet(BuildContext& context) {
    TitleWords words;
    if (loadTitleWords(context, &words) != 0) return 1;
    FontFace* serif = fontOpen(fontSerifBold);
    FontFace* sans = fontOpen(fontSansBold);
    if (serif == nullptr || sans == nullptr) return 1;
    Canvas c(sheetSize, sheetSize);
    mainMenu(c.cr, context, words, serif);
    stageList(c.cr, context, words, serif);
    difficultyList(c.cr, context, words, serif, sans);
    confirmation(c.cr, context, words, serif, sans);
    for (int f = 0; f < 4; f++)
        cursorIcon(c.cr, 480, 32.0 * f, f);
    FinishOptions keyed;
    keyed.threshold = 0.45;
    Picture sheet = finishCanvas(c, keyed);
    drawTitleTiles(sheet);
    return writePicture(context, "2/titletool.gif", sheet, true);
}
