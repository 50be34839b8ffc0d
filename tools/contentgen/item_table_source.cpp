// The rare-item table compiler and the source line reader it shares with the gimmick scripts.
#include "tools/contentgen/item_table_source.h"

#include <set>
#include <utility>

// Turns rows such as "rare 12 5 sun-crown" into number rows such as "12,5,2". The text is first
// split into words that remember their line and column, then itemTableCompile checks each row and
// converts it with sourceNumber and rareIndex. The number written for an item is its position in
// this array, so reordering the names changes the meaning of the output. The first faulty row ends
// the compile, and its line and column go into the error.
const char* const rareItemNames[8] = {"moon-coin", "leaf-charm", "sun-crown",   "sky-pearl",
                                      "rose-gem",  "star-bell",  "violet-seal", "ember-lamp"};

std::vector<SourceLine> sourceWordLines(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // Without this, a last row lacking a newline would make end + 1 wrap to 0 and the loop
        // start over forever.
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(start, end - start);
        number++;
        SourceLine line{number, {}};
        size_t i = 0;
        while (i < row.size()) {
            char c = row[i];
            // Treating '\r' as a blank keeps it out of the last word when the source has CRLF line
            // ends.
            if (c == ' ' || c == '\t' || c == '\r') {
                i++;
                continue;
            }
            if (c == '#') break;
            size_t from = i;
            // A '#' also ends a word it touches: "5#note" yields "5", and the outer loop then
            // drops the rest.
            while (i < row.size() && row[i] != ' ' && row[i] != '\t' && row[i] != '\r' && row[i] != '#')
                i++;
            line.words.push_back({std::string(row.substr(from, i - from)), (int)from + 1});
        }
        if (!line.words.empty()) lines.push_back(std::move(line));
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

int sourceNumber(const std::string& word, int* value) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. Leading zeros count towards the nine.
    if (word.empty() || word.size() > 9) return 1;
    int v = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return 1;
        v = v * 10 + (c - '0');
    }
    *value = v;
    return 0;
}

namespace {

// Always returns 1, so a caller can fill the error and leave in one statement.
int fail(StageSourceError* error, const std::string& file, int line, int column, const std::string& message) {
    *error = StageSourceError{file, line, column, message};
    return 1;
}

int rareIndex(const std::string& name) {
    for (int i = 0; i < 8; i++)
        if (name == rareItemNames[i]) return i;
    return -1;
}

std::string rareNameList() {
    std::string list;
    for (int i = 0; i < 8; i++)
        list += (i ? ", " : "") + std::string(rareItemNames[i]);
    return list;
}

} // namespace

int itemTableCompile(const std::string& file, std::string_view text, int mapWidth, int mapHeight,
                     std::string* out, StageSourceError* error) {
    static const char* const columns[3] = {"x", "y", "rare"};
    bool seenColumns = false;
    std::set<std::pair<int, int>> places;
    // Gathered here and moved to *out only at the end, so a failed compile leaves *out untouched.
    // A source without rows succeeds with empty text.
    std::string result;
    for (const SourceLine& l : sourceWordLines(text)) {
        const std::vector<SourceWord>& w = l.words;
        // w[0] exists because sourceWordLines drops rows without words.
        if (w[0].text == "columns") {
            if (seenColumns) return fail(error, file, l.line, w[0].column, "a second columns line");
            // The size test comes first, so that w[1] to w[3] are read only when present.
            if (w.size() != 4 || w[1].text != columns[0] || w[2].text != columns[1] ||
                w[3].text != columns[2])
                return fail(error, file, l.line, w[0].column, "the columns line must read: columns x y rare");
            seenColumns = true;
            continue;
        }
        if (w[0].text != "rare")
            return fail(error, file, l.line, w[0].column,
                        "unknown line '" + w[0].text + "' (expected columns or rare)");
        if (!seenColumns)
            return fail(error, file, l.line, w[0].column, "a rare item before the columns line");
        if (w.size() != 4)
            return fail(error, file, l.line, w[0].column,
                        "a rare item needs 3 values (x y rare), this line has " +
                            std::to_string(w.size() - 1));
        int x, y;
        if (sourceNumber(w[1].text, &x) != 0)
            return fail(error, file, l.line, w[1].column, "x is no column number");
        if (sourceNumber(w[2].text, &y) != 0)
            return fail(error, file, l.line, w[2].column, "y is no row number");
        // sourceNumber accepts no sign, so only the upper bound needs a test: a width of 20 allows
        // 0 to 19.
        if (mapWidth > 0 && x >= mapWidth)
            return fail(error, file, l.line, w[1].column,
                        "column " + std::to_string(x) + " is outside the map (0 to " +
                            std::to_string(mapWidth - 1) + ")");
        if (mapHeight > 0 && y >= mapHeight)
            return fail(error, file, l.line, w[2].column,
                        "row " + std::to_string(y) + " is outside the map (0 to " +
                            std::to_string(mapHeight - 1) + ")");
        int kind = rareIndex(w[3].text);
        if (kind < 0)
            return fail(error, file, l.line, w[3].column,
                        "unknown rare item '" + w[3].text + "' (one of " + rareNameList() + ")");
        // The kind is not part of the key, so two different items on one tile are refused too.
        if (!places.insert({x, y}).second)
            return fail(error, file, l.line, w[1].column, "a second rare item at the same place");
        result += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(kind) + "\n";
    }
    *out = std::move(result);
    return 0;
}
