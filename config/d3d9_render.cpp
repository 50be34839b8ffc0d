// The renderer on the software device.
#include "config/d3d9_render.h"

#include "config/application.h"
#include "config/tool_archive.h"
#include "config/window_frame.h"
#include "platform/display.h"
#include "platform/file.h"
#include "platform/picture.h"

#include <algorithm>
#include <vector>

namespace oru::graphics {

namespace {

// Renders into memory buffers through a software device and hands the finished picture to the
// platform display. init sizes the back and depth buffers, opens the display and binds the target;
// the drawing calls then convert their vertices into the device's one format, and present shows
// the back buffer. The state setters write straight into the device's shared state, so each
// setting lasts until something changes it. Textures come from files, memory or the archive
// through one decoder, and render textures can stand in for the back buffer as target.
DeviceVertex toDevice(const VertexColourTexture& v) {
    return DeviceVertex{v.x, v.y, v.z, v.rhw, v.colour, v.u, v.v};
}
// Without a colour of their own vertices are opaque white; without coordinates they read (0, 0).
DeviceVertex toDevice(const VertexTexture& v) {
    return DeviceVertex{v.x, v.y, v.z, v.rhw, 0xFFFFFFFF, v.u, v.v};
}
DeviceVertex toDevice(const VertexColour& v) {
    return DeviceVertex{v.x, v.y, v.z, v.rhw, v.colour, 0, 0};
}

// Bounds the window's client area in init as well as textures, per side.
const int maxTextureSize = 4096;
const char* fontSheetName = "4/font00.png"; // 16×16 cells, cell i = character 32 + i
const int glyphCell = 16;

// A texture of the picture's own size, its alpha kept (opaque when the file has none).
D3D9Texture* decodeTexture(const uint8_t* bytes, size_t length, const std::string& name) {
    // Returns null on failure instead of throwing. The texture is allocated with new and passes to
    // the caller, as drawFontText shows by putting it in a unique_ptr.
    PlatformPicture picture;
    if (bytes == nullptr || platformPictureDecode(bytes, length, &picture) != 0) return nullptr;
    if (picture.width <= 0 || picture.height <= 0 || picture.width > maxTextureSize ||
        picture.height > maxTextureSize)
        return nullptr;
    D3D9Texture* texture = new D3D9Texture(picture.width, picture.height, name);
    std::vector<uint32_t>& pixels = texture->pixels().pixels;
    bool alpha = !picture.alpha.empty();
    for (size_t i = 0; i < pixels.size(); i++) {
        uint32_t a = alpha ? picture.alpha[i] : 255;
        // Packed as 0xAARRGGBB: red 255, green 128, blue 0 without alpha gives 0xFFFF8000.
        pixels[i] = a << 24 | (uint32_t)picture.rgb[i * 3] << 16 | (uint32_t)picture.rgb[i * 3 + 1] << 8 |
                    picture.rgb[i * 3 + 2];
    }
    return texture;
}

// Texture files are pictures of at most a few megabytes.
bool readWholeFile(const char* path, std::vector<uint8_t>* out) {
    // The cap is 2^28 bytes, 256 MiB; any result but an opened file counts as failure.
    return platformFileReadWhole(path, out, (uintmax_t)1 << 28) == PLATFORM_FILE_OPENED;
}

} // namespace

D3D9Render::~D3D9Render() {
    release();
}

// Run by init before it builds anything and by the destructor, so it must also work on a renderer
// that was never initialised. The device holds plain pointers to the texture and the buffers,
// which is why both are unbound here.
void D3D9Render::release() {
    fontSheet.reset();
    fontMade = false;
    softwareDevice.setTexture(nullptr);
    softwareDevice.setTarget(nullptr, nullptr);
    closeDisplay();
}

// The flag makes a second call harmless. Afterwards present returns 1 and beginScene false.
void D3D9Render::closeDisplay() {
    if (displayOpen) platformDisplayClose();
    displayOpen = false;
}

void D3D9Render::init(system::Window* window, bool fullScreen) {
    release();
    int width = window != nullptr ? window->clientWidth : 0,
        height = window != nullptr ? window->clientHeight : 0;
    // A missing window leaves both sizes 0 and fails here too.
    if (width <= 0 || height <= 0 || width > maxTextureSize || height > maxTextureSize)
        throw system::Exception("D3Dデバイスの作成に失敗");
    backColour.resize(width, height);
    backDepth.resize(width, height);
    if (platformDisplayOpen(fullScreen ? 0 : 1) != 0) throw system::Exception("D3Dデバイスの作成に失敗");
    // Set only once opening has succeeded, so a failed init never closes a display it did not
    // open.
    displayOpen = true;
    createFont(FontDescription{12, 400, "MS GOTHIC"});
    // Must come before the default state, whose first step clears the bound target.
    softwareDevice.setTarget(&backColour, &backDepth);
    applyDefaultState();
}

// The state every frame starts from, also after the display was restored.
void D3D9Render::applyDefaultState() {
    clear(0);
    setBlend(1);
    softwareDevice.state.alphaTest = true;
    softwareDevice.state.alphaReference = 0;
    setCull(1);
    setDepthTest(1);
    setFill(2);
    setMinFilter(filterPoint);
    setMagFilter(filterPoint);
    setAddress(addressWrap);
}

void D3D9Render::clear(uint32_t colour) {
    // Depth goes back to 1.0 together with the colour, so what was drawn earlier no longer hides
    // new geometry.
    softwareDevice.clear(nullptr, true, colour, true, 1.0f);
}

void D3D9Render::clearDepth() {
    // The colour flag is false, so the 0 passed as colour has no effect.
    softwareDevice.clear(nullptr, false, 0, true, 1.0f);
}

void D3D9Render::clearAll(uint32_t colour) {
    softwareDevice.clear(nullptr, true, colour, true, 1.0f);
}

int D3D9Render::present(system::Window*, const Rect* source) {
    if (!displayOpen || backColour.width == 0) return 1;
    Rect r = source != nullptr ? *source : Rect{0, 0, backColour.width, backColour.height};
    // Cropped to the back buffer, since the pointer below is computed without further checks. A
    // left edge of -10 becomes 0; a rectangle left empty returns 0 with nothing presented.
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, backColour.width);
    r.bottom = std::min(r.bottom, backColour.height);
    if (r.right <= r.left || r.bottom <= r.top) return 0;
    // Rows stay backColour.width pixels apart even for a narrower rectangle, so that width is
    // passed as the pitch. With a width of 640, top 2 and left 5 start at pixel 1285.
    const uint32_t* first = backColour.pixels.data() + (size_t)r.top * backColour.width + r.left;
    // Presented at once, without waiting for the vertical blank.
    int result = platformDisplayPresentXrgb(first, backColour.width, r.right - r.left, r.bottom - r.top, 0);
    if (result == 1) throw system::Exception("ロストデバイスの復旧に失敗しました");
    return result;
}

bool D3D9Render::beginScene() {
    return displayOpen && softwareDevice.colourTarget() != nullptr;
}

void D3D9Render::endScene() {}

void D3D9Render::plot(int x, int y, uint32_t colour) {
    // A clear of a 1×1 rectangle, which also resets the depth at that pixel to 1.0.
    DeviceRect r{x, y, x + 1, y + 1};
    softwareDevice.clear(&r, true, colour, true, 1.0f);
}

// Shared by the six public overloads; the vertex type picks the matching toDevice. Null arrays and
// counts of zero or less draw nothing.
template <typename Vertex>
void D3D9Render::draw(const Vertex* vertices, const uint16_t* indices, int vertexCount, int primitiveCount,
                      bool lines) {
    if (vertices == nullptr || indices == nullptr || vertexCount <= 0 || primitiveCount <= 0) return;
    std::vector<DeviceVertex> converted((size_t)vertexCount);
    for (int i = 0; i < vertexCount; i++)
        converted[(size_t)i] = toDevice(vertices[i]);
    if (lines)
        softwareDevice.drawLines(converted.data(), vertexCount, indices, primitiveCount);
    else
        softwareDevice.drawTriangles(converted.data(), vertexCount, indices, primitiveCount);
}

void D3D9Render::drawLines(const VertexColourTexture* v, const uint16_t* i, int count, int primitives) {
    draw(v, i, count, primitives, true);
}
void D3D9Render::drawLines(const VertexTexture* v, const uint16_t* i, int count, int primitives) {
    draw(v, i, count, primitives, true);
}
void D3D9Render::drawLines(const VertexColour* v, const uint16_t* i, int count, int primitives) {
    draw(v, i, count, primitives, true);
}
void D3D9Render::drawTriangles(const VertexColourTexture* v, const uint16_t* i, int count, int primitives) {
    draw(v, i, count, primitives, false);
}
void D3D9Render::drawTriangles(const VertexTexture* v, const uint16_t* i, int count, int primitives) {
    draw(v, i, count, primitives, false);
}
void D3D9Render::drawTriangles(const VertexColour* v, const uint16_t* i, int count, int primitives) {
    draw(v, i, count, primitives, false);
}

void D3D9Render::drawFontText(int x, int y, const char* text, uint32_t colour) {
    if (text == nullptr || *text == 0) return;
    if (!fontMade) throw system::Exception("Fontの作成に失敗");
    if (fontSheet == nullptr) {
        // A failed load leaves the sheet null, so the next call tries again before throwing.
        if (archiveLoad(&toolArchive, fontSheetName) == 0)
            fontSheet.reset(loadTextureMemory(toolArchive.lastSize, toolArchive.lastData));
        if (fontSheet == nullptr) throw system::Exception("Fontの作成に失敗");
    }
    // Drawn over everything, blended, as a sprite batch is; the device's state comes back after.
    RenderState saved = softwareDevice.state;
    // The texture is not part of RenderState and has to be saved separately. Shading, filters and
    // addressing are not overridden, so text is drawn with the caller's.
    const ColourBuffer* savedTexture = softwareDevice.texture();
    softwareDevice.state.blendEnable = true;
    softwareDevice.state.sourceBlend = blendSourceAlpha;
    softwareDevice.state.destinationBlend = blendInverseSourceAlpha;
    softwareDevice.state.depthEnable = false;
    softwareDevice.state.cull = cullNone;
    softwareDevice.state.fill = fillSolid;
    setTexture(fontSheet.get());
    float w = (float)fontSheet->width(), h = (float)fontSheet->height();
    int penX = x, penY = y;
    static const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    for (const char* c = text; *c != 0; c++) {
        if (*c == '\n') {
            penX = x;
            penY += glyphCell;
            continue;
        }
        // The cast keeps bytes from 128 up positive. 'A' is 65, giving index 33: column 1, row 2.
        int index = (unsigned char)*c - 32;
        // Masking off the low four bits yields row × 16, already the cell's top in pixels because
        // cells are 16 high. Index 33 gives x 16 and y 32, then divided by the sheet's size.
        float u0 = (index & 15) * glyphCell / w, v0 = (index & ~15) / h;
        float u1 = u0 + glyphCell / w, v1 = v0 + glyphCell / h;
        float l = (float)penX, t = (float)penY, r = l + glyphCell, b = t + glyphCell;
        VertexColourTexture quad[4] = {
            {l, t, 0, 1, colour, u0, v0},
            {r, t, 0, 1, colour, u1, v0},
            {l, b, 0, 1, colour, u0, v1},
            {r, b, 0, 1, colour, u1, v1},
        };
        drawTriangles(quad, indices, 4, 2);
        penX += glyphCell;
    }
    softwareDevice.state = saved;
    softwareDevice.setTexture(savedTexture);
}

IImage* D3D9Render::createRenderTexture(int width, int height) {
    // An unusable size gives null, not an exception.
    if (width <= 0 || height <= 0 || width > maxTextureSize || height > maxTextureSize) return nullptr;
    return new D3D9RenderTexture(width, height);
}

IImage* D3D9Render::loadTexture(const char* path) {
    return loadTextureFile(path);
}

IImage* D3D9Render::loadTextureFile(const char* path) {
    std::vector<uint8_t> bytes;
    if (path == nullptr || !readWholeFile(path, &bytes)) return nullptr;
    return decodeTexture(bytes.data(), bytes.size(), path);
}

IImage* D3D9Render::loadTextureMemory(uint32_t length, const uint8_t* bytes) {
    return decodeTexture(bytes, length, std::string());
}

void D3D9Render::setViewport(const Rect& rect) {
    ColourBuffer* target = softwareDevice.colourTarget();
    int w = target != nullptr ? target->width : 0, h = target != nullptr ? target->height : 0;
    // Clamped to the target bound at this moment, so bind the target first. On a 640×480 target, a
    // rectangle from -5 to 700 across becomes 0 to 640; without a target it is empty.
    softwareDevice.viewport = DeviceRect{std::clamp(rect.left, 0, w), std::clamp(rect.top, 0, h),
                                         std::clamp(rect.right, 0, w), std::clamp(rect.bottom, 0, h)};
}

int D3D9Render::setBlend(int mode) {
    RenderState& s = softwareDevice.state;
    // Returns the old mode in the numbering the parameter uses, so a caller can pass it back: 0
    // off, 1 alpha, 2 additive. Other non-zero modes act as 1.
    int previous = !s.blendEnable ? 0 : (s.destinationBlend == blendOne ? 2 : 1);
    s.blendEnable = mode != 0;
    if (mode != 0) {
        s.sourceBlend = blendSourceAlpha;
        s.destinationBlend = mode == 2 ? blendOne : blendInverseSourceAlpha;
    }
    return previous;
}

int D3D9Render::setCull(int mode) {
    RenderState& s = softwareDevice.state;
    // -1 culls clockwise, 0 nothing, 1 counter-clockwise; the result uses the same numbers.
    int previous = s.cull == cullClockwise ? -1 : (s.cull == cullNone ? 0 : 1);
    s.cull = mode < 0 ? cullClockwise : (mode == 0 ? cullNone : cullCounterClockwise);
    return previous;
}

void D3D9Render::setDepthTest(int on) {
    // Only the lowest bit counts, so 2 switches the test off, whereas setDepth takes 2 as on. Both
    // write the same field.
    softwareDevice.state.depthEnable = (on & 1) != 0;
}

int D3D9Render::setFill(int mode) {
    RenderState& s = softwareDevice.state;
    // Fill is checked before shade, because mode 0 also sets Gouraud shading and would otherwise
    // read back as 2.
    int previous = s.fill == fillWireframe ? 0 : (s.shade == shadeFlat ? 1 : 2);
    s.fill = mode == 0 ? fillWireframe : fillSolid;
    s.shade = mode == 1 ? shadeFlat : shadeGouraud;
    return previous;
}

void D3D9Render::setMinFilter(int filter) {
    softwareDevice.state.minFilter = filter;
}

void D3D9Render::setMagFilter(int filter) {
    softwareDevice.state.magFilter = filter;
}

void D3D9Render::setAddress(int mode) {
    softwareDevice.state.addressU = mode;
    softwareDevice.state.addressV = mode;
}

void D3D9Render::createFont(const FontDescription& font) {
    // Dropping the sheet makes the next drawFontText load it again; the description does not
    // influence which sheet that is.
    fontSheet.reset();
    fontDescription = font;
    fontMade = true;
}

void D3D9Render::setTexture(IImage* image) {
    // Null or an image of a foreign type unbinds the texture. The cast below relies on
    // D3D9RenderTexture being a D3D9Texture.
    if (image == nullptr ||
        (image->typeId() != D3D9Texture::type && image->typeId() != D3D9RenderTexture::type)) {
        softwareDevice.setTexture(nullptr);
        return;
    }
    softwareDevice.setTexture(&static_cast<D3D9Texture*>(image)->pixels());
}

bool D3D9Render::setRenderTarget(IImage* image) {
    if (image == nullptr) {
        softwareDevice.setTarget(&backColour, &backDepth);
        return true;
    }
    // A plain texture is refused and the current target stays bound.
    if (image->typeId() != D3D9RenderTexture::type) return false;
    D3D9RenderTexture* target = static_cast<D3D9RenderTexture*>(image);
    softwareDevice.setTarget(&target->pixels(), &target->depth());
    return true;
}

void D3D9Render::setDepth(int on) {
    // Looks at the low byte only: 256 counts as off.
    softwareDevice.state.depthEnable = (on & 0xFF) != 0;
}

void D3D9Render::copyBackBuffer(IImage* image) {
    // Copies from whichever target is bound, which may be a render texture rather than the back
    // buffer. Copying a target onto itself is skipped.
    ColourBuffer* source = softwareDevice.colourTarget();
    if (image == nullptr || image->typeId() != D3D9RenderTexture::type || source == nullptr) return;
    ColourBuffer& destination = static_cast<D3D9RenderTexture*>(image)->pixels();
    if (&destination == source || source->width == 0 || source->height == 0) return;
    // Stretched to the texture's size, nearest pixel.
    for (int y = 0; y < destination.height; y++) {
        // Widened to 64 bits before multiplying, then truncated: from 480 rows to 256, row 128
        // reads source row 240 and row 255 reads 478, so the index stays below the source height.
        int sy = (int)((int64_t)y * source->height / destination.height);
        for (int x = 0; x < destination.width; x++) {
            int sx = (int)((int64_t)x * source->width / destination.width);
            destination.pixels[(size_t)y * destination.width + x] =
                source->pixels[(size_t)sy * source->width + sx];
        }
    }
}

} // namespace oru::graphics
