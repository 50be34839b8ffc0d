// Reading the note language of voices and patterns into timed notes. The language itself is
// described in content/music/README.md; this file is its only reader.
#include "tools/contentgen/music_mml.h"

#include <cctype>

namespace {

// What a voice carries from one note to the next; a pattern leaves it as it found it.
struct VoiceState {
    // With octave 4 and no transposition c is MIDI pitch 60, a factor of 12 * (4 + 1).
    int octave = 4;
    int64_t length = ticksPerQuarter; // the default note length
    double velocity = 1;
    // At 7 a quarter of 96 ticks is held for 84, which leaves a short gap before the next note; 8
    // joins notes without a gap, and a glide needs that.
    int gate = 7; // eighths of a note's length that its key is held
    int transpose = 0;
    int instrument = 0;
};

// The reading position in time and everything needed to reach back to earlier notes. Only `state`
// is put back after a pattern; the tick, the last group and the glide fields run on, so a tie at
// the start of a pattern can lengthen the note before it.
struct Reader {
    Score* score;
    const std::map<std::string, ScoreText>* patterns;
    int voice;
    int64_t tick = 0;
    VoiceState state;
    // The notes last written (indices into score->notes) and their written length, for ties.
    std::vector<size_t> lastGroup;
    // The length before the gate is applied. A tie adds to this and works out the held time
    // afresh, because the shortened length stored in the note would lose the gap.
    int64_t lastWritten = 0;
    bool lastWasRest = false;
    // The voice's last single note and the tick its key went up, for glides.
    double gliderPitch = 0;
    // −1 when there is nothing to slide from: at the start, after a rest, a chord or a drum hit.
    // Ticks never go below 0, so it cannot match a real one.
    int64_t gliderEnd = -1;
    int depth = 0; // patterns inside patterns
    std::string error;
};

const int maxPatternDepth = 16;

// Keeps the first message only, and returns false so that callers can report and leave in one
// statement. A position past the end, as when something is missing there, is reported on the last
// line of the text.
bool fail(Reader& r, const ScoreText& text, size_t at, const std::string& message) {
    if (r.error.empty()) {
        size_t i = at < text.lines.size() ? at : text.lines.size() - 1;
        r.error = "line " + std::to_string(text.lines.empty() ? 0 : text.lines[i]) + ": " + message;
    }
    return false;
}

// Compares directly instead of calling std::isdigit, which may not be given a negative char.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads an unsigned decimal number at *at; -1 when there is none.
long readNumber(const std::string& s, size_t end, size_t* at) {
    if (*at >= end || !isDigit(s[*at])) return -1;
    long value = 0;
    // Stops once the value has six digits, so it stays at 999999 or less and cannot overflow;
    // further digits are left unread for the caller to meet.
    while (*at < end && isDigit(s[*at]) && value < 100000)
        value = value * 10 + (s[(*at)++] - '0');
    return value;
}

std::string readName(const std::string& s, size_t end, size_t* at) {
    size_t from = *at;
    while (*at < end && (std::isalnum((unsigned char)s[*at]) || s[*at] == '_'))
        (*at)++;
    return s.substr(from, *at - from);
}

// A note value with dots after it, or the default length when no number is written.
bool readLength(Reader& r, const ScoreText& text, size_t end, size_t* at, int64_t fallback, int64_t* ticks) {
    // Kept so that errors point at the start of the length, not at the dot or digit where reading
    // stopped.
    size_t from = *at;
    long n = readNumber(text.chars, end, at);
    int64_t base = fallback;
    if (n >= 0) {
        // Ticks are whole numbers, so the value must divide 384 exactly: 3 gives 128 ticks, 5 is
        // refused. Zero is tested first to avoid dividing by it.
        if (n == 0 || ticksPerWhole % n != 0)
            return fail(r, text, from,
                        "1/" + std::to_string(n) + " is no note length (use a divisor of 384)");
        base = ticksPerWhole / n;
    }
    // Each dot adds half of what was added before: 8 is 48 ticks, 8. is 48 + 24 = 72, and 8.. is
    // 72 + 12 = 84. A value of 128 is 3 ticks, which cannot be halved, so it takes no dot.
    int64_t total = base, add = base;
    while (*at < end && text.chars[*at] == '.') {
        (*at)++;
        if (add % 2 != 0) return fail(r, text, from, "too many dots for this length");
        add /= 2;
        total += add;
    }
    *ticks = total;
    return true;
}

// Marks multiply, so !! gives 1.69 times the voice's velocity. They are read after the length, and
// none at all gives 1.
double readAccents(const std::string& s, size_t end, size_t* at) {
    double accent = 1;
    while (*at < end && (s[*at] == '!' || s[*at] == '\'')) {
        accent *= s[*at] == '!' ? 1.3 : 0.55;
        (*at)++;
    }
    return accent;
}

// Rounds down, so a very short note may be held for 0 ticks; the renderer gives it at least one
// sample.
int64_t heldTicks(const Reader& r, int64_t written) {
    return r.state.gate >= 8 ? written : written * r.state.gate / 8;
}

const Instrument& currentInstrument(const Reader& r) {
    return r.score->instruments[(size_t)r.state.instrument];
}

// Writes one note or drum hit of `written` ticks at the current tick (the caller advances it).
void writeNote(Reader& r, double pitch, int drum, int64_t written, double accent, bool glides) {
    ScoreNote note;
    note.instrument = r.state.instrument;
    note.voice = r.voice;
    note.start = r.tick;
    note.length = heldTicks(r, written);
    note.pitch = pitch;
    note.drum = drum;
    note.velocity = r.state.velocity * accent;
    // A slide happens only if the previous single note's key goes up on the very tick this one
    // starts. At gate 7 a quarter from tick 0 ends at 84 while the next starts at 96, so there is
    // no slide; at gate 8 both are 96.
    if (glides && currentInstrument(r).glide > 0 && r.gliderEnd == r.tick) note.glideFrom = r.gliderPitch;
    r.lastGroup.push_back(r.score->notes.size());
    r.score->notes.push_back(note);
}

// Must follow the writeNote calls of the group: it takes r.tick as the group's start for the glide
// end and only then moves the tick on.
void finishGroup(Reader& r, int64_t written, bool single, double pitch) {
    r.lastWritten = written;
    r.lastWasRest = false;
    r.gliderPitch = pitch;
    r.gliderEnd = single ? r.tick + heldTicks(r, written) : -1;
    r.tick += written;
}

int semitoneOf(char letter) {
    // Counted from c, where the octave begins, so a and b lie at the top of it. The letter must be
    // a … g, which both callers of readPitch have checked.
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    return steps[letter - 'a'];
}

// A note letter with its accidentals, as a MIDI pitch in the current octave and transposition.
double readPitch(Reader& r, const std::string& s, size_t end, size_t* at) {
    // Signs add up, so c++ is two semitones above c. In octave 4 an untransposed a is 12 * 5 + 9 =
    // 69.
    int semitone = semitoneOf(s[(*at)++]);
    while (*at < end && (s[*at] == '+' || s[*at] == '-'))
        semitone += s[(*at)++] == '+' ? 1 : -1;
    return 12.0 * (r.state.octave + 1) + semitone + r.state.transpose + currentInstrument(r).octave;
}

// The −1 for an unknown letter is also what a pitched note carries in its drum field, so it must
// be rejected before a note is written.
int drumOf(char c) {
    switch (c) {
    case 'k':
        return drumKick;
    case 's':
        return drumSnare;
    case 'x':
        return drumClap;
    case 'h':
        return drumHat;
    case 'o':
        return drumOpenHat;
    case 'c':
        return drumCrash;
    case 'y':
        return drumRide;
    case 't':
        return drumTomLow;
    case 'm':
        return drumTomMid;
    case 'u':
        return drumTomHigh;
    default:
        return -1;
    }
}

// Declared ahead because repeats and patterns call back into it while it calls them.
bool readSequence(Reader& r, const ScoreText& text, size_t begin, size_t end, int64_t bodyStart,
                  bool inBracket);

// `(c e g)4`: notes struck together, one length for all.
bool readChord(Reader& r, const ScoreText& text, size_t end, size_t* at) {
    size_t from = (*at)++;
    const std::string& s = text.chars;
    std::vector<double> pitches;
    // Octave steps inside the chord count only up to its closing bracket: (c>c) strikes two
    // octaves, and the next note is back where the voice was.
    int octave = r.state.octave;
    while (*at < end && s[*at] != ')') {
        char c = s[*at];
        if (c >= 'a' && c <= 'g')
            pitches.push_back(readPitch(r, s, end, at));
        else if (c == '<' || c == '>') {
            r.state.octave += c == '>' ? 1 : -1;
            (*at)++;
        } else if (std::isspace((unsigned char)c))
            (*at)++;
        else
            return fail(r, text, *at, std::string("'") + c + "' cannot stand inside a chord");
    }
    r.state.octave = octave;
    if (*at >= end) return fail(r, text, from, "the chord is not closed with ')'");
    (*at)++;
    if (pitches.empty()) return fail(r, text, from, "an empty chord");
    int64_t written = 0;
    if (!readLength(r, text, end, at, r.state.length, &written)) return false;
    double accent = readAccents(s, end, at);
    r.lastGroup.clear();
    // All notes start on the same tick, as only finishGroup advances it, and all join lastGroup,
    // so a tie lengthens the whole chord. A chord neither slides nor is slid from.
    for (double p : pitches)
        writeNote(r, p, -1, written, accent, false);
    finishGroup(r, written, false, 0);
    return true;
}

// `[ … ]N`, optionally `[ … : … ]N` where the part after ':' is left out of the last pass.
bool readRepeat(Reader& r, const ScoreText& text, size_t end, size_t* at, int64_t bodyStart) {
    const std::string& s = text.chars;
    // Zero can stand for "not found" in close and colon, since both always lie after the opening
    // bracket.
    size_t open = *at, close = 0, colon = 0;
    int nesting = 0;
    for (size_t i = open; i < end; i++) {
        if (s[i] == '[') nesting++;
        if (s[i] == ']' && --nesting == 0) {
            close = i;
            break;
        }
        // Only a colon at this repeat's own level counts; those of inner repeats are found when
        // the inner repeat is read.
        if (s[i] == ':' && nesting == 1) colon = i;
    }
    if (close == 0) return fail(r, text, open, "the repeat is not closed with ']'");
    *at = close + 1;
    long count = readNumber(s, end, at);
    if (count < 0) count = 2;
    if (count < 1 || count > 256) return fail(r, text, open, "a repeat runs 1 … 256 times");
    // The text is read anew for each pass: [a:b]3 plays a b a b a. The voice's state is not reset
    // between passes, so [c>]3 climbs an octave each time. bodyStart is handed on unchanged, so
    // bar checks still count from the enclosing body.
    for (long pass = 0; pass < count; pass++) {
        size_t stop = pass == count - 1 && colon != 0 ? colon : close;
        if (!readSequence(r, text, open + 1, stop, bodyStart, true)) return false;
    }
    return true;
}

// `$name`, `$name+5` (transposed), `$name*4` (played four times), `$name-2*3`.
bool readPatternUse(Reader& r, const ScoreText& text, size_t end, size_t* at) {
    const std::string& s = text.chars;
    size_t from = (*at)++;
    std::string name = readName(s, end, at);
    auto it = r.patterns->find(name);
    if (name.empty() || it == r.patterns->end()) return fail(r, text, from, "no pattern \"" + name + "\"");
    int shift = 0;
    if (*at < end && (s[*at] == '+' || s[*at] == '-')) {
        int sign = s[(*at)++] == '+' ? 1 : -1;
        long n = readNumber(s, end, at);
        if (n < 0) return fail(r, text, from, "a number must follow the transposition sign");
        shift = sign * (int)n;
    }
    long count = 1;
    if (*at < end && s[*at] == '*') {
        (*at)++;
        count = readNumber(s, end, at);
        if (count < 1 || count > 256) return fail(r, text, from, "a pattern plays 1 … 256 times");
    }
    // Without this limit a pattern that plays itself, directly or through others, would recurse
    // until the stack ran out.
    if (r.depth >= maxPatternDepth)
        return fail(r, text, from, "patterns nest too deep (does one play itself?)");
    VoiceState saved = r.state;
    r.depth++;
    for (long i = 0; i < count; i++) {
        // Every pass starts from the caller's state, so octave steps or an instrument change in
        // one pass do not leak into the next, and the shift is added once, not piled up.
        r.state = saved;
        r.state.transpose += shift;
        // Passing the current tick as the body's start makes bar checks inside a pattern count
        // from where the pattern begins, wherever the voice plays it.
        if (!readSequence(r, it->second, 0, it->second.chars.size(), r.tick, false)) {
            // Each level adds its name on the way out, innermost first, while the line number
            // stays that of the actual mistake.
            r.error += " (in pattern " + name + ")";
            return false;
        }
    }
    r.depth--;
    r.state = saved;
    return true;
}

// Commands that set the voice's state: o l v q K @.
bool readSetting(Reader& r, const ScoreText& text, size_t end, size_t* at) {
    const std::string& s = text.chars;
    size_t from = *at;
    char c = s[(*at)++];
    if (c == '@') {
        std::string name = readName(s, end, at);
        for (size_t i = 0; i < r.score->instruments.size(); i++)
            if (r.score->instruments[i].name == name) {
                r.state.instrument = (int)i;
                return true;
            }
        return fail(r, text, from, "no instrument \"" + name + "\"");
    }
    // The current default is also the fallback, so a bare l. makes the default length half as long
    // again.
    if (c == 'l') return readLength(r, text, end, at, r.state.length, &r.state.length);
    int sign = 1;
    // K sets the transposition outright, so inside a pattern it replaces the shift the pattern was
    // played with.
    if (c == 'K' && *at < end && (s[*at] == '+' || s[*at] == '-')) sign = s[(*at)++] == '+' ? 1 : -1;
    long n = readNumber(s, end, at);
    if (n < 0) return fail(r, text, from, std::string("a number must follow '") + c + "'");
    if (c == 'o' && n <= 8)
        r.state.octave = (int)n;
    else if (c == 'v' && n <= 200)
        r.state.velocity = n / 100.0;
    else if (c == 'q' && n >= 1 && n <= 8)
        r.state.gate = (int)n;
    else if (c == 'K' && n <= 48)
        r.state.transpose = sign * (int)n;
    else
        return fail(r, text, from, std::string("'") + c + std::to_string(n) + "' is out of range");
    return true;
}

// A note, a drum hit, a rest or a tie.
bool readNoteLike(Reader& r, const ScoreText& text, size_t end, size_t* at, bool kit) {
    const std::string& s = text.chars;
    size_t from = *at;
    char c = s[*at];
    int64_t written = 0;
    if (c == 'r' || c == '^') {
        (*at)++;
        if (!readLength(r, text, end, at, r.state.length, &written)) return false;
        // After a rest a tie just lengthens the rest. With neither a rest nor a note before it
        // there is nothing to extend, which is an error.
        if (c == '^' && !r.lastWasRest) {
            if (r.lastGroup.empty()) return fail(r, text, from, "a tie '^' needs a note before it");
            // For c4^4 at gate 7 the sum is 192 ticks, held for 168: one gap at the end, none at
            // the join.
            r.lastWritten += written;
            for (size_t i : r.lastGroup)
                r.score->notes[i].length = heldTicks(r, r.lastWritten);
            // The key now goes up later, so the glide end moves too. It is measured from the
            // note's start because r.tick already stands at the end of the earlier part.
            if (r.gliderEnd >= 0)
                r.gliderEnd = r.score->notes[r.lastGroup[0]].start + heldTicks(r, r.lastWritten);
        } else {
            r.lastGroup.clear();
            r.lastWasRest = true;
            r.gliderEnd = -1;
        }
        r.tick += written;
        return true;
    }
    double pitch = 0;
    int drum = -1;
    if (kit) {
        drum = drumOf(c);
        if (drum < 0) return fail(r, text, from, std::string("'") + c + "' is no drum (k s x h o c y t m u)");
        (*at)++;
    } else {
        pitch = readPitch(r, s, end, at);
    }
    if (!readLength(r, text, end, at, r.state.length, &written)) return false;
    double accent = readAccents(s, end, at);
    r.lastGroup.clear();
    writeNote(r, pitch, drum, written, accent, !kit);
    finishGroup(r, written, !kit, pitch);
    return true;
}

bool readSequence(Reader& r, const ScoreText& text, size_t begin, size_t end, int64_t bodyStart,
                  bool inBracket) {
    const std::string& s = text.chars;
    size_t at = begin;
    while (at < end) {
        char c = s[at];
        // Looked up again for every symbol, because @ can switch between a kit and a pitched
        // instrument midway, and that changes what letters mean: c is a crash or a note, o an open
        // hat or the octave command.
        bool kit = currentInstrument(r).kind == InstrumentKind::kit;
        bool ok = true;
        if (std::isspace((unsigned char)c)) {
            at++;
        } else if (c == '|') {
            // With bars of 384 ticks, a bar line at tick 400 reports 16 ticks past. A bar that is
            // too short shows up as a large number: 380 when it lacks 4.
            int64_t into = (r.tick - bodyStart) % r.score->barTicks;
            if (into != 0)
                return fail(r, text, at,
                            "bar check: " + std::to_string(into) +
                                " ticks past the bar line (96 to a quarter)");
            at++;
        } else if (c == ':' && inBracket) {
            // Reached on the passes before the last, which play straight through the colon; the
            // last pass ends in front of it.
            at++;
        } else if (c == '<' || c == '>') {
            r.state.octave += c == '>' ? 1 : -1;
            if (r.state.octave < 0 || r.state.octave > 8) return fail(r, text, at, "the octave leaves 0 … 8");
            at++;
        } else if (c == '[') {
            ok = readRepeat(r, text, end, &at, bodyStart);
        } else if (c == '$') {
            ok = readPatternUse(r, text, end, &at);
        } else if (c == '(' && !kit) {
            ok = readChord(r, text, end, &at);
        } else if (c == '@' || c == 'l' || c == 'v' || c == 'q' || c == 'K' || (c == 'o' && !kit)) {
            ok = readSetting(r, text, end, &at);
        } else if (c == 'r' || c == '^' || (kit ? c >= 'a' && c <= 'z' : c >= 'a' && c <= 'g')) {
            ok = readNoteLike(r, text, end, &at, kit);
        } else {
            return fail(r, text, at, std::string("'") + c + "' means nothing here");
        }
        if (!ok) return false;
    }
    return true;
}

} // namespace

// On failure *length is left alone, and notes read before the mistake stay in the score.
int mmlReadVoice(Score* score, const std::map<std::string, ScoreText>& patterns, const ScoreText& body,
                 int voice, int instrument, int64_t* length, std::string* error) {
    Reader r;
    r.score = score;
    r.patterns = &patterns;
    r.voice = voice;
    r.state.instrument = instrument;
    if (!readSequence(r, body, 0, body.chars.size(), 0, false)) {
        *error = r.error;
        return 1;
    }
    *length = r.tick;
    return 0;
}

int64_t mmlLengthTicks(const std::string& text) {
    size_t slash = text.find('/');
    if (slash != std::string::npos) {
        size_t a = 0, b = slash + 1;
        long count = readNumber(text, slash, &a), value = readNumber(text, text.size(), &b);
        // Both numbers must fill their side of the slash completely, so stray characters give 0.
        // For 3/16 the result is 3 * (384 / 16) = 72.
        if (a != slash || b != text.size() || count <= 0 || value <= 0 || ticksPerWhole % value != 0)
            return 0;
        return count * (ticksPerWhole / value);
    }
    // A bare Reader is enough here: readLength uses it only to record an error, which is dropped,
    // and never follows its score or pattern pointers.
    Reader r;
    ScoreText t;
    t.append(text, 0);
    size_t at = 0;
    int64_t ticks = 0;
    // The first character must be a digit, since readLength would otherwise accept an empty number
    // and use the fallback of 0.
    if (!isDigit(text.empty() ? ' ' : text[0]) || !readLength(r, t, text.size(), &at, 0, &ticks) ||
        at != text.size())
        return 0;
    return ticks;
}
