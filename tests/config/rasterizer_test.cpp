// The tool's software renderer: coverage, shading, depth, alpha test, blending, addressing,
// culling, wireframe and presenting.
#include "config/bmf.h"
#include "config_fixture.h"

#include <cstring>

namespace {

using namespace oru::graphics;
using config_fixture::RenderFixture;

const uint16_t triangle[3] = {0, 1, 2};
const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};

// A solid quad of one colour at depth z, corners in drawImage's order.
void fillQuad(D3D9Render& r, int l, int t, int rt, int b, uint32_t colour, float z = 0) {
    VertexColour v[4] = {{(float)l, (float)t, z, 1, colour},
                         {(float)rt, (float)t, z, 1, colour},
                         {(float)l, (float)b, z, 1, colour},
                         {(float)rt, (float)b, z, 1, colour}};
    r.drawTriangles(v, quad, 4, 2);
}

// A texture of w×h pixels given row by row.
D3D9Texture* texture(int w, int h, std::vector<uint32_t> pixels) {
    D3D9Texture* t = new D3D9Texture(w, h, "test");
    t->pixels().pixels = std::move(pixels);
    return t;
}

TEST(Rasterizer, GouraudInterpolatesAndFlatTakesTheFirstVertex) {
    RenderFixture f;
    VertexColour v[3] = {{0, 0, 0, 1, 0xFFFF0000}, {64, 0, 0, 1, 0xFF00FF00}, {0, 64, 0, 1, 0xFF0000FF}};
    f.render.drawTriangles(v, triangle, 3, 1);
    // At (16, 16) the weights are 1/2, 1/4, 1/4.
    EXPECT_EQ(f.rgb(16, 16), 0x804040u);
    EXPECT_EQ(f.render.setFill(1), 2);
    f.render.clearAll(0);
    f.render.drawTriangles(v, triangle, 3, 1);
    EXPECT_EQ(f.rgb(16, 16), 0xFF0000u);
    EXPECT_EQ(f.rgb(40, 20), 0xFF0000u);
}

TEST(Rasterizer, PixelCentresAndTheTopLeftRuleCoverEachPixelOnce) {
    RenderFixture f;
    // Additive: a pixel covered by both triangles of the quad would come out twice as bright.
    f.render.setBlend(2);
    fillQuad(f.render, 16, 16, 32, 32, 0xFF404040);
    fillQuad(f.render, 32, 16, 48, 32, 0xFF404040); // shares the edge x = 32
    for (int y = 15; y <= 32; y++)
        for (int x = 15; x <= 48; x++) {
            bool inside = x >= 16 && x < 48 && y >= 16 && y < 32;
            ASSERT_EQ(f.rgb(x, y), inside ? 0x404040u : 0u) << x << "," << y;
        }
}

TEST(Rasterizer, DepthTestKeepsTheNearerSurfaceUnlessTurnedOff) {
    RenderFixture f;
    fillQuad(f.render, 0, 0, 8, 8, 0xFFFF0000, 0.25f);
    fillQuad(f.render, 0, 0, 8, 8, 0xFF0000FF, 0.75f);
    EXPECT_EQ(f.rgb(4, 4), 0xFF0000u);
    fillQuad(f.render, 0, 0, 8, 8, 0xFF00FF00, 0.25f); // equal depth passes
    EXPECT_EQ(f.rgb(4, 4), 0x00FF00u);
    f.render.setDepth(0);
    fillQuad(f.render, 0, 0, 8, 8, 0xFF0000FF, 0.75f);
    EXPECT_EQ(f.rgb(4, 4), 0x0000FFu);
    // With the test off nothing was written: a far surface still passes once it is back on.
    f.render.setDepthTest(1);
    fillQuad(f.render, 0, 0, 8, 8, 0xFFFFFF00, 0.5f);
    EXPECT_EQ(f.rgb(4, 4), 0x0000FFu); // the depth of 0.25 still stands
    f.render.clearDepth();
    fillQuad(f.render, 0, 0, 8, 8, 0xFFFFFF00, 0.5f);
    EXPECT_EQ(f.rgb(4, 4), 0xFFFF00u);
}

TEST(Rasterizer, AlphaTestDropsFullyTransparentTexelsEvenWithoutBlending) {
    RenderFixture f;
    f.render.setBlend(0);
    f.render.clear(0xFF203040);
    std::unique_ptr<D3D9Texture> t(texture(2, 1, {0x00FFFFFF, 0x01FFFFFF}));
    f.render.drawImage(Rect{0, 0, 16, 8}, t.get(), Rect{0, 0, 2, 1});
    EXPECT_EQ(f.pixel(3, 4), 0xFF203040u);  // alpha 0: kept out, depth untouched too
    EXPECT_EQ(f.pixel(12, 4), 0x01FFFFFFu); // alpha 1 passes
    fillQuad(f.render, 0, 0, 16, 8, 0xFF00FF00, 0.5f);
    EXPECT_EQ(f.rgb(3, 4), 0x00FF00u);
    EXPECT_EQ(f.rgb(12, 4), 0xFFFFFFu); // behind the textured quad's depth 0
}

TEST(Rasterizer, AlphaAndAdditiveBlending) {
    struct Case {
        int mode;
        uint32_t background, source, expected;
    } cases[] = {
        {1, 0xFF000000, 0x80FFFFFF, 0x808080}, // 255 × 128/255
        {1, 0xFF404040, 0x80FFFFFF, 0xA0A0A0}, // 128 + 64 × 127/255
        {2, 0xFF404040, 0x80FFFFFF, 0xC0C0C0}, // 128 + 64
        {2, 0xFFC0C0C0, 0xFFFFFFFF, 0xFFFFFF}, // saturates
        {0, 0xFF404040, 0x10FF0000, 0xFF0000}, // off: the source replaces
    };
    for (const Case& c : cases) {
        RenderFixture f;
        f.render.setBlend(c.mode);
        f.render.clear(c.background);
        fillQuad(f.render, 0, 0, 4, 4, c.source);
        EXPECT_EQ(f.rgb(1, 1), c.expected) << "mode " << c.mode;
    }
    RenderFixture f;
    EXPECT_EQ(f.render.setBlend(2), 1);
    EXPECT_EQ(f.render.setBlend(1), 2);
    EXPECT_EQ(f.render.setBlend(0), 1);
    EXPECT_EQ(f.render.setBlend(1), 0);
}

TEST(Rasterizer, TextureColourIsModulatedByTheVertexColour) {
    RenderFixture f;
    std::unique_ptr<D3D9Texture> t(texture(1, 1, {0xFF80FF40}));
    f.render.setTexture(t.get());
    VertexColourTexture v[4] = {{0, 0, 0, 1, 0xFF808080, 0, 0},
                                {8, 0, 0, 1, 0xFF808080, 1, 0},
                                {0, 8, 0, 1, 0xFF808080, 0, 1},
                                {8, 8, 0, 1, 0xFF808080, 1, 1}};
    f.render.drawTriangles(v, quad, 4, 2);
    EXPECT_EQ(f.rgb(4, 4), 0x408020u);
}

TEST(Rasterizer, WrapAddressingRepeatsCoordinatesBeyondOne) {
    RenderFixture f;
    std::unique_ptr<D3D9Texture> t(texture(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}));
    // A source rectangle twice the image's size: each texel covers 2×2 pixels, twice over.
    f.render.drawImage(Rect{0, 0, 8, 8}, t.get(), Rect{0, 0, 4, 4});
    const uint32_t expected[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}};
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            ASSERT_EQ(f.rgb(x, y), expected[(y / 2) & 1][(x / 2) & 1]) << x << "," << y;
    // Clamping instead holds the last texel.
    f.render.setAddress(addressClamp);
    f.render.drawImage(Rect{0, 0, 8, 8}, t.get(), Rect{0, 0, 4, 4});
    EXPECT_EQ(f.rgb(7, 0), 0x00FF00u);
    EXPECT_EQ(f.rgb(7, 7), 0xFFFFFFu);
    // A border reads transparent black outside the image, which the alpha test drops.
    f.render.clear(0xFF102030);
    f.render.setAddress(addressBorder);
    f.render.drawImage(Rect{0, 0, 8, 8}, t.get(), Rect{0, 0, 4, 4});
    EXPECT_EQ(f.rgb(1, 1), 0xFF0000u);
    EXPECT_EQ(f.rgb(3, 1), 0x00FF00u);
    EXPECT_EQ(f.rgb(5, 1), 0x102030u);
    EXPECT_EQ(f.rgb(1, 5), 0x102030u);
}

TEST(Rasterizer, LinearFilteringBlendsNeighbouringTexels) {
    RenderFixture f;
    std::unique_ptr<D3D9Texture> t(texture(2, 1, {0xFF000000, 0xFFFFFFFF}));
    f.render.setMagFilter(filterLinear);
    f.render.setAddress(addressClamp);
    f.render.drawImage(Rect{0, 0, 4, 1}, t.get(), Rect{0, 0, 2, 1});
    // Pixel 2 samples the point between the two texel centres.
    EXPECT_EQ(f.rgb(2, 0), 0x808080u);
    EXPECT_EQ(f.rgb(0, 0), 0x000000u);
    f.render.setMagFilter(filterPoint);
    f.render.drawImage(Rect{0, 0, 4, 1}, t.get(), Rect{0, 0, 2, 1});
    EXPECT_EQ(f.rgb(2, 0), 0xFFFFFFu);
}

TEST(Rasterizer, CullModesDropTheNamedWinding) {
    // Clockwise on the screen (y down): (0,0) → (16,0) → (0,16).
    VertexColour clockwise[3] = {
        {0, 0, 0, 1, 0xFFFFFFFF}, {16, 0, 0, 1, 0xFFFFFFFF}, {0, 16, 0, 1, 0xFFFFFFFF}};
    VertexColour counter[3] = {clockwise[0], clockwise[2], clockwise[1]};
    struct Case {
        int cull;
        bool clockwiseDrawn, counterDrawn;
    } cases[] = {{1, true, false}, {-1, false, true}, {0, true, true}};
    for (const Case& c : cases) {
        RenderFixture f;
        f.render.setCull(c.cull);
        f.render.drawTriangles(clockwise, triangle, 3, 1);
        EXPECT_EQ(f.rgb(4, 4) != 0, c.clockwiseDrawn) << "cull " << c.cull;
        f.render.clearAll(0);
        f.render.drawTriangles(counter, triangle, 3, 1);
        EXPECT_EQ(f.rgb(4, 4) != 0, c.counterDrawn) << "cull " << c.cull;
    }
    RenderFixture f;
    EXPECT_EQ(f.render.setCull(-1), 1);
    EXPECT_EQ(f.render.setCull(0), -1);
    EXPECT_EQ(f.render.setCull(1), 0);
}

TEST(Rasterizer, WireframeDrawsOnlyTheEdgesAndLinesStopBeforeTheirEnd) {
    RenderFixture f;
    EXPECT_EQ(f.render.setFill(0), 2);
    VertexColour v[3] = {{2, 2, 0, 1, 0xFFFFFFFF}, {30, 2, 0, 1, 0xFFFFFFFF}, {2, 30, 0, 1, 0xFFFFFFFF}};
    f.render.drawTriangles(v, triangle, 3, 1);
    EXPECT_EQ(f.rgb(10, 2), 0xFFFFFFu);  // top edge
    EXPECT_EQ(f.rgb(2, 10), 0xFFFFFFu);  // left edge
    EXPECT_EQ(f.rgb(16, 16), 0xFFFFFFu); // the diagonal
    EXPECT_EQ(f.rgb(8, 8), 0u);          // inside
    EXPECT_EQ(f.render.setFill(2), 0);

    RenderFixture g;
    const uint16_t line[2] = {0, 1};
    VertexColour l[2] = {{2, 5, 0, 1, 0xFFFF0000}, {10, 5, 0, 1, 0xFF0000FF}};
    g.render.drawLines(l, line, 2, 1);
    EXPECT_EQ(g.rgb(1, 5), 0u);
    EXPECT_EQ(g.rgb(2, 5), 0xFF0000u);
    EXPECT_EQ(g.rgb(6, 5), 0x800080u); // colours run along the line
    EXPECT_EQ(g.rgb(9, 5) & 0xFF0000, 0x200000u);
    EXPECT_EQ(g.rgb(10, 5), 0u);
}

TEST(Rasterizer, TextureCoordinatesArePerspectiveCorrect) {
    RenderFixture f;
    std::unique_ptr<D3D9Texture> t(texture(2, 1, {0xFFFF0000, 0xFF0000FF}));
    f.render.setTexture(t.get());
    // The right edge is four times as far away: the texel boundary u = 1/2 lies 4/5 of the way
    // across the screen, where an affine mapping would put it half way.
    VertexTexture v[4] = {
        {0, 0, 0, 1.0f, 0, 0}, {50, 0, 0, 0.25f, 1, 0}, {0, 4, 0, 1.0f, 0, 1}, {50, 4, 0, 0.25f, 1, 1}};
    f.render.drawTriangles(v, quad, 4, 2);
    EXPECT_EQ(f.rgb(25, 2), 0xFF0000u);
    EXPECT_EQ(f.rgb(39, 2), 0xFF0000u);
    EXPECT_EQ(f.rgb(41, 2), 0x0000FFu);
}

TEST(Rasterizer, RenderTexturesTakeDrawingAndOtherImagesAreRefused) {
    RenderFixture f;
    std::unique_ptr<IImage> target(f.render.createRenderTexture(4, 4));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->typeId(), 1560);
    std::unique_ptr<D3D9Texture> plain(texture(1, 1, {0xFFFFFFFF}));
    EXPECT_EQ(plain->typeId(), 1590);
    EXPECT_FALSE(f.render.setRenderTarget(plain.get()));
    ASSERT_TRUE(f.render.setRenderTarget(target.get()));
    f.render.clearAll(0);
    fillQuad(f.render, 0, 0, 2, 4, 0xFF00FF00);
    ASSERT_TRUE(f.render.setRenderTarget(nullptr));
    EXPECT_EQ(f.rgb(1, 1), 0u); // the back buffer was not drawn
    f.render.drawImage(Rect{0, 0, 4, 4}, target.get(), Rect{0, 0, 4, 4});
    EXPECT_EQ(f.rgb(1, 1), 0x00FF00u);
    EXPECT_EQ(f.rgb(3, 1), 0u);
}

TEST(Rasterizer, PngTexturesKeepTheirAlpha) {
    RenderFixture f;
    Archive archive;
    ASSERT_EQ(archiveOpen(&archive, config_fixture::generatedArchive().c_str()), 0);
    ASSERT_EQ(archiveLoad(&archive, "4/effect.png"), 0);
    std::unique_ptr<IImage> image(f.render.loadTextureMemory(archive.lastSize, archive.lastData));
    archiveClose(&archive);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width(), 64);
    ColourBuffer& pixels = static_cast<D3D9Texture*>(image.get())->pixels();
    EXPECT_EQ(pixels.pixels[0] >> 24, 0u);              // the corner is clear
    EXPECT_GT(pixels.pixels[32 * 64 + 32] >> 24, 200u); // the blossom's heart is not
    const uint8_t notPicture[4] = {1, 2, 3, 4};
    EXPECT_EQ(f.render.loadTextureMemory(4, notPicture), nullptr);
}

TEST(Rasterizer, PresentHandsTheBackBufferToTheDisplay) {
    RenderFixture f;
    f.render.plot(3, 2, 0xFF123456);
    Rect whole{0, 0, 256, 256};
    EXPECT_EQ(f.render.present(nullptr, &whole), 0);
    int w = 0, h = 0;
    const std::vector<uint32_t>& frame = headlessLastFrameXrgb(&w, &h);
    ASSERT_EQ(w, 256);
    ASSERT_EQ(h, 256);
    EXPECT_EQ(frame[2 * 256 + 3] & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(frame[2 * 256 + 4] & 0xFFFFFF, 0u);
}

TEST(BitmapFont, ALineFeedReturnsToTheStartOneRowDown) {
    RenderFixture f;
    ASSERT_EQ(archiveOpen(&oru::toolArchive, config_fixture::generatedArchive().c_str()), 0);
    oru::game::Bmf font(&f.render);
    font.loadDefault();
    auto snapshot = [&]() { return f.render.backBuffer().pixels; };
    font.printf(0, 0, "A");
    font.printf(0, 16, "B");
    std::vector<uint32_t> separate = snapshot();
    f.render.clearAll(0);
    font.printf(0, 0, "%c\n%c", 'A', 'B');
    EXPECT_EQ(snapshot(), separate);
    // The glyphs have ink, and the 'B' is another cell than the 'A'.
    int ink = 0;
    bool differ = false;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            ink += f.rgb(x, y) != 0;
            differ |= f.rgb(x, y) != f.rgb(x, y + 16);
        }
    EXPECT_GT(ink, 20);
    EXPECT_TRUE(differ);
    EXPECT_EQ(f.render.device().texture(), nullptr); // printf clears the texture again
    archiveClose(&oru::toolArchive);
}

} // namespace
