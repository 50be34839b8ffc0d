// The dialogue compiler and the trigger list compiler.
#include "tools/contentgen/dialogue_source.h"

#include <map>
#include <vector>

#include "graphics/glyph_table.h"
#include "tools/contentgen/item_table_source.h"

namespace {

// Turns a stage's talk source into the game's command script, and its trigger list into
// comma-separated lines. dialogueCompile feeds the source line by line to Compiler::row, which
// picks the handler for a cast line, a talk's start or end, a wait, bracketed commands or typed
// text. The handlers append to one output string and share state that follows what the script has
// set so far: glyph mode, glyph size, window, lines on the page and unread text.
// talkTriggersCompile works apart from this and keeps no state between lines. The first error
// fills in file, line, column and message, and a result of 1 passes straight up.
int fail(StageSourceError* error, const std::string& file, int line, int column, const std::string& message) {
    *error = StageSourceError{file, line, column, message};
    return 1;
}

// The event letters each stage's scenes know.
std::string_view eventLetters(char stage) {
    // The lists have gaps: stage 1 has no l, and stage 7 has neither f nor g. An unknown stage
    // gets an empty list, so every event is refused for it.
    switch (stage) {
    case '0': return "abcdefghi";
    case '1': return "abcdefghijkmnopqrs";
    case '2': return "abcdefghi";
    case '3': return "abcdefghijklmnopqr";
    case '4': return "abcdefghi";
    case '5': return "abcde";
    case '6': return "abcdefghi";
    case '7': return "abcdehijklmnopqr";
    case '8': return "abcdefghijk";
    case 't': return "abc";
    default: return "";
    }
}

bool within(char c, char first, char last) {
    return c >= first && c <= last;
}

// Whether `!` + c + parameters is a command the game knows.
// The window sheet holds four backgrounds, one for each window letter from A.
const char talkWindowPictures = 4;

bool rawCommandKnown(std::string_view command) {
    if (command.size() < 3 || command[0] != '!') return false;
    char c = command[1], p = command[2];
    // An event is the one command of four characters: its third names the stage and its fourth the
    // event. The letter is looked up in the list of the stage written in the command.
    if (c == '"') return command.size() == 4 && eventLetters(p).find(command[3]) != std::string_view::npos;
    if (command.size() != 3) return false;
    switch (c) {
    case '$': return glyphModeOfChar(p) >= 0;
    case '@': return within(p, 'A', 'H') || within(p, 'a', 'd');
    // Thirty-two values from A on, the same range that [set N] and [unset N] write for N from 0 to
    // 31.
    case '|': case '~': return within(p, 'A', 'A' + 31);
    case '=': return within(p, 'A', 'A' + talkWindowPictures - 1);
    case '+': return within(p, 'A', 'J');
    // Digits are the player's poses and letters the bosses'; X is the last letter poseLetter gives
    // out, so a pose added there needs this range widened.
    case '-': return within(p, '0', '4') || within(p, 'A', 'X');
    case '%': return within(p, 'A', 'D') || within(p, 'a', 'l');
    case ',': return std::string_view("abcdefghZ").find(p) != std::string_view::npos;
    default: return false;
    }
}

// The wording is matched whole, so [pause 60] is found but the same words with two spaces between
// them are not. None of these commands changes the window, glyph size or glyph mode, which is why
// command() can emit them without touching its state.
const std::map<std::string, std::string>& namedCommands() {
    static const std::map<std::string, std::string> table = {
        {"music stage-quiet", "!+A"},  {"music stage-full", "!+B"},  {"music second-quiet", "!+C"},
        {"music second-full", "!+D"},  {"music fade-stage", "!+E"},  {"music fade-second", "!+F"},
        {"music to-second", "!+G"},    {"music to-stage", "!+H"},    {"music stop-stage", "!+I"},
        {"music stop-second", "!+J"},  {"flash back", "!%A"},        {"flash front", "!%B"},
        {"noise", "!%C"},              {"whiteout", "!%D"},          {"pause 120", "!,a"},
        {"pause 60", "!,b"},           {"pause 110", "!,f"},         {"face left", "!,c"},
        {"face right", "!,d"},         {"player to-origin", "!,e"},  {"camera right", "!,g"},
        {"camera left", "!,h"},        {"camera follow", "!,Z"},     {"colour ink", "!@a"},
        {"colour red", "!@b"},         {"colour green", "!@c"},      {"colour blue", "!@d"},
        {"plate player", "!%a"},       {"plate player-alt", "!%b"},  {"plate 047", "!%c"},
        {"plate 048", "!%d"},          {"plate 049", "!%e"},         {"plate 017", "!%f"},
        {"plate 016", "!%g"},          {"plate 050", "!%h"},         {"plate 051", "!%i"},
        {"plate 052", "!%j"},          {"plate 003", "!%k"},         {"plate 053", "!%l"},
    };
    return table;
}

// `pose 049 2` and `pose player 3`: the pose letter, or 0.
char poseLetter(const std::string& who, int kind) {
    // The player's poses are the digits 0 to 4; any other number gives 0, which the caller takes
    // as no such pose.
    if (who == "player") return kind >= 0 && kind <= 4 ? (char)('0' + kind) : 0;
    struct Poses {
        const char* boss;
        char first;
        int kinds;
    };
    // The bosses share one run of letters, each starting where the one before stops: 047 has A and
    // B, 048 has C and D, 049 has E to G. Adding a kind in the middle would overlap the next
    // boss's letters.
    static const Poses poses[] = {{"047", 'A', 2}, {"048", 'C', 2}, {"049", 'E', 3}, {"017", 'H', 3},
                                  {"016", 'K', 3}, {"050", 'N', 2}, {"051", 'P', 3}, {"052", 'S', 2},
                                  {"003", 'U', 3}, {"053", 'X', 1}};
    // For 049 and kind 2 this gives E + 2 = G. Kinds count from 0, so 049 with kind 3 is refused.
    for (const Poses& p : poses)
        if (who == p.boss && kind >= 0 && kind < p.kinds) return (char)(p.first + kind);
    return 0;
}

// Pixel sizes of the size letters A to H, indexed by letter minus A: B is 8, C is 16, H is 96.
const int glyphSizes[8] = {4, 8, 16, 24, 32, 48, 64, 96};
// The blank the text keeps from the window's left and top edges, in pixels (glyph size B).
constexpr int margin = 8;

// Holds what must survive from one source line to the next. The cast lasts for the whole source,
// while beginTalk resets the rest for each talk. out and error belong to the caller and must
// outlive the compiler.
struct Compiler {
    std::string file;
    char stage;
    std::string* out;
    StageSourceError* error;
    std::map<std::string, std::string> cast; // speaker → colour command
    bool inTalk = false;
    int talkLine = 0;
    int mode = 0;          // glyph mode of the markup inside the talk
    int glyphSize = 16;    // pen step, for the window's bounds
    char sizeLetter = 'C'; // the size command that gives it
    int pageLines = 0;     // text lines since the last wait
    char window = 'A';     // the background a new page starts on
    bool unread = false;   // text typed since the last wait

    // Always returns 1, so a handler can report an error and leave in one statement.
    int failAt(int line, int column, const std::string& message) {
        return fail(error, file, line, column, message);
    }

    // One command word group (the text inside [ ]) to the script.
    int command(const std::string& words, int line, int column) {
        auto named = namedCommands().find(words);
        if (named != namedCommands().end()) {
            *out += named->second;
            return 0;
        }
        // Runs of spaces yield no empty words, so the forms below accept extra spaces between
        // their words.
        std::vector<std::string> w;
        for (size_t i = 0; i < words.size();) {
            size_t j = words.find(' ', i);
            if (j == std::string::npos) j = words.size();
            if (j > i) w.push_back(words.substr(i, j - i));
            i = j + 1;
        }
        int n = 0;
        if (w.size() == 2 && w[0] == "window" && w[1].size() == 1 &&
            within(w[1][0], 'A', 'A' + talkWindowPictures - 1)) {
            // Remembered as well as written, because wait() opens the next page on this window.
            window = w[1][0];
            *out += std::string("!=") + window;
            return 0;
        }
        if (w.size() == 2 && w[0] == "size" && w[1].size() == 1 && within(w[1][0], 'A', 'H')) {
            // The number serves the bounds checks in textLine and the letter is written again
            // after each margin, so the two must change together.
            glyphSize = glyphSizes[w[1][0] - 'A'];
            sizeLetter = w[1][0];
            *out += "!@" + w[1];
            return 0;
        }
        // The number becomes a letter counted from A: [set 3] writes D after the command mark. The
        // limit of 32 matches the range rawCommandKnown accepts.
        if (w.size() == 2 && (w[0] == "set" || w[0] == "unset") && sourceNumber(w[1], &n) == 0 && n < 32) {
            *out += std::string(w[0] == "set" ? "!|" : "!~") + (char)('A' + n);
            return 0;
        }
        if (w.size() == 3 && w[0] == "pose" && sourceNumber(w[2], &n) == 0 && poseLetter(w[1], n) != 0) {
            *out += std::string("!-") + poseLetter(w[1], n);
            return 0;
        }
        // The author gives only the event's letter; the stage's own character is put before it, so
        // on stage 3 [event b] ends in 3b.
        if (w.size() == 2 && w[0] == "event" && w[1].size() == 1 &&
            eventLetters(stage).find(w[1][0]) != std::string_view::npos) {
            *out += std::string("!\"") + stage + w[1];
            return 0;
        }
        // A raw command may change the window, the size or the mode just as the worded forms do.
        // The state has to follow it, or later pages and bounds checks would go by the old values.
        if (w.size() == 1 && rawCommandKnown(w[0])) {
            if (w[0][1] == '=') window = w[0][2];
            if (w[0][1] == '@' && within(w[0][2], 'A', 'H')) {
                glyphSize = glyphSizes[w[0][2] - 'A'];
                sizeLetter = w[0][2];
            }
            if (w[0][1] == '$') mode = glyphModeOfChar(w[0][2]);
            *out += w[0];
            return 0;
        }
        return failAt(line, column, "unknown command [" + words + "]");
    }

    // Every [ ] group of a command line.
    int commands(std::string_view row, int line, size_t at) {
        while (at < row.size()) {
            if (row[at] == ' ' || row[at] == '\t') {
                at++;
                continue;
            }
            // The group ends at the first closing bracket, so groups do not nest.
            size_t close = row.find(']', at);
            if (row[at] != '[' || close == std::string_view::npos)
                return failAt(line, (int)at + 1, "a command line holds only [commands]");
            std::string inner(row.substr(at + 1, close - at - 1));
            while (!inner.empty() && inner.back() == ' ') inner.pop_back();
            while (!inner.empty() && inner.front() == ' ') inner.erase(0, 1);
            // at is an offset into the untrimmed row, so the reported column counts from the start
            // of the source line, indentation included.
            if (command(inner, line, (int)at + 1) != 0) return 1;
            at = close + 1;
        }
        return 0;
    }

    // The markup of one piece of typed text, appended to *markup.
    int encode(std::string_view text, int line, int column, std::string* markup) {
        GlyphEncodeResult result;
        // The running mode is handed over by address, so the encoding of one piece starts from the
        // mode in force after the piece before it.
        if (glyphEncodeString(text, GlyphEncodeTalk, &mode, markup, &result) == 0) return 0;
        std::string why = glyphEncodeDescribe(result, text);
        // The description's own prefix, up to the first colon and space, is cut off because failAt
        // supplies the position itself.
        size_t colon = why.find(": ");
        return failAt(line, column + (int)result.offset, colon == std::string::npos ? why : why.substr(colon + 2));
    }

    // Drawn glyphs of a markup text: mode marks and combining marks take no room.
    static int glyphCount(const std::string& markup) {
        int glyphs = 0;
        for (size_t i = 0; i < markup.size(); i++) {
            // A mode mark is three characters long: the 2 added here and the loop's own step pass
            // over it. An exclamation mark followed by anything else is counted as a glyph.
            if (markup[i] == '!' && i + 1 < markup.size() && markup[i + 1] == '$')
                i += 2;
            else if (!glyphIsMark((uint8_t)markup[i]))
                glyphs++;
        }
        return glyphs;
    }

    int textLine(std::string_view colour, std::string_view name, std::string_view text, int line, int column) {
        std::string nameMarkup, textMarkup;
        // The name goes first because it also comes first in the script, and both pieces share the
        // running mode.
        if (encode(name, line, column, &nameMarkup) != 0) return 1;
        if (encode(text, line, column + (int)name.size(), &textMarkup) != 0) return 1;
        // At size C a line holds 31 glyphs, since 8 + 31 * 16 = 504 fits and 32 would need 520.
        // The speaker's name, its colon and the space after it count too.
        if (margin + (glyphCount(nameMarkup) + glyphCount(textMarkup)) * glyphSize > 512)
            return failAt(line, column, "the line is wider than the window");
        // The line is counted within the test itself. At size C five lines fit, 8 + 5 * 16 = 88,
        // and a sixth would need 104. All lines of the page are measured at the current size, and
        // at size H not even one fits.
        if (margin + ++pageLines * glyphSize > 96)
            return failAt(line, column, "the page holds more lines than the window: add a wait");
        // The left margin: one blank glyph of the margin's size.
        *out += std::string("!@B !@") + sizeLetter;
        // The speaker's colour covers only the name; the ink colour is put back before the text.
        if (!name.empty()) *out += std::string(colour) + nameMarkup + "!@a";
        *out += textMarkup + '\n';
        // From here until the next wait, endTalk refuses to close the talk.
        unread = true;
        return 0;
    }

    // Every talk starts from the same state, whatever the one before it left behind. The values
    // set here must agree with each other and with the window command written below: size 16 is
    // letter C, and the window is A.
    int beginTalk(int line) {
        if (inTalk) return failAt(line, 1, "a talk begins before the talk of line " + std::to_string(talkLine) + " ended");
        inTalk = true;
        talkLine = line;
        mode = 0;
        glyphSize = 16;
        sizeLetter = 'C';
        pageLines = 0;
        window = 'A';
        unread = false;
        *out += "!=A";
        // Comes after sizeLetter is set, because the margin ends by writing that size back.
        topMargin();
        return 0;
    }

    int endTalk(int line, const char* ending) {
        if (!inTalk) return failAt(line, 1, "end or clear outside a talk");
        // Without a wait after the last text, the player would get no pause to read it before the
        // talk closes.
        if (unread) return failAt(line, 1, "the talk ends before its last lines are read: put a wait first");
        *out += ending;
        inTalk = false;
        return 0;
    }

    // Ends a page and opens the next on the current window. Line count and unread mark start
    // afresh, while glyph size and mode carry over. With window B and size C it writes the wait
    // mark, a line break, the window command for B, then the top margin.
    int wait() {
        *out += "@\n!=";
        *out += window;
        topMargin();
        pageLines = 0;
        unread = false;
        return 0;
    }

    // A page's text starts a margin below the window's top: one line break of the margin's size.
    void topMargin() {
        *out += std::string("!@B\n!@") + sizeLetter;
    }

    int castLine(std::string_view row, int line) {
        // cast NAME COLOUR
        std::string rest(row.substr(5));
        // Split at the last space, so a name may itself hold spaces: "cast Old Keeper red" gives
        // the name Old Keeper and the colour red.
        size_t space = rest.rfind(' ');
        if (space == std::string::npos) return failAt(line, 1, "cast needs a name and a colour");
        std::string name = rest.substr(0, space), colour = rest.substr(space + 1);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        static const std::map<std::string, std::string> colours = {
            {"ink", "!@a"}, {"red", "!@b"}, {"green", "!@c"}, {"blue", "!@d"}};
        auto c = colours.find(colour);
        if (name.empty() || c == colours.end())
            return failAt(line, 1, "cast needs a name and one of the colours ink, red, green, blue");
        // Casting a name again replaces its colour for the lines that follow; lines already
        // compiled keep theirs.
        cast[name] = c->second;
        return 0;
    }

    // The order of the tests matters. Cast and talk lines are recognised before the check for an
    // open talk, so a cast line may stand anywhere, while everything after that check needs a
    // talk. A line starting with # is skipped even inside a talk; to show such text, write it
    // after a > sign.
    int row(std::string_view row, int line) {
        size_t at = row.find_first_not_of(" \t");
        if (at == std::string_view::npos || row[at] == '#') return 0;
        std::string_view body = row.substr(at);
        while (!body.empty() && (body.back() == ' ' || body.back() == '\t')) body.remove_suffix(1);
        if (body.substr(0, 5) == "cast ") return castLine(body, line);
        // Words after talk are accepted and ignored, so they can serve as a label in the source.
        if (body == "talk" || body.substr(0, 5) == "talk ") return beginTalk(line);
        if (!inTalk) return failAt(line, (int)at + 1, "text outside a talk: begin one with talk");
        if (body == "end") return endTalk(line, "!#");
        if (body == "clear") return endTalk(line, "!/");
        if (body == "wait") return wait();
        if (body[0] == '[') return commands(row, line, at);
        if (body[0] == '>') {
            std::string_view text = body.substr(1);
            // Just one space after the sign is dropped; further ones are kept as indentation. A
            // bare > gives an empty line, which still counts towards the page and must be followed
            // by a wait.
            if (!text.empty() && text[0] == ' ') text.remove_prefix(1);
            return textLine("", "", text, line, (int)(row.size() - text.size()) + 1);
        }
        // The first colon followed by a space ends the name, so the text may hold more of them.
        // The name is passed on with its colon, the text with its leading space.
        size_t colon = body.find(": ");
        if (colon != std::string_view::npos) {
            auto speaker = cast.find(std::string(body.substr(0, colon)));
            if (speaker == cast.end())
                return failAt(line, (int)at + 1, "unknown speaker " + std::string(body.substr(0, colon)) + ": name them in a cast line");
            return textLine(speaker->second, body.substr(0, colon + 1), body.substr(colon + 1), line, (int)at + 1);
        }
        return failAt(line, (int)at + 1, "not a speaker line (Name: text), a text line (> text), a wait, [commands], end or clear");
    }
};

} // namespace

int dialogueCompile(const std::string& file, std::string_view text, char stage, std::string* out,
                    StageSourceError* error) {
    // The first five members are filled by position, so their order in Compiler must stay as it
    // is; the rest take their default values.
    Compiler compiler{file, stage, out, error, {}};
    out->clear();
    int line = 0;
    size_t start = 0;
    // The test includes the end position, so empty text and text ending in a line break both give
    // a last empty row, which row() skips.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view r = text.substr(start, end - start);
        // Sources with Windows line ends compile the same as those without.
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        if (compiler.row(r, ++line) != 0) return 1;
        if (end == text.size()) break;
        start = end + 1;
    }
    // Reported at the line where the talk began, since the end of the source would not show which
    // talk is open.
    if (compiler.inTalk) return fail(error, file, compiler.talkLine, 1, "the talk is never ended (end or clear)");
    return 0;
}

int talkTriggersCompile(const std::string& file, std::string_view text, int mapWidth, int mapHeight,
                        std::string* out, StageSourceError* error) {
    out->clear();
    // w[0] is read for the error position even when the word count is wrong, so this loop relies
    // on every line it gets having at least one word.
    for (const SourceLine& line : sourceWordLines(text)) {
        const std::vector<SourceWord>& w = line.words;
        int n = 0;
        if (w.size() != 2 || (w[0].text != "column" && w[0].text != "row"))
            return fail(error, file, line.line, w[0].column, "a trigger is \"column N\" or \"row N\"");
        if (sourceNumber(w[1].text, &n) != 0)
            return fail(error, file, line.line, w[1].column, "not a number: " + w[1].text);
        // "column 12" becomes 12,0,0 and "row 7" becomes 0,7,1: the last field tells which of the
        // first two counts.
        bool column = w[0].text == "column";
        int bound = column ? mapWidth : mapHeight;
        // A bound of 0 means the stage has no map, and then any number passes. Otherwise numbers
        // count from 0, so a map 40 tiles wide takes columns 0 to 39.
        if (bound > 0 && n >= bound)
            return fail(error, file, line.line, w[1].column,
                        std::string("the map has no ") + (column ? "column " : "row ") + w[1].text);
        *out += column ? std::to_string(n) + ",0,0\n" : "0," + std::to_string(n) + ",1\n";
    }
    return 0;
}
