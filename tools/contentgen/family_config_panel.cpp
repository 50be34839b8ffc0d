// 4/tool.png: the settings screen's parts, 256×128 pixels with alpha.
//
//   row y 0-16:   title (0-160), choice mark off (160-176) and on (176-192), minus button
//                 (192-208), plus button (208-224), slider knob (224-240)
//   row y 16-32:  upper caption, music (0-112); slider track (112-256)
//   row y 32-48:  lower caption, effects (0-112); slider fill (112-256), drawn over the track
//                 from its left end up to the value
//   row y 48-64:  digits 0-9, 16×16 each (0-160)
//   row y 64-96:  save button (0-96), cancel button (96-192)
//   row y 96-112: the choice's caption (0-256; the screen shows its first 240 pixels)
//   row y 112-128: choice 1, wait for the vertical blank (0-128); choice 2, do not (144-256)
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_config.h"
#include "tools/contentgen/palette.h"

namespace {

const int sheetWidth = 256, sheetHeight = 128;

void roundButton(cairo_t* cr, double cx, double cy, bool plus) {
    circlePath(cr, cx, cy, 6.6);
    setRadial(cr, cx - 2, cy - 2, 0, 8, {{0, tealLight}, {0.6, teal}, {1, tealDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    setColour(cr, creamWhite);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 3.2, cy);
    cairo_line_to(cr, cx + 3.2, cy);
    if (plus) {
        cairo_move_to(cr, cx, cy - 3.2);
        cairo_line_to(cr, cx, cy + 3.2);
    }
    cairo_stroke(cr);
}

void choiceMark(cairo_t* cr, double cx, double cy, bool on) {
    circlePath(cr, cx, cy, 5.6);
    setColour(cr, inkColour, 0.7);
    cairo_fill_preserve(cr);
    setColour(cr, on ? goldLight : creamWhite, on ? 1.0 : 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (!on) return;
    glow(cr, cx, cy, 7.5, gold, 0.6);
    setRadial(cr, cx - 1, cy - 1, 0, 4, {{0, creamWhite}, {0.5, goldLight}, {1, gold}});
    circlePath(cr, cx, cy, 3.2);
    cairo_fill(cr);
}

void knob(cairo_t* cr, double cx, double cy) {
    glow(cr, cx, cy, 8, tealLight, 0.5);
    polygonPath(cr, cx, cy, 4, 6.8, 0);
    setLinear(cr, cx - 6, cy - 6, cx + 6, cy + 6, {{0, creamWhite}, {0.45, goldLight}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.8);
    circlePath(cr, cx - 1.5, cy - 1.5, 1.2);
    cairo_fill(cr);
}

// The groove runs the whole 144 pixels so that the knob's centre (left edge + 8) meets its
// ends at 0 % and 100 %.
void track(cairo_t* cr, double x, double y) {
    roundedRectPath(cr, x + 1, y + 5, 142, 6, 3);
    setColour(cr, inkColour, 0.85);
    cairo_fill_preserve(cr);
    setColour(cr, creamWhite, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 1; i < 10; i++) { // a tick every 10 %
        double tx = x + i * 14.4;
        setColour(cr, creamWhite, i == 5 ? 0.55 : 0.3);
        cairo_rectangle(cr, tx - 0.5, y + (i == 5 ? 12.5 : 13), 1, i == 5 ? 3 : 2);
        cairo_fill(cr);
    }
}

void fill(cairo_t* cr, double x, double y) {
    roundedRectPath(cr, x + 1, y + 5, 142, 6, 3);
    setLinear(cr, x, 0, x + 144, 0, {{0, tealDeep}, {0.5, teal}, {1, tealLight}});
    cairo_fill(cr);
    roundedRectPath(cr, x + 2, y + 5.5, 140, 2.2, 1.1);
    setColour(cr, creamWhite, 0.45);
    cairo_fill(cr);
}

void digits(cairo_t* cr, FontFace* font, double y) {
    for (int d = 0; d <= 9; d++) {
        std::string text(1, (char)('0' + d));
        double cx = d * 16 + 8;
        cairo_new_path(cr);
        textPathCentred(cr, font, 15, cx, y + 13.5, text);
        setColour(cr, inkColour, 0.9);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        setLinear(cr, 0, y + 2, 0, y + 14, {{0, creamWhite}, {0.5, goldLight}, {1, gold}});
        cairo_fill(cr);
    }
}

void button(cairo_t* cr, FontFace* font, double x, double y, const std::string& label, Rgb light, Rgb deep) {
    roundedRectPath(cr, x + 2, y + 3, 92, 27, 7);
    setColour(cr, inkColour, 0.5); // drop shadow
    cairo_fill(cr);
    roundedRectPath(cr, x + 1.5, y + 1.5, 91, 26, 7);
    setLinear(cr, 0, y + 1, 0, y + 28, {{0, light}, {0.5, mixRgb(light, deep, 0.5)}, {1, deep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    roundedRectPath(cr, x + 4, y + 3.5, 86, 10, 5);
    setLinear(cr, 0, y + 3.5, 0, y + 13.5, {{0, creamWhite, 0.45}, {1, creamWhite, 0}});
    cairo_fill(cr);
    toolCaption(cr, font, 13, x + 47, y + 19.5, label, 84, true, creamWhite);
}

} // namespace

int buildConfigPanel(BuildContext& context) {
    FontFace* japanese = fontOpen(fontJapanese);
    FontFace* sansBold = fontOpen(fontSansBold);
    if (japanese == nullptr || sansBold == nullptr) return 1;
    Canvas c(sheetWidth, sheetHeight);
    cairo_t* cr = c.cr;
    // Row 0: the title in gold, the marks, the buttons and the knob.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 160, 16);
    cairo_clip(cr);
    toolCaption(cr, japanese, 14, 2, 13.5, textOf(context, "config.title"), 156, false, goldLight);
    cairo_restore(cr);
    choiceMark(cr, 168, 8, false);
    choiceMark(cr, 184, 8, true);
    roundButton(cr, 200, 8, false);
    roundButton(cr, 216, 8, true);
    knob(cr, 232, 8);
    // Rows 1 and 2: captions, track and fill.
    toolCaption(cr, japanese, 12, 4, 29, textOf(context, "config.music"), 104, false, creamWhite);
    toolCaption(cr, japanese, 12, 4, 45, textOf(context, "config.effects"), 104, false, creamWhite);
    track(cr, 112, 16);
    fill(cr, 112, 32);
    digits(cr, sansBold, 48);
    button(cr, japanese, 0, 64, textOf(context, "config.save"), hexRgb(0x4FD8B8), tealDeep);
    button(cr, japanese, 96, 64, textOf(context, "config.cancel"), hexRgb(0x8C9AC8), slate);
    toolCaption(cr, japanese, 12, 4, 109, textOf(context, "config.vsync"), 228, false, creamWhite);
    toolCaption(cr, japanese, 12, 2, 125, textOf(context, "config.vsyncOn"), 124, false, creamWhite);
    toolCaption(cr, japanese, 12, 146, 125, textOf(context, "config.vsyncOff"), 108, false, creamWhite);
    return writeRgbaPicture(context, "4/tool.png", c, sheetWidth, sheetHeight);
}
