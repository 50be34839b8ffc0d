// The ending's picture and ground.
//
// 2/endingbg.jpg, 640×480, opaque (the game darkens it by an eighth): dawn over the lantern
// roads, the night lifting from the top, the last lantern's tower far off against the sunrise
// and the road winding home through the hills; the cards and captions cross its middle and
// upper left, so the detail keeps to the horizon and below.
// 2/endingmap.map from content/2/ending_map.txt (the stage map format without a tile table).
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"
#include "tools/contentgen/stage_map_source.h"

namespace {

void tower(cairo_t* cr, double cx, double baseY) {
    glow(cr, cx, baseY - 118, 60, goldLight, 0.45);
    const Rgb stone = hexRgb(0x3A2A5A);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 14, baseY);
    cairo_line_to(cr, cx - 9, baseY - 100);
    cairo_line_to(cr, cx + 9, baseY - 100);
    cairo_line_to(cr, cx + 14, baseY);
    cairo_close_path(cr);
    setColour(cr, stone);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 12, baseY - 112, 24, 14);
    setColour(cr, stone);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 7, baseY - 126, 14, 14);
    setLinear(cr, 0, baseY - 126, 0, baseY - 112, {{0, creamWhite}, {1, goldLight}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 11, baseY - 126);
    cairo_line_to(cr, cx, baseY - 142);
    cairo_line_to(cr, cx + 11, baseY - 126);
    cairo_close_path(cr);
    setColour(cr, stone);
    cairo_fill(cr);
    glint(cr, cx, baseY - 119, 16, creamWhite, 0.9);
}

void road(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 300, 480);
    cairo_curve_to(cr, 360, 430, 250, 400, 330, 370);
    cairo_curve_to(cr, 390, 350, 400, 345, 430, 336);
    cairo_line_to(cr, 436, 337);
    cairo_curve_to(cr, 420, 350, 420, 356, 350, 372);
    cairo_curve_to(cr, 290, 392, 420, 430, 380, 480);
    cairo_close_path(cr);
    setLinear(cr, 0, 336, 0, 480, {{0, shadeRgb(duskRose, 0.8)}, {1, hexRgb(0x6A4A6A)}});
    cairo_fill(cr);
}

// Little lanterns along the road, the folk walking home.
void roadLights(cairo_t* cr) {
    const double spots[][2] = {{342, 452}, {318, 416}, {346, 380}, {392, 356}, {420, 342}};
    for (const auto& s : spots) {
        glow(cr, s[0], s[1], 10, goldLight, 0.5);
        circlePath(cr, s[0], s[1], 1.8);
        setColour(cr, creamWhite);
        cairo_fill(cr);
    }
}

int buildEndingBackground(BuildContext& context) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    skyGradient(c, {nightBlue, duskViolet, duskRose, emberOrange, goldLight}, 340);
    Rng rng(0xE4D1u);
    starfield(cr, rng, 70, 0, 0, 640, 140, creamWhite, true);
    // The sun just under the horizon.
    glow(cr, 440, 338, 150, goldLight, 0.55);
    glow(cr, 440, 338, 60, creamWhite, 0.6);
    cloudBand(c, rng, 250, 18, duskRose, 0.35);
    cloudBand(c, rng, 290, 12, emberOrange, 0.3);
    tower(cr, 470, 330);
    ridge(c, rng, 336, 26, 0.5, hexRgb(0x7A4A7A), hexRgb(0x4A2F62), goldLight, 0.5);
    ridge(c, rng, 372, 34, 0.6, hexRgb(0x4A2F62), hexRgb(0x2A1F48), duskRose, 0.4);
    road(cr);
    ridge(c, rng, 430, 30, 0.7, hexRgb(0x2A1F48), hexRgb(0x160F28), duskViolet, 0.5);
    roadLights(cr);
    motes(cr, rng, 40, 0, 200, 640, 280, goldLight, 0.6);
    vignette(c, 0.3);
    FinishOptions opaque;
    opaque.keyed = false;
    return writePictureJpeg(context, "2/endingbg.jpg", finishCanvas(c, opaque));
}

int buildEndingMap(BuildContext& context) {
    const std::string source = "ending_map.txt";
    std::string text;
    if (readSource(context, source, &text) != 0) {
        buildFailure(context, "2/endingmap.map", "cannot read content/2/" + source);
        return 1;
    }
    StageTileTable noTable; // every legend entry is a code
    StageGrid grid;
    StageSourceError error;
    if (stageMapParse((context.sourceDir / source).string(), text, noTable, &grid, &error) != 0) {
        buildFailure(context, error.text(), "the ending map is not built");
        return 1;
    }
    return writeEntry(context, "2/endingmap.map", stageMapBytes(grid));
}

} // namespace

int buildEndingPictures(BuildContext& context) {
    if (buildEndingBackground(context) != 0) return 1;
    return buildEndingMap(context);
}
