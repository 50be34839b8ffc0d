// Landscape pieces for the backgrounds.
#include "tools/contentgen/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/contentgen/palette.h"

namespace {

// Paints landscape layers with cairo: each function builds gradients and paths and draws them over
// what is already on the canvas, so the order of calls decides what covers what. Irregular shapes
// come from the caller's Rng, and the number and order of draws are part of the picture: one extra
// draw changes everything made later from the same generator. Ridges take their crest from a
// fractal height list, while a mountain computes its flanks once and retraces them for fill, clip
// and outline. Colour and line width stay set in the context after most calls.
const double pi = 3.14159265358979323846;

// A 1-D skyline of n + 1 heights in 0 … 1 by midpoint displacement.
std::vector<double> skylineHeights(Rng& rng, int n, double roughness) {
    std::vector<double> h(n + 1, 0.0);
    h[0] = rng.range(0.2, 0.7);
    h[n] = rng.range(0.2, 0.7);
    double spread = 0.8;
    // `n` must be a power of two, or some points are never visited: with n = 6 the steps are 6 and
    // 3, which set points 3, 1 and 4 and leave 2 and 5 at 0.
    for (int step = n; step > 1; step /= 2) {
        for (int i = 0; i + step <= n; i += step) {
            int mid = i + step / 2;
            h[mid] = (h[i] + h[i + step]) / 2 + rng.range(-spread, spread) * 0.5;
        }
        // Finer steps get smaller offsets. The first midpoint moves by at most 0.4, the next two
        // by at most 0.2 at roughness 0 or 0.3 at roughness 1.
        spread *= 0.5 + 0.25 * roughness;
    }
    // Stretching to exactly 0 … 1 makes the highest point of a ridge reach its full height
    // whatever the draws were; a flat line becomes 0.5 instead of dividing by zero.
    double lo = *std::min_element(h.begin(), h.end()), hi = *std::max_element(h.begin(), h.end());
    for (double& v : h)
        v = hi > lo ? (v - lo) / (hi - lo) : 0.5;
    return h;
}

} // namespace

void skyGradient(Canvas& canvas, std::initializer_list<Rgb> colours, double bottom) {
    cairo_t* cr = canvas.cr;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 0, bottom);
    int n = (int)colours.size(), i = 0;
    for (const Rgb& c : colours) {
        // Three colours land at 0, 0.5 and 1; a single colour goes to 0, which avoids a division
        // by zero.
        cairo_pattern_add_color_stop_rgb(pattern, n > 1 ? (double)i / (n - 1) : 0, c.r, c.g, c.b);
        i++;
    }
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so only ours is dropped here.
    cairo_pattern_destroy(pattern);
}

void ridge(Canvas& canvas, Rng& rng, double baseY, double height, double roughness, Rgb top, Rgb bottom,
           Rgb rim, double rimAlpha) {
    cairo_t* cr = canvas.cr;
    const int n = 64;
    std::vector<double> h = skylineHeights(rng, n, roughness);
    double w = canvas.width;
    cairo_new_path(cr);
    // The shape reaches 2 pixels past the left, right and bottom edges, so its soft borders stay
    // out of sight.
    cairo_move_to(cr, -2, canvas.height + 2);
    for (int i = 0; i <= n; i++)
        cairo_line_to(cr, -2 + (w + 4) * i / n, baseY - h[i] * height);
    cairo_line_to(cr, w + 2, canvas.height + 2);
    cairo_close_path(cr);
    setLinear(cr, 0, baseY - height, 0, canvas.height, {{0, top}, {1, bottom}});
    cairo_fill(cr);
    // The crest catches the last light.
    cairo_new_path(cr);
    // The crest is traced again as an open path; stroking the closed shape would also draw its
    // sides and bottom.
    for (int i = 0; i <= n; i++) {
        // One pixel lower than the fill: on level ground the 1.5 wide line covers 0.25 to 1.75
        // pixels below the edge, inside the ridge.
        double x = -2 + (w + 4) * i / n, y = baseY - h[i] * height + 1;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    setColour(cr, rim, rimAlpha);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

namespace {

// A mountain's shape: jagged flanks from the left foot to the summit and down to the right
// foot, and the ridge that splits the lit face from the shadowed one.
struct MountainShape {
    static const int steps = 7;
    // Index 0 is the foot and index `steps` the summit, on both flanks.
    double left[steps + 1][2], right[steps + 1][2];
    double ridgeX[5], ridgeY[5]; // 1 … 4: from below the summit down to the foot
    double x, topY, baseY, halfWidth;
};

MountainShape mountainShape(Rng& rng, double x, double baseY, double height, double halfWidth) {
    MountainShape m;
    const int steps = MountainShape::steps;
    m.x = x;
    m.topY = baseY - height;
    m.baseY = baseY;
    m.halfWidth = halfWidth;
    for (int i = 0; i <= steps; i++) {
        double f = (double)i / steps;
        // As a factor, `inner` is 0 at foot and summit, so the feet stay on the base line and both
        // flanks meet exactly at (x, topY). The multiplied draws still use up random numbers at
        // the ends, so skipping them there would change the picture.
        bool inner = i > 0 && i < steps;
        double jitter = inner ? rng.range(-0.06, 0.06) * height : 0;
        m.left[i][0] = x - halfWidth * (1 - f) + rng.range(-3, 3) * inner;
        m.left[i][1] = baseY - height * f + jitter;
        m.right[i][0] = x + halfWidth * (1 - f) + rng.range(-3, 3) * inner;
        m.right[i][1] = baseY - height * f + rng.range(-0.06, 0.06) * height * inner;
    }
    // The ridge runs from the summit down to a point right of centre on the foot.
    double ridgeFoot = x + halfWidth * rng.range(0.05, 0.3);
    for (int i = 1; i <= 4; i++) {
        double f = i / 4.0;
        // The last point gets no sideways shift and lands exactly on `ridgeFoot`.
        m.ridgeX[i] = x + (ridgeFoot - x) * f + rng.range(-6, 6) * (i < 4);
        m.ridgeY[i] = m.topY + height * f;
    }
    return m;
}

void mountainOutline(cairo_t* cr, const MountainShape& m) {
    cairo_move_to(cr, m.left[0][0], m.left[0][1]);
    for (int i = 1; i <= MountainShape::steps; i++)
        cairo_line_to(cr, m.left[i][0], m.left[i][1]);
    // Starts one below the summit, because the left flank has already ended on that shared point.
    for (int i = MountainShape::steps - 1; i >= 0; i--)
        cairo_line_to(cr, m.right[i][0], m.right[i][1]);
    cairo_close_path(cr);
}

// Everything right of the ridge (clipped to the outline by the caller).
void mountainShadowSide(cairo_t* cr, const MountainShape& m) {
    cairo_move_to(cr, m.x, m.topY);
    for (int i = 1; i <= 4; i++)
        cairo_line_to(cr, m.ridgeX[i], m.ridgeY[i]);
    // The area runs 10 pixels past the right foot and above the summit; the clip trims it to the
    // jagged flank.
    cairo_line_to(cr, m.x + m.halfWidth + 10, m.baseY + 2);
    cairo_line_to(cr, m.x + m.halfWidth + 10, m.topY - 10);
    cairo_close_path(cr);
}

} // namespace

void mountain(cairo_t* cr, Rng& rng, double x, double baseY, double height, double halfWidth, Rgb lit,
              Rgb shadow, Rgb snow) {
    MountainShape m = mountainShape(rng, x, baseY, height, halfWidth);
    mountainOutline(cr, m);
    setLinear(cr, 0, m.topY, 0, baseY, {{0, lit}, {1, shadeRgb(lit, 0.7)}});
    cairo_fill(cr);
    cairo_save(cr);
    // cairo_fill and cairo_clip both use up the current path, so the outline is traced anew for
    // each use.
    mountainOutline(cr, m);
    cairo_clip(cr);
    mountainShadowSide(cr, m);
    setLinear(cr, 0, m.topY, 0, baseY, {{0, shadow}, {1, shadeRgb(shadow, 0.75)}});
    cairo_fill(cr);
    // The snow cap: the top third, with a ragged lower edge; its shadowed side tinted.
    cairo_move_to(cr, x - halfWidth - 10, m.topY - 10);
    cairo_line_to(cr, x + halfWidth + 10, m.topY - 10);
    double capY = m.topY + height * 0.34;
    // Goes right to left, since the path has just reached the upper right corner. The edge rises
    // towards the flanks by up to 12% of the height, and odd points hang down while even ones are
    // pulled up, giving a zigzag. With topY 100 and height 200, capY is 168: the centre falls to
    // 172 … 180 and the outermost points to 138 … 144.
    for (int i = 10; i >= 0; i--) {
        double fx = x - halfWidth + 2 * halfWidth * i / 10.0;
        double drop = std::fabs(fx - x) / halfWidth;
        cairo_line_to(cr, fx, capY - drop * height * 0.12 + ((i & 1) ? rng.range(4, 12) : rng.range(-6, 0)));
    }
    cairo_close_path(cr);
    setColour(cr, snow, 0.92);
    cairo_fill(cr);
    mountainShadowSide(cr, m);
    setColour(cr, shadow, 0.45);
    cairo_fill(cr);
    // Lifts the clip; otherwise the outer half of the outline stroke would be cut off.
    cairo_restore(cr);
    mountainOutline(cr, m);
    setColour(cr, inkColour, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void aurora(cairo_t* cr, Rng& rng, double hemY, double height, Rgb colour, double alpha) {
    double phase = rng.range(0, 6.28), phase2 = rng.range(0, 6.28);
    // Strips 2 wide every 1.5 pixels overlap, which leaves no gaps. The range is fixed because no
    // canvas size is passed in: it spans a width of 640 with a small margin.
    for (double x = -4; x < 644; x += 1.5) {
        double wave = std::sin(x / 110.0 + phase) * 30 + std::sin(x / 41.0 + phase2) * 9;
        double strength = 0.5 + 0.5 * std::sin(x / 70.0 + phase2 * 2);
        // Squaring keeps the peaks at 1 and pulls the middle down, 0.5 to 0.25, so bright
        // stretches are narrower than dim ones.
        strength *= strength;
        double hem = hemY + wave, top = hem - height * (0.55 + 0.45 * strength);
        double a = alpha * (0.35 + 0.65 * strength) * rng.range(0.6, 1.0);
        setLinear(cr, 0, top, 0, hem + 6,
                  {{0, colour, 0}, {0.75, colour, a * 0.6}, {0.95, tealLight, a}, {1, tealLight, 0}});
        cairo_rectangle(cr, x, top, 2, hem + 6 - top);
        cairo_fill(cr);
    }
}

void cloudBand(Canvas& canvas, Rng& rng, double y, double thickness, Rgb colour, double alpha) {
    cairo_t* cr = canvas.cr;
    int count = canvas.width / 18;
    for (int i = 0; i < count; i++) {
        double cx = rng.range(-40, canvas.width + 40);
        double cy = y + rng.range(-thickness, thickness) * 0.5;
        double rx = rng.range(30, 90), ry = rx * rng.range(0.18, 0.32);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Squashing the vertical axis turns the round gradient and circle into an ellipse
        // together: rx 60 with a factor of 0.25 gives a height radius of 15. The restore below
        // keeps the scaling from piling up from cloud to cloud.
        cairo_scale(cr, 1, ry / rx);
        setRadial(cr, 0, 0, 0, rx, {{0, colour, alpha}, {0.6, colour, alpha * 0.6}, {1, colour, 0}});
        circlePath(cr, 0, 0, rx);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void moon(cairo_t* cr, double cx, double cy, double radius, Rgb colour, Rgb halo) {
    setRadial(cr, cx, cy, radius * 0.9, radius * 4.5, {{0, halo, 0.45}, {0.3, halo, 0.18}, {1, halo, 0}});
    circlePath(cr, cx, cy, radius * 4.5);
    cairo_fill(cr);
    // The gradient's centre sits up and left of the disc's, so the far lower right gets the
    // darkest tone.
    setRadial(cr, cx - radius * 0.3, cy - radius * 0.3, 0, radius * 1.2,
              {{0, creamWhite}, {0.7, colour}, {1, shadeRgb(colour, 0.85)}});
    circlePath(cr, cx, cy, radius);
    cairo_fill(cr);
    // Faint maria.
    const double spots[][3] = {{0.25, -0.2, 0.22}, {-0.3, 0.15, 0.18}, {0.1, 0.4, 0.12}, {-0.05, -0.45, 0.1}};
    // Each entry holds an x offset, a y offset and a size in moon radii: at radius 40 the first
    // spot lies 10 right and 8 up, 8.8 in radius.
    for (const auto& s : spots) {
        setColour(cr, shadeRgb(colour, 0.86), 0.3);
        circlePath(cr, cx + s[0] * radius, cy + s[1] * radius, s[2] * radius);
        cairo_fill(cr);
    }
}

void skyline(Canvas& canvas, Rng& rng, double baseY, double maxHeight, Rgb colour, Rgb windows) {
    cairo_t* cr = canvas.cr;
    double x = -10;
    while (x < canvas.width + 10) {
        double w = rng.range(14, 42), h = rng.range(0.25, 1.0) * maxHeight;
        setColour(cr, colour);
        cairo_rectangle(cr, x, baseY - h, w, h + canvas.height);
        cairo_fill(cr);
        // One draw picks the roof: 30% spires, 20% domes, the rest flat.
        double roll = rng.unit();
        if (roll < 0.3) { // a spire
            cairo_move_to(cr, x + w * 0.2, baseY - h);
            cairo_line_to(cr, x + w * 0.5, baseY - h - rng.range(10, 26));
            cairo_line_to(cr, x + w * 0.8, baseY - h);
            cairo_close_path(cr);
            cairo_fill(cr);
        } else if (roll < 0.5) { // a dome
            cairo_arc(cr, x + w / 2, baseY - h, w * 0.4, pi, 2 * pi);
            cairo_fill(cr);
        }
        for (double wy = baseY - h + 5; wy < baseY - 4; wy += 7)
            for (double wx = x + 3; wx < x + w - 4; wx += 6)
                if (rng.unit() < 0.18) {
                    setColour(cr, windows, rng.range(0.5, 0.95));
                    cairo_rectangle(cr, wx, wy, 2, 3);
                    cairo_fill(cr);
                }
        // Neighbours overlap by up to 4 pixels or leave a gap of up to 3. Widths start at 14, so x
        // grows by at least 10 and the loop ends.
        x += w + rng.range(-4, 3);
    }
}

void water(Canvas& canvas, Rng& rng, double top, Rgb deep, Rgb surface, Rgb glints) {
    cairo_t* cr = canvas.cr;
    setLinear(cr, 0, top, 0, canvas.height, {{0, surface}, {1, deep}});
    cairo_rectangle(cr, 0, top, canvas.width, canvas.height - top);
    cairo_fill(cr);
    for (int i = 0; i < 140; i++) {
        // The exponent crowds ripples towards the top edge: a draw of 0.5 lands at about 0.33 of
        // the way down. `top` must lie above the canvas bottom, since `depth` divides by that
        // distance.
        double y = top + std::pow(rng.unit(), 1.6) * (canvas.height - top);
        double depth = (y - top) / (canvas.height - top);
        double len = rng.range(6, 40) * (0.5 + depth);
        double x = rng.range(-20, canvas.width);
        setColour(cr, glints, rng.range(0.15, 0.5) * (1 - depth * 0.6));
        cairo_set_line_width(cr, 1 + depth);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        cairo_stroke(cr);
    }
}

void motes(cairo_t* cr, Rng& rng, int count, double x, double y, double w, double h, Rgb colour,
           double alpha) {
    for (int i = 0; i < count; i++) {
        double mx = x + rng.unit() * w, my = y + rng.unit() * h, r = rng.range(1.5, 4.5);
        // A mote with r = 2 has a halo of radius 5 and a core of radius 0.7.
        glow(cr, mx, my, r * 2.5, colour, alpha * rng.range(0.4, 1.0));
        setColour(cr, creamWhite, alpha * 0.8);
        circlePath(cr, mx, my, r * 0.35);
        cairo_fill(cr);
    }
}

void vignette(Canvas& canvas, double strength) {
    cairo_t* cr = canvas.cr;
    double cx = canvas.width / 2.0, cy = canvas.height / 2.0;
    // Half the diagonal, so full strength is met only in the corners. On a 640×480 canvas r is 400
    // and the darkening starts 220 pixels from the centre.
    double r = std::sqrt(cx * cx + cy * cy);
    setRadial(cr, cx, cy, r * 0.55, r, {{0, inkColour, 0}, {1, inkColour, strength}});
    cairo_paint(cr);
}
