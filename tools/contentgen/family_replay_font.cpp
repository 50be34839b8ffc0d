// 2/replayfont.gif: the 16×16 font of the replay list and the replay save dialog.
//
// 256×96 pixels: 16 cells a row, cell i = c − 32 for the characters 32 … 127 at
// ((i AND 15) × 16, (i >> 4) × 16); cell 0 (the space) and cell 95 stay empty. The texts are
// drawn colour-keyed over a darkened picture, so every glyph is crisp one-bit ink in cream
// fading to gold towards its foot, ringed by a one-pixel violet ink outline that keeps it
// readable over bright stage pictures.
#include <string>

#include "tools/contentgen/families.h"
#include "tools/contentgen/family_records_art.h"
#include "tools/contentgen/lettering.h"
#include "tools/contentgen/palette.h"

namespace {

const int cell = 16, sheetWidth = 256, sheetHeight = 96;
// DejaVu Sans Mono Bold 14 pixels tall condensed to 13 wide: glyphs of at most 9 columns, which
// leaves room for the outline inside the cell.
const int glyphWidth = 13, glyphHeight = 14, glyphThreshold = 100;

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
        drawOutlinedGlyphCell(sheet, g, (i & 15) * cell, (i >> 4) * cell, creamWhite, gold);
    }
    return writePicture(context, entry, sheet, true);
}
