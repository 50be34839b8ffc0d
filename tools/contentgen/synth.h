// The sound-effect synthesizer: a patch of voices (oscillators with an envelope and a pitch
// glide), mixed, optionally echoed, normalised to a peak and rendered as 16-bit mono PCM.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class Wave { sine, triangle, square, saw, noise, fm };

struct SynthVoice {
    Wave wave = Wave::sine;
    double at = 0; // start time, seconds
    // Envelope: rises linearly over `attack`, holds full for `hold`, then falls to silence over
    // `decay` along (1 − t)^curve. The voice lasts attack + hold + decay.
    double attack = 0.002, hold = 0, decay = 0.1, curve = 2;
    double pitchStart = 440, pitchEnd = 440;              // Hz; the glide is exponential over the voice
    double duty = 0.5;                                    // square: the fraction of the period spent high
    double gain = 1;                                      // relative loudness in the mix
    double lowpass = 0;                                   // Hz, one-pole; 0 = off
    double highpass = 0;                                  // Hz, one-pole; 0 = off
    double fmRatio = 1, fmIndexStart = 0, fmIndexEnd = 0; // fm: modulator frequency ratio, depth
    double vibratoRate = 0, vibratoCents = 0;
    uint32_t seed = 1; // noise
};

struct SynthPatch {
    int rate = 44100;                                    // samples per second: 22050 or 44100
    double peak = 0.6;                                   // the loudest sample as a fraction of full scale
    double echoDelay = 0, echoFeedback = 0, echoMix = 0; // seconds, 0 … 0.9, 0 … 1
    std::vector<SynthVoice> voices;
};

// Renders the patch: the voices' full length plus the echo's tail (until it falls below
// −40 dB), with trailing near-silence cut and a short fade at both ends so that the clip starts and stops
// without a click.
std::vector<int16_t> synthRender(const SynthPatch& patch);

// Parses a patch from its text form (see content/STYLE.md, "Sounds"). Returns 0, or 1 with a
// message naming the line in *error.
int synthParse(const std::string& source, SynthPatch* patch, std::string* error);
