// The tool's drawing device: a software rasterizer of pre-transformed vertices (screen x and y in
// pixels, depth z 0 … 1, rhw = 1/w) into a 32-bit colour buffer with a 16-bit depth buffer.
//
// It follows the rules of the fixed-function device the tool was written for: pixel centres at
// whole coordinates, the top-left fill rule, perspective-correct texture coordinates and colours,
// the texture's colour and alpha modulated by the vertex colour, then the alpha test (passes when
// alpha > reference), the depth test (LESSEQUAL, 16-bit depth) and blending.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace oru::graphics {

// Pixels 0xAARRGGBB, rows packed. Used for textures and colour targets alike.
struct ColourBuffer {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    void resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign((size_t)w * (size_t)h, 0);
    }
};

// Depth 0 (near) … 65535 (far), rows packed.
struct DepthBuffer {
    int width = 0, height = 0;
    std::vector<uint16_t> values;
    void resize(int w, int h) {
        width = w;
        height = h;
        values.assign((size_t)w * (size_t)h, 65535);
    }
};

// The device's own numbers for its states.
enum CullMode { cullNone = 1, cullClockwise = 2, cullCounterClockwise = 3 };
enum FillMode { fillWireframe = 2, fillSolid = 3 };
enum ShadeMode { shadeFlat = 1, shadeGouraud = 2 };
enum BlendFactor { blendZero = 1, blendOne = 2, blendSourceAlpha = 5, blendInverseSourceAlpha = 6 };
enum TextureFilter { filterPoint = 1, filterLinear = 2 };
enum TextureAddress { addressWrap = 1, addressMirror = 2, addressClamp = 3, addressBorder = 4 };

struct RenderState {
    bool depthEnable = true;
    bool depthWrite = true;
    bool alphaTest = false;
    uint8_t alphaReference = 0; // a pixel passes the alpha test when its alpha is greater
    bool blendEnable = false;
    int sourceBlend = blendOne,
        destinationBlend = blendZero; // blendOne or blendSourceAlpha; any factor above
    int cull = cullCounterClockwise;  // which winding, as seen on the screen, is not drawn
    int fill = fillSolid;
    int shade = shadeGouraud; // flat: the first vertex's colour for the whole triangle
    int minFilter = filterPoint, magFilter = filterPoint;
    int addressU = addressWrap, addressV = addressWrap;
};

// One pre-transformed vertex: position in pixels, colour 0xAARRGGBB, texture coordinates.
struct DeviceVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};

struct DeviceRect {
    int left, top, right, bottom; // right and bottom exclusive
};

class SoftwareDevice {
  public:
    RenderState state;
    DeviceRect viewport{0, 0, 0, 0}; // nothing outside it is drawn or cleared

    // The colour target and its depth buffer (either may be null); the viewport becomes the
    // whole target, as a change of target does.
    void setTarget(ColourBuffer* colour, DepthBuffer* depth);
    ColourBuffer* colourTarget() const { return colour; }
    DepthBuffer* depthTarget() const { return depth; }
    // The texture read by stage 0; null draws the vertex colours alone.
    void setTexture(const ColourBuffer* texture) { bound = texture; }
    const ColourBuffer* texture() const { return bound; }

    // Fills the rectangle (null: the viewport), clipped to the viewport, with the colour and/or
    // the depth (0 … 1).
    void clear(const DeviceRect* rect, bool clearColour, uint32_t argb, bool clearDepth, float z);
    // Indexed lists; a primitive that names a vertex beyond vertexCount is skipped.
    void drawTriangles(const DeviceVertex* vertices, int vertexCount, const uint16_t* indices,
                       int triangleCount);
    void drawLines(const DeviceVertex* vertices, int vertexCount, const uint16_t* indices, int lineCount);

    // The texel the sampler returns at (u, v) with the given filter (tests and the rasterizer).
    uint32_t sample(float u, float v, int filter) const;

  private:
    struct Attributes; // interpolated values of one pixel
    struct Setup;      // a triangle ready to fill
    void fill(const Setup& triangle, int filter);
    void triangle(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c);
    // flatColour: the colour of the whole line under flat shading, else null.
    void line(const DeviceVertex& a, const DeviceVertex& b, int filter, const uint32_t* flatColour);
    void shadePixel(int x, int y, const Attributes& at, int filter);
    int filterFor(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) const;

    ColourBuffer* colour = nullptr;
    DepthBuffer* depth = nullptr;
    const ColourBuffer* bound = nullptr;
};

} // namespace oru::graphics
