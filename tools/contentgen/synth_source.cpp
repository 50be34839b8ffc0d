// The text form of synthesizer patches:
//
//   rate 44100                  samples per second (22050 or 44100)
//   peak 0.6                    loudest sample, fraction of full scale
//   echo DELAY FEEDBACK MIX     seconds, 0 … 0.9, 0 … 1
//   voice WAVE                  starts a voice: sine triangle square saw noise fm
//     at T                      start time, seconds
//     env ATTACK HOLD DECAY [CURVE]
//     pitch HZ [HZ_END]         exponential glide over the voice
//     duty D | gain G | lowpass HZ | highpass HZ | seed N
//     fm RATIO INDEX [INDEX_END]
//     vibrato RATE CENTS
//
// '#' starts a comment; indentation is free.
#include <map>
#include <sstream>

#include "tools/contentgen/synth.h"

namespace {

bool parseWave(const std::string& name, Wave* wave) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::sine},     {"triangle", Wave::triangle},
                                                      {"square", Wave::square}, {"saw", Wave::saw},
                                                      {"noise", Wave::noise},   {"fm", Wave::fm}};
    auto it = waves.find(name);
    if (it == waves.end()) return false;
    *wave = it->second;
    return true;
}

// Reads between min and max numbers from the rest of the line.
bool numbers(std::istringstream& in, std::vector<double>* out, size_t min, size_t max) {
    double v;
    while (in >> v)
        out->push_back(v);
    if (!in.eof()) return false;
    return out->size() >= min && out->size() <= max;
}

// Applies one voice keyword. Returns false when the values do not fit it.
bool voiceKey(const std::string& key, const std::vector<double>& n, SynthVoice* v) {
    if (key == "at" && n.size() == 1)
        v->at = n[0];
    else if (key == "env" && n.size() >= 3 && n.size() <= 4) {
        v->attack = n[0];
        v->hold = n[1];
        v->decay = n[2];
        if (n.size() == 4) v->curve = n[3];
    } else if (key == "pitch" && n.size() >= 1 && n.size() <= 2) {
        v->pitchStart = n[0];
        v->pitchEnd = n.size() == 2 ? n[1] : n[0];
    } else if (key == "duty" && n.size() == 1)
        v->duty = n[0];
    else if (key == "gain" && n.size() == 1)
        v->gain = n[0];
    else if (key == "lowpass" && n.size() == 1)
        v->lowpass = n[0];
    else if (key == "highpass" && n.size() == 1)
        v->highpass = n[0];
    else if (key == "seed" && n.size() == 1)
        v->seed = (uint32_t)n[0];
    else if (key == "fm" && n.size() >= 2 && n.size() <= 3) {
        v->fmRatio = n[0];
        v->fmIndexStart = n[1];
        v->fmIndexEnd = n.size() == 3 ? n[2] : n[1];
    } else if (key == "vibrato" && n.size() == 2) {
        v->vibratoRate = n[0];
        v->vibratoCents = n[1];
    } else
        return false;
    return true;
}

// Values that would make a voice silent, endless or undefined.
bool voiceSane(const SynthVoice& v) {
    return v.at >= 0 && v.attack > 0 && v.hold >= 0 && v.decay > 0 && v.curve > 0 && v.pitchStart > 0 &&
           v.pitchEnd > 0 && v.duty > 0 && v.duty < 1 && v.attack + v.hold + v.decay <= 10;
}

} // namespace

int synthParse(const std::string& source, SynthPatch* patch, std::string* error) {
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    SynthVoice* voice = nullptr;
    auto fail = [&](const std::string& what) {
        *error = "line " + std::to_string(number) + ": " + what;
        return 1;
    };
    while (std::getline(lines, line)) {
        number++;
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string key;
        if (!(in >> key)) continue;
        if (key == "voice") {
            std::string wave;
            SynthVoice v;
            if (!(in >> wave) || !parseWave(wave, &v.wave)) return fail("unknown wave \"" + wave + "\"");
            if (voice != nullptr && !voiceSane(*voice))
                return fail("the voice before this one has bad values");
            patch->voices.push_back(v);
            voice = &patch->voices.back();
            continue;
        }
        std::vector<double> n;
        if (!numbers(in, &n, 1, 4)) return fail("expected numbers after \"" + key + "\"");
        if (key == "rate" && n.size() == 1 && voice == nullptr) {
            patch->rate = (int)n[0];
            if (patch->rate != 22050 && patch->rate != 44100) return fail("rate must be 22050 or 44100");
        } else if (key == "peak" && n.size() == 1 && voice == nullptr) {
            patch->peak = n[0];
            if (!(patch->peak > 0 && patch->peak <= 1)) return fail("peak must lie in 0 … 1");
        } else if (key == "echo" && n.size() == 3 && voice == nullptr) {
            patch->echoDelay = n[0];
            patch->echoFeedback = n[1];
            patch->echoMix = n[2];
            if (n[0] <= 0 || n[1] < 0 || n[1] > 0.9)
                return fail("echo wants a delay above 0 and feedback 0 … 0.9");
        } else if (voice == nullptr || !voiceKey(key, n, voice)) {
            return fail("\"" + key + "\" does not fit here or has the wrong number of values");
        }
    }
    if (patch->voices.empty()) return fail("a patch needs at least one voice");
    if (!voiceSane(patch->voices.back())) return fail("the last voice has bad values");
    return 0;
}
