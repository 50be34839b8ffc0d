// 2/replaytool.gif: the replay list's decoration, 256×480, keyed. A film strip runs down the
// picture, its frames little twilight views, under a crescent moon and a trail of glints; it
// drifts behind the list, so it stays dim enough for the cream lettering over it.
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_records_art.h"
#include "tools/contentgen/palette.h"

namespace {

const double pi = 3.14159265358979323846;
// The strip spans x = 68 to 188, centred on the 256-pixel picture. The frames, the holes and the
// glints' detour all derive from these two values.
const double stripLeft = 68, stripWidth = 120;

void filmFrame(cairo_t* cr, Rng& rng, double y, int n) {
    double x = stripLeft + 20, w = stripWidth - 40, h = 62;
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, x, y, w, h, 3);
    // The clip keeps stars and hills inside the rounded frame. It is lifted before the ink border
    // is stroked, since that 2-pixel line straddles the edge and would lose its outer half.
    cairo_clip(cr);
    setLinear(cr, 0, y, 0, y + h, {{0, nightDeep}, {0.55, shadeRgb(duskViolet, 0.7)}, {1, shadeRgb(duskRose, 0.55)}});
    cairo_paint(cr);
    for (int i = 0; i < 6; i++) {
        circlePath(cr, x + rng.range(4, w - 4), y + rng.range(3, h * 0.45), 0.7);
        setColour(cr, creamWhite, 0.7);
        cairo_fill(cr);
    }
    // Hills, a different line on every frame.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    for (int k = 0; k <= 8; k++) {
        double px = x + w * k / 8.0;
        double py = y + h * (0.62 + 0.14 * std::sin(k * 1.3 + n * 2.1) + 0.05 * std::cos(k * 2.7 + n));
        cairo_line_to(cr, px, py);
    }
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    setColour(cr, shadeRgb(slate, 0.7));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, x, y, w, h, 3);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void filmStrip(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, stripLeft, 0, stripWidth, 480);
    setLinear(cr, stripLeft, 0, stripLeft + stripWidth, 0,
              {{0, shadeRgb(slate, 0.75)}, {0.5, slate}, {1, shadeRgb(slate, 0.6)}});
    cairo_fill(cr);
    for (double edge : {stripLeft + 1, stripLeft + stripWidth - 1}) {
        cairo_move_to(cr, edge, 0);
        cairo_line_to(cr, edge, 480);
    }
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Sprocket holes every 20 pixels, cut out (keyed transparent) so the list shows through.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (double y = 6; y < 480; y += 20)
        for (double x : {stripLeft + 6, stripLeft + stripWidth - 14}) {
            roundedRectPath(cr, x, y, 8, 10, 2);
            cairo_fill(cr);
        }
    // Back to normal painting before the frames; under CLEAR they would erase the strip instead of
    // drawing on it.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Rng rng(0x7E9A11u);
    // Frames are 62 high at a pitch of 68, so gaps are 6 pixels and the seventh ends at 8 + 408 +
    // 62 = 478, inside the 480 rows.
    for (int n = 0; n < 7; n++) filmFrame(cr, rng, 8 + 68.0 * n, n);
}

void moonAndGlints(cairo_t* cr) {
    double cx = 206, cy = 44;
    glow(cr, cx, cy, 40, goldLight, 0.35);
    cairo_new_path(cr);
    circlePath(cr, cx, cy, 22);
    circlePath(cr, cx + 10, cy - 7, 19);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(cr);
    cairo_new_path(cr);
    circlePath(cr, cx, cy, 22);
    // The bite circle reaches x = 235, past the moon's edge at 228. Clipping to the moon first
    // means the rectangle minus the bite, filled even-odd, leaves just a crescent.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 30, cy - 30, 60, 60);
    circlePath(cr, cx + 10, cy - 7, 19);
    setLinear(cr, 0, cy - 22, 0, cy + 22, {{0, goldLight}, {1, gold}});
    cairo_fill(cr);
    cairo_restore(cr);
    // The even-odd rule was set before the save, so the restore did not undo it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Rng rng(0x51A7u);
    for (int i = 0; i < 22; i++) {
        double t = i / 21.0;
        double x = 30 + 200 * t + 18 * std::sin(t * pi * 5);
        double y = 90 + 370 * t;
        // Glints that would land on or near the strip move 60 pixels outwards: x = 100 becomes 40
        // and x = 150 becomes 210.
        if (x > stripLeft - 6 && x < stripLeft + stripWidth + 6) x += x < 128 ? -stripWidth / 2 : stripWidth / 2;
        // Drops glints pushed too close to the picture's side, such as 65 moved to 5. A dropped
        // glint draws no random size, so changing these bounds also changes the sizes of later
        // glints.
        if (x < 8 || x > 248) continue;
        glint(cr, x, y, rng.range(3, 7), i % 3 == 0 ? tealLight : creamWhite, 0.85);
    }
    drawStarMark(cr, 30, 150, 6, goldLight);
    drawStarMark(cr, 226, 330, 5, tealLight);
    drawStarMark(cr, 36, 420, 4.5, goldLight);
}

} // namespace

int buildReplayTool(BuildContext& context) {
    Canvas c(256, 480);
    filmStrip(c.cr);
    moonAndGlints(c.cr);
    return writeKeyedCanvas(context, "2/replaytool.gif", c);
}
