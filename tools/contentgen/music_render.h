// Rendering a whole score to 16-bit stereo PCM at 44100 Hz: every note through its instrument,
// panned and mixed, the echo and reverb sends, the wrap of the tails round the loop point and the
// master level. The same score always gives the same samples.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/music_score.h"

constexpr int musicRate = 44100;
// The loudest sample the master stage lets through, as a fraction of full scale: the headroom
// keeps the MP3 encoder's overshoot clear of clipping.
constexpr double musicCeiling = 0.9;

struct MusicPcm {
    int rate = musicRate;
    std::vector<int16_t> samples; // interleaved left, right
    size_t frames() const { return samples.size() / 2; }
};

// A looping score comes out exactly as long as its voices, with the sound that rings past the
// end (notes, echo, reverb) carried round into the start, as if the song had been played twice
// and the second pass kept; so the end runs into the start without a seam. A score that does not
// loop runs on until its last sound has died away.
void musicRender(const Score& score, MusicPcm* out);
