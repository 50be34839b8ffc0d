// The Last Lantern's tile sheet 2/action/stage/c8.gif: 1024×256, 16 tiles of 64×64 a row, keyed.
// Each tile of content/stages/8/tiles.txt is drawn at the cell its code gives (x = code % 16 × 64,
// y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent. A lantern
// tower above the clouds: night-blue ashlar trimmed with gold, rune grates, cold lanterns in the
// hall and lit ones in the tower (tile 28, whose flame the stage's tile animation turns through
// tiles 29-31), and the Last Lantern itself. Masonry repeats seamlessly side by side and one
// above the other; walking surfaces are the top edge of the cell; light from the upper left.
#include <cmath>
#include <functional>
#include <map>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/stage_map_source.h"
#include "tools/contentgen/stage_tile_sheet.h"
#include "tools/contentgen/tile_paint.h"

namespace {

const double pi = 3.14159265358979323846;
const int sheetWidth = 1024, sheetHeight = 256;

const Rgb stoneLight = mixRgb(steelBlue, iceBlue, 0.3);
const Rgb stoneMid = mixRgb(slate, steelBlue, 0.55);
const Rgb stoneDark = mixRgb(nightBlue, slate, 0.5);
const Rgb mortar = mixRgb(nightDeep, inkColour, 0.4);
const Rgb wood = shadeRgb(mixRgb(goldDeep, duskViolet, 0.35), 0.85);
const Rgb woodLight = mixRgb(goldDeep, gold, 0.45);
const Rgb iron = mixRgb(slate, inkColour, 0.3);
const Rgb cloudLight = mixRgb(creamWhite, iceBlue, 0.5);
const Rgb cloudShade = mixRgb(steelBlue, duskViolet, 0.35);

using Painter = std::function<void(cairo_t*, Rng&)>;

// A rounded block with a bevel: lit on the upper left, shaded on the lower right.
void bevelBlock(cairo_t* cr, double x, double y, double w, double h, double shade) {
    roundedRectPath(cr, x, y, w, h, 2.5);
    setLinear(cr, x, y, x + w * 0.5, y + h,
              {{0, shadeRgb(stoneLight, shade)}, {0.45, shadeRgb(stoneMid, shade)}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    setColour(cr, iceBlue, 0.35);
    cairo_rectangle(cr, x + 3, y + 1.6, w - 6, 1.2);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 1.6, y + 3, 1.2, h - 6);
    cairo_fill(cr);
}

// Night-blue ashlar in two courses of 32 pixels, the lower offset by half a block.
void masonry(cairo_t* cr, Rng& rng) {
    setColour(cr, mortar);
    cairo_paint(cr);
    for (int course = 0; course < 2; course++) {
        double y = course * 32;
        for (double x = course ? -16 : 0; x < 64; x += 32)
            bevelBlock(cr, x + 1.5, y + 1.5, 29, 29, 1 + rng.range(-0.08, 0.06));
    }
    for (int i = 0; i < 7; i++) {
        circlePath(cr, rng.range(4, 60), rng.range(4, 60), rng.range(0.7, 1.5));
        setColour(cr, stoneDark, 0.8);
        cairo_fill(cr);
    }
}

// A gold band with studs across the cell at y, h high.
void goldBand(cairo_t* cr, double y, double h) {
    setLinear(cr, 0, y, 0, y + h, {{0, goldLight}, {0.45, gold}, {1, goldDeep}});
    cairo_rectangle(cr, 0, y, 64, h);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, 0, y - 1, 64, 1.4);
    cairo_rectangle(cr, 0, y + h - 0.4, 64, 1.4);
    cairo_fill(cr);
    setColour(cr, creamWhite, 0.8);
    cairo_rectangle(cr, 0, y + 0.6, 64, 1);
    cairo_fill(cr);
    for (double x = 8; x < 64; x += 16) {
        circlePath(cr, x, y + h / 2, h * 0.22);
        fillAndOutline(cr, goldLight, goldDeep, 0.8);
    }
}

// The walking slab: a gold-edged flagstone course over masonry. `end` −1 or 1 finishes the slab
// at the left or right edge of the cell (beside a gap).
void paintFloor(cairo_t* cr, Rng& rng, int end) {
    masonry(cr, rng);
    setColour(cr, inkColour, 0.5);
    cairo_rectangle(cr, 0, 24, 64, 5);
    cairo_fill(cr);
    for (double x : {0.0, 32.0}) {
        roundedRectPath(cr, x + 0.5, 6, 31, 18, 2);
        setLinear(cr, 0, 6, 0, 24, {{0, stoneLight}, {0.5, stoneMid}, {1, stoneDark}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 6 + rng.range(0, 10), 11 + rng.range(0, 5));
        cairo_line_to(cr, x + 14 + rng.range(0, 8), 15 + rng.range(0, 6));
        setColour(cr, inkColour, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    goldBand(cr, 0, 6);
    if (end != 0) {
        const double x = end < 0 ? 0 : 58;
        setLinear(cr, x, 0, x + 6, 0,
                  {{0, end < 0 ? stoneLight : stoneDark}, {1, end < 0 ? stoneMid : inkColour}});
        cairo_rectangle(cr, x, 0, 6, 64);
        cairo_fill(cr);
        setColour(cr, inkColour);
        cairo_rectangle(cr, end < 0 ? 0 : 62, 0, 2, 64);
        cairo_fill(cr);
    }
}

// The tower's wall: a pier of big blocks with a gold rune band and a glowing rune.
void paintWall(cairo_t* cr, Rng& rng) {
    setColour(cr, mortar);
    cairo_paint(cr);
    bevelBlock(cr, 1.5, 1.5, 61, 29, 1 + rng.range(-0.05, 0.05));
    bevelBlock(cr, -30, 33.5, 61, 29, 0.95);
    bevelBlock(cr, 33.5, 33.5, 61, 29, 1.02);
    setColour(cr, tealLight, 0.25);
    cairo_rectangle(cr, 4, 29, 56, 4);
    cairo_fill(cr);
    glow(cr, 32, 16, 12, gold, 0.35);
    // A rune: a flame in a diamond, with a bar under it.
    for (int pass = 0; pass < 2; pass++) {
        polygonPath(cr, 32, 15, 4, 9, 0);
        cairo_move_to(cr, 32, 20);
        cairo_curve_to(cr, 28, 17, 30, 13, 32, 9);
        cairo_curve_to(cr, 34, 13, 36, 17, 32, 20);
        cairo_move_to(cr, 25, 27);
        cairo_line_to(cr, 39, 27);
        setColour(cr, pass == 0 ? inkColour : goldLight);
        cairo_set_line_width(cr, pass == 0 ? 3 : 1.4);
        cairo_stroke(cr);
    }
}

void paintStone(cairo_t* cr, Rng& rng) {
    masonry(cr, rng);
}

// A rune-cut block standing on the floor: one tile to jump over.
void paintPlinth(cairo_t* cr, Rng& rng) {
    setColour(cr, mortar);
    cairo_paint(cr);
    bevelBlock(cr, 2, 10, 60, 53, 1.05 + rng.range(-0.03, 0.03));
    goldBand(cr, 2, 8);
    roundedRectPath(cr, 16, 22, 32, 30, 3);
    setColour(cr, stoneDark);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    glow(cr, 32, 37, 14, goldLight, 0.35);
    starPath(cr, 32, 37, 4, 9, 3, 0);
    fillAndOutline(cr, gold, inkColour, 1);
}

// The hall's ceiling beam: dark timber with gold caps, masonry above.
void paintBeam(cairo_t* cr, Rng& rng) {
    masonry(cr, rng);
    cairo_rectangle(cr, 0, 34, 64, 26);
    setLinear(cr, 0, 34, 0, 60, {{0, woodLight}, {0.3, wood}, {1, shadeRgb(wood, 0.55)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = 0; i < 3; i++) {
        double y = 40 + i * 6 + rng.range(-1, 1);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 20, y + rng.range(-2, 2), 40, y + rng.range(-2, 2), 64, y);
        setColour(cr, shadeRgb(wood, 0.6), 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    goldBand(cr, 58, 6);
}

// The tower's roof: gold scale tiles, lit from the upper left.
void paintRoof(cairo_t* cr, Rng&) {
    setColour(cr, shadeRgb(goldDeep, 0.5));
    cairo_paint(cr);
    for (int row = 0; row < 5; row++)
        for (int i = -1; i < 5; i++) {
            double x = i * 16 + (row % 2 ? 8 : 0), y = row * 14 - 4;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 16, y);
            cairo_line_to(cr, x + 16, y + 8);
            cairo_arc(cr, x + 8, y + 8, 8, 0, pi);
            cairo_close_path(cr);
            setLinear(cr, x, y, x + 12, y + 16, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
            cairo_fill_preserve(cr);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
}

// The great door in the hall's left wall: an arch of gold-rimmed timber in the stone.
void paintDoor(cairo_t* cr, Rng& rng, bool top) {
    masonry(cr, rng);
    if (top) {
        cairo_move_to(cr, 8, 64);
        cairo_arc(cr, 32, 40, 24, pi, 2 * pi);
        cairo_line_to(cr, 56, 64);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, 8, -1, 48, 65);
    }
    setLinear(cr, 8, 0, 56, 0, {{0, woodLight}, {0.4, wood}, {1, shadeRgb(wood, 0.5)}});
    cairo_fill_preserve(cr);
    setColour(cr, gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double x : {20.0, 32.0, 44.0}) {
        cairo_move_to(cr, x, top ? 30 - (x == 32 ? 14 : 8) : 0);
        cairo_line_to(cr, x, 64);
        setColour(cr, inkColour, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    if (!top) {
        circlePath(cr, 44, 30, 4);
        fillAndOutline(cr, goldLight, inkColour, 1.2);
        cairo_rectangle(cr, 8, 14, 48, 5);
        cairo_rectangle(cr, 8, 46, 48, 5);
        fillAndOutline(cr, iron, inkColour, 1);
    }
}

// A pillar of the hall's arcade, and its capital.
void paintPillar(cairo_t* cr, Rng&, bool capital) {
    const double x = 18, w = 28;
    cairo_rectangle(cr, x, capital ? 30 : 0, w, capital ? 34 : 64);
    setLinear(cr, x, 0, x + w, 0, {{0, stoneLight}, {0.35, stoneMid}, {1, stoneDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double fx : {25.0, 32.0, 39.0}) {
        cairo_move_to(cr, fx, capital ? 34 : 0);
        cairo_line_to(cr, fx, 64);
        setColour(cr, stoneDark, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    if (!capital) return;
    roundedRectPath(cr, 8, 0, 48, 14, 2);
    outlined(cr, stoneMid, 1.5);
    roundedRectPath(cr, 12, 14, 40, 10, 3);
    outlined(cr, gold, 1.4);
    roundedRectPath(cr, 15, 24, 34, 8, 2);
    outlined(cr, goldDeep, 1.2);
    setColour(cr, goldLight);
    cairo_rectangle(cr, 14, 15.5, 36, 1.5);
    cairo_fill(cr);
}

// A lantern hanging from its hook at the top of the cell. `flame` −1 is a cold lantern (dark
// glass, a wisp of smoke); 0 … 3 are the lit lantern's flame shapes.
void paintHangingLantern(cairo_t* cr, Rng&, int flame) {
    const double cx = 32;
    cairo_move_to(cr, cx, 0);
    cairo_line_to(cr, cx, 12);
    setColour(cr, iron);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (flame >= 0) glow(cr, cx, 36, 30, goldLight, 0.55 + 0.08 * (flame % 2));
    // The cap and the ring.
    circlePath(cr, cx, 11, 3);
    outlined(cr, gold, 1.2);
    cairo_move_to(cr, cx - 14, 22);
    cairo_line_to(cr, cx, 13);
    cairo_line_to(cr, cx + 14, 22);
    cairo_close_path(cr);
    outlined(cr, goldDeep, 1.4);
    // The glass between two frame posts.
    roundedRectPath(cr, cx - 11, 22, 22, 24, 3);
    if (flame < 0)
        setLinear(cr, cx - 11, 22, cx + 11, 46, {{0, steelBlue}, {0.5, slate}, {1, nightDeep}});
    else
        setRadial(cr, cx - 2, 34, 1, 16, {{0, creamWhite}, {0.5, goldLight}, {1, emberOrange}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    if (flame >= 0) {
        static const double sway[4][2] = {{0, 10}, {-2.5, 12}, {2.5, 9}, {-1, 13}};
        const double lean = sway[flame][0], tall = sway[flame][1];
        cairo_move_to(cr, cx, 42);
        cairo_curve_to(cr, cx - 6, 40, cx - 4 + lean, 36, cx + lean, 42 - tall - 2);
        cairo_curve_to(cr, cx + 4 + lean, 36, cx + 6, 40, cx, 42);
        setColour(cr, creamWhite);
        cairo_fill_preserve(cr);
        setColour(cr, emberOrange);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    } else {
        cairo_move_to(cr, cx, 20);
        cairo_curve_to(cr, cx - 4, 14, cx + 5, 10, cx + 1, 4);
        setColour(cr, iceBlue, 0.35);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        setColour(cr, iceBlue, 0.45);
        cairo_rectangle(cr, cx - 8, 25, 2, 16);
        cairo_fill(cr);
    }
    for (double x : {cx - 12, cx + 10}) {
        cairo_rectangle(cr, x, 21, 2.5, 26);
        outlined(cr, goldDeep, 1);
    }
    cairo_move_to(cr, cx - 13, 46);
    cairo_line_to(cr, cx + 13, 46);
    cairo_line_to(cr, cx + 7, 53);
    cairo_line_to(cr, cx - 7, 53);
    cairo_close_path(cr);
    outlined(cr, goldDeep, 1.4);
    circlePath(cr, cx, 56, 2.5);
    outlined(cr, gold, 1);
}

// A chain hanging down the whole cell.
void paintChain(cairo_t* cr, Rng&) {
    for (int i = 0; i < 6; i++) {
        cairo_save(cr);
        cairo_translate(cr, 32, 5 + i * 11);
        if (i % 2) cairo_scale(cr, 0.45, 1); // every second link seen edge on
        roundedRectPath(cr, -4, -6, 8, 12, 4);
        cairo_restore(cr);
        setColour(cr, i % 2 ? goldDeep : gold);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke_preserve(cr);
        setColour(cr, inkColour, 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// A night-blue banner with the lantern sign in gold.
void paintBanner(cairo_t* cr, Rng&) {
    cairo_rectangle(cr, 10, 2, 44, 4);
    outlined(cr, gold, 1.2);
    cairo_move_to(cr, 14, 6);
    cairo_line_to(cr, 50, 6);
    cairo_line_to(cr, 50, 58);
    cairo_line_to(cr, 32, 48);
    cairo_line_to(cr, 14, 58);
    cairo_close_path(cr);
    setLinear(cr, 14, 0, 50, 0, {{0, steelBlue}, {0.3, nightBlue}, {1, nightDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 17, 8);
    cairo_line_to(cr, 17, 52);
    setColour(cr, gold, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    glow(cr, 32, 26, 10, goldLight, 0.4);
    roundedRectPath(cr, 27, 18, 10, 14, 2);
    outlined(cr, goldLight, 1.2);
    cairo_move_to(cr, 25, 18);
    cairo_line_to(cr, 32, 13);
    cairo_line_to(cr, 39, 18);
    cairo_close_path(cr);
    outlined(cr, gold, 1.2);
}

// Clouds drifting beside the tower: puffs lit from the upper left, `part` −1 left end, 0 middle,
// 1 right end.
void paintCloud(cairo_t* cr, Rng& rng, int part) {
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> puffs;
    if (part <= 0) puffs.push_back({part < 0 ? 40 : 8, 38, 14});
    puffs.push_back({part < 0 ? 58 : (part > 0 ? 10 : 32), 30, 18});
    if (part >= 0) puffs.push_back({part > 0 ? 28 : 58, 38, 13});
    if (part == 0) puffs.push_back({-4, 34, 15});
    for (int pass = 0; pass < 2; pass++)
        for (const Puff& p : puffs) {
            circlePath(cr, p.x, p.y, p.r + (pass == 0 ? 1.5 : 0));
            if (pass == 0)
                setColour(cr, inkColour, 0.7);
            else
                setLinear(cr, 0, p.y - p.r, 0, p.y + p.r, {{0, cloudLight}, {1, cloudShade}});
            cairo_fill(cr);
        }
    for (const Puff& p : puffs) {
        circlePath(cr, p.x - p.r * 0.3, p.y - p.r * 0.35, p.r * 0.4);
        setColour(cr, creamWhite, 0.5 + rng.range(0, 0.2));
        cairo_fill(cr);
    }
    // The flat underside.
    cairo_rectangle(cr, 0, 44, 64, 20);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    const double l = part < 0 ? 24 : 0, r = part > 0 ? 42 : 64;
    cairo_rectangle(cr, l, 42, r - l, 2.5);
    setColour(cr, inkColour, 0.7);
    cairo_fill(cr);
}

// A rune lamp set in a bracket: a small teal-gold light on the open floors.
void paintRuneLamp(cairo_t* cr, Rng&) {
    glow(cr, 32, 30, 22, tealLight, 0.4);
    cairo_move_to(cr, 20, 48);
    cairo_line_to(cr, 44, 48);
    cairo_line_to(cr, 38, 56);
    cairo_line_to(cr, 26, 56);
    cairo_close_path(cr);
    outlined(cr, goldDeep, 1.3);
    polygonPath(cr, 32, 34, 4, 12, 0);
    setRadial(cr, 30, 31, 1, 12, {{0, creamWhite}, {0.5, tealLight}, {1, teal}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    glint(cr, 29, 29, 6, creamWhite, 0.9);
}

// A plank of dark timber on gold brackets (jumped up through).
void paintPlank(cairo_t* cr, Rng& rng, int end) {
    const double l = end < 0 ? 4 : -2, r = end > 0 ? 60 : 66;
    for (double x : {16.0, 48.0}) {
        if ((end < 0 && x < 20) || (end > 0 && x > 40)) continue;
        cairo_move_to(cr, x - 2, 14);
        cairo_line_to(cr, x + 2, 14);
        cairo_line_to(cr, x, 26);
        cairo_close_path(cr);
        outlined(cr, goldDeep, 1);
    }
    roundedRectPath(cr, l, 1, r - l, 13, 2);
    setLinear(cr, 0, 1, 0, 14, {{0, woodLight}, {0.4, wood}, {1, shadeRgb(wood, 0.55)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    setColour(cr, goldLight, 0.7);
    cairo_rectangle(cr, l + 2, 2.4, r - l - 4, 1.3);
    cairo_fill(cr);
    for (int i = 0; i < 2; i++) {
        double y = 6 + i * 4;
        cairo_move_to(cr, l + 3, y);
        cairo_line_to(cr, r - 3, y + rng.range(-0.6, 0.6));
        setColour(cr, shadeRgb(wood, 0.6), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    for (double x = 8; x < 64; x += 24) {
        if ((end < 0 && x < l + 3) || (end > 0 && x > r - 3)) continue;
        circlePath(cr, x, 8, 1.4);
        setColour(cr, goldLight);
        cairo_fill(cr);
    }
}

// A rune grate in a floor: gold bars over a glow, to be jumped up through.
void paintGrate(cairo_t* cr, Rng&) {
    glow(cr, 32, 8, 26, tealLight, 0.35);
    cairo_rectangle(cr, 0, 1, 64, 14);
    setColour(cr, iron, 0.85);
    cairo_fill(cr);
    for (double x = 3; x < 64; x += 10) {
        cairo_rectangle(cr, x, 2, 4, 12);
        setLinear(cr, x, 0, x + 4, 0, {{0, goldLight}, {1, goldDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 1, 64, 3);
    cairo_rectangle(cr, 0, 12, 64, 3);
    setLinear(cr, 0, 1, 0, 15, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (double x = 4; x < 64; x += 12) {
        starPath(cr, x, 22 + (int(x) % 3) * 4, 4, 2.6, 0.8, 0);
        setColour(cr, tealLight, 0.7);
        cairo_fill(cr);
    }
}

// The Last Lantern, 128 × 192 over six cells; `cell` 0 … 5 in rows of two.
void paintGreatLantern(cairo_t* cr, Rng&, int cell) {
    cairo_translate(cr, -64.0 * (cell % 2), -64.0 * (cell / 2));
    const double cx = 64;
    glow(cr, cx, 100, 64, goldLight, 0.55);
    glow(cr, cx, 100, 34, creamWhite, 0.5);
    // The spire and the roof.
    cairo_move_to(cr, cx, 4);
    cairo_line_to(cr, cx + 6, 30);
    cairo_line_to(cr, cx - 6, 30);
    cairo_close_path(cr);
    outlined(cr, gold, 1.5);
    circlePath(cr, cx, 8, 4);
    outlined(cr, goldLight, 1.2);
    cairo_move_to(cr, cx - 46, 54);
    cairo_curve_to(cr, cx - 30, 44, cx - 12, 30, cx, 26);
    cairo_curve_to(cr, cx + 12, 30, cx + 30, 44, cx + 46, 54);
    cairo_close_path(cr);
    setLinear(cr, cx - 46, 26, cx + 30, 54, {{0, goldLight}, {0.4, gold}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 40, 54, 80, 8);
    outlined(cr, goldDeep, 1.6);
    // The glass: a tall pane of light with a flame in it.
    roundedRectPath(cr, cx - 34, 62, 68, 86, 4);
    setRadial(cr, cx - 6, 100, 4, 60, {{0, creamWhite}, {0.45, goldLight}, {1, emberOrange}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, 134);
    cairo_curve_to(cr, cx - 18, 126, cx - 14, 104, cx - 2, 78);
    cairo_curve_to(cr, cx + 2, 96, cx + 18, 110, cx, 134);
    setColour(cr, creamWhite);
    cairo_fill_preserve(cr);
    setColour(cr, emberOrange, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (double x : {cx - 36, cx - 2, cx + 32}) {
        cairo_rectangle(cr, x, 60, 4, 90);
        outlined(cr, goldDeep, 1.2);
    }
    for (double y : {62.0, 104.0}) {
        cairo_rectangle(cr, cx - 34, y, 68, 2.5);
        setColour(cr, goldDeep, 0.8);
        cairo_fill(cr);
    }
    // The foot on the dais.
    cairo_move_to(cr, cx - 40, 148);
    cairo_line_to(cr, cx + 40, 148);
    cairo_line_to(cr, cx + 28, 166);
    cairo_line_to(cr, cx - 28, 166);
    cairo_close_path(cr);
    setLinear(cr, cx - 40, 148, cx + 20, 166, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRectPath(cr, cx - 20, 166, 40, 14, 2);
    outlined(cr, goldDeep, 1.6);
    roundedRectPath(cr, cx - 34, 180, 68, 12, 2);
    outlined(cr, gold, 1.6);
}

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"floor", [](cairo_t* cr, Rng& r) { paintFloor(cr, r, 0); }},
        {"floor-left", [](cairo_t* cr, Rng& r) { paintFloor(cr, r, -1); }},
        {"floor-right", [](cairo_t* cr, Rng& r) { paintFloor(cr, r, 1); }},
        {"stone", paintStone},
        {"wall", paintWall},
        {"plinth", paintPlinth},
        {"beam", paintBeam},
        {"roof", paintRoof},
        {"door-top", [](cairo_t* cr, Rng& r) { paintDoor(cr, r, true); }},
        {"door", [](cairo_t* cr, Rng& r) { paintDoor(cr, r, false); }},
        {"pillar", [](cairo_t* cr, Rng& r) { paintPillar(cr, r, false); }},
        {"pillar-capital", [](cairo_t* cr, Rng& r) { paintPillar(cr, r, true); }},
        {"cold-lantern", [](cairo_t* cr, Rng& r) { paintHangingLantern(cr, r, -1); }},
        {"chain", paintChain},
        {"banner", paintBanner},
        {"cloud-left", [](cairo_t* cr, Rng& r) { paintCloud(cr, r, -1); }},
        {"cloud", [](cairo_t* cr, Rng& r) { paintCloud(cr, r, 0); }},
        {"cloud-right", [](cairo_t* cr, Rng& r) { paintCloud(cr, r, 1); }},
        {"rune-lamp", paintRuneLamp},
        {"lantern", [](cairo_t* cr, Rng& r) { paintHangingLantern(cr, r, 0); }},
        {"lantern-flame-1", [](cairo_t* cr, Rng& r) { paintHangingLantern(cr, r, 1); }},
        {"lantern-flame-2", [](cairo_t* cr, Rng& r) { paintHangingLantern(cr, r, 2); }},
        {"lantern-flame-3", [](cairo_t* cr, Rng& r) { paintHangingLantern(cr, r, 3); }},
        {"plank-left", [](cairo_t* cr, Rng& r) { paintPlank(cr, r, -1); }},
        {"plank", [](cairo_t* cr, Rng& r) { paintPlank(cr, r, 0); }},
        {"plank-right", [](cairo_t* cr, Rng& r) { paintPlank(cr, r, 1); }},
        {"grate", paintGrate},
        {"great-lantern-1", [](cairo_t* cr, Rng& r) { paintGreatLantern(cr, r, 0); }},
        {"great-lantern-2", [](cairo_t* cr, Rng& r) { paintGreatLantern(cr, r, 1); }},
        {"great-lantern-3", [](cairo_t* cr, Rng& r) { paintGreatLantern(cr, r, 2); }},
        {"great-lantern-4", [](cairo_t* cr, Rng& r) { paintGreatLantern(cr, r, 3); }},
        {"great-lantern-5", [](cairo_t* cr, Rng& r) { paintGreatLantern(cr, r, 4); }},
        {"great-lantern-6", [](cairo_t* cr, Rng& r) { paintGreatLantern(cr, r, 5); }},
    };
    return table;
}

} // namespace

int buildStage8Tiles(BuildContext& context) {
    return paintStageTileSheet(context, "8", sheetWidth, sheetHeight, painters(), 0x88888888u);
}
