// Shared pieces of the configuration tool's pictures (data/4.bzo): PNG with alpha, and the
// lettering of its captions. The tool draws with a 32-bit renderer, so its pictures keep their
// partial transparency and need not obey the 5-6-5 rule of the game's pictures.
#pragma once
#include <string>

#include "tools/contentgen/build_context.h"
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/lettering.h"

// Writes the canvas as a 32-bit PNG (straight alpha) under its entry name. The canvas must be
// exactly width × height. Returns 0, or 1 after reporting the problem.
int writeRgbaPicture(BuildContext& context, const std::string& entry, const Canvas& canvas, int width,
                     int height);

// A caption: cream lettering with a soft ink outline, its left end at x (or centred on x), the
// baseline at `baseline`, shrunk to maxWidth when it is wider.
void toolCaption(cairo_t* cr, FontFace* font, double size, double x, double baseline, const std::string& text,
                 double maxWidth, bool centred, Rgb fill);

// The plates behind the screen's two groups (volumes; the vertical-blank choice), drawn into
// every background so that the lettering reads on any day's picture.
void toolPlates(cairo_t* cr);
