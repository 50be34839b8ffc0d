// Mixing a score's notes into the dry and send buses, the effects, the loop wrap and the master.
#include "tools/contentgen/music_render.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/music_effects.h"
#include "tools/contentgen/music_instruments.h"

namespace {

// The dry mix and what goes to the effects; all as long as the song plus its tails.
struct Buses {
    std::vector<float> left, right, echo, reverb;
    void resize(size_t n) {
        for (std::vector<float>* v : {&left, &right, &echo, &reverb})
            v->assign(n, 0.0f);
    }
};

// Where a signal stands left to right, as gains that keep its power (−3 dB each in the middle).
void panGains(double pan, double* l, double* r) {
    double angle = (std::clamp(pan, -1.0, 1.0) + 1) * 0.78539816339744831;
    *l = std::cos(angle);
    *r = std::sin(angle);
}

struct Placed {
    size_t start, held;
};

Placed place(const Score& score, const ScoreNote& note) {
    int64_t a = scoreSampleAt(score, note.start, musicRate),
            b = scoreSampleAt(score, note.start + note.length, musicRate);
    return {(size_t)a, (size_t)std::max<int64_t>(1, b - a)};
}

// The sample at which each open hat is cut by the next hat of its voice (0 when it rings out).
std::vector<size_t> hatChokes(const Score& score) {
    std::vector<size_t> choke(score.notes.size(), 0);
    std::vector<long> pending(score.voiceNames.size(), -1);
    for (size_t i = 0; i < score.notes.size(); i++) {
        const ScoreNote& n = score.notes[i];
        if (n.drum != drumHat && n.drum != drumOpenHat) continue;
        long& open = pending[(size_t)n.voice];
        if (open >= 0 && score.notes[(size_t)open].start < n.start) {
            choke[(size_t)open] = place(score, n).start;
            open = -1;
        }
        if (n.drum == drumOpenHat) open = (long)i;
    }
    return choke;
}

void mixMono(Buses& b, const Instrument& in, double gain, double pan, size_t start, const float* s,
             size_t count) {
    double gl, gr;
    panGains(pan, &gl, &gr);
    float l = (float)(gain * gl), r = (float)(gain * gr), e = (float)(gain * in.echo),
          v = (float)(gain * in.reverb);
    float *dl = &b.left[start], *dr = &b.right[start], *de = &b.echo[start], *dv = &b.reverb[start];
    for (size_t i = 0; i < count; i++) {
        dl[i] += s[i] * l;
        dr[i] += s[i] * r;
    }
    if (e != 0)
        for (size_t i = 0; i < count; i++)
            de[i] += s[i] * e;
    if (v != 0)
        for (size_t i = 0; i < count; i++)
            dv[i] += s[i] * v;
}

void mixStereo(Buses& b, const Instrument& in, double gain, size_t start, const float* sl, const float* sr,
               size_t count) {
    double gl, gr;
    panGains(in.pan, &gl, &gr);
    float l = (float)(gain * gl), r = (float)(gain * gr), e = (float)(gain * in.echo * 0.5),
          v = (float)(gain * in.reverb * 0.5);
    for (size_t i = 0; i < count; i++) {
        b.left[start + i] += sl[i] * l;
        b.right[start + i] += sr[i] * r;
        b.echo[start + i] += (sl[i] + sr[i]) * e;
        b.reverb[start + i] += (sl[i] + sr[i]) * v;
    }
}

// The samples the notes need, tails included, before the effects.
size_t notesEnd(const Score& score, const std::vector<std::vector<float>>& pieces) {
    size_t end = 0;
    for (const ScoreNote& n : score.notes) {
        Placed p = place(score, n);
        const Instrument& in = score.instruments[(size_t)n.instrument];
        size_t count =
            n.drum >= 0 ? pieces[(size_t)n.drum].size() : instrumentNoteLength(in, p.held, musicRate);
        end = std::max(end, p.start + count + 4); // a half-rate bus may end two samples later
    }
    return end;
}

// An instrument whose notes are summed before its tone filter runs once over them: the soft
// pads, whose filter stays at 4 kHz or below. They are rendered at half the song's rate (the
// saws' own band-limiting and the filter keep the folded overtones far down) and drawn back up
// to the full rate by straight lines between samples, which halves the cost of the thickest chords.
constexpr int busRate = musicRate / 2;

struct InstrumentBus {
    size_t start = 0, end = 0; // samples at busRate
    std::vector<float> left, right;
};

std::vector<InstrumentBus> instrumentBuses(const Score& score) {
    std::vector<InstrumentBus> buses(score.instruments.size());
    std::vector<bool> used(score.instruments.size(), false);
    for (const ScoreNote& n : score.notes) {
        const Instrument& in = score.instruments[(size_t)n.instrument];
        if (n.drum >= 0 || instrumentFiltersEachNote(in)) continue;
        Placed p = place(score, n);
        InstrumentBus& bus = buses[(size_t)n.instrument];
        size_t start = p.start / 2,
               end = start + instrumentNoteLength(in, std::max<size_t>(1, p.held / 2), busRate);
        bus.start = used[(size_t)n.instrument] ? std::min(bus.start, start) : start;
        bus.end = std::max(bus.end, end);
        used[(size_t)n.instrument] = true;
    }
    for (InstrumentBus& bus : buses) {
        bus.left.assign(bus.end - bus.start, 0.0f);
        bus.right.assign(bus.end - bus.start, 0.0f);
    }
    return buses;
}

void renderIntoBus(const Instrument& in, const ScoreNote& n, Placed p, InstrumentBus& bus,
                   std::vector<float>& left, std::vector<float>& right) {
    size_t start = p.start / 2, held = std::max<size_t>(1, p.held / 2);
    size_t count = instrumentNoteLength(in, held, busRate);
    left.assign(count, 0.0f);
    right.assign(count, 0.0f);
    NoteSound sound{n.pitch, n.glideFrom, held, n.velocity};
    bool stereo = instrumentRenderNote(in, sound, busRate, left.data(), right.data(), count);
    float g = (float)(in.volume * n.velocity);
    for (size_t k = 0; k < count; k++) {
        bus.left[start - bus.start + k] += left[k] * g;
        bus.right[start - bus.start + k] += (stereo ? right[k] : left[k]) * g;
    }
}

// Filters a bus, brings it to the full rate and mixes it in.
void mixBus(const Instrument& in, InstrumentBus& bus, Buses& b) {
    size_t n = bus.left.size();
    instrumentFilterBus(in, bus.left.data(), bus.right.data(), n, busRate);
    std::vector<float> left(2 * n), right(2 * n);
    for (size_t k = 0; k < n; k++) {
        float nextL = k + 1 < n ? bus.left[k + 1] : 0.0f, nextR = k + 1 < n ? bus.right[k + 1] : 0.0f;
        left[2 * k] = bus.left[k];
        right[2 * k] = bus.right[k];
        left[2 * k + 1] = 0.5f * (bus.left[k] + nextL);
        right[2 * k + 1] = 0.5f * (bus.right[k] + nextR);
    }
    std::vector<float>().swap(bus.left);
    std::vector<float>().swap(bus.right);
    mixStereo(b, in, 1.0, 2 * bus.start, left.data(), right.data(), 2 * n);
}

void mixDrum(const Score& score, const ScoreNote& n, const std::vector<float>& piece, size_t choke, Buses& b,
             std::vector<float>& scratch) {
    const Instrument& in = score.instruments[(size_t)n.instrument];
    Placed p = place(score, n);
    size_t count = piece.size();
    if (choke > p.start) count = std::min(count, choke - p.start);
    scratch.assign(piece.begin(), piece.begin() + (long)count);
    size_t fade = std::min<size_t>(count, 132); // 3 ms, for a choked hat
    if (count < piece.size())
        for (size_t k = 0; k < fade; k++)
            scratch[count - 1 - k] *= (float)k / fade;
    mixMono(b, in, in.volume * n.velocity * in.drumGain[n.drum], in.pan + drumPan(n.drum), p.start,
            scratch.data(), count);
}

void mixNotes(const Score& score, const std::vector<std::vector<float>>& pieces, Buses& b) {
    std::vector<size_t> chokes = hatChokes(score);
    std::vector<InstrumentBus> buses = instrumentBuses(score);
    std::vector<float> left, right;
    for (size_t i = 0; i < score.notes.size(); i++) {
        const ScoreNote& n = score.notes[i];
        if (n.drum >= 0) {
            mixDrum(score, n, pieces[(size_t)n.drum], chokes[i], b, left);
            continue;
        }
        const Instrument& in = score.instruments[(size_t)n.instrument];
        Placed p = place(score, n);
        if (!instrumentFiltersEachNote(in)) {
            renderIntoBus(in, n, p, buses[(size_t)n.instrument], left, right);
            continue;
        }
        double gain = in.volume * n.velocity;
        size_t count = instrumentNoteLength(in, p.held, musicRate);
        left.assign(count, 0.0f);
        right.assign(count, 0.0f);
        NoteSound sound{n.pitch, n.glideFrom, p.held, n.velocity};
        if (instrumentRenderNote(in, sound, musicRate, left.data(), right.data(), count))
            mixStereo(b, in, gain, p.start, left.data(), right.data(), count);
        else
            mixMono(b, in, gain, in.pan, p.start, left.data(), count);
    }
    for (size_t k = 0; k < buses.size(); k++)
        if (!buses[k].left.empty()) mixBus(score.instruments[k], buses[k], b);
}

// Adds everything past `length` back onto the start, round and round: the second pass of a
// song played twice hears exactly this, since every stage before the master is linear.
void wrap(std::vector<float>& v, size_t length) {
    for (size_t i = length; i < v.size(); i++)
        v[i % length] += v[i];
    v.resize(length);
}

// Loudness: the whole song to a common level (RMS), then a soft knee that rounds off the few
// peaks above 0.6 so that nothing passes the ceiling.
void master(const Score& score, const std::vector<float>& left, const std::vector<float>& right,
            MusicPcm* out) {
    double energy = 0;
    for (size_t i = 0; i < left.size(); i++)
        energy += (double)left[i] * left[i] + (double)right[i] * right[i];
    double rms = std::sqrt(energy / std::max<size_t>(1, 2 * left.size()));
    double target = std::pow(10.0, (-16.0 + score.level) / 20);
    double gain = rms > 0 ? target / rms : 0, knee = 0.6, room = musicCeiling - knee;
    out->rate = musicRate;
    out->samples.resize(2 * left.size());
    for (size_t i = 0; i < 2 * left.size(); i++) {
        double v = (i & 1 ? right[i / 2] : left[i / 2]) * gain, a = std::fabs(v);
        if (a > knee) v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
        double scaled = v * 32767;
        out->samples[i] = (int16_t)(scaled + (scaled < 0 ? -0.5 : 0.5)); // |v| stays below the ceiling
    }
}

void removeOffset(std::vector<float>& v, bool loop) {
    if (loop) {
        double sum = 0;
        for (float s : v)
            sum += s;
        float mean = (float)(sum / std::max<size_t>(1, v.size()));
        for (float& s : v)
            s -= mean;
        return;
    }
    double in1 = 0, out1 = 0; // a one-pole DC blocker at about 3 Hz, starting from silence
    for (float& s : v) {
        out1 = s - in1 + 0.99957 * out1;
        in1 = s;
        s = (float)out1;
    }
}

// A song that does not loop ends where its sound has died below −90 dB, with a short fade.
void trimTail(std::vector<float>& left, std::vector<float>& right, size_t minimum) {
    float peak = 0;
    for (size_t i = 0; i < left.size(); i++)
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    size_t end = left.size();
    while (end > minimum && std::max(std::fabs(left[end - 1]), std::fabs(right[end - 1])) < peak * 3e-5f)
        end--;
    left.resize(end);
    right.resize(end);
    size_t fade = std::min<size_t>(end, musicRate / 50);
    for (size_t k = 0; k < fade; k++) {
        float g = (float)k / fade;
        left[end - 1 - k] *= g;
        right[end - 1 - k] *= g;
    }
}

} // namespace

void musicRender(const Score& score, MusicPcm* out) {
    std::vector<std::vector<float>> pieces(drumCount);
    for (const ScoreNote& n : score.notes)
        if (n.drum >= 0 && pieces[(size_t)n.drum].empty())
            pieces[(size_t)n.drum] = drumRender(n.drum, musicRate);
    size_t length = (size_t)scoreSampleAt(score, score.lengthTicks, musicRate);
    size_t echoDelay = (size_t)scoreSampleAt(score, score.echoDelay, musicRate);
    size_t tails = echoTail(echoDelay, score.echoFeedback) + reverbTail(score.reverbTime, musicRate);
    Buses b;
    b.resize(std::max(length, notesEnd(score, pieces)) + tails);
    mixNotes(score, pieces, b);
    echoRun(b.echo, echoDelay, score.echoFeedback, musicRate, b.left, b.right);
    reverbRun(b.reverb, score.reverbTime, musicRate, b.left, b.right);
    if (score.loop) {
        wrap(b.left, length);
        wrap(b.right, length);
    } else {
        trimTail(b.left, b.right, length);
    }
    removeOffset(b.left, score.loop);
    removeOffset(b.right, score.loop);
    master(score, b.left, b.right, out);
}
