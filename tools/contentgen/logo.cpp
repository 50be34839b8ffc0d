// Title lettering and the wordmark.
#include "tools/contentgen/logo.h"

#include "tools/contentgen/palette.h"

// Paints lettering in layers, each covering part of the one before: shadow, outline, gradient
// fill, then shine. drawTitle first passes its style through fitTitle, which measures the text
// with its outline and shadow and scales size and tracking down when that exceeds maxWidth.
// drawWordmark does its own shrinking, paints the swash, hands the letters to drawTitle and adds
// the spark last.
TitleStyle fitTitle(const TitleStyle& style, const std::string& text) {
    TitleStyle s = style;
    if (s.maxWidth <= 0 || s.font == nullptr) return s;
    double width =
        textAdvance(s.font, s.size, text, s.tracking) - s.tracking + 2 * s.outlineWidth + s.shadowOffset;
    if (width > s.maxWidth) {
        // A width of 400 against a maxWidth of 300 gives 0.75, turning size 32 into 24.
        double f = s.maxWidth / width;
        s.size *= f;
        s.tracking *= f;
    }
    return s;
}

void drawTitle(cairo_t* cr, const TitleStyle& style, double cx, double baseline, const std::string& text) {
    TitleStyle s = fitTitle(style, text);
    double capHeight = s.size * 0.73;
    cairo_save(cr);
    // textPath appends to the current path, so anything left there would be painted with the
    // title.
    cairo_new_path(cr);
    if (s.shadowOffset > 0) {
        textPathCentred(cr, s.font, s.size, cx + s.shadowOffset, baseline + s.shadowOffset, text, s.tracking);
        setColour(cr, s.outline);
        // A stroke is centred on the outline, so twice the width leaves outlineWidth outside the
        // glyph.
        cairo_set_line_width(cr, s.outlineWidth * 2);
        cairo_stroke_preserve(cr);
        // Consumes the shadow's path, so the letters start from an empty one.
        cairo_fill(cr);
    }
    textPathCentred(cr, s.font, s.size, cx, baseline, text, s.tracking);
    setColour(cr, s.outline);
    cairo_set_line_width(cr, s.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    // Painted after the stroke, the fill hides the stroke's inner half.
    setLinear(cr, 0, baseline - capHeight, 0, baseline, {{0, s.top}, {1, s.bottom}});
    cairo_fill_preserve(cr);
    if (s.shine > 0) {
        // Confines the shine to the letters until cairo_restore lifts the clip.
        cairo_clip(cr);
        setLinear(cr, 0, baseline - capHeight, 0, baseline - capHeight * 0.45,
                  {{0, creamWhite, s.shine}, {1, creamWhite, 0}});
        cairo_paint(cr);
    }
    // The path is not part of the state cairo_restore brings back, and without shine the preserved
    // fill path is still there.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void drawWordmark(cairo_t* cr, double cx, double baseline, double size, double maxWidth,
                  const std::string& word) {
    FontFace* font = fontOpen(fontSerifBold);
    if (font == nullptr) return;
    // DejaVu Serif's capitals stand 0.73 em tall.
    double em = size / 0.73;
    double tracking = em * 0.06;
    double width = textAdvance(font, em, word, tracking) - tracking;
    // The swash and spark reach 0.55 of the capital height past the letters.
    double whole = width + size * 1.1;
    // Letters and overhang shrink by the same factor, so the whole comes to exactly maxWidth: 500
    // against 400 scales everything by 0.8.
    if (maxWidth > 0 && whole > maxWidth) {
        double f = maxWidth / whole;
        size *= f;
        em *= f;
        tracking *= f;
        width *= f;
    }
    cx -= size * 0.15; // the spark sticks out on the right: centre the whole mark
    double left = cx - width / 2, right = cx + width / 2;

    // The swash: a teal crescent sweeping under the letters from left to right, rising at the
    // end into a spark.
    double sy = baseline + size * 0.16;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, left - size * 0.25, sy - size * 0.05);
    // Runs along the lower edge to the tip; the second curve returns along the upper edge to the
    // start.
    cairo_curve_to(cr, left + width * 0.3, sy + size * 0.22, right - width * 0.25, sy + size * 0.18,
                   right + size * 0.28, sy - size * 0.42);
    cairo_curve_to(cr, right - width * 0.25, sy + size * 0.06, left + width * 0.3, sy + size * 0.09,
                   left - size * 0.25, sy - size * 0.05);
    cairo_close_path(cr);
    setColour(cr, inkColour);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setLinear(cr, left, 0, right, 0, {{0, tealDeep}, {0.6, teal}, {1, tealLight}});
    cairo_fill(cr);
    cairo_restore(cr);

    // maxWidth stays 0, so fitTitle does not shrink the letters a second time.
    TitleStyle style;
    style.font = font;
    style.size = em;
    style.tracking = tracking;
    style.top = goldLight;
    style.bottom = goldDeep;
    style.outline = inkColour;
    // Small marks keep at least 1.5 pixels of outline: size 20 would give 1.4, while size 40 gives
    // 2.8.
    style.outlineWidth = size * 0.07 > 1.5 ? size * 0.07 : 1.5;
    style.shadowOffset = size * 0.06;
    style.shine = 0.55;
    drawTitle(cr, style, cx, baseline, word);

    // The spark at the swash's tip.
    glint(cr, right + size * 0.28, sy - size * 0.42, size * 0.32, creamWhite, 1.0);
}
