// Music scores: what a content/music/*.score file describes (tempo, instruments, the notes of
// every voice), as the music synthesizer reads it. The text form is in content/music/README.md.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Time inside a score is counted in ticks: 96 to a quarter note, 384 to a whole note, so that
// lengths down to a 64th and triplets of eighths and sixteenths are whole numbers.
constexpr int ticksPerQuarter = 96;
constexpr int ticksPerWhole = 4 * ticksPerQuarter;

// One turn in radians, for the synthesizer's oscillators and filters.
constexpr double musicTwoPi = 6.28318530717958647692;

enum class InstrumentKind { pulse, triangle, saw, fmBass, fmBell, pluck, flute, kit };

// The pieces of a drum kit, in the order of Instrument::drumGain.
enum Drum {
    drumKick,
    drumSnare,
    drumClap,
    drumHat,
    drumOpenHat,
    drumCrash,
    drumRide,
    drumTomLow,
    drumTomMid,
    drumTomHigh,
    drumCount
};

struct Instrument {
    std::string name;
    InstrumentKind kind = InstrumentKind::pulse;
    double volume = 0.3; // linear gain of a note at velocity 100 %
    double pan = 0;      // −1 left … 1 right
    // Envelope, seconds: linear attack, exponential decay towards the sustain level (0 … 1),
    // exponential release after the key is let go (decay and release reach −60 dB).
    double attack = 0.005, decay = 0.3, sustain = 0.7, release = 0.12;
    double vibratoRate = 0, vibratoCents = 0, vibratoDelay = 0; // Hz, cents, seconds
    double glide = 0;                 // seconds to slide into a note that follows without a gap
    double echo = 0, reverb = 0;      // send levels into the echo and the reverb
    double duty = 0.5;                // pulse: the fraction of the period spent high
    double pwmRate = 0, pwmDepth = 0; // pulse: duty wobble, Hz and ± fraction
    double cutoff = 0;                // lowpass, Hz; 0 = the kind's own tone
    double resonance = 0;             // saw: 0 … 0.9
    double sweep = 0;                 // saw: Hz added to the cutoff at the strike, decaying with `decay`
    int voices = 1;                   // saw: detuned oscillators
    double spread = 0;                // saw: total detune across the oscillators, cents
    double ratio = 1, index = 1, indexEnd = 0; // fm: modulator ratio, depth at the strike and held
    double brightness = 0.5;                   // pluck: 0 dull … 1 bright
    double breath = 0.1;                       // flute: noise in the tone
    double octave = 0;                         // semitones added to every note (±12 for an octave)
    double drumGain[drumCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; // kit: each piece's level
};

struct ScoreNote {
    int instrument = 0;
    int voice = 0;        // the voice that played it (drum chokes and glides stay inside a voice)
    int64_t start = 0;    // ticks from the start of the song
    int64_t length = 0;   // ticks the key is held
    double pitch = 69;    // MIDI note number: 69 is A at 440 Hz
    double glideFrom = 0; // pitch to slide from, or 0 for none
    int drum = -1;        // the kit piece, or −1 for a pitched note
    double velocity = 1;  // 1 = 100 %
};

struct Score {
    double tempo = 120;           // quarter notes a minute
    int barTicks = ticksPerWhole; // the meter: ticks in a bar
    bool loop = true;             // the end runs into the start: tails wrap round
    bool titleTag = false;        // the file carries an ID3v2 tag with the track's title
    double level = 0;             // dB against the common loudness of the set
    int64_t echoDelay = 0;        // ticks; 0 = no echo
    double echoFeedback = 0.3;
    double reverbTime = 1.4; // seconds to fall by 60 dB
    std::vector<Instrument> instruments;
    std::vector<std::string> voiceNames;
    std::vector<ScoreNote> notes; // sorted by start
    int64_t lengthTicks = 0;      // every voice lasts exactly this long
};

// Parses a score from its text. `name` is used in messages. Returns 0, or 1 with a message
// naming the line in *error.
int scoreParse(const std::string& name, const std::string& text, Score* score, std::string* error);

// The sample at which a tick falls, at `rate` samples a second.
int64_t scoreSampleAt(const Score& score, int64_t tick, int rate);
