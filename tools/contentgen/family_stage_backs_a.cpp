// The back layers of stages 0 to 3 (2/action/more/back_0.jpg … back_3.jpg):
//   back_0 640×480, repeats sideways (the extra stage's violet void and its broken sky-road);
//   back_1 1280×768, repeats sideways, read from the camera's row (the dusk road over the hills);
//   back_2 1280×768, read from (camera x / 32, camera y) (the gilded bazaar's roofs);
//   back_3 640×480, repeats sideways (the teal hollow's ravine).
#include <cmath>

#include "tools/contentgen/family_stage_layers.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"
#include "tools/contentgen/stage_scenery.h"

namespace {

// A floating piece of the broken sky-road: a paved slab seen slightly from above, its broken
// rock underside tapering into rubble, teal glyphs along its edge.
void skyShard(cairo_t* cr, Rng& rng, double x, double y, double w, double alphaFar) {
    // The slab's thickness and the rock's depth follow the width: a shard 100 wide has a slab edge
    // 9 high and rock up to 35 to 55 deep. Glyph spacing, rubble size and line widths stay in
    // pixels and do not scale.
    double t = w * 0.09, depth = w * rng.range(0.35, 0.55);
    double left = x - w / 2, right = x + w / 2;
    // The underside: a jagged wedge of rock.
    cairo_move_to(cr, left, y + t);
    const int steps = 7;
    for (int i = 1; i < steps; i++) {
        // The half sine makes the rock shallow at the ends and deepest in the middle: about 0.43
        // at i = 1 and 0.97 at i = 3. The sideways jitter of 3% of the width is well below the
        // step of a seventh, so the points keep their left-to-right order and the outline cannot
        // cross itself.
        double f = (double)i / steps, bulge = std::sin(f * 3.14159);
        cairo_line_to(cr, left + w * f + rng.range(-w * 0.03, w * 0.03),
                      y + t + depth * bulge * rng.range(0.6, 1.0));
    }
    cairo_line_to(cr, right, y + t);
    cairo_close_path(cr);
    setLinear(cr, left, y, right, y + depth, {{0, mixRgb(slate, duskViolet, 0.6)}, {1, inkColour}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Strata in the rock.
    for (int k = 1; k <= 2; k++) {
        cairo_move_to(cr, left + w * 0.1, y + t + depth * 0.2 * k);
        cairo_curve_to(cr, x - w * 0.1, y + t + depth * 0.25 * k, x + w * 0.1, y + t + depth * 0.18 * k,
                       right - w * 0.12, y + t + depth * 0.22 * k);
        setColour(cr, inkColour, 0.45);
        cairo_stroke(cr);
    }
    // The slab's edge and its paved top, lit from the upper left.
    cairo_rectangle(cr, left, y, w, t);
    setLinear(cr, left, 0, right, 0, {{0, mixRgb(slate, iceBlue, 0.25)}, {1, slate}});
    cairo_fill(cr);
    cairo_move_to(cr, left, y);
    cairo_line_to(cr, left + w * 0.08, y - t * 0.8);
    cairo_line_to(cr, right - w * 0.04, y - t * 0.8);
    cairo_line_to(cr, right, y);
    cairo_close_path(cr);
    setColour(cr, mixRgb(duskViolet, tealLight, 0.25));
    cairo_fill(cr);
    setColour(cr, inkColour, 0.5);
    cairo_set_line_width(cr, 0.8);
    // The joints start 14% in and repeat every 12% of the width, which gives seven on a shard of
    // any size. They gather in one path and are stroked together after the loop.
    for (double px = left + w * 0.14; px < right - w * 0.06; px += w * 0.12) {
        cairo_move_to(cr, px, y);
        cairo_line_to(cr, px + w * 0.02, y - t * 0.8);
    }
    cairo_stroke(cr);
    // From here on alphaFar fades the teal light and the rubble. The rock and slab above ignore
    // it, so a distant shard stays solid and just glows less.
    setColour(cr, tealLight, 0.7 * alphaFar);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, left + w * 0.08, y - t * 0.8);
    cairo_line_to(cr, right - w * 0.04, y - t * 0.8);
    cairo_stroke(cr);
    // One glyph per full 16 pixels of width: a 40-pixel shard gets two, 3.2 and 19.2 pixels from
    // its left end. The row stays on the edge for widths below 200; a much wider shard would carry
    // glyphs past its right end.
    for (int i = 0; i < (int)(w / 16); i++) {
        double gx = left + w * 0.08 + i * 16, gy = y + t * 0.5;
        glow(cr, gx, gy, 6, teal, 0.5 * alphaFar);
        setColour(cr, tealLight, 0.9 * alphaFar);
        cairo_rectangle(cr, gx - 1, gy - 2, 2, 4);
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; i++) {
        // The rubble's centres start 2 pixels below the lowest point the wedge can reach, so the
        // pieces read as fallen off rather than as part of the rock.
        double rx = x + rng.range(-w * 0.25, w * 0.25), ry = y + t + depth + rng.range(2, 36);
        polygonPath(cr, rx, ry, 4 + (i & 1), rng.range(1.5, 4.5), rng.unit());
        setColour(cr, mixRgb(slate, inkColour, 0.3), alphaFar);
        cairo_fill(cr);
    }
}

// The Violet Gate far off: two broken pillars under a cracked arch, the void glowing through it.
void violetGate(cairo_t* cr, double cx, double baseY, double w, double h) {
    // Both glows come first so that the pillars and arch stand dark against them.
    glow(cr, cx, baseY - h * 0.45, w * 0.9, hexRgb(0xC070F0), 0.45);
    glow(cr, cx, baseY - h * 0.45, w * 0.35, creamWhite, 0.35);
    const Rgb stone = hexRgb(0x2C2050), edge = hexRgb(0x8A70C8);
    double pw = w * 0.16;
    for (int side = -1; side <= 1; side += 2) {
        // Each pillar's outer side lies at w / 2 from the centre and its inner side at w / 2 - pw,
        // the same two radii the arch uses below. For w = 170 these are 85 and 57.8, so arch and
        // pillars meet flush; change them together.
        double x = cx + side * (w / 2 - pw / 2);
        cairo_rectangle(cr, x - pw / 2, baseY - h * 0.72, pw, h * 0.72);
        setColour(cr, stone);
        cairo_fill(cr);
        setColour(cr, edge, 0.7);
        cairo_rectangle(cr, x - pw / 2, baseY - h * 0.72, 1.5, h * 0.72);
        cairo_fill(cr);
        for (double gy = baseY - h * 0.64; gy < baseY - 8; gy += 16) {
            glow(cr, x, gy, 5, teal, 0.6);
            setColour(cr, tealLight, 0.9);
            cairo_rectangle(cr, x - 1, gy - 3, 2, 6);
            cairo_fill(cr);
        }
    }
    // The arch, broken on the right where a piece has drifted away.
    cairo_new_path(cr);
    // Angles grow clockwise on screen, so the outer arc runs from the left pillar over the top and
    // stops at 1.78 of pi instead of 2, about 40 degrees short of the right pillar. The inner arc
    // returns from 1.74, which slants the broken end.
    cairo_arc(cr, cx, baseY - h * 0.72, w / 2, 3.14159, 3.14159 * 1.78);
    cairo_arc_negative(cr, cx, baseY - h * 0.72, w / 2 - pw, 3.14159 * 1.74, 3.14159);
    cairo_close_path(cr);
    setColour(cr, stone);
    cairo_fill(cr);
    cairo_arc(cr, cx, baseY - h * 0.72, w / 2, 3.14159, 3.14159 * 1.78);
    setColour(cr, edge, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + w * 0.46, baseY - h * 1.16);
    cairo_rotate(cr, 0.5);
    cairo_rectangle(cr, -pw * 0.6, -pw * 0.4, pw * 1.2, pw * 0.8);
    // Cairo keeps path points already transformed, so restoring here undoes the shift and rotation
    // for later drawing while the tilted block is still filled where it was built.
    cairo_restore(cr);
    setColour(cr, stone);
    cairo_fill(cr);
}

// A shattered road that repeats every 640 pixels: the void, nebulae, far and near shards.
void back0(BuildContext& context) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    // One generator with a fixed seed feeds the whole picture in sequence. Adding or removing a
    // draw shifts everything random after it, except the ridge, which has its own seed.
    Rng rng(0xB0A0u);
    skyGradient(c, {nightDeep, hexRgb(0x1A1240), duskViolet, hexRgb(0x6A2C78), hexRgb(0x2A1850)}, 480);
    wrappedGlows(cr, rng, 640, 14, 60, 340, 60, 170, hexRgb(0x8A3FA8), 0.28);
    wrappedGlows(cr, rng, 640, 8, 120, 260, 40, 110, teal, 0.14);
    wrappedGlows(cr, rng, 640, 6, 200, 200, 30, 80, duskRose, 0.18);
    wrappedStars(cr, rng, 640, 420, 0, 480, creamWhite);
    // A faint spiral of star-stones far away.
    for (int i = 0; i < 60; i++) {
        // Two turns of 60 stones, the radius growing from 20 to about 173 and squashed to 45% in
        // height. The last stone falls near x = 640 with its glow over the seam, so the stones are
        // drawn through wrapCopies.
        double t = i / 60.0 * 4 * 3.14159, r = 20 + i * 2.6;
        double sx = 470 + std::cos(t) * r, sy = 150 + std::sin(t) * r * 0.45;
        wrapCopies(cr, 640, [&] { glow(cr, sx, sy, 3 + i * 0.06, goldLight, 0.35); });
    }
    // The gate needs no wrapped copies: its widest glow reaches 153 pixels either side of x = 470,
    // which stays within the 640 columns.
    violetGate(cr, 470, 330, 170, 210);
    // Far shards, then the broken road in the foreground below.
    for (int i = 0; i < 5; i++) {
        double x = 60 + i * 128 + rng.range(-20, 20), y = rng.range(170, 300), w = rng.range(36, 70);
        // A shard takes a single draw from the main stream to seed its own generator, and each
        // copy restarts from that same state. Without the restart the copies would differ in shape
        // and break the repeat. It also lets skyShard change how many numbers it uses without
        // moving the other shards.
        Rng local(rng.next());
        wrapCopies(cr, 640, [&] {
            Rng again = local;
            skyShard(cr, again, x, y, w, 0.55);
        });
    }
    // The cloud ridge and clouds go between the two groups of shards, so they can veil the far
    // ones while the broken road stays in front.
    RidgeStyle clouds{430, 40, 0.2, hexRgb(0x3A2268), hexRgb(0x1A1038), hexRgb(0xB070D0), 0.4};
    periodicRidge(c, 0xB0A1u, 640, clouds);
    wrappedClouds(cr, rng, 640, 410, 40, 30, hexRgb(0x7A4AA8), 0.25);
    for (int i = 0; i < 3; i++) {
        double x = 110 + i * 213 + rng.range(-10, 10), y = rng.range(350, 390), w = rng.range(110, 150);
        Rng local(rng.next());
        wrapCopies(cr, 640, [&] {
            Rng again = local;
            skyShard(cr, again, x, y, w, 1.0);
        });
    }
    writeOpaqueLayer(context, "2/action/more/back_0.jpg", c);
}

// A fence with a lantern post every few rails, standing on the ridge crest.
void fenceOnRidge(Canvas& c, uint32_t seed, const RidgeStyle& hill, double from, double to, double scale) {
    cairo_t* cr = c.cr;
    for (double x = from; x < to; x += 26 * scale) {
        // The seed and style must be those the ridge itself was painted with, because the crest
        // height is computed again here. Otherwise the fence would float or sink. The extra 4 *
        // scale sets the posts slightly into the ground.
        double y = periodicRidgeY(seed, 1280, hill, x) + 4 * scale;
        double nx = x + 26 * scale, ny = periodicRidgeY(seed, 1280, hill, nx) + 4 * scale;
        setColour(cr, inkColour);
        cairo_rectangle(cr, x - 1.5 * scale, y - 16 * scale, 3 * scale, 18 * scale);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.6 * scale);
        // The rails sit at 45% and 80% of the post's height and end at the next post's own crest
        // height, so they follow the slope. The last post's rail runs on to or past `to`.
        for (double r : {0.45, 0.8}) {
            cairo_move_to(cr, x, y - 16 * scale * r);
            cairo_line_to(cr, nx, ny - 16 * scale * r);
        }
        cairo_stroke(cr);
        if (std::fmod(x - from, 26 * scale * 5) < 1) {
            cairo_rectangle(cr, x - 1.5 * scale, y - 34 * scale, 3 * scale, 20 * scale);
            cairo_move_to(cr, x, y - 34 * scale);
            cairo_line_to(cr, x + 8 * scale, y - 34 * scale);
            cairo_fill(cr);
            cairo_stroke(cr);
            lantern(cr, x + 8 * scale, y - 34 * scale, 5 * scale, emberOrange, 0.45);
        }
    }
}

// The dusk road: 1280 wide, 768 tall; the view reads 480 rows from the camera's row.
void back1(BuildContext& context) {
    Canvas c(1280, 768);
    cairo_t* cr = c.cr;
    Rng rng(0xB1B1u);
    skyGradient(c, {nightBlue, duskViolet, duskRose, emberOrange, goldLight}, 560);
    wrappedStars(cr, rng, 1280, 180, 0, 220, creamWhite);
    // The setting sun low over the hills, and its glow again half a turn on so the sky stays warm.
    for (double sx : {340.0, 980.0})
        wrapCopies(cr, 1280, [&] {
            glow(cr, sx, 500, 280, emberOrange, 0.4);
            glow(cr, sx, 500, 90, goldLight, 0.8);
            // This leaves the lambda for the current copy, not back1 or the loop, so both glows
            // above are still painted at x = 980.
            if (sx > 500) return; // one sun; the other glow is its light on the haze
            circlePath(cr, sx, 500, 34);
            setRadial(cr, sx - 10, 490, 0, 40, {{0, creamWhite}, {0.7, goldLight}, {1, gold}});
            cairo_fill(cr);
        });
    wrappedClouds(cr, rng, 1280, 300, 60, 60, duskRose, 0.35);
    wrappedClouds(cr, rng, 1280, 430, 50, 60, emberOrange, 0.3);
    wrappedClouds(cr, rng, 1280, 200, 40, 40, duskViolet, 0.4);
    RidgeStyle far{560, 90, 0.25, mixRgb(duskViolet, duskRose, 0.45), duskViolet, goldLight, 0.45};
    periodicRidge(c, 0xB1A1u, 1280, far);
    RidgeStyle mid{620, 70, 0.2, hexRgb(0x3B2A6E), hexRgb(0x2A1F52), duskRose, 0.5};
    periodicRidge(c, 0xB1A2u, 1280, mid);
    // The fence repeats the middle ridge's seed and style to find its crest, and is drawn before
    // the near ridge so that the closer hill can cover it.
    fenceOnRidge(c, 0xB1A2u, mid, 0, 1280, 0.7);
    RidgeStyle near{700, 60, 0.15, hexRgb(0x2A1C4C), inkColour, emberOrange, 0.55};
    periodicRidge(c, 0xB1A3u, 1280, near);
    // The road winding along the near hill, with wheel ruts.
    cairo_new_path(cr);
    for (double x = -2; x <= 1282; x += 4) {
        double y = periodicRidgeY(0xB1A3u, 1280, near, x) + 22;
        // Only the first x, -2, is negative, so the path starts once and every later point extends
        // it. Running from -2 to 1282 keeps the road's cut ends outside the picture.
        x < 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    setColour(cr, hexRgb(0x6A4A6E), 0.8);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // At this scale the posts reach 6.6 pixels below the crest, while the road's upper edge lies
    // about 17.5 below it, so the fence stands clear of the road.
    fenceOnRidge(c, 0xB1A3u, near, 13, 1280, 1.1);
    wrappedGlows(cr, rng, 1280, 40, 480, 260, 2, 5, goldLight, 0.5); // fireflies
    vignette(c, 0.25);
    writeOpaqueLayer(context, "2/action/more/back_1.jpg", c);
}

// A row of bazaar houses: walls, striped awnings, roofs, lit windows, lantern strings.
void bazaarRow(cairo_t* cr, Rng& rng, double baseY, double scale, double light, double width) {
    const Rgb awnings[] = {roseRed, gold, tealDeep, duskRose, goldDeep};
    double x = -20;
    // The first house has no neighbour, so its lantern string hangs from an assumed roof 120 *
    // scale above the base.
    double prevRoof = baseY - 120 * scale;
    while (x < width + 20) {
        double w = rng.range(70, 130) * scale, h = rng.range(100, 190) * scale;
        Rgb wall = mixRgb(hexRgb(0x5A3A5E), creamWhite, 0.15 * light);
        setLinear(cr, x, 0, x + w, 0, {{0, mixRgb(wall, creamWhite, 0.12)}, {1, shadeRgb(wall, 0.8)}});
        // The wall continues 400 pixels below the base line. For the far row, with its base at
        // 590, that passes the canvas bottom at 768, so no gap opens beneath the houses.
        cairo_rectangle(cr, x, baseY - h, w, h + 400);
        cairo_fill(cr);
        // Roof: a gable or a dome.
        setColour(cr, mixRgb(hexRgb(0x3A2450), inkColour, 0.3));
        if (rng.unit() < 0.6) {
            cairo_move_to(cr, x - 6 * scale, baseY - h);
            cairo_line_to(cr, x + w / 2, baseY - h - 40 * scale);
            cairo_line_to(cr, x + w + 6 * scale, baseY - h);
            cairo_close_path(cr);
        } else {
            cairo_arc(cr, x + w / 2, baseY - h, w * 0.38, 3.14159, 2 * 3.14159);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        setColour(cr, gold, 0.6 * light);
        cairo_set_line_width(cr, 1.5 * scale);
        cairo_move_to(cr, x - 6 * scale, baseY - h);
        cairo_line_to(cr, x + w / 2, baseY - h - 40 * scale);
        cairo_stroke(cr);
        // Windows.
        for (double wy = baseY - h + 20 * scale; wy < baseY - 60 * scale; wy += 34 * scale)
            for (double wx = x + 12 * scale; wx < x + w - 20 * scale; wx += 28 * scale) {
                // A window takes one draw whether lit or not, so the number of draws depends on
                // the house's size. At scale 1 a house 100 wide and 150 high has three columns and
                // three rows, nine draws, and changing the window spacing reshapes all later
                // houses.
                bool lit = rng.unit() < 0.7;
                if (lit) glow(cr, wx + 6 * scale, wy + 8 * scale, 16 * scale, goldLight, 0.35 * light);
                setColour(cr, lit ? goldLight : inkColour, lit ? 0.9 : 0.7);
                roundedRectPath(cr, wx, wy, 12 * scale, 16 * scale, 5 * scale);
                cairo_fill(cr);
            }
        // The awning over the shop front, striped.
        Rgb a = awnings[rng.next() % 5];
        // The awning is painted after the windows because the lowest row can reach into it: a
        // window starting 62 above the base ends at 46, while the awning covers 56 to 34 at scale
        // 1.
        double ay = baseY - 56 * scale;
        for (int s = 0; s < 8; s++) {
            // Eight stripes share the width equally, even ones in the picked colour and odd ones
            // in cream. Their lower corners shift right by 4 * scale, which slants the cloth.
            double sx = x + w * s / 8;
            cairo_move_to(cr, sx, ay);
            cairo_line_to(cr, sx + w / 8, ay);
            cairo_line_to(cr, sx + w / 8 + 4 * scale, ay + 22 * scale);
            cairo_line_to(cr, sx + 4 * scale, ay + 22 * scale);
            cairo_close_path(cr);
            setColour(cr, s & 1 ? creamWhite : a, 0.55 + 0.4 * light);
            cairo_fill(cr);
        }
        // A lantern string to the previous house.
        cairo_move_to(cr, x - 4, prevRoof + 30 * scale);
        cairo_curve_to(cr, x + w * 0.2, prevRoof + 60 * scale, x + w * 0.5, baseY - h + 40 * scale,
                       x + w * 0.7, baseY - h + 26 * scale);
        setColour(cr, inkColour, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int l = 0; l < 3; l++)
            lantern(cr, x + w * (0.1 + l * 0.22), prevRoof + (44 + l * 6) * scale, 5 * scale,
                    l == 1 ? roseRed : gold, 0.4 * light);
        // Updated only after the string and lanterns have used the previous height; set earlier,
        // the string would start from this house's own roof.
        prevRoof = baseY - h;
        // Neighbours overlap by up to 4 * scale or stand up to 6 * scale apart. The smallest step
        // is 66 * scale, so the loop ends for any positive scale.
        x += w + rng.range(-4, 6) * scale;
    }
}

// A cherry tree: a dark trunk and a cloud of blossom clusters.
void cherryTree(cairo_t* cr, Rng& rng, double x, double baseY, double size) {
    setColour(cr, hexRgb(0x2A1830));
    cairo_move_to(cr, x - size * 0.06, baseY);
    cairo_curve_to(cr, x - size * 0.02, baseY - size * 0.5, x + size * 0.12, baseY - size * 0.6,
                   x + size * 0.05, baseY - size);
    cairo_line_to(cr, x + size * 0.1, baseY - size);
    cairo_curve_to(cr, x + size * 0.16, baseY - size * 0.6, x + size * 0.06, baseY - size * 0.4,
                   x + size * 0.08, baseY);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int i = 0; i < 46; i++) {
        // The square root spreads the clusters evenly over the crown; a plain random radius would
        // crowd them at the centre. A draw of 0.25 gives half the full radius, so for size 100
        // that is 27.5 of 55. The height is then flattened to 60%.
        double a = rng.range(0, 6.283), r = std::sqrt(rng.unit()) * size * 0.55;
        double bx = x + std::cos(a) * r, by = baseY - size * 0.95 + std::sin(a) * r * 0.6;
        double br = rng.range(0.08, 0.16) * size;
        Rgb col = mixRgb(duskRose, creamWhite, rng.range(0.2, 0.6));
        setRadial(cr, bx - br * 0.3, by - br * 0.3, 0, br,
                  {{0, mixRgb(col, creamWhite, 0.4)}, {1, col, 0.9}});
        circlePath(cr, bx, by, br);
        cairo_fill(cr);
    }
}

// The bazaar: 1280 wide (the view reads up to 1280 − x columns from x), 768 tall.
void back2(BuildContext& context) {
    Canvas c(1280, 768);
    cairo_t* cr = c.cr;
    Rng rng(0xB2B2u);
    skyGradient(c, {hexRgb(0x2A2060), duskViolet, duskRose, hexRgb(0xF49A6A), goldLight}, 520);
    starfield(cr, rng, 120, 0, 0, 1280, 200, creamWhite, true);
    moon(cr, 980, 120, 34, goldLight, duskRose);
    cloudBand(c, rng, 260, 40, creamWhite, 0.16);
    cloudBand(c, rng, 360, 30, emberOrange, 0.22);
    // Far domes and minarets in haze.
    skyline(c, rng, 470, 120, mixRgb(duskViolet, duskRose, 0.55), goldLight);
    setLinear(cr, 0, 380, 0, 480, {{0, duskRose, 0}, {1, duskRose, 0.35}});
    cairo_rectangle(cr, 0, 380, 1280, 100);
    cairo_fill(cr);
    // Painted back to front: the smaller, dimmer row, then the cherry trees, then the full-size
    // row standing on the bottom edge. All three draw from one generator, so a change to the far
    // row also alters the trees and the near houses.
    bazaarRow(cr, rng, 590, 0.75, 0.7, 1280);
    for (int i = 0; i < 9; i++)
        cherryTree(cr, rng, 60 + i * 150 + rng.range(-30, 30), 640, rng.range(90, 130));
    bazaarRow(cr, rng, 768, 1.0, 1.0, 1280);
    // Warm haze in the streets, so the town stays behind the stalls and roofs the player walks.
    setLinear(cr, 0, 440, 0, 768, {{0, duskRose, 0}, {0.5, hexRgb(0xC86A8A), 0.3}, {1, goldDeep, 0.45}});
    // This haze lies over both rows and the trees. It starts invisible at y = 440, reaches 0.3 at
    // y = 604 and 0.45 at the bottom, so the streets fade more than the roofs.
    cairo_rectangle(cr, 0, 440, 1280, 328);
    cairo_fill(cr);
    vignette(c, 0.2);
    writeOpaqueLayer(context, "2/action/more/back_2.jpg", c);
}

// A mossy trunk rising out of the ravine with root buttresses and hanging moss.
void hollowTrunk(cairo_t* cr, Rng& rng, double x, double w, Rgb bark, Rgb moss, double light) {
    setLinear(cr, x - w, 0, x + w, 0,
              {{0, mixRgb(bark, tealLight, 0.15 * light)}, {0.4, bark}, {1, shadeRgb(bark, 0.6)}});
    // The heights are fixed for a 480-row canvas: the trunk runs from -10 to 490 so neither end
    // shows. It is w wide at the top and 2.8 * w at the foot, so w = 40 gives roots 112 across.
    cairo_move_to(cr, x - w * 0.5, -10);
    cairo_curve_to(cr, x - w * 0.55, 200, x - w * 0.4, 330, x - w * 1.4, 490);
    cairo_line_to(cr, x + w * 1.4, 490);
    cairo_curve_to(cr, x + w * 0.45, 330, x + w * 0.55, 200, x + w * 0.5, -10);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int i = 0; i < 6; i++) {
        // A strand starts no lower than y = 300 and is at most 90 long, so moss ends by 390, above
        // the foot of the roots. The gradient fades it out exactly at its tip.
        double my = rng.range(40, 300), len = rng.range(30, 90), mx = x + rng.range(-w * 0.4, w * 0.4);
        setLinear(cr, 0, my, 0, my + len, {{0, moss, 0.8}, {1, moss, 0}});
        cairo_move_to(cr, mx - 4, my);
        cairo_curve_to(cr, mx - 6, my + len * 0.5, mx + 3, my + len * 0.7, mx, my + len);
        cairo_curve_to(cr, mx + 5, my + len * 0.6, mx + 8, my + len * 0.3, mx + 4, my);
        cairo_fill(cr);
    }
}

// The given y lies near the foot of the stem, which reaches 0.2 * r below it. The cap is a half
// disc whose flat side sits 0.45 * r above y, slightly under the stem's top so that no gap shows.
// For r = 8 the cap spans 3.6 to 11.6 pixels above y.
void mushroom(cairo_t* cr, double x, double y, double r) {
    glow(cr, x, y - r * 0.3, r * 3, teal, 0.35);
    setColour(cr, creamWhite, 0.8);
    cairo_rectangle(cr, x - r * 0.18, y - r * 0.5, r * 0.36, r * 0.7);
    cairo_fill(cr);
    cairo_arc(cr, x, y - r * 0.45, r, 3.14159, 2 * 3.14159);
    cairo_close_path(cr);
    setLinear(cr, 0, y - r * 1.4, 0, y - r * 0.45, {{0, tealLight}, {1, teal}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The ravine: repeats every 640 pixels; far trunks in teal haze, near ones darker, pools below.
void back3(BuildContext& context) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr;
    Rng rng(0xB3B3u);
    skyGradient(c, {hexRgb(0x10233A), tealDeep, hexRgb(0x1E5A5E), hexRgb(0x163A44), hexRgb(0x0F1C2C)}, 480);
    // Light shafts from the canopy gap.
    for (int i = 0; i < 7; i++) {
        double x = i * 92 + rng.range(0, 40), w = rng.range(20, 50);
        // A shaft leans right and widens by 30 pixels on its way down. The rightmost can reach
        // about x = 732 at the bottom, so it must be wrapped to continue at the left edge.
        wrapCopies(cr, 640, [&] {
            cairo_move_to(cr, x, -5);
            cairo_line_to(cr, x + w, -5);
            cairo_line_to(cr, x + w + 90, 485);
            cairo_line_to(cr, x + 60, 485);
            cairo_close_path(cr);
            setLinear(cr, 0, 0, 0, 480, {{0, tealLight, 0.16}, {1, tealLight, 0}});
            cairo_fill(cr);
        });
    }
    // Ordered from far to near: each row has fewer, thicker and darker trunks with a weaker lit
    // side. The loop paints in this order, so reordering the entries would put distant trunks in
    // front.
    const struct {
        int count;
        double wMin, wMax;
        Rgb bark, moss;
        double light;
    } rows[] = {{7, 10, 18, hexRgb(0x1F4A52), hexRgb(0x3C8A70), 0.9},
                {5, 18, 30, hexRgb(0x183640), leafDeep, 0.6},
                {4, 28, 44, hexRgb(0x12202E), hexRgb(0x1E5A3E), 0.3}};
    for (const auto& row : rows) {
        for (int i = 0; i < row.count; i++) {
            // Each trunk gets an equal slot and stays within its middle 80%, which prevents
            // bunching. In the row of four, slots are 160 wide and the second trunk falls between
            // x = 176 and 304.
            double x = (i + rng.range(0.1, 0.9)) * 640.0 / row.count, w = rng.range(row.wMin, row.wMax);
            Rng local(rng.next());
            wrapCopies(cr, 640, [&] {
                Rng again = local;
                hollowTrunk(cr, again, x, w, row.bark, row.moss, row.light);
            });
        }
        // A layer of mist follows each row, so the farthest trunks lie behind three layers and the
        // nearest behind one.
        wrappedClouds(cr, rng, 640, 380, 60, 16, teal, 0.14);
    }
    // The ravine floor, glowing pools and mushrooms.
    RidgeStyle floor{440, 26, 0.3, hexRgb(0x1A3A36), hexRgb(0x0F1C22), leafGreen, 0.5};
    periodicRidge(c, 0xB3A1u, 640, floor);
    for (int i = 0; i < 4; i++) {
        double px = i * 160 + rng.range(20, 120), pw = rng.range(40, 80);
        wrapCopies(cr, 640, [&] {
            cairo_save(cr);
            cairo_translate(cr, px, 458);
            // The flattening applies to the gradient as well as the circle, so the glow fades
            // evenly to the rim. A radius of 50 becomes a pool 100 wide and 20 high around y =
            // 458.
            cairo_scale(cr, 1, 0.2);
            setRadial(cr, 0, 0, 0, pw, {{0, tealLight, 0.9}, {0.6, teal, 0.7}, {1, tealDeep, 0}});
            circlePath(cr, 0, 0, pw);
            cairo_fill(cr);
            cairo_restore(cr);
        });
    }
    for (int i = 0; i < 14; i++) {
        // The seed, period and style repeat those of the floor ridge, which puts each mushroom 6
        // pixels below the crest at its own x.
        double mx = rng.range(0, 640), my = periodicRidgeY(0xB3A1u, 640, floor, mx) + 6, r = rng.range(3, 8);
        wrapCopies(cr, 640, [&] { mushroom(cr, mx, my, r); });
    }
    wrappedGlows(cr, rng, 640, 50, 150, 300, 2, 4, tealLight, 0.6); // spores
    vignette(c, 0.35);
    writeOpaqueLayer(context, "2/action/more/back_3.jpg", c);
}

} // namespace

int buildStageBacksA(BuildContext& context) {
    // The painters return nothing, so success is judged by whether the shared failure count moved
    // during these calls. Failures counted earlier do not matter here, and a failed layer does not
    // stop the ones after it. The result is 1 if the count changed and 0 otherwise.
    int before = context.failures;
    back0(context);
    back1(context);
    back2(context);
    back3(context);
    return context.failures != before;
}
