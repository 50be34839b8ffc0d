// Labels, plates and marks of the menu screens.
#include "tools/contentgen/family_records_art.h"

#include "tools/contentgen/logo.h"
#include "tools/contentgen/palette.h"
#include "tools/contentgen/rgb565.h"

// Supplies the lettering, plates and glyph cells that the menu pictures share. A caller takes a
// ready look from goldLabel, silverLabel or difficultyLabel, adjusts its fields and passes it to
// drawArtLabel, which fits and places the text within a cell. The cairo functions draw on a canvas
// that writeKeyedCanvas can finish and write, while drawOutlinedGlyphCell sets pixels straight
// into a Picture.
ArtLabel goldLabel(FontFace* font, double size) {
    ArtLabel l;
    l.font = font;
    l.size = size;
    l.tracking = size * 0.08;
    l.top = goldLight;
    l.bottom = gold;
    l.shine = 0.55;
    return l;
}

ArtLabel silverLabel(FontFace* font, double size) {
    ArtLabel l = goldLabel(font, size);
    l.top = creamWhite;
    l.bottom = hexRgb(0x9AA6D0);
    l.shine = 0;
    return l;
}

// The order must match the rows of hues in difficultyLabel, since callers use one index for both.
const char* const difficultyNames[4] = {"EASY", "NORMAL", "HARD", "IMPOSSIBLE"};

ArtLabel difficultyLabel(FontFace* font, double size, int difficulty) {
    const Rgb hues[4][2] = {{hexRgb(0xC8F5B0), leafGreen},
                            {tealLight, teal},
                            {goldLight, emberOrange},
                            {hexRgb(0xFFB0C0), roseRed}};
    ArtLabel look = goldLabel(font, size);
    // The mask wraps the index into the four rows, so 4 gives the colours of 0 instead of reading
    // past the table.
    look.top = hues[difficulty & 3][0];
    look.bottom = hues[difficulty & 3][1];
    look.align = ArtLeft;
    look.inset = 8;
    return look;
}

void drawArtLabel(cairo_t* cr, const ArtCell& cell, const ArtLabel& look, const std::string& text) {
    cairo_save(cr);
    cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
    cairo_clip(cr);
    TitleStyle s;
    s.font = look.font;
    s.size = look.size;
    s.tracking = look.tracking;
    s.top = look.top;
    s.bottom = look.bottom;
    s.outline = inkColour;
    // The comparison is strict: a size of exactly 24 still gets the thinner 1.8 outline.
    s.outlineWidth = look.size > 24 ? 2.2 : 1.8;
    s.shadowOffset = look.shadow;
    s.shine = look.shine;
    s.maxWidth = cell.w - 2 * look.inset;
    TitleStyle fitted = fitTitle(s, text);
    // The advance counts tracking after the last letter too. Taking it off leaves the visible
    // width, so right-aligned text ends exactly at the inset: a cell at x 64, 128 wide with inset
    // 6, ends its text at 186.
    double width = textAdvance(fitted.font, fitted.size, text, fitted.tracking) - fitted.tracking;
    double cx = look.align == ArtLeft    ? cell.x + look.inset + width / 2
                : look.align == ArtRight ? cell.x + cell.w - look.inset - width / 2
                                         : cell.x + cell.w / 2;
    double baseline = cell.y + cell.h / 2 + fitted.size * 0.36 + look.baselineShift;
    if (look.halo) {
        cairo_new_path(cr);
        textPathCentred(cr, fitted.font, fitted.size, cx, baseline, text, fitted.tracking);
        // The 5.5 line over the 7.5 one leaves a dark rim one pixel wide around the teal halo. The
        // shadow is then switched off for the title drawn on top.
        setColour(cr, tealDeep);
        cairo_set_line_width(cr, 7.5);
        cairo_stroke_preserve(cr);
        setColour(cr, teal);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke(cr);
        s.shadowOffset = 0;
    }
    drawTitle(cr, s, cx, baseline, text);
    cairo_restore(cr);
}

void drawPlate(cairo_t* cr, const ArtCell& c, Rgb edge, double radius) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The inset of 1.5 is half of the 3-pixel ink line, so the border stays within the cell. The
    // same path serves the fill and both strokes.
    roundedRectPath(cr, c.x + 1.5, c.y + 1.5, c.w - 3, c.h - 3, radius);
    setLinear(cr, 0, c.y, 0, c.y + c.h, {{0, nightBlue}, {0.55, hexRgb(0x241C4E)}, {1, nightDeep}});
    cairo_fill_preserve(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setColour(cr, edge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A pale sheen over the upper third.
    roundedRectPath(cr, c.x + 4, c.y + 3.5, c.w - 8, c.h * 0.32, radius * 0.6);
    setLinear(cr, 0, c.y, 0, c.y + c.h * 0.36, {{0, creamWhite, 0.14}, {1, creamWhite, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawStarMark(cairo_t* cr, double cx, double cy, double radius, Rgb fill) {
    cairo_new_path(cr);
    starPath(cr, cx, cy, 4, radius, radius * 0.38, 0);
    fillAndOutline(cr, fill, inkColour, 1.3);
}

namespace {

void put(Picture& p, int x, int y, Rgb c) {
    // Pixels are three bytes each, row by row, and nothing checks x and y, so the caller must keep
    // the cell inside the picture.
    uint8_t* q = &p.rgb[((size_t)y * p.width + x) * 3];
    q[0] = (uint8_t)(c.r * 255 + 0.5);
    q[1] = (uint8_t)(c.g * 255 + 0.5);
    q[2] = (uint8_t)(c.b * 255 + 0.5);
}

} // namespace

void drawOutlinedGlyphCell(Picture& p, const PixelGlyph& g, int cellX, int cellY, Rgb top, Rgb foot,
                           bool centred) {
    const int cell = 16, baseline = 12;
    bool ink[cell][cell] = {};
    int pen = (cell - g.advance) / 2;
    int glyphTop = centred ? (cell - g.rows) / 2 : baseline - g.top;
    int glyphLeft = centred ? (cell - g.width) / 2 : pen + g.left;
    for (int y = 0; y < g.rows; y++)
        for (int x = 0; x < g.width; x++) {
            int px = glyphLeft + x, py = glyphTop + y;
            // Ink is kept to 1 to 14 in both directions, which leaves a pixel on every side for
            // the outline; anything beyond is dropped.
            if (g.bits[(size_t)y * g.width + x] && px >= 1 && px < cell - 1 && py >= 1 && py < cell - 1)
                ink[py][px] = true;
        }
    for (int y = 0; y < cell; y++)
        for (int x = 0; x < cell; x++) {
            if (ink[y][x]) {
                // The blend follows the row in the cell, not in the glyph, so characters of
                // different heights shade alike.
                put(p, cellX + x, cellY + y, mixRgb(top, foot, (double)y / (cell - 1)));
                continue;
            }
            bool edge = false;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    int nx = x + dx, ny = y + dy;
                    // Diagonal neighbours count as well, which closes the outline at corners.
                    // Pixels that touch no ink are left as the sheet had them.
                    edge = edge || (nx >= 0 && ny >= 0 && nx < cell && ny < cell && ink[ny][nx]);
                }
            if (edge) put(p, cellX + x, cellY + y, inkColour);
        }
}

int writeKeyedCanvas(BuildContext& context, const std::string& entry, const Canvas& canvas) {
    FinishOptions keyed;
    keyed.threshold = 0.45;
    return writePicture(context, entry, finishCanvas(canvas, keyed), true);
}
