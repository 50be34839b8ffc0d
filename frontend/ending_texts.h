// The ending's texts: the captions beside each card and the lines that scroll across, written in
// UTF-8 in ending_texts.cpp and turned into glyph markup when the program is compiled.
#pragma once

// In the order the show uses them.
constexpr int endingTextCount = 64;
// The markup of text `id` (0 … 63), ready for popupAdd; "" for any other id.
const char* endingText(int id);
// The UTF-8 text `id` is written in, "" for any other id.
const char* endingTextSource(int id);
// Glyphs text `id` draws (for the checks of the tests), −1 for any other id.
int endingTextGlyphs(int id);
