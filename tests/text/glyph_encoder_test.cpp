// The UTF-8 → glyph markup encoder: every character of the table comes back as its own cell,
// mode marks appear only where a page changes, and texts it cannot draw are refused clearly.
#include "graphics/glyph_text.h"
#include "stage/popup_texts.h"
#include "tests/text/text_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace text_test;

// The cells a markup draws, combining marks included, in order.
std::vector<int> cellsOf(const std::string& markup) {
    std::vector<int> cells;
    GlyphCursor cursor{markup.c_str(), 0};
    GlyphStep step;
    while (glyphNext(&cursor, &step))
        cells.push_back(step.cell);
    return cells;
}

// Glyphs that take a cell of their own (combining marks do not).
int glyphCount(const std::string& markup) {
    GlyphCursor cursor{markup.c_str(), 0};
    GlyphStep step;
    int glyphs = 0;
    while (glyphNext(&cursor, &step))
        glyphs += !step.combining;
    return glyphs;
}

bool drawsCharacter(const std::map<uint32_t, std::vector<int>>& table, uint32_t c, int cell) {
    auto it = table.find(c);
    if (it == table.end()) return false;
    for (int own : it->second)
        if (own == cell) return true;
    return false;
}

// Every character of the table, alone and between characters of other pages, walks back to a
// cell that the table gives that character; so does every composed kana, as base and mark.
TEST(GlyphEncoder, EveryTableCharacterWalksBackToItsCell) {
    auto table = tableCells();
    int checked = 0;
    for (const auto& [c, cells] : table) {
        if (c == glyphVoicedCodepoint || c == glyphSemiVoicedCodepoint) continue;
        for (const std::string& before : {std::string(), std::string("A"), utf8Of(U'あ'), utf8Of(U'É')}) {
            std::string text = before + utf8Of(c) + "z";
            SCOPED_TRACE(text);
            std::vector<int> walked = cellsOf(encoded(text));
            size_t first = before.empty() ? 0 : 1;
            ASSERT_EQ(walked.size(), first + 2);
            EXPECT_TRUE(drawsCharacter(table, c, walked[first])) << "U+" << std::hex << c;
            EXPECT_EQ(walked[first + 1], 'z' - 32);
        }
        checked++;
    }
    for (const GlyphCompose& compose : glyphComposed) {
        std::string_view composed(compose.composed), bases(compose.bases);
        for (size_t at = 0, baseAt = 0; at < composed.size();) {
            uint32_t c = utf8Next(composed, &at), base = utf8Next(bases, &baseAt);
            SCOPED_TRACE(utf8Of(c));
            std::vector<int> walked = cellsOf(encoded(utf8Of(c)));
            ASSERT_EQ(walked.size(), 2u);
            EXPECT_TRUE(drawsCharacter(table, base, walked[0]));
            uint32_t mark = compose.mark == glyphMarkVoiced ? glyphVoicedCodepoint : glyphSemiVoicedCodepoint;
            EXPECT_TRUE(drawsCharacter(table, mark, walked[1]));
            // The decomposed spelling (base + combining mark) gives the same markup.
            EXPECT_EQ(encoded(utf8Of(base) + utf8Of(mark)), encoded(utf8Of(c)));
            checked++;
        }
    }
    for (uint32_t c = 0x20; c <= 0x7E; c++)
        EXPECT_EQ(cellsOf(encoded(utf8Of(c))), std::vector<int>{(int)c - 32}) << (char)c;
    EXPECT_GT(checked, 300);
}

TEST(GlyphEncoder, WritesModeMarksOnlyWherePagesChange) {
    struct Case {
        const char* name;
        const char* text;
        std::string markup;
    };
    const std::string h = "!$H", k = "!$K", l = "!$L";
    const std::vector<Case> cases = {
        {"plain text stays plain", "Hit 100!", "Hit 100!"},
        {"page 0 needs no mark", "★ A ★", "\xAA A \xAA"},
        {"one mark for a run of one page", "あい", h + "\xA7\xA9"},
        {"plain bytes keep the page", "あ いA",
         h + "\xA7 \xA9"
             "A"},
        {"a page change", "アあ", k + "\xA7" + h + "\xA7"},
        {"a voiced kana: base and mark", "が", h + "\xB0\xDE"},
        {"a character in two pages stays in the page in force", "「ー」", "!$J\xA8\xAF\xA9"},
        {"back to page 0", "é★", l + "\xAF!$&\xAA"},
        {"'!' before '$' takes its page cell", "!$5", "\xA6$5"},
        {"full-width ASCII and the ideographic space", "ＡＢ　１", "AB 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encoded(c.text), c.markup);
    }
}

TEST(GlyphEncoder, TalkScriptsNeverSeeCommandsInTheirText) {
    // '!' and '@' are commands of the talk scripts: they take their page cells; line feeds stay,
    // carriage returns go.
    EXPECT_EQ(encoded("Wait!\r\nNo@", GlyphEncodeTalk), "Wait\xA6\nNo\xA7");
    std::string line = encoded("まって!", GlyphEncodeTalk);
    EXPECT_EQ(line.find('@'), std::string::npos);
    EXPECT_EQ(cellsOf(line).back(), glyphIndex(0, 0xA6)) << "the page copy of '!'";
    // The mode runs on from one piece of a script to the next.
    int mode = 0;
    std::string out;
    GlyphEncodeResult result;
    ASSERT_EQ(glyphEncodeString("あ", GlyphEncodeTalk, &mode, &out, &result), 0);
    EXPECT_EQ(mode, glyphModeOfChar('H'));
    ASSERT_EQ(glyphEncodeString("い", GlyphEncodeTalk, &mode, &out, &result), 0);
    EXPECT_EQ(out, "!$H\xA7\xA9");
}

TEST(GlyphEncoder, RefusesWhatTheFontCannotDraw) {
    struct Case {
        const char* text;
        unsigned flags;
        GlyphEncodeStatus status;
        uint32_t codepoint;
        const char* description;
    };
    const std::vector<Case> cases = {
        {"ok\nsnow 雪", GlyphEncodeTalk, GlyphEncodeUnknownCharacter, 0x96EA,
         "line 2: the character U+96EA '雪' has no cell in the talk font"},
        {"line\nbreak", 0, GlyphEncodeUnknownCharacter, '\n',
         "line 1: the control character U+000A has no cell in the talk font"},
        {"tab\there", GlyphEncodeTalk, GlyphEncodeUnknownCharacter, '\t', "U+0009"},
        {"bad \xFF byte", 0, GlyphEncodeBadUtf8, 0, "line 1: malformed UTF-8 at byte 4"},
        {"\xE3\x82\x99 alone", 0, GlyphEncodeStrayMark, 0, "with no character before it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int mode = 0;
        std::string out;
        GlyphEncodeResult result;
        EXPECT_EQ(glyphEncodeString(c.text, c.flags, &mode, &out, &result), 1);
        EXPECT_EQ(result.status, c.status);
        if (c.codepoint != 0) {
            EXPECT_EQ(result.codepoint, c.codepoint);
        }
        EXPECT_NE(glyphEncodeDescribe(result, c.text).find(c.description), std::string::npos)
            << glyphEncodeDescribe(result, c.text);
        EXPECT_EQ(out, "") << "nothing is appended on failure";
    }
    // A fixed buffer that is too small: refused, and still terminated.
    char small[4];
    int mode = 0;
    GlyphEncodeResult result = glyphEncode("あいう", 0, &mode, small, sizeof small);
    EXPECT_EQ(result.status, GlyphEncodeTooLong);
    EXPECT_EQ(small[3], '\0');
}

// The program's own texts: each is markup of at most 32 glyphs; the column notices cut into
// single glyphs.
TEST(PopupTexts, AreMarkupThatFitsACacheRow) {
    for (int id = 0; id < PopupTextCount; id++) {
        std::string markup = popupText((PopupText)id);
        SCOPED_TRACE(markup);
        EXPECT_FALSE(markup.empty());
        EXPECT_LT(markup.size(), 128u);
        EXPECT_LE(glyphCount(markup), 32);
        EXPECT_GT(glyphCount(markup), 0);
    }
    EXPECT_EQ(std::string(popupText(PopupBulletHit)), "OUCH!");
    EXPECT_STREQ(popupText((PopupText)-1), "");
    for (PopupText column : {PopupWarningColumn, PopupWarningColumnJp}) {
        char glyph[8];
        for (int i = 0; i < 6; i++) {
            ASSERT_EQ(popupTextGlyph(column, i, glyph), 0) << i;
            EXPECT_EQ(glyphCount(glyph), 1);
        }
        EXPECT_EQ(popupTextGlyph(column, 6, glyph), 1) << "six glyphs";
    }
    char bu[8];
    ASSERT_EQ(popupTextGlyph(PopupWarningColumnJp, 1, bu), 0);
    EXPECT_EQ(std::string(bu), encoded("ブ"));
}

} // namespace
