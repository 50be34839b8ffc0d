// Glyph text: the markup walk, renderGlyphText into the pop-up canvas, and drawText.
#include "graphics/glyph_text.h"
#include "tests/text/text_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace text_test;

// What one walk over a markup yields. The two vectors run in parallel, one entry a glyph, and a
// combining mark has its entry in both.
struct Walked {
    std::vector<int> cells;
    std::vector<bool> combining;
    int silent = 0;
};

// Runs the cursor from byte 0 in mode 0 until glyphNext returns 0, so a page byte before the first
// mark is read in page 0.
Walked walk(const std::string& markup) {
    Walked w;
    GlyphCursor cursor{markup.c_str(), 0};
    GlyphStep step;
    for (;;) {
        int more = glyphNext(&cursor, &step);
        // Added before the end test because the ending call can report bytes too: in "AB!$C" the
        // mark follows the last glyph, and its 3 bytes belong to the sum.
        w.silent += step.silent;
        if (!more) break;
        w.cells.push_back(step.cell);
        w.combining.push_back(step.combining);
    }
    return w;
}

TEST(GlyphMarkup, WalksTextsByTheIndexRules) {
    struct Case {
        const char* name;
        std::string markup;
        std::vector<int> cells;
        int silent;
    };
    // A page byte gives b - 64 + 64 × mode: 0xA6 is 166, so 102 in mode 0 and 102 + 192 = 294 in
    // mode 3. Silent bytes are those that do not move the pen: 3 for a whole mode mark, 1 for a
    // combining mark.
    const std::vector<Case> cases = {
        {"A is cell 33: column 1, row 2", "A", {33}, 0},
        {"a page byte without a mark is in page 0", "\xA6", {102}, 0},
        {"after !$B (mode 3)", "!$B\xA6", {294}, 3},
        {"the last cell of the font", "!$z\xDF", {3551}, 4},
        {"& returns to page 0", "!$B\xA6!$&\xA6", {294, 102}, 6},
        {"$ is mode 1", "!$$\xA6", {166}, 3},
        {"a mode character outside the rule keeps the mode", "!$B\xA6!$#\xA6", {294, 294}, 6},
        {"the byte after a mark is drawn even if it starts a mark", "!$B!$A", {1, 4, 33}, 3},
        {"! not before $ is a glyph", "!A", {1, 33}, 0},
        {"a combining mark draws no cell of its own", "\xB0\xDE", {112, 158}, 1},
        {"a text ending in a mode mark", "AB!$C", {33, 34}, 3},
        {"a cut-off mode mark", "AB!$", {33, 34}, 2},
        {"other bytes by (b - 32) AND 255", "\x0A\x7F\xE0", {234, 95, 192}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walked w = walk(c.markup);
        EXPECT_EQ(w.cells, c.cells);
        EXPECT_EQ(w.silent, c.silent);
    }
    // A second mark in a row is still combining; it does not become a base glyph.
    EXPECT_EQ(walk("\xB0\xDE\xDF").combining, (std::vector<bool>{false, true, true}));
}

TEST(GlyphMarkup, ModeCharacters) {
    const std::vector<std::pair<char, int>> modes = {{'&', 0},  {'$', 1},  {'A', 2},  {'B', 3},
                                                     {'Z', 27}, {'a', 28}, {'z', 53}, {'#', -1}};
    for (auto [c, m] : modes) {
        EXPECT_EQ(glyphModeOfChar(c), m) << c;
        // Only a valid mode has a character to turn back into; −1 stands for none.
        if (m >= 0) {
            EXPECT_EQ(glyphModeChar(m), c);
        }
    }
}

// Parts are numbered by base glyph, so the combining byte does not shift the index of the kana
// after it. Each part repeats the mode mark it needs and can be drawn alone; the longest here
// takes 5 bytes and the terminator.
TEST(GlyphMarkup, PartCutsOneGlyphWithItsMarkAndMode) {
    const std::string markup = "A!$H\xB0\xDE!$K\xA7"; // A, a voiced kana of page H, a kana of page K
    char out[8];
    ASSERT_EQ(glyphTextPart(markup.c_str(), 0, out, sizeof out), 0);
    EXPECT_EQ(std::string(out), "A");
    ASSERT_EQ(glyphTextPart(markup.c_str(), 1, out, sizeof out), 0);
    EXPECT_EQ(std::string(out), "!$H\xB0\xDE");
    ASSERT_EQ(glyphTextPart(markup.c_str(), 2, out, sizeof out), 0);
    EXPECT_EQ(std::string(out), "!$K\xA7");
    // Past the last glyph the call returns 1 and still leaves an empty, terminated string.
    EXPECT_EQ(glyphTextPart(markup.c_str(), 3, out, sizeof out), 1);
    EXPECT_EQ(std::string(out), "");
}

class RenderGlyphText : public ::testing::Test {
  protected:
    CodedPopupSurfaces surfaces;
    // The clip rectangle must span the whole canvas, not just a screen; the destructor of the
    // surfaces sets 640 × 480 again after each test.
    void SetUp() override { setClipRect(1024, 1024); }
};

// The mark stands in the format and the page bytes come from the argument, so the markup has to be
// walked after formatting.
TEST_F(RenderGlyphText, DrawsEachGlyphAtThePenAndCountsSilentBytes) {
    // One mode mark and four other bytes: 3 silent bytes, a banner (7 − 3) × 32 = 128 wide.
    EXPECT_EQ(renderGlyphText(popupCache, popupFont, 0, 64, 0x07E0, "!$B%s", "AB\xA6\xA7"), 3);
    const std::vector<int> expected = {33, 34, 294, 295};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(codedCellAt(popupCache, i * 32, 64), expected[i]) << "glyph " << i;
    EXPECT_EQ(popupCache->pixels[64 * popupCache->pitch + 1], 0x07E0); // tinted; 'A' (33) has x 1 in row 0
    for (int x = 128; x < 1024; x++)
        ASSERT_EQ(popupCache->pixels[64 * popupCache->pitch + x], 0) << x;
}

TEST_F(RenderGlyphText, ClearsUnderGlyphsButNotUnderCombiningMarks) {
    // Fills the area with a colour that neither font nor tint produces, so any pixel left
    // uncleared can be counted.
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 128; x++)
            popupCache->pixels[y * popupCache->pitch + x] = 0x1234;
    // A kana byte of page H with the voiced mark: one cell holds both; "Z" comes next.
    EXPECT_EQ(renderGlyphText(popupCache, popupFont, 0, 0, 0xFFFF,
                              "!$H\xB0\xDE"
                              "Z"),
              4);
    int kana = glyphIndex(glyphModeOfChar('H'), 0xB0), mark = glyphIndex(glyphModeOfChar('H'), 0xDE);
    // Mode 9 gives cells 688 and 734, whose row 0 pixels lie in columns 16 and 30. Clearing again
    // for the mark would wipe column 16.
    EXPECT_EQ(inkColumns(popupCache, 0, 0, 0), (std::set<int>{kana & 31, mark & 31}));
    EXPECT_EQ(codedCellAt(popupCache, 32, 0), 'Z' - 32);
    int stale = 0;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 64; x++)
            stale += popupCache->pixels[y * popupCache->pitch + x] == 0x1234;
    EXPECT_EQ(stale, 0) << "the cells were cleared before drawing";
    EXPECT_EQ(popupCache->pixels[5 * popupCache->pitch + 64], 0x1234) << "only drawn cells are cleared";
}

// All 3 bytes count as silent, so a width taken from the result is (3 − 3) × 32 = 0. The fixture
// releases the surfaces again at its end, so a second release must do no harm.
TEST_F(RenderGlyphText, WithoutSurfacesNothingIsDrawnAndNothingCountsAsDrawn) {
    popupRelease();
    EXPECT_EQ(renderGlyphText(popupCache, popupFont, 0, 0, 0xFFFF, "%s", "ABC"), 3);
}

TEST(DrawText, FormatsAndDrawsPlainCells) {
    // A 256×96 font whose 16×16 cell i has one pixel at (i AND 15, i >> 4).
    const int fontPitch = 272;
    std::vector<uint16_t> font(fontPitch * 96, 0);
    for (int i = 0; i < 95; i++)
        font[((i >> 4) * 16 + (i >> 4)) * fontPitch + (i & 15) * 16 + (i & 15)] = 0xF800;
    const int pitch = 700;
    std::vector<uint16_t> screen(pitch * 480, 0);
    drawText(screen.data(), pitch, 100, 50, font.data(), fontPitch, "%04d", 7);
    // The pixel's place in the cell is the index: '7' is cell 23, with its pixel in row 1, column
    // 7, and 1 × 16 + 7 = 23. No pixel, or more than one, gives −1.
    auto cellAt = [&](int x, int y) { // the cell drawn at (x, y), or −1
        int found = -1, count = 0;
        for (int r = 0; r < 16; r++)
            for (int c = 0; c < 16; c++)
                if (screen[(y + r) * pitch + x + c] != 0) found = r * 16 + c, count++;
        return count == 1 ? found : -1;
    };
    EXPECT_EQ(cellAt(100, 50), '0' - 32);
    EXPECT_EQ(cellAt(116, 50), '0' - 32);
    EXPECT_EQ(cellAt(132, 50), '0' - 32);
    EXPECT_EQ(cellAt(148, 50), '7' - 32);
    int total = 0;
    for (uint16_t p : screen)
        total += p != 0;
    EXPECT_EQ(total, 4) << "exactly four cells drawn";
    // Right-aligned columns; bytes without a plain cell keep their column and draw nothing.
    std::fill(screen.begin(), screen.end(), 0);
    // "%3d" makes two spaces and '5', so the 0x01 byte falls at x = 48 and '~' at x = 64.
    drawText(screen.data(), pitch, 0, 0, font.data(), fontPitch, "%3d\x01%s", 5, "~");
    EXPECT_EQ(cellAt(0, 0), 0); // the space is cell 0
    EXPECT_EQ(cellAt(32, 0), '5' - 32);
    EXPECT_EQ(cellAt(48, 0), -1);
    EXPECT_EQ(cellAt(64, 0), '~' - 32);
}

} // namespace
