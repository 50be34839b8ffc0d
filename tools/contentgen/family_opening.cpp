// The opening's pictures: 1/openingbg.foi, the 640×480 background the logo sequence plays on
// (copied opaquely), and 1/openingtool.ehf, four 256×64 logo strips stacked at y = 0, 64, 128,
// 192, each dissolved in and out in turn at screen (192, 208): the studio's name, "presents",
// the wordmark, and the wordmark with its tagline (so the last cross-dissolve only adds the line).
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/logo.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"

namespace {

const int stripWidth = 256, stripHeight = 64;

void drawOpeningBackground(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0x0BE41u);
    skyGradient(c, {nightDeep, nightBlue, duskViolet, duskRose, emberOrange}, 430);
    starfield(cr, rng, 260, 0, 0, 640, 330, creamWhite, true);
    // A wide, quiet halo behind the logo at the centre of the screen.
    setRadial(cr, 320, 240, 0, 300, {{0, tealDeep, 0.0}, {0.25, duskViolet, 0.35}, {1, duskViolet, 0}});
    cairo_paint(cr);
    cloudBand(c, rng, 318, 30, duskRose, 0.22);
    cloudBand(c, rng, 350, 24, emberOrange, 0.18);
    // Three ridges, far to near, the far ones hazed toward the sky.
    ridge(c, rng, 372, 70, 0.55, mixRgb(duskViolet, duskRose, 0.45), duskViolet, goldLight, 0.35);
    ridge(c, rng, 410, 60, 0.75, hexRgb(0x2E1F5E), hexRgb(0x1F1844), duskRose, 0.45);
    // The keep on the near ridge: a lone tower with a lit window.
    ridge(c, rng, 452, 40, 0.4, hexRgb(0x1A1334), inkColour, teal, 0.4);
    setColour(cr, hexRgb(0x1A1334));
    cairo_rectangle(cr, 470, 372, 22, 80);
    cairo_fill(cr);
    cairo_move_to(cr, 466, 374);
    cairo_line_to(cr, 481, 346);
    cairo_line_to(cr, 496, 374);
    cairo_close_path(cr);
    cairo_fill(cr);
    glow(cr, 481, 392, 14, goldLight, 0.7);
    setColour(cr, goldLight);
    cairo_rectangle(cr, 479, 388, 4, 7);
    cairo_fill(cr);
    moon(cr, 118, 92, 17, iceBlue, duskViolet);
    motes(cr, rng, 26, 0, 120, 640, 340, tealLight, 0.35);
    // A thin band of light where the strips appear.
    setLinear(cr, 0, 200, 0, 280, {{0, tealLight, 0}, {0.5, tealLight, 0.10}, {1, tealLight, 0}});
    cairo_rectangle(cr, 0, 200, 640, 80);
    cairo_fill(cr);
    vignette(c, 0.7);
}

// Strip 0: the studio's mark (a small emblem) and its name.
void drawStudioStrip(cairo_t* cr, BuildContext& context, double top) {
    FontFace* serif = fontOpen(fontSerifBold);
    FontFace* sans = fontOpen(fontSans);
    if (serif == nullptr || sans == nullptr) return;
    double cy = top + 26;
    // Emblem: a diamond with a crescent, outlined in ink.
    polygonPath(cr, 28, cy + 4, 4, 22, 0);
    fillAndOutline(cr, tealDeep, inkColour, 2.5);
    polygonPath(cr, 28, cy + 4, 4, 15, 0);
    setLinear(cr, 0, cy - 12, 0, cy + 20, {{0, tealLight}, {1, teal}});
    cairo_fill(cr);
    circlePath(cr, 28, cy + 4, 7.5);
    setColour(cr, goldLight);
    cairo_fill(cr);
    circlePath(cr, 31.5, cy + 1.5, 6.5);
    setLinear(cr, 0, cy - 6, 0, cy + 10, {{0, tealLight}, {1, teal}});
    cairo_fill(cr);

    TitleStyle name;
    name.font = serif;
    name.maxWidth = 196;
    name.size = 30;
    name.tracking = 3;
    name.top = creamWhite;
    name.bottom = iceBlue;
    name.outline = inkColour;
    name.outlineWidth = 2;
    name.shadowOffset = 2;
    drawTitle(cr, name, 156, cy + 10, textOf(context, "opening.studio"));

    TitleStyle small;
    small.font = sans;
    small.size = 11;
    small.tracking = 4.2;
    small.top = tealLight;
    small.bottom = tealLight;
    small.outline = inkColour;
    small.outlineWidth = 1.5;
    small.maxWidth = 196;
    drawTitle(cr, small, 156, cy + 28, textOf(context, "opening.studioLine"));
}

// Strip 1: "presents", set small and wide between two thin rules.
void drawPresentsStrip(cairo_t* cr, BuildContext& context, double top) {
    FontFace* serif = fontOpen(fontSerifBold);
    if (serif == nullptr) return;
    TitleStyle s;
    s.font = serif;
    s.size = 26;
    s.tracking = 5;
    s.top = goldLight;
    s.bottom = gold;
    s.outline = inkColour;
    s.outlineWidth = 2;
    s.shadowOffset = 2;
    s.maxWidth = 170;
    std::string word = textOf(context, "opening.presents");
    drawTitle(cr, s, 128, top + 40, word);
    TitleStyle fitted = fitTitle(s, word);
    double half = (textAdvance(s.font, fitted.size, word, fitted.tracking) - fitted.tracking) / 2;
    for (int side = -1; side <= 1; side += 2) {
        double x0 = 128 + side * (half + 10), x1 = 128 + side * 118;
        cairo_move_to(cr, x0, top + 32);
        cairo_line_to(cr, x1, top + 32);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, x0, top + 32);
        cairo_line_to(cr, x1, top + 32);
        setColour(cr, goldLight);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        polygonPath(cr, x1 + side * 4, top + 32, 4, 4, 0);
        fillAndOutline(cr, tealLight, inkColour, 1.5);
    }
}

// Strips 2 and 3: the wordmark at the same place; strip 3 adds the tagline under it.
void drawLogoStrip(cairo_t* cr, BuildContext& context, double top, bool withTagline) {
    drawWordmark(cr, 128, top + 40, 30, 244, textOf(context, "opening.title"));
    if (!withTagline) return;
    FontFace* sans = fontOpen(fontSansBold);
    if (sans == nullptr) return;
    TitleStyle s;
    s.font = sans;
    s.size = 10;
    s.tracking = 2.4;
    s.top = creamWhite;
    s.bottom = tealLight;
    s.outline = inkColour;
    s.outlineWidth = 1.6;
    s.maxWidth = 240;
    drawTitle(cr, s, 128, top + 60, textOf(context, "opening.tagline"));
}

} // namespace

int buildOpening(BuildContext& context) {
    Canvas background(640, 480);
    drawOpeningBackground(background);
    FinishOptions opaque;
    opaque.keyed = false;
    int failed = writePicture(context, "1/openingbg.foi", finishCanvas(background, opaque), false);

    Canvas strips(stripWidth, stripHeight * 4);
    drawStudioStrip(strips.cr, context, 0);
    drawPresentsStrip(strips.cr, context, stripHeight);
    drawLogoStrip(strips.cr, context, stripHeight * 2, false);
    drawLogoStrip(strips.cr, context, stripHeight * 3, true);
    FinishOptions keyed;
    keyed.threshold = 0.4;
    failed |= writePicture(context, "1/openingtool.ehf", finishCanvas(strips, keyed), true);
    return failed;
}
