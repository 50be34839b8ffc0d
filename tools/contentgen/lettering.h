// Lettering for the content generator: FreeType fonts from the system's font packages, drawn as
// cairo paths (for logos and captions) or as one-bit pixel glyphs (for the pixel fonts).
#pragma once
#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

struct FontFace; // one opened font file

// Opens a font file by its file name (for example "DejaVuSans-Bold.ttf"), looking in the
// folders of Debian's font packages. Fonts stay open until fontsClose. Returns null and
// reports on stderr when the file is missing.
FontFace* fontOpen(const char* fileName);
void fontsClose();

// Appends the outlines of a UTF-8 text to cairo's current path, the first glyph's origin at
// (x, baseline), glyphs `size` pixels to the em, `tracking` extra pixels after each glyph.
// Returns the advance of the whole text.
double textPath(cairo_t* cr, FontFace* font, double size, double x, double baseline, const std::string& text,
                double tracking = 0);
// The advance textPath would return.
double textAdvance(FontFace* font, double size, const std::string& text, double tracking = 0);
// The same path centred horizontally on cx.
void textPathCentred(cairo_t* cr, FontFace* font, double size, double cx, double baseline,
                     const std::string& text, double tracking = 0);

// A glyph rendered by FreeType's hinted monochrome rasteriser at a pixel size: the crisp
// one-bit form that pixel fonts need.
struct PixelGlyph {
    int width = 0, rows = 0;
    int left = 0, top = 0;     // bitmap offset from the pen: right and up, in pixels
    int advance = 0;           // pixels
    std::vector<uint8_t> bits; // width × rows, 1 = ink
};
// The em is `pixelWidth` wide and `pixelHeight` tall (a narrower width condenses the glyphs).
// With `threshold` 0 the glyph comes from the monochrome rasteriser with full hinting; with
// 1 … 255 it is rendered anti-aliased with light hinting and every pixel at least that dark
// becomes ink (better shapes for condensed glyphs).
// Returns 0 on success, 1 when the font cannot render the character.
int pixelGlyph(FontFace* font, int pixelWidth, int pixelHeight, int threshold, uint32_t codepoint,
               PixelGlyph* out);

// Decodes UTF-8 into code points (invalid bytes become U+FFFD).
std::vector<uint32_t> utf8Decode(const std::string& text);
