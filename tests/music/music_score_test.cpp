// Reading music scores: note timing and pitch, repeats, patterns, chords, ties, drums, and the
// mistakes a composer makes, each stopped with a message that names the line.
#include "tools/contentgen/music_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds short score texts to scoreParse and checks the notes and settings that come out. Each test
// but the last goes through parse, which expects a result of 0 and prints the parser's message if
// it gets something else. That check does not stop the test, so tests that index notes first
// assert how many there are. Times are in ticks, 96 to a quarter and 384 to a whole note. The last
// test calls scoreParse directly with faulty texts and expects a result of 1 and a message naming
// the file and, where there is one, the line.
Score parse(const std::string& text) {
    Score score;
    std::string error;
    EXPECT_EQ(scoreParse("test.score", text, &score, &error), 0) << error;
    return score;
}

std::vector<double> pitches(const Score& s) {
    std::vector<double> p;
    for (const ScoreNote& n : s.notes)
        p.push_back(n.pitch);
    return p;
}

const std::string lead = "instrument lead pulse\n";

TEST(MusicScore, NotesFallOnTheirTicksWithTheirPitches) {
    Score s = parse("tempo 120\n" + lead + "voice a lead o4 l8 c d e f g a b > c- |\n");
    EXPECT_EQ(s.tempo, 120);
    ASSERT_EQ(s.notes.size(), 8u);
    // Octave 4 starts at c = 60 and each > adds 12. The last note is c- in octave 5, 72 - 1 = 71,
    // the same pitch as the b before it.
    EXPECT_EQ(pitches(s), (std::vector<double>{60, 62, 64, 65, 67, 69, 71, 71}));
    for (size_t i = 0; i < 8; i++) {
        EXPECT_EQ(s.notes[i].start, (int64_t)(48 * i));
        EXPECT_EQ(s.notes[i].length, 42); // an eighth held for seven eighths of its length
    }
    EXPECT_EQ(s.lengthTicks, 384);
    EXPECT_EQ(scoreSampleAt(s, 96, 44100), 22050); // a quarter at 120 a minute is half a second
}

TEST(MusicScore, LengthsDotsTiesAndGate) {
    // A length n is 384 / n ticks, so c12 is 32, and a dot adds half: c4. is 96 + 48 = 144. The
    // tie c2^4 is one note of 192 + 96 = 288. The gate q is in eighths: q4 holds l4. for 144 * 4 /
    // 8 = 72 ticks, while the next note still starts 144 later. The lone | on its own line checks
    // the same bar end twice, which is allowed.
    Score s = parse(
        lead + "voice a lead o4 q8 c4. c8 c16 c32 c32 c12 c12 c12 c2^4 r4. |\n  |\n  q4 l4. c c l4 c |\n");
    std::vector<int64_t> lengths, starts;
    for (const ScoreNote& n : s.notes) {
        lengths.push_back(n.length);
        starts.push_back(n.start);
    }
    EXPECT_EQ(lengths, (std::vector<int64_t>{144, 48, 24, 12, 12, 32, 32, 32, 288, 72, 72, 48}));
    // The rest r4. makes no note but takes its 144 ticks: 336 + 288 + 144 = 768, the start of the
    // third bar.
    EXPECT_EQ(starts, (std::vector<int64_t>{0, 144, 192, 216, 228, 240, 272, 304, 336, 768, 912, 1056}));
    EXPECT_EQ(s.lengthTicks, 1152);
}

TEST(MusicScore, RepeatsWithTheirLastPassCutShort) {
    // The colon marks where the last pass leaves the loop: three passes give c d e f, c d e f, c
    // d. With [g]2 that makes 12 sixteenths of 24 ticks, 288, and a4 adds 96 to fill the bar of
    // 384.
    Score s = parse(lead + "voice a lead o4 l16 [c d : e f]3 [g]2 a4 |\n");
    EXPECT_EQ(pitches(s), (std::vector<double>{60, 62, 64, 65, 60, 62, 64, 65, 60, 62, 67, 67, 69}));
    EXPECT_EQ(s.lengthTicks, 384);
}

// A pattern plays with the voice's state at its start, moved by its transposition, and leaves
// the voice's octave, length and transposition as it found them.
TEST(MusicScore, PatternsTransposeRepeatAndRestoreTheVoice) {
    Score s = parse(
        lead + "pattern up o5 l8 c e\npattern twice $up $up-12\nvoice a lead o3 l4 $up+2*2 c $twice r2. |\n");
    // $up+2*2 plays 72 + 2 and 76 + 2 twice. The voice's own c then sounds at 48, octave 3 with no
    // transposition. $twice nests $up, once as written and once 12 lower.
    EXPECT_EQ(pitches(s), (std::vector<double>{74, 78, 74, 78, 48, 72, 76, 60, 64}));
    EXPECT_EQ(s.notes[4].start, 192);
    EXPECT_EQ(s.notes[4].length, 84); // the voice's quarter, not the pattern's eighth
    EXPECT_EQ(s.lengthTicks, 768);
}

TEST(MusicScore, ChordsDrumsAccentsAndInstrumentSwitches) {
    // The > inside the chord ends with it: the bell's c is read in octave 4 as 60, and its
    // instrument octave of 12 makes it 72. Had the chord's octave stayed, it would be 84.
    Score s = parse(lead + "instrument kit kit\ninstrument bell fmbell octave 12\n"
                           "voice a lead o4 (c e > g)2 @bell c4! v50 c4' |\n"
                           "voice d kit l8 k h s o c y t m |\n");
    ASSERT_EQ(s.notes.size(), 13u);
    std::vector<double> chord;
    // The kit voice also has a hit at tick 0, so the start alone would not single out the chord.
    // The same holds for ticks 192 and 288 below.
    for (const ScoreNote& n : s.notes)
        if (n.start == 0 && n.drum < 0) chord.push_back(n.pitch);
    EXPECT_EQ(chord, (std::vector<double>{60, 64, 79}));
    std::vector<int> drums;
    for (const ScoreNote& n : s.notes)
        if (n.drum >= 0) drums.push_back(n.drum);
    EXPECT_EQ(drums, (std::vector<int>{drumKick, drumHat, drumSnare, drumOpenHat, drumCrash, drumRide,
                                       drumTomLow, drumTomMid}));
    const ScoreNote* loud = nullptr;
    const ScoreNote* soft = nullptr;
    for (const ScoreNote& n : s.notes) {
        if (n.start == 192 && n.drum < 0) loud = &n;
        if (n.start == 288 && n.drum < 0) soft = &n;
    }
    ASSERT_TRUE(loud && soft);
    // Instruments are numbered in the order they are declared: lead 0, kit 1, bell 2.
    EXPECT_EQ(loud->instrument, 2);
    EXPECT_EQ(loud->pitch, 72); // the bell sounds an octave up
    EXPECT_DOUBLE_EQ(loud->velocity, 1.3);
    // The volume v50 gives 0.5 and the soft accent multiplies it by 0.55. The loud accent above
    // multiplies a full volume of 1 by 1.3.
    EXPECT_DOUBLE_EQ(soft->velocity, 0.5 * 0.55);
}

TEST(MusicScore, SettingsMeterAndGlides) {
    Score s = parse("tempo 90\nmeter 3/4\nloop off\ntag title\nlevel -3\necho 8. 0.4\nreverb 2.5\n"
                    "instrument lead pulse glide 0.05 env 0.01 0.2 0.5 0.3 pan -0.5\n"
                    "voice a lead o4 q8 c4 d4 q6 e4 | f2. |\n");
    // Three quarters of 96 ticks. The bar checks in the voice pass only if this meter is used,
    // since f2. alone fills a bar of 288.
    EXPECT_EQ(s.barTicks, 288);
    EXPECT_FALSE(s.loop);
    EXPECT_TRUE(s.titleTag);
    EXPECT_EQ(s.level, -3);
    // The delay is written as a note length: a dotted eighth is 48 + 24 = 72 ticks.
    EXPECT_EQ(s.echoDelay, 72);
    EXPECT_DOUBLE_EQ(s.echoFeedback, 0.4);
    EXPECT_DOUBLE_EQ(s.reverbTime, 2.5);
    EXPECT_DOUBLE_EQ(s.instruments[0].pan, -0.5);
    EXPECT_DOUBLE_EQ(s.instruments[0].sustain, 0.5);
    ASSERT_EQ(s.notes.size(), 4u);
    // A glideFrom of 0 means no glide. Notes glide only when the one before was held for its full
    // length, as under q8.
    EXPECT_EQ(s.notes[0].glideFrom, 0);
    EXPECT_EQ(s.notes[1].glideFrom, 60); // the key of c was held up to d
    EXPECT_EQ(s.notes[2].glideFrom, 62);
    EXPECT_EQ(s.notes[3].glideFrom, 0); // e was let go early
}

TEST(MusicScore, MistakesNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
        // The line the message must name, counted from 1, or 0 where the mistake belongs to no
        // single line. For the pattern that calls itself it is the line of the pattern, not of the
        // voice that plays it.
        int line;
    } cases[] = {
        {"instrument a kazoo\nvoice v a c4\n", "unknown instrument kind", 1},
        {"instrument a pulse\nvoice v b c4\n", "no instrument", 2},
        {"instrument a pulse wobble 3\nvoice v a c1\n", "unknown instrument setting", 1},
        {"instrument a pulse pan 3\nvoice v a c1\n", "out of range", 1},
        {"instrument a pulse\nvoice v a c4 c4\n  c4 |\n", "bar check", 3},
        {"instrument a pulse\nvoice v a c1\nvoice w a c2\n", "lasts", 3},
        {"instrument a pulse\nvoice v a c5\n", "no note length", 2},
        {"instrument a pulse\nvoice v a $nothing\n", "no pattern", 2},
        {"instrument a pulse\npattern p c4 $p\nvoice v a $p\n", "nest too deep", 2},
        {"instrument a pulse\nvoice v a c4 z4\n", "means nothing", 2},
        {"instrument a kit\nvoice v a k4 a4\n", "is no drum", 2},
        {"instrument a pulse\nvoice v a ^4 c4\n", "needs a note", 2},
        {"instrument a pulse\nvoice v a (c e g\n", "not closed", 2},
        {"instrument a pulse\nvoice v a [c d\n", "not closed", 2},
        {"instrument a pulse\nvoice v a o9 c4\n", "out of range", 2},
        {"  c4\ninstrument a pulse\n", "belongs to no statement", 1},
        {"tempo 1000\ninstrument a pulse\nvoice v a c1\n", "wrong values", 1},
        {"instrument a pulse\n", "at least one voice", 0},
    };
    for (const Case& c : cases) {
        Score s;
        std::string error;
        EXPECT_EQ(scoreParse("bad.score", c.text, &s, &error), 1) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " → " << error;
        EXPECT_NE(error.find("bad.score"), std::string::npos) << error;
        // A score without a voice has no line to blame, so only its message and file name are
        // checked.
        if (c.line > 0) {
            EXPECT_NE(error.find("line " + std::to_string(c.line) + ":"), std::string::npos) << error;
        }
    }
}

} // namespace
