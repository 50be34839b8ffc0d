// The talk font's character table and the UTF-8 → glyph markup encoder, shared by the game (its
// own message texts, encoded at compile time) and the content generator (the talk font picture
// and the dialogue scripts).
//
// The glyph markup: a printable byte 0x20…0x7E draws its plain cell (byte − 32); a byte
// 0xA6…0xDF draws cell mode × 64 + byte − 64 of the current page; the mode mark "!$" + x picks
// the page ('&' 0, '$' 1, 'A'…'Z' 2…27, 'a'…'z' 28…53) and is reset to 0 at the start of every
// text. 0xDE and 0xDF are combining marks drawn over the glyph before them. Page m holds 58
// reachable cells at rows 4m + 6 … 4m + 9 of the 16-cell-wide talk font.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int glyphModeCount = 54;
constexpr uint8_t glyphPageFirst = 0xA6, glyphPageLast = 0xDF;
constexpr uint8_t glyphMarkVoiced = 0xDE, glyphMarkSemiVoiced = 0xDF; // the combining bytes
constexpr int glyphCellCount = 3552;                                  // cells in the talk font: 16 × 222

// The mode the mode character c selects, or −1 when c leaves the mode unchanged.
constexpr int glyphModeOfChar(char c) {
    if (c == '&') return 0;
    if (c == '$') return 1;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 2;
    if (c >= 'a' && c <= 'z') return c - 'a' + 28;
    return -1;
}
// The character that selects mode m (0…53).
constexpr char glyphModeChar(int m) {
    return m == 0 ? '&' : m == 1 ? '$' : m < 28 ? (char)('A' + m - 2) : (char)('a' + m - 28);
}
constexpr bool glyphIsPageByte(uint8_t b) {
    return b >= glyphPageFirst && b <= glyphPageLast;
}
constexpr bool glyphIsMark(uint8_t b) {
    return b == glyphMarkVoiced || b == glyphMarkSemiVoiced;
}
// The cell a byte draws under mode m: page bytes m × 64 + b − 64, every other byte (b − 32) AND 255.
constexpr int glyphIndex(int mode, uint8_t b) {
    return glyphIsPageByte(b) ? mode * 64 + b - 64 : (b - 32) & 0xFF;
}

// Code points of the two combining marks as the table names them (the voiced sound marks).
constexpr uint32_t glyphVoicedCodepoint = 0x3099, glyphSemiVoicedCodepoint = 0x309A;

// One page of the talk font: its mode and its characters in byte order from 0xA6 (at most 56,
// so 0xDE and 0xDF stay free); kana pages hold the two voiced sound marks at 0xDE and 0xDF.
struct GlyphPage {
    int mode;
    const char* cells; // UTF-8
    bool kanaMarks;
};

// Which character stands in which page. A character may stand in more than one page; the
// encoder then prefers the page already in force.
inline constexpr GlyphPage glyphPages[] = {
    // '&', the page in force when a text starts: symbols and typographic punctuation. The first
    // two are the exclamation mark and the at sign again, for texts in which the plain bytes
    // '!' and '@' would be read as commands (the talk scripts).
    {0, "！＠♪♫★☆♥♡♦♣♠→←↑↓…•·×÷±°“”‘’«»–—¡¿©®™€£¥¢§●○◆◇■□▲△▼▽※∞♂♀‼✦", false},
    // 'L': Latin-1 small letters with accents.
    {glyphModeOfChar('L'), "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿßœ", false},
    // 'U': Latin-1 capitals with accents.
    {glyphModeOfChar('U'), "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŒŸ", false},
    // 'E': Latin Extended-A letters of the common European languages and the romanised long vowels.
    {glyphModeOfChar('E'), "āēīōūĀĒĪŌŪąćčęěğıłńřśşšźżžőűůďťňĄĆČĘĚĞİŁŃŘŚŞŠŹŻŽŐŰŮĎŤŇ", false},
    // 'H': hiragana; voiced forms are the base kana with a combining mark.
    {glyphModeOfChar('H'),
     "ぁあぃいぅうぇえぉおかきくけこさしすせそたちっつてとなにぬねのはひふへほまみむめもゃやゅゆょよらりるれ"
     "ろゎわをん",
     true},
    // 'K': katakana and the long vowel mark.
    {glyphModeOfChar('K'),
     "ァアィイゥウェエォオカキクケコサシスセソタチッツテトナニヌネノハヒフヘホマミムメモャヤュユョヨラリルレ"
     "ロワヲンー",
     true},
    // 'J': Japanese punctuation, the rarer kana, and the symbols most often met inside Japanese
    // lines (so that a line need not leave this page for them).
    {glyphModeOfChar('J'), "、。「」『』【】・ー〜…！♪★♥☆→々ゝゞヽヾヵヶヮゐゑヰヱ〃〇", true},
};

// Characters drawn as a base character followed by a combining mark: composed[i] is bases[i]
// and the mark.
struct GlyphCompose {
    const char* composed; // UTF-8
    const char* bases;    // UTF-8, as many characters
    uint8_t mark;
};
inline constexpr GlyphCompose glyphComposed[] = {
    {"がぎぐげござじずぜぞだぢづでどばびぶべぼゔ", "かきくけこさしすせそたちつてとはひふへほう",
     glyphMarkVoiced},
    {"ぱぴぷぺぽ", "はひふへほ", glyphMarkSemiVoiced},
    {"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ", "カキクケコサシスセソタチツテトハヒフヘホウ",
     glyphMarkVoiced},
    {"パピプペポ", "ハヒフヘホ", glyphMarkSemiVoiced},
};

// Characters written as another one: the ideographic and no-break spaces as a space, the
// full-width forms of ASCII as ASCII (except ！ and ＠, which have cells of their own).
constexpr uint32_t glyphAlias(uint32_t c) {
    if (c == 0x3000 || c == 0x00A0) return ' ';
    if (c >= 0xFF01 && c <= 0xFF5E && c != 0xFF01 && c != 0xFF20) return c - 0xFEE0;
    return c;
}

// Decodes the UTF-8 character at text[*at] and moves *at past it. Returns the code point, or
// glyphBadUtf8 for a malformed sequence (then *at moves one byte).
constexpr uint32_t glyphBadUtf8 = 0xFFFFFFFF;
constexpr uint32_t utf8Next(std::string_view text, size_t* at) {
    size_t i = *at;
    unsigned char c = (unsigned char)text[i];
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    *at = i + 1;
    if (extra < 0 || i + extra >= text.size()) return extra == 0 ? c : glyphBadUtf8;
    uint32_t cp = extra == 0 ? c : (uint32_t)(c & (0x3F >> extra));
    for (int k = 1; k <= extra; k++) {
        unsigned char n = (unsigned char)text[i + k];
        if ((n & 0xC0) != 0x80) return glyphBadUtf8;
        cp = cp << 6 | (n & 0x3F);
    }
    *at = i + 1 + extra;
    return cp;
}

// A cell of a page: its mode and byte.
struct GlyphCell {
    int mode;
    uint8_t byte;
};

// The cell of c in the page of `mode`, or the first page that has it. Returns 1 when found.
constexpr int glyphFindCell(uint32_t c, int mode, GlyphCell* out) {
    int found = 0;
    for (const GlyphPage& page : glyphPages) {
        if (page.kanaMarks && (c == glyphVoicedCodepoint || c == glyphSemiVoicedCodepoint)) {
            if (!found || page.mode == mode)
                *out = {page.mode, c == glyphVoicedCodepoint ? glyphMarkVoiced : glyphMarkSemiVoiced};
            if (page.mode == mode) return 1;
            found = 1;
            continue;
        }
        std::string_view cells(page.cells);
        size_t at = 0;
        for (uint8_t b = glyphPageFirst; at < cells.size(); b++) {
            if (utf8Next(cells, &at) != c) continue;
            if (!found || page.mode == mode) *out = {page.mode, b};
            if (page.mode == mode) return 1;
            found = 1;
            break;
        }
    }
    return found;
}

// The base character and mark byte of a composed character. Returns 1 when c is composed.
constexpr int glyphDecompose(uint32_t c, uint32_t* base, uint8_t* mark) {
    for (const GlyphCompose& compose : glyphComposed) {
        std::string_view composed(compose.composed), bases(compose.bases);
        size_t at = 0, baseAt = 0;
        while (at < composed.size() && baseAt < bases.size()) {
            uint32_t b = utf8Next(bases, &baseAt);
            if (utf8Next(composed, &at) != c) continue;
            *base = b;
            *mark = compose.mark;
            return 1;
        }
    }
    return 0;
}

// Encoder options.
enum GlyphEncodeFlags : unsigned {
    // The text goes into a talk script: line feeds pass through (new lines), carriage returns are
    // dropped, and '!' and '@' take their page cells so that the script never reads them as a
    // command or a wait.
    GlyphEncodeTalk = 1,
};

// Why an encoding failed.
enum GlyphEncodeStatus {
    GlyphEncodeOk = 0,
    GlyphEncodeUnknownCharacter, // no cell in the talk font (or a control character)
    GlyphEncodeBadUtf8,
    GlyphEncodeStrayMark, // a combining mark with no character before it
    GlyphEncodeTooLong,   // the markup does not fit the output
};

struct GlyphEncodeResult {
    GlyphEncodeStatus status = GlyphEncodeOk;
    uint32_t codepoint = 0; // the character that failed
    size_t offset = 0;      // its byte offset in the UTF-8 text
    size_t length = 0;      // markup bytes written (without the terminating zero)
};

namespace glyph_detail {

struct Writer {
    char* out;
    size_t capacity; // bytes available for markup, the terminating zero not counted
    size_t length;
    bool full;
    constexpr void put(char c) {
        if (length < capacity)
            out[length++] = c;
        else
            full = true;
    }
};

// Writes the page byte of cell, after a mode mark when the page is not in force.
constexpr void putCell(Writer& w, int* mode, GlyphCell cell) {
    if (cell.mode != *mode) {
        w.put('!');
        w.put('$');
        w.put(glyphModeChar(cell.mode));
        *mode = cell.mode;
    }
    w.put((char)cell.byte);
}

// One character (not composed). Returns the status.
constexpr GlyphEncodeStatus putCharacter(Writer& w, int* mode, uint32_t c, uint32_t next, unsigned flags) {
    bool talk = flags & GlyphEncodeTalk;
    GlyphCell cell{};
    // '!' before '$' would read as a mode mark; in a script '!' and '@' are commands.
    if (c == '!' && (talk || next == '$')) c = 0xFF01;
    if (c == '@' && talk) c = 0xFF20;
    if (c >= 0x20 && c <= 0x7E) {
        w.put((char)c);
        return GlyphEncodeOk;
    }
    if (c == '\n' && talk) {
        w.put('\n');
        return GlyphEncodeOk;
    }
    if (!glyphFindCell(c, *mode, &cell)) return GlyphEncodeUnknownCharacter;
    putCell(w, mode, cell);
    return GlyphEncodeOk;
}

} // namespace glyph_detail

// Encodes UTF-8 text into glyph markup at out (capacity bytes, the terminating zero included,
// which is always written when capacity > 0). *mode is the glyph mode in force before the text
// (0 at the start of a text) and is left at the mode in force after it, so that a script can be
// encoded piece by piece. A mode mark is only ever written right before the page byte it serves.
// Without GlyphEncodeTalk a '!' stays plain unless a '$' follows in the same text, so pieces
// are joined only after encoding them together (or with GlyphEncodeTalk).
constexpr GlyphEncodeResult glyphEncode(std::string_view text, unsigned flags, int* mode, char* out,
                                        size_t capacity) {
    using namespace glyph_detail;
    GlyphEncodeResult result;
    Writer w{out, capacity > 0 ? capacity - 1 : 0, 0, false};
    bool talk = flags & GlyphEncodeTalk;
    bool afterGlyph = false; // a combining mark needs a glyph before it
    size_t at = 0;
    while (at < text.size() && result.status == GlyphEncodeOk) {
        size_t start = at;
        uint32_t c = glyphAlias(utf8Next(text, &at));
        size_t peek = at;
        uint32_t next = at < text.size() ? glyphAlias(utf8Next(text, &peek)) : 0;
        uint32_t base = 0;
        uint8_t mark = 0;
        result.codepoint = c;
        result.offset = start;
        if (c == glyphBadUtf8) {
            result.status = GlyphEncodeBadUtf8;
        } else if (c == '\r' && talk) {
            continue;
        } else if (c == glyphVoicedCodepoint || c == glyphSemiVoicedCodepoint) {
            result.status = afterGlyph ? putCharacter(w, mode, c, next, flags) : GlyphEncodeStrayMark;
        } else if (glyphDecompose(c, &base, &mark)) {
            result.status = putCharacter(w, mode, base, 0, flags);
            if (result.status == GlyphEncodeOk)
                result.status = putCharacter(
                    w, mode, mark == glyphMarkVoiced ? glyphVoicedCodepoint : glyphSemiVoicedCodepoint, next,
                    flags);
        } else {
            result.status = putCharacter(w, mode, c, next, flags);
        }
        afterGlyph = c != '\n';
        if (result.status == GlyphEncodeOk && w.full) result.status = GlyphEncodeTooLong;
    }
    if (result.status == GlyphEncodeOk) result.codepoint = 0, result.offset = 0;
    if (capacity > 0) out[w.length] = '\0';
    result.length = w.length;
    return result;
}

namespace glyph_detail {

constexpr size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); count++)
        if (utf8Next(text, &at) == glyphBadUtf8) return 0;
    return count;
}

// Every page fits its 56 bytes, has a mode of its own and no character twice; every composed
// character has a base.
constexpr bool tableIsSound() {
    bool modeUsed[glyphModeCount] = {};
    for (const GlyphPage& page : glyphPages) {
        size_t count = characterCount(page.cells);
        if (page.mode < 0 || page.mode >= glyphModeCount || modeUsed[page.mode]) return false;
        if (count == 0 || count > 56) return false;
        modeUsed[page.mode] = true;
        std::string_view cells(page.cells);
        for (size_t at = 0; at < cells.size();) {
            uint32_t c = utf8Next(cells, &at);
            size_t other = at;
            while (other < cells.size())
                if (utf8Next(cells, &other) == c) return false;
            if (glyphAlias(c) != c) return false; // the encoder would never reach this cell
        }
    }
    for (const GlyphCompose& compose : glyphComposed)
        if (characterCount(compose.composed) != characterCount(compose.bases)) return false;
    return true;
}
static_assert(tableIsSound(), "the glyph table has a page that is too full, shared or repeats a character");

} // namespace glyph_detail

// A one-line explanation of a failed encoding of text for the developer, with the line it
// happened on ("line 3: the character U+2603 '☃' has no cell in the talk font").
std::string glyphEncodeDescribe(const GlyphEncodeResult& result, std::string_view text);
// glyphEncode into a string of any length (the content generator's scripts). Returns 0, or 1
// with the reason in *result.
int glyphEncodeString(std::string_view text, unsigned flags, int* mode, std::string* out,
                      GlyphEncodeResult* result);
