// The generated talk font in data/2.bzo: its size, ink in every cell the table uses (and only
// there), the voiced marks in the top-right corner, and the page copies of '!' and '@'.
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "resources/archive.h"
#include "tests/text/text_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace text_test;

// Cells are 16×16 in a sheet 16 cells wide, so cell i lies in column i AND 15 of row i >> 4.
class TalkFont : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string path = std::string(VANTOR_DATA_ROOT) + "/data/2.bzo";
        // The skip returns from SetUp and the test body is not run, but gtest still calls
        // TearDown, which is why font starts as null. Only an archive that does not open skips; a
        // missing or unreadable picture inside it fails the test.
        if (archiveOpen(&archive, path.c_str()) != 0) GTEST_SKIP() << "no generated " << path;
        ASSERT_EQ(archiveLoad(&archive, "2/action/subscene/talkfont.gif"), 0);
        ASSERT_EQ(surfaceFromImage(&font, archive.lastData, archive.lastSize), 0);
    }
    void TearDown() override {
        surfaceRelease(&font);
        archiveClose(&archive);
    }
    // Opaque pixels of the 16×16 cell i; with `corner` only those in its top-right 4×4.
    int ink(int i, bool corner = false) const {
        int count = 0;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                if (!corner || (x >= 12 && y < 4))
                    count += font->pixels[((i >> 4) * 16 + y) * font->pitch + (i & 15) * 16 + x] != 0;
        return count;
    }
    bool sameCells(int a, int b) const {
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                if (font->pixels[((a >> 4) * 16 + y) * font->pitch + (a & 15) * 16 + x] !=
                    font->pixels[((b >> 4) * 16 + y) * font->pitch + (b & 15) * 16 + x])
                    return false;
        return true;
    }
    Archive archive;
    Surface* font = nullptr;
};

TEST_F(TalkFont, HasInkInEveryCellTheTableUsesAndNowhereElse) {
    EXPECT_EQ(font->width, 256);
    // 3552 / 16 gives 222 rows of 16 cells.
    EXPECT_EQ(font->height, 3552);
    std::set<int> used;
    // The plain characters '!' to '~' take cells 1 to 94. The space would be cell 0 and is left
    // out, so the loop below expects that cell to be blank.
    for (int c = 33; c <= 126; c++)
        used.insert(c - 32);
    for (const auto& [c, cells] : tableCells())
        used.insert(cells.begin(), cells.end());
    for (int i = 0; i < glyphCellCount; i++) {
        SCOPED_TRACE(i);
        if (used.count(i)) {
            EXPECT_GE(ink(i), 2);
        } else {
            EXPECT_EQ(ink(i), 0);
        }
    }
    EXPECT_EQ(ink(0), 0) << "the space";
}

TEST_F(TalkFont, MarksSitInTheTopRightCornerAndPageCopiesMatchThePlainCells) {
    for (const GlyphPage& page : glyphPages) {
        if (!page.kanaMarks) continue;
        for (uint8_t mark : {glyphMarkVoiced, glyphMarkSemiVoiced}) {
            int cell = glyphIndex(page.mode, mark);
            EXPECT_GT(ink(cell), 0);
            // Equal counts mean no ink lies outside the corner. A blank cell would pass this as 0
            // == 0, hence the check before it.
            EXPECT_EQ(ink(cell, true), ink(cell)) << "mark of page " << page.mode;
        }
    }
    auto cells = tableCells();
    // U+FF01 and U+FF20 are the full-width '!' and '@'. The first cell listed for each must equal
    // the plain cell pixel for pixel.
    EXPECT_TRUE(sameCells(cells[0xFF01].front(), '!' - 32));
    EXPECT_TRUE(sameCells(cells[0xFF20].front(), '@' - 32));
}

} // namespace
