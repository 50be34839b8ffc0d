// The tool's renderer interface: clears, pre-transformed line and triangle lists in three vertex
// formats, textures, render targets and the states the tool sets, in the order of its slots.
#pragma once
#include <cstdint>

#include "config/image.h"

namespace oru::system {
struct Window;
}

namespace oru::graphics {

struct Rect {
    int left, top, right, bottom; // right and bottom exclusive
};

// The three screen vertex formats: position and rhw, then colour and/or texture coordinates.
struct VertexColour { // 0x044, 20 bytes
    float x, y, z, rhw;
    uint32_t colour; // 0xAARRGGBB
};
struct VertexTexture { // 0x104, 24 bytes
    float x, y, z, rhw;
    float u, v;
};
struct VertexColourTexture { // 0x144, 28 bytes
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(VertexColour) == 20 && sizeof(VertexTexture) == 24 && sizeof(VertexColourTexture) == 28);

// The font drawFontText writes with: height in pixels, weight and face as asked for.
struct FontDescription {
    int height;
    int weight;
    const char* face;
};

class IRender {
  public:
    virtual ~IRender() = default;
    virtual void init(system::Window* window, bool fullScreen) = 0;
    virtual void clear(uint32_t colour) = 0; // colour target, depth 1.0
    virtual void clearDepth() = 0;
    virtual void clearAll(uint32_t colour) = 0;
    virtual int present(system::Window* window, const Rect* source) = 0;
    virtual bool beginScene() = 0;
    virtual void endScene() = 0;
    virtual void plot(int x, int y, uint32_t colour) = 0;
    virtual void drawLines(const VertexColourTexture* vertices, const uint16_t* indices, int vertexCount,
                           int primitiveCount) = 0;
    virtual void drawLines(const VertexTexture* vertices, const uint16_t* indices, int vertexCount,
                           int primitiveCount) = 0;
    virtual void drawLines(const VertexColour* vertices, const uint16_t* indices, int vertexCount,
                           int primitiveCount) = 0;
    virtual void drawTriangles(const VertexColourTexture* vertices, const uint16_t* indices, int vertexCount,
                               int primitiveCount) = 0;
    virtual void drawTriangles(const VertexTexture* vertices, const uint16_t* indices, int vertexCount,
                               int primitiveCount) = 0;
    virtual void drawTriangles(const VertexColour* vertices, const uint16_t* indices, int vertexCount,
                               int primitiveCount) = 0;
    virtual void drawFontText(int x, int y, const char* text, uint32_t colour) = 0;
    // Null when the size cannot be had.
    virtual IImage* createRenderTexture(int width, int height) = 0;
    // Textures from picture files (PNG keeps its alpha); null when the bytes are no picture.
    virtual IImage* loadTexture(const char* path) = 0;
    virtual IImage* loadTextureFile(const char* path) = 0;
    virtual IImage* loadTextureMemory(uint32_t length, const uint8_t* bytes) = 0;
    virtual void setViewport(const Rect& rect) = 0;
    // 0: blending off; 1: alpha blending; 2: additive. Each returns the previous mode.
    virtual int setBlend(int mode) = 0;
    virtual int setCull(int mode) = 0; // -1 clockwise, 0 none, 1 counter-clockwise
    virtual void setDepthTest(int on) = 0;
    virtual int setFill(int mode) = 0;         // 0 wireframe, 1 solid flat, 2 solid Gouraud
    virtual void setMinFilter(int filter) = 0; // TextureFilter
    virtual void setMagFilter(int filter) = 0;
    virtual void setAddress(int mode) = 0; // TextureAddress, for u and v
    virtual void createFont(const FontDescription& font) = 0;
    virtual void setTexture(IImage* image) = 0; // null clears
    // A render texture, or null for the back buffer; false for any other image.
    virtual bool setRenderTarget(IImage* image) = 0;
    virtual void setDepth(int on) = 0;
    virtual void copyBackBuffer(IImage* image) = 0;

    // Draws the source rectangle of the image (in its pixels) onto the destination rectangle as
    // two textured triangles, with no half-pixel offset; the texture is set and cleared again.
    void drawImage(const Rect& destination, IImage* image, const Rect& source);
    // The same with whatever texture is set.
    void drawImageBound(const Rect& destination, IImage* image, const Rect& source);
};

} // namespace oru::graphics
