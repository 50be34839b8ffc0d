// The enemy-script compiler. A source holds, after optional comments (# to the end of a line):
//   columns <the fourteen column names in any order>
//   enemy <one value per column, in the order of the columns line>
//   ...
// Values are whole numbers or the names below; "-" stands for 0 (none) in every column.
#include "tools/contentgen/enemy_script_source.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// Enumerator order is the field order of the compiled script, whatever order the source's columns
// line uses. The same numbers index columnNames, ranges and the values of an enemy, so a new
// column needs an entry at the same place in each table. ColFlags has to stay last, because its
// field is the one that ends the row.
enum Column {
    ColX, ColY, ColLook, ColMove, ColLoops, ColHp, ColShotEvery, ColPattern, ColBullet, ColLaserEvery,
    ColLaser, ColColour, ColBurst, ColFlags, ColumnCount
};
const char* const columnNames[ColumnCount] = {"x",       "y",      "look",        "move",  "loops",
                                              "hp",      "shot-every", "pattern", "bullet", "laser-every",
                                              "laser",   "colour", "burst",       "flags"};

// The numbers go into the script as they stand, so renumbering a name changes the enemies that
// already use it. Since "-" compiles to 0, a look of "-" gives the same field as "sprout".
const std::map<std::string, int> looks = {
    {"sprout", 0},      {"petal-bee", 1},   {"road-lantern", 2}, {"dusk-crow", 3},  {"coin-beetle", 4},
    {"blossom-sprite", 5}, {"cap-shroom", 6}, {"pool-jelly", 7},  {"ember-imp", 8},  {"basalt-head", 9},
    {"bubble-fish", 10}, {"star-mote", 11},  {"gear-bot", 12},    {"bell-wraith", 13}, {"frost-shard", 14},
    {"gate-eye", 15},
};
const std::map<std::string, int> moves = {
    {"still", 0},      {"left-slow", 1},  {"right-slow", 2}, {"left", 3},     {"right", 4},
    {"left-fast", 5},  {"right-fast", 6}, {"up-slow", 7},    {"down-slow", 8}, {"up", 9},
    {"down", 10},      {"up-fast", 11},   {"down-fast", 12}, {"sway-wide", 13}, {"sway", 14},
    {"sway-small", 15}, {"bob-wide", 16}, {"bob", 17},       {"bob-small", 18},
};
const std::map<std::string, int> lasers = {
    {"none", 0}, {"aimed", 1}, {"sweep", 2}, {"flashes", 3}, {"spiral", 4}, {"cage", 5}, {"star", 6},
};
const std::map<std::string, int> colours = {
    {"red", 0}, {"orange", 1}, {"gold", 2}, {"green", 3}, {"teal", 4}, {"blue", 5}, {"violet", 6}, {"white", 7},
};
// One bit per flag, so that a cell can join several with "+": "shooting+halo" is 0x01 | 0x40 =
// 0x41, written to the script as "41".
const std::map<std::string, int> flagNames = {
    {"shooting", 0x01}, {"lasering", 0x02}, {"aura1", 0x04}, {"aura2", 0x08},
    {"aura3", 0x10},    {"shock", 0x20},    {"halo", 0x40},
};

// Both ends are allowed values.
struct Range {
    long low, high;
};
// Bounds of the numeric columns; the badge sheet shows 0 … 18 hit points.
const Range ranges[ColumnCount] = {{0, 4095}, {0, 4095}, {0, 15},     {0, 19},  {0, 100000}, {0, 18}, {0, 100000},
                                   {0, 127},  {0, 63},   {0, 100000}, {0, 7},   {0, 7},      {0, 255}, {0, 0x7F}};

// Holds at least one word when it comes from splitLines, so callers read words[0] without a check.
struct Line {
    int number;
    std::vector<std::string> words;
};

std::vector<Line> splitLines(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are dropped, so that error messages give the line
        // as an editor shows it.
        number++;
        size_t hash = raw.find('#');
        // Cuts at the first "#" even inside a word: "petal#bee" leaves "petal".
        if (hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        Line line{number, {}};
        // Extraction splits at whitespace, which includes the carriage return of a CRLF file, so
        // none sticks to the last word.
        for (std::string w; words >> w;) line.words.push_back(w);
        if (!line.words.empty()) lines.push_back(line);
    }
    return lines;
}

// Takes an optional minus and decimal digits, nothing else; *value is untouched on false.
bool wholeNumber(const std::string& word, long* value) {
    // Nine characters, sign included, keep the result within a 32-bit long (at most 999999999), so
    // std::stol cannot throw for overflow. A longer number is refused here, and cellValue then
    // reports it as an unknown name.
    if (word.empty() || word.size() > 9) return false;
    size_t i = word[0] == '-' ? 1 : 0;
    if (i == word.size()) return false;
    for (size_t k = i; k < word.size(); k++)
        if (word[k] < '0' || word[k] > '9') return false;
    *value = std::stol(word);
    return true;
}

// Returns 1, the failure code of the compilers, so a caller can report and leave in one statement.
int fail(EnemyScriptError* error, const std::string& file, int line, const std::string& message) {
    *error = EnemyScriptError{file, line, message};
    return 1;
}

// The value of one cell: "-", a number, or a name of the column's table.
bool cellValue(int column, const std::string& word, const EnemyNameList& names, long* value, std::string* why) {
    if (word == "-") {
        *value = 0;
        return true;
    }
    // Handled before the number test, since a flags cell is a "+" list rather than a single value.
    if (column == ColFlags) {
        long bits = 0;
        std::istringstream parts(word);
        for (std::string part; std::getline(parts, part, '+');) {
            auto it = flagNames.find(part);
            if (it == flagNames.end()) {
                *why = "unknown flag \"" + part + "\" (shooting, lasering, aura1, aura2, aura3, shock, halo)";
                return false;
            }
            // OR rather than addition makes a repeated flag harmless: "shooting+shooting" stays
            // 0x01, where a sum would give 0x02, the bit of "lasering".
            bits |= it->second;
        }
        *value = bits;
        return true;
    }
    // Numbers are tried before names, so an all-digit name in the shared list could not be reached
    // from a script. Negative numbers parse too, which lets "-5" for x get the message about 0 …
    // 4095 instead of "unknown x".
    if (wholeNumber(word, value)) {
        const Range& r = ranges[column];
        if (*value < r.low || *value > r.high) {
            *why = std::string(columnNames[column]) + " " + word + " is outside " + std::to_string(r.low) + " … " +
                   std::to_string(r.high);
            return false;
        }
        return true;
    }
    // Stays null for columns without names, such as hp or burst; a word there ends in the
    // "unknown" error below.
    const std::map<std::string, int>* table = nullptr;
    switch (column) {
    case ColLook: table = &looks; break;
    case ColMove: table = &moves; break;
    case ColPattern: table = &names.patterns; break;
    case ColBullet: table = &names.bullets; break;
    case ColLaser: table = &lasers; break;
    case ColColour: table = &colours; break;
    default: break;
    }
    auto it = table ? table->find(word) : std::map<std::string, int>::const_iterator();
    // The null test must come first: without a table, the iterator is only a default-constructed
    // one and may not be compared.
    if (table == nullptr || it == table->end()) {
        *why = "unknown " + std::string(columnNames[column]) + " \"" + word + "\"";
        return false;
    }
    *value = it->second;
    return true;
}

// Fills *order so that order[i] is the column of the i-th value after "enemy".
int readColumns(const std::string& file, const Line& line, std::vector<int>* order, EnemyScriptError* error) {
    for (size_t i = 1; i < line.words.size(); i++) {
        int found = -1;
        for (int c = 0; c < ColumnCount; c++)
            if (line.words[i] == columnNames[c]) found = c;
        if (found < 0) return fail(error, file, line.number, "unknown column \"" + line.words[i] + "\"");
        for (int c : *order)
            if (c == found) return fail(error, file, line.number, "column \"" + line.words[i] + "\" twice");
        order->push_back(found);
    }
    // Unknown and repeated names have already failed, so a full count proves that each column is
    // present exactly once.
    if ((int)order->size() != ColumnCount)
        return fail(error, file, line.number, "the columns line names all fourteen columns");
    return 0;
}

} // namespace

// Adds to *names without clearing it, so names already there count as duplicates, and entries read
// before a faulty line remain. Patterns and bullets are separate tables: one name may stand in
// both, and two names may share a number.
int enemyNamesParse(const std::string& file, const std::string& text, EnemyNameList* names, EnemyScriptError* error) {
    for (const Line& line : splitLines(text)) {
        long value;
        bool pattern = line.words[0] == "pattern";
        if ((!pattern && line.words[0] != "bullet") || line.words.size() != 3)
            return fail(error, file, line.number, "expected \"pattern <name> <number>\" or \"bullet <name> <number>\"");
        // The order of the tests matters: value is set only once wholeNumber has succeeded.
        if (!wholeNumber(line.words[2], &value) || value < 0 || value > (pattern ? 127 : 63))
            return fail(error, file, line.number, "the number is outside 0 … " + std::string(pattern ? "127" : "63"));
        auto& table = pattern ? names->patterns : names->bullets;
        if (table.count(line.words[1])) return fail(error, file, line.number, "\"" + line.words[1] + "\" twice");
        table[line.words[1]] = (int)value;
    }
    return 0;
}

// Rows are appended as they compile, so after a failure *out can hold the enemies before the
// faulty line; use it only when 0 is returned. A source without enemies succeeds with empty text.
int enemyScriptCompile(const std::string& file, const std::string& text, const EnemyNameList& names, int mapWidth,
                       int mapHeight, std::string* out, EnemyScriptError* error) {
    std::vector<int> order;
    out->clear();
    for (const Line& line : splitLines(text)) {
        if (line.words[0] == "columns") {
            // A successful readColumns leaves all columns in order, so an empty order means that
            // no columns line has been read yet.
            if (!order.empty()) return fail(error, file, line.number, "a second columns line");
            if (readColumns(file, line, &order, error) != 0) return 1;
            continue;
        }
        if (line.words[0] != "enemy") return fail(error, file, line.number, "expected \"columns\" or \"enemy\"");
        if (order.empty()) return fail(error, file, line.number, "an enemy before the columns line");
        if ((int)line.words.size() != ColumnCount + 1)
            return fail(error, file, line.number,
                        "an enemy has fourteen values, this one " + std::to_string(line.words.size() - 1));
        // Needs no initial values: order names each column once, so the loop below sets every
        // element or returns.
        long values[ColumnCount];
        for (int i = 0; i < ColumnCount; i++) {
            std::string why;
            if (!cellValue(order[i], line.words[i + 1], names, &values[order[i]], &why))
                return fail(error, file, line.number, why);
        }
        // Tiles count from 0, so a map 100 wide takes x 0 … 99. Negative values were already
        // refused by cellValue.
        if (mapWidth > 0 && values[ColX] >= mapWidth)
            return fail(error, file, line.number, "x " + std::to_string(values[ColX]) + " lies right of the map");
        if (mapHeight > 0 && values[ColY] >= mapHeight)
            return fail(error, file, line.number, "y " + std::to_string(values[ColY]) + " lies below the map");
        for (int c = 0; c < ColumnCount; c++) {
            char field[16];
            // Flags are written in hexadecimal without a prefix, the other fields in decimal. The
            // largest bound, 100000, takes six digits, well within the buffer.
            std::snprintf(field, sizeof field, c == ColFlags ? "%lx" : "%ld", values[c]);
            *out += field;
            *out += c == ColFlags ? '\n' : ',';
        }
    }
    return 0;
}
