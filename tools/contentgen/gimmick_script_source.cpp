// Compiling gimmick scripts.
#include "tools/contentgen/gimmick_script_source.h"

#include <cstdio>

#include "tools/contentgen/item_table_source.h"

// Turns gimmick script text into compact comma-separated records, one per gimmick line. The
// compile function walks the word lines, demands one columns line ahead of the gimmicks, and hands
// each gimmick to a parser and then to a map bounds check. The first mistake ends the run with its
// file, line and column in the error. Names are stored as their positions in these tables, so
// reordering a table changes the meaning of the output, and the bounds check also relies on the
// order of the moves.
const char* const gimmickLookNames[4] = {"plank-lift", "stone-lift", "crystal-raft", "iron-crate"};
const char* const gimmickMoveNames[3] = {"still", "down-and-back", "right-and-back"};

namespace {

// Always returns 1, so a caller can fill the error and leave with a single return statement.
int fail(StageSourceError* error, const std::string& file, int line, int column, const std::string& message) {
    *error = StageSourceError{file, line, column, message};
    return 1;
}

// The array size is deduced from the argument, so one search serves tables of different lengths.
// The match is exact and case-sensitive; -1 means the word is not in the table.
template <size_t N> int indexOf(const char* const (&names)[N], const std::string& word) {
    for (size_t i = 0; i < N; i++)
        if (word == names[i]) return (int)i;
    return -1;
}

template <size_t N> std::string listOf(const char* const (&names)[N]) {
    std::string list;
    for (size_t i = 0; i < N; i++)
        list += (i ? ", " : "") + std::string(names[i]);
    return list;
}

// look and move are table positions; solid is 0 for platform and 1 for block, off is 0 for on and
// 1 for off.
struct Entry {
    int x, y, look, move, solid, off;
};

// Reads the six values of one gimmick line. Returns 0, or 1 with *error set.
int readEntry(const std::string& file, const SourceLine& l, Entry* e, StageSourceError* error) {
    const auto& w = l.words;
    // Seven words are the keyword plus six values. Checking this first keeps the fixed indexes
    // below in range.
    if (w.size() != 7)
        return fail(error, file, l.line, w[0].column,
                    "a gimmick needs 6 values (x y look move kind state), this line has " +
                        std::to_string(w.size() - 1));
    if (sourceNumber(w[1].text, &e->x) != 0)
        return fail(error, file, l.line, w[1].column, "x is no column number");
    if (sourceNumber(w[2].text, &e->y) != 0)
        return fail(error, file, l.line, w[2].column, "y is no row number");
    e->look = indexOf(gimmickLookNames, w[3].text);
    if (e->look < 0)
        return fail(error, file, l.line, w[3].column,
                    "unknown look '" + w[3].text + "' (one of " + listOf(gimmickLookNames) + ")");
    e->move = indexOf(gimmickMoveNames, w[4].text);
    if (e->move < 0)
        return fail(error, file, l.line, w[4].column,
                    "unknown move '" + w[4].text + "' (one of " + listOf(gimmickMoveNames) + ")");
    static const char* const kinds[2] = {"platform", "block"};
    e->solid = indexOf(kinds, w[5].text);
    if (e->solid < 0)
        return fail(error, file, l.line, w[5].column, "unknown kind '" + w[5].text + "' (platform or block)");
    static const char* const states[2] = {"on", "off"};
    e->off = indexOf(states, w[6].text);
    if (e->off < 0)
        return fail(error, file, l.line, w[6].column, "unknown state '" + w[6].text + "' (on or off)");
    return 0;
}

// The whole travel (two tiles wide, one high, two tiles further for a mover) must lie in the map.
int checkBounds(const std::string& file, const SourceLine& l, const Entry& e, int mapWidth, int mapHeight,
                StageSourceError* error) {
    // right and bottom are exclusive edges. Moves 1 and 2 are down-and-back and right-and-back: at
    // x 10 the latter gives right = 14, so the last column touched is 13 and a map 14 wide still
    // fits.
    int right = e.x + 2 + (e.move == 2 ? 2 : 0), bottom = e.y + 1 + (e.move == 1 ? 2 : 0);
    // A width or height of 0 or less switches off the check for that direction.
    if (mapWidth > 0 && right > mapWidth)
        return fail(error, file, l.line, l.words[1].column,
                    "column " + std::to_string(e.x) + ": the gimmick reaches column " +
                        std::to_string(right - 1) + ", outside the map (0 to " +
                        std::to_string(mapWidth - 1) + ")");
    if (mapHeight > 0 && bottom > mapHeight)
        return fail(error, file, l.line, l.words[2].column,
                    "row " + std::to_string(e.y) + ": the gimmick reaches row " + std::to_string(bottom - 1) +
                        ", outside the map (0 to " + std::to_string(mapHeight - 1) + ")");
    return 0;
}

} // namespace

// Returns 0 with the records in *out, or 1 with *error set and *out left as it was. Text without
// any lines compiles to an empty string.
int gimmickScriptCompile(const std::string& file, std::string_view text, int mapWidth, int mapHeight,
                         std::string* out, StageSourceError* error) {
    bool seenColumns = false;
    std::string result;
    for (const SourceLine& l : sourceWordLines(text)) {
        const auto& w = l.words;
        if (w[0].text == "columns") {
            static const char* const expected[7] = {"columns", "x", "y", "look", "move", "kind", "state"};
            if (seenColumns) return fail(error, file, l.line, w[0].column, "a second columns line");
            bool same = w.size() == 7;
            // A wrong word count leaves same false, so the loop never indexes past the line's
            // words.
            for (size_t i = 0; same && i < 7; i++)
                same = w[i].text == expected[i];
            if (!same)
                return fail(error, file, l.line, w[0].column,
                            "the columns line must read: columns x y look move kind state");
            seenColumns = true;
            continue;
        }
        if (w[0].text != "gimmick")
            return fail(error, file, l.line, w[0].column,
                        "unknown line '" + w[0].text + "' (expected columns or gimmick)");
        if (!seenColumns) return fail(error, file, l.line, w[0].column, "a gimmick before the columns line");
        Entry e{};
        // The order matters: the bounds check uses the parsed entry and words 1 and 2, which are
        // known to exist only once readEntry succeeds.
        if (readEntry(file, l, &e, error) != 0 || checkBounds(file, l, e, mapWidth, mapHeight, error) != 0)
            return 1;
        char flags[16];
        std::snprintf(flags, sizeof flags, "%x", (unsigned)e.solid);
        // The output order differs from the source, with the state moved up to third. "gimmick 3 5
        // stone-lift down-and-back block on" becomes "3,5,0,1,1,1".
        result += std::to_string(e.x) + "," + std::to_string(e.y) + "," + std::to_string(e.off) + "," +
                  std::to_string(e.look) + "," + std::to_string(e.move) + "," + flags + "\n";
    }
    *out = std::move(result);
    return 0;
}
