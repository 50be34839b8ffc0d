// The drum kit's pieces, each rendered once per song and mixed at every hit: a kick from a
// pitch-swept sine, snare and clap from tone and noise, hats and cymbals from the six detuned
// square waves of the classic analogue machines plus noise, toms from swept sines.
#include "tools/contentgen/music_instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A xorshift generator, so the state must start nonzero: from zero each shift and XOR gives zero
// again. The top 24 bits are scaled to the range from −1 up to just below 1. Each piece seeds its
// own copy with a constant, which makes every render repeat exactly.
struct Noise {
    uint32_t state;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state >> 8) / 8388608.0 - 1;
    }
};

// One-pole highpass, run twice for a steeper slope.
struct Highpass {
    // `k` is how much of the last output survives a sample: 7000 Hz at a rate of 44100 gives
    // exp(−0.997), about 0.37. A constant input dies away to zero.
    double k, in1 = 0, out1 = 0, in2 = 0, out2 = 0;
    Highpass(double hz, int rate) : k(std::exp(-musicTwoPi * hz / rate)) {}
    double run(double x) {
        out1 = k * (out1 + x - in1);
        in1 = x;
        // The second stage takes the first stage's new output, while `in2` still holds the
        // previous one. Storing `in2` any earlier would make the difference zero.
        out2 = k * (out2 + out1 - in2);
        in2 = out1;
        return out2;
    }
};

// Bandpass (state-variable, trapezoidal).
struct Bandpass {
    double ic1 = 0, ic2 = 0, a1, a2, a3;
    Bandpass(double hz, double q, int rate) {
        // `musicTwoPi / 2` is π, so `hz` has to stay below half the rate, where the tangent goes
        // to infinity. A higher `q` means less damping, a narrower band and a peak gain equal to
        // `q`.
        double g = std::tan(musicTwoPi / 2 * hz / rate), k = 1 / q;
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double run(double v0) {
        double v3 = v0 - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
        // Both integrator states change only after v1 and v2 have been worked out from the old
        // ones.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return v1;
    }
};

std::vector<float> kick(int rate) {
    std::vector<float> out((size_t)(0.45 * rate));
    Noise noise{0x1234567u};
    Highpass click(3000, rate);
    double phase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / rate;
        // The pitch starts at 46 + 120 + 40 = 206 Hz and settles towards 46 Hz; the 40 Hz part is
        // gone within a few hundredths of a second.
        double hz = 46 + 120 * std::exp(-t / 0.035) + 40 * std::exp(-t / 0.006);
        // The phase is summed step by step because the pitch moves; the sine of `hz * t` would
        // bend the sweep.
        phase += hz / rate;
        double body = std::sin(musicTwoPi * phase) * std::exp(-t / 0.2);
        double s = body + 0.35 * click.run(noise.next()) * std::exp(-t / 0.004);
        // The tanh rounds off the loud start where body and click add up. Dividing by tanh(1.6)
        // keeps an input of 1 at 1.
        out[i] = (float)(std::tanh(1.6 * s) / std::tanh(1.6));
    }
    return out;
}

std::vector<float> snare(int rate) {
    std::vector<float> out((size_t)(0.35 * rate));
    Noise noise{0x7654321u};
    Highpass hiss(1400, rate);
    double p1 = 0, p2 = 0;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / rate;
        // The two partials drop from about 231 to 185 Hz and from about 380 to 330 Hz.
        p1 += 185 * (1 + 0.25 * std::exp(-t / 0.012)) / rate;
        p2 += 330 * (1 + 0.15 * std::exp(-t / 0.01)) / rate;
        double tone = 0.55 * std::sin(musicTwoPi * p1) * std::exp(-t / 0.05) +
                      0.3 * std::sin(musicTwoPi * p2) * std::exp(-t / 0.03);
        double rattle = 0.8 * hiss.run(noise.next()) * std::exp(-t / 0.11);
        out[i] = (float)(tone + rattle);
    }
    return out;
}

std::vector<float> clap(int rate) {
    std::vector<float> out((size_t)(0.35 * rate));
    Noise noise{0x51f15eedu};
    Bandpass band(1150, 1.6, rate);
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / rate, env = 0;
        // Three bursts 11 ms apart imitate several hands. Taking the maximum instead of the sum
        // keeps overlapping bursts from growing louder: the first is down to about 0.06 when the
        // second strikes.
        for (double burst : {0.0, 0.011, 0.022})
            if (t >= burst) env = std::max(env, std::exp(-(t - burst) / 0.004));
        // The longer tail enters at 0.7, when the last burst has fallen to exp(−2), about 0.14.
        if (t >= 0.03) env = std::max(env, 0.7 * std::exp(-(t - 0.03) / 0.09));
        out[i] = (float)(2.2 * band.run(noise.next()) * env);
    }
    return out;
}

// The six detuned squares under every hat and cymbal; `scale` raises them for brighter metal.
double metal(double t, double scale) {
    // The ratios are not whole numbers, so the squares never settle into one clear note.
    static const double hz[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    double s = 0;
    for (double f : hz)
        s += std::fmod(t * f * scale, 1.0) < 0.5 ? 1 : -1;
    return s / 6;
}

// `seconds` is the buffer's length and `decay` the time in which the level falls to 1/e.
// `metalMix` runs from 0, noise alone, to 1, squares alone.
std::vector<float> cymbal(int rate, double seconds, double decay, double hp, double metalScale,
                          double metalMix, uint32_t seed) {
    std::vector<float> out((size_t)(seconds * rate));
    Noise noise{seed};
    Highpass high(hp, rate);
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / rate;
        double s = metalMix * metal(t, metalScale) + (1 - metalMix) * noise.next();
        double attack = std::min(1.0, t / 0.0008);
        out[i] = (float)(high.run(s) * attack * std::exp(-t / decay));
    }
    return out;
}

std::vector<float> tom(int rate, double hz0) {
    std::vector<float> out((size_t)(0.6 * rate));
    Noise noise{0xabcdefu};
    double phase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / rate;
        // A tom starts half as high again as its resting pitch: 98 Hz begins at 147 Hz.
        phase += hz0 * (1 + 0.5 * std::exp(-t / 0.03)) / rate;
        double s =
            std::sin(musicTwoPi * phase) * std::exp(-t / 0.16) + 0.12 * noise.next() * std::exp(-t / 0.008);
        out[i] = (float)s;
    }
    return out;
}

// Scales a piece to its level in the kit, lets it in over its first 0.6 ms (so that even a
// click starts from silence) and cuts what is left after it falls below −80 dB.
std::vector<float> finish(std::vector<float> s, double level) {
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    // An empty or silent piece goes back as it came, since the gain below divides by the peak.
    if (peak <= 0) return s;
    size_t end = s.size();
    while (end > 1 && std::fabs(s[end - 1]) < peak * 1e-4f)
        end--;
    s.resize(end);
    // The fade-out takes up to 64 samples and the rise up to 26, fewer in a very short piece. The
    // first sample gets 1/27 of the gain and the last 1/64, so the cut end does not click.
    size_t fade = std::min<size_t>(end, 64), rise = std::min<size_t>(end / 2, 26);
    for (size_t i = 0; i < s.size(); i++) {
        double g = level / peak;
        if (i < rise) g *= (double)(i + 1) / (rise + 1);
        if (end - i <= fade) g *= (double)(end - i) / fade;
        s[i] = (float)(s[i] * g);
    }
    return s;
}

} // namespace

// The second argument of `finish` sets the piece's peak, so these numbers balance the kit whatever
// the raw loudness of each recipe. An unknown drum gives an empty buffer.
std::vector<float> drumRender(int drum, int rate) {
    switch (drum) {
    case drumKick:
        return finish(kick(rate), 1.0);
    case drumSnare:
        return finish(snare(rate), 0.8);
    case drumClap:
        return finish(clap(rate), 0.6);
    case drumHat:
        return finish(cymbal(rate, 0.09, 0.016, 7000, 1.0, 0.6, 0x1111u), 0.32);
    case drumOpenHat:
        return finish(cymbal(rate, 0.6, 0.14, 6500, 1.0, 0.6, 0x2222u), 0.28);
    case drumCrash:
        return finish(cymbal(rate, 2.4, 0.5, 4200, 1.35, 0.35, 0x3333u), 0.32);
    case drumRide:
        return finish(cymbal(rate, 1.5, 0.38, 5200, 1.75, 0.7, 0x4444u), 0.22);
    case drumTomLow:
        return finish(tom(rate, 98), 0.7);
    case drumTomMid:
        return finish(tom(rate, 131), 0.7);
    case drumTomHigh:
        return finish(tom(rate, 175), 0.7);
    default:
        return {};
    }
}

double drumPan(int drum) {
    // Indexed by drum number, so the order must follow the drum constants. If `drumCount` grows
    // without a new entry here, the added drum gets 0.
    static const double pans[drumCount] = {0, 0.05, -0.1, 0.3, 0.3, -0.35, 0.4, -0.35, 0, 0.35};
    return drum >= 0 && drum < drumCount ? pans[drum] : 0;
}
