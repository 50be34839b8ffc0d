// The tool's renderer: a software device drawing into a back buffer of the window's client size,
// presented through the platform layer. It keeps the slots and behaviour of the Direct3D 9
// renderer the tool was written for; the device's fonts become the bitmap glyph sheet of the
// tool's archive, and scrambled textures are not offered (the tool reads none).
#pragma once
#include <memory>

#include "config/render.h"
#include "config/software_device.h"

namespace oru::graphics {

class D3D9Render : public IRender {
  public:
    D3D9Render() = default;
    ~D3D9Render() override;
    D3D9Render(const D3D9Render&) = delete;
    D3D9Render& operator=(const D3D9Render&) = delete;

    // Makes the back buffer and depth buffer of the window's client size, opens the display and
    // applies the default state. Throws Exception("D3Dデバイスの作成に失敗") when the display
    // cannot be opened.
    void init(system::Window* window, bool fullScreen) override;
    void clear(uint32_t colour) override;
    void clearDepth() override;
    void clearAll(uint32_t colour) override;
    // Shows the source rectangle of the back buffer (null: all of it). Returns 0, or 2 when the
    // display had been lost and was restored (the frame is skipped). Throws
    // Exception("ロストデバイスの復旧に失敗しました") when the display cannot show frames.
    int present(system::Window* window, const Rect* source) override;
    bool beginScene() override;
    void endScene() override;
    void plot(int x, int y, uint32_t colour) override;
    void drawLines(const VertexColourTexture* vertices, const uint16_t* indices, int vertexCount,
                   int primitiveCount) override;
    void drawLines(const VertexTexture* vertices, const uint16_t* indices, int vertexCount,
                   int primitiveCount) override;
    void drawLines(const VertexColour* vertices, const uint16_t* indices, int vertexCount,
                   int primitiveCount) override;
    void drawTriangles(const VertexColourTexture* vertices, const uint16_t* indices, int vertexCount,
                       int primitiveCount) override;
    void drawTriangles(const VertexTexture* vertices, const uint16_t* indices, int vertexCount,
                       int primitiveCount) override;
    void drawTriangles(const VertexColour* vertices, const uint16_t* indices, int vertexCount,
                       int primitiveCount) override;
    // Text in the colour with the font's glyph sheet, alpha blended; a line feed starts a new
    // line. Throws Exception("Fontの作成に失敗") when the sheet cannot be had.
    void drawFontText(int x, int y, const char* text, uint32_t colour) override;
    IImage* createRenderTexture(int width, int height) override;
    IImage* loadTexture(const char* path) override;
    IImage* loadTextureFile(const char* path) override;
    IImage* loadTextureMemory(uint32_t length, const uint8_t* bytes) override;
    void setViewport(const Rect& rect) override;
    int setBlend(int mode) override;
    int setCull(int mode) override;
    void setDepthTest(int on) override;
    int setFill(int mode) override;
    void setMinFilter(int filter) override;
    void setMagFilter(int filter) override;
    void setAddress(int mode) override;
    // The glyph sheet is taken from the tool's archive when text is first drawn.
    void createFont(const FontDescription& font) override;
    void setTexture(IImage* image) override;
    bool setRenderTarget(IImage* image) override;
    void setDepth(int on) override;
    void copyBackBuffer(IImage* image) override;

    // Lets go of the display before the window it shows in goes; nothing is presented after.
    void closeDisplay();

    // The device and the back buffer, for tests.
    SoftwareDevice& device() { return softwareDevice; }
    ColourBuffer& backBuffer() { return backColour; }

  private:
    void release();
    void applyDefaultState();
    template <typename Vertex>
    void draw(const Vertex* vertices, const uint16_t* indices, int vertexCount, int primitiveCount,
              bool lines);

    SoftwareDevice softwareDevice;
    ColourBuffer backColour;
    DepthBuffer backDepth;
    bool displayOpen = false;
    bool fontMade = false;
    FontDescription fontDescription{0, 0, nullptr};
    std::unique_ptr<IImage> fontSheet; // loaded on first use
};

} // namespace oru::graphics
