// The mixer's cost: 32 looping buffers mixed for one second of output, in device-sized callbacks.
#include "platform/audio.h"
#include "platform/headless/headless_audio.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// Half a second of noise-like samples in the given format.
std::vector<uint8_t> samplesFor(const PlatformSoundFormat& f, int seed) {
    int frames = (int)f.samplesPerSecond / 2;
    std::vector<uint8_t> bytes((size_t)frames * f.channels * f.bitsPerSample / 8);
    uint32_t x = 2463534242u + (uint32_t)seed;
    for (uint8_t& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = (uint8_t)(x >> 24) / 4 + 96; // quiet, so the sum of 32 rarely clips
    }
    return bytes;
}

// Arg 0: 32 buffers at the output rate (no resampling). Arg 1: the game's mix: 16 at the output
// rate, 8 mono 8-bit at 22050 Hz and 8 stereo played at a changed frequency.
void BM_Mix32BuffersOneSecond(benchmark::State& state) {
    platformAudioOpen();
    std::vector<PlatformSoundBuffer*> buffers;
    for (int i = 0; i < 32; i++) {
        PlatformSoundFormat f{2, 44100, 16};
        bool mixed = state.range(0) == 1;
        if (mixed && i >= 16 && i < 24) f = PlatformSoundFormat{1, 22050, 8};
        std::vector<uint8_t> bytes = samplesFor(f, i);
        PlatformSoundBuffer* b = platformSoundCreate(&f, bytes.data(), bytes.size());
        platformSoundSetVolume(b, -600);
        platformSoundSetPan(b, (i % 5 - 2) * 1000);
        if (mixed && i >= 24) platformSoundSetFrequency(b, 47000 + i * 100);
        platformSoundPlay(b, 1);
        buffers.push_back(b);
    }
    constexpr int callbackFrames = 1024;
    std::vector<int16_t> out(callbackFrames * 2);
    for (auto _ : state) {
        for (int done = 0; done < platformAudioRate; done += callbackFrames)
            headlessAudioMix(out.data(), std::min(callbackFrames, platformAudioRate - done));
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["frames/s"] =
        benchmark::Counter((double)platformAudioRate, benchmark::Counter::kIsIterationInvariantRate);
    for (PlatformSoundBuffer* b : buffers)
        platformSoundRelease(b);
    platformAudioClose();
}
BENCHMARK(BM_Mix32BuffersOneSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
