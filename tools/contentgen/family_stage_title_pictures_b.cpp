// The stage-title pictures of stages 5 to 9 (the Starlit Aqueduct, the Clockwork Belfry, the
// Frostglass Peaks, the Last Lantern and the tutorial's First Steps), and the family that puts
// all ten side by side into 2/action/subscene/stagetitle.gif (2560×352, keyed): stage s at
// (256s, 0), each a framed card with rounded corners.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_stage_title_art.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"
#include "tools/contentgen/stage_scenery.h"

namespace {
// Paints the title pictures of stages 5 to 9 and assembles the sheet of all ten. A table maps the
// stage number to its painter, across both groups of stages. The builder paints each picture on a
// canvas of its own, copies it through a rounded clip onto a card, frames it and places the
// finished card in the sheet. As in the other pictures, scenes are painted back to front, and the
// random details come from an Rng seeded per picture.
const double pi = 3.14159265358979323846;
const double W = stageTitleArtWidth, H = stageTitleArtHeight;

// A toothed gear centred on (cx, cy).
void gear(cairo_t* cr, double cx, double cy, double r, int teeth, double turn, Rgb metal) {
    cairo_new_path(cr);
    for (int k = 0; k < teeth * 2; k++) {
        // Each tooth and each gap takes half a pitch, so 12 teeth make 24 arcs of 15 degrees. Even
        // steps use the larger radius; cairo joins one arc to the next with a straight line, which
        // forms the flanks.
        double a0 = turn + k * pi / teeth, a1 = turn + (k + 1) * pi / teeth;
        double rr = k % 2 ? r : r * 1.16;
        cairo_arc(cr, cx, cy, rr, a0, a1);
    }
    cairo_close_path(cr);
    // The new sub-path stops cairo from drawing a line from the rim to the hub circle.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.35, 2 * pi, 0);
    setRadial(cr, cx - r * 0.3, cy - r * 0.3, 1, r * 1.2,
              {{0, shadeRgb(metal, 1.3)}, {1, shadeRgb(metal, 0.6)}});
    // With the even-odd rule the hub circle counts as a hole. The rule stays on the context, so it
    // is set back right after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}
} // namespace

// A moonlit aqueduct of stone arches over a stream that mirrors the stars; motes rise.
void paintTitleArtAqueduct(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0xA90ED);
    skyGradient(c, {nightDeep, nightBlue, steelBlue}, 260);
    starfield(cr, rng, 120, 0, 0, W, 230, creamWhite, true);
    moon(cr, 190, 64, 24, creamWhite, iceBlue);
    ridge(c, rng, 236, 26, 0.3, hexRgb(0x2A3660), hexRgb(0x1C2448), iceBlue, 0.3);
    // The aqueduct: a deck on four arches.
    double deck = 150, base = 262;
    cairo_new_path(cr);
    // The wall reaches 4 past both sides of the canvas, so its end outlines stay out of view.
    cairo_rectangle(cr, -4, deck, W + 8, base - deck);
    for (int k = 0; k < 4; k++) {
        // Arches are 48 wide and 64 apart, which leaves piers of 16 between them. The half circle
        // of radius 24 centred at y = 198 puts each crown at 174, 24 below the deck.
        double x = 8 + k * 64;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x, deck + 48);
        cairo_arc(cr, x + 24, deck + 48, 24, pi, 2 * pi);
        cairo_line_to(cr, x + 48, base);
        cairo_close_path(cr);
    }
    // The arches lie inside the wall's rectangle, so even-odd filling leaves them open and the
    // ridge and sky painted earlier show through. The stroke then inks both the wall and the
    // openings.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setLinear(cr, 0, deck, 0, base, {{0, hexRgb(0x8FA0C8)}, {1, hexRgb(0x4A5A88)}});
    cairo_fill_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    setColour(cr, inkColour, 0.5);
    cairo_set_line_width(cr, 0.8);
    for (double y = deck + 10; y < deck + 40; y += 10) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, -4, deck - 8, W + 8, 8);
    fillAndOutline(cr, hexRgb(0xB8C8E8), inkColour, 1.4);
    water(c, rng, base, hexRgb(0x101A40), steelBlue, iceBlue);
    for (int k = 0; k < 4; k++)
        glow(cr, 32 + k * 64, base + 30, 26, iceBlue, 0.18);
    motes(cr, rng, 40, 0, 120, W, 230, iceBlue, 0.7);
}

// The belfry of the clock city: a bell tower with a lit clock face among great brass gears,
// star-stones falling through the dusk.
void paintTitleArtBelfry(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0xBE11F);
    skyGradient(c, {slate, hexRgb(0x5A4A6A), goldDeep}, H);
    // The gears come before the tower, which covers part of them: the first one's teeth reach
    // about x = 107, past the tower's left side at 92.
    gear(cr, 40, 80, 58, 12, 0.1, hexRgb(0x8A6A3A));
    gear(cr, 224, 250, 70, 14, 0.3, hexRgb(0x7A5A30));
    gear(cr, 200, 40, 30, 9, 0.2, hexRgb(0x9A7A44));
    // The tower.
    double tx = 92, tw = 76;
    cairo_rectangle(cr, tx, 110, tw, H - 110);
    setLinear(cr, tx, 0, tx + tw, 0, {{0, hexRgb(0x7A6A8A)}, {1, hexRgb(0x3A3050)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The roof's lower edge at 112 overlaps the tower's top at 110 and hides its outline.
    cairo_move_to(cr, tx - 8, 112);
    cairo_line_to(cr, tx + tw / 2, 40);
    cairo_line_to(cr, tx + tw + 8, 112);
    cairo_close_path(cr);
    fillAndOutline(cr, hexRgb(0x2E5A5A), inkColour, 1.8);
    // The clock face.
    double cx = tx + tw / 2, cy = 160;
    glow(cr, cx, cy, 60, goldLight, 0.45);
    circlePath(cr, cx, cy, 27);
    fillAndOutline(cr, hexRgb(0xFFF0C0), inkColour, 2);
    for (int k = 0; k < 12; k++) {
        // Twelve hour marks, 30 degrees apart, at radius 21 inside a face of radius 27.
        double a = k * pi / 6;
        circlePath(cr, cx + 21 * std::cos(a), cy + 21 * std::sin(a), 1.6);
        setColour(cr, inkColour);
        cairo_fill(cr);
    }
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Both hands are separate lines from the centre in one path, so a single stroke draws them
    // with the same width and round ends.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 10, cy - 12);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx - 16, cy + 4);
    cairo_stroke(cr);
    // The bell in its arch.
    cairo_new_path(cr);
    // The dark niche comes first: it spans x 108 to 152 and y 228 to 290, leaving room around the
    // bell, which is 28 wide and runs from 244 to 284.
    cairo_arc(cr, cx, 250, 22, pi, 2 * pi);
    cairo_line_to(cr, cx + 22, 290);
    cairo_line_to(cr, cx - 22, 290);
    cairo_close_path(cr);
    setColour(cr, nightDeep);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 14, 284);
    cairo_curve_to(cr, cx - 12, 250, cx - 8, 244, cx, 244);
    cairo_curve_to(cr, cx + 8, 244, cx + 12, 250, cx + 14, 284);
    cairo_close_path(cr);
    setLinear(cr, cx - 14, 0, cx + 14, 0, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    titleArtStarStone(cr, 40, 200, 5, 2.0, goldLight, gold);
    titleArtStarStone(cr, 228, 120, 4, 2.2, goldLight, emberOrange);
    motes(cr, rng, 20, 0, 0, W, H, goldLight, 0.5);
}

// The frozen mountain: glass-clear ice peaks over a snowfield, crystals and falling snow.
void paintTitleArtPeaks(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0xF2057);
    skyGradient(c, {steelBlue, hexRgb(0x8FB8E0), iceBlue}, 260);
    mountain(cr, rng, 70, 280, 220, 110, hexRgb(0xA8C8E8), hexRgb(0x5A78A8), creamWhite);
    mountain(cr, rng, 190, 290, 170, 100, hexRgb(0x98BCE0), hexRgb(0x4A6898), creamWhite);
    // Ice spikes catching the light.
    for (int k = 0; k < 5; k++) {
        double x = 20 + k * 52, h = rng.range(60, 110);
        cairo_new_path(cr);
        // The spikes stand on y = 320, but the snowfield painted afterwards starts at 316, so
        // their lowest 4 units and the bottom outline sink into the snow.
        cairo_move_to(cr, x - 14, 320);
        cairo_line_to(cr, x, 320 - h);
        cairo_line_to(cr, x + 14, 320);
        cairo_close_path(cr);
        // The stops are slightly transparent, so the mountains behind show faintly through the
        // ice.
        setLinear(cr, x - 14, 0, x + 14, 0,
                  {{0, creamWhite, 0.95}, {0.5, iceBlue, 0.85}, {1, steelBlue, 0.9}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        // The glint's height is a share of the spike's random height, so it stays on the left face
        // at 60% of the way up whatever the draw.
        glint(cr, x - 3, 320 - h * 0.6, 6, creamWhite, 0.9);
    }
    cairo_rectangle(cr, 0, 316, W, 36);
    setLinear(cr, 0, 316, 0, H, {{0, creamWhite}, {1, iceBlue}});
    cairo_fill(cr);
    titleArtCrystal(cr, 206, 70, 16, creamWhite, 0.9);
    titleArtCrystal(cr, 44, 120, 10, creamWhite, 0.8);
    for (int k = 0; k < 70; k++) {
        circlePath(cr, rng.range(0, W), rng.range(0, H), rng.range(0.8, 2));
        setColour(cr, creamWhite, rng.range(0.5, 0.95));
        cairo_fill(cr);
    }
}

// The last citadel: a lantern tower rising above a sea of cloud, its gold light in the night.
void paintTitleArtLantern(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0x1A57);
    skyGradient(c, {nightDeep, nightBlue, hexRgb(0x3A3A78)}, H);
    starfield(cr, rng, 130, 0, 0, W, 260, creamWhite, true);
    double cx = 128;
    glow(cr, cx, 92, 120, goldLight, 0.4);
    // The tower, tapering, with a gallery and the lantern room on top.
    cairo_new_path(cr);
    // The tower narrows from 80 wide at the canvas bottom to 44 at y = 130, where the gallery's
    // underside meets it.
    cairo_move_to(cr, cx - 40, H);
    cairo_line_to(cr, cx - 22, 130);
    cairo_line_to(cr, cx + 22, 130);
    cairo_line_to(cr, cx + 40, H);
    cairo_close_path(cr);
    setLinear(cr, cx - 40, 0, cx + 40, 0,
              {{0, hexRgb(0x8A80B0)}, {0.5, hexRgb(0x5A5088)}, {1, hexRgb(0x2E2858)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // Four windows, at y = 170, 204, 238 and 272.
    for (double y = 170; y < 300; y += 34) {
        cairo_rectangle(cr, cx - 4, y, 8, 14);
        setColour(cr, goldLight, 0.9);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, cx - 32, 122, 64, 8);
    fillAndOutline(cr, hexRgb(0x6A6098), inkColour, 1.4);
    cairo_rectangle(cr, cx - 18, 74, 36, 48);
    // The glow is centred in the lantern room. Its corners are 18 across and 24 up or down from
    // there, a distance of 30, so the last stop falls exactly on them.
    setRadial(cr, cx, 98, 2, 30, {{0, creamWhite}, {0.5, goldLight}, {1, gold}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The window bars reuse the ink colour and the 1.6 width set for the room's outline, so they
    // must stay behind that stroke and before the next colour change.
    for (double x : {cx - 6, cx + 6}) {
        cairo_move_to(cr, x, 74);
        cairo_line_to(cr, x, 122);
    }
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 24, 76);
    cairo_line_to(cr, cx, 46);
    cairo_line_to(cr, cx + 24, 76);
    cairo_close_path(cr);
    fillAndOutline(cr, goldDeep, inkColour, 1.6);
    // Beams and the sea of clouds below.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, 98);
        // Each beam ends 140 from the tower's axis, past the canvas edge at 128. It fades to
        // nothing there, so it is almost gone where the picture stops.
        cairo_line_to(cr, cx + side * 140, 70);
        cairo_line_to(cr, cx + side * 140, 130);
        cairo_close_path(cr);
        setLinear(cr, cx, 0, cx + side * 140, 0, {{0, goldLight, 0.35}, {1, goldLight, 0}});
        cairo_fill(cr);
    }
    // The cloud bands come last and hide the tower's foot; going down, they grow lighter and more
    // opaque, which brings them closer.
    cloudBand(c, rng, 290, 22, hexRgb(0x8A88C0), 0.8);
    cloudBand(c, rng, 318, 20, hexRgb(0xB0B0E0), 0.85);
    cloudBand(c, rng, 344, 16, hexRgb(0xD8D0F0), 0.9);
}

// The tutorial's training yard at early dusk: grass, stone flags, wooden posts and a signboard.
void paintTitleArtFirstSteps(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0x7F1257);
    skyGradient(c, {hexRgb(0x6A5AA8), hexRgb(0xE89AB0), hexRgb(0xFFD8A8)}, 240);
    cloudBand(c, rng, 90, 16, creamWhite, 0.35);
    ridge(c, rng, 236, 30, 0.15, hexRgb(0x7A6AA8), hexRgb(0x5A5090), creamWhite, 0.3);
    // Garden trees.
    for (double x : {30.0, 214.0}) {
        // The trunks reach y = 260 and the grass drawn later begins at 258, so their feet are
        // hidden.
        cairo_rectangle(cr, x - 5, 200, 10, 60);
        fillAndOutline(cr, hexRgb(0x6A4030), inkColour, 1.2);
        for (int k = 0; k < 6; k++) {
            circlePath(cr, x + rng.range(-22, 22), 190 + rng.range(-22, 14), rng.range(14, 22));
            setColour(cr, mixRgb(leafDeep, leafGreen, rng.unit()));
            cairo_fill(cr);
        }
    }
    // Grass and the stone flags of the path.
    cairo_rectangle(cr, 0, 258, W, H - 258);
    setLinear(cr, 0, 258, 0, H, {{0, leafGreen}, {1, leafDeep}});
    cairo_fill(cr);
    for (int k = 0; k < 6; k++) {
        double x = 30 + k * 38, y = 300 + (k % 2) * 8;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Squashing the circle gives flags 34 wide and about 15 high. At 38 apart they keep a gap
        // of 4.
        cairo_scale(cr, 1, 0.45);
        circlePath(cr, 0, 0, 17);
        cairo_restore(cr);
        fillAndOutline(cr, hexRgb(0xC8BCA8), inkColour, 1.2);
    }
    // Training posts of three heights, the triple jump's steps.
    for (int k = 0; k < 3; k++) {
        // Heights of 24, 46 and 68 are all measured up from y = 262, so the posts share one ground
        // line and rise by 22 per step to the right.
        double x = 132 + k * 34, h = 24 + k * 22;
        cairo_rectangle(cr, x, 262 - h, 22, h);
        fillAndOutline(cr, hexRgb(0xB07A48), inkColour, 1.4);
        cairo_rectangle(cr, x - 2, 262 - h, 26, 5);
        fillAndOutline(cr, hexRgb(0xD8A868), inkColour, 1);
    }
    // The signboard with an arrow.
    cairo_rectangle(cr, 56, 220, 5, 46);
    fillAndOutline(cr, hexRgb(0x7A4A30), inkColour, 1.2);
    // The board covers the top of its post, so it has to be drawn after it.
    roundedRectPath(cr, 32, 200, 54, 30, 4);
    fillAndOutline(cr, hexRgb(0xE8C088), inkColour, 1.6);
    cairo_new_path(cr);
    // The arrow is a shaft 8 high with a head 20 high, both centred on y = 215, the middle of the
    // board.
    cairo_move_to(cr, 42, 211);
    cairo_line_to(cr, 66, 211);
    cairo_line_to(cr, 66, 205);
    cairo_line_to(cr, 78, 215);
    cairo_line_to(cr, 66, 225);
    cairo_line_to(cr, 66, 219);
    cairo_line_to(cr, 42, 219);
    cairo_close_path(cr);
    fillAndOutline(cr, tealDeep, inkColour, 1);
    motes(cr, rng, 20, 0, 120, W, 150, goldLight, 0.55);
}

// Picks the painter by stage number. The table's order is the numbering, so a new picture must
// take the right slot, and `stage` must lie in 0 … 9 because it is used directly as the index.
void paintStageTitleArt(Canvas& canvas, int stage) {
    static void (*const painters[10])(Canvas&) = {
        paintTitleArtVioletGate, paintTitleArtDuskRoad,   paintTitleArtBazaar, paintTitleArtHollow,
        paintTitleArtSpires,     paintTitleArtAqueduct,   paintTitleArtBelfry, paintTitleArtPeaks,
        paintTitleArtLantern,    paintTitleArtFirstSteps,
    };
    painters[stage](canvas);
}

// Builds the whole sheet in memory and writes it once at the end; the result of that write is what
// the caller gets back.
int buildStageTitlePictures(BuildContext& context) {
    const char* entry = "2/action/subscene/stagetitle.gif";
    Picture sheet = pictureBlank(10 * stageTitleArtWidth, stageTitleArtHeight);
    for (int s = 0; s < 10; s++) {
        // New canvases for each stage keep leftovers such as a line width or a round cap from
        // affecting the next picture, and keep the painter's settings away from the frame.
        Canvas card(stageTitleArtWidth, stageTitleArtHeight);
        cairo_t* cr = card.cr;
        // The illustration inside a rounded card, a soft vignette and a gold frame.
        Canvas art(stageTitleArtWidth, stageTitleArtHeight);
        paintStageTitleArt(art, s);
        vignette(art, 0.45);
        roundedRectPath(cr, 3, 3, W - 6, H - 6, 14);
        cairo_save(cr);
        // The clip keeps its path, and cairo's save and restore do not cover the path, so the same
        // rounded rectangle is still there for the frame. Restoring lifts the clip, which would
        // otherwise cut off the frame's outer half.
        cairo_clip_preserve(cr);
        cairo_set_source_surface(cr, art.surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 5);
        // The 5-wide ink stroke is followed by a 2.4-wide gold one on the same path, leaving 1.3
        // of ink on either side. The path is inset by 3, so the frame stops 0.5 short of the
        // card's edge.
        cairo_stroke_preserve(cr);
        setColour(cr, gold);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        roundedRectPath(cr, 8, 8, W - 16, H - 16, 10);
        setColour(cr, goldLight, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        FinishOptions options;
        options.keyed = true;
        // Stage s goes to x = 256s; stage 9 starts at 2304 and ends at the sheet's right edge,
        // 2560.
        pictureBlit(sheet, finishCanvas(card, options), s * stageTitleArtWidth, 0);
    }
    return writePicture(context, entry, sheet, true);
}
