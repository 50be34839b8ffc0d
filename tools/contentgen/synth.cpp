// Rendering synthesizer patches.
#include "tools/contentgen/synth.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a patch into samples in one pass over a shared buffer of doubles: the buffer is sized for
// the last voice end plus the echo tail, every voice is added to it, then the echo. Only then is
// the loudest sample measured, so voice gains matter only relative to each other. Trimming needs
// that scale, and the fades come last because trimming decides where the clip ends.
const double twoPi = 6.28318530717958647692;

// The polynomial band-limited step: removes most of the aliasing of a hard edge at phase 0.
double polyBlep(double t, double dt) {
    // `t` is the phase in 0 … 1 and `dt` its advance per sample, so only samples within one step
    // of the edge are corrected: from -1 just after it back to 0 one step later.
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

double envelope(const SynthVoice& v, double t) {
    if (t < 0) return 0;
    if (t < v.attack) return t / v.attack;
    t -= v.attack;
    if (t < v.hold) return 1;
    t -= v.hold;
    if (t >= v.decay) return 0;
    return std::pow(1 - t / v.decay, v.curve);
}

double voiceLength(const SynthVoice& v) {
    return v.attack + v.hold + v.decay;
}

// Renders one voice into `mix` from its start time.
void renderVoice(const SynthVoice& v, int rate, std::vector<double>& mix) {
    double length = voiceLength(v);
    size_t start = (size_t)std::llround(v.at * rate), count = (size_t)std::ceil(length * rate);
    double phase = 0, modPhase = 0, low = 0, highIn = 0, highOut = 0;
    // A xorshift state of 0 would stay 0 for good, so seed 0 becomes 1.
    uint32_t noise = v.seed ? v.seed : 1;
    double lowK = v.lowpass > 0 ? 1 - std::exp(-twoPi * v.lowpass / rate) : 1;
    double highK = v.highpass > 0 ? std::exp(-twoPi * v.highpass / rate) : 0;
    for (size_t i = 0; i < count && start + i < mix.size(); i++) {
        double t = (double)i / rate, f = length > 0 ? t / length : 0;
        // Equal times give equal pitch ratios: a glide from 220 to 880 passes 440 halfway. Both
        // pitches must be above 0.
        double freq = v.pitchStart * std::pow(v.pitchEnd / v.pitchStart, f);
        if (v.vibratoCents != 0)
            freq *= std::pow(2.0, v.vibratoCents / 1200 * std::sin(twoPi * v.vibratoRate * t));
        double dt = freq / rate, s = 0;
        switch (v.wave) {
        case Wave::sine:
            s = std::sin(twoPi * phase);
            break;
        case Wave::triangle:
            s = 1 - 4 * std::fabs(phase - 0.5);
            break;
        case Wave::square: {
            s = phase < v.duty ? 1 : -1;
            s += polyBlep(phase, dt);
            // Shifts the phase so that the falling edge sits at 0, as polyBlep expects: duty 0.25
            // and phase 0.2 give 0.95, just before the edge.
            double falling = phase - v.duty + (phase < v.duty ? 1 : 0);
            s -= polyBlep(falling, dt);
            break;
        }
        case Wave::saw:
            s = 2 * phase - 1 - polyBlep(phase, dt);
            break;
        case Wave::noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // The upper 24 bits, scaled to -1 up to just below 1.
            s = (noise >> 8) / 8388608.0 - 1;
            break;
        case Wave::fm: {
            double index = v.fmIndexStart + (v.fmIndexEnd - v.fmIndexStart) * f;
            s = std::sin(twoPi * phase + index * std::sin(twoPi * modPhase));
            modPhase += dt * v.fmRatio;
            modPhase -= std::floor(modPhase);
            break;
        }
        }
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        phase += dt;
        phase -= std::floor(phase);
        low += (s - low) * lowK;
        s = v.lowpass > 0 ? low : s;
        if (v.highpass > 0) {
            double out = highK * (highOut + s - highIn);
            highIn = s;
            highOut = out;
            s = out;
        }
        mix[start + i] += s * envelope(v, t) * v.gain;
    }
}

} // namespace

std::vector<int16_t> synthRender(const SynthPatch& p) {
    double end = 0;
    for (const SynthVoice& v : p.voices)
        end = std::max(end, v.at + voiceLength(v));
    // The echo tail: repeats until feedback^n falls below 1/100 (−40 dB).
    double tail = 0;
    if (p.echoDelay > 0 && p.echoMix > 0) {
        // Feedback 0.5 needs 7 repeats; 0.9 would need 44 and is held to 40.
        int repeats = p.echoFeedback > 0 ? (int)std::ceil(std::log(0.01) / std::log(p.echoFeedback)) : 1;
        tail = p.echoDelay * std::min(repeats, 40);
    }
    std::vector<double> mix((size_t)std::ceil((end + tail) * p.rate) + 1, 0.0);
    for (const SynthVoice& v : p.voices)
        renderVoice(v, p.rate, mix);
    if (p.echoDelay > 0 && p.echoMix > 0) {
        size_t delay = (size_t)std::llround(p.echoDelay * p.rate);
        std::vector<double> wet(mix.size(), 0.0);
        // Each wet sample feeds on the one a delay earlier, so the first repeat has full level and
        // later ones shrink by the feedback.
        for (size_t i = delay; i < mix.size(); i++)
            wet[i] = (mix[i - delay] + wet[i - delay] * p.echoFeedback);
        for (size_t i = 0; i < mix.size(); i++)
            mix[i] += wet[i] * p.echoMix;
    }
    double loudest = 0;
    for (double s : mix)
        loudest = std::max(loudest, std::fabs(s));
    double scale = loudest > 0 ? p.peak * 32767 / loudest : 0;
    // Trailing near-silence (below 1/700 of full scale) is cut: a menu sound that is still
    // "playing" when it can no longer be heard would block the next one.
    size_t last = mix.size();
    while (last > 1 && std::fabs(mix[last - 1] * scale) < 48)
        last--;
    mix.resize(last);
    // 2 ms fades against clicks.
    size_t fade = std::min(mix.size() / 2, (size_t)(p.rate / 500));
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); i++) {
        double g = 1;
        if (i < fade) g = (double)i / fade;
        // The last sample gets a gain of exactly 0. With a single sample `fade` is 0, so neither
        // branch divides by it.
        if (mix.size() - 1 - i < fade) g = std::min(g, (double)(mix.size() - 1 - i) / fade);
        double s = std::clamp(std::round(mix[i] * scale * g), -32767.0, 32767.0);
        out[i] = (int16_t)s;
    }
    return out;
}
