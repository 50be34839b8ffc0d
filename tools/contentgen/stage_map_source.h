// The stage sources: a tile table (tile names, their codes and attribute words) and a map (a
// legend of characters to tiles and a text grid), compiled to the game's map file and attribute
// text. The authoring format is described in content/README.md.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where a source is wrong: file, line and column (both from 1) and what is wrong there.
struct StageSourceError {
    std::string file;
    int line = 0, column = 0;
    std::string message;
    // "file:line:column: message"
    std::string text() const;
};

struct StageTile {
    std::string name;
    int code;            // 0 … 127
    uint32_t attributes; // tile attribute bits
    int line;            // where the table names it
};

struct StageTileTable {
    std::vector<StageTile> tiles; // in the order the table gives them
    // The tile of that name, or null.
    const StageTile* find(std::string_view name) const;
};

struct StageGrid {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> tiles; // width × height codes, row after row
};

// The attribute words of a tile table and their bits, in bit order.
struct StageAttributeWord {
    const char* word;
    uint32_t bit;
};
extern const StageAttributeWord stageAttributeWords[7];

// Reads a tile table. Returns 0, or 1 with *error set.
int stageTilesParse(const std::string& file, std::string_view text, StageTileTable* out,
                    StageSourceError* error);
// Reads a map source against its tile table. Returns 0, or 1 with *error set.
int stageMapParse(const std::string& file, std::string_view text, const StageTileTable& tiles, StageGrid* out,
                  StageSourceError* error);

// The game's files: the map file bytes, and the attribute text giving all 128 entries (tiles the
// table does not name get 0, so nothing of a previous stage's table survives).
std::vector<uint8_t> stageMapBytes(const StageGrid& grid);
std::string stageAttributeText(const StageTileTable& tiles);
