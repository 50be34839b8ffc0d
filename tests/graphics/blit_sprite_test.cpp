// Stretching, the rotation mapping, the fixed-cell members and the whole-screen copies.
#include "blit_support.h"

#include "graphics/blit_cells.h"
#include "graphics/blit_rotate.h"
#include "graphics/blit_screen.h"
#include "graphics/blit_stretch.h"
#include "shell/sine.h"

#include <cstdlib>

namespace {

// Every value is at least 1, so no pixel counts as transparent unless a test zeroes it. Up to 100
// columns, values don't repeat between rows: in an 8×8 picture (7, 7) holds 708.
Canvas numbered(int w, int h) {
    Canvas c(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            c.at(x, y) = (uint16_t)(1 + x + 100 * y);
    return c;
}

} // namespace

TEST(BlitStretch, NearestNeighbourSteps) {
    ClipScope scope(0, 0, 32, 32);
    Canvas src = numbered(8, 8);
    Canvas grown(32, 32);
    // Eight source pixels over 16 give a step of 0.5, so offsets 0 and 1 both read source 0, and
    // offset 15 reads source 7.
    blitStretch(grown.origin(), grown.pitch, 2, 3, 16, 16, src.origin(), src.pitch, 8, 8);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            ASSERT_EQ(grown.at(2 + x, 3 + y), src.at(x / 2, y / 2)) << x << ", " << y;
    // The picture fills columns 2 to 17, so columns 1 and 18 are its immediate neighbours and
    // catch a span that is one pixel too wide.
    EXPECT_EQ(grown.at(1, 3), 0);
    EXPECT_EQ(grown.at(18, 3), 0);

    Canvas shrunk(32, 32);
    // Across, the step is 8/4 = 2, so columns 0, 2, 4 and 6 are read. Down, 8/3 isn't whole, and
    // the fraction is dropped only when a row is picked, not from the step.
    blitStretch(shrunk.origin(), shrunk.pitch, 0, 0, 4, 3, src.origin(), src.pitch, 8, 8);
    // stepY = (8 << 16) / 3 = 0x2AAAA: rows 0, 2, 5.
    EXPECT_EQ(shrunk.at(3, 0), src.at(6, 0));
    EXPECT_EQ(shrunk.at(1, 1), src.at(2, 2));
    EXPECT_EQ(shrunk.at(0, 2), src.at(0, 5));
    EXPECT_EQ(shrunk.at(4, 0), 0);
}

TEST(BlitStretch, ClippingMovesTheSourceStartAndSkipsTransparentPixels) {
    ClipScope scope(0, 0, 32, 32);
    Canvas src = numbered(4, 4);
    // Source row 1 feeds destination rows 2 and 3, and column 3 is the last one visible after the
    // cut, so this hole shows up at (4, 2).
    src.at(3, 1) = 0;
    Canvas dst(32, 32, 0x5555);
    // 4 source columns over 8: cut 3 on the left starts the source at 3·4/8 = 1, then steps 0.5.
    blitStretch(dst.origin(), dst.pitch, -3, 0, 8, 8, src.origin(), src.pitch, 4, 4);
    // The cut start is truncated to a whole source pixel, so the positions are 1, 1.5, 2, 2.5 and
    // 3. Stretching first and cutting afterwards would give 1, 2, 2, 3, 3 instead, so the clipped
    // picture isn't an exact crop of the unclipped one.
    const int columns[] = {1, 1, 2, 2, 3};
    for (int x = 0; x < 5; x++)
        EXPECT_EQ(dst.at(x, 0), src.at(columns[x], 0)) << x;
    EXPECT_EQ(dst.at(5, 0), 0x5555);
    EXPECT_EQ(dst.at(4, 2), 0x5555) << "transparent source pixel";
    // The step is the source size divided by the destination size, so an empty width must be
    // turned away before that division. The copy also holds the guard margin, so the comparison
    // covers writes outside the picture too.
    Canvas untouched = dst;
    blitStretch(dst.origin(), dst.pitch, 0, 0, 0, 8, src.origin(), src.pitch, 4, 4);
    blitStretch(dst.origin(), dst.pitch, 0, 0, 8, -1, src.origin(), src.pitch, 4, 4);
    EXPECT_TRUE(dst == untouched);
}

TEST(BlitStretch, WholeScreenAndTintedCells) {
    Canvas screen(640, 480);
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            screen.at(x, y) = (uint16_t)(1 + (x ^ y * 7));
    Canvas half(640, 480);
    // No ClipScope is alive here, so the call uses the global clip rectangle as it stands; a
    // finished ClipScope leaves it at 640×480.
    blitStretchScreen(half.origin(), half.pitch, 0, 0, 320, 240, screen.origin(), screen.pitch);
    EXPECT_EQ(half.at(10, 20), screen.at(20, 40));
    EXPECT_EQ(half.at(319, 239), screen.at(638, 478));
    EXPECT_EQ(half.at(320, 0), 0);

    // A glyph cell at (16, 0) of a sheet with one lit pixel at (4, 6) of the cell.
    Canvas sheet(64, 16);
    sheet.at(16 + 4, 6) = 0x1234;
    // These globals outlive the test. The checks up to the restore are all EXPECT, because a
    // failing ASSERT would return from the test and leave the changed values behind.
    int32_t sizeBefore = talkGlyphSize;
    uint16_t colourBefore = talkColour;
    talkColour = 0xF800;
    for (int32_t size : {32, 8, 0}) {
        talkGlyphSize = size;
        Canvas canvas(64, 64, 0xFFFF);
        ClipScope scope(0, 0, 64, 64);
        blitScaledCell16(canvas.origin(), canvas.pitch, 10, 20, sheet.origin(), sheet.pitch, 16, 0);
        int lit = 0;
        for (uint16_t p : canvas.store)
            lit += p == 0xF800;
        // At size 32 the 16-pixel cell doubles, so the lit pixel becomes a 2×2 block from (8, 12).
        // At size 8 every second pixel is read, and (4, 6) is hit once, at (2, 3). Size 0 draws
        // nothing.
        EXPECT_EQ(lit, size == 32 ? 4 : size == 8 ? 1 : 0) << size;
        if (size == 32) {
            EXPECT_EQ(canvas.at(10 + 8, 20 + 12), 0xF800);
        } else if (size == 8) {
            EXPECT_EQ(canvas.at(10 + 2, 20 + 3), 0xF800);
        }
    }
    talkGlyphSize = sizeBefore;
    talkColour = colourBefore;
}

namespace {

// A 16×16 sprite: top row red, left column blue, the rest green.
Canvas markedSprite() {
    Canvas c(16, 16, 0x07E0);
    for (int y = 0; y < 16; y++)
        c.at(0, y) = 0x001F;
    // Written after the blue column so that the corner (0, 0) ends up red. The angle 128 check
    // needs all 16 pixels of the row to be red.
    for (int x = 0; x < 16; x++)
        c.at(x, 0) = 0xF800;
    return c;
}

} // namespace

TEST(BlitRotate, TheMappingIsARotationWithAReflection) {
    // Each test that rotates builds the table first, so none of them relies on another having run
    // before it.
    sinTableBuild();
    ClipScope scope(0, 0, 64, 64);
    const Canvas sprite = markedSprite();
    struct Case {
        // A full turn is 512 units, so the cases are a quarter turn apart.
        int32_t angle;
        int ux, uy; // destination offset of source (0, 0), source x grows along (ax, ay), y along (bx, by)
        int ax, ay, bx, by;
    } cases[] = {
        {0, -8, 8, 1, 0, 0, -1},   // upside down
        {128, -8, -8, 0, 1, 1, 0}, // the top row on the left side
        {256, 8, -8, -1, 0, 0, 1}, // mirrored left to right
        {384, 8, 8, 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        Canvas dst(64, 64);
        blitRotate(dst.origin(), dst.pitch, 32, 32, sprite.origin(), sprite.pitch, 0, 0, 16, c.angle);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) {
                // At angle 0, source (3, 2) gives u = -8 + 3 = -5 and v = 8 - 2 = 6, which is
                // destination (27, 38). The rows therefore run from v = -7 to 8, one lower than a
                // box centred on -8 to 7.
                int u = c.ux + c.ax * x + c.bx * y, v = c.uy + c.ay * x + c.by * y;
                ASSERT_EQ(dst.at(32 + u, 32 + v), sprite.at(x, y))
                    << "angle " << c.angle << " source " << x << ", " << y;
            }
        // The sprite has no zero pixel, so all 16 × 16 must appear. As each was already found in
        // its place, a total of 256 over the whole store, margins included, rules out stray
        // pixels.
        int drawn = 0;
        for (uint16_t p : dst.store)
            drawn += p != 0;
        EXPECT_EQ(drawn, 256) << "angle " << c.angle;
    }
    // Angle 128: the red row is the left-most drawn column.
    Canvas dst(64, 64);
    blitRotate(dst.origin(), dst.pitch, 32, 32, sprite.origin(), sprite.pitch, 0, 0, 16, 128);
    for (int v = -8; v < 8; v++)
        EXPECT_EQ(dst.at(24, 32 + v), 0xF800);
    EXPECT_EQ(dst.at(23, 32), 0);
}

TEST(BlitRotate, ScaleAndRectangles) {
    sinTableBuild();
    ClipScope scope(0, 0, 64, 64);
    const Canvas sprite = markedSprite();
    Canvas doubled(64, 64);
    // The scale is 16.16 fixed point, so 0x20000 is 2.0 and each destination step moves half a
    // source pixel. Halves round down: v = 15 gives 8 + floor(-7.5) = 0, the same source row as v
    // = 16.
    blitScale(doubled.origin(), doubled.pitch, 32, 32, sprite.origin(), sprite.pitch, 0, 0, 16, 0x20000);
    // Twice the size, upside down: source (x, y) covers columns 2x − 16, 2x − 15 and rows 16 − 2y,
    // 15 − 2y around the centre.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            for (int k = 0; k < 4; k++)
                ASSERT_EQ(doubled.at(32 + 2 * x - 16 + (k & 1), 32 + 16 - 2 * y - (k >> 1)), sprite.at(x, y));
    // Both calls draw on one canvas, so a single comparison with an empty one covers the two
    // members.
    Canvas none(64, 64);
    blitScale(none.origin(), none.pitch, 32, 32, sprite.origin(), sprite.pitch, 0, 0, 16, 3);
    blitRotateScale(none.origin(), none.pitch, 32, 32, sprite.origin(), sprite.pitch, 0, 0, 16, 3, 0);
    EXPECT_TRUE(none == Canvas(64, 64)) << "a scale below 4 draws nothing";

    Canvas rect(64, 64);
    // Width and height differ, so each axis must use its own half size: 8 across and 4 down.
    // Source row 0 lands on row 36 and row 7 on row 29.
    blitRotateRect(rect.origin(), rect.pitch, 32, 32, sprite.origin(), sprite.pitch, 0, 0, 16, 8, 0);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 16; x++)
            ASSERT_EQ(rect.at(32 - 8 + x, 32 + 4 - y), sprite.at(x, y));
}

TEST(BlitCells, FixedCellsDrawTheirCell) {
    sinTableBuild();
    std::mt19937 rng(8);
    Canvas sheet(512, 256);
    fillRandom(sheet, rng, 30);
    ClipScope scope(0, 0, 100, 100);

    Canvas glow(100, 100, 0x0841);
    blitGlowCell(glow.origin(), glow.pitch, 50, 40, sheet.origin(), sheet.pitch, 32, 0x10000);
    Canvas glowWant(100, 100, 0x0841);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            Rgb s = channels(sheet.at(32 + x, 240 + y)), d = channels(0x0841);
            // Each channel is added and held at its maximum: red 31 over the background's 1 stays
            // 31 and doesn't spill into the next field. A zero source pixel adds nothing, so it
            // needs no separate case.
            glowWant.at(42 + x, 32 + y) =
                joinRgb(std::min(31, s.r + d.r), std::min(63, s.g + d.g), std::min(31, s.b + d.b));
        }
    EXPECT_TRUE(glow == glowWant);

    Canvas dot(100, 100, 0x0841), dotWant(100, 100, 0x0841);
    // Unlike the glow cell, which is centred on its point, the dot has its top left corner at (7,
    // 9).
    blitDot2(dot.origin(), dot.pitch, 7, 9, sheet.origin(), sheet.pitch, 100);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 2; x++) {
            uint16_t s = sheet.at(100 + x, 38 + y);
            Rgb a = channels(s), d = channels(0x0841);
            if (s != 0)
                dotWant.at(7 + x, 9 + y) =
                    joinRgb(std::min(31, a.r + d.r), std::min(63, a.g + d.g), std::min(31, a.b + d.b));
        }
    EXPECT_TRUE(dot == dotWant);

    Canvas cell(100, 100, 0xFFFF), cellWant(100, 100, 0xFFFF);
    blitAlphaCell64(cell.origin(), cell.pitch, 40, 50, sheet.origin(), sheet.pitch, 0x8000);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            uint16_t s = sheet.at(448 + x, 128 + y);
            bool groupZero = true;
            // Masking with ~3 finds the start of the group of four: x = 6 looks at columns 4 to 7.
            for (int k = x & ~3; k < (x & ~3) + 4; k++)
                groupZero = groupZero && sheet.at(448 + k, 128 + y) == 0;
            if (groupZero) continue;
            // A transparent pixel in a mixed group is given the background's own colour, so the
            // blend leaves it unchanged: (31 * 128 + 31 * 128) >> 8 = 31. A black channel over
            // white gives 3968 >> 8 = 15.
            Rgb a = channels(s ? s : 0xFFFF);
            cellWant.at(8 + x, 18 + y) = joinRgb((a.r * 128 + 31 * 128) >> 8, (a.g * 128 + 63 * 128) >> 8,
                                                 (a.b * 128 + 31 * 128) >> 8);
        }
    EXPECT_TRUE(cell == cellWant);
}

TEST(BlitCells, ShadowStripStartsAtColumn482) {
    Canvas strip(8, 32);
    strip.at(2, 0) = 0x1234;
    strip.at(0, 5) = 0x0001;
    Canvas dst(640, 480);
    {
        // The destructor writes the 640×480 default rather than the earlier values, so scopes
        // follow one another and are never nested.
        ClipScope scope(0, 0, 640, 480);
        blitShadowStrip(dst.origin(), dst.pitch, 100, 6, strip.origin(), strip.pitch, 2);
    }
    // Source 0x1234 only marks the pixel as opaque; what is drawn is the fixed shade 0x2104.
    // Below, source 0x0001 gives the same shade.
    EXPECT_EQ(dst.at(482, 100), 0x2104);
    EXPECT_EQ(dst.at(480, 105), 0) << "the strip is read from sx = 2";
    int shaded = 0;
    for (uint16_t p : dst.store)
        shaded += p != 0;
    EXPECT_EQ(shaded, 1);
    Canvas narrow(640, 480);
    // The right edge is exclusive: 482 hides column 482 and 483 shows it. The canvas is kept
    // between the passes, so the narrower clip must come first, while the pixel is still expected
    // to be 0.
    for (int32_t right : {482, 483}) {
        ClipScope scope(0, 0, right, 480);
        blitShadowStrip(narrow.origin(), narrow.pitch, 100, 6, strip.origin(), strip.pitch, 0);
        EXPECT_EQ(narrow.at(482, 105), right == 483 ? 0x2104 : 0) << "clipRight " << right;
        EXPECT_EQ(narrow.at(484, 100), 0);
    }
}

TEST(BlitCells, RotatedCellsMatchTheGeneralMembers) {
    sinTableBuild();
    std::mt19937 rng(21);
    // The height is exactly what the strip check needs, as it reads 64 rows from row 1920.
    Canvas sheet(256, 1984);
    fillRandom(sheet, rng, 30);
    ClipScope scope(0, 0, 200, 200);
    for (int32_t angle : {0, 37, 128, 300}) {
        Canvas a(200, 200, 0x1082), b(200, 200, 0x1082);
        blitRotateScaleAddCell(a.origin(), a.pitch, 90, 100, sheet.origin(), sheet.pitch, 0x12000, angle,
                               0xC000);
        // The general member is told the source square that the fixed cell has built in: 128
        // pixels a side from (128, 384). The scale 0x12000 is 1.125.
        blitRotateScaleAdd(b.origin(), b.pitch, 90, 100, sheet.origin(), sheet.pitch, 128, 384, 128, 0x12000,
                           angle, 0xC000);
        EXPECT_TRUE(a == b) << angle;

        // Of the four angles, only 0 and 128 get past this line, as 37 & 127 is 37 and 300 & 127
        // is 44.
        if (angle & 127) continue; // at other angles the corners of the square stick out of the smaller box
        Canvas c(200, 200, 0x1082), d(200, 200, 0x1082);
        blitRotateAlphaLong(c.origin(), c.pitch, 100, 100, sheet.origin(), sheet.pitch, 40, 0, 48, angle,
                            0x9000);
        blitRotateAlpha(d.origin(), d.pitch, 100, 100, sheet.origin(), sheet.pitch, 40, 48, angle, 0x9000);
        EXPECT_TRUE(c == d) << "the larger radius only adds empty box " << angle;
    }
    // The 4×64 strip at angle 0 and the 64×48 cell at angle 0 come out upside down.
    Canvas strip(200, 200), cell(200, 200);
    // Drawn on black at full strength, both adding and blending give back the source colour, and
    // transparent pixels leave 0. The sheet can therefore be compared directly, holes included.
    blitRotateAddStrip(strip.origin(), strip.pitch, 50, 60, sheet.origin(), sheet.pitch, 12, 0, 0x10000);
    blitRotateAlphaCell(cell.origin(), cell.pitch, 100, 100, sheet.origin(), sheet.pitch, 20, 30, 0, 0x10000);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 4; x++)
            ASSERT_EQ(strip.at(50 - 2 + x, 60 + 32 - y), sheet.at(12 + x, 1920 + y));
    for (int y = 0; y < 48; y++)
        for (int x = 0; x < 64; x++)
            ASSERT_EQ(cell.at(100 - 32 + x, 100 + 24 - y), sheet.at(20 + x, 30 + y));
}

TEST(BlitScreen, FlippedMirroredAndColumns) {
    Canvas screen(640, 480);
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            screen.at(x, y) = (uint16_t)((x * 37 + y * 11) % 5 ? 1 + x + y * 640 : 0);
    // The body declares its own scope and canvas, so the second path starts from a fresh picture.
    // The clip width of 638 holds 159 whole groups of four, which is 636 columns.
    FOR_BOTH_PATHS({
        ClipScope scope(0, 0, 638, 480);
        Canvas flipped(640, 480, 0x4444);
        blitScreenFlipV(flipped.origin(), flipped.pitch, screen.origin(), screen.pitch);
        for (int y = 0; y < 480; y += 7)
            for (int x = 0; x < 640; x++) {
                // The pixel is read back from the canvas, not computed again, because the 16-bit
                // cast can wrap to 0: at (255, 102) the sum is 65536, which then counts as
                // transparent.
                uint16_t s = screen.at(x, 479 - y);
                uint16_t want = x < 636 && s != 0 ? s : 0x4444; // clip width 638 cut to 636
                ASSERT_EQ(flipped.at(x, y), want) << x << ", " << y;
            }
    });
    {
        ClipScope scope(0, 0, 640, 480);
        Canvas mirrored(640, 480, 0x4444);
        blitScreenMirror(mirrored.origin(), mirrored.pitch, screen.origin(), screen.pitch);
        for (int y = 0; y < 480; y += 5)
            for (int x = 0; x < 640; x++) {
                // Column 0 shows source column 639. A full width of 640 is a multiple of four, so
                // no columns are cut at the right here.
                uint16_t s = screen.at(639 - x, y);
                ASSERT_EQ(mirrored.at(x, y), s != 0 ? s : 0x4444);
            }
    }
    // Larger than the screen so that the reference can read a source pixel even where nothing is
    // drawn: the loops below reach columns 20 to 69 and rows 15 to 494.
    Canvas tall(700, 500);
    for (int y = 0; y < 500; y++)
        for (int x = 0; x < 700; x++)
            tall.at(x, y) = (uint16_t)(x % 3 ? 1 + x + y : 0);
    ClipScope scope(0, 10, 640, 470);
    Canvas columns(640, 480, 0x4444), keyed(640, 480, 0x4444);
    // Fifty columns from 600 would end at 650, so the clip leaves 40. The source row is 15 + y
    // counted from the top of the screen, not of the clip: the first visible row, 10, reads row
    // 25.
    blitColumns(columns.origin(), columns.pitch, 600, 50, tall.origin(), tall.pitch, 30, 15);
    blitColumnsKeyed(keyed.origin(), keyed.pitch, 600, 50, tall.origin(), tall.pitch, 30, 15);
    for (int y = 0; y < 480; y++)
        for (int x = 590; x < 640; x++) {
            bool in = x >= 600 && y >= 10 && y < 470;
            uint16_t s = tall.at(30 + x - 600, 15 + y);
            ASSERT_EQ(columns.at(x, y), in ? s : 0x4444) << x << ", " << y;
            // Source columns divisible by 3 are zero, which separates the two members: at x = 600
            // column 30 is read, so the plain copy writes 0 and the keyed one keeps 0x4444.
            ASSERT_EQ(keyed.at(x, y), in && s != 0 ? s : 0x4444) << x << ", " << y;
        }
}

TEST(BlitScreen, DissolveDrawsOneNumberPerOpaqueSourcePixel) {
    Canvas src(256, 128);
    int opaque = 0;
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 256; x++)
            if ((x + y) % 3 == 0) {
                src.at(x, y) = 0x7777;
                // Only rows 40 to 103 count, the 64-row band the calls below draw. That makes 5461
                // opaque pixels.
                opaque += y >= 40 && y < 104;
            }
    ClipScope scope(0, 0, 640, 480);
    Canvas all(640, 480);
    blitDissolve(all.origin(), all.pitch, src.origin(), src.pitch, 40, 256);
    // The 256×64 band is centred on the screen: (640 - 256) / 2 = 192 and (480 - 64) / 2 = 208.
    EXPECT_EQ(all.at(192, 208 + 2), 0x7777) << "source (0, 42)";
    EXPECT_EQ(all.at(193, 208), 0);
    // The same seed is run twice: first by hand, one number per opaque pixel, to learn which
    // number comes next, then through the blitter.
    srand(11);
    for (int i = 0; i < opaque; i++)
        rand();
    int following = rand();
    srand(11);
    Canvas some(640, 480);
    blitDissolve(some.origin(), some.pitch, src.origin(), src.pitch, 40, 128);
    // Must directly follow the blit, as any other draw would shift the sequence. A number spent on
    // a transparent pixel, or skipped for an opaque one, would leave the generator at a different
    // place.
    EXPECT_EQ(rand(), following);
    int drawn = 0;
    for (uint16_t p : some.store)
        drawn += p != 0;
    // Level 128 of 256 should keep about half of the pixels, near 2730; the bounds of 1820 and
    // 3640 leave room for chance.
    EXPECT_GT(drawn, opaque / 3);
    EXPECT_LT(drawn, opaque * 2 / 3);
    Canvas none(640, 480);
    blitDissolve(none.origin(), none.pitch, src.origin(), src.pitch, 40, 0);
    EXPECT_TRUE(none == Canvas(640, 480));
}
