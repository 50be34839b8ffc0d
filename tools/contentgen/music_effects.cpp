// Echo and reverb over whole song buffers.
#include "tools/contentgen/music_effects.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/music_score.h"

namespace {

// The reverb: eight delay lines (26 … 60 ms) fed back through an 8×8 Hadamard
// matrix, each line darkened by a one-pole lowpass and scaled for the decay time; a short
// pre-delay and two allpass diffusers in front smear the attack of what is sent in.
const int lineCount = 8;
const int lineLengths[lineCount] = {577, 661, 779, 869, 973, 1091, 1193, 1327}; // at 22050 Hz
const int diffuserLengths[2] = {71, 189};
const double diffuserGain = 0.6;

// A delay line of `length` samples in a ring whose size is a power of two.
struct Ring {
    std::vector<float> v;
    size_t mask, length, at = 0;
    explicit Ring(size_t n) : length(std::max<size_t>(n, 1)) {
        size_t size = 1;
        while (size < length)
            size *= 2;
        v.assign(size, 0.0f);
        mask = size - 1;
    }
    float oldest() const { return v[(at - length) & mask]; }
    void push(float x) {
        v[at & mask] = x;
        at++;
    }
};

float allpass(Ring& ring, float x) {
    float delayed = ring.oldest();
    float w = x + (float)diffuserGain * delayed;
    ring.push(w);
    return delayed - (float)diffuserGain * w;
}

// In-place fast Walsh–Hadamard transform of eight values, scaled to keep their energy.
inline void hadamard8(float* x) {
    float a0 = x[0] + x[1], a1 = x[0] - x[1], a2 = x[2] + x[3], a3 = x[2] - x[3];
    float a4 = x[4] + x[5], a5 = x[4] - x[5], a6 = x[6] + x[7], a7 = x[6] - x[7];
    float b0 = a0 + a2, b2 = a0 - a2, b1 = a1 + a3, b3 = a1 - a3;
    float b4 = a4 + a6, b6 = a4 - a6, b5 = a5 + a7, b7 = a5 - a7;
    const float s = 0.35355339f; // 1/√8
    x[0] = (b0 + b4) * s;
    x[4] = (b0 - b4) * s;
    x[1] = (b1 + b5) * s;
    x[5] = (b1 - b5) * s;
    x[2] = (b2 + b6) * s;
    x[6] = (b2 - b6) * s;
    x[3] = (b3 + b7) * s;
    x[7] = (b3 - b7) * s;
}

} // namespace

void echoRun(const std::vector<float>& send, size_t delay, double feedback, int rate,
             std::vector<float>& left, std::vector<float>& right) {
    if (delay == 0) return;
    std::vector<double> ringL(delay, 0.0), ringR(delay, 0.0);
    double lowL = 0, lowR = 0, k = 1 - std::exp(-musicTwoPi * 3500.0 / rate);
    size_t at = 0, n = std::min(left.size(), right.size());
    for (size_t i = 0; i < n; i++) {
        double in = i >= delay && i - delay < send.size() ? send[i - delay] : 0;
        double nl = in + feedback * ringR[at], nr = feedback * ringL[at];
        lowL += (nl - lowL) * k;
        lowR += (nr - lowR) * k;
        ringL[at] = lowL;
        ringR[at] = lowR;
        at = at + 1 == delay ? 0 : at + 1;
        left[i] += (float)lowL;
        right[i] += (float)lowR;
    }
}

size_t echoTail(size_t delay, double feedback) {
    if (delay == 0) return 0;
    double repeats = feedback > 0.001 ? std::ceil(std::log(1e-4) / std::log(feedback)) : 1;
    return delay * (size_t)(repeats + 1);
}

// The reverb runs at half the song's rate (its lines are darkened above 5 kHz anyway): the
// send is averaged in pairs, and the result drawn back up by straight lines between samples.
void reverbRun(const std::vector<float>& send, double seconds, int rate, std::vector<float>& left,
               std::vector<float>& right) {
    int half = rate / 2;
    double scale = half / 22050.0;
    Ring preDelay((size_t)(0.012 * half));
    Ring diffusers[2] = {Ring((size_t)(diffuserLengths[0] * scale)),
                         Ring((size_t)(diffuserLengths[1] * scale))};
    // The eight lines share one write position; each reads `length` samples behind it.
    std::vector<Ring> lines;
    float* line[lineCount];
    size_t length[lineCount], mask[lineCount];
    float gain[lineCount], low[lineCount] = {}, k = (float)(1 - std::exp(-musicTwoPi * 5200.0 / half));
    for (int i = 0; i < lineCount; i++)
        lines.emplace_back((size_t)(lineLengths[i] * scale));
    for (int i = 0; i < lineCount; i++) {
        line[i] = lines[i].v.data();
        length[i] = lines[i].length;
        mask[i] = lines[i].mask;
        gain[i] = (float)std::pow(10.0, -3.0 * (double)length[i] / (seconds * half));
    }
    size_t n = std::min(left.size(), right.size());
    float lastL = 0, lastR = 0;
    for (size_t t = 0; 2 * t < n; t++) {
        float a = 2 * t < send.size() ? send[2 * t] : 0.0f,
              b = 2 * t + 1 < send.size() ? send[2 * t + 1] : 0.0f;
        float in = preDelay.oldest();
        preDelay.push(0.5f * (a + b));
        in = 0.5f * allpass(diffusers[1], allpass(diffusers[0], in));
        float x[lineCount];
#pragma GCC unroll 8
        for (int i = 0; i < lineCount; i++) {
            low[i] += (line[i][(t - length[i]) & mask[i]] * gain[i] - low[i]) * k;
            x[i] = low[i];
        }
        float outL = 0.5f * (x[0] - x[2] + x[4] - x[6]), outR = 0.5f * (x[1] - x[3] + x[5] - x[7]);
        left[2 * t] += 0.5f * (lastL + outL);
        right[2 * t] += 0.5f * (lastR + outR);
        if (2 * t + 1 < n) {
            left[2 * t + 1] += outL;
            right[2 * t + 1] += outR;
        }
        lastL = outL;
        lastR = outR;
        hadamard8(x);
#pragma GCC unroll 8
        for (int i = 0; i < lineCount; i++)
            line[i][t & mask[i]] = x[i] + ((i & 1) ? -in : in);
    }
}

size_t reverbTail(double seconds, int rate) {
    return (size_t)((seconds * 4 / 3 + 0.05) * rate);
}
