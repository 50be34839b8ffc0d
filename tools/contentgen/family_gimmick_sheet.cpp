// 2/action/gimmick/gimmick0.gif (128×256, keyed): one 128×64 gimmick a row, picture p at
// (0, 64p), in the order of the gimmick sources' look names (gimmick_script_source.cpp).
// The walkable top of every platform is the picture's top edge (the player stands on row 0).
//   0 plank-lift: a garden raft of planks on a brass-capped beam, held up by a teal float-stone.
//   1 stone-lift: a carved stone slab with glowing teal runes under its paved top.
//   2 crystal-raft: an ice slab with frosted top and hanging icicles.
//   3 iron-crate: a solid riveted crate that fills the whole cell (the block the player is pushed
//     out of).
#include <cmath>

#include "tools/contentgen/families.h"
#include "tools/contentgen/palette.h"

namespace {

const Rgb woodLight = hexRgb(0xC9925A), wood = hexRgb(0x9A6236), woodDeep = hexRgb(0x5A3318);

void plankLift(cairo_t* cr) {
    // The float-stone under the deck, glowing.
    glow(cr, 64, 44, 22, teal, 0.55);
    cairo_move_to(cr, 50, 30);
    cairo_line_to(cr, 78, 30);
    cairo_line_to(cr, 70, 56);
    cairo_line_to(cr, 64, 61);
    cairo_line_to(cr, 58, 56);
    cairo_close_path(cr);
    setLinear(cr, 50, 30, 78, 60, {{0, tealLight}, {0.5, teal}, {1, tealDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, 56, 33);
    cairo_line_to(cr, 62, 33);
    cairo_line_to(cr, 61, 48);
    cairo_close_path(cr);
    setColour(cr, creamWhite, 0.6);
    cairo_fill(cr);
    // The beam with brass caps.
    roundedRectPath(cr, 10, 18, 108, 12, 3);
    setLinear(cr, 0, 18, 0, 30, {{0, wood}, {1, woodDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {10.0, 106.0}) {
        roundedRectPath(cr, x, 17, 12, 14, 2.5);
        setLinear(cr, 0, 17, 0, 31, {{0, goldLight}, {0.5, gold}, {1, goldDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The deck: five planks side by side.
    for (int k = 0; k < 5; k++) {
        double x = 1 + k * 25.2;
        roundedRectPath(cr, x, 1, 24.6, 18, 2.5);
        setLinear(cr, 0, 1, 0, 19, {{0, woodLight}, {0.35, wood}, {1, woodDeep}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Grain and two nails.
        setColour(cr, woodDeep, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x + 4, 8 + (k % 2));
        cairo_curve_to(cr, x + 10, 6, x + 14, 11, x + 21, 9);
        cairo_stroke(cr);
        for (double nx : {x + 5.0, x + 19.5}) {
            circlePath(cr, nx, 14, 1.3);
            setColour(cr, goldDeep);
            cairo_fill(cr);
        }
    }
    setColour(cr, creamWhite, 0.35);
    cairo_rectangle(cr, 3, 2.5, 122, 2);
    cairo_fill(cr);
}

void stoneLift(cairo_t* cr) {
    cairo_move_to(cr, 2, 1);
    cairo_line_to(cr, 126, 1);
    cairo_line_to(cr, 118, 44);
    cairo_line_to(cr, 96, 58);
    cairo_line_to(cr, 32, 58);
    cairo_line_to(cr, 10, 44);
    cairo_close_path(cr);
    setLinear(cr, 0, 1, 0, 58, {{0, steelBlue}, {0.3, slate}, {1, shadeRgb(slate, 0.6)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Paving on top.
    for (int k = 0; k < 4; k++) {
        roundedRectPath(cr, 2 + k * 31, 1, 30, 12, 2);
        setLinear(cr, 0, 1, 0, 13, {{0, hexRgb(0x9AA8CC)}, {1, steelBlue}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    setColour(cr, creamWhite, 0.35);
    cairo_rectangle(cr, 4, 2.5, 120, 1.5);
    cairo_fill(cr);
    // Runes glowing teal along the underside.
    for (int k = 0; k < 3; k++) {
        double cx = 40 + k * 24, cy = 32;
        glow(cr, cx, cy, 10, teal, 0.5);
        setColour(cr, tealLight);
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx, cy - 7);
        cairo_line_to(cr, cx, cy + 7);
        cairo_move_to(cr, cx - 5, cy + (k == 1 ? -2 : 2));
        cairo_line_to(cr, cx, cy + (k == 1 ? 3 : -3));
        cairo_line_to(cr, cx + 5, cy + (k == 1 ? -2 : 2));
        cairo_stroke(cr);
    }
    // Teal rim light on the lower right.
    cairo_move_to(cr, 118, 44);
    cairo_line_to(cr, 96, 57);
    setColour(cr, teal, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void crystalRaft(cairo_t* cr) {
    // Icicles first, so the slab covers their roots.
    const double icicles[7][2] = {{14, 40}, {30, 54}, {46, 36}, {64, 60}, {82, 42}, {98, 52}, {114, 38}};
    for (const auto& ic : icicles) {
        cairo_move_to(cr, ic[0] - 6, 16);
        cairo_line_to(cr, ic[0] + 6, 16);
        cairo_line_to(cr, ic[0] + 0.5, ic[1]);
        cairo_close_path(cr);
        setLinear(cr, ic[0] - 6, 16, ic[0] + 6, ic[1],
                  {{0, iceBlue}, {0.6, hexRgb(0x7CC4F4)}, {1, hexRgb(0x2A5FA8)}});
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, 1, 1, 126, 20, 4);
    setLinear(cr, 0, 1, 0, 21, {{0, creamWhite}, {0.25, iceBlue}, {1, hexRgb(0x4A86C8)}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Facet lines and glints.
    setColour(cr, creamWhite, 0.7);
    cairo_set_line_width(cr, 1);
    for (int k = 0; k < 6; k++) {
        cairo_move_to(cr, 12 + k * 21, 19);
        cairo_line_to(cr, 20 + k * 21, 5);
    }
    cairo_stroke(cr);
    glint(cr, 24, 6, 5, creamWhite, 0.9);
    glint(cr, 92, 8, 4, creamWhite, 0.8);
}

void ironCrate(cairo_t* cr) {
    roundedRectPath(cr, 1, 1, 126, 62, 3);
    setLinear(cr, 0, 1, 0, 63, {{0, hexRgb(0x8A96BE)}, {0.4, steelBlue}, {1, slate}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Two panels with cross bracing.
    for (int k = 0; k < 2; k++) {
        double x = 8 + k * 58;
        roundedRectPath(cr, x, 8, 54, 48, 2);
        setColour(cr, shadeRgb(slate, 0.8));
        cairo_fill_preserve(cr);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 3, 11);
        cairo_line_to(cr, x + 51, 53);
        cairo_move_to(cr, x + 51, 11);
        cairo_line_to(cr, x + 3, 53);
        setColour(cr, inkColour);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        setColour(cr, steelBlue);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    // Rivets with a cream shine, and a gold warning band on top.
    for (double x = 6; x < 126; x += 13) {
        for (double y : {4.5, 59.5}) {
            circlePath(cr, x, y, 1.8);
            fillAndOutline(cr, hexRgb(0xB4BEDC), inkColour, 0.8);
        }
    }
    setColour(cr, creamWhite, 0.4);
    cairo_rectangle(cr, 3, 2, 122, 1.5);
    cairo_fill(cr);
    cairo_move_to(cr, 126, 6);
    cairo_line_to(cr, 126, 60);
    setColour(cr, teal, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

} // namespace

int buildGimmickSheet(BuildContext& context) {
    Canvas canvas(128, 256);
    void (*const painters[4])(cairo_t*) = {plankLift, stoneLift, crystalRaft, ironCrate};
    for (int p = 0; p < 4; p++) {
        cairo_save(canvas.cr);
        cairo_rectangle(canvas.cr, 0, p * 64, 128, 64);
        cairo_clip(canvas.cr);
        cairo_translate(canvas.cr, 0, p * 64);
        painters[p](canvas.cr);
        cairo_restore(canvas.cr);
    }
    FinishOptions finish;
    return writePicture(context, "2/action/gimmick/gimmick0.gif", finishCanvas(canvas, finish), true);
}
