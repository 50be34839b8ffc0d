// The drawing toolkit of the content generator: a cairo canvas and the shapes, gradients and
// seeded randomness that the picture families share.
#pragma once
#include <cairo.h>
#include <cstdint>
#include <initializer_list>

// A colour with channels 0 … 1.
struct Rgb {
    double r, g, b;
};

constexpr Rgb hexRgb(uint32_t hex) {
    return Rgb{((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0};
}
// a + (b − a)·t per channel.
Rgb mixRgb(Rgb a, Rgb b, double t);
// Scales the channels by f (below 1 darkens), clamped to 0 … 1.
Rgb shadeRgb(Rgb c, double f);

// One picture being drawn: a premultiplied ARGB32 cairo image, transparent when made.
// Everything drawn is anti-aliased the same way on every run.
struct Canvas {
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    // The pixel at (x, y) as premultiplied bytes r, g, b, a.
    void pixel(int x, int y, uint8_t rgba[4]) const;

    int width, height;
    cairo_surface_t* surface;
    cairo_t* cr;
};

// A colour stop of a gradient: offset 0 … 1, colour, opacity.
struct GradientStop {
    double offset;
    Rgb colour;
    double alpha = 1.0;
};

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
// Makes a linear gradient from (x0, y0) to (x1, y1) the source.
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<GradientStop> stops);
// Makes a radial gradient around (cx, cy) from radius r0 to r1 the source.
void setRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
               std::initializer_list<GradientStop> stops);

// Paths (appended to the current path).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void circlePath(cairo_t* cr, double cx, double cy, double radius);
// A star of `points` tips between the outer and inner radius, the first tip at `turn` (0 … 1,
// 0 = straight up).
void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double turn);
// A regular polygon with its first corner at `turn` (0 = straight up).
void polygonPath(cairo_t* cr, double cx, double cy, int corners, double radius, double turn);

// Fills then strokes the current path: fill source already set by the caller is not used; the
// fill colour and a line of `width` in the outline colour.
void fillAndOutline(cairo_t* cr, Rgb fill, Rgb outline, double width);

// A soft round glow: a radial gradient from colour at `alpha` in the centre to nothing at radius.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha);

// The generator's own random numbers (xorshift32), seeded per picture so that pictures do not
// change when another picture changes.
struct Rng {
    explicit Rng(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t next();
    // 0 ≤ value < 1.
    double unit();
    // lo ≤ value < hi.
    double range(double lo, double hi);
    uint32_t state;
};

// Scatters `count` stars (tiny dots and a few four-point glints) over the rectangle, brighter
// near the top when `fadeDown` is set.
void starfield(cairo_t* cr, Rng& rng, int count, double x, double y, double w, double h, Rgb colour,
               bool fadeDown);
// A four-point glint: two thin crossing diamonds with a soft core.
void glint(cairo_t* cr, double cx, double cy, double size, Rgb colour, double alpha);
