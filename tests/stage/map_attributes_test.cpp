// The tile attribute text: commas end numbers, line feeds vanish, fields are cut at 30
// characters, the text ends at its NUL, and only 128 entries exist.
#include <gtest/gtest.h>

#include <string>

#include "stage/tile_map.h"
#include "stage/tile_map_format.h"

namespace {

// Feeds attribute text to the reader and checks which table entries it stores and which it leaves
// alone. Tables are first filled with this marker, so an entry that was not written can be told
// from one that was read as 0. The numbers are hexadecimal. tileAttrRead works on a table of the
// caller's, while tileAttrParse fills the global tileAttr, which its test sets back to 0 at the
// end. The last test sends values through tileAttrWrite and back.
constexpr uint32_t untouched = 0xAAAAAAAA;

struct AttrCase {
    const char* what;
    std::string text;
    std::vector<uint32_t> want; // entries 0, 1, …; the rest stay untouched
};

TEST(TileAttributes, ReadsTheListByItsRules) {
    // Sized for the cut at 30: 29 spaces leave room for the "1" of "12" alone, while 28 spaces let
    // both digits in and give 0x12.
    const std::string spaces29(29, ' ');
    const AttrCase cases[] = {
        {"plain list", "1,2,3f,", {1, 2, 0x3F}},
        {"a last number without its comma is not stored", "1,2,3", {1, 2}},
        {"line feeds vanish, even inside a number", "ff,\n1\n0,\r\n7f,", {0xFF, 0x10, 0x7F}},
        {"empty and digitless fields read 0", ",,zz,", {0, 0, 0}},
        {"the number stops at the first non-digit", "  a,1z2,12 34,", {0xA, 1, 0x12}},
        {"an optional 0x prefix", "0x1f,0X2,0x,", {0x1F, 2, 0}},
        {"long numbers keep their last eight digits", "123456789,", {0x23456789}},
        {"a field is cut after 30 characters", spaces29 + "12," + spaces29.substr(1) + "12,", {1, 0x12}},
        {"line feeds do not count towards the 30", std::string(40, '\n') + "5,", {5}},
        {"nothing but a number", "7", {}},
    };
    for (const AttrCase& c : cases) {
        uint32_t table[8];
        std::fill(std::begin(table), std::end(table), untouched);
        tileAttrRead(c.text.c_str(), table, 8);
        for (size_t i = 0; i < 8; i++)
            EXPECT_EQ(table[i], i < c.want.size() ? c.want[i] : untouched) << c.what << ", entry " << i;
    }
}

TEST(TileAttributes, TheTextEndsAtItsNul) {
    // The literal is split because "\07" in one piece would be a single octal escape, not a NUL
    // followed by a 7. The 6 has no comma before the NUL, so one value is stored.
    const char text[] = "5,6\0"
                        "7,8,";
    uint32_t table[4] = {untouched, untouched, untouched, untouched};
    EXPECT_EQ(tileAttrRead(text, table, 4), 1);
    EXPECT_EQ(table[0], 5u);
    EXPECT_EQ(table[1], untouched);
}

TEST(TileAttributes, ParseFillsTheTableAndIgnoresValuesPastTheLast) {
    std::string text;
    for (int i = 0; i < 130; i++)
        text += std::to_string(i % 10) + ",";
    for (uint32_t& a : tileAttr)
        a = untouched;
    EXPECT_EQ(tileAttrParse(text.c_str()), 0);
    EXPECT_EQ(tileAttr[0], 0u);
    EXPECT_EQ(tileAttr[127], 7u);
    // A shorter file leaves the entries it does not give as they were.
    tileAttrParse("1,1,");
    // Entry 0 goes from 0 to 1, while entry 2 keeps the 2 of the longer text.
    EXPECT_EQ(tileAttr[1], 1u);
    EXPECT_EQ(tileAttr[2], 2u);
    for (uint32_t& a : tileAttr)
        a = 0;
}

TEST(TileAttributes, WrittenTextReadsBackTheSame) {
    uint32_t values[tileCodeCount], back[tileCodeCount] = {};
    // The product wraps at 32 bits and the odd multiplier keeps all values distinct: 1 gives
    // 0x9E3779B1 and 2 gives 0x3C6EF362, so full eight-digit numbers are tried too. Entry 0 is 0,
    // hence the "0," at the start.
    for (int i = 0; i < tileCodeCount; i++)
        values[i] = (uint32_t)(i * 2654435761u);
    std::string text = tileAttrWrite(values, tileCodeCount);
    EXPECT_EQ(tileAttrRead(text.c_str(), back, tileCodeCount), tileCodeCount);
    EXPECT_TRUE(std::equal(std::begin(values), std::end(values), std::begin(back)));
    EXPECT_EQ(text.substr(0, 2), "0,");
}

} // namespace
