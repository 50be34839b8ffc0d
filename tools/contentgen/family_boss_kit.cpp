// The boss drawing kit: poses of the shared cells, limbs, lit shapes and faces.
#include "tools/contentgen/family_boss_kit.h"

#include <cmath>

#include "tools/contentgen/palette.h"

// Turns a cell number into a pose and supplies the parts that boss designs draw with. commonPose
// fills a BossPose; legs reads its stride and air and works out each joint with limbEnd before
// painting, while face and mouth take just a face kind. Parts paint straight onto the context, so
// later calls cover earlier ones and hurtFlash tints only what came before it. ellipse merely adds
// an outline for the caller to fill or stroke. Cells start at 0, and every number from 10 up
// counts as falling.
BossPose commonPose(int cell) {
    BossPose p;
    if (cell < 4) {
        static const double bob[4] = {0, -0.7, -1.2, -0.7};
        p.bob = bob[cell];
        // The sine runs 0, 1, 0, −1 over the four cells, so armFront goes 0.12, 0.17, 0.12, 0.07
        // and armBack mirrors it.
        p.armFront = 0.12 + 0.05 * std::sin(cell * bossPi / 2);
        p.armBack = -0.12 - 0.05 * std::sin(cell * bossPi / 2);
    } else if (cell < 8) {
        int k = cell - 4;
        static const double stride[4] = {1, 0, -1, 0};
        p.stride = stride[k];
        p.bob = (k % 2) ? -1.6 : 0;
        // Arms swing against the legs: at stride 1 the near leg goes forward while armFront is
        // −0.4 and armBack 0.4.
        p.armFront = -0.5 * stride[k] + 0.1;
        p.armBack = 0.5 * stride[k] - 0.1;
        p.lean = 0.08;
    } else if (cell < 10) {
        p.air = 1;
        p.armFront = 2.2 + 0.2 * (cell - 8);
        p.armBack = 1.6 + 0.2 * (cell - 8);
        p.bob = -1;
    } else {
        p.air = 2;
        p.armFront = 1.2 - 0.15 * (cell - 10);
        p.armBack = -1.1 + 0.15 * (cell - 10);
        p.face = FaceSurprise;
    }
    return p;
}

void inkStroke(cairo_t* cr, double width) {
    setColour(cr, inkColour);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void litFill(cairo_t* cr, double cx, double cy, double r, Rgb light, Rgb main, Rgb deep, double ink) {
    // cairo_fill clears the path, so a copy is kept for the ink line. cx, cy and r place the light
    // only, not the shape.
    cairo_path_t* path = cairo_copy_path(cr);
    setRadial(cr, cx - r * 0.4, cy - r * 0.45, 0, r * 1.4, {{0, light}, {0.45, main}, {1, deep}});
    cairo_fill(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    inkStroke(cr, ink);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    // The path outlives cairo_restore but the scaling does not, so a later stroke keeps an even
    // width. A zero radius would make the matrix singular and put the context in an error state.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * bossPi);
    cairo_restore(cr);
}

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, width + 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // A light streak on the upper-left edge.
    cairo_move_to(cr, x0 - width * 0.2, y0 - width * 0.1);
    cairo_line_to(cr, x1 - width * 0.2, y1 - width * 0.1);
    setColour(cr, mixRgb(colour, creamWhite, 0.35), 0.6);
    cairo_set_line_width(cr, width * 0.3);
    cairo_stroke(cr);
}

void limbEnd(double x, double y, double a, double len, double* ex, double* ey) {
    *ex = x + std::sin(a) * len;
    *ey = y + std::cos(a) * len;
}

void legs(cairo_t* cr, double hipX, double hipY, double len, double width, Rgb trousers, Rgb boots,
          const BossPose& p) {
    // The far leg goes first, in a darker tone, so that the near one covers it.
    for (int side = -1; side <= 1; side += 2) {
        double swing = p.stride * 0.45 * side, bend = 0.0;
        if (p.air == 1) swing = side < 0 ? 0.7 : -0.1, bend = 1.0;
        if (p.air == 2) swing = side < 0 ? 0.25 : -0.35, bend = 0.2;
        double kx, ky, fx, fy;
        limbEnd(hipX + side * 2, hipY, swing, len * 0.5, &kx, &ky);
        // The shin turns back from the thigh by bend, and the trailing leg by a further 0.25: at
        // stride 1 the near shin stays at 0.45 and the far one goes to −0.70.
        limbEnd(kx, ky, swing - bend - (p.stride * side > 0 ? 0 : 0.25 * std::fabs(p.stride)), len * 0.5, &fx,
                &fy);
        Rgb tone = side < 0 ? shadeRgb(trousers, 0.8) : trousers;
        limb(cr, hipX + side * 2, hipY, kx, ky, width, tone);
        limb(cr, kx, ky, fx, fy, width * 0.9, tone);
        ellipse(cr, fx + 2, fy, width * 0.75, width * 0.45);
        litFill(cr, fx + 2, fy, width, mixRgb(boots, creamWhite, 0.3), boots, shadeRgb(boots, 0.6), 1.6);
    }
}

void face(cairo_t* cr, double x, double y, double gap, double size, int kind, Rgb iris) {
    for (int side = -1; side <= 1; side += 2) {
        double ex = x + side * gap;
        if (kind == FaceHurt) {
            cairo_move_to(cr, ex - size, y - size);
            cairo_line_to(cr, ex + size, y + size);
            cairo_move_to(cr, ex + size, y - size);
            cairo_line_to(cr, ex - size, y + size);
            inkStroke(cr, 1.4);
            continue;
        }
        if (kind == FaceLaugh) {
            // Cairo angles run clockwise on screen, so 1.1π to 1.9π is the upper arc, an eye
            // closed in laughter.
            cairo_arc(cr, ex, y + size * 0.4, size, bossPi * 1.1, bossPi * 1.9);
            inkStroke(cr, 1.4);
            continue;
        }
        double open = kind == FaceSurprise ? 1.25 : 1.0;
        ellipse(cr, ex, y, size * open, size * 1.15 * open);
        setColour(cr, creamWhite);
        cairo_fill_preserve(cr);
        inkStroke(cr, 1.0);
        ellipse(cr, ex + size * 0.35, y + size * 0.1, size * 0.55, size * 0.7);
        setColour(cr, iris);
        cairo_fill(cr);
        if (kind == FaceFierce) {
            // The inner end of each brow sits lower: 1.0 size above the eye centre against 1.8 at
            // the outer end.
            cairo_move_to(cr, ex - size * 1.3, y - size * (side < 0 ? 1.8 : 1.0));
            cairo_line_to(cr, ex + size * 1.3, y - size * (side < 0 ? 1.0 : 1.8));
            inkStroke(cr, 1.4);
        }
    }
}

void mouth(cairo_t* cr, double x, double y, double w, int kind) {
    if (kind == FaceTalk || kind == FaceSurprise || kind == FaceLaugh || kind == FaceHurt) {
        double h = kind == FaceLaugh ? w * 0.7 : kind == FaceSurprise ? w * 0.6 : w * 0.45;
        if (kind == FaceLaugh) {
            cairo_move_to(cr, x - w, y - h * 0.2);
            cairo_curve_to(cr, x - w * 0.6, y + h * 1.3, x + w * 0.6, y + h * 1.3, x + w, y - h * 0.2);
            cairo_close_path(cr);
        } else {
            ellipse(cr, x, y + h * 0.3, w * 0.6, h);
        }
        setColour(cr, hexRgb(0x6A1B3A));
        cairo_fill_preserve(cr);
        inkStroke(cr, 1.2);
        return;
    }
    cairo_move_to(cr, x - w * 0.7, y);
    // Control points 1.2 below pull the middle about 0.9 pixels down into a smile; −1 lifts it
    // 0.75 for the fierce mouth.
    cairo_curve_to(cr, x - w * 0.3, y + (kind == FaceFierce ? -1 : 1.2), x + w * 0.3,
                   y + (kind == FaceFierce ? -1 : 1.2), x + w * 0.7, y);
    inkStroke(cr, 1.3);
}

void hurtFlash(cairo_t* cr, int step) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // ATOP tints only where something is already painted, so empty background stays clear. The
    // paint reaches the whole clip area, not just one cell.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColour(cr, step % 2 ? creamWhite : roseRed, step % 2 ? 0.55 : 0.4);
    cairo_paint(cr);
    cairo_restore(cr);
}
