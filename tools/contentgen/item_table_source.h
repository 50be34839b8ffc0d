// The compilers of the rare-item tables and the gimmick scripts: readable sources (a columns
// line, one entry a line, comments, names for the looks and moves) to the comma-separated number
// text the game reads. The authoring formats are described in content/README.md.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/contentgen/stage_map_source.h"

// One source line split into words, each with its column (from 1); comments (#) removed.
struct SourceWord {
    std::string text;
    int column;
};
struct SourceLine {
    int line; // from 1
    std::vector<SourceWord> words;
};
// The lines of text that hold words, in order.
std::vector<SourceLine> sourceWordLines(std::string_view text);
// A decimal number word: digits only, at most nine of them. Returns 0 with *value set, else 1.
int sourceNumber(const std::string& word, int* value);

// The rare items, by the cell they show in itemrare.gif and the effect colour of their sparkle.
extern const char* const rareItemNames[8];

// Compiles an item table source. mapWidth × mapHeight (in tiles) bounds the places; 0 for no
// bound. Returns 0 with the game's text in *out, or 1 with *error set.
int itemTableCompile(const std::string& file, std::string_view text, int mapWidth, int mapHeight,
                     std::string* out, StageSourceError* error);
