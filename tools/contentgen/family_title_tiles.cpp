// The title's 42 floating tiles, drawn into the title sheet at (320 + 32·(t mod 5), 32·(t div 5)).
// Tiles 0 … 39 settle at (16 + 32·(t mod 5), 16 + 48·(t div 5)) on screen: eight bands of five,
// 160×32 each and 16 pixels apart, right behind the main-menu entries. Together they show a
// hanging banner with the game's crest; the banner is drawn at its screen size (160×368, the gaps
// included) and only the eight bands are kept, so the picture lines up across the gaps. Tile 40
// is a loose gold star and tile 41, the one the arrows steer, a teal gem. Tiles are copied
// opaquely once settled and blended while they float, so every pixel is opaque; the labels are
// drawn over them, so the banner stays dark and quiet.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_title.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;
const int bannerWidth = 160, bannerHeight = 368, bandStep = 48, tile = 32;
const Rgb clothTop = hexRgb(0x2A1F58), clothBottom = hexRgb(0x1A1440);

void cloth(cairo_t* cr) {
    setLinear(cr, 0, 0, 0, bannerHeight, {{0, clothTop}, {1, clothBottom}});
    cairo_paint(cr);
    // A damask lattice woven into the cloth.
    setColour(cr, duskViolet, 0.28);
    cairo_set_line_width(cr, 1);
    for (double d = -bannerHeight; d < bannerWidth + bannerHeight; d += 16) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + bannerHeight, bannerHeight);
        cairo_move_to(cr, d, bannerHeight);
        cairo_line_to(cr, d + bannerHeight, 0);
    }
    cairo_stroke(cr);
    for (double y = 8; y < bannerHeight; y += 16)
        for (double x = (int(y / 16) % 2) ? 8 : 0; x <= bannerWidth; x += 16) {
            polygonPath(cr, x, y, 4, 2, 0);
            setColour(cr, duskViolet, 0.45);
            cairo_fill(cr);
        }
    // Light falls from the upper left.
    setRadial(cr, 30, 20, 0, 260, {{0, tealLight, 0.10}, {1, tealLight, 0}});
    cairo_paint(cr);
}

// Gold trim down both edges: an ink line, gold braid and a teal inner thread.
void trim(cairo_t* cr) {
    for (double x : {5.0, 155.0}) {
        setColour(cr, inkColour);
        cairo_rectangle(cr, x - 3, 0, 6, bannerHeight);
        cairo_fill(cr);
        setLinear(cr, x - 2, 0, x + 2, 0, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
        cairo_rectangle(cr, x - 2, 0, 4, bannerHeight);
        cairo_fill(cr);
        double inner = x < 80 ? x + 5 : x - 5;
        setColour(cr, teal, 0.8);
        cairo_rectangle(cr, inner - 0.6, 0, 1.2, bannerHeight);
        cairo_fill(cr);
        for (double y = 6; y < bannerHeight; y += 12) {
            circlePath(cr, x, y, 1.2);
            setColour(cr, goldDeep);
            cairo_fill(cr);
        }
    }
}

// The crest: a muted bronze ring of rivets around a teal field, a gold V and three stars.
void crest(cairo_t* cr, double cx, double cy) {
    const Rgb bronze = hexRgb(0x8C6030);
    circlePath(cr, cx, cy, 66);
    setColour(cr, inkColour);
    cairo_fill(cr);
    circlePath(cr, cx, cy, 63);
    setLinear(cr, cx - 63, cy - 63, cx + 63, cy + 63,
              {{0, shadeRgb(gold, 0.8)}, {0.5, bronze}, {1, shadeRgb(goldDeep, 0.7)}});
    cairo_fill(cr);
    for (int i = 0; i < 12; i++) {
        double a = i * pi / 6;
        circlePath(cr, cx + std::cos(a) * 56, cy + std::sin(a) * 56, 2.6);
        setColour(cr, goldLight, 0.85);
        cairo_fill(cr);
    }
    circlePath(cr, cx, cy, 49);
    setColour(cr, inkColour);
    cairo_fill(cr);
    circlePath(cr, cx, cy, 46);
    setRadial(cr, cx - 16, cy - 20, 4, 64, {{0, teal}, {0.5, tealDeep}, {1, hexRgb(0x0C3440)}});
    cairo_fill(cr);
    cairo_move_to(cr, cx - 30, cy - 26);
    cairo_line_to(cr, cx - 12, cy - 26);
    cairo_line_to(cr, cx, cy + 8);
    cairo_line_to(cr, cx + 12, cy - 26);
    cairo_line_to(cr, cx + 30, cy - 26);
    cairo_line_to(cr, cx + 6, cy + 32);
    cairo_line_to(cr, cx - 6, cy + 32);
    cairo_close_path(cr);
    setLinear(cr, 0, cy - 26, 0, cy + 32, {{0, shadeRgb(goldLight, 0.9)}, {1, shadeRgb(gold, 0.75)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = -1; i <= 1; i++) {
        starPath(cr, cx + i * 20, cy - 38 + std::abs(i) * 6, 5, 4.5, 2, 0);
        setColour(cr, creamWhite, 0.8);
        cairo_fill(cr);
    }
}

// A tassel fringe at the bottom and a rod with finials at the top.
void rodAndFringe(cairo_t* cr) {
    setLinear(cr, 0, 2, 0, 12, {{0, goldLight}, {1, goldDeep}});
    roundedRectPath(cr, 1, 3, 158, 9, 4);
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double x = 10; x < 160; x += 10) {
        double top = 334;
        cairo_move_to(cr, x - 4, top);
        cairo_line_to(cr, x + 4, top);
        cairo_line_to(cr, x, top + 14);
        cairo_close_path(cr);
        setColour(cr, gold, 0.9);
        cairo_fill_preserve(cr);
        setColour(cr, inkColour, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Vines climbing beside the crest, in dim teal.
void vines(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        double x0 = 80 + side * 52;
        cairo_move_to(cr, x0, 24);
        for (double y = 24; y < 330; y += 24) {
            double sway = std::sin(y / 24.0) * 6 * side;
            cairo_line_to(cr, x0 + sway, y);
        }
        setColour(cr, tealDeep, 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        for (double y = 36; y < 330; y += 24) {
            double x = x0 + std::sin(y / 24.0) * 6 * side;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * 0.7);
            cairo_scale(cr, 1, 0.45);
            circlePath(cr, side * 5, 0, 5);
            cairo_restore(cr);
            setColour(cr, leafDeep, 0.8);
            cairo_fill(cr);
        }
    }
}

// Each tile's edges: lit on the upper left, shaded on the lower right, so the pieces read as tiles.
void tileEdges(cairo_t* cr) {
    for (int t = 0; t < 40; t++) {
        double x = tile * (t % 5), y = bandStep * (t / 5);
        setColour(cr, creamWhite, 0.16);
        cairo_rectangle(cr, x, y, tile, 1);
        cairo_rectangle(cr, x, y + 1, 1, tile - 1);
        cairo_fill(cr);
        setColour(cr, inkColour, 0.45);
        cairo_rectangle(cr, x + 1, y + tile - 1, tile - 1, 1);
        cairo_rectangle(cr, x + tile - 1, y, 1, tile - 1);
        cairo_fill(cr);
    }
}

// A loose tile: a framed square of night with an emblem in the middle.
void looseTile(cairo_t* cr, double x, double y, bool gem) {
    setLinear(cr, x, y, x + tile, y + tile, {{0, clothTop}, {1, clothBottom}});
    cairo_rectangle(cr, x, y, tile, tile);
    cairo_fill(cr);
    roundedRectPath(cr, x + 1.5, y + 1.5, tile - 3, tile - 3, 3);
    setColour(cr, gem ? teal : gold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    double cx = x + 16, cy = y + 16;
    if (gem) {
        glow(cr, cx, cy, 14, tealLight, 0.5);
        polygonPath(cr, cx, cy, 4, 10, 0);
        fillAndOutline(cr, teal, inkColour, 1.5);
        polygonPath(cr, cx - 1.5, cy - 2, 4, 4.5, 0);
        setColour(cr, tealLight);
        cairo_fill(cr);
        // Four small arrowheads: this one can be pushed.
        for (int k = 0; k < 4; k++) {
            double a = k * pi / 2;
            double ux = std::cos(a), uy = std::sin(a);
            cairo_move_to(cr, cx + ux * 14, cy + uy * 14);
            cairo_line_to(cr, cx + ux * 11 - uy * 2.5, cy + uy * 11 + ux * 2.5);
            cairo_line_to(cr, cx + ux * 11 + uy * 2.5, cy + uy * 11 - ux * 2.5);
            cairo_close_path(cr);
            setColour(cr, creamWhite, 0.9);
            cairo_fill(cr);
        }
    } else {
        glow(cr, cx, cy, 14, goldLight, 0.45);
        starPath(cr, cx, cy, 5, 11, 4.5, 0);
        fillAndOutline(cr, goldLight, inkColour, 1.5);
    }
}

// Copies the w×h part of `from` at (fx, fy) into `to` at (tx, ty).
void copyRect(const Picture& from, int fx, int fy, int w, int h, Picture& to, int tx, int ty) {
    for (int row = 0; row < h; row++)
        for (int col = 0; col < w; col++)
            for (int ch = 0; ch < 3; ch++)
                to.rgb[((size_t)(ty + row) * to.width + tx + col) * 3 + ch] =
                    from.rgb[((size_t)(fy + row) * from.width + fx + col) * 3 + ch];
}

} // namespace

int drawTitleTiles(Picture& sheet) {
    Canvas banner(bannerWidth, bannerHeight);
    cairo_t* cr = banner.cr;
    cloth(cr);
    vines(cr);
    trim(cr);
    rodAndFringe(cr);
    crest(cr, 80, 176);
    // The labels are drawn over the crest: sink it a little into the cloth.
    circlePath(cr, 80, 176, 67);
    setColour(cr, clothBottom, 0.3);
    cairo_fill(cr);
    tileEdges(cr);
    FinishOptions opaque;
    opaque.keyed = false;
    Picture bands = finishCanvas(banner, opaque);
    for (int k = 0; k < 8; k++)
        copyRect(bands, 0, bandStep * k, bannerWidth, tile, sheet, 320, tile * k);

    Canvas loose(2 * tile, tile);
    looseTile(loose.cr, 0, 0, false);
    looseTile(loose.cr, tile, 0, true);
    Picture pair = finishCanvas(loose, opaque);
    copyRect(pair, 0, 0, 2 * tile, tile, sheet, 320, 256);
    return 0;
}
