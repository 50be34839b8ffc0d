// The game's lettering styles: titles with an ink outline, a drop shadow and a gradient fill, and
// the VANTOR wordmark itself.
#pragma once
#include <string>

#include "tools/contentgen/canvas.h"
#include "tools/contentgen/lettering.h"

struct TitleStyle {
    FontFace* font = nullptr;
    double size = 32;                  // pixels to the em
    double tracking = 0;               // extra pixels after each glyph
    Rgb top{1, 1, 1}, bottom{1, 1, 1}; // fill gradient over the cap height
    Rgb outline{0, 0, 0};
    double outlineWidth = 2; // pixels outside the glyph
    double shadowOffset = 0; // a solid ink shadow down and right, 0 for none
    double shine = 0;        // 0 … 1: a pale band over the upper half of the letters
    double maxWidth = 0;     // when above 0, size and tracking shrink until the text fits
};

// The style with size and tracking reduced so that the text is at most maxWidth wide.
TitleStyle fitTitle(const TitleStyle& style, const std::string& text);

// Draws text centred on cx with its baseline at `baseline`.
void drawTitle(cairo_t* cr, const TitleStyle& style, double cx, double baseline, const std::string& text);

// The VANTOR wordmark: gold serif capitals with an ink outline, a teal underline swash with a
// spark at its tip, centred on cx; `size` is the capital height in pixels, reduced when the
// word and its spark would be wider than maxWidth.
void drawWordmark(cairo_t* cr, double cx, double baseline, double size, double maxWidth,
                  const std::string& word);
