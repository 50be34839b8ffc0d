// Reading the tile tables and map sources of the stages.
#include "tools/contentgen/stage_map_source.h"

#include "stage/tile_map.h"
#include "stage/tile_map_format.h"

#include <cstring>

// Turns a stage's two text sources into the bytes of its map file and the text of its attribute
// file. The tile table is parsed first, because the map's legend looks its tile names up there.
// Both parsers cut the text into lines and words that are views into the caller's string, and stop
// at the first error, which goes into a StageSourceError with line and column counted from 1. The
// two output functions check nothing themselves; they rely on the ranges and row lengths the
// parsers have enforced.
const StageAttributeWord stageAttributeWords[7] = {
    {"solid", TileSolid},
    {"oneway", TileOneWay},
    {"spike", TileSpike},
    {"hazard", TileHazard},
    {"death", TileDeath},
    {"conveyor-right", TileConveyorRight},
    {"conveyor-left", TileConveyorLeft},
};

namespace {

// One line of a source, split into words separated by spaces or tabs; a word starting with '#'
// begins a comment that runs to the end of the line.
struct Word {
    // A view into the source text, so that text must outlive the word.
    std::string_view text;
    // Counted in bytes from 1, so a tab or each byte of a multi-byte character moves it by one.
    int column;
};

std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            i++;
            continue;
        }
        // Tested only where a word begins: "wall #x" gives one word, while "wall#x" stays a single
        // word with the '#' in it.
        if (line[i] == '#') break;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            i++;
        words.push_back({line.substr(start, i - start), (int)start + 1});
    }
    return words;
}

// The lines of a text without their line ends (LF or CR LF).
std::vector<std::string_view> splitLines(std::string_view text) {
    // A line end closes a line and opens none after the last: "a\n\nb\n" gives "a", "" and "b".
    // Empty lines are kept so that index + 1 remains the line number used in messages.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Returns 1 on every call, so a parser can report and leave with one `return fail(...)`. The
// functions that return a code ignore that 1 and return -1 instead.
int fail(StageSourceError* error, const std::string& file, int line, int column, const std::string& message) {
    *error = {file, line, column, message};
    return 1;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A tile code written as a decimal number: 0 … 127, or -1 after setting *error.
int readCode(const std::string& file, int line, const Word& word, StageSourceError* error) {
    // Nine digits at most, since 999999999 still fits an int and std::stoi throws on a value that
    // does not. Leading zeros are accepted: "007" is code 7.
    if (!allDigits(word.text) || word.text.size() > 9) {
        fail(error, file, line, word.column,
             "'" + std::string(word.text) + "' is not a tile code (0 to 127)");
        return -1;
    }
    int code = std::stoi(std::string(word.text));
    if (code >= tileCodeCount) {
        fail(error, file, line, word.column,
             "tile code " + std::to_string(code) + " is above 127 (a sheet has at most 8 rows of 16 tiles)");
        return -1;
    }
    return code;
}

bool validName(std::string_view name) {
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_'))
            return false;
    // An all-digit name would be ambiguous in a legend, where legendCode reads such a word as a
    // number before it looks for a name.
    return !allDigits(name);
}

// 0 means the word is unknown, so every entry of the table needs a non-zero bit.
uint32_t attributeBit(std::string_view word) {
    for (const StageAttributeWord& w : stageAttributeWords)
        if (word == w.word) return w.bit;
    return 0;
}

std::string attributeWordList() {
    std::string list;
    for (const StageAttributeWord& w : stageAttributeWords)
        list += std::string(list.empty() ? "" : ", ") + w.word;
    return list;
}

// One line of a tile table: name, code, attribute words.
int parseTileLine(const std::string& file, int line, const std::vector<Word>& words, StageTileTable* out,
                  StageSourceError* error) {
    const Word& name = words[0];
    if (!validName(name.text))
        return fail(error, file, line, name.column,
                    "'" + std::string(name.text) +
                        "' is not a tile name (letters, digits, '-' and '_', not a number)");
    if (const StageTile* same = out->find(name.text))
        return fail(error, file, line, name.column,
                    "tile '" + std::string(name.text) + "' is already named on line " +
                        std::to_string(same->line));
    // The column points just behind the name: for "wall" at column 1 it is 5.
    if (words.size() < 2)
        return fail(error, file, line, name.column + (int)name.text.size(), "a tile code is missing");
    int code = readCode(file, line, words[1], error);
    if (code < 0) return 1;
    // Each code belongs to one tile at most, so stageAttributeText never has two tiles writing the
    // same slot.
    for (const StageTile& tile : out->tiles)
        if (tile.code == code)
            return fail(error, file, line, words[1].column,
                        "code " + std::to_string(code) + " already belongs to '" + tile.name + "'");
    uint32_t attributes = 0;
    for (size_t i = 2; i < words.size(); i++) {
        // "-" stands for no attributes only when it is the sole word after the code. In "wall 5 -
        // solid" there are four words, so "-" is looked up like the others and reported as
        // unknown.
        if (words[i].text == "-" && words.size() == 3) break;
        uint32_t bit = attributeBit(words[i].text);
        if (bit == 0)
            return fail(error, file, line, words[i].column,
                        "unknown attribute '" + std::string(words[i].text) + "' (one of " +
                            attributeWordList() + ", or - for none)");
        attributes |= bit;
    }
    out->tiles.push_back({std::string(name.text), code, attributes, line});
    return 0;
}

// The code a legend gives: a tile name of the table or a number.
int legendCode(const std::string& file, int line, const Word& value, const StageTileTable& tiles,
               StageSourceError* error) {
    // A number need not appear in the tile table; such a code gets attribute value 0 in the
    // attribute file.
    if (allDigits(value.text)) return readCode(file, line, value, error);
    if (const StageTile* tile = tiles.find(value.text)) return tile->code;
    fail(error, file, line, value.column,
         "unknown tile '" + std::string(value.text) + "' (not in the tile table)");
    return -1;
}

// Indexed by the byte value of the map character. A code of -1 marks a character without an entry,
// and `line` has meaning only where the code is 0 or more.
struct Legend {
    int code[256];
    int line[256];
};

int parseLegendLine(const std::string& file, int line, std::string_view text, const StageTileTable& tiles,
                    Legend* legend, StageSourceError* error) {
    std::vector<Word> words = splitWords(text);
    if (words.empty()) return 0;
    const Word& key = words[0];
    // The size counts bytes, so a character outside ASCII fails here. '#' never arrives as a key,
    // because splitWords has already dropped it as a comment.
    if (key.text.size() != 1 || (unsigned char)key.text[0] < 33 || (unsigned char)key.text[0] > 126)
        return fail(error, file, line, key.column,
                    "a legend line starts with one character (printable ASCII, not a space) and a tile");
    unsigned char c = (unsigned char)key.text[0];
    if (legend->code[c] >= 0)
        return fail(error, file, line, key.column,
                    std::string("'") + (char)c + "' is already in the legend on line " +
                        std::to_string(legend->line[c]));
    if (words.size() != 2)
        return fail(error, file, line, words.size() < 2 ? key.column + 1 : words[2].column,
                    words.size() < 2 ? "a tile name or code is missing" : "one tile per legend line");
    int code = legendCode(file, line, words[1], tiles, error);
    if (code < 0) return 1;
    legend->code[c] = code;
    legend->line[c] = line;
    return 0;
}

// The row is taken byte by byte without splitting, so spaces, tabs and '#' count as tile
// characters and a trailing space makes the row too long.
int parseGridRow(const std::string& file, int line, std::string_view row, const Legend& legend,
                 StageGrid* out, StageSourceError* error) {
    if (out->height > 0 && row.size() != out->width) {
        // Points at the first missing or surplus tile: with a width of 20, a row of 18 gives
        // column 19 and a row of 23 gives column 21.
        int column = (int)std::min<size_t>(row.size(), out->width) + 1;
        return fail(error, file, line, column,
                    "ragged row: " + std::to_string(row.size()) + " tiles where the first row has " +
                        std::to_string(out->width));
    }
    for (size_t i = 0; i < row.size(); i++) {
        unsigned char c = (unsigned char)row[i];
        if (legend.code[c] < 0) {
            std::string shown =
                c >= 33 && c <= 126 ? std::string("'") + (char)c + "'" : "byte " + std::to_string(c);
            return fail(error, file, line, (int)i + 1,
                        "unknown tile character " + shown +
                            (c == '#' ? " ('#' begins a comment in the legend, so it cannot name a tile)"
                                      : " (not in the legend)"));
        }
        out->tiles.push_back((uint8_t)legend.code[c]);
    }
    // The first row sets the width and later rows must match it, which keeps tiles.size() equal to
    // width × height.
    if (out->height == 0) out->width = (uint32_t)row.size();
    out->height++;
    return 0;
}

} // namespace

std::string StageSourceError::text() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

// The pointer leads into the vector, so adding a tile may invalidate it. Returns null when no tile
// has the name.
const StageTile* StageTileTable::find(std::string_view name) const {
    for (const StageTile& tile : tiles)
        if (tile.name == name) return &tile;
    return nullptr;
}

// `out` is emptied first and filled line by line, so after a failure it holds the tiles read
// before the bad line.
int stageTilesParse(const std::string& file, std::string_view text, StageTileTable* out,
                    StageSourceError* error) {
    *out = {};
    std::vector<std::string_view> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); i++) {
        std::vector<Word> words = splitWords(lines[i]);
        if (!words.empty() && parseTileLine(file, (int)i + 1, words, out, error) != 0) return 1;
    }
    if (out->tiles.empty()) return fail(error, file, 1, 1, "the tile table names no tile");
    return 0;
}

// The map source: a "legend" line, legend lines, a "grid" line, then the rows to the end of the
// file. Outside the grid, blank lines and '#' comments are skipped.
int stageMapParse(const std::string& file, std::string_view text, const StageTileTable& tiles, StageGrid* out,
                  StageSourceError* error) {
    *out = {};
    Legend legend;
    // Setting every byte to 0xFF makes each int -1, the mark for a character without an entry.
    std::memset(legend.code, 0xFF, sizeof legend.code);
    std::memset(legend.line, 0, sizeof legend.line);
    std::vector<std::string_view> lines = splitLines(text);
    // Inside the grid an empty line would count as a ragged row of 0 tiles, so those at the end of
    // the file must go first. A line holding only spaces is not empty and stays.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back(); // trailing blank lines
    enum { Before, InLegend, InGrid } part = Before;
    for (size_t i = 0; i < lines.size(); i++) {
        int line = (int)i + 1;
        if (part == InGrid) {
            if (out->height == 0 && lines[i].empty()) continue; // blank lines before the first row
            if (parseGridRow(file, line, lines[i], legend, out, error) != 0) return 1;
            continue;
        }
        std::vector<Word> words = splitWords(lines[i]);
        if (words.empty()) continue;
        // A legend key is one character long, so this word cannot be mistaken for a legend entry.
        // The test precedes the one for "legend", so a misplaced "grid" gets its own message.
        if (words.size() == 1 && words[0].text == "grid") {
            if (part != InLegend)
                return fail(error, file, line, words[0].column, "the grid comes after the legend");
            part = InGrid;
        } else if (part == Before) {
            if (words.size() != 1 || words[0].text != "legend")
                return fail(error, file, line, words[0].column, "a map source starts with a line \"legend\"");
            // The parts only move forward: a second "legend" line goes to parseLegendLine and
            // fails there, its key being longer than one character.
            part = InLegend;
        } else if (parseLegendLine(file, line, lines[i], tiles, &legend, error) != 0) {
            return 1;
        }
    }
    if (part != InGrid) return fail(error, file, (int)lines.size() + 1, 1, "no \"grid\" line");
    if (out->height == 0 || out->width == 0)
        return fail(error, file, (int)lines.size() + 1, 1, "the grid has no tiles");
    return 0;
}

// The grid must hold width × height tiles, row after row from the top, as stageMapParse leaves it.
std::vector<uint8_t> stageMapBytes(const StageGrid& grid) {
    return mapFileWrite(grid.width, grid.height, grid.tiles.data());
}

std::string stageAttributeText(const StageTileTable& tiles) {
    // Codes the table does not name keep 0. The index stays inside the array because readCode
    // refuses codes from tileCodeCount up.
    uint32_t values[tileCodeCount] = {};
    for (const StageTile& tile : tiles.tiles)
        values[tile.code] = tile.attributes;
    return tileAttrWrite(values, tileCodeCount);
}
