// Text drawn from font pictures: plain 16×16 fonts (drawText) and the glyph markup of the game's
// own messages drawn at 32×32 into the pop-up canvas (renderGlyphText).
#pragma once
#include <cstddef>
#include <cstdint>

struct Surface;

// Formats like printf into a 128-byte buffer and draws each character c (32 … 126) with
// blitKeyed as the 16×16 cell c − 32 of font (16 cells a row), the first at (x, y), each next
// 16 pixels to the right. Other bytes draw nothing but keep their column. No markup, no wrapping.
void drawText(uint16_t* dst, int32_t dstPitch, int32_t x, int32_t y, const uint16_t* font, int32_t fontPitch,
              const char* format, ...) __attribute__((format(printf, 7, 8)));

// Walking a markup text: where the walk stands and the glyph mode in force (0 at the start).
struct GlyphCursor {
    const char* at;
    int mode;
};
// One drawn glyph of a markup text.
struct GlyphStep {
    int cell;       // index in the talk font, 0 … 3551
    bool combining; // 0xDE or 0xDF: drawn over the glyph before it
    int silent;     // bytes passed that drew no cell of their own: 3 for a mode mark, 1 for a combining mark
};
// Applies a mode mark at the cursor, if any, and reads the glyph after it (which is drawn even
// when it starts another mode mark). Returns 0 at the end of the text (a text that ends in a
// mode mark counts its bytes in step->silent), else 1.
int glyphNext(GlyphCursor* cursor, GlyphStep* step);
// The glyph number `glyph` (0 on, combining marks belong to the glyph before them) of a markup
// text as a markup text of its own, with the mode mark its page needs, written into out (size
// bytes, the zero included). Returns 0, or 1 with out empty when the text has fewer glyphs.
int glyphTextPart(const char* markup, int glyph, char* out, size_t size);

// Formats into a buffer and draws the markup text into canvas (the pop-up cache) with the 32×32
// cells of font (the pop-up font): for each glyph (not a combining mark) the 32×32 cell at the
// pen is first cleared to 0, then the glyph is tinted in colour and the pen moves 32 pixels
// right; a combining mark steps back 32 pixels and draws over the glyph before it. Returns the
// number of bytes that drew no cell of their own, so the width drawn is (length − result) × 32.
// The caller sets the clip rectangle to (0, 0, 1024, 1024) around the call. Draws nothing, and
// returns the whole length, when a surface is missing.
int renderGlyphText(Surface* canvas, Surface* font, int32_t x, int32_t y, uint16_t colour, const char* format,
                    ...) __attribute__((format(printf, 6, 7)));
