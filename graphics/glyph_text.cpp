// Plain text and glyph-markup text.
#include "graphics/glyph_text.h"

#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/glyph_table.h"
#include "graphics/surface.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// Draws formatted text from font pictures in two ways. Plain text maps each byte straight to a
// 16×16 cell, while markup goes through glyphNext, which carries the page mode in the cursor from
// glyph to glyph. Drawing markup and cutting out one glyph share that walk, so both agree on what
// counts as a glyph. Both formatters cut text that outgrows their stack buffer.
void drawText(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* font, int32_t fontPitch,
              const char* format, ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    for (const char* p = text; *p != '\0'; p++, x += 16) {
        int c = (unsigned char)*p;
        if (c < 32 || c > 126) continue;
        int i = c - 32;
        // 'A' (65) gives i = 33, so column 1, row 2: the cell at (16, 32).
        blitKeyed(dst, dstPitch, x, y, 16, 16, font, fontPitch, (i & 15) * 16, (i >> 4) * 16);
    }
}

int glyphNext(GlyphCursor* cursor, GlyphStep* step) {
    const char* p = cursor->at;
    step->silent = 0;
    if (p[0] == '!' && p[1] == '$') {
        // Stopping on the zero here keeps p + 3 from stepping past the end of the text.
        if (p[2] == '\0') { // a cut-off mark: its two bytes end the text
            step->silent = 2;
            cursor->at = p + 2;
            return 0;
        }
        int mode = glyphModeOfChar(p[2]);
        // An unknown mode character leaves the mode as it was, but its three bytes are still
        // passed.
        if (mode >= 0) cursor->mode = mode;
        step->silent = 3;
        p += 3;
    }
    if (*p == '\0') {
        cursor->at = p;
        return 0;
    }
    uint8_t b = (uint8_t)*p;
    step->cell = glyphIndex(cursor->mode, b);
    step->combining = glyphIsMark(b);
    step->silent += step->combining;
    cursor->at = p + 1;
    return 1;
}

int glyphTextPart(const char* markup, int glyph, char* out, size_t size) {
    GlyphCursor cursor{markup, 0};
    GlyphStep step;
    int index = -1, outMode = 0;
    size_t length = 0;
    auto put = [&](char c) {
        // Keeps one byte for the zero; written as length + 1 < size so that size 0 cannot wrap
        // round.
        if (length + 1 < size) out[length++] = c;
    };
    while (glyphNext(&cursor, &step)) {
        // A combining mark keeps the index of its base, so it is copied along with it.
        if (!step.combining) index++;
        if (index < glyph) continue;
        if (index > glyph) break;
        uint8_t b = (uint8_t)cursor.at[-1];
        // Plain bytes draw the same cell in every mode, so only page bytes need the mark.
        if (glyphIsPageByte(b) && cursor.mode != outMode) {
            put('!');
            put('$');
            put(glyphModeChar(cursor.mode));
            outMode = cursor.mode;
        }
        put((char)b);
    }
    if (size > 0) out[index >= glyph ? length : 0] = '\0';
    return index >= glyph ? 0 : 1;
}

// Draws the markup at (x, y) of canvas with the 32×32 cells of font; returns the silent bytes.
static int drawMarkup(uint16_t* canvas, int canvasPitch, const uint16_t* font, int fontPitch, int32_t x,
                      int32_t y, uint16_t colour, const char* text) {
    GlyphCursor cursor{text, 0};
    GlyphStep step;
    int silent = 0;
    int32_t pen = x;
    for (;;) {
        int more = glyphNext(&cursor, &step);
        // Added before the end test, so a mode mark that closes the text is counted too.
        silent += step.silent;
        if (!more) break;
        // A mark must not clear the cell, which would erase its base; the step back and the
        // advance below cancel out.
        if (step.combining)
            pen -= 32;
        else
            fillRect(canvas, canvasPitch, pen, y, pen + 31, y + 31, 0);
        blitTint(canvas, canvasPitch, pen, y, 32, 32, font, fontPitch, (step.cell & 15) * 32,
                 (step.cell >> 4) * 32, colour);
        pen += 32;
    }
    return silent;
}

int renderGlyphText(Surface* canvasSurface, Surface* fontSurface, int32_t x, int32_t y, uint16_t colour,
                    const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Measured after formatting, so a failed lock reports every byte as silent and the width comes
    // out as 0.
    int length = (int)std::strlen(text);
    uint16_t *canvas, *font;
    int canvasPitch, fontPitch;
    if (!surfaceLock(canvasSurface, &canvas, &canvasPitch)) return length;
    if (!surfaceLock(fontSurface, &font, &fontPitch)) {
        surfaceUnlock(canvasSurface);
        return length;
    }
    int silent = drawMarkup(canvas, canvasPitch, font, fontPitch, x, y, colour, text);
    surfaceUnlock(fontSurface);
    surfaceUnlock(canvasSurface);
    return silent;
}
