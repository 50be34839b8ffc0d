// The software rasterizer: clears, indexed triangle and line lists, texture sampling, the alpha
// test, the depth test and blending.
#include "config/software_device.h"

#include <algorithm>
#include <cmath>

namespace oru::graphics {

namespace {

// Positions are snapped to 1/256 pixel, as rasterizing hardware does, so that the fill rule and
// the coverage of every pixel are exact.
const int subpixelBits = 8;
const double subpixel = 256.0;
// Vertices farther than this from the origin are not drawn (there is no clipping, only this
// guard band): it keeps the fixed-point arithmetic exact.
const float guardBand = 32768.0f;

int channel(uint32_t argb, int shift) {
    return (int)((argb >> shift) & 0xFF);
}

// a × b / 255, rounded: the product of two 8-bit colour values.
int modulate(int a, int b) {
    return (a * b + 127) / 255;
}

// Rounded to the nearest whole value (halves up), 0 … 255.
int clampByte(double v) {
    if (!(v > 0)) return 0;
    return v >= 254.5 ? 255 : (int)(v + 0.5);
}

// floor(v) for values well inside the 64-bit range, without a library call per pixel.
int64_t floorToInt(double v) {
    int64_t i = (int64_t)v;
    return v < (double)i ? i - 1 : i;
}

int address(int i, int size, int mode, bool* border) {
    if ((unsigned)i < (unsigned)size) return i;
    switch (mode) {
    case addressMirror: {
        int period = size * 2, m = ((i % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    case addressClamp:
        return i < 0 ? 0 : size - 1;
    case addressBorder:
        *border = true;
        return 0;
    default:
        if ((size & (size - 1)) == 0) return i & (size - 1);
        return ((i % size) + size) % size;
    }
}

bool usable(const DeviceVertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.rhw) &&
           v.rhw > 0 && std::fabs(v.x) < guardBand && std::fabs(v.y) < guardBand;
}

// Edge a→b of a triangle whose area is positive: top edges (horizontal, running right) and left
// edges (running up) own the pixels whose centres lie exactly on them.
bool topLeft(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
    int64_t dx = bx - ax, dy = by - ay;
    return dy < 0 || (dy == 0 && dx > 0);
}

} // namespace

// Values at one pixel: depth, colour channels 0 … 255 and texture coordinates.
struct SoftwareDevice::Attributes {
    double z, a, r, g, b, u, v;
};

void SoftwareDevice::setTarget(ColourBuffer* colourBuffer, DepthBuffer* depthBuffer) {
    colour = colourBuffer;
    depth = depthBuffer;
    int w = colour != nullptr ? colour->width : (depth != nullptr ? depth->width : 0);
    int h = colour != nullptr ? colour->height : (depth != nullptr ? depth->height : 0);
    viewport = DeviceRect{0, 0, w, h};
}

void SoftwareDevice::clear(const DeviceRect* rect, bool clearColour, uint32_t argb, bool clearDepth,
                           float z) {
    DeviceRect r = rect != nullptr ? *rect : viewport;
    r.left = std::max(r.left, viewport.left);
    r.top = std::max(r.top, viewport.top);
    r.right = std::min(r.right, viewport.right);
    r.bottom = std::min(r.bottom, viewport.bottom);
    uint16_t d = (uint16_t)std::lround(std::clamp(z, 0.0f, 1.0f) * 65535.0f);
    for (int y = std::max(r.top, 0); y < r.bottom; y++)
        for (int x = std::max(r.left, 0); x < r.right; x++) {
            if (clearColour && colour != nullptr && x < colour->width && y < colour->height)
                colour->pixels[(size_t)y * colour->width + x] = argb;
            if (clearDepth && depth != nullptr && x < depth->width && y < depth->height)
                depth->values[(size_t)y * depth->width + x] = d;
        }
}

uint32_t SoftwareDevice::sample(float u, float v, int filter) const {
    if (bound == nullptr || bound->width <= 0 || bound->height <= 0) return 0xFFFFFFFF;
    if (!std::isfinite(u) || !std::isfinite(v) || std::fabs(u) > 1e6f || std::fabs(v) > 1e6f) return 0;
    int w = bound->width, h = bound->height;
    // Texel positions in 1/256 texel, so that a coordinate meant to fall on a texel edge does.
    int64_t s = floorToInt((double)u * w * 256.0 + 0.5);
    int64_t t = floorToInt((double)v * h * 256.0 + 0.5);
    bool border = false;
    if (filter != filterLinear) {
        int x = address((int)(s >> 8), w, state.addressU, &border);
        int y = address((int)(t >> 8), h, state.addressV, &border);
        return border ? 0 : bound->pixels[(size_t)y * w + x];
    }
    s -= 128; // linear filtering weighs the four texels whose centres surround the point
    t -= 128;
    int fx = (int)(s & 255), fy = (int)(t & 255);
    int x0 = (int)(s >> 8), y0 = (int)(t >> 8);
    uint32_t texel[4];
    for (int k = 0; k < 4; k++) {
        bool edge = false;
        int x = address(x0 + (k & 1), w, state.addressU, &edge);
        int y = address(y0 + (k >> 1), h, state.addressV, &edge);
        texel[k] = edge ? 0 : bound->pixels[(size_t)y * w + x];
    }
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int top = channel(texel[0], shift) * (256 - fx) + channel(texel[1], shift) * fx;
        int bottom = channel(texel[2], shift) * (256 - fx) + channel(texel[3], shift) * fx;
        out |= (uint32_t)((top * (256 - fy) + bottom * fy + 32768) >> 16) << shift;
    }
    return out;
}

// Magnification or minification for a whole primitive: more texels than pixels minifies.
int SoftwareDevice::filterFor(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) const {
    if (state.minFilter == state.magFilter || bound == nullptr) return state.magFilter;
    double w = bound->width, h = bound->height;
    double texels = std::fabs(((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) * w * h);
    double pixels = std::fabs((double)(b.x - a.x) * (c.y - a.y) - (double)(c.x - a.x) * (b.y - a.y));
    return texels > pixels ? state.minFilter : state.magFilter;
}

void SoftwareDevice::shadePixel(int x, int y, const Attributes& at, int filter) {
    if (colour == nullptr || x < 0 || y < 0 || x >= colour->width || y >= colour->height) return;
    int a = clampByte(at.a), r = clampByte(at.r), g = clampByte(at.g), b = clampByte(at.b);
    if (bound != nullptr) {
        uint32_t t = sample((float)at.u, (float)at.v, filter);
        a = modulate(a, channel(t, 24));
        r = modulate(r, channel(t, 16));
        g = modulate(g, channel(t, 8));
        b = modulate(b, channel(t, 0));
    }
    if (state.alphaTest && a <= state.alphaReference) return;
    bool depthUsed = state.depthEnable && depth != nullptr && x < depth->width && y < depth->height;
    if (depthUsed) {
        uint16_t& stored = depth->values[(size_t)y * depth->width + x];
        uint16_t d = (uint16_t)(std::clamp(at.z, 0.0, 1.0) * 65535.0 + 0.5);
        if (d > stored) return;
        if (state.depthWrite) stored = d;
    }
    uint32_t& pixel = colour->pixels[(size_t)y * colour->width + x];
    // An opaque source under alpha blending gives itself exactly: the common case skips the sums.
    bool opaqueOver = a == 255 && state.sourceBlend == blendSourceAlpha &&
                      state.destinationBlend == blendInverseSourceAlpha;
    if (state.blendEnable && !opaqueOver) {
        int source[4] = {a, r, g, b};
        int destination[4] = {channel(pixel, 24), channel(pixel, 16), channel(pixel, 8), channel(pixel, 0)};
        auto factor = [&](int which, int value) {
            switch (which) {
            case blendZero:
                return 0;
            case blendOne:
                return value;
            case blendSourceAlpha:
                return modulate(value, a);
            case blendInverseSourceAlpha:
                return modulate(value, 255 - a);
            default:
                return value;
            }
        };
        for (int k = 0; k < 4; k++)
            source[k] = std::min(255, factor(state.sourceBlend, source[k]) +
                                          factor(state.destinationBlend, destination[k]));
        a = source[0];
        r = source[1];
        g = source[2];
        b = source[3];
    }
    pixel = (uint32_t)a << 24 | (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
}

// A triangle ready to fill: corners in 1/256 pixel with a positive area, and the values to
// interpolate, premultiplied by rhw for perspective-correct results.
struct SoftwareDevice::Setup {
    int64_t X[3], Y[3], area;
    double q[3], z[3], values[3][6]; // values: a, r, g, b, u, v
};

void SoftwareDevice::triangle(const DeviceVertex& first, const DeviceVertex& second,
                              const DeviceVertex& third) {
    const DeviceVertex* v[3] = {&first, &second, &third};
    Setup t;
    for (int i = 0; i < 3; i++) {
        t.X[i] = (int64_t)std::llround(v[i]->x * subpixel);
        t.Y[i] = (int64_t)std::llround(v[i]->y * subpixel);
    }
    t.area = (t.X[1] - t.X[0]) * (t.Y[2] - t.Y[0]) - (t.X[2] - t.X[0]) * (t.Y[1] - t.Y[0]);
    if (t.area == 0) return;
    // Positive area: clockwise as seen on the screen (y runs down).
    if (state.cull == cullCounterClockwise && t.area < 0) return;
    if (state.cull == cullClockwise && t.area > 0) return;
    int filter = filterFor(first, second, third);
    if (state.fill == fillWireframe) {
        const uint32_t* flat = state.shade == shadeFlat ? &first.colour : nullptr;
        line(first, second, filter, flat);
        line(second, third, filter, flat);
        line(third, first, filter, flat);
        return;
    }
    if (t.area < 0) {
        std::swap(v[1], v[2]);
        std::swap(t.X[1], t.X[2]);
        std::swap(t.Y[1], t.Y[2]);
        t.area = -t.area;
    }
    for (int i = 0; i < 3; i++) {
        const DeviceVertex& c = state.shade == shadeFlat ? first : *v[i];
        t.q[i] = v[i]->rhw;
        t.z[i] = v[i]->z;
        double values[6] = {(double)channel(c.colour, 24),
                            (double)channel(c.colour, 16),
                            (double)channel(c.colour, 8),
                            (double)channel(c.colour, 0),
                            v[i]->u,
                            v[i]->v};
        for (int k = 0; k < 6; k++)
            t.values[i][k] = values[k] * t.q[i];
    }
    fill(t, filter);
}

// Every pixel whose centre lies inside, edges shared by two triangles going to exactly one.
void SoftwareDevice::fill(const Setup& t, int filter) {
    int64_t minX = std::min({t.X[0], t.X[1], t.X[2]}), maxX = std::max({t.X[0], t.X[1], t.X[2]});
    int64_t minY = std::min({t.Y[0], t.Y[1], t.Y[2]}), maxY = std::max({t.Y[0], t.Y[1], t.Y[2]});
    int x0 = (int)std::max<int64_t>(viewport.left, (minX + 255) >> subpixelBits);
    int x1 = (int)std::min<int64_t>(viewport.right - 1, maxX >> subpixelBits);
    int y0 = (int)std::max<int64_t>(viewport.top, (minY + 255) >> subpixelBits);
    int y1 = (int)std::min<int64_t>(viewport.bottom - 1, maxY >> subpixelBits);
    // Edge i is the one opposite vertex i; its function is the weight of vertex i times the area.
    const int ea[3] = {1, 2, 0}, eb[3] = {2, 0, 1};
    int64_t bias[3], stepX[3], stepY[3], rowStart[3];
    for (int i = 0; i < 3; i++) {
        int a = ea[i], b = eb[i];
        bias[i] = topLeft(t.X[a], t.Y[a], t.X[b], t.Y[b]) ? 0 : -1;
        stepX[i] = -(t.Y[b] - t.Y[a]) * (int64_t)subpixel;
        stepY[i] = (t.X[b] - t.X[a]) * (int64_t)subpixel;
        int64_t px = (int64_t)x0 << subpixelBits, py = (int64_t)y0 << subpixelBits;
        rowStart[i] = (t.X[b] - t.X[a]) * (py - t.Y[a]) - (t.Y[b] - t.Y[a]) * (px - t.X[a]);
    }
    // Equal rhw at every corner (screen-space quads) needs no division per pixel.
    bool affine = t.q[0] == t.q[1] && t.q[1] == t.q[2];
    double values[3][6];
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 6; k++)
            values[i][k] = affine ? t.values[i][k] / t.q[i] : t.values[i][k];
    double inverseArea = 1.0 / (double)t.area;
    for (int y = y0; y <= y1; y++) {
        int64_t e[3] = {rowStart[0], rowStart[1], rowStart[2]};
        for (int x = x0; x <= x1; x++) {
            if (e[0] + bias[0] >= 0 && e[1] + bias[1] >= 0 && e[2] + bias[2] >= 0) {
                double w0 = (double)e[0] * inverseArea, w1 = (double)e[1] * inverseArea,
                       w2 = (double)e[2] * inverseArea;
                double scale = affine ? 1.0 : 1.0 / (w0 * t.q[0] + w1 * t.q[1] + w2 * t.q[2]);
                double v[6];
                for (int k = 0; k < 6; k++)
                    v[k] = (w0 * values[0][k] + w1 * values[1][k] + w2 * values[2][k]) * scale;
                Attributes at{w0 * t.z[0] + w1 * t.z[1] + w2 * t.z[2], v[0], v[1], v[2], v[3], v[4], v[5]};
                shadePixel(x, y, at, filter);
            }
            for (int i = 0; i < 3; i++)
                e[i] += stepX[i];
        }
        for (int i = 0; i < 3; i++)
            rowStart[i] += stepY[i];
    }
}

// Lines step along their longer axis, one pixel a step, from the first end's pixel up to but not
// including the last end's, so that joined lines never draw their joint twice.
void SoftwareDevice::line(const DeviceVertex& a, const DeviceVertex& b, int filter,
                          const uint32_t* flatColour) {
    double dx = (double)b.x - a.x, dy = (double)b.y - a.y;
    bool xMajor = std::fabs(dx) >= std::fabs(dy);
    double major0 = xMajor ? a.x : a.y, majorDelta = xMajor ? dx : dy;
    double minor0 = xMajor ? a.y : a.x, minorDelta = xMajor ? dy : dx;
    int start = (int)std::floor(major0 + 0.5), end = (int)std::floor(major0 + majorDelta + 0.5);
    if (start == end) return;
    int step = end > start ? 1 : -1;
    int lo = xMajor ? viewport.left : viewport.top, hi = xMajor ? viewport.right : viewport.bottom;
    for (int m = start; m != end; m += step) {
        if (m < lo || m >= hi) continue;
        double t = std::clamp((m - major0) / majorDelta, 0.0, 1.0);
        int n = (int)std::floor(minor0 + t * minorDelta + 0.5);
        int x = xMajor ? m : n, y = xMajor ? n : m;
        if (x < viewport.left || x >= viewport.right || y < viewport.top || y >= viewport.bottom) continue;
        double qa = a.rhw * (1 - t), qb = b.rhw * t, qq = qa + qb;
        auto mix = [&](double va, double vb) { return (va * qa + vb * qb) / qq; };
        uint32_t ca = flatColour != nullptr ? *flatColour : a.colour;
        uint32_t cb = flatColour != nullptr ? *flatColour : b.colour;
        Attributes at{a.z + (b.z - a.z) * t,
                      mix(channel(ca, 24), channel(cb, 24)),
                      mix(channel(ca, 16), channel(cb, 16)),
                      mix(channel(ca, 8), channel(cb, 8)),
                      mix(channel(ca, 0), channel(cb, 0)),
                      mix(a.u, b.u),
                      mix(a.v, b.v)};
        shadePixel(x, y, at, filter);
    }
}

void SoftwareDevice::drawTriangles(const DeviceVertex* vertices, int vertexCount, const uint16_t* indices,
                                   int triangleCount) {
    for (int i = 0; i < triangleCount; i++) {
        const uint16_t* t = indices + (size_t)i * 3;
        if (t[0] >= vertexCount || t[1] >= vertexCount || t[2] >= vertexCount) continue;
        const DeviceVertex &a = vertices[t[0]], &b = vertices[t[1]], &c = vertices[t[2]];
        if (!usable(a) || !usable(b) || !usable(c)) continue;
        triangle(a, b, c);
    }
}

void SoftwareDevice::drawLines(const DeviceVertex* vertices, int vertexCount, const uint16_t* indices,
                               int lineCount) {
    for (int i = 0; i < lineCount; i++) {
        const uint16_t* l = indices + (size_t)i * 2;
        if (l[0] >= vertexCount || l[1] >= vertexCount) continue;
        const DeviceVertex &a = vertices[l[0]], &b = vertices[l[1]];
        if (!usable(a) || !usable(b)) continue;
        double length = std::hypot((double)b.x - a.x, (double)b.y - a.y);
        int filter = state.magFilter;
        if (bound != nullptr && state.minFilter != state.magFilter) {
            double texels = std::hypot((b.u - a.u) * bound->width, (b.v - a.v) * bound->height);
            filter = texels > length ? state.minFilter : state.magFilter;
        }
        line(a, b, filter, state.shade == shadeFlat ? &a.colour : nullptr);
    }
}

} // namespace oru::graphics
