// The pitched instruments of the music synthesizer. Every kind shares the envelope and the
// pitch control (glide, vibrato, updated every 32 samples); each kind is one procedure.
#include "tools/contentgen/music_instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const size_t controlStep = 32; // samples between updates of pitch, duty, filter and depth

// One turn of the sine at 4096 steps, and the first point again at the end (read by sineAt).
struct SineTable {
    float v[4097];
    SineTable() {
        for (int i = 0; i <= 4096; i++)
            v[i] = (float)std::sin(musicTwoPi * i / 4096);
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

// A phase step in cycles per sample as a 32-bit phase step.
inline uint32_t turns(double cycles) {
    return (uint32_t)(int64_t)std::llround(cycles * 4294967296.0);
}

// The polynomial band-limited step at phase 0 (t and dt in periods; perDt = 1 / dt): removes
// most of the aliasing of a hard edge.
inline double polyBlep(double t, double dt, double perDt) {
    if (t < dt) {
        t *= perDt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) * perDt;
        return t * t + t + t + 1;
    }
    return 0;
}

// −60 dB after `seconds`, as a factor per sample.
double fallPerSample(double seconds, int rate) {
    return std::exp(std::log(0.001) / (std::max(seconds, 1e-4) * rate));
}

// Linear attack, exponential decay to the sustain level, exponential release once the key is up.
// Worked out exactly at the edges of each control block and drawn as a straight line between,
// so that no sample waits on the one before it.
class Envelope {
  public:
    Envelope(const Instrument& in, size_t held, int rate, double sustain)
        : held_(std::max<size_t>(held, 1)), attack_(std::max<size_t>(1, (size_t)(in.attack * rate))),
          sustain_(sustain), decayLog_(std::log(fallPerSample(in.decay, rate))),
          releaseLog_(std::log(fallPerSample(in.release, rate))) {}
    // The level at sample t from the strike.
    double at(size_t t) const {
        if (t >= held_) return at(held_ - 1) * std::exp(releaseLog_ * (double)(t - held_ + 1));
        if (t < attack_) return (double)(t + 1) / attack_;
        return sustain_ + (1 - sustain_) * std::exp(decayLog_ * (double)(t - attack_ + 1));
    }
    // e[0 … n) = the levels of samples from … from + n.
    void fill(double* e, size_t from, size_t n) const {
        double a = at(from), b = at(from + n);
        for (size_t j = 0; j < n; j++)
            e[j] = a + (b - a) * (double)j / (double)n;
    }

  private:
    size_t held_, attack_;
    double sustain_, decayLog_, releaseLog_;
};

// The fractional part of a phase that is not negative.
inline double wrapPhase(double p) {
    return p - (double)(int64_t)p;
}

// The note's frequency at a sample: glide from the previous note, then vibrato that fades in.
struct PitchControl {
    const Instrument& in;
    const NoteSound& note;
    int rate;
    double hz(size_t t) const {
        double p = note.pitch, seconds = (double)t / rate;
        if (note.glideFrom > 0 && seconds < in.glide)
            p = note.glideFrom + (note.pitch - note.glideFrom) * (seconds / in.glide);
        if (in.vibratoCents > 0 && seconds > in.vibratoDelay) {
            double fade = std::min(1.0, (seconds - in.vibratoDelay) / 0.2);
            p += in.vibratoCents / 100 * fade * std::sin(musicTwoPi * in.vibratoRate * seconds);
        }
        return 440.0 * std::exp2((p - 69) / 12);
    }
};

// Runs `body(i, phase, dt, 1 / dt, e)` for every sample i of every control block: its phase,
// counted from the block's start (so that samples do not wait on each other), the phase step and
// the envelope level. `setup(block)` gives the block's phase step per sample.
template <class Setup, class Body>
void eachBlock(const Envelope& env, size_t count, double* phase, Setup setup, Body body) {
    double e[controlStep];
    for (size_t block = 0; block < count; block += controlStep) {
        double dt = setup(block);
        size_t n = std::min(count - block, controlStep);
        env.fill(e, block, n);
        double p0 = *phase, perDt = 1 / dt;
        for (size_t j = 0; j < n; j++)
            body(block + j, wrapPhase(p0 + (double)j * dt), dt, perDt, e[j]);
        *phase = wrapPhase(p0 + (double)n * dt);
    }
}

void renderPulse(const Instrument& in, const NoteSound& note, int rate, float* out, size_t count) {
    PitchControl pitch{in, note, rate};
    Envelope env(in, note.held, rate, in.sustain);
    double phase = 0, low = 0, duty = in.duty,
           lowK = 1 - std::exp(-musicTwoPi * std::min(in.cutoff, 0.45 * rate) / rate);
    auto setup = [&](size_t block) {
        duty =
            std::clamp(in.duty + in.pwmDepth * std::sin(musicTwoPi * in.pwmRate * block / rate), 0.05, 0.95);
        return pitch.hz(block) / rate;
    };
    eachBlock(env, count, &phase, setup, [&](size_t i, double p, double dt, double perDt, double e) {
        double s = (p < duty ? 1 : -1) + polyBlep(p, dt, perDt);
        s -= polyBlep(p - duty + (p < duty ? 1 : 0), dt, perDt);
        s -= 2 * duty - 1; // the wave's own offset
        low += (s - low) * lowK;
        out[i] = (float)(low * e);
    });
}

void renderTriangle(const Instrument& in, const NoteSound& note, int rate, float* out, size_t count) {
    PitchControl pitch{in, note, rate};
    Envelope env(in, note.held, rate, in.sustain);
    double phase = 0.25; // the wave's zero crossing
    double low = 0, lowK = in.cutoff > 0 ? 1 - std::exp(-musicTwoPi * in.cutoff / rate) : 1;
    eachBlock(
        env, count, &phase, [&](size_t block) { return pitch.hz(block) / rate; },
        [&](size_t i, double p, double, double, double e) {
            low += (1 - 4 * std::fabs(p - 0.5) - low) * lowK;
            out[i] = (float)(low * e);
        });
}

// A two-pole state-variable lowpass (trapezoidal), one per channel.
struct Lowpass {
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0;
    void tune(double hz, double resonance, int rate) {
        double g = std::tan(musicTwoPi / 2 * std::min(hz, 0.45 * rate) / rate), k = 2 - 1.9 * resonance;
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

// Detuned saws spread across the stereo picture. With a sweep each note has its own lowpass
// whose cutoff starts `sweep` higher and falls with the decay; without one the renderer runs a
// single lowpass over all the instrument's notes (instrumentFilterBus), which sounds the same.
void renderSaw(const Instrument& in, const NoteSound& note, int rate, float* left, float* right,
               size_t count) {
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
    bool filtered = in.sweep > 0;
    Lowpass fl, fr;
    double sweep = in.sweep, sweepK = std::pow(fallPerSample(in.decay, rate), (double)controlStep);
    double e[controlStep];
    for (size_t block = 0; block < count; block += controlStep) {
        double dt0 = pitch.hz(block) / rate;
        size_t m = std::min(count - block, controlStep);
        env.fill(e, block, m);
        double l[controlStep] = {}, r[controlStep] = {};
        for (int v = 0; v < n; v++) {
            double dt = dt0 * detune[v], perDt = 1 / dt, p0 = phase[v];
            for (size_t j = 0; j < m; j++) {
                double p = wrapPhase(p0 + (double)j * dt);
                double s = 2 * p - 1 - polyBlep(p, dt, perDt);
                l[j] += s * wl[v];
                r[j] += s * wr[v];
            }
            phase[v] = wrapPhase(p0 + (double)m * dt);
        }
        if (filtered) {
            fl.tune(in.cutoff + sweep, in.resonance, rate);
            fr = Lowpass{fr.ic1, fr.ic2, fl.a1, fl.a2, fl.a3};
            sweep *= sweepK;
            for (size_t j = 0; j < m; j++) {
                l[j] = fl.run(l[j]);
                r[j] = fr.run(r[j]);
            }
        }
        for (size_t j = 0; j < m; j++) {
            left[block + j] = (float)(l[j] * e[j]);
            right[block + j] = (float)(r[j] * e[j]);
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
    double depthK =
        std::pow(fallPerSample(bell ? in.decay * 0.35 : in.decay * 0.6, rate), (double)controlStep);
    double depth = 1, low = 0;
    double lowK = in.cutoff > 0 ? 1 - std::exp(-musicTwoPi * in.cutoff / rate) : 1;
    uint32_t carrier = 0, modulator = 0;
    double e[controlStep];
    for (size_t block = 0; block < count; block += controlStep) {
        double cycles = pitch.hz(block) / rate;
        uint32_t step = turns(cycles), modStep = turns(cycles * in.ratio);
        double index = (in.indexEnd + (in.index - in.indexEnd) * depth) * (4294967296.0 / musicTwoPi);
        depth *= depthK;
        size_t m = std::min(count - block, controlStep);
        env.fill(e, block, m);
        for (size_t j = 0; j < m; j++) {
            uint32_t push = (uint32_t)(int64_t)(index * sineAt(table, modulator));
            double s = sineAt(table, carrier + push);
            if (bell) s = 0.8 * s + 0.2 * sineAt(table, 2 * carrier); // the octave partial of a struck bar
            carrier += step;
            modulator += modStep;
            low += (s - low) * lowK;
            out[block + j] = (float)(low * e[j]);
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
    double e[controlStep];
    for (size_t block = 0; block < count; block += controlStep) {
        size_t m = std::min(count - block, controlStep);
        env.fill(e, block, m);
        for (size_t j = 0; j < m; j++) {
            double x = line[at];
            double averaged = 0.5 * (x + previous);
            previous = x;
            double y = c * averaged + apIn - c * apOut;
            apIn = averaged;
            apOut = y;
            line[at] = y * loop;
            at = at + 1 == line.size() ? 0 : at + 1;
            out[block + j] = (float)(x * e[j]);
        }
    }
}

// A soft flute: a sine with a little of its second and third harmonic, and breath noise.
void renderFlute(const Instrument& in, const NoteSound& note, int rate, float* out, size_t count) {
    const SineTable& table = sineTable();
    PitchControl pitch{in, note, rate};
    Envelope env(in, note.held, rate, in.sustain);
    double noiseLow = 0, noiseK = 1 - std::exp(-musicTwoPi * 2500.0 / rate);
    uint32_t phase = 0, seed = 0x2545f491u;
    double e[controlStep];
    for (size_t block = 0; block < count; block += controlStep) {
        uint32_t step = turns(pitch.hz(block) / rate);
        size_t m = std::min(count - block, controlStep);
        env.fill(e, block, m);
        for (size_t j = 0; j < m; j++) {
            double s =
                sineAt(table, phase) + 0.2 * sineAt(table, 2 * phase) + 0.07 * sineAt(table, 3 * phase);
            phase += step;
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            noiseLow += ((seed >> 8) / 8388608.0 - 1 - noiseLow) * noiseK;
            out[block + j] = (float)((0.8 * s + in.breath * 2 * noiseLow) * e[j]);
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

bool instrumentFiltersEachNote(const Instrument& in) {
    return in.kind != InstrumentKind::saw || in.sweep > 0 || in.cutoff > 4000;
}

void instrumentFilterBus(const Instrument& in, float* left, float* right, size_t count, int rate) {
    Lowpass fl, fr;
    fl.tune(in.cutoff, in.resonance, rate);
    fr = fl;
    for (size_t i = 0; i < count; i++) {
        left[i] = (float)fl.run(left[i]);
        right[i] = (float)fr.run(right[i]);
    }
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
