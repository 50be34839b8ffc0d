// 2/titlebg.jpg: the title's 640×480 background, copied opaquely under the menu. The menu and its
// cursor bars use the left side and the rows y = 16 … 384, so the wordmark sits below them at the
// bottom right; above it a castle on a crag stands against the moon under an aurora. The left
// side is darkened softly so the labels read on every page.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_title.h"
#include "tools/contentgen/logo.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"

namespace {

// A crag rising from the lake with a castle on it: keep, two towers, walls and lit windows,
// in silhouette against the moon.
void castle(cairo_t* cr, Rng& rng) {
    const Rgb stone = hexRgb(0x1B1436), rim = hexRgb(0x6E5AA8);
    // The crag: a jagged outline up to the plateau the castle stands on, with moonlit facets
    // on its left faces and dark clefts.
    const double outline[][2] = {{392, 422}, {404, 404}, {414, 398}, {424, 380}, {436, 372}, {444, 352},
                                 {456, 344}, {462, 330}, {474, 318}, {600, 316}, {606, 326}, {614, 334},
                                 {618, 352}, {628, 362}, {634, 384}, {648, 398}, {648, 422}};
    cairo_move_to(cr, outline[0][0], outline[0][1]);
    for (const auto& p : outline)
        cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    setLinear(cr, 0, 316, 0, 422, {{0, hexRgb(0x2C2156)}, {1, stone}});
    cairo_fill(cr);
    const double facets[][6] = {{404, 404, 436, 372, 446, 400},
                                {444, 352, 474, 318, 480, 356},
                                {480, 356, 520, 318, 508, 372},
                                {446, 400, 480, 356, 470, 410},
                                {540, 318, 572, 318, 556, 356}};
    for (const auto& f : facets) {
        cairo_move_to(cr, f[0], f[1]);
        cairo_line_to(cr, f[2], f[3]);
        cairo_line_to(cr, f[4], f[5]);
        cairo_close_path(cr);
        setColour(cr, rim, 0.22);
        cairo_fill(cr);
    }
    const double clefts[][4] = {
        {520, 330, 534, 396}, {582, 326, 572, 380}, {470, 372, 488, 414}, {606, 344, 598, 400}};
    for (const auto& c : clefts) {
        cairo_move_to(cr, c[0], c[1]);
        cairo_line_to(cr, c[2], c[3]);
        setColour(cr, inkColour, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Rim light from the moon along the upper left edge.
    cairo_move_to(cr, outline[0][0], outline[0][1]);
    for (int i = 1; i <= 9; i++)
        cairo_line_to(cr, outline[i][0], outline[i][1]);
    setColour(cr, rim, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    setColour(cr, stone);
    // Curtain wall with crenellations.
    cairo_rectangle(cr, 478, 282, 122, 36);
    cairo_fill(cr);
    for (double x = 478; x < 600; x += 10) {
        cairo_rectangle(cr, x, 276, 6, 7);
        cairo_fill(cr);
    }
    // The keep and its towers: (left, top, width, roof height).
    const double towers[][4] = {
        {486, 214, 22, 26}, {520, 172, 36, 40}, {570, 226, 20, 22}, {598, 256, 14, 18}};
    for (const auto& t : towers) {
        cairo_rectangle(cr, t[0], t[1], t[2], 320 - t[1]);
        cairo_fill(cr);
        cairo_move_to(cr, t[0] - 3, t[1] + 1);
        cairo_line_to(cr, t[0] + t[2] / 2, t[1] - t[3]);
        cairo_line_to(cr, t[0] + t[2] + 3, t[1] + 1);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // A pennant on the keep.
    cairo_move_to(cr, 538, 132);
    cairo_line_to(cr, 538, 116);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 538.5, 116);
    cairo_curve_to(cr, 546, 118, 550, 114, 558, 119);
    cairo_curve_to(cr, 550, 122, 546, 121, 538.5, 124);
    cairo_close_path(cr);
    setColour(cr, roseRed);
    cairo_fill(cr);
    // Moonlit edges on the towers' left sides.
    setColour(cr, rim, 0.55);
    for (const auto& t : towers) {
        cairo_rectangle(cr, t[0], t[1], 1.2, 318 - t[1]);
        cairo_fill(cr);
    }
    // Lit windows.
    for (const auto& t : towers)
        for (double y = t[1] + 10; y < 300; y += 18)
            if (rng.unit() < 0.7) {
                double x = t[0] + t[2] / 2 - 1.5;
                glow(cr, x + 1.5, y + 3, 7, goldLight, 0.5);
                setColour(cr, goldLight);
                cairo_rectangle(cr, x, y, 3, 5);
                cairo_fill(cr);
            }
}

void sky(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr;
    skyGradient(c, {nightDeep, nightBlue, duskViolet, duskRose, emberOrange}, 410);
    starfield(cr, rng, 320, 0, 0, 640, 330, creamWhite, true);
    aurora(cr, rng, 150, 110, teal, 0.32);
    moon(cr, 540, 150, 46, iceBlue, duskViolet);
    cloudBand(c, rng, 252, 26, duskRose, 0.25);
    cloudBand(c, rng, 330, 22, emberOrange, 0.22);
}

void land(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr;
    ridge(c, rng, 360, 80, 0.7, mixRgb(duskViolet, duskRose, 0.4), duskViolet, goldLight, 0.3);
    ridge(c, rng, 392, 50, 0.5, hexRgb(0x33245F), hexRgb(0x241A48), duskRose, 0.4);
    castle(cr, rng);
    // The lake, the castle's reflection broken by ripples.
    water(c, rng, 418, nightDeep, mixRgb(duskViolet, duskRose, 0.35), goldLight);
    for (int i = 0; i < 22; i++) {
        double y = 422 + i * 2.6;
        setColour(cr, goldLight, 0.35 - i * 0.014);
        cairo_rectangle(cr, 530 + rng.range(-8, 8) - i * 1.5, y, 20 + i * 3, 1.2);
        cairo_fill(cr);
    }
    motes(cr, rng, 30, 250, 60, 390, 340, tealLight, 0.35);
}

// A soft darkening behind the menu, strongest at the left edge.
void menuShade(cairo_t* cr) {
    setLinear(cr, 0, 0, 320, 0, {{0, inkColour, 0.62}, {0.7, inkColour, 0.35}, {1, inkColour, 0}});
    cairo_rectangle(cr, 0, 0, 320, 480);
    cairo_fill(cr);
    // A thin gold filigree down the left edge.
    setColour(cr, gold, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 6.5, 8);
    cairo_line_to(cr, 6.5, 472);
    cairo_stroke(cr);
    for (double y = 40; y < 470; y += 48) {
        polygonPath(cr, 6.5, y, 4, 3.5, 0);
        setColour(cr, goldLight, 0.8);
        cairo_fill(cr);
    }
}

void lettering(cairo_t* cr, BuildContext& context, const TitleWords& words) {
    drawWordmark(cr, 470, 452, 46, 300, words.of(context, "background.title"));
    FontFace* sans = fontOpen(fontSansBold);
    if (sans == nullptr) return;
    TitleStyle line;
    line.font = sans;
    line.size = 10;
    line.tracking = 3;
    line.top = tealLight;
    line.bottom = teal;
    line.outline = inkColour;
    line.outlineWidth = 1.6;
    line.maxWidth = 280;
    drawTitle(cr, line, 460, 472, words.of(context, "background.tagline"));
    TitleStyle keys = line;
    keys.size = 9;
    keys.tracking = 1.6;
    keys.top = creamWhite;
    keys.bottom = iceBlue;
    keys.maxWidth = 196;
    drawTitle(cr, keys, 160, 470, words.of(context, "background.keys")); // clear of the frame-rate readout
}

} // namespace

int buildTitleBackground(BuildContext& context) {
    TitleWords words;
    if (loadTitleWords(context, &words) != 0) return 1;
    Canvas c(640, 480);
    Rng rng(0x717E5u);
    sky(c, rng);
    land(c, rng);
    menuShade(c.cr);
    vignette(c, 0.55);
    lettering(c.cr, context, words);
    FinishOptions opaque;
    opaque.keyed = false;
    return writePictureJpeg(context, "2/titlebg.jpg", finishCanvas(c, opaque));
}
