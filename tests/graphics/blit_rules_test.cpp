// Clipping, the per-pixel operations, fills, lines and frames, on hand-worked cases.
#include "blit_support.h"

#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/blit_grey.h"
#include "graphics/blit_pixel.h"

#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

namespace {

// A source whose every pixel says where it came from: 1 + x + 100·y (never 0).
Canvas numberedSource(int w, int h) {
    // The numbers are unique while the width is at most 100: 504 is then column 3 of row 5, so a
    // wrong value in a failure message tells which source pixel was taken.
    Canvas c(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            c.at(x, y) = (uint16_t)(1 + x + 100 * y);
    return c;
}

// One copy ten rows high and what it must draw. When clipping cuts columns or rows off the start,
// the first source column or row must advance by the same amount, or the picture would slide.
struct ClipCase {
    const char* what;
    int32_t left, right; // the clip rectangle's columns; rows are 0 … 40
    int32_t dx, dy, w;
    bool fast;
    int32_t firstColumn, lastColumn; // drawn destination columns; lastColumn < firstColumn: nothing
    int32_t firstRow, firstSourceColumn, firstSourceRow;
};

// In the first case columns −3 to 28 are asked for and 0 to 28 are inside; the fast member cuts
// those 29 down to 28, so 0 to 27 are drawn, starting at source column 3. The width is cut after
// clipping: the 32 columns asked for are already whole groups.
const ClipCase clipCases[] = {
    {"32 wide at dx -3: clipped width 29 cut to 28", 0, 80, -3, 0, 32, true, 0, 27, 0, 3, 0},
    {"the same, one pixel at a time", 0, 80, -3, 0, 32, false, 0, 28, 0, 3, 0},
    {"wider than the clip on both sides", 10, 50, 0, 0, 64, true, 10, 49, 0, 10, 0},
    {"wider on both sides, clip width 41 cut to 40", 10, 51, 0, 0, 64, true, 10, 49, 0, 10, 0},
    {"wider on both sides, exact", 10, 51, 0, 0, 64, false, 10, 50, 0, 10, 0},
    {"two columns left at the right edge: nothing", 0, 80, 78, 0, 8, true, 0, -1, 0, 0, 0},
    {"four columns left at the right edge", 0, 80, 76, 0, 8, true, 76, 79, 0, 0, 0},
    {"ends exactly at the clip's left", 0, 80, -32, 0, 32, true, 0, -1, 0, 0, 0},
    {"starts exactly at the clip's right", 0, 80, 80, 0, 8, false, 0, -1, 0, 0, 0},
    {"zero width", 0, 80, 5, 0, 0, false, 0, -1, 0, 0, 0},
    {"negative width", 0, 80, 5, 0, -8, false, 0, -1, 0, 0, 0},
    {"three wide: nothing for the fast build", 0, 80, 5, 0, 3, true, 0, -1, 0, 0, 0},
    {"three wide, exact", 0, 80, 5, 0, 3, false, 5, 7, 0, 0, 0},
    {"above the top: rows cut", 0, 80, 4, -5, 8, true, 4, 11, 0, 0, 5},
};

} // namespace

TEST(BlitClip, RectangleCopiesClipAsTheRulesSay) {
    const Canvas src = numberedSource(64, 16);
    for (const ClipCase& c : clipCases) {
        SCOPED_TRACE(c.what);
        ClipScope scope(c.left, 0, c.right, 40);
        // The canvas starts at 0 and the source has no 0, so a drawn pixel differs from an
        // untouched one, and blitKeyed has no transparent pixel to leave out.
        Canvas dst(80, 40);
        (c.fast ? blitKeyed : blitOpaqueExact)(dst.origin(), dst.pitch, c.dx, c.dy, c.w, 10, src.origin(),
                                               src.pitch, 0, 0);
        int32_t lastRow = c.dy + 9;
        // The scan includes the margin around the surface, so a write just outside the picture
        // fails too.
        for (int y = -Canvas::margin; y < 40 + Canvas::margin; y++) {
            for (int x = -Canvas::margin; x < 80 + Canvas::margin; x++) {
                bool drawn = x >= c.firstColumn && x <= c.lastColumn && y >= c.firstRow && y <= lastRow;
                // For the case at dy −5, pixel (4, 0) must hold 1 + 0 + 100 × 5 = 501, from source
                // row 5.
                uint16_t want = drawn ? (uint16_t)(1 + (c.firstSourceColumn + x - c.firstColumn) +
                                                   100 * (c.firstSourceRow + y - c.firstRow))
                                      : 0;
                ASSERT_EQ(dst.at(x, y), want) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(BlitClip, PixelsOutsideTheClipRectangle) {
    // Filled with a colour other than 0, so the 0 that getPixel returns outside the clip cannot be
    // the stored pixel.
    Canvas dst(40, 20, 0x1234);
    ClipScope scope(2, 3, 30, 15);
    // Columns 2 to 29 and rows 3 to 14 are inside. The writes at column 1, column 30 and row 15
    // are each one pixel outside and must be dropped; (2, 3) is the top left pixel that counts.
    putPixel(dst.origin(), dst.pitch, 1, 5, 0xFFFF);
    putPixel(dst.origin(), dst.pitch, 30, 5, 0xFFFF);
    putPixel(dst.origin(), dst.pitch, 5, 15, 0xFFFF);
    putPixel(dst.origin(), dst.pitch, 2, 3, 0xFFFF);
    EXPECT_EQ(getPixel(dst.origin(), dst.pitch, 2, 3), 0xFFFF);
    EXPECT_EQ(getPixel(dst.origin(), dst.pitch, 1, 5), 0)
        << "outside the clip even though the surface is larger";
    EXPECT_EQ(getPixel(dst.origin(), dst.pitch, 30, 5), 0);
    EXPECT_EQ(getPixel(dst.origin(), dst.pitch, 5, 2), 0);
    EXPECT_EQ(dst.at(1, 5), 0x1234);
    EXPECT_EQ(dst.at(30, 5), 0x1234);
    EXPECT_EQ(dst.at(5, 15), 0x1234);
}

namespace {

using Copy = std::function<void(uint16_t*, int32_t, const uint16_t*, int32_t, int32_t)>;
// Copies four pixels in one row, the smallest width the fast members draw. The last argument is a
// weight, or a colour for blitTint.
#define OP(f)                                                                                                \
    [](uint16_t* d, int32_t dp, const uint16_t* s, int32_t sp, int32_t a) {                                  \
        f(d, dp, 0, 0, 4, 1, s, sp, 0, 0, a);                                                                \
    }
#define OP0(f)                                                                                               \
    [](uint16_t* d, int32_t dp, const uint16_t* s, int32_t sp, int32_t) { f(d, dp, 0, 0, 4, 1, s, sp, 0, 0); }

// s and d are the colours before the call, want the destination after it. Grey of red, worked out:
// (31 + 16) >> 2 = 11, so red and blue are 11 and green is 22, which joins to 0x5ACB.
struct PixelCase {
    const char* what;
    Copy copy;
    uint16_t s, d;
    int32_t alpha;
    uint16_t want;
};

// Four equal source pixels over four equal destination pixels, so that the fast members draw
// the group.
const PixelCase pixelCases[] = {
    {"alpha half white on black", OP(blitAlpha), 0xFFFF, 0x0000, 0x8000, 0x7BEF},
    {"alpha full", OP(blitAlpha), 0x1234, 0xFFFF, 0x10000, 0x1234},
    {"alpha above full counts as full", OP(blitAlpha), 0x1234, 0xFFFF, 0x20000, 0x1234},
    {"alpha 0 draws nothing", OP(blitAlpha), 0x1234, 0xFFFF, 0, 0xFFFF},
    {"alpha negative draws nothing", OP(blitAlpha), 0x1234, 0xFFFF, -0x8000, 0xFFFF},
    {"alpha is not keyed", OP(blitAlpha), 0x0000, 0xFFFF, 0x8000, 0x7BEF},
    {"alpha 0x8080: a8 + ia8 = 255 darkens a full blend", OP(blitAlpha), 0xFFFF, 0xFFFF, 0x8080, 0xF7DE},
    {"exact alpha half", OP(blitAlphaExact), 0xFFFF, 0x0000, 0x8000, 0x7BEF},
    {"exact alpha 0x8080 keeps white white", OP(blitAlphaExact), 0xFFFF, 0xFFFF, 0x8080, 0xFFFF},
    {"exact alpha 0x8080 of black over white", OP(blitAlphaExact), 0x0000, 0xFFFF, 0x8080, 0x7BEF},
    {"add full: red saturates, low bits add", OP(blitAdd), 0x0841, 0xF800, 0x10000, 0xF841},
    {"add half white on black", OP(blitAdd), 0xFFFF, 0x0000, 0x8000, 0x7BEF},
    {"add saturates every channel", OP(blitAdd), 0xFFFF, 0xFFFF, 0x10000, 0xFFFF},
    {"add drops what falls below a step", OP(blitAdd), 0x0821, 0x0841, 0x8000, 0x0841},
    {"add carries within a channel", OP(blitAdd), 0x0800, 0x0800, 0x10000, 0x1000},
    {"add 0 draws nothing", OP(blitAdd), 0xFFFF, 0x0841, 0, 0x0841},
    {"half white on black", OP0(blitHalf), 0xFFFF, 0x0000, 0, 0x7BEF},
    {"half never carries between channels", OP0(blitHalf), 0xF800, 0x07E0, 0, 0x7BE0},
    {"grey of white", OP0(blitGrey), 0xFFFF, 0x1234, 0, 0xDEDB},
    {"grey of 0 (not keyed)", OP0(blitGrey), 0x0000, 0x1234, 0, 0x2104},
    {"grey of red", OP0(blitGrey), 0xF800, 0x1234, 0, 0x5ACB},
    {"keyed grey keeps the destination under 0", OP0(blitGreyKeyed), 0x0000, 0x1234, 0, 0x1234},
    {"red grey of white: R = 31", OP0(blitGreyRed), 0xFFFF, 0, 0, 0xFEDB},
    {"green grey of white: G = 63", OP0(blitGreyGreen), 0xFFFF, 0, 0, 0xDFFB},
    {"green grey of y = 26: 2y + 12 = 64 saturates to 63", OP0(blitGreyGreen), 0xFFDA, 0, 0, 0xD7FA},
    {"blue grey of white: B = 31", OP0(blitGreyBlue), 0xFFFF, 0, 0, 0xDEDF},
    {"red grey of black", OP0(blitGreyRed), 0x0000, 0, 0, 0x5104},
    {"tint", OP(blitTint), 0x0001, 0x1234, 0xF81F, 0xF81F},
    {"tint keeps the destination under 0", OP(blitTint), 0x0000, 0x1234, 0xF81F, 0x1234},
};

} // namespace

TEST(BlitPixelRules, EachOperationOnKnownPixels) {
    FOR_BOTH_PATHS(for (const PixelCase& c
                        : pixelCases) {
        Canvas src(4, 1, c.s), dst(4, 1, c.d);
        ClipScope scope(0, 0, 4, 1);
        c.copy(dst.origin(), dst.pitch, src.origin(), src.pitch, c.alpha);
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(dst.at(x, 0), c.want) << c.what;
    });
}

// A transparent pixel in a drawn group blends the destination with itself; a group of four
// transparent pixels is skipped and keeps the destination exactly.
TEST(BlitPixelRules, KeyedBlendsTreatTransparentPixelsByGroup) {
    // At 0x8080 the cut weights are 128 and 127, so 31 over itself gives 31 × 255 >> 8 = 30 and
    // white becomes 0xF7DE. Pixel 1 is the only one set, so the first group is drawn, transparent
    // pixels included, and the second is skipped. At 0x8000 the weights are 128 and 128 and
    // nothing is lost. blitHalf adds 0x7BEF twice and so also ends at 0xF7DE.
    FOR_BOTH_PATHS({
        Canvas src(8, 1, 0), dst(8, 1, 0xFFFF);
        src.at(1, 0) = 0x001F;
        ClipScope scope(0, 0, 8, 1);
        blitAlphaKeyed(dst.origin(), dst.pitch, 0, 0, 8, 1, src.origin(), src.pitch, 0, 0, 0x8080);
        EXPECT_EQ(dst.at(0, 0), 0xF7DE) << "one step darker in each channel";
        EXPECT_EQ(dst.at(2, 0), 0xF7DE);
        for (int x = 4; x < 8; x++)
            EXPECT_EQ(dst.at(x, 0), 0xFFFF) << "skipped group";
        Canvas dst2(8, 1, 0xFFFF);
        blitAlphaKeyed(dst2.origin(), dst2.pitch, 0, 0, 8, 1, src.origin(), src.pitch, 0, 0, 0x8000);
        EXPECT_EQ(dst2.at(0, 0), 0xFFFF) << "a multiple of 256 keeps the destination";
        Canvas dst3(8, 1, 0xFFFF);
        blitHalf(dst3.origin(), dst3.pitch, 0, 0, 8, 1, src.origin(), src.pitch, 0, 0);
        EXPECT_EQ(dst3.at(0, 0), 0xF7DE) << "50 % of the destination with itself drops the low bits";
        EXPECT_EQ(dst3.at(5, 0), 0xFFFF);
    });
}

TEST(BlitFill, WidthsOfTheFastAndExactFills) {
    // x1 and x2 are inclusive and may be swapped; last below first means nothing is filled. The
    // case −5 to 6 shows the order of the steps: clamping leaves 0 to 6, seven columns, and only
    // then is the width cut to four, 0 to 3.
    struct Case {
        int32_t x1, x2;
        bool exact;
        int32_t first, last;
    } cases[] = {
        {10, 15, false, 10, 13}, {15, 10, false, 10, 13}, {10, 12, false, 0, -1},
        {10, 15, true, 10, 15},  {10, 10, true, 10, 10},  {-5, 6, false, 0, 3},
        {36, 50, false, 36, 39}, {-9, -1, true, 0, -1},   {40, 44, true, 0, -1},
    };
    FOR_BOTH_PATHS(for (const Case& c
                        : cases) {
        ClipScope scope(0, 0, 40, 10);
        Canvas dst(40, 10);
        (c.exact ? fillRectExact : fillRect)(dst.origin(), dst.pitch, c.x1, 2, c.x2, 4, 0xABCD);
        for (int y = -1; y <= 10; y++)
            for (int x = -2; x < 42; x++) {
                bool in = x >= c.first && x <= c.last && y >= 2 && y <= 4;
                ASSERT_EQ(dst.at(x, y), in ? 0xABCD : 0) << c.x1 << ".." << c.x2 << " at " << x << ", " << y;
            }
    });
}

TEST(BlitFill, BlendNoiseDarkenAndMosaic) {
    ClipScope scope(0, 0, 16, 8);
    Canvas dst(16, 8, 0xFFFF);
    // Half weight leaves (31 × 128) >> 8 = 15 and (63 × 128) >> 8 = 31, which joins to 0x7BEF.
    fillRectBlend(dst.origin(), dst.pitch, 0, 0, 7, 0, 0x0000, 0x8000);
    EXPECT_EQ(dst.at(0, 0), 0x7BEF);
    fillRectBlend(dst.origin(), dst.pitch, 8, 0, 15, 0, 0x0000, 0);
    EXPECT_EQ(dst.at(8, 0), 0xFFFF);

    // Noise: one C-library draw per pixel, colour where the low byte is below the density.
    srand(7);
    std::vector<bool> hit;
    for (int i = 0; i < 16 * 2; i++)
        hit.push_back((rand() & 255) < 100);
    int following = rand();
    srand(7);
    fillRectNoise(dst.origin(), dst.pitch, 0, 2, 15, 3, 0x1111, 100);
    EXPECT_EQ(rand(), following);
    // i runs along each row from the left, top row first, so this also fixes the order in which
    // the fill visits the pixels.
    for (int i = 0; i < 32; i++)
        EXPECT_EQ(dst.at(i % 16, 2 + i / 16) == 0x1111, hit[i]) << i;
    srand(7);
    int first = rand();
    srand(7);
    fillRectNoise(dst.origin(), dst.pitch, 0, 4, 15, 4, 0x1111, 0);
    EXPECT_EQ(rand(), first) << "density 0 draws no numbers";

    // Darkening by 0x2000 keeps 7/8 of each channel; over the clip rectangle only.
    Canvas screen(640, 480, 0xFFFF);
    // Covers only the left half of the screen, so column 319 must darken and column 320 must not.
    ClipScope wide(0, 0, 320, 480);
    darkenScreen(screen.origin(), screen.pitch, 0x2000);
    // 31 × 7/8 and 63 × 7/8 round down to 27 and 55, which joins to 0xDEFB.
    EXPECT_EQ(screen.at(0, 0), 0xDEFB);
    EXPECT_EQ(screen.at(319, 479), 0xDEFB);
    EXPECT_EQ(screen.at(320, 0), 0xFFFF);
    darkenScreen(screen.origin(), screen.pitch, -0x8000);
    EXPECT_EQ(screen.at(0, 0), 0xDEFB) << "a negative amount changes nothing";
    // An amount above 0x10000 counts as full and leaves black.
    darkenScreen(screen.origin(), screen.pitch, 0x20000);
    EXPECT_EQ(screen.at(5, 5), 0x0000);
}

TEST(BlitFill, MosaicDrawsOnlyBlocksStartingAtOrBeforeX2MinusSize) {
    ClipScope scope(0, 0, 16, 16);
    Canvas dst(16, 16);
    // A gradient gives the two drawn blocks different averages and makes an untouched pixel
    // recognisable.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            dst.at(x, y) = joinRgb(x, 2 * y, (x + y) & 31);
    Canvas before = dst;
    mosaicRect(dst.origin(), dst.pitch, 0, 0, 7, 8, 4);
    // Blocks start at x = 0 only (4 > 7 − 4) and at y = 0 and 4.
    int r = (0 + 1 + 2 + 3) * 4 / 16, g = (0 + 2 + 4 + 6) * 4 / 16, b = 0;
    // Blue sums to 48 over the block, an average of 3. Red and green come to 24 / 16 = 1, rounded
    // down, and 48 / 16 = 3.
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            b += (x + y) & 31;
    EXPECT_EQ(dst.at(0, 0), joinRgb(r, g, b / 16));
    EXPECT_EQ(dst.at(3, 3), dst.at(0, 0));
    EXPECT_EQ(dst.at(0, 4), dst.at(3, 7));
    EXPECT_NE(dst.at(0, 4), dst.at(0, 0));
    EXPECT_EQ(dst.at(4, 0), before.at(4, 0)) << "a block ending on x2 is not drawn";
    // A third block would start at row 8, past y2 − 4 = 4, so it is not drawn.
    EXPECT_EQ(dst.at(0, 8), before.at(0, 8));
    Canvas untouched = dst;
    mosaicRect(dst.origin(), dst.pitch, 0, 0, 15, 15, 0);
    EXPECT_TRUE(dst == untouched);
}

namespace {

// Draws one white line and returns the pixels found, margin included, so that a write outside the
// surface shows up in the result. A set keeps neither the drawing order nor the fact that a pixel
// was drawn twice. The clip rectangle is whatever the caller has set.
std::set<std::pair<int, int>> linePixels(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int width = 40,
                                         int height = 30) {
    Canvas dst(width, height);
    drawLine(dst.origin(), dst.pitch, x1, y1, x2, y2, 0xFFFF);
    std::set<std::pair<int, int>> drawn;
    for (int y = -Canvas::margin; y < height + Canvas::margin; y++)
        for (int x = -Canvas::margin; x < width + Canvas::margin; x++)
            if (dst.at(x, y) == 0xFFFF) drawn.insert({x, y});
    return drawn;
}

} // namespace

TEST(BlitLine, KnownLines) {
    using Pixels = std::set<std::pair<int, int>>;
    ClipScope scope(0, 0, 40, 30);
    EXPECT_EQ(linePixels(5, 5, 5, 5), (Pixels{{5, 5}}));
    EXPECT_EQ(linePixels(5, 5, 6, 5), (Pixels{{5, 5}, {6, 5}})) << "two pixels stay on their row";
    EXPECT_EQ(linePixels(5, 6, 5, 5), (Pixels{{5, 5}, {5, 6}}));
    // The row is the rounded height of the line: at column 2 it is 0.67, already row 1, and at
    // column 5 it is 1.67, row 2. Drawn backwards, the same pixels are expected.
    EXPECT_EQ(linePixels(0, 0, 6, 2), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}));
    EXPECT_EQ(linePixels(6, 2, 0, 0), (Pixels{{6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(linePixels(3, 3, 0, 6), (Pixels{{3, 3}, {2, 4}, {1, 5}, {0, 6}}));
    // Column 0 is four steps from the start, so the line must enter at row 4; restarting it at the
    // border with row 0 would bend it.
    EXPECT_EQ(linePixels(-4, 0, 4, 8), (Pixels{{0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}))
        << "clipped on the left";
    EXPECT_EQ(linePixels(-3, 29, 45, 29).size(), 40u) << "a clipped row spans the clip width";
    EXPECT_TRUE(linePixels(-5, -5, -1, 20).empty());
    EXPECT_TRUE(linePixels(0, 31, 39, 40).empty());
    // x + y is −10 all along this line, so it never enters the clip, although the box around its
    // end points overlaps it.
    EXPECT_TRUE(linePixels(-20, 10, 10, -20).empty()) << "passes outside the corner";
}

// Any line: only pixels inside the clip rectangle, an unbroken 8-connected run, and when it
// needs no clipping, both end points and max(dx, dy) + 1 pixels.
TEST(BlitLine, RandomLinesStayInsideAndConnected) {
    std::mt19937 rng(3);
    auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int trial = 0; trial < 2000; trial++) {
        // The clip lies within the 40×30 canvas of linePixels and is often smaller, so drawing up
        // to the surface's edge instead of the clip's is caught.
        int32_t left = range(0, 5), top = range(0, 5), right = range(30, 40), bottom = range(20, 30);
        ClipScope scope(left, top, right, bottom);
        bool within = trial % 3 == 0; // a third of the lines need no clipping
        int32_t x1 = within ? range(left, right - 1) : range(-30, 70);
        int32_t y1 = within ? range(top, bottom - 1) : range(-30, 60);
        int32_t x2 = within ? range(left, right - 1) : range(-30, 70);
        int32_t y2 = within ? range(top, bottom - 1) : range(-30, 60);
        auto drawn = linePixels(x1, y1, x2, y2);
        for (auto [x, y] : drawn)
            ASSERT_TRUE(x >= clipLeft && x < clipRight && y >= clipTop && y < clipBottom) << x << ", " << y;
        // Worked out from the end points again, because a line from the wide ranges can happen to
        // lie inside as well.
        bool inside = std::min(x1, x2) >= clipLeft && std::max(x1, x2) < clipRight &&
                      std::min(y1, y2) >= clipTop && std::max(y1, y2) < clipBottom;
        if (inside) {
            // One pixel per step along the longer axis, both ends counted: (0, 0) to (6, 2) needs
            // 7.
            ASSERT_EQ(drawn.size(), (size_t)std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1);
            ASSERT_TRUE(drawn.count({x1, y1}) && drawn.count({x2, y2}))
                << x1 << "," << y1 << " " << x2 << "," << y2;
        }
        // Connected: a walk from one pixel reaches all of them through 8-neighbours.
        if (drawn.empty()) continue;
        std::set<std::pair<int, int>> seen{*drawn.begin()};
        std::vector<std::pair<int, int>> todo{*drawn.begin()};
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            todo.pop_back();
            // insert().second is true only for a pixel not seen before, so each goes on the stack
            // once and the walk ends. The centre, u = v = 0, is already in seen.
            for (int v = -1; v <= 1; v++)
                for (int u = -1; u <= 1; u++)
                    if (drawn.count({x + u, y + v}) && seen.insert({x + u, y + v}).second)
                        todo.push_back({x + u, y + v});
        }
        ASSERT_EQ(seen.size(), drawn.size()) << x1 << "," << y1 << " " << x2 << "," << y2;
    }
}

TEST(BlitLine, BlendedLineAndFrame) {
    ClipScope scope(0, 0, 20, 12);
    Canvas dst(20, 12);
    drawLineBlend(dst.origin(), dst.pitch, 0, 0, 3, 0, 0xFFFF, 0x8000);
    EXPECT_EQ(dst.at(0, 0), 0x7BEF);
    EXPECT_EQ(dst.at(3, 0), 0x7BEF);
    drawLineBlend(dst.origin(), dst.pitch, 0, 1, 3, 1, 0xFFFF, 0);
    EXPECT_EQ(dst.at(0, 1), 0);

    Canvas frame(20, 12);
    // The corners come in reversed order and must be sorted to columns 2 to 6 and rows 2 to 5. The
    // member takes no colour; 0x001F, full blue, is expected.
    drawFrame(frame.origin(), frame.pitch, 6, 5, 2, 2);
    int outline = 0;
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 20; x++) {
            // On columns 2 and 6 the whole height counts, elsewhere only the two rows between
            // them; the corners fall under the first branch.
            bool edge = (x == 2 || x == 6) ? (y >= 2 && y <= 5) : (y == 2 || y == 5) && x >= 2 && x <= 6;
            EXPECT_EQ(frame.at(x, y), edge ? 0x001F : 0) << x << ", " << y;
            outline += edge;
        }
    // Two rows of five pixels plus two more on each side: 10 + 4 = 14.
    EXPECT_EQ(outline, 14);

    // Clipped on the left and bottom: those edges are left out, not drawn along the border.
    Canvas clipped(20, 12);
    // The left edge at −3 and the bottom edge at 14 lie outside, so only row 8, from column 0 to
    // 5, and column 5, down to row 11, can be drawn.
    drawFrame(clipped.origin(), clipped.pitch, -3, 8, 5, 14);
    EXPECT_EQ(clipped.at(0, 9), 0) << "no left edge at the clip border";
    EXPECT_EQ(clipped.at(5, 11), 0x001F) << "right edge reaches the last row";
    EXPECT_EQ(clipped.at(2, 11), 0) << "no bottom edge";
    EXPECT_EQ(clipped.at(0, 8), 0x001F) << "top edge from the clip border";
    EXPECT_EQ(clipped.at(5, 8), 0x001F);
}
