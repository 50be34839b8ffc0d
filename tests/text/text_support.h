// Test support for the text tests: a pop-up font whose cells say their own index, reading cells
// back from a canvas, and the glyph table as a map from cells to characters.
#pragma once
#include "graphics/clip.h"
#include "graphics/glyph_table.h"
#include "graphics/surface.h"
#include "stage/popup.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace text_test {

// The 32×32 cell i of a coded font carries three pixels that spell its index: x = i AND 31 in
// row 0, x = (i >> 5) AND 31 in row 1, x = i >> 10 in row 2.
inline void codeCell(uint16_t* pixels, int pitch, int i) {
    int x = (i & 15) * 32, y = (i >> 4) * 32;
    pixels[(y + 0) * pitch + x + (i & 31)] = 0xFFFF;
    pixels[(y + 1) * pitch + x + ((i >> 5) & 31)] = 0xFFFF;
    pixels[(y + 2) * pitch + x + (i >> 10)] = 0xFFFF;
}

// The columns set in one row of the 32×32 area at (x, y) of a surface.
inline std::set<int> inkColumns(const Surface* s, int x, int y, int row) {
    std::set<int> columns;
    for (int c = 0; c < 32; c++)
        if (s->pixels[(size_t)(y + row) * s->pitch + x + c] != 0) columns.insert(c);
    return columns;
}

// The index a coded cell drawn at (x, y) spells, or −1 when the area is not one coded cell.
inline int codedCellAt(const Surface* s, int x, int y) {
    std::set<int> r0 = inkColumns(s, x, y, 0), r1 = inkColumns(s, x, y, 1), r2 = inkColumns(s, x, y, 2);
    if (r0.size() != 1 || r1.size() != 1 || r2.size() != 1) return -1;
    return *r0.begin() | *r1.begin() << 5 | *r2.begin() << 10;
}

// popupFont made of coded cells and an empty popupCache, released at the end of the scope.
struct CodedPopupSurfaces {
    CodedPopupSurfaces() {
        EXPECT_EQ(surfaceCreate(&popupFont, 512, 7104), 0);
        EXPECT_EQ(surfaceCreate(&popupCache, 1024, 1024), 0);
        for (int i = 0; i < glyphCellCount; i++)
            codeCell(popupFont->pixels, popupFont->pitch, i);
        popupClear();
    }
    ~CodedPopupSurfaces() {
        popupRelease();
        setClipRect(640, 480);
    }
};

// Every character of the table with the cells that draw it.
inline std::map<uint32_t, std::vector<int>> tableCells() {
    std::map<uint32_t, std::vector<int>> cells;
    for (const GlyphPage& page : glyphPages) {
        std::string_view text(page.cells);
        size_t at = 0;
        for (int b = glyphPageFirst; at < text.size(); b++)
            cells[utf8Next(text, &at)].push_back(glyphIndex(page.mode, (uint8_t)b));
        if (page.kanaMarks) {
            cells[glyphVoicedCodepoint].push_back(glyphIndex(page.mode, glyphMarkVoiced));
            cells[glyphSemiVoicedCodepoint].push_back(glyphIndex(page.mode, glyphMarkSemiVoiced));
        }
    }
    return cells;
}

inline std::string utf8Of(uint32_t c) {
    std::string s;
    if (c < 0x80)
        s += (char)c;
    else if (c < 0x800)
        s += (char)(0xC0 | c >> 6), s += (char)(0x80 | (c & 63));
    else if (c < 0x10000)
        s += (char)(0xE0 | c >> 12), s += (char)(0x80 | ((c >> 6) & 63)), s += (char)(0x80 | (c & 63));
    else
        s += (char)(0xF0 | c >> 18), s += (char)(0x80 | ((c >> 12) & 63)),
            s += (char)(0x80 | ((c >> 6) & 63)), s += (char)(0x80 | (c & 63));
    return s;
}

// Encodes a text from mode 0 without options; fails the test when it does not encode.
inline std::string encoded(const std::string& text, unsigned flags = 0) {
    int mode = 0;
    std::string out;
    GlyphEncodeResult result;
    EXPECT_EQ(glyphEncodeString(text, flags, &mode, &out, &result), 0) << glyphEncodeDescribe(result, text);
    return out;
}

} // namespace text_test
