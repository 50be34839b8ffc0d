// Frostglass Peaks' tile sheet 2/action/stage/c7.gif: 1024×256, 16 tiles of 64×64 a row, keyed.
// Each tile of content/stages/7/tiles.txt is drawn at the cell its code gives (x = code % 16 × 64,
// y = code / 16 × 64) by the painter of its name; cells no tile names stay transparent.
// Blue-grey mountain rock under snow, glassy ice in ice blue and teal, violet ink outlines, light
// from the upper left. The stage's tile animation rewrites codes 9, 12, 16, 17, 20, 21, 24 and 25
// with the two frames after each (9 from 10 and 11, 12 from 13 and 14, 16 and 17 from 18 and 19,
// 20 and 21 from 22 and 23, 24 and 25 from 26 and 27), so those cells are painted as frame pairs.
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

const Rgb rockLight = mixRgb(steelBlue, iceBlue, 0.35);
const Rgb rockMid = mixRgb(steelBlue, slate, 0.35);
const Rgb rockDark = mixRgb(slate, inkColour, 0.35);
const Rgb snowLit = creamWhite;
const Rgb snowShade = mixRgb(iceBlue, steelBlue, 0.3);
const Rgb iceDeep = mixRgb(teal, steelBlue, 0.5);
const Rgb iron = mixRgb(slate, steelBlue, 0.35);

void clearRect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A lumpy stone, lit on the upper left.
void stone(cairo_t* cr, Rng& rng, double cx, double cy, double r) {
    const int corners = 7;
    double a0 = rng.range(0, pi);
    for (int i = 0; i <= corners; i++) {
        double a = a0 + i * 2 * pi / corners, rr = r * (i == corners ? 1 : rng.range(0.8, 1.1));
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else if (i < corners)
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    setLinear(cr, cx - r, cy - r, cx + r * 0.6, cy + r, {{0, rockLight}, {0.55, rockMid}, {1, rockDark}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.85);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r * 0.6, cy - r * 0.2);
    cairo_line_to(cr, cx - r * 0.2, cy - r * 0.65);
    setColour(cr, iceBlue, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Mountain rock: a dark bed packed with stones that never cross the cell's edge, so the tile
// repeats both ways; `frost` adds rime in the cracks.
void rock(cairo_t* cr, Rng& rng, int frost) {
    setLinear(cr, 0, 0, 64, 64, {{0, rockMid}, {1, rockDark}});
    cairo_paint(cr);
    const double places[][3] = {{14, 14, 10}, {40, 11, 9},  {55, 30, 7},
                                {24, 36, 11}, {47, 50, 10}, {10, 54, 7}};
    for (const auto& p : places)
        stone(cr, rng, p[0] + rng.range(-1.5, 1.5), p[1] + rng.range(-1.5, 1.5), p[2]);
    for (int i = 0; i < 8; i++) {
        circlePath(cr, rng.range(3, 61), rng.range(3, 61), rng.range(0.7, 1.4));
        setColour(cr, inkColour, 0.6);
        cairo_fill(cr);
    }
    for (int i = 0; i < frost; i++) {
        double x = rng.range(10, 54), y = rng.range(10, 54);
        for (int k = 0; k < 6; k++) {
            circlePath(cr, x + rng.range(-7, 7), y + rng.range(-3, 3), rng.range(1, 2.2));
            setColour(cr, k % 2 ? iceBlue : tealLight, 0.8);
            cairo_fill(cr);
        }
    }
}

// The side face of rock at the left (lit) or the right (shaded) edge of the cell.
void sideFace(cairo_t* cr, bool left, double fromY) {
    double x = left ? 0 : 64, inward = left ? 1 : -1;
    setLinear(cr, x, 0, x + inward * 14, 0,
              {{0, left ? iceBlue : inkColour, left ? 0.5 : 0.6}, {1, rockMid, 0}});
    cairo_rectangle(cr, left ? 0 : 50, fromY, 14, 64 - fromY);
    cairo_fill(cr);
    setColour(cr, inkColour);
    cairo_rectangle(cr, left ? 0 : 61.5, fromY, 2.5, 64 - fromY);
    cairo_fill(cr);
}

// A carved waymark of the pass in one stone: a peak over a flame.
void rockMark(cairo_t* cr, Rng& rng) {
    rock(cr, rng, 0);
    roundedRectPath(cr, 16, 14, 32, 34, 4);
    setLinear(cr, 16, 14, 48, 48, {{0, rockLight}, {1, rockMid}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 21, 36);
    cairo_line_to(cr, 32, 20);
    cairo_line_to(cr, 43, 36);
    setColour(cr, inkColour, 0.85);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 32, 44);
    cairo_curve_to(cr, 27, 40, 30, 36, 32, 33);
    cairo_curve_to(cr, 34, 36, 37, 40, 32, 44);
    outlined(cr, emberOrange, 1);
}

// Snow on the rock: a rounded drift whose top edge is the walking surface; `end` −1 or 1 rounds
// it off over a lit or shaded side face.
void snowCap(cairo_t* cr, Rng& rng, int end) {
    rock(cr, rng, 0);
    if (end != 0) sideFace(cr, end < 0, 14);
    double left = end < 0 ? 2 : -4, right = end > 0 ? 62 : 68;
    cairo_move_to(cr, left, 12);
    cairo_curve_to(cr, left, 2, left + 4, 1, left + 10, 1);
    cairo_line_to(cr, right - 10, 1);
    cairo_curve_to(cr, right - 4, 1, right, 2, right, 12);
    // The drift's lower edge hangs in soft lobes over the rock.
    for (double x = right; x > left; x -= 12) {
        double nx = std::max(left, x - 12);
        cairo_curve_to(cr, x - 2, 22 + rng.range(-2, 3), nx + 2, 22 + rng.range(-2, 3), nx, 14);
    }
    cairo_close_path(cr);
    setLinear(cr, 0, 0, 0, 22, {{0, snowLit}, {0.6, iceBlue}, {1, snowShade}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.95);
    cairo_rectangle(cr, left + 5, 2.6, right - left - 10, 1.5);
    cairo_fill(cr);
    for (int i = 0; i < 4; i++)
        glint(cr, rng.range(left + 8, right - 8), rng.range(6, 12), rng.range(1.5, 2.5), creamWhite, 0.8);
}

// A column of packed ice between rock walls.
void pillar(cairo_t* cr, Rng& rng) {
    rock(cr, rng, 1);
    roundedRectPath(cr, 14, -2, 36, 68, 3);
    setLinear(cr, 14, 0, 50, 0, {{0, iceBlue}, {0.4, tealLight}, {1, iceDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = 0; i < 3; i++) {
        double y = 8 + i * 20 + rng.range(-3, 3);
        cairo_move_to(cr, 18, y);
        cairo_line_to(cr, 46, y + rng.range(-4, 4));
        setColour(cr, creamWhite, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Icicles hanging from the top edge (under a plank or an overhang); `drop` 0 paints them bare,
// 1 with a drop swelling on the longest tip, 2 with the drop falling free.
void icicles(cairo_t* cr, Rng&, int drop) {
    const double tips[][3] = {{8, 5, 20}, {19, 5, 34}, {30, 5, 16}, {41, 6, 44}, {53, 5, 24}};
    for (const auto& t : tips) {
        cairo_move_to(cr, t[0] - t[1], 0);
        cairo_line_to(cr, t[0], t[2]);
        cairo_line_to(cr, t[0] + t[1], 0);
        cairo_close_path(cr);
        setLinear(cr, t[0] - t[1], 0, t[0] + t[1], 0, {{0, creamWhite}, {0.45, iceBlue}, {1, teal}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        cairo_move_to(cr, t[0] - t[1] * 0.5, 2);
        cairo_line_to(cr, t[0] - 0.6, t[2] - 4);
        setColour(cr, creamWhite, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    if (drop == 0) return;
    double y = drop == 1 ? 46 : 58, r = drop == 1 ? 2.2 : 2.8;
    glow(cr, 41, y, 6, tealLight, 0.5);
    cairo_move_to(cr, 41, y - r * 2);
    cairo_curve_to(cr, 41 + r, y - r, 41 + r, y + r, 41, y + r);
    cairo_curve_to(cr, 41 - r, y + r, 41 - r, y - r, 41, y - r * 2);
    outlined(cr, tealLight, 1);
}

// A cluster of ice crystals growing from the bottom edge; `shine` 0, 1 or 2 moves the glint
// along their faces.
void crystals(cairo_t* cr, Rng&, int shine) {
    const double spikes[][4] = {
        {18, 30, 7, -0.35}, {32, 10, 9, 0}, {46, 26, 7, 0.3}, {26, 40, 5, -0.15}, {40, 42, 5, 0.15}};
    for (const auto& s : spikes) {
        double bx = s[0], top = s[1], w = s[2], lean = s[3];
        double tx = bx + lean * (64 - top);
        cairo_move_to(cr, bx - w, 64);
        cairo_line_to(cr, tx - w * 0.7, top + w);
        cairo_line_to(cr, tx, top);
        cairo_line_to(cr, tx + w * 0.7, top + w);
        cairo_line_to(cr, bx + w, 64);
        cairo_close_path(cr);
        setLinear(cr, bx - w, top, bx + w, 64, {{0, creamWhite}, {0.35, tealLight}, {1, iceDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_move_to(cr, tx, top + 2);
        cairo_line_to(cr, bx, 62);
        setColour(cr, creamWhite, 0.55);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    const double glints[][3] = {{32, 14, 5}, {20, 34, 4}, {47, 30, 4}};
    const auto& g = glints[shine % 3];
    glow(cr, g[0], g[1], 9, tealLight, 0.55);
    glint(cr, g[0], g[1], g[2], creamWhite, 1);
}

// A block of clear glacier ice with a cold light inside; `phase` moves the light and its
// streaks, so the animated pair seems to breathe.
void glowIce(cairo_t* cr, Rng& rng, int phase) {
    roundedRectPath(cr, 1, 1, 62, 62, 3);
    setLinear(cr, 0, 0, 64, 64, {{0, iceBlue}, {0.5, mixRgb(tealLight, iceBlue, 0.5)}, {1, iceDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    double gx = phase == 0 ? 30 : (phase == 1 ? 24 : 38), gy = phase == 0 ? 32 : (phase == 1 ? 38 : 26);
    glow(cr, gx, gy, phase == 0 ? 18 : 22, phase == 2 ? creamWhite : tealLight, 0.7);
    for (int i = 0; i < 3; i++) {
        double y = 12 + i * 18 + phase * 3 + rng.range(-2, 2);
        cairo_move_to(cr, 6, y + 8);
        cairo_line_to(cr, 58, y - 8);
        setColour(cr, creamWhite, 0.35 + 0.1 * i);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    setColour(cr, creamWhite, 0.9);
    cairo_rectangle(cr, 4, 3, 54, 1.6);
    cairo_rectangle(cr, 3, 4, 1.6, 54);
    cairo_fill(cr);
    glint(cr, 12 + phase * 6, 10, 3, creamWhite, 1);
}

// Wind-blown snow on the open air: flakes at three steps of their drift.
void flurry(cairo_t* cr, Rng&, int phase) {
    const double flakes[][2] = {{8, 6}, {30, 14}, {52, 4}, {18, 30}, {44, 36}, {6, 48}, {34, 54}, {58, 50}};
    int i = 0;
    for (const auto& f : flakes) {
        double x = std::fmod(f[0] + phase * 9 + 64, 64), y = std::fmod(f[1] + phase * 11, 64);
        double r = (i++ % 3 == 0) ? 3 : 2;
        if (x < r + 1 || x > 63 - r || y < r + 1 || y > 63 - r) continue;
        starPath(cr, x, y, 6, r + 0.8, r * 0.45, phase * 0.3);
        fillAndOutline(cr, creamWhite, steelBlue, 0.8);
    }
}

// A lantern of the pass on an iron post, its flame in three shapes.
void lamp(cairo_t* cr, Rng&, int flame) {
    glow(cr, 32, 18, flame == 1 ? 24 : 20, gold, 0.45);
    cairo_rectangle(cr, 29.5, 28, 5, 34);
    setLinear(cr, 29, 0, 35, 0, {{0, steelBlue}, {1, slate}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    roundedRectPath(cr, 24, 56, 16, 8, 2);
    outlined(cr, rockMid, 1.3);
    cairo_rectangle(cr, 25, 10, 14, 16);
    setRadial(cr, 32, 19, 1, 10, {{0, creamWhite}, {0.5, goldLight}, {1, mixRgb(goldDeep, slate, 0.3)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    double lean = flame == 0 ? 0 : (flame == 1 ? -1.5 : 1.5), top = flame == 1 ? 12 : 14;
    cairo_move_to(cr, 32, 24);
    cairo_curve_to(cr, 28, 22, 29 + lean, 17, 32 + lean, top);
    cairo_curve_to(cr, 35 + lean, 17, 36, 22, 32, 24);
    outlined(cr, emberOrange, 0.9);
    cairo_move_to(cr, 22, 10);
    cairo_line_to(cr, 32, 3);
    cairo_line_to(cr, 42, 10);
    cairo_close_path(cr);
    outlined(cr, iron, 1.4);
    setColour(cr, creamWhite);
    cairo_move_to(cr, 24, 9);
    cairo_line_to(cr, 32, 4.5);
    cairo_line_to(cr, 40, 9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, 23, 26, 18, 3);
    outlined(cr, iron, 1.2);
}

// Frost shards on snow: they hurt whoever stands on them.
void shards(cairo_t* cr, Rng& rng) {
    snowCap(cr, rng, 0);
    clearRect(cr, 0, 0, 64, 12);
    const double tips[][3] = {{4, 0, 13}, {14, 8, 2}, {25, 19, 6}, {36, 30, 0}, {46, 41, 5}, {58, 52, 1}};
    for (const auto& t : tips) {
        double l = t[1] - 5, r = t[0] + 5;
        cairo_move_to(cr, l, 14);
        cairo_line_to(cr, t[0] + rng.range(-1.5, 1.5), t[2]);
        cairo_line_to(cr, r, 14);
        cairo_close_path(cr);
        setLinear(cr, l, t[2], r, 14, {{0, creamWhite}, {0.45, iceBlue}, {1, roseRed}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

// A one-way plank of ice frozen onto iron brackets; `end` −1 or 1 closes it with a bracket.
void icePlank(cairo_t* cr, Rng& rng, int end) {
    double left = end < 0 ? 4 : -3, right = end > 0 ? 60 : 67;
    if (end != 0) {
        double mid = end < 0 ? 16 : 48;
        cairo_move_to(cr, mid - 8, 16);
        cairo_line_to(cr, mid + 8, 16);
        cairo_line_to(cr, mid, 34);
        cairo_close_path(cr);
        outlined(cr, iron, 1.4);
    }
    roundedRectPath(cr, left, 2, right - left, 14, end == 0 ? 0 : 3);
    setLinear(cr, 0, 2, 0, 16, {{0, creamWhite}, {0.35, iceBlue}, {1, iceDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    setColour(cr, creamWhite, 0.95);
    cairo_rectangle(cr, left + 3, 3.4, right - left - 6, 1.4);
    cairo_fill(cr);
    // Little icicles under the plank.
    for (double x = left + 6; x < right - 4; x += 11) {
        double len = rng.range(4, 10);
        cairo_move_to(cr, x - 2.5, 16);
        cairo_line_to(cr, x, 16 + len);
        cairo_line_to(cr, x + 2.5, 16);
        cairo_close_path(cr);
        outlined(cr, iceBlue, 1);
    }
    glint(cr, rng.range(left + 10, right - 10), 8, 2.5, creamWhite, 0.9);
}

using Painter = std::function<void(cairo_t*, Rng&)>;

Painter framed(void (*paint)(cairo_t*, Rng&, int), int frame) {
    return [paint, frame](cairo_t* cr, Rng& r) { paint(cr, r, frame); };
}

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"snow", [](cairo_t* cr, Rng& r) { snowCap(cr, r, 0); }},
        {"snow-left", [](cairo_t* cr, Rng& r) { snowCap(cr, r, -1); }},
        {"snow-right", [](cairo_t* cr, Rng& r) { snowCap(cr, r, 1); }},
        {"rock", [](cairo_t* cr, Rng& r) { rock(cr, r, 0); }},
        {"rock-rime", [](cairo_t* cr, Rng& r) { rock(cr, r, 3); }},
        {"rock-left", [](cairo_t* cr, Rng& r) { rock(cr, r, 0), sideFace(cr, true, 0); }},
        {"rock-right", [](cairo_t* cr, Rng& r) { rock(cr, r, 0), sideFace(cr, false, 0); }},
        {"pillar", [](cairo_t* cr, Rng& r) { pillar(cr, r); }},
        {"icicles", framed(icicles, 0)},
        {"icicles-a", framed(icicles, 1)},
        {"icicles-b", framed(icicles, 2)},
        {"crystals", framed(crystals, 0)},
        {"crystals-a", framed(crystals, 1)},
        {"crystals-b", framed(crystals, 2)},
        {"rock-mark", [](cairo_t* cr, Rng& r) { rockMark(cr, r); }},
        {"glow-ice", framed(glowIce, 0)},
        {"glow-ice-back", framed(glowIce, 0)},
        {"glow-ice-a", framed(glowIce, 1)},
        {"glow-ice-b", framed(glowIce, 2)},
        {"flurry", framed(flurry, 0)},
        {"flurry-2", framed(flurry, 0)},
        {"flurry-a", framed(flurry, 1)},
        {"flurry-b", framed(flurry, 2)},
        {"lamp", framed(lamp, 0)},
        {"lamp-2", framed(lamp, 0)},
        {"lamp-a", framed(lamp, 1)},
        {"lamp-b", framed(lamp, 2)},
        {"lamp-still", framed(lamp, 0)},
        {"crystals-still", framed(crystals, 0)},
        {"shards", [](cairo_t* cr, Rng& r) { shards(cr, r); }},
        {"plank-left", [](cairo_t* cr, Rng& r) { icePlank(cr, r, -1); }},
        {"plank", [](cairo_t* cr, Rng& r) { icePlank(cr, r, 0); }},
        {"plank-right", [](cairo_t* cr, Rng& r) { icePlank(cr, r, 1); }},
    };
    return table;
}

} // namespace

int buildStage7Tiles(BuildContext& context) {
    return paintStageTileSheet(context, "7", sheetWidth, sheetHeight, painters(), 0);
}
