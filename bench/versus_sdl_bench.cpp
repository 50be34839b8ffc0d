// Our blitters and present conversion against SDL2's, on the same workloads, alternating.
//
// Each workload is one 640×480 RGB 5-6-5 frame of sprites: round sprites (the disc covers about
// half of the square; no 0 inside it) at fixed positions wholly on the screen, rows unpadded on
// both sides (pitch = width). Every iteration draws the frame once with ours and once with SDL's
// blitter, each timed on its own, so that both meet the same caches and clock. Both draw into the
// same frame, so that neither gains from where its frame happens to lie in memory (the SDL figures
// moved by up to a third between two builds of the same code with a frame each); the counters give
// the median of each in microseconds and the ratio ours/SDL. The Time column is ours.
#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/clip.h"
#include "platform/codec/xrgb.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A picture with unpadded rows, in both forms.
struct Picture {
    int width, height;
    std::vector<uint16_t> pixels;
    SDL_Surface* sdl;
    Picture(int w, int h) : width(w), height(h), pixels((size_t)w * h, 0), sdl(nullptr) {}
    ~Picture() {
        if (sdl != nullptr) SDL_FreeSurface(sdl);
    }
    void makeSdl() {
        sdl = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 16, width * 2,
                                                 SDL_PIXELFORMAT_RGB565);
    }
};

// The same disc as the random-position cases: radius 0.399 n, colours never 0 inside.
void paintDisc(Picture& p) {
    int n = p.width;
    double radius = n * 0.399, centre = (n - 1) / 2.0;
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            double dx = x - centre, dy = y - centre;
            if (dx * dx + dy * dy < radius * radius)
                p.pixels[(size_t)y * n + x] = (uint16_t)(0x0821 | ((x * 31 / n) << 11) | ((y * 63 / n) << 5));
        }
}

struct Spot {
    int x, y;
};

std::vector<Spot> onScreen(int count, int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> px(0, 640 - n), py(0, 480 - n);
    std::vector<Spot> out;
    for (int i = 0; i < count; i++)
        out.push_back({px(rng), py(rng)});
    return out;
}

enum Kind { keyed, alphaKeyed, additive };

struct Workload {
    int n, count;
    Kind kind;
    int32_t alpha; // ours, 16.16; SDL's alpha modulation is alpha >> 8
    bool sdlRle;
};

double median(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void report(benchmark::State& state, std::vector<double>& ours, std::vector<double>& theirs) {
    double a = median(ours), b = median(theirs);
    state.counters["ours_us"] = a;
    state.counters["sdl_us"] = b;
    state.counters["ratio"] = b > 0 ? a / b : 0.0;
}

// Times one call of f in microseconds.
template <class F> double timed(F&& f) {
    auto start = Clock::now();
    f();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_VersusSdl(benchmark::State& state, Workload w) {
    setClipRect(640, 480);
    Picture screen(640, 480), sprite(w.n, w.n);
    paintDisc(sprite);
    sprite.makeSdl();
    screen.makeSdl();
    std::vector<Spot> spots = onScreen(w.count, w.n, (unsigned)(w.n * 7 + w.kind));
    SDL_Surface* s = sprite.sdl;
    SDL_SetColorKey(s, SDL_TRUE, 0);
    SDL_SetSurfaceBlendMode(s, w.kind == additive     ? SDL_BLENDMODE_ADD
                               : w.kind == alphaKeyed ? SDL_BLENDMODE_BLEND
                                                      : SDL_BLENDMODE_NONE);
    if (w.kind != keyed) SDL_SetSurfaceAlphaMod(s, (Uint8)(w.alpha >> 8));
    SDL_SetSurfaceRLE(s, w.sdlRle ? 1 : 0);
    SDL_Rect first{0, 0, 0, 0};
    SDL_BlitSurface(s, nullptr, screen.sdl, &first); // builds the RLE form before timing

    auto ours = [&] {
        uint16_t* d = screen.pixels.data();
        const uint16_t* p = sprite.pixels.data();
        for (const Spot& at : spots) {
            if (w.kind == keyed) blitKeyed(d, 640, at.x, at.y, w.n, w.n, p, w.n, 0, 0);
            if (w.kind == alphaKeyed) blitAlphaKeyed(d, 640, at.x, at.y, w.n, w.n, p, w.n, 0, 0, w.alpha);
            if (w.kind == additive) blitAdd(d, 640, at.x, at.y, w.n, w.n, p, w.n, 0, 0, w.alpha);
        }
    };
    auto theirs = [&] {
        for (const Spot& at : spots) {
            SDL_Rect r{at.x, at.y, 0, 0};
            SDL_BlitSurface(s, nullptr, screen.sdl, &r);
        }
    };
    std::vector<double> oursTimes, sdlTimes;
    for (auto _ : state) {
        double a = timed(ours);
        double b = timed(theirs);
        oursTimes.push_back(a);
        sdlTimes.push_back(b);
        state.SetIterationTime(a * 1e-6);
    }
    report(state, oursTimes, sdlTimes);
    state.SetLabel(w.sdlRle ? "SDL with RLE" : "SDL without RLE");
}

// The present step: one 640×480 frame widened to XRGB8888, by ours, by the 65536-entry table the
// present used before, and by SDL_ConvertPixels.
struct Frame {
    std::vector<uint16_t> in = std::vector<uint16_t>(640 * 480);
    std::vector<uint32_t> out = std::vector<uint32_t>(640 * 480);
    std::vector<uint32_t> table = std::vector<uint32_t>(65536);
    Frame() {
        std::mt19937 rng(3);
        for (uint16_t& p : in)
            p = (uint16_t)rng();
        for (uint32_t p = 0; p < 65536; p++)
            table[p] = xrgbOf565(p);
    }
};

void convertByTable(const Frame& f, uint32_t* out) {
    for (int i = 0; i < 640 * 480; i++)
        out[i] = f.table[f.in[i]];
}

void BM_PresentVersusSdl(benchmark::State& state) {
    Frame f;
    std::vector<double> oursTimes, sdlTimes, tableTimes;
    for (auto _ : state) {
        double a = timed([&] { convert565ToXrgb(f.in.data(), 640, f.out.data(), 640, 640, 480); });
        double b = timed([&] {
            SDL_ConvertPixels(640, 480, SDL_PIXELFORMAT_RGB565, f.in.data(), 1280, SDL_PIXELFORMAT_RGB888,
                              f.out.data(), 2560);
        });
        double c = timed([&] { convertByTable(f, f.out.data()); });
        oursTimes.push_back(a);
        sdlTimes.push_back(b);
        tableTimes.push_back(c);
        state.SetIterationTime(a * 1e-6);
    }
    report(state, oursTimes, sdlTimes);
    state.counters["table_us"] = median(tableTimes);
}

// The tool's present: a 256×256 XRGB frame copied row by row into the frame texture.
void BM_PresentXrgbCopy(benchmark::State& state) {
    std::vector<uint32_t> from(256 * 256, 0x00123456), to(256 * 256);
    for (auto _ : state) {
        for (int y = 0; y < 256; y++)
            std::memcpy(to.data() + y * 256, from.data() + y * 256, 256 * sizeof(uint32_t));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_VersusSdl, keyed16_rle, Workload{16, 2048, keyed, 0, true})->UseManualTime();
BENCHMARK_CAPTURE(BM_VersusSdl, keyed16, Workload{16, 2048, keyed, 0, false})->UseManualTime();
BENCHMARK_CAPTURE(BM_VersusSdl, keyed64_rle, Workload{64, 200, keyed, 0, true})->UseManualTime();
BENCHMARK_CAPTURE(BM_VersusSdl, keyed64, Workload{64, 200, keyed, 0, false})->UseManualTime();
BENCHMARK_CAPTURE(BM_VersusSdl, alpha8000_16_rle, Workload{16, 2048, alphaKeyed, 0x8000, true})
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_VersusSdl, alpha6400_16_rle, Workload{16, 2048, alphaKeyed, 0x6400, true})
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_VersusSdl, alpha6400_64_rle, Workload{64, 200, alphaKeyed, 0x6400, true})
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_VersusSdl, add8000_16, Workload{16, 2048, additive, 0x8000, false})->UseManualTime();
BENCHMARK_CAPTURE(BM_VersusSdl, add8000_64, Workload{64, 200, additive, 0x8000, false})->UseManualTime();
BENCHMARK(BM_PresentVersusSdl)->UseManualTime();
BENCHMARK(BM_PresentXrgbCopy);
