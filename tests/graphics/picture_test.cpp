// Decoding BMP, GIF, JPEG and PNG bytes into surfaces, and refusing everything else.
#include "picture_fixtures.h"

#include "graphics/blit_copy.h"
#include "graphics/clip.h"
#include "graphics/picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

Bytes fixtureBytes(const char* name) {
    std::ifstream file(std::string(VANTOR_SOURCE_DIR "/tests/fixtures/") + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Feeds small in-memory pictures to surfaceFromImage and checks the return code, the pointer and
// the 16-bit pixels. A return of 0 means that a surface was made, 1 that the bytes were refused.
// Tests that only need the decoded result use Decoded, which decodes on construction and releases
// on destruction; those on replacement, refusal and mutated bytes hold a raw Surface*, because
// what happens to the pointer is what they check. Rows are found through pitch, counted in pixels,
// which may exceed the width.
uint16_t pixel(const Surface* s, int x, int y) {
    return s->pixels[(size_t)y * s->pitch + x];
}

// Colours and what truncation to 5-6-5 makes of them.
const Rgba black{0, 0, 0, 255}, nearBlack{8, 4, 8, 255}, blackish{7, 3, 7, 255}, white{255, 255, 255, 255},
    red{255, 0, 0, 255}, mixed{0x12, 0x34, 0x56, 255};
const std::vector<Rgba> sixPixels = {black, nearBlack, blackish, white, red, mixed};
// Entry i belongs to sixPixels[i]. Red and blue lose 3 bits, green 2: nearBlack (8, 4, 8) gives
// (1, 1, 1), that is 0x0800 + 0x0020 + 0x0001 = 0x0821, while blackish (7, 3, 7) gives 0. Rounding
// to nearest would make blackish non-zero, so that pixel tells the two methods apart.
const uint16_t sixExpected[] = {0x0000, 0x0821, 0x0000, 0xFFFF, 0xF800, 0x11AA};

// Owns its surface, so a copy would release the same pointer a second time. The destructor also
// runs when an ASSERT leaves the test early.
struct Decoded {
    Surface* surface = nullptr;
    int result = -1;
    explicit Decoded(const Bytes& bytes) { result = surfaceFromImage(&surface, bytes.data(), bytes.size()); }
    ~Decoded() { surfaceRelease(&surface); }
};

} // namespace

TEST(Picture, BmpPngAndGifConvertByTruncation) {
    // Pixel i uses palette entry 10 + i, and entries 0 to 9 are black, so a GIF decoder that mixed
    // up its indices would not reproduce the six colours.
    std::vector<uint8_t> indices;
    for (int i = 0; i < 6; i++)
        indices.push_back((uint8_t)(10 + i));
    std::vector<Rgba> palette(16, black);
    for (int i = 0; i < 6; i++)
        palette[10 + i] = sixPixels[i];
    const struct {
        const char* format;
        Bytes bytes;
    } files[] = {
        {"BMP", makeBmp(3, 2, sixPixels)},
        {"PNG", makePng(3, 2, sixPixels)},
        {"GIF", makeGif(3, 2, palette, indices, -1)},
    };
    for (const auto& file : files) {
        Decoded d(file.bytes);
        // This has to be an ASSERT: after a refusal the surface is null, and the next lines read
        // through it.
        ASSERT_EQ(d.result, 0) << file.format;
        ASSERT_EQ(d.surface->width, 3);
        ASSERT_EQ(d.surface->height, 2);
        // Pixel 4 is x 1, y 1 and red; with the rows upside down nearBlack would turn up there
        // instead.
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(pixel(d.surface, i % 3, i / 3), sixExpected[i]) << file.format << " " << i;
    }
}

TEST(Picture, JpegDecodes) {
    Decoded d(tinyJpeg);
    ASSERT_EQ(d.result, 0);
    ASSERT_EQ(d.surface->width, 16);
    ASSERT_EQ(d.surface->height, 16);
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            uint16_t p = pixel(d.surface, x, y);
            // The black half gets no tolerance: a single step in one channel would make a pixel
            // non-zero, and the keyed blit would draw it.
            if (x >= 8) {
                EXPECT_EQ(p, 0) << "pure black stays the key at " << x << ", " << y;
                continue;
            }
            // (200, 100, 48) is (25, 25, 6); a lossy round trip may move a channel by a step.
            EXPECT_NEAR(p >> 11, 25, 1);
            EXPECT_NEAR((p >> 5) & 63, 25, 1);
            EXPECT_NEAR(p & 31, 6, 1);
        }
    }
}

// Keyed sprites may mark their background with alpha (PNG) or a transparent index (GIF):
// those pixels become 0; alpha from 128 up counts as opaque.
TEST(Picture, TransparentPixelsBecomeTheKey) {
    // The second and third pixels are white and green, so their 0 can only come from alpha. 127
    // and 128 sit on either side of the limit.
    Decoded png(makePng(4, 1, {{255, 0, 0, 255}, {255, 255, 255, 0}, {0, 255, 0, 127}, {0, 0, 255, 128}}));
    ASSERT_EQ(png.result, 0);
    EXPECT_EQ(pixel(png.surface, 0, 0), 0xF800);
    EXPECT_EQ(pixel(png.surface, 1, 0), 0);
    EXPECT_EQ(pixel(png.surface, 2, 0), 0);
    EXPECT_EQ(pixel(png.surface, 3, 0), 0x001F);

    // Index 2 is green, which would be 0x07E0 if the decoder ignored the transparent index.
    std::vector<Rgba> palette = {white, red, {0, 255, 0, 255}};
    Decoded gif(makeGif(3, 1, palette, {0, 2, 1}, 2));
    ASSERT_EQ(gif.result, 0);
    EXPECT_EQ(pixel(gif.surface, 0, 0), 0xFFFF);
    EXPECT_EQ(pixel(gif.surface, 1, 0), 0) << "the transparent index";
    EXPECT_EQ(pixel(gif.surface, 2, 0), 0xF800);
}

TEST(Picture, BlackBackgroundIsTransparentToTheKeyedBlit) {
    std::vector<Rgba> sprite(8 * 2, black);
    sprite[1] = nearBlack;
    sprite[2] = blackish;
    sprite[8 + 5] = white;
    Decoded d(makeBmp(8, 2, sprite));
    ASSERT_EQ(d.result, 0);
    // The screen starts at a non-zero value, so a skipped pixel (still 0x1234) differs from one
    // drawn as black (0).
    std::vector<uint16_t> screen(16 * 4, 0x1234);
    // The clip rectangle is global. It is narrowed to the 16×4 buffer for the blit and set to
    // 640×480 afterwards, so that later tests do not inherit the small one.
    clipLeft = 0, clipTop = 0, clipRight = 16, clipBottom = 4;
    // The sprite lands at x 4, y 1, so its white pixel at (5, 1) is expected at (9, 2) on the
    // screen.
    blitKeyed(screen.data(), 16, 4, 1, 8, 2, d.surface->pixels, d.surface->pitch, 0, 0);
    setClipRect(640, 480);
    EXPECT_EQ(screen[1 * 16 + 4], 0x1234) << "pure black";
    EXPECT_EQ(screen[1 * 16 + 5], 0x0821) << "near black that stays non-zero is drawn";
    EXPECT_EQ(screen[1 * 16 + 6], 0x1234) << "near black that truncates to 0";
    EXPECT_EQ(screen[2 * 16 + 9], 0xFFFF);
}

TEST(Picture, ReplacesTheSurfaceItHeld) {
    Surface* surface = nullptr;
    ASSERT_EQ(surfaceCreate(&surface, 40, 30), 0);
    Bytes bmp = makeBmp(3, 2, sixPixels);
    ASSERT_EQ(surfaceFromImage(&surface, bmp.data(), bmp.size()), 0);
    EXPECT_EQ(surface->width, 3);
    EXPECT_EQ(surface->height, 2);
    EXPECT_GE(surface->pitch, 3);
    EXPECT_EQ(pixel(surface, 1, 0), 0x0821);
    surfaceRelease(&surface); // the sanitizer build would report the 40×30 surface had it leaked
}

TEST(Picture, BytesThatAreNoPictureLeaveThePointerAlone) {
    Bytes bmp = makeBmp(4, 4, std::vector<Rgba>(16, white));
    Bytes png = makePng(4, 4, std::vector<Rgba>(16, white));
    Bytes tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0}; // a valid 2×2 TGA
    for (int i = 0; i < 12; i++)
        tga.push_back(0x80);
    std::string ppm = "P6 2 2 255\n............";
    std::string text = "surfaces are made of pixels";
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"text", Bytes(text.begin(), text.end())},
        {"a TGA (not a format of the game)", tga},
        {"a PPM", Bytes(ppm.begin(), ppm.end())},
        {"a BMP cut after its header", Bytes(bmp.begin(), bmp.begin() + 54)},
        {"a BMP missing its last row", Bytes(bmp.begin(), bmp.end() - 16)},
        {"a PNG signature alone", Bytes(png.begin(), png.begin() + 8)},
        {"a PNG cut in its image data", Bytes(png.begin(), png.end() - 20)},
        {"a GIF signature alone", {'G', 'I', 'F', '8', '9', 'a'}},
        {"a JPEG start alone", {0xFF, 0xD8, 0xFF}},
        {"a JPEG cut in its scan", Bytes(tinyJpeg.begin(), tinyJpeg.end() - 12)},
    };
    Surface* held = nullptr;
    ASSERT_EQ(surfaceCreate(&held, 5, 5), 0);
    Surface* const original = held;
    for (const auto& c : cases) {
        EXPECT_EQ(surfaceFromImage(&held, c.bytes.data(), c.bytes.size()), 1) << c.what;
        EXPECT_EQ(held, original) << c.what;
        Surface* none = nullptr;
        EXPECT_EQ(surfaceFromImage(&none, c.bytes.data(), c.bytes.size()), 1) << c.what;
        EXPECT_EQ(none, nullptr) << c.what;
    }
    EXPECT_EQ(surfaceFromImage(&held, nullptr, 10), 1);
    surfaceRelease(&held);
}

// A JPEG Huffman table may hold at most 256 codes; one with 510 is refused.
TEST(Picture, JpegWithAnOversizedHuffmanTableIsRefused) {
    Bytes jpeg = tinyJpeg;
    size_t at = 0;
    while (at + 1 < jpeg.size() && !(jpeg[at] == 0xFF && jpeg[at + 1] == 0xC4)) at++;
    // After the FF C4 marker come two length bytes, one byte for class and id, then sixteen
    // counts, from at + 5 (1-bit codes) to at + 20 (16-bit codes). This also fails if the search
    // found no marker.
    ASSERT_LT(at + 21, jpeg.size());
    // The untouched file must decode first, or the refusal below would prove nothing about the
    // counts.
    Decoded sound(jpeg);
    EXPECT_EQ(sound.result, 0);
    // 255 codes of 15 bits and 255 of 16: a prefix code, but 510 codes.
    for (size_t i = at + 5; i < at + 19; i++) jpeg[i] = 0;
    // A count is one byte and stops at 255, so it takes two code lengths to pass 256.
    jpeg[at + 19] = 255;
    jpeg[at + 20] = 255;
    Decoded d(jpeg);
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.surface, nullptr);
}

// Hostile files found by fuzzing: a JPEG table segment shorter than its own code counts, scans that
// use Huffman tables never defined, a 555-byte progressive JPEG of 29 million pixels, and a PNG text
// chunk that claims two gigabytes. Each is refused without the work or memory it asks for; the
// sanitizer build checks that nothing is read or written out of bounds.
TEST(Picture, HostileFilesAreRefused) {
    for (const char* name : {"dht_straddle.jpg", "undefined_tables.jpg", "jpeg_assert_statedep.jpg", "jpeg_slow.jpg",
                             "png_oversized_text_chunk.png"}) {
        Bytes bytes = fixtureBytes(name);
        ASSERT_FALSE(bytes.empty()) << name;
        Decoded d(bytes);
        EXPECT_EQ(d.result, 1) << name;
        EXPECT_EQ(d.surface, nullptr) << name;
    }
}

// A progressive JPEG of ten scans decodes like a baseline one; one that refines the same 16×16
// picture in 190 scans is refused by the scan limit, as a forged file of many scans would be.
TEST(Picture, ProgressiveJpegScansAreLimited) {
    Decoded d(fixtureBytes("progressive.jpg"));
    ASSERT_EQ(d.result, 0);
    ASSERT_EQ(d.surface->width, 16);
    ASSERT_EQ(d.surface->height, 16);
    // The fixture's pixel (x, y) is (16x, 16y, 128); its colour is stored at half resolution, so a
    // steep gradient may move a channel by a few steps.
    for (int y = 0; y < 16; y += 5)
        for (int x = 0; x < 16; x += 5) {
            uint16_t p = pixel(d.surface, x, y);
            EXPECT_NEAR(p >> 11, x * 16 >> 3, 3) << x << ", " << y;
            EXPECT_NEAR((p >> 5) & 63, y * 16 >> 2, 6) << x << ", " << y;
            EXPECT_NEAR(p & 31, 16, 3) << x << ", " << y;
        }
    Decoded many(fixtureBytes("progressive_190_scans.jpg"));
    EXPECT_EQ(many.result, 1);
    EXPECT_EQ(many.surface, nullptr);
}

// A whole, well-formed JPEG of 16384×2048 black pixels in 348 bytes (progressive, arithmetic-coded,
// written by libjpeg's own encoder): the decoder would take 200 MB and its time over it. A picture
// that large for its bytes is refused from its header, before anything is allocated.
TEST(Picture, JpegTooLargeForItsBytesIsRefused) {
    Bytes flat = fixtureBytes("jpeg_arith_flat.jpg");
    ASSERT_EQ(flat.size(), 348u);
    Decoded d(flat);
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.surface, nullptr);
}

// Flipped, overwritten, inserted and cut bytes of every format: the decoder may accept or
// refuse them, but must neither crash nor read or write out of bounds (the sanitizer build runs
// this) and anything accepted is a sound surface.
TEST(Picture, MutatedFilesNeverCrash) {
    std::vector<Rgba> art;
    for (int i = 0; i < 24 * 20; i++)
        art.push_back({(uint8_t)(i * 7), (uint8_t)(i * 13), (uint8_t)(i * 3), (uint8_t)(i % 3 ? 255 : 0)});
    std::vector<uint8_t> indices;
    for (int i = 0; i < 24 * 20; i++)
        indices.push_back((uint8_t)(i % 40));
    std::vector<Rgba> palette(40, white);
    const Bytes seeds[] = {makeBmp(24, 20, art), makePng(24, 20, art), makeGif(24, 20, palette, indices, 3),
                           tinyJpeg};
    // The fixed seed repeats the same edits on each run with the same standard library, so a
    // failing trial can be reproduced.
    std::mt19937 rng(2024);
    int accepted = 0;
    for (const Bytes& seed : seeds) {
        // 300 trials give each of the four kinds of edit 75. As 4 and 5 share no factor, the extra
        // hit on every fifth trial reaches all four kinds; it starts at byte 8, which leaves the
        // PNG signature to the ordinary edits.
        for (int trial = 0; trial < 300; trial++) {
            Bytes bytes = seed;
            std::uniform_int_distribution<size_t> at(0, bytes.size() - 1);
            int kind = trial % 4;
            int edits = 1 + (int)(rng() % 4);
            for (int e = 0; e < edits && !bytes.empty(); e++) {
                // The distribution was built for the seed's length, but earlier edits may have
                // shortened the bytes, hence the remainder. A cut at 0 empties them, and the loop
                // condition then stops before a remainder by zero.
                size_t i = at(rng) % bytes.size();
                if (kind == 0) bytes[i] ^= (uint8_t)(1u << (rng() % 8));
                if (kind == 1) bytes[i] = (uint8_t)rng();
                if (kind == 2) bytes.insert(bytes.begin() + i, (uint8_t)rng());
                if (kind == 3) bytes.resize(i);
            }
            // Headers matter most: also hit the first 64 bytes directly.
            if (trial % 5 == 0 && bytes.size() > 8)
                bytes[8 + rng() % std::min<size_t>(56, bytes.size() - 8)] ^= 0xFF;
            Surface* surface = nullptr;
            if (surfaceFromImage(&surface, bytes.data(), bytes.size()) == 0) {
                accepted++;
                ASSERT_NE(surface, nullptr);
                ASSERT_GE(surface->width, 1);
                ASSERT_GE(surface->height, 1);
                ASSERT_GE(surface->pitch, surface->width);
            }
            surfaceRelease(&surface);
        }
    }
    // Without this the test would also pass if every file were refused and no surface were ever
    // checked.
    EXPECT_GT(accepted, 0) << "some damaged files still decode";
}
