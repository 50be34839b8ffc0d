// 1/changejustamoment.foi: the 640×480 picture shown while a scene loads (faded away by the
// opening's first transition, and the loading screen's background at start-up). An hourglass
// in a soft glow over the night sky, with the words in English and Japanese beneath it.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/logo.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"

namespace {

// The gold frame of the hourglass: a plate at the top and the bottom and a post each side.
void hourglassFrame(cairo_t* cr, double cx, double top, double bottom, double w, double h) {
    for (int k = 0; k < 2; k++) {
        double y = k ? bottom - h * 0.1 : top;
        roundedRectPath(cr, cx - w * 1.1, y, w * 2.2, h * 0.1, 4);
        setLinear(cr, 0, y, 0, y + h * 0.1, {{0, goldLight}, {1, goldDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    for (int k = -1; k <= 1; k += 2) {
        roundedRectPath(cr, cx + k * w * 0.97 - 4, top + h * 0.1, 8, h * 0.8, 3);
        setLinear(cr, cx + k * w - 4, 0, cx + k * w + 4, 0, {{0, goldLight}, {1, goldDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// The hourglass, centred on (cx, cy), `h` tall: gold frame, glass bulbs, teal sand.
void hourglass(cairo_t* cr, double cx, double cy, double h) {
    double w = h * 0.42, top = cy - h / 2, bottom = cy + h / 2;
    // Glass: two bulbs meeting at the neck.
    auto glassPath = [&]() {
        cairo_move_to(cr, cx - w * 0.85, top + h * 0.1);
        cairo_curve_to(cr, cx - w * 0.9, top + h * 0.35, cx - w * 0.12, cy - h * 0.08, cx - w * 0.08, cy);
        cairo_curve_to(cr, cx - w * 0.12, cy + h * 0.08, cx - w * 0.9, bottom - h * 0.35, cx - w * 0.85,
                       bottom - h * 0.1);
        cairo_line_to(cr, cx + w * 0.85, bottom - h * 0.1);
        cairo_curve_to(cr, cx + w * 0.9, bottom - h * 0.35, cx + w * 0.12, cy + h * 0.08, cx + w * 0.08, cy);
        cairo_curve_to(cr, cx + w * 0.12, cy - h * 0.08, cx + w * 0.9, top + h * 0.35, cx + w * 0.85,
                       top + h * 0.1);
        cairo_close_path(cr);
    };
    glassPath();
    setLinear(cr, cx - w, 0, cx + w, 0,
              {{0, iceBlue, 0.55}, {0.5, hexRgb(0x6C8FD0), 0.35}, {1, iceBlue, 0.5}});
    cairo_fill(cr);
    // Sand: what is left in the upper bulb, the falling thread and the heap below.
    cairo_save(cr);
    glassPath();
    cairo_clip(cr);
    setLinear(cr, 0, cy - h * 0.2, 0, bottom, {{0, tealLight}, {1, teal}});
    cairo_rectangle(cr, cx - w, cy - h * 0.17, 2 * w, h * 0.17);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 1.5, cy - 2, 3, h * 0.36);
    cairo_fill(cr);
    cairo_move_to(cr, cx - w, bottom - h * 0.1);
    cairo_curve_to(cr, cx - w * 0.5, bottom - h * 0.16, cx - w * 0.2, bottom - h * 0.3, cx, bottom - h * 0.3);
    cairo_curve_to(cr, cx + w * 0.2, bottom - h * 0.3, cx + w * 0.5, bottom - h * 0.16, cx + w,
                   bottom - h * 0.1);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    glassPath();
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Highlight on the glass.
    cairo_move_to(cr, cx - w * 0.62, top + h * 0.16);
    cairo_curve_to(cr, cx - w * 0.66, top + h * 0.3, cx - w * 0.4, cy - h * 0.16, cx - w * 0.26,
                   cy - h * 0.09);
    setColour(cr, creamWhite, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    hourglassFrame(cr, cx, top, bottom, w, h);
}

void drawWait(BuildContext& context, Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0x3A17u);
    skyGradient(c, {nightDeep, nightBlue, hexRgb(0x2C2466)}, 480);
    starfield(cr, rng, 200, 0, 0, 640, 480, creamWhite, false);
    // Slow diagonal light streaks.
    for (int i = 0; i < 9; i++) {
        double x = rng.range(-200, 640), w = rng.range(20, 70);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w, 0);
        cairo_line_to(cr, x + w - 240, 480);
        cairo_line_to(cr, x - 240, 480);
        cairo_close_path(cr);
        setColour(cr, duskViolet, rng.range(0.08, 0.18));
        cairo_fill(cr);
    }
    glow(cr, 320, 200, 170, teal, 0.35);
    glow(cr, 320, 200, 90, tealLight, 0.25);
    // Orbiting sparks around the hourglass.
    for (int i = 0; i < 12; i++) {
        double a = i * 3.14159265358979 / 6;
        double r = 118, size = i % 3 == 0 ? 7 : 4;
        glint(cr, 320 + std::cos(a) * r, 200 + std::sin(a) * r * 0.9, size, i % 2 ? goldLight : tealLight,
              0.9);
    }
    hourglass(cr, 320, 200, 150);

    TitleStyle words;
    words.font = fontOpen(fontSerifBold);
    words.size = 34;
    words.tracking = 4;
    words.top = goldLight;
    words.bottom = gold;
    words.outline = inkColour;
    words.outlineWidth = 2.5;
    words.shadowOffset = 3;
    words.shine = 0.4;
    words.maxWidth = 600;
    if (words.font != nullptr) drawTitle(cr, words, 320, 352, textOf(context, "wait.english"));
    TitleStyle japanese;
    japanese.font = fontOpen(fontJapanese);
    japanese.size = 22;
    japanese.tracking = 2;
    japanese.top = creamWhite;
    japanese.bottom = iceBlue;
    japanese.outline = inkColour;
    japanese.outlineWidth = 2;
    japanese.maxWidth = 600;
    if (japanese.font != nullptr) drawTitle(cr, japanese, 320, 392, textOf(context, "wait.japanese"));
    vignette(c, 0.6);
}

} // namespace

int buildChangeWait(BuildContext& context) {
    Canvas c(640, 480);
    drawWait(context, c);
    FinishOptions opaque;
    opaque.keyed = false;
    return writePicture(context, "1/changejustamoment.foi", finishCanvas(c, opaque), false);
}
