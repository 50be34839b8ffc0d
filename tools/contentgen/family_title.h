// Shared by the title's picture families (family_title_*.cpp): the words of
// content/2/title_words.txt and the drawing of the floating tiles.
#pragma once
#include <map>
#include <string>

#include "tools/contentgen/build_context.h"

// The title's words, key → UTF-8 text.
struct TitleWords {
    std::map<std::string, std::string> texts;
    // The text under key; a missing key is reported and counted as a failure of the context.
    std::string of(BuildContext& context, const std::string& key) const;
};
// Reads content/2/title_words.txt. Returns 0, or 1 after reporting the problem.
int loadTitleWords(BuildContext& context, TitleWords* words);

// Draws the 42 floating tiles into the title sheet at (320 + 32·(t mod 5), 32·(t div 5)):
// tiles 0 … 39 are a banner cut into the eight 160×32 bands it shows behind the main menu once
// every tile has settled; 40 and 41 are two loose tiles (41 the one the arrows steer). Every tile
// pixel is opaque. Returns 0.
int drawTitleTiles(Picture& sheet);
