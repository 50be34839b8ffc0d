// Shared by the pictures of the pause, game-over, stage clear, ranking and replay screens and the
// data room (family_pause_sheets.cpp, family_stage_clear_sheet.cpp, family_ranking_pictures.cpp,
// family_replay_tool.cpp, family_replay_font.cpp, family_room_pictures.cpp): labels in the title's
// lettering, dark plates and glints, and the glyphs of their 16×16 fonts.
#pragma once
#include <string>

#include "tools/contentgen/build_context.h"
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/lettering.h"

struct ArtCell {
    double x, y, w, h;
};

enum ArtAlign { ArtLeft, ArtCentre, ArtRight };

// A label's look: the title's gradient capitals with an ink outline, optionally a teal halo.
struct ArtLabel {
    FontFace* font = nullptr;
    double size = 20, tracking = 1.5;
    Rgb top{1, 1, 1}, bottom{1, 1, 1};
    double shine = 0.5;
    bool halo = false;
    ArtAlign align = ArtCentre;
    double inset = 8;         // from the aligned edge
    double shadow = 1.5;      // ink drop shadow
    double baselineShift = 0; // down from the cell's optical middle
};

// Gold (lit) and silver (plain) labels in the title's colours.
ArtLabel goldLabel(FontFace* font, double size);
ArtLabel silverLabel(FontFace* font, double size);

// The difficulty names, EASY to IMPOSSIBLE, and their look on every screen that names them: gold
// lettering recoloured green, teal, amber and rose, left-aligned eight pixels in.
extern const char* const difficultyNames[4];
ArtLabel difficultyLabel(FontFace* font, double size, int difficulty);

// Draws text in the cell, clipped to it and shrunk to fit its width.
void drawArtLabel(cairo_t* cr, const ArtCell& cell, const ArtLabel& look, const std::string& text);
// A dark rounded plate (night blue to deep violet) with a thin border of `edge` and a faint shine.
void drawPlate(cairo_t* cr, const ArtCell& cell, Rgb edge, double radius = 6);
// A small four-point star with an ink outline.
void drawStarMark(cairo_t* cr, double cx, double cy, double radius, Rgb fill);

// One glyph of a 16×16 font sheet, in the cell at (cellX, cellY) of p: one-bit ink shaded from
// top at the cell's first row to foot at its last, ringed by a one-pixel inkColour outline. The
// glyph stands centred on the pen on a baseline at row 12, or, with centred, in the middle of the
// cell both ways (symbols); ink on the cell's outermost pixels is dropped to leave the outline room.
void drawOutlinedGlyphCell(Picture& p, const PixelGlyph& g, int cellX, int cellY, Rgb top, Rgb foot,
                           bool centred = false);

// Finishes a canvas into a keyed picture (the title's threshold) and writes it. Returns 0 or 1.
int writeKeyedCanvas(BuildContext& context, const std::string& entry, const Canvas& canvas);
