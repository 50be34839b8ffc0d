// 2/action/subscene/talkfont.gif: the 16×16 glyph font of the talk window and, stretched to
// 32×32 by the game, of the pop-up messages.
//
// 256×3552 pixels, 16 cells a row, 222 rows. Cell i at ((i AND 15) × 16, (i >> 4) × 16): the
// printable characters 32 … 126 at i = c − 32 (rows 0 … 5); then page m of the glyph table
// (graphics/glyph_table.h) at rows 4m + 6 … 4m + 9, its character at byte b in cell
// m × 64 + b − 64; the kana pages' cells for 0xDE and 0xDF hold the voiced sound marks, drawn in
// the cell's top-right corner so that they land beside the kana they follow. Cells the table
// does not use stay transparent.
//
// The game tints every non-zero pixel in one colour, so glyphs are one-bit ink: anti-aliased
// renderings cut at a fixed darkness, which keeps strokes two pixels wide (still solid when the
// pop-ups double them). Latin letters, digits and punctuation: DejaVu Sans Bold, capitals 10
// pixels tall on a baseline at row 13 (accents above them, descenders below); symbols: DejaVu
// Sans Bold scaled to fill the cell; kana and Japanese punctuation: IPAGothic at 14 pixels,
// emboldened by a pixel to the same weight.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "graphics/glyph_table.h"
#include "tools/contentgen/families.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/palette.h"

namespace {

const char* const entryName = "2/action/subscene/talkfont.gif";
const int cellSize = 16, sheetWidth = 256, sheetHeight = 3552;
const int textBaseline = 13, kanaBaseline = 14;
const int inkThreshold = 110, symbolThreshold = 64, kanaThreshold = 110;

// One glyph's ink, trimmed to its bounding box.
struct Ink {
    int width = 0, rows = 0;
    int left = 0, top = 0; // of the box: right of the pen, above the baseline
    std::vector<uint8_t> bits;
};

Ink trimmed(const PixelGlyph& g) {
    int x0 = g.width, x1 = -1, y0 = g.rows, y1 = -1;
    for (int y = 0; y < g.rows; y++)
        for (int x = 0; x < g.width; x++)
            if (g.bits[(size_t)y * g.width + x]) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    Ink ink;
    if (x1 < 0) return ink;
    ink.width = x1 - x0 + 1;
    ink.rows = y1 - y0 + 1;
    ink.left = g.left + x0;
    ink.top = g.top - y0;
    ink.bits.resize((size_t)ink.width * ink.rows);
    for (int y = 0; y < ink.rows; y++)
        for (int x = 0; x < ink.width; x++)
            ink.bits[(size_t)y * ink.width + x] = g.bits[(size_t)(y + y0) * g.width + x + x0];
    return ink;
}

struct Fonts {
    FontFace* latin;
    FontFace* latinPlain; // fallback for symbols the bold face lacks
    FontFace* japanese;
};

// Renders c in the first of the fonts that has it. Returns 0, or 1 when none has it.
int renderInk(std::initializer_list<FontFace*> fonts, int width, int height, int threshold, uint32_t c,
              Ink* out) {
    for (FontFace* font : fonts) {
        PixelGlyph g;
        if (pixelGlyph(font, width, height, threshold, c, &g) != 0) continue;
        *out = trimmed(g);
        return 0;
    }
    return 1;
}

void putInk(Picture& sheet, const Ink& ink, int x, int y) {
    for (int row = 0; row < ink.rows; row++)
        for (int col = 0; col < ink.width; col++) {
            if (!ink.bits[(size_t)row * ink.width + col]) continue;
            int px = x + col, py = y + row;
            uint8_t* q = &sheet.rgb[((size_t)py * sheet.width + px) * 3];
            q[0] = 0xFF, q[1] = 0xF6, q[2] = 0xE0; // creamWhite; the game tints it anyway
        }
}

bool isKana(uint32_t c) {
    return c >= 0x3000 && c <= 0x30FF; // CJK punctuation, hiragana, katakana
}

bool isSymbol(uint32_t c) {
    static const std::u32string symbols = U"♪♫★☆♥♡♦♣♠→←↑↓●○◆◇■□▲△▼▽※∞♂♀✦";
    return symbols.find((char32_t)c) != std::u32string::npos;
}

// Latin and punctuation: centred across the cell on the text baseline; a glyph too wide or
// too tall for the cell (a wide capital, an accented capital) is rendered smaller until it fits.
int placeText(const Fonts& fonts, uint32_t c, Ink* ink, int* x, int* y) {
    for (int height = 14; height >= 9; height--) {
        if (renderInk({fonts.latin, fonts.latinPlain}, height + 1, height, inkThreshold, c, ink) != 0)
            return 1;
        int top = textBaseline - ink->top;
        if (ink->width <= cellSize - 1 && top >= 0 && top + ink->rows <= cellSize) {
            *x = (cellSize - ink->width) / 2;
            *y = top;
            return 0;
        }
    }
    return 1;
}

// Symbols: the largest rendering whose ink fits a 14×14 box, centred in the cell. A lighter cut
// keeps the thin outlines of the hollow shapes (☆ ♡ ○ □) closed; ※ is a Japanese mark.
int placeSymbol(const Fonts& fonts, uint32_t c, Ink* ink, int* x, int* y) {
    for (int size = 20; size >= 8; size--) {
        int failed = c == U'※' ? renderInk({fonts.japanese}, size, size, symbolThreshold, c, ink)
                               : renderInk({fonts.latin, fonts.latinPlain, fonts.japanese}, size, size,
                                           symbolThreshold, c, ink);
        if (failed) return 1;
        if (ink->width <= 14 && ink->rows <= 14) {
            *x = (cellSize - ink->width) / 2;
            *y = (cellSize - ink->rows) / 2;
            return 0;
        }
    }
    return 1;
}

// ☆ as the rim of ★: the font's own hollow star breaks up at this size.
Ink rimOf(const Ink& solid) {
    Ink rim = solid;
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < solid.width && y < solid.rows &&
               solid.bits[(size_t)y * solid.width + x];
    };
    for (int y = 0; y < solid.rows; y++)
        for (int x = 0; x < solid.width; x++)
            rim.bits[(size_t)y * solid.width + x] =
                at(x, y) && !(at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1));
    return rim;
}

// Every ink pixel also inks its right neighbour: the kana's one-pixel strokes become two, the
// weight of the Latin letters.
Ink emboldened(const Ink& thin) {
    Ink bold = thin;
    bold.width = thin.width + 1;
    bold.bits.assign((size_t)bold.width * bold.rows, 0);
    for (int y = 0; y < thin.rows; y++)
        for (int x = 0; x < thin.width; x++)
            if (thin.bits[(size_t)y * thin.width + x])
                bold.bits[(size_t)y * bold.width + x] = bold.bits[(size_t)y * bold.width + x + 1] = 1;
    return bold;
}

// Kana keep the font's own placement in the em (small kana low, 、 and 。 at the bottom left),
// with the em one pixel left of the cell so that the top-right corner stays free for the marks.
int placeKana(const Fonts& fonts, uint32_t c, Ink* ink, int* x, int* y) {
    if (renderInk({fonts.japanese}, 14, 14, kanaThreshold, c, ink) != 0) return 1;
    *ink = emboldened(*ink);
    *x = std::clamp(ink->left - 1, 0, cellSize - ink->width);
    *y = std::clamp(kanaBaseline - ink->top, 0, cellSize - ink->rows);
    return ink->width <= cellSize && ink->rows <= cellSize ? 0 : 1;
}

// The voiced sound marks, drawn as pixel art in the top-right corner: two short strokes (゛)
// and a small ring (゜).
Ink markInk(uint8_t mark) {
    static const char* const voiced[] = {"#.#.", "#.#.", ".#.#"};
    static const char* const semiVoiced[] = {".##.", "#..#", "#..#", ".##."};
    const char* const* rows = mark == glyphMarkVoiced ? voiced : semiVoiced;
    Ink ink;
    ink.width = 4;
    ink.rows = mark == glyphMarkVoiced ? 3 : 4;
    for (int y = 0; y < ink.rows; y++)
        for (int x = 0; x < ink.width; x++)
            ink.bits.push_back(rows[y][x] == '#');
    return ink;
}

std::string hexName(uint32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", (unsigned)c);
    return buffer;
}

// Draws character c into cell `cell`. Returns 0, or 1 after reporting.
int drawCell(BuildContext& context, const Fonts& fonts, Picture& sheet, int cell, uint32_t c) {
    // The page copies of '!' and '@' look exactly like the plain ones.
    uint32_t shape = c == 0xFF01 ? '!' : c == 0xFF20 ? '@' : c;
    Ink ink;
    int x = 0, y = 0;
    int failed = isKana(shape)     ? placeKana(fonts, shape, &ink, &x, &y)
                 : shape == U'☆'   ? placeSymbol(fonts, U'★', &ink, &x, &y)
                 : isSymbol(shape) ? placeSymbol(fonts, shape, &ink, &x, &y)
                                   : placeText(fonts, shape, &ink, &x, &y);
    if (!failed && shape == U'☆') ink = rimOf(ink);
    if (failed || (ink.width == 0 && shape != ' ')) {
        buildFailure(context, entryName, "no font draws " + hexName(c) + " legibly in a 16×16 cell");
        return 1;
    }
    putInk(sheet, ink, (cell & 15) * cellSize + x, (cell >> 4) * cellSize + y);
    return 0;
}

} // namespace

int buildTalkFont(BuildContext& context) {
    Fonts fonts{fontOpen(fontSansBold), fontOpen(fontSans), fontOpen(fontJapanese)};
    if (fonts.latin == nullptr || fonts.latinPlain == nullptr || fonts.japanese == nullptr) return 1;
    Picture sheet = pictureBlank(sheetWidth, sheetHeight);
    int failures = 0;
    for (uint32_t c = 33; c <= 126; c++)
        failures += drawCell(context, fonts, sheet, (int)c - 32, c);
    for (const GlyphPage& page : glyphPages) {
        std::string_view cells(page.cells);
        size_t at = 0;
        for (int b = glyphPageFirst; at < cells.size(); b++)
            failures +=
                drawCell(context, fonts, sheet, glyphIndex(page.mode, (uint8_t)b), utf8Next(cells, &at));
        for (uint8_t mark : {glyphMarkVoiced, glyphMarkSemiVoiced}) {
            if (!page.kanaMarks) continue;
            int cell = glyphIndex(page.mode, mark);
            putInk(sheet, markInk(mark), (cell & 15) * cellSize + 12, (cell >> 4) * cellSize);
        }
    }
    if (failures != 0) return 1;
    return writePicture(context, entryName, sheet, true);
}

int encodeGlyphText(BuildContext& context, const std::string& source, std::string_view text, unsigned flags,
                    int* mode, std::string* out) {
    GlyphEncodeResult result;
    if (glyphEncodeString(text, flags, mode, out, &result) == 0) return 0;
    buildFailure(context, source, glyphEncodeDescribe(result, text));
    return 1;
}
