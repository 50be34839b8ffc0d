// The pitched instruments of the music synthesizer. Every kind shares the envelope and the
// pitch control (glide, vibrato, updated every 32 samples); each kind is one procedure.
#include "tools/contentgen/music_instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const double twoPi = 6.28318530717958647692;
const size_t controlStep = 32; // samples between updates of pitch, duty, filter and depth

// sin(2π·phase) for phase in [0, 1), from a 4096-point table with linear interpolation.
struct SineTable {
    float v[4097];
    SineTable() {
        for (int i = 0; i <= 4096; i++)
            v[i] = (float)std::sin(twoPi * i / 4096);
    }
};

const SineTable& sineTable() {
    static const SineTable table;
    return table;
}

// sin(2π·phase) for a 32-bit phase (2^32 = one turn), interpolated between table points.
inline double sineAt(const SineTable& t, uint32_t phase) {
    uint32_t i = phase >> 20;
    double x = (phase & 0xfffff) * (1.0 / 1048576);
    return t.v[i] + (t.v[i + 1] - t.v[i]) * x;
}

// Cycles to a 32-bit phase step (and a phase offset) .
inline uint32_t turns(double cycles) {
    return (uint32_t)(int64_t)std::llround(cycles * 4294967296.0);
}

double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// −60 dB after `seconds`, as a factor per sample.
double fallPerSample(double seconds, int rate) {
    return std::exp(std::log(0.001) / (std::max(seconds, 1e-4) * rate));
}

// Linear attack, exponential decay to the sustain level, exponential release once the key is up.
class Envelope {
  public:
    Envelope(const Instrument& in, size_t held, int rate, double sustain)
        : held_(held), attack_(std::max<size_t>(1, (size_t)(in.attack * rate))), sustain_(sustain),
          decayK_(fallPerSample(in.decay, rate)), releaseK_(fallPerSample(in.release, rate)) {}
    double next() {
        if (t_ < held_) {
            if (t_ < attack_)
                level_ = (double)(t_ + 1) / attack_;
            else {
                decay_ *= decayK_;
                level_ = sustain_ + (1 - sustain_) * decay_;
            }
        } else {
            level_ *= releaseK_;
        }
        t_++;
        return level_;
    }

  private:
    size_t t_ = 0, held_, attack_;
    double sustain_, decayK_, releaseK_, decay_ = 1, level_ = 0;
};

// The note's frequency at a sample: glide from the previous note, then vibrato that fades in.
struct PitchControl {
    const Instrument& in;
    const NoteSound& note;
    int rate;
    double hz(size_t t) const {
        double p = note.pitch, seconds = (double)t / rate;
        if (note.glideFrom > 0 && seconds < in.glide) p = note.glideFrom + (note.pitch - note.glideFrom) * (seconds / in.glide);
        if (in.vibratoCents > 0 && seconds > in.vibratoDelay) {
            double fade = std::min(1.0, (seconds - in.vibratoDelay) / 0.2);
            p += in.vibratoCents / 100 * fade * std::sin(twoPi * in.vibratoRate * seconds);
        }
        return 440.0 * std::exp2((p - 69) / 12);
    }
};

void renderPulse(const Instrument& in, const NoteSound& note, int rate, float* out, size_t count) {
    PitchControl pitch{in, note, rate};
    Envelope env(in, note.held, rate, in.sustain);
    double phase = 0, low = 0, lowK = 1 - std::exp(-twoPi * std::min(in.cutoff, 0.45 * rate) / rate);
    for (size_t block = 0; block < count; block += controlStep) {
        double dt = pitch.hz(block) / rate;
        double duty = in.duty + in.pwmDepth * std::sin(twoPi * in.pwmRate * block / rate);
        duty = std::clamp(duty, 0.05, 0.95);
        for (size_t i = block; i < std::min(count, block + controlStep); i++) {
            double s = phase < duty ? 1 : -1;
            s += polyBlep(phase, dt);
            double falling = phase - duty + (phase < duty ? 1 : 0);
            s -= polyBlep(falling, dt);
            s -= 2 * duty - 1; // the wave's own offset
            phase += dt;
            if (phase >= 1) phase -= 1;
            low += (s - low) * lowK;
            out[i] = (float)(low * env.next());
        }
    }
}

void renderTriangle(const Instrument& in, const NoteSound& note, int rate, float* out, size_t count) {
    PitchControl pitch{in, note, rate};
    Envelope env(in, note.held, rate, in.sustain);
    double phase = 0.25; // the wave's zero crossing
    double low = 0, lowK = in.cutoff > 0 ? 1 - std::exp(-twoPi * in.cutoff / rate) : 1;
    for (size_t block = 0; block < count; block += controlStep) {
        double dt = pitch.hz(block) / rate;
        for (size_t i = block; i < std::min(count, block + controlStep); i++) {
            double s = 1 - 4 * std::fabs(phase - 0.5);
            phase += dt;
            if (phase >= 1) phase -= 1;
            low += (s - low) * lowK;
            out[i] = (float)(low * env.next());
        }
    }
}

// A two-pole state-variable lowpass (trapezoidal), one per channel.
struct Lowpass {
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0;
    void tune(double hz, double resonance, int rate) {
        double g = std::tan(twoPi / 2 * std::min(hz, 0.45 * rate) / rate), k = 2 - 1.9 * resonance;
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double run(double v0) {
        double v3 = v0 - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return v2;
    }
};

// Detuned saws spread across the stereo picture, through a lowpass whose cutoff starts `sweep`
// higher and falls with the decay.
void renderSaw(const Instrument& in, const NoteSound& note, int rate, float* left, float* right, size_t count) {
    PitchControl pitch{in, note, rate};
    Envelope env(in, note.held, rate, in.sustain);
    int n = in.voices;
    double phase[7], detune[7], wl[7], wr[7];
    for (int v = 0; v < n; v++) {
        double place = n == 1 ? 0 : 2.0 * v / (n - 1) - 1; // −1 … 1
        phase[v] = std::fmod(0.37 * v + 0.11, 1.0);
        detune[v] = std::exp2(in.spread * place / 2 / 1200);
        wl[v] = (1 - 0.7 * place) / std::sqrt((double)n);
        wr[v] = (1 + 0.7 * place) / std::sqrt((double)n);
    }
    Lowpass fl, fr;
    double sweep = in.sweep, sweepK = std::pow(fallPerSample(in.decay, rate), (double)controlStep);
    for (size_t block = 0; block < count; block += controlStep) {
        double dt0 = pitch.hz(block) / rate;
        fl.tune(in.cutoff + sweep, in.resonance, rate);
        fr = Lowpass{fr.ic1, fr.ic2, fl.a1, fl.a2, fl.a3};
        sweep *= sweepK;
        size_t end = std::min(count, block + controlStep);
        double l[controlStep] = {}, r[controlStep] = {};
        for (int v = 0; v < n; v++) { // one oscillator over the whole block keeps its phase in a register
            double dt = dt0 * detune[v], p = phase[v];
            for (size_t i = block; i < end; i++) {
                double s = 2 * p - 1 - polyBlep(p, dt);
                p += dt;
                if (p >= 1) p -= 1;
                l[i - block] += s * wl[v];
                r[i - block] += s * wr[v];
            }
            phase[v] = p;
        }
        for (size_t i = block; i < end; i++) {
            double e = env.next();
            left[i] = (float)(fl.run(l[i - block]) * e);
            right[i] = (float)(fr.run(r[i - block]) * e);
        }
    }
}

// Two-operator FM: a sine carrier whose phase a modulator at `ratio` times the pitch pushes by
// `index`, the depth falling from the strike to `indexEnd` (fast for bells, slower for bass).
void renderFm(const Instrument& in, const NoteSound& note, int rate, float* out, size_t count) {
    const SineTable& table = sineTable();
    PitchControl pitch{in, note, rate};
    Envelope env(in, note.held, rate, in.sustain);
    bool bell = in.kind == InstrumentKind::fmBell;
    double depthK = std::pow(fallPerSample(bell ? in.decay * 0.35 : in.decay * 0.6, rate), (double)controlStep);
    double depth = 1, low = 0;
    double lowK = in.cutoff > 0 ? 1 - std::exp(-twoPi * in.cutoff / rate) : 1;
    uint32_t carrier = 0, modulator = 0;
    for (size_t block = 0; block < count; block += controlStep) {
        double cycles = pitch.hz(block) / rate;
        uint32_t step = turns(cycles), modStep = turns(cycles * in.ratio);
        double index = (in.indexEnd + (in.index - in.indexEnd) * depth) * (4294967296.0 / twoPi);
        depth *= depthK;
        for (size_t i = block; i < std::min(count, block + controlStep); i++) {
            uint32_t push = (uint32_t)(int64_t)(index * sineAt(table, modulator));
            double s = sineAt(table, carrier + push);
            if (bell) s = 0.8 * s + 0.2 * sineAt(table, 2 * carrier); // the octave partial of a struck bar
            carrier += step;
            modulator += modStep;
            low += (s - low) * lowK;
            out[i] = (float)(low * env.next());
        }
    }
}

// A plucked string (Karplus–Strong): a burst of filtered noise circulating in a delay line one
// period long, averaged on every pass; an allpass holds the fractional part of the period.
void renderPluck(const Instrument& in, const NoteSound& note, int rate, float* out, size_t count) {
    double hz = 440.0 * std::exp2((note.pitch - 69) / 12);
    double period = rate / hz;
    int whole = std::max(2, (int)std::floor(period - 0.5));
    double fraction = period - 0.5 - whole;
    if (fraction < 0.1 && whole > 2) {
        whole--;
        fraction += 1;
    }
    double c = (1 - fraction) / (1 + fraction);
    std::vector<double> line((size_t)whole);
    uint32_t seed = 0x9e3779b9u ^ (uint32_t)std::lround(note.pitch * 100);
    double low = 0, lowK = 0.15 + 0.85 * in.brightness, mean = 0;
    for (double& v : line) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        low += ((seed >> 8) / 8388608.0 - 1 - low) * lowK;
        v = low;
        mean += low / whole;
    }
    for (double& v : line)
        v -= mean;
    double loop = std::pow(0.001, 1 / (hz * in.decay)), previous = 0, apIn = 0, apOut = 0;
    Envelope env(in, note.held, rate, 1);
    size_t at = 0;
    for (size_t i = 0; i < count; i++) {
        double x = line[at];
        double averaged = 0.5 * (x + previous);
        previous = x;
        double y = c * averaged + apIn - c * apOut;
        apIn = averaged;
        apOut = y;
        line[at] = y * loop;
        at = at + 1 == line.size() ? 0 : at + 1;
        out[i] = (float)(x * env.next());
    }
}

// A soft flute: a sine with a little of its second and third harmonic, and breath noise.
void renderFlute(const Instrument& in, const NoteSound& note, int rate, float* out, size_t count) {
    const SineTable& table = sineTable();
    PitchControl pitch{in, note, rate};
    Envelope env(in, note.held, rate, in.sustain);
    double noiseLow = 0, noiseK = 1 - std::exp(-twoPi * 2500.0 / rate);
    uint32_t phase = 0, seed = 0x2545f491u;
    for (size_t block = 0; block < count; block += controlStep) {
        uint32_t step = turns(pitch.hz(block) / rate);
        for (size_t i = block; i < std::min(count, block + controlStep); i++) {
            double s = sineAt(table, phase) + 0.2 * sineAt(table, 2 * phase) + 0.07 * sineAt(table, 3 * phase);
            phase += step;
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            noiseLow += ((seed >> 8) / 8388608.0 - 1 - noiseLow) * noiseK;
            out[i] = (float)((0.8 * s + in.breath * 2 * noiseLow) * env.next());
        }
    }
}

} // namespace

size_t instrumentNoteLength(const Instrument& in, size_t held, int rate) {
    // The release reaches −60 dB after `release` seconds; a struck sound (bell, string) has died
    // away after its `decay` however long the key is held.
    size_t tail = (size_t)(in.release * rate) + 1;
    if (in.kind == InstrumentKind::fmBell || in.kind == InstrumentKind::pluck)
        return std::min(held + tail, (size_t)(in.decay * rate) + 1);
    return held + tail;
}

bool instrumentRenderNote(const Instrument& in, const NoteSound& note, int rate, float* left, float* right,
                          size_t count) {
    switch (in.kind) {
    case InstrumentKind::pulse:
        renderPulse(in, note, rate, left, count);
        break;
    case InstrumentKind::triangle:
        renderTriangle(in, note, rate, left, count);
        break;
    case InstrumentKind::saw:
        renderSaw(in, note, rate, left, right, count);
        return true;
    case InstrumentKind::fmBass:
    case InstrumentKind::fmBell:
        renderFm(in, note, rate, left, count);
        break;
    case InstrumentKind::pluck:
        renderPluck(in, note, rate, left, count);
        break;
    case InstrumentKind::flute:
        renderFlute(in, note, rate, left, count);
        break;
    case InstrumentKind::kit:
        break;
    }
    return false;
}
