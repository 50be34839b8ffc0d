// 2/replayfont.gif: the 16×16 font of the replay list and the replay save dialog.
//
// 256×96 pixels: 16 cells a row, cell i = c − 32 for the characters 32 … 127 at
// ((i AND 15) × 16, (i >> 4) × 16); cell 0 (the space) and cell 95 stay empty. The texts are
// drawn colour-keyed over a darkened picture, so every glyph is crisp one-bit ink in cream
// fading to gold towards its foot, ringed by a one-pixel violet ink outline that keeps it
// readable over bright stage pictures.
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/palette.h"

namespace {

const int cell = 16, sheetWidth = 256, sheetHeight = 96;
// DejaVu Sans Mono Bold 14 pixels tall condensed to 13 wide: glyphs of at most 9 columns, which
// leaves room for the outline inside the cell.
const int glyphWidth = 13, glyphHeight = 14, glyphThreshold = 100;
const int baseline = 12;

void put(Picture& p, int x, int y, Rgb c) {
    uint8_t* q = &p.rgb[((size_t)y * p.width + x) * 3];
    q[0] = (uint8_t)(c.r * 255 + 0.5);
    q[1] = (uint8_t)(c.g * 255 + 0.5);
    q[2] = (uint8_t)(c.b * 255 + 0.5);
}

// The glyph's ink in one cell: a cell-sized mask, then the outline around it and the fill.
void drawCell(Picture& p, const PixelGlyph& g, int cellX, int cellY) {
    bool ink[cell][cell] = {};
    int pen = (cell - g.advance) / 2;
    for (int y = 0; y < g.rows; y++)
        for (int x = 0; x < g.width; x++) {
            if (!g.bits[(size_t)y * g.width + x]) continue;
            int px = pen + g.left + x, py = baseline - g.top + y;
            if (px >= 1 && px < cell - 1 && py >= 1 && py < cell - 1) ink[py][px] = true;
        }
    for (int y = 0; y < cell; y++)
        for (int x = 0; x < cell; x++) {
            if (ink[y][x]) {
                put(p, cellX + x, cellY + y, mixRgb(creamWhite, gold, (double)y / (cell - 1)));
                continue;
            }
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; dy++)
                for (int dx = -1; dx <= 1 && !edge; dx++) {
                    int nx = x + dx, ny = y + dy;
                    edge = nx >= 0 && ny >= 0 && nx < cell && ny < cell && ink[ny][nx];
                }
            if (edge) put(p, cellX + x, cellY + y, inkColour);
        }
}

} // namespace

int buildReplayFont(BuildContext& context) {
    const char* entry = "2/replayfont.gif";
    FontFace* font = fontOpen(fontMonoBold);
    if (font == nullptr) return 1;
    Picture sheet = pictureBlank(sheetWidth, sheetHeight);
    for (uint32_t c = 33; c <= 126; c++) {
        PixelGlyph g;
        if (pixelGlyph(font, glyphWidth, glyphHeight, glyphThreshold, c, &g) != 0) {
            buildFailure(context, entry, "the font has no glyph for a printable character");
            return 1;
        }
        int i = (int)c - 32;
        drawCell(sheet, g, (i & 15) * cell, (i >> 4) * cell);
    }
    return writePicture(context, entry, sheet, true);
}
