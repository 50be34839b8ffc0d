// 1/changebg.ehf: the transition pictures, four 640×480 illustrations stacked vertically
// (picture n at y = 480·n). They are blended over the screen when a stage starts and slid in
// with a keyed copy, so they are fully opaque and hold no pure black.
//   0 harbour city at dusk, 1 ice peaks under an aurora, 2 sunrise over a sea of clouds,
//   3 a forest of glowing crystals at night. Each carries the wordmark in a corner.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/logo.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/scenery.h"

namespace {

// Paints four scenes back to front, each on a canvas of its own, then finishes them with a
// vignette and the wordmark and copies them into one tall sheet that is written as a single entry.
// Every scene seeds its own Rng with a constant, so its scatter does not depend on the other
// scenes. Within a scene the draws form one sequence: adding, removing or reordering a draw from
// rng shifts everything random that follows it.
const int width = 640, height = 480, pictures = 4;
const double pi = 3.14159265358979323846;

// The waterline is y = 300, and that number is repeated as a literal in the sky, ridge, skyline,
// water, clip and mirror below. Moving the horizon means changing them together, including the 600
// of the mirror, which is twice the waterline.
void harbourAtDusk(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0xC0A57u);
    skyGradient(c, {nightBlue, duskViolet, duskRose, emberOrange, goldLight}, 300);
    starfield(cr, rng, 90, 0, 0, 640, 150, creamWhite, true);
    // The setting sun, sinking behind the towers.
    glow(cr, 430, 258, 220, goldLight, 0.6);
    // The disc spans y 218 to 298, the same span as its gradient, so it ends just above the
    // waterline.
    circlePath(cr, 430, 258, 40);
    setLinear(cr, 0, 218, 0, 298, {{0, creamWhite}, {1, goldLight}});
    cairo_fill(cr);
    cloudBand(c, rng, 190, 40, duskRose, 0.35);
    cloudBand(c, rng, 236, 26, emberOrange, 0.3);
    ridge(c, rng, 300, 40, 0.5, mixRgb(duskViolet, duskRose, 0.5), duskViolet, goldLight, 0.4);
    // A single draw seeds a separate generator for the towers. The skyline can then be replayed
    // for the reflection, and however many numbers it uses, the later draws from rng stay where
    // they are.
    uint32_t citySeed = rng.next();
    Rng city(citySeed);
    skyline(c, city, 300, 76, hexRgb(0x2A1D50), goldLight);
    water(c, rng, 300, nightBlue, mixRgb(duskRose, duskViolet, 0.4), goldLight);
    // The towers' reflection: the same skyline mirrored, faint and broken by ripples.
    cairo_save(cr);
    // Keeps the reflection on the water; without the clip, flipped parts could land above the
    // waterline.
    cairo_rectangle(cr, 0, 300, 640, 180);
    cairo_clip(cr);
    // The mirrored towers are collected in a group so that they fade as one picture. Giving each
    // shape its own opacity would let overlapping parts show through one another.
    cairo_push_group(cr);
    // Together with the flip this maps y to 600 − y: the waterline stays at 300 and a roof at 224
    // lands at 376. Popping the group also restores the transformation, so the paint is not
    // flipped a second time.
    cairo_translate(cr, 0, 600);
    cairo_scale(cr, 1, -1);
    Rng mirrored(citySeed);
    // The seed and arguments must match the first skyline call, or the reflection shows a
    // different city.
    skyline(c, mirrored, 300, 76, hexRgb(0x2A1D50), goldLight);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.4);
    cairo_restore(cr);
    for (int i = 0; i < 60; i++) {
        double y = 302 + rng.range(0, 90);
        setColour(cr, mixRgb(duskRose, duskViolet, 0.4), 0.5);
        cairo_rectangle(cr, rng.range(-20, 640), y, rng.range(20, 90), 1.2);
        cairo_fill(cr);
    }
    // The sun's road on the water.
    for (int i = 0; i < 26; i++) {
        // The square makes the gaps widen towards the viewer: y runs from 304 at i = 0 to 466.5 at
        // i = 25. Meanwhile the half width grows from 10 to 90 and the opacity falls from 0.55 to
        // 0.10, so more than 30 steps would turn it negative.
        double y = 304 + i * i * 0.26;
        double half = 10 + i * 3.2;
        setColour(cr, goldLight, 0.55 - i * 0.018);
        cairo_rectangle(cr, 430 - half + rng.range(-6, 6), y, half * 2, 1.5 + i * 0.08);
        cairo_fill(cr);
    }
    // A moored sailing boat in silhouette.
    setColour(cr, inkColour);
    // Hull, mast and sail are three fills with one colour, since a cairo fill clears the path but
    // keeps the source. The mast ends at y = 392, on the deck line.
    cairo_move_to(cr, 120, 392);
    cairo_line_to(cr, 220, 392);
    cairo_line_to(cr, 204, 408);
    cairo_line_to(cr, 134, 408);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 168, 300, 3, 92);
    cairo_fill(cr);
    cairo_move_to(cr, 172, 306);
    cairo_line_to(cr, 172, 386);
    cairo_line_to(cr, 214, 386);
    cairo_close_path(cr);
    cairo_fill(cr);
    motes(cr, rng, 14, 0, 80, 640, 220, goldLight, 0.3);
}

void icePeaks(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0x1CE5u);
    skyGradient(c, {nightDeep, nightBlue, hexRgb(0x2A4A8A), hexRgb(0x7FB4DE)}, 380);
    starfield(cr, rng, 220, 0, 0, 640, 260, creamWhite, true);
    aurora(cr, rng, 170, 120, teal, 0.55);
    aurora(cr, rng, 120, 90, hexRgb(0x9A7BFF), 0.35);
    // Far range, then the great peaks, then the near foothills.
    const double far[][3] = {{60, 80, 90}, {190, 70, 80}, {330, 95, 100}, {470, 75, 90}, {600, 90, 95}};
    for (const auto& m : far)
        mountain(cr, rng, m[0], 340, m[1], m[2], hexRgb(0x9DBBE0), hexRgb(0x5D74A8), hexRgb(0xE6F4FF));
    mountain(cr, rng, 180, 380, 210, 170, hexRgb(0xA9C8EE), hexRgb(0x4C5F96), creamWhite);
    mountain(cr, rng, 470, 390, 250, 190, hexRgb(0xB5D2F2), hexRgb(0x465A92), creamWhite);
    mountain(cr, rng, 330, 410, 150, 140, hexRgb(0x94B4E0), hexRgb(0x3E5088), creamWhite);
    // A snowfield in front.
    cairo_move_to(cr, 0, 420);
    cairo_curve_to(cr, 160, 396, 420, 436, 640, 404);
    cairo_line_to(cr, 640, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    setLinear(cr, 0, 400, 0, 480, {{0, creamWhite}, {1, hexRgb(0x9CC2E8)}});
    cairo_fill(cr);
    // Ice crystals jutting from the snow on the left.
    for (int i = 0; i < 6; i++) {
        // w is half the foot's width: a crystal 80 high stands on a foot 41.6 wide. The lean is a
        // fraction of the height, so its tip moves sideways by at most 20.
        double x = 24 + i * 62 + rng.range(-14, 14), h = rng.range(34, 80), w = h * 0.26;
        double lean = rng.range(-0.25, 0.25), foot = 470 + rng.range(-8, 8);
        cairo_move_to(cr, x - w, foot);
        cairo_line_to(cr, x + lean * h, foot - h);
        cairo_line_to(cr, x + w, foot);
        cairo_close_path(cr);
        setLinear(cr, x - w, 0, x + w, 0, {{0, creamWhite}, {0.5, hexRgb(0x9CD3F5)}, {1, steelBlue}});
        // Keeps the path so that the same triangle can be outlined on top of its fill.
        cairo_fill_preserve(cr);
        setColour(cr, inkColour, 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Snowfall.
    for (int i = 0; i < 200; i++) {
        double x = rng.range(0, 640), y = rng.range(0, 480), r = rng.range(0.6, 2.0);
        setColour(cr, creamWhite, rng.range(0.3, 0.8));
        circlePath(cr, x, y, r);
        cairo_fill(cr);
    }
}

// Rays fanning out from a point.
void rays(cairo_t* cr, double cx, double cy, int count, double length, Rgb colour, double alpha) {
    for (int i = 0; i < count; i++) {
        // The half step centres each ray in its slice. Angles stay between −pi and 0, which points
        // upwards because y grows downwards.
        double a = (i + 0.5) / count * pi - pi; // the upper half
        // Half a ray's angle, as 0.35 of a slice: with 14 rays a slice is about 12.9°, so a ray is
        // 9° wide and a gap of nearly 4° remains.
        double spread = pi / count * 0.35;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a - spread) * length, cy + std::sin(a - spread) * length);
        cairo_line_to(cr, cx + std::cos(a + spread) * length, cy + std::sin(a + spread) * length);
        cairo_close_path(cr);
        // The opacity reaches zero at the ray's outer corners, so the straight far edge of the
        // triangle does not show.
        setRadial(cr, cx, cy, 0, length, {{0, colour, alpha}, {1, colour, 0}});
        cairo_fill(cr);
    }
}

// A floating island: a grassy top and a rocky underside hanging down to a point.
void island(cairo_t* cr, double cx, double cy, double w) {
    // (cx, cy) is the middle of the flat top and the rock hangs 0.9·w below it. At cy = 180 and w
    // = 110 the point is at y = 279.
    cairo_move_to(cr, cx - w / 2, cy);
    cairo_curve_to(cr, cx - w * 0.3, cy + w * 0.5, cx - w * 0.05, cy + w * 0.8, cx + w * 0.05, cy + w * 0.9);
    cairo_curve_to(cr, cx + w * 0.2, cy + w * 0.5, cx + w * 0.35, cy + w * 0.3, cx + w / 2, cy);
    cairo_close_path(cr);
    setLinear(cr, 0, cy, 0, cy + w * 0.9, {{0, hexRgb(0x8A5A6E)}, {1, duskViolet}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Two round trees standing on the grass, drawn before it so the turf covers their feet.
    for (int k = 0; k < 2; k++) {
        // The left tree is the taller: for w = 110 it is 33 high against 24.2 for the right one.
        double tx = cx + (k ? w * 0.22 : -w * 0.18), th = w * (k ? 0.22 : 0.3);
        cairo_rectangle(cr, tx - 1.5, cy - th, 3, th);
        setColour(cr, hexRgb(0x6A4A5A));
        cairo_fill(cr);
        circlePath(cr, tx, cy - th, th * 0.45);
        // The gradient's centre lies up and to the left of the crown's, which puts the highlight
        // there and leaves the lower right in the dark green.
        setRadial(cr, tx - th * 0.15, cy - th * 1.15, 1, th * 0.5, {{0, hexRgb(0xB6F28A)}, {1, leafDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The turf reaches 7 above and 4 below the top edge and 3 past either side, hiding the rock's
    // upper outline as well.
    roundedRectPath(cr, cx - w / 2 - 3, cy - 7, w + 6, 11, 5);
    setLinear(cr, 0, cy - 7, 0, cy + 4, {{0, hexRgb(0xA8F07A)}, {1, leafGreen}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The rays, glow and disc share the centre (320, 330), so they have to move together. The clouds
// come after them and hide the disc from y = 320 down; the islands come after the clouds and stay
// in front.
void sunriseClouds(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0x5A77u);
    skyGradient(c, {hexRgb(0x3A5BB0), hexRgb(0x7C8FE0), hexRgb(0xF7B6A0), goldLight}, 330);
    rays(cr, 320, 330, 14, 520, creamWhite, 0.22);
    glow(cr, 320, 330, 180, creamWhite, 0.8);
    circlePath(cr, 320, 330, 44);
    setColour(cr, creamWhite);
    cairo_fill(cr);
    // Layers of cloud sea, lit from below by the sun.
    const Rgb layers[] = {hexRgb(0xFFE3C2), hexRgb(0xF2C2C8), hexRgb(0xC9A8D8), hexRgb(0x9C8CD0)};
    for (int k = 0; k < 4; k++) {
        double y = 320 + k * 42;
        // The puffs only add to the path. They are filled together with the rectangle below, so
        // the whole bank takes one gradient without seams.
        for (int i = 0; i < 22; i++) {
            double x = i * 32 + rng.range(-16, 16), r = rng.range(28, 52);
            circlePath(cr, x, y + rng.range(-8, 8), r);
        }
        cairo_rectangle(cr, -10, y, 660, 200);
        // For the first layer, at y = 320, this gives cream at 270, the layer's own colour at 314
        // and the darker shade from 380 down.
        setLinear(cr, 0, y - 50, 0, y + 60,
                  {{0, creamWhite}, {0.4, layers[k]}, {1, shadeRgb(layers[k], 0.85)}});
        cairo_fill(cr);
    }
    island(cr, 130, 180, 110);
    island(cr, 520, 130, 80);
    island(cr, 440, 230, 50);
    // Birds.
    for (int i = 0; i < 5; i++) {
        double x = 230 + i * 24 + rng.range(-6, 6), y = 110 + rng.range(-14, 14), s = rng.range(5, 8);
        // The two curves meet at (x, y), the body, with the wing tips 0.4·s higher.
        cairo_move_to(cr, x - s, y - s * 0.4);
        cairo_curve_to(cr, x - s * 0.5, y - s * 0.6, x - s * 0.2, y - s * 0.3, x, y);
        cairo_curve_to(cr, x + s * 0.2, y - s * 0.3, x + s * 0.5, y - s * 0.6, x + s, y - s * 0.4);
        setColour(cr, slate);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void crystalForest(Canvas& c) {
    cairo_t* cr = c.cr;
    Rng rng(0xF0E57u);
    skyGradient(c, {nightDeep, hexRgb(0x142A4A), tealDeep, hexRgb(0x1E5A5A)}, 420);
    starfield(cr, rng, 140, 0, 0, 640, 200, creamWhite, true);
    moon(cr, 500, 80, 28, iceBlue, teal);
    // Rows of pine silhouettes, far to near.
    const Rgb rows[] = {hexRgb(0x1F5A60), hexRgb(0x16404C), hexRgb(0x10283A)};
    for (int k = 0; k < 3; k++) {
        // Bases fall at 300, 360 and 420. Each row paints the ground from its base to the bottom
        // edge, covering the feet of the row behind.
        double base = 300 + k * 60;
        setColour(cr, rows[k]);
        cairo_rectangle(cr, 0, base, 640, 480 - base);
        cairo_fill(cr);
        // Starting and ending 20 outside the picture lets trees be cut by its edges instead of
        // leaving bare margins.
        for (double x = -20; x < 660; x += rng.range(14, 30)) {
            double h = rng.range(60, 130) * (1 + k * 0.3), w = h * 0.28;
            cairo_move_to(cr, x - w, base + 2);
            // Climbs the left side in four tiers, each with an outer point and then an inner one.
            // With h = 100 and w = 28, the first tier is 18.9 out at 13 above the base, then 12.6
            // out at 9 above.
            for (int step = 1; step <= 4; step++) {
                double f = step / 4.0;
                cairo_line_to(cr, x - w * (1 - f) * 0.9, base - h * f + h * 0.12);
                cairo_line_to(cr, x - w * (1 - f) * 0.6, base - h * f + h * 0.16);
            }
            cairo_line_to(cr, x, base - h);
            // Runs the tiers backwards with the two points swapped, so the right side mirrors the
            // left and the outline does not cross itself.
            for (int step = 4; step >= 1; step--) {
                double f = step / 4.0;
                cairo_line_to(cr, x + w * (1 - f) * 0.6, base - h * f + h * 0.16);
                cairo_line_to(cr, x + w * (1 - f) * 0.9, base - h * f + h * 0.12);
            }
            cairo_line_to(cr, x + w, base + 2);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        // Drawn inside the loop so that nearer rows can cover the motes of farther ones.
        motes(cr, rng, 10, 0, base - 120, 640, 140, tealLight, 0.35);
    }
    // Glowing crystal clusters on the forest floor.
    for (int i = 0; i < 6; i++) {
        double cx = 46 + i * 86 + rng.range(-16, 16), base = 470 + rng.range(-6, 6);
        Rgb hue = (i & 1) ? tealLight : hexRgb(0xC9A2FF);
        glow(cr, cx, base - 20, 70, hue, 0.35);
        // Five crystals fan out from the middle one, which is 1.3 times taller. The tilt grows
        // with k: at k = 2 and h = 50 the tip moves 19.8 to the right.
        for (int k = -2; k <= 2; k++) {
            double h = rng.range(26, 58) * (k == 0 ? 1.3 : 1.0), w = rng.range(6, 10);
            double x = cx + k * 11, tilt = k * 0.18;
            cairo_move_to(cr, x - w, base);
            cairo_line_to(cr, x - w * 0.8 + tilt * h, base - h * 0.8);
            cairo_line_to(cr, x + tilt * h * 1.1, base - h);
            cairo_line_to(cr, x + w * 0.8 + tilt * h, base - h * 0.8);
            cairo_line_to(cr, x + w, base);
            cairo_close_path(cr);
            setLinear(cr, x - w, 0, x + w, 0, {{0, creamWhite}, {0.45, hue}, {1, shadeRgb(hue, 0.55)}});
            cairo_fill_preserve(cr);
            setColour(cr, inkColour);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    // Fireflies.
    for (int i = 0; i < 40; i++)
        glow(cr, rng.range(0, 640), rng.range(200, 470), rng.range(2, 5), goldLight, 0.8);
}

void cornerMark(BuildContext& context, Canvas& c) {
    // The wording is looked up by key in the build context, not fixed here.
    drawWordmark(c.cr, 560, 458, 17, 140, textOf(context, "opening.title"));
}

} // namespace

int buildChangeBg(BuildContext& context) {
    // The order sets each picture's place in the sheet. Raising the count without adding a scene
    // would leave a null entry for the loop to call.
    void (*const scenes[pictures])(Canvas&) = {harbourAtDusk, icePeaks, sunriseClouds, crystalForest};
    Picture sheet = pictureBlank(width, height * pictures);
    FinishOptions opaque;
    opaque.keyed = false;
    for (int n = 0; n < pictures; n++) {
        // A new canvas each time keeps any colour, line width or path left by one scene out of the
        // next.
        Canvas c(width, height);
        scenes[n](c);
        vignette(c, 0.45);
        // The mark goes on after the vignette, so it is not darkened with the corner.
        cornerMark(context, c);
        // Pictures land at y = 0, 480, 960 and 1440 of the 1920-high sheet.
        pictureBlit(sheet, finishCanvas(c, opaque), 0, height * n);
    }
    return writePicture(context, "1/changebg.ehf", sheet, false);
}
