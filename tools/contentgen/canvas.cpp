// The drawing toolkit: canvases, colours, gradients, shapes and seeded randomness.
#include "tools/contentgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Wraps a Cairo image in a Canvas and offers helpers that draw on a Cairo context. The path
// functions only lay down a shape for the caller to fill or stroke, and the colour and gradient
// setters only choose the source. The painting helpers, such as glow and starfield, do both and
// leave their own source set, so a caller must choose its colour again afterwards. Random
// placement draws on the Rng passed in, so equal states and equal calls give equal pictures.
const double pi = 3.14159265358979323846;

double clamp01(double v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

void addStops(cairo_pattern_t* pattern, std::initializer_list<GradientStop> stops) {
    for (const GradientStop& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.colour.r, s.colour.g, s.colour.b, s.alpha);
}

} // namespace

// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside that range overshoot.
Rgb mixRgb(Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Factors below 1 darken and above 1 lighten, with each channel clamped: 0.8 * 1.5 = 1.2 becomes
// 1.
Rgb shadeRgb(Rgb c, double f) {
    return Rgb{clamp01(c.r * f), clamp01(c.g * f), clamp01(c.b * f)};
}

Canvas::Canvas(int w, int h) : width(w), height(h) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    // The same rasterisation on every run and every canvas.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    // The greatest distance, in pixels, between a curve and the straight pieces drawn for it; half
    // of Cairo's default of 0.1.
    cairo_set_tolerance(cr, 0.05);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Does no bounds check, so x and y must lie inside the canvas. The colours come out premultiplied
// by alpha, as Cairo stores them: half-transparent white reads as about 128 in all four bytes.
void Canvas::pixel(int x, int y, uint8_t rgba[4]) const {
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    uint32_t v = *(const uint32_t*)(data + (size_t)y * stride + (size_t)x * 4);
    rgba[0] = (uint8_t)(v >> 16);
    rgba[1] = (uint8_t)(v >> 8);
    rgba[2] = (uint8_t)v;
    rgba[3] = (uint8_t)(v >> 24);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<GradientStop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(pattern, stops);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this drops only ours.
    cairo_pattern_destroy(pattern);
}

void setRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
               std::initializer_list<GradientStop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    addStops(pattern, stops);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side: a 20 by 10 box with r = 8 gets 5, which makes
    // its short ends half circles.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; i++) {
        // turn counts whole turns, not radians. Angle 0 points up and angles grow clockwise; with
        // 5 points each step is a tenth of a turn, and the odd steps take the inner radius.
        double a = (turn + i / (2.0 * points)) * 2 * pi;
        double r = (i & 1) ? inner : outer;
        double x = cx + std::sin(a) * r, y = cy - std::cos(a) * r;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, double cx, double cy, int corners, double radius, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < corners; i++) {
        // With 4 corners, turn 0 gives a diamond standing on its tip and turn 0.125 a square with
        // level sides.
        double a = (turn + (double)i / corners) * 2 * pi;
        double x = cx + std::sin(a) * radius, y = cy - std::cos(a) * radius;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void fillAndOutline(cairo_t* cr, Rgb fill, Rgb outline, double width) {
    setColour(cr, fill);
    // The path is kept for the stroke, which is centred on the edge and so covers half its width
    // of the fill.
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
    // With alpha 0.8 the glow falls to 0.36 at 35 percent of the radius and to 0 at the rim, so
    // the circle shows no edge.
    setRadial(cr, cx, cy, 0, radius, {{0, colour, alpha}, {0.35, colour, alpha * 0.45}, {1, colour, 0}});
    circlePath(cr, cx, cy, radius);
    cairo_fill(cr);
}

// An xorshift step. A state of 0 would stay 0 for good, so the seed must not be 0.
uint32_t Rng::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

double Rng::unit() {
    // Takes the upper 24 of 32 bits and divides by 2^24, so the result can be 0 but stays below 1.
    return (next() >> 8) / 16777216.0;
}

double Rng::range(double lo, double hi) {
    return lo + (hi - lo) * unit();
}

void glint(cairo_t* cr, double cx, double cy, double size, Rgb colour, double alpha) {
    glow(cr, cx, cy, size * 0.6, colour, alpha * 0.6);
    setColour(cr, colour, alpha);
    // Two thin diamonds cross at the centre, first the upright one and then the level one. They
    // are filled separately, so a partly transparent colour is stronger where they overlap.
    for (int k = 0; k < 2; k++) {
        double lx = k ? size : size * 0.12, ly = k ? size * 0.12 : size;
        cairo_move_to(cr, cx - lx, cy);
        cairo_line_to(cr, cx, cy - ly);
        cairo_line_to(cr, cx + lx, cy);
        cairo_line_to(cr, cx, cy + ly);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void starfield(cairo_t* cr, Rng& rng, int count, double x, double y, double w, double h, Rgb colour,
               bool fadeDown) {
    for (int i = 0; i < count; i++) {
        // The order and number of rng calls decide the picture: adding or moving one changes the
        // stars that follow.
        double sx = x + rng.unit() * w, sy = y + rng.unit() * h;
        // Falls from 1.0 at the top edge to 0.15 at the bottom.
        double fade = fadeDown ? 1.0 - 0.85 * (sy - y) / h : 1.0;
        double brightness = rng.range(0.35, 1.0) * fade;
        double roll = rng.unit();
        // About 4 percent of the stars become glints, 21 percent larger dots and the remaining 75
        // percent small dots.
        if (roll < 0.04) {
            glint(cr, sx, sy, rng.range(4, 8), colour, brightness);
        } else {
            double r = roll < 0.25 ? rng.range(0.9, 1.4) : rng.range(0.45, 0.8);
            setColour(cr, colour, brightness);
            circlePath(cr, sx, sy, r);
            cairo_fill(cr);
        }
    }
}
