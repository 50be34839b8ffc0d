// 1/systemfont.ehf: the 8×16 system font of the frame-rate readout.
//
// 128×112 pixels: 16 cells a row, cell i = c − 32 for the printable characters 32 … 126 at
// ((i AND 15) × 8, (i >> 4) × 16); the 32×16 label image of the readout at (0, 96). The readout
// tints every non-zero pixel, so the glyphs are one-bit ink (FreeType's hinted monochrome
// rendering) in the lettering colour on transparent black.
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/palette.h"

namespace {

const int cellWidth = 8, cellHeight = 16;
const int sheetWidth = 128, sheetHeight = 112;
const int labelX = 0, labelY = 96, labelWidth = 32;
// DejaVu Sans Mono Bold 13 pixels tall and condensed to 11 wide: glyphs of at most 7 columns,
// so neighbouring characters never touch.
const int glyphWidth = 11, glyphHeight = 13, glyphThreshold = 100;
const int baseline = 12; // from the top of a cell: capitals 3 … 11, descenders to 14

void putInk(Picture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    uint8_t* q = &p.rgb[((size_t)y * p.width + x) * 3];
    q[0] = 0xFF;
    q[1] = 0xFF;
    q[2] = 0xFF;
}

// Draws a glyph with its pen at (penX, cellTop + baseline), clipped to the clip box.
void drawGlyph(Picture& p, const PixelGlyph& g, int penX, int top, int clipX, int clipW) {
    for (int y = 0; y < g.rows; y++)
        for (int x = 0; x < g.width; x++) {
            if (!g.bits[(size_t)y * g.width + x]) continue;
            int px = penX + g.left + x, py = top + baseline - g.top + y;
            if (px < clipX || px >= clipX + clipW || py < top || py >= top + cellHeight) continue;
            putInk(p, px, py);
        }
}

} // namespace

int buildSystemFont(BuildContext& context) {
    FontFace* font = fontOpen(fontMonoBold);
    if (font == nullptr) return 1;
    Picture sheet = pictureBlank(sheetWidth, sheetHeight);
    for (uint32_t c = 33; c <= 126; c++) {
        PixelGlyph g;
        if (pixelGlyph(font, glyphWidth, glyphHeight, glyphThreshold, c, &g) != 0) {
            buildFailure(context, "1/systemfont.ehf", "the font has no glyph for a printable character");
            return 1;
        }
        int i = (int)c - 32;
        int x = (i & 15) * cellWidth, y = (i >> 4) * cellHeight;
        // Centre the ink in the cell when the hinted advance differs from 8.
        int pen = x + (cellWidth - g.advance) / 2;
        drawGlyph(sheet, g, pen, y, x, cellWidth);
    }
    // The label: the readout's name in the same lettering, spread over the 32 pixels so that
    // it reads as one word with a gap before the digits.
    std::string label = textOf(context, "systemfont.label");
    int pen = labelX + 1;
    for (uint32_t c : utf8Decode(label)) {
        PixelGlyph g;
        if (pixelGlyph(font, glyphWidth, glyphHeight, glyphThreshold, c, &g) != 0) {
            buildFailure(context, "1/systemfont.ehf", "the label has a character the font lacks");
            return 1;
        }
        drawGlyph(sheet, g, pen, labelY, labelX, labelWidth);
        pen += g.advance + 1;
    }
    if (pen - 1 > labelX + labelWidth) {
        buildFailure(context, "1/systemfont.ehf", "the label \"" + label + "\" is wider than 32 pixels");
        return 1;
    }
    return writePicture(context, "1/systemfont.ehf", sheet, true);
}
