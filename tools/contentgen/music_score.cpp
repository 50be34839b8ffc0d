// Reading a score file: its settings, instruments, patterns and voices. The notes of voices and
// patterns are read by music_mml.cpp.
#include "tools/contentgen/music_score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/contentgen/music_mml.h"

namespace {

// One statement: the words of its first line, and for patterns and voices the text of the
// indented lines below it (instruments take their further parameters from those lines).
struct Statement {
    // Holds at least one word, because splitStatements passes over blank lines, so the readers
    // take words[0] without checking.
    std::vector<std::string> words;
    // Empty when no indented lines follow the statement, which is how scoreParse notices a setting
    // that was given some.
    ScoreText body;
    int line = 0;
};

// Splits at any run of whitespace, so doubled spaces and tabs make no empty words and a blank line
// gives an empty list.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// Groups the lines into statements in file order. Returns 0, or 1 with a message in *error.
int splitStatements(const std::string& text, std::vector<Statement>* out, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        number++;
        // Without a '#', find gives npos and substr keeps the whole line. The cut comes before
        // anything else, so a '#' can't be part of a name or a note.
        line = line.substr(0, line.find('#'));
        // getline takes off only the '\n', so a file with CRLF line ends would leave a '\r' on its
        // lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A blank or comment line doesn't end a statement: indented lines after it still join the
        // one above. From here on the line has a character to look at in line[0].
        if (wordsOf(line).empty()) continue;
        bool indented = line[0] == ' ' || line[0] == '\t';
        if (!indented) {
            Statement s;
            s.words = wordsOf(line);
            s.line = number;
            out->push_back(s);
            continue;
        }
        if (out->empty()) {
            *error = "line " + std::to_string(number) + ": an indented line belongs to no statement";
            return 1;
        }
        // The text goes in with its own line number, not that of the statement it belongs to.
        out->back().body.append(line, number);
    }
    return 0;
}

// Names must match exactly, in lower case. An unknown name returns false and leaves *kind as it
// was.
bool kindOf(const std::string& name, InstrumentKind* kind) {
    static const std::map<std::string, InstrumentKind> kinds = {
        {"pulse", InstrumentKind::pulse},   {"triangle", InstrumentKind::triangle},
        {"saw", InstrumentKind::saw},       {"fmbass", InstrumentKind::fmBass},
        {"fmbell", InstrumentKind::fmBell}, {"pluck", InstrumentKind::pluck},
        {"flute", InstrumentKind::flute},   {"kit", InstrumentKind::kit}};
    auto it = kinds.find(name);
    if (it == kinds.end()) return false;
    *kind = it->second;
    return true;
}

// The sound of each kind before a score changes it.
void kindDefaults(Instrument* in) {
    // The braced values fill the struct in its declared order: name, kind, volume, pan, attack,
    // decay, sustain, release. Reordering those fields in the header would change the sounds.
    // Fields left out fall back to the header's defaults, so settings such as the cutoff have to
    // follow the assignment.
    switch (in->kind) {
    case InstrumentKind::pulse:
        *in = {in->name, in->kind, 0.25, 0, 0.004, 0.25, 0.6, 0.08};
        in->cutoff = 9000;
        break;
    case InstrumentKind::triangle:
        *in = {in->name, in->kind, 0.35, 0, 0.004, 0.3, 0.7, 0.08};
        break;
    case InstrumentKind::saw:
        *in = {in->name, in->kind, 0.18, 0, 0.15, 0.8, 0.8, 0.5};
        in->voices = 3;
        in->spread = 18;
        in->cutoff = 2400;
        in->resonance = 0.15;
        break;
    case InstrumentKind::fmBass:
        *in = {in->name, in->kind, 0.4, 0, 0.003, 0.35, 0.5, 0.06};
        in->index = 2.5;
        in->indexEnd = 0.6;
        break;
    case InstrumentKind::fmBell:
        *in = {in->name, in->kind, 0.22, 0, 0.002, 1.6, 0, 0.8};
        in->ratio = 3.5;
        in->index = 3;
        in->indexEnd = 0.2;
        break;
    case InstrumentKind::pluck:
        *in = {in->name, in->kind, 0.3, 0, 0.001, 1.5, 0, 0.5}; // a string rings on after the key
        break;
    case InstrumentKind::flute:
        *in = {in->name, in->kind, 0.3, 0, 0.05, 0.4, 0.85, 0.12};
        in->vibratoRate = 5;
        in->vibratoCents = 10;
        in->vibratoDelay = 0.25;
        break;
    // Only the volume is given, so the envelope and the level of each drum piece, 1, come from the
    // header.
    case InstrumentKind::kit:
        *in = {in->name, in->kind, 0.5};
        break;
    }
}

struct Key {
    const char* name;
    size_t min, max; // how many numbers it takes
    // One inclusive range for all the numbers of a key.
    double low, high;
};

// A key with several numbers gets a range wide enough for the largest of them, and applyKey
// narrows the others: env allows 0 to 12, but its sustain is cut to 1. A key added here also needs
// its line in applyKey, which ignores names it doesn't know.
const Key keys[] = {
    {"volume", 1, 1, 0, 2},      {"pan", 1, 1, -1, 1},       {"attack", 1, 1, 0.0005, 4},
    {"decay", 1, 1, 0.005, 12},  {"sustain", 1, 1, 0, 1},    {"release", 1, 1, 0.005, 8},
    {"env", 4, 4, 0, 12},        {"vibrato", 2, 3, 0, 40},   {"glide", 1, 1, 0, 1},
    {"echo", 1, 1, 0, 1},        {"reverb", 1, 1, 0, 1},     {"octave", 1, 1, -36, 36},
    {"cutoff", 1, 1, 50, 20000}, {"duty", 1, 1, 0.05, 0.95}, {"pwm", 2, 2, 0, 20},
    {"voices", 1, 1, 1, 7},      {"spread", 1, 1, 0, 100},   {"resonance", 1, 1, 0, 0.9},
    {"sweep", 1, 1, 0, 12000},   {"ratio", 1, 1, 0.25, 16},  {"index", 1, 2, 0, 20},
    {"brightness", 1, 1, 0, 1},  {"breath", 1, 1, 0, 1},     {"kick", 1, 1, 0, 2},
    {"snare", 1, 1, 0, 2},       {"clap", 1, 1, 0, 2},       {"hat", 1, 1, 0, 2},
    {"open", 1, 1, 0, 2},        {"crash", 1, 1, 0, 2},      {"ride", 1, 1, 0, 2},
    {"tom", 1, 1, 0, 2},
};

// Relies on readInstrument having checked the count and the range of n. Keys are applied in the
// order written, so the last one wins: "volume 0.2 volume 0.4" leaves 0.4.
void applyKey(Instrument* in, const std::string& key, const std::vector<double>& n) {
    if (key == "volume") in->volume = n[0];
    if (key == "pan") in->pan = n[0];
    if (key == "attack") in->attack = n[0];
    if (key == "decay") in->decay = n[0];
    if (key == "sustain") in->sustain = n[0];
    if (key == "release") in->release = n[0];
    if (key == "env") {
        // Out-of-place values are pulled in without a message: "env 0 0.3 5 0" gives attack
        // 0.0005, decay 0.3, sustain 1 and release 0.005. The lower limits equal those of the
        // separate attack, decay and release keys.
        in->attack = std::max(n[0], 0.0005);
        in->decay = std::max(n[1], 0.005);
        in->sustain = std::min(n[2], 1.0);
        in->release = std::max(n[3], 0.005);
    }
    if (key == "vibrato") {
        in->vibratoRate = n[0];
        in->vibratoCents = n[1];
        // Leaving out the third number sets the delay to 0 and does not keep the kind's own: a
        // flute with "vibrato 5 10" loses its 0.25 seconds.
        in->vibratoDelay = n.size() > 2 ? n[2] : 0;
    }
    if (key == "glide") in->glide = n[0];
    if (key == "echo") in->echo = n[0];
    if (key == "reverb") in->reverb = n[0];
    if (key == "octave") in->octave = n[0];
    if (key == "cutoff") in->cutoff = n[0];
    if (key == "duty") in->duty = n[0];
    if (key == "pwm") {
        in->pwmRate = n[0];
        // The table lets both numbers reach 20 for the sake of the rate in Hz, so the depth is
        // capped here.
        in->pwmDepth = std::min(n[1], 0.4);
    }
    // A fraction is dropped: 2.9 gives 2 oscillators.
    if (key == "voices") in->voices = (int)n[0];
    if (key == "spread") in->spread = n[0];
    if (key == "resonance") in->resonance = n[0];
    if (key == "sweep") in->sweep = n[0];
    if (key == "ratio") in->ratio = n[0];
    if (key == "index") {
        in->index = n[0];
        // With one number the depth is the same at the strike and held, replacing both defaults of
        // the kind.
        in->indexEnd = n.size() > 1 ? n[1] : n[0];
    }
    if (key == "brightness") in->brightness = n[0];
    if (key == "breath") in->breath = n[0];
    // The order must follow the Drum enum, since the position in this list is the index into
    // drumGain.
    static const char* pieces[] = {"kick", "snare", "clap", "hat", "open", "crash", "ride"};
    for (int d = 0; d < 7; d++)
        if (key == pieces[d]) in->drumGain[d] = n[0];
    // One key sets the three toms together; they have no separate keys.
    if (key == "tom") in->drumGain[drumTomLow] = in->drumGain[drumTomMid] = in->drumGain[drumTomHigh] = n[0];
}

bool isNumber(const std::string& w, double* v) {
    char* end = nullptr;
    *v = std::strtod(w.c_str(), &end);
    // The whole word has to be used up, so "3x" is refused, as are "inf", "nan" and values too
    // large for a double. *v is overwritten even when the answer is false.
    return !w.empty() && end == w.c_str() + w.size() && std::isfinite(*v);
}

// `instrument NAME KIND key values …`, the parameters going on over indented lines.
int readInstrument(const Statement& s, Score* score, std::string* error) {
    // Gives back 1 so that callers can return it directly. The line named is the statement's
    // first, even if the bad word stands on an indented line.
    auto fail = [&](const std::string& what) {
        *error = "line " + std::to_string(s.line) + ": " + what;
        return 1;
    };
    if (s.words.size() < 3) return fail("an instrument needs a name and a kind");
    Instrument in;
    in.name = s.words[1];
    if (!kindOf(s.words[2], &in.kind))
        return fail("unknown instrument kind \"" + s.words[2] +
                    "\" (pulse triangle saw fmbass fmbell pluck flute kit)");
    // readVoices finds an instrument by its name, so a name may occur only once.
    for (const Instrument& other : score->instruments)
        if (other.name == in.name) return fail("a second instrument called \"" + in.name + "\"");
    // Has to come before the keys are read, because it overwrites the whole instrument.
    kindDefaults(&in);
    // First line and indented lines become one list, so a key may end one line and its numbers
    // begin the next.
    std::vector<std::string> words(s.words.begin() + 3, s.words.end());
    for (const std::string& w : wordsOf(s.body.chars))
        words.push_back(w);
    for (size_t i = 0; i < words.size();) {
        const Key* key = nullptr;
        for (const Key& k : keys)
            if (words[i] == k.name) key = &k;
        if (key == nullptr) return fail("unknown instrument setting \"" + words[i] + "\"");
        std::vector<double> n;
        double v;
        size_t j = i + 1;
        // Takes numbers up to the key's maximum and stops at the first other word. A number too
        // many is then read as a key: "volume 0.2 0.3" fails with unknown setting "0.3".
        while (j < words.size() && n.size() < key->max && isNumber(words[j], &v)) {
            n.push_back(v);
            j++;
        }
        if (n.size() < key->min)
            return fail("\"" + words[i] + "\" wants " + std::to_string(key->min) + " number(s)");
        for (double x : n)
            if (x < key->low || x > key->high)
                return fail("\"" + words[i] + "\" " + words[i + 1] + " is out of range");
        applyKey(&in, words[i], n);
        i = j;
    }
    // Added only once every key has passed. Its position in the list is the instrument number that
    // readVoices hands on.
    score->instruments.push_back(in);
    return 0;
}

// The settings of the whole song: tempo, meter, loop, tag, level, echo, reverb.
int readSetting(const Statement& s, Score* score, std::string* error) {
    auto fail = [&](const std::string& what) {
        *error = "line " + std::to_string(s.line) + ": " + what;
        return 1;
    };
    const std::string& key = s.words[0];
    double v = 0;
    bool number = s.words.size() > 1 && isNumber(s.words[1], &v);
    // Each branch tests key, word count and range together, so "tempo 400" and an unknown key both
    // end in the last else with the same message.
    if (key == "tempo" && s.words.size() == 2 && number && v >= 30 && v <= 300)
        score->tempo = v;
    else if (key == "level" && s.words.size() == 2 && number && v >= -24 && v <= 6)
        score->level = v;
    else if (key == "reverb" && s.words.size() == 2 && number && v >= 0.1 && v <= 8)
        score->reverbTime = v;
    else if (key == "loop" && s.words.size() == 2 && (s.words[1] == "on" || s.words[1] == "off"))
        score->loop = s.words[1] == "on";
    else if (key == "tag" && s.words.size() == 2 && (s.words[1] == "title" || s.words[1] == "none"))
        score->titleTag = s.words[1] == "title";
    else if (key == "meter" && s.words.size() == 2) {
        // The slash is required, so a plain note length isn't taken for a meter. The bar must be
        // above 0 because barsAndBeats divides by it.
        int64_t bar = mmlLengthTicks(s.words[1]);
        if (bar <= 0 || s.words[1].find('/') == std::string::npos)
            return fail("a meter is written like 4/4 or 6/8");
        score->barTicks = (int)bar;
    } else if (key == "echo" && s.words.size() == 2 && s.words[1] == "off") {
        // A delay of 0 alone switches the echo off; the feedback keeps its value.
        score->echoDelay = 0;
    } else if (key == "echo" && s.words.size() == 3) {
        score->echoDelay = mmlLengthTicks(s.words[1]);
        // isNumber has to run before v is compared, since it puts the feedback into v.
        if (score->echoDelay <= 0 || !isNumber(s.words[2], &v) || v < 0 || v > 0.9)
            return fail("echo wants a note length (8., 3/16) and a feedback of 0 … 0.9");
        score->echoFeedback = v;
    } else
        return fail("\"" + key + "\" does not fit here or has the wrong values");
    return 0;
}

// For messages: 1000 ticks in bars of 384 give "2 bars + 232 ticks".
std::string barsAndBeats(int64_t ticks, int barTicks) {
    return std::to_string(ticks / barTicks) + " bars + " + std::to_string(ticks % barTicks) + " ticks";
}

// Reads the voices once every instrument and pattern is known; all must last equally long.
int readVoices(const std::vector<Statement>& statements, const std::map<std::string, ScoreText>& patterns,
               Score* score, std::string* error) {
    std::string firstName;
    for (const Statement& s : statements) {
        if (s.words[0] != "voice") continue;
        auto fail = [&](const std::string& what) {
            *error = "line " + std::to_string(s.line) + ": " + what;
            return 1;
        };
        if (s.words.size() < 3) return fail("a voice needs a name and an instrument");
        int instrument = -1;
        // Names are unique, so at most one instrument matches.
        for (size_t i = 0; i < score->instruments.size(); i++)
            if (score->instruments[i].name == s.words[2]) instrument = (int)i;
        if (instrument < 0) return fail("no instrument \"" + s.words[2] + "\"");
        // Notes may start on the voice line itself: the words after the instrument come first,
        // then the indented lines with the line records they already have.
        ScoreText body;
        std::string head;
        for (size_t i = 3; i < s.words.size(); i++)
            head += s.words[i] + " ";
        body.append(head, s.line);
        body.chars += s.body.chars;
        body.lines.insert(body.lines.end(), s.body.lines.begin(), s.body.lines.end());
        int64_t length = 0;
        // The voice's number is its place in voiceNames, so it is taken before the name is added.
        int voice = (int)score->voiceNames.size();
        score->voiceNames.push_back(s.words[1]);
        // The reader has filled in *error itself, so fail is not used here.
        if (mmlReadVoice(score, patterns, body, voice, instrument, &length, error) != 0) return 1;
        // The first voice sets the length that the others must match. If it lasts 1536 ticks and
        // the next 1440, in bars of 384, the message sets "3 bars + 288 ticks" against "4 bars + 0
        // ticks".
        if (voice == 0) {
            score->lengthTicks = length;
            firstName = s.words[1];
        } else if (length != score->lengthTicks) {
            return fail("voice " + s.words[1] + " lasts " + barsAndBeats(length, score->barTicks) +
                        ", voice " + firstName + " " + barsAndBeats(score->lengthTicks, score->barTicks));
        }
    }
    if (score->voiceNames.empty()) {
        *error = "a score needs at least one voice";
        return 1;
    }
    // All voices are equally long by now, so one test covers them all.
    if (score->lengthTicks <= 0) {
        *error = "the voices hold no time";
        return 1;
    }
    return 0;
}

} // namespace

// Works in two passes: instruments, patterns and settings first, then the voices, which may
// therefore stand above what they use. The old contents of *score are dropped at once, and after a
// failure it may be partly filled.
int scoreParse(const std::string& name, const std::string& text, Score* score, std::string* error) {
    *score = Score{};
    std::vector<Statement> statements;
    std::map<std::string, ScoreText> patterns;
    int result = splitStatements(text, &statements, error);
    // The first failure ends the loop, so *error describes the earliest bad statement of this
    // pass.
    for (size_t i = 0; result == 0 && i < statements.size(); i++) {
        const Statement& s = statements[i];
        const std::string& key = s.words[0];
        if (key == "instrument") {
            result = readInstrument(s, score, error);
        } else if (key == "pattern") {
            if (s.words.size() < 2 || patterns.count(s.words[1]) != 0) {
                *error = "line " + std::to_string(s.line) + ": a pattern needs a name of its own";
                result = 1;
                break;
            }
            // operator[] creates the entry, so the test for a second pattern of the same name has
            // to come before it.
            ScoreText& body = patterns[s.words[1]];
            std::string head;
            for (size_t w = 2; w < s.words.size(); w++)
                head += s.words[w] + " ";
            body.append(head, s.line);
            body.chars += s.body.chars;
            body.lines.insert(body.lines.end(), s.body.lines.begin(), s.body.lines.end());
        } else if (key != "voice") {
            if (!s.body.chars.empty()) {
                *error = "line " + std::to_string(s.line) + ": \"" + key + "\" takes no indented lines";
                result = 1;
            } else {
                result = readSetting(s, score, error);
            }
        }
    }
    if (result == 0) result = readVoices(statements, patterns, score, error);
    if (result != 0) {
        *error = name + ": " + *error;
        return 1;
    }
    // Stable, so notes that start on the same tick keep the order in which they were read and the
    // result is the same on every run.
    std::stable_sort(score->notes.begin(), score->notes.end(),
                     [](const ScoreNote& a, const ScoreNote& b) { return a.start < b.start; });
    return 0;
}

// Each tick is worked out from the start of the song, so rounding never adds up. At tempo 120 and
// 44100 Hz, tick 96 falls on sample 22050; tick 1 is 229.69, rounded to 230, and tick 2 is
// 459.375, rounded to 459.
int64_t scoreSampleAt(const Score& score, int64_t tick, int rate) {
    return std::llround((double)tick * 60.0 * rate / (score.tempo * ticksPerQuarter));
}
