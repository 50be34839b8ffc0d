// FreeType fonts turned into cairo paths and one-bit pixel glyphs.
#include "tools/contentgen/lettering.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

// Loads fonts with FreeType and turns UTF-8 text into cairo outlines, or single characters into
// one-bit bitmaps. fontOpen caches each opened face under its file name, and the cache owns it, so
// every FontFace pointer is dead after fontsClose. Text is decoded to code points, and each glyph
// is loaded into the face's one glyph slot, which the next load overwrites. Outlines are loaded at
// a fixed em and scaled while drawing, whereas pixelGlyph sets the real pixel size. Both change
// the size on the shared face, so each sets it again on every call.
struct FontFace {
    FT_Face face = nullptr;
};

namespace {

// Started by the first fontOpen that needs it; fontsClose sets it back to null so that fonts can
// be opened again later.
FT_Library library = nullptr;
std::map<std::string, std::unique_ptr<FontFace>> openFonts;

// Where Debian's font packages put the files the generator uses; searched in this order, then
// everything under /usr/share/fonts in name order.
const char* const fontFolders[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/opentype/ipafont-gothic",
    "/usr/share/fonts/truetype",
    "/usr/share/fonts/opentype",
};

std::string findFontFile(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const char* folder : fontFolders) {
        fs::path candidate = fs::path(folder) / name;
        // The error_code overload makes a folder that does not exist count as no match instead of
        // throwing.
        if (fs::is_regular_file(candidate, error)) return candidate.string();
    }
    std::vector<std::string> found;
    for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->path().filename() == name) found.push_back(it->path().string());
    // Directory iteration has no defined order, so sorting makes the choice between files of the
    // same name repeatable.
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

// Outline decomposition into cairo: FreeType units are 26.6 pixels with y up; the transform
// maps them to the canvas (y down) at the pen.
struct PathSink {
    cairo_t* cr;
    double x, y;  // pen on the canvas
    double scale; // canvas pixels per 26.6 unit
    // End of the previous segment on the canvas. FreeType does not pass a curve's start point, and
    // sinkConic needs it.
    double lastX, lastY;
};

void sinkPoint(const PathSink* s, const FT_Vector* v, double* x, double* y) {
    *x = s->x + v->x * s->scale;
    *y = s->y - v->y * s->scale;
}

// FreeType announces the start of a contour but not its end, so each move closes the contour
// before it; textPath closes the glyph's last one.
int sinkMove(const FT_Vector* to, void* user) {
    PathSink* s = (PathSink*)user;
    double x, y;
    sinkPoint(s, to, &x, &y);
    cairo_close_path(s->cr);
    cairo_move_to(s->cr, x, y);
    s->lastX = x;
    s->lastY = y;
    // Any value other than 0 would make FT_Outline_Decompose stop early.
    return 0;
}

int sinkLine(const FT_Vector* to, void* user) {
    PathSink* s = (PathSink*)user;
    double x, y;
    sinkPoint(s, to, &x, &y);
    cairo_line_to(s->cr, x, y);
    s->lastX = x;
    s->lastY = y;
    return 0;
}

// Each cubic control point lies two thirds of the way from an end point to the quadratic control
// point. With start 0, control 3 and end 6 on one axis, they fall at 2 and 4.
int sinkConic(const FT_Vector* control, const FT_Vector* to, void* user) {
    PathSink* s = (PathSink*)user;
    double cx, cy, x, y;
    sinkPoint(s, control, &cx, &cy);
    sinkPoint(s, to, &x, &y);
    // The quadratic curve as a cubic one.
    cairo_curve_to(s->cr, s->lastX + 2.0 / 3.0 * (cx - s->lastX), s->lastY + 2.0 / 3.0 * (cy - s->lastY),
                   x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y);
    s->lastX = x;
    s->lastY = y;
    return 0;
}

int sinkCubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    PathSink* s = (PathSink*)user;
    double x1, y1, x2, y2, x, y;
    sinkPoint(s, c1, &x1, &y1);
    sinkPoint(s, c2, &x2, &y2);
    sinkPoint(s, to, &x, &y);
    cairo_curve_to(s->cr, x1, y1, x2, y2, x, y);
    s->lastX = x;
    s->lastY = y;
    return 0;
}

// Loads the unhinted outline of a character at a size given in 1/64 pixels of the em
// (outlines are scaled from a 64-pixel em so that the text's size is exactly proportional).
const int outlineEm = 64;

FT_GlyphSlot loadOutline(FontFace* font, uint32_t codepoint) {
    // A character the font lacks gives index 0, so text shows the font's missing-glyph shape;
    // pixelGlyph refuses such characters instead.
    FT_UInt index = FT_Get_Char_Index(font->face, codepoint);
    if (FT_Set_Pixel_Sizes(font->face, 0, outlineEm) != 0) return nullptr;
    if (FT_Load_Glyph(font->face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    return font->face->glyph;
}

} // namespace

FontFace* fontOpen(const char* fileName) {
    auto it = openFonts.find(fileName);
    if (it != openFonts.end()) return it->second.get();
    if (library == nullptr && FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "contentgen: FreeType cannot start\n");
        return nullptr;
    }
    std::string path = findFontFile(fileName);
    if (path.empty()) {
        std::fprintf(stderr,
                     "contentgen: font %s not found under /usr/share/fonts "
                     "(install fonts-dejavu-core and fonts-ipafont-gothic)\n",
                     fileName);
        return nullptr;
    }
    auto font = std::make_unique<FontFace>();
    // Index 0 picks the first face in the file. A font that fails to open is not cached, so the
    // next call tries again.
    if (FT_New_Face(library, path.c_str(), 0, &font->face) != 0) {
        std::fprintf(stderr, "contentgen: cannot read the font %s\n", path.c_str());
        return nullptr;
    }
    // Taken before the move, which leaves font empty.
    FontFace* result = font.get();
    openFonts[fileName] = std::move(font);
    return result;
}

// Faces are released before the library they belong to.
void fontsClose() {
    for (auto& entry : openFonts)
        FT_Done_Face(entry.second->face);
    openFonts.clear();
    if (library != nullptr) FT_Done_FreeType(library);
    library = nullptr;
}

double textPath(cairo_t* cr, FontFace* font, double size, double x, double baseline, const std::string& text,
                double tracking) {
    // The two zeros are FreeType's shift and delta, which leave the coordinates as they are.
    FT_Outline_Funcs funcs = {sinkMove, sinkLine, sinkConic, sinkCubic, 0, 0};
    double pen = x;
    // The em is 64 * 64 = 4096 units, so at size 32 a glyph advance of 2560 units moves the pen 20
    // pixels.
    double scale = size / (outlineEm * 64.0);
    for (uint32_t c : utf8Decode(text)) {
        FT_GlyphSlot slot = loadOutline(font, c);
        // A glyph that fails to load takes no space; textAdvance skips it too, so the two totals
        // agree.
        if (slot == nullptr) continue;
        PathSink sink = {cr, pen, baseline, scale, pen, baseline};
        // A space has no contours but still moves the pen below.
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_contours > 0) {
            FT_Outline_Decompose(&slot->outline, &funcs, &sink);
            cairo_close_path(cr);
        }
        pen += slot->advance.x * scale + tracking;
    }
    return pen - x;
}

// Has to repeat textPath's scale, skipping and tracking exactly, because centring and fitting rely
// on this width.
double textAdvance(FontFace* font, double size, const std::string& text, double tracking) {
    double total = 0;
    double scale = size / (outlineEm * 64.0);
    for (uint32_t c : utf8Decode(text)) {
        FT_GlyphSlot slot = loadOutline(font, c);
        if (slot != nullptr) total += slot->advance.x * scale + tracking;
    }
    return total;
}

void textPathCentred(cairo_t* cr, FontFace* font, double size, double cx, double baseline,
                     const std::string& text, double tracking) {
    // The last glyph's tracking is not part of the visible width.
    double width = textAdvance(font, size, text, tracking) - tracking;
    textPath(cr, font, size, cx - width / 2, baseline, text, tracking);
}

int pixelGlyph(FontFace* font, int pixelWidth, int pixelHeight, int threshold, uint32_t codepoint,
               PixelGlyph* out) {
    FT_UInt index = FT_Get_Char_Index(font->face, codepoint);
    // Every failure returns before out is written, so the caller's glyph keeps its old contents.
    if (index == 0 && codepoint != ' ') return 1;
    if (FT_Set_Pixel_Sizes(font->face, (FT_UInt)pixelWidth, (FT_UInt)pixelHeight) != 0) return 1;
    bool mono = threshold <= 0;
    // FT_LOAD_NO_BITMAP ignores bitmaps embedded in the font, so the outline is always what gets
    // rasterised.
    FT_Int32 flags = (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT) | FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(font->face, index, flags) != 0) return 1;
    if (FT_Render_Glyph(font->face->glyph, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return 1;
    FT_GlyphSlot slot = font->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out->width = (int)bitmap.width;
    out->rows = (int)bitmap.rows;
    out->left = slot->bitmap_left;
    out->top = slot->bitmap_top;
    // Rounds 26.6 units to the nearest pixel: 600 (9.375) gives 9 and 610 (about 9.53) gives 10.
    out->advance = (int)((slot->advance.x + 32) >> 6);
    out->bits.assign((size_t)out->width * out->rows, 0);
    for (int y = 0; y < out->rows; y++) {
        // The pitch is the byte distance between rows; it can exceed the width and can be
        // negative, hence the signed product.
        const unsigned char* row = bitmap.buffer + (ptrdiff_t)y * bitmap.pitch;
        // Monochrome rows pack eight pixels to a byte, leftmost in the highest bit: x = 10 reads
        // byte 1 shifted right by 5. Anti-aliased rows hold one byte per pixel.
        for (int x = 0; x < out->width; x++)
            out->bits[(size_t)y * out->width + x] =
                mono ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= threshold;
    }
    return 0;
}

std::vector<uint32_t> utf8Decode(const std::string& text) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = (unsigned char)text[i];
        // Continuation bytes the lead byte promises; -1 for a byte that cannot start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the text yields U+FFFD for its lead byte. For ASCII the
        // added 1 keeps the test from firing on the last character.
        if (extra < 0 || i + extra >= text.size() + (extra == 0)) {
            out.push_back(0xFFFD);
            i++;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. C3
        // A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? c : (uint32_t)(c & (0x3F >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; k++) {
            unsigned char n = (unsigned char)text[i + k];
            if ((n & 0xC0) != 0x80) valid = false;
            cp = cp << 6 | (n & 0x3F);
        }
        out.push_back(valid ? cp : 0xFFFD);
        // After a bad continuation byte only the lead byte is skipped, so a good character right
        // behind it is still decoded.
        i += valid ? extra + 1 : 1;
    }
    return out;
}
