// Blitter throughput: sprites onto a 640×480 screen, against memcpy and SDL2's own blitters.
//
// Workloads: 2048 round 16×16 sprites (bullets, about half transparent) and 200 round 64×64
// sprites at fixed random positions (some partly off the screen), and one full-screen opaque
// copy. The "pixels" rate counts the nominal sprite pixels (w × h × count) per second; memcpy
// of one 640×480 frame (614400 bytes) is measured in the same run as a bandwidth yardstick.
#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_rotate.h"
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "shell/sine.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// x and y are the sprite's top-left corner and may be negative; angle is 0 to 511 and is read only
// by BM_RotateScaleAlpha.
struct Placed {
    int x, y, angle;
};

// A round sprite whose disc covers about half of its n×n square; colours are never 0 inside.
Surface* roundSprite(int n) {
    Surface* s = nullptr;
    surfaceCreate(&s, n, n);
    // The disc covers π × 0.399² ≈ 0.50 of the square. For n = 16 the radius is 6.38 and the
    // centre 7.5, between the two middle pixels.
    double radius = n * 0.399, centre = (n - 1) / 2.0;
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            double dx = x - centre, dy = y - centre;
            // 0x0821 sets the lowest bit of the red, green and blue fields, so no disc pixel can
            // equal the colour key 0. The pitch counts pixels here, not bytes.
            if (dx * dx + dy * dy < radius * radius)
                s->pixels[y * s->pitch + x] = (uint16_t)(0x0821 | ((x * 31 / n) << 11) | ((y * 63 / n) << 5));
        }
    return s;
}

std::vector<Placed> placements(int count, int n, unsigned seed) {
    std::mt19937 rng(seed);
    // Shifting both ranges by n / 2 keeps each sprite's centre within 0 to 640 and 0 to 480, so at
    // most about half of it hangs over an edge: for n = 16, x is -8 to 632.
    std::uniform_int_distribution<int> px(-n / 2, 640 - n / 2), py(-n / 2, 480 - n / 2), angle(0, 511);
    std::vector<Placed> out;
    for (int i = 0; i < count; i++)
        out.push_back({px(rng), py(rng), angle(rng)});
    return out;
}

// The state shared by the benchmarks. The screen is not cleared between them, so each draws over
// what the last one left.
struct Scene {
    Surface* screen = nullptr;
    Surface* picture = nullptr; // a full-screen source
    Surface* small = nullptr;
    Surface* large = nullptr;
    std::vector<Placed> bullets = placements(2048, 16, 1), bigOnes = placements(200, 64, 2);
    Scene() {
        // The sine table and the clip rectangle are set once, here; no benchmark sets them itself,
        // so each must go through scene() before it blits.
        sinTableBuild();
        setClipRect(640, 480);
        surfaceCreate(&screen, 640, 480);
        surfaceCreate(&picture, 640, 480);
        // The cast keeps the low 16 bits: the last pixel's 76833 becomes 11297.
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                picture->pixels[y * picture->pitch + x] = (uint16_t)(x * 97 + y * 31 + 1);
        small = roundSprite(16);
        large = roundSprite(64);
    }
};

// Built on the first call, which the benchmarks make before their timed loops.
Scene& scene() {
    static Scene s;
    return s;
}

// kIsRate divides the counter by the elapsed time, so the total over all iterations has to be
// passed, not the pixels of one.
void setRate(benchmark::State& state, double pixelsPerIteration) {
    state.counters["pixels"] =
        benchmark::Counter(pixelsPerIteration * (double)state.iterations(), benchmark::Counter::kIsRate);
}

// Ours: op(sprite, placement) for every sprite of the workload.
template <class Op> void runSprites(benchmark::State& state, bool large, Op op) {
    Scene& s = scene();
    Surface* sprite = large ? s.large : s.small;
    const std::vector<Placed>& list = large ? s.bigOnes : s.bullets;
    for (auto _ : state) {
        for (const Placed& p : list)
            op(s.screen, sprite, p);
        // Makes the compiler treat the screen's memory as read, so the drawing cannot be dropped
        // as unused.
        benchmark::ClobberMemory();
    }
    // Clipped and transparent pixels count too: 2048 × 16 × 16 = 524288 per iteration for the
    // small sprites and 200 × 64 × 64 = 819200 for the large.
    setRate(state, (double)list.size() * sprite->width * sprite->height);
}

void BM_Keyed(benchmark::State& state) {
    // The argument 64 picks the large sprites; other values pick the small ones.
    runSprites(state, state.range(0) == 64, [](Surface* d, Surface* s, const Placed& p) {
        blitKeyed(d->pixels, d->pitch, p.x, p.y, s->width, s->height, s->pixels, s->pitch, 0, 0);
    });
}

void BM_AlphaKeyed(benchmark::State& state) {
    runSprites(state, state.range(0) == 64, [](Surface* d, Surface* s, const Placed& p) {
        blitAlphaKeyed(d->pixels, d->pitch, p.x, p.y, s->width, s->height, s->pixels, s->pitch, 0, 0, 0x8000);
    });
}

void BM_Alpha(benchmark::State& state) {
    runSprites(state, state.range(0) == 64, [](Surface* d, Surface* s, const Placed& p) {
        blitAlpha(d->pixels, d->pitch, p.x, p.y, s->width, s->height, s->pixels, s->pitch, 0, 0, 0x8000);
    });
}

void BM_Add(benchmark::State& state) {
    runSprites(state, state.range(0) == 64, [](Surface* d, Surface* s, const Placed& p) {
        blitAdd(d->pixels, d->pitch, p.x, p.y, s->width, s->height, s->pixels, s->pitch, 0, 0, 0x8000);
    });
}

void BM_RotateScaleAlpha(benchmark::State& state) {
    runSprites(state, state.range(0) == 64, [](Surface* d, Surface* s, const Placed& p) {
        // Half the sprite's size is added because this call is given the centre, while the other
        // blitters are given the corner.
        blitRotateScaleAlpha(d->pixels, d->pitch, p.x + s->width / 2, p.y + s->height / 2, s->pixels,
                             s->pitch, 0, 0, s->width, 0x10000, p.angle, 0x8000);
    });
}

void BM_OpaqueScreen(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        blitOpaque(s.screen->pixels, s.screen->pitch, 0, 0, 640, 480, s.picture->pixels, s.picture->pitch, 0,
                   0);
        benchmark::ClobberMemory();
    }
    setRate(state, 640.0 * 480.0);
}

void BM_Memcpy614400(benchmark::State& state) {
    // Filling both vectors touches their memory before the timing starts, so page faults stay out
    // of the result.
    std::vector<uint8_t> from(614400, 1), to(614400);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * 614400);
    // One frame of 640 × 480 pixels at 2 bytes is 614400 bytes, so this rate compares directly
    // with BM_OpaqueScreen.
    setRate(state, 640.0 * 480.0);
}

// SDL2's blitters on the same pictures, as RGB565 surfaces.
enum SdlMode { sdlKeyed, sdlKeyedRle, sdlAlphaKeyed, sdlAdd, sdlAlpha };

// Copies row by row because the pitches differ in unit: SDL's is in bytes, Surface's in 16-bit
// pixels. The caller frees the result.
SDL_Surface* sdlCopy(const Surface* s) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s->width, s->height, 16, SDL_PIXELFORMAT_RGB565);
    for (int y = 0; y < s->height; y++)
        std::memcpy((uint8_t*)out->pixels + y * out->pitch, s->pixels + y * s->pitch, (size_t)s->width * 2);
    return out;
}

void BM_Sdl(benchmark::State& state) {
    Scene& s = scene();
    bool large = state.range(0) == 64;
    SdlMode mode = (SdlMode)state.range(1);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 16, SDL_PIXELFORMAT_RGB565);
    SDL_Surface* sprite = sdlCopy(large ? s.large : s.small);
    // The key is off for the add and plain alpha modes, so those process the whole square; the
    // black corners add nothing in the one and darken the screen in the other.
    SDL_SetColorKey(sprite, mode == sdlAdd || mode == sdlAlpha ? SDL_FALSE : SDL_TRUE, 0);
    SDL_SetSurfaceRLE(sprite, mode == sdlKeyedRle ? 1 : 0);
    bool blended = mode == sdlAlphaKeyed || mode == sdlAlpha;
    SDL_SetSurfaceBlendMode(sprite, mode == sdlAdd ? SDL_BLENDMODE_ADD
                                    : blended      ? SDL_BLENDMODE_BLEND
                                                   : SDL_BLENDMODE_NONE);
    if (blended || mode == sdlAdd) SDL_SetSurfaceAlphaMod(sprite, 128);
    const std::vector<Placed>& list = large ? s.bigOnes : s.bullets;
    SDL_Rect first{0, 0, 0, 0};
    SDL_BlitSurface(sprite, nullptr, screen, &first); // builds the RLE form before timing
    for (auto _ : state) {
        for (const Placed& p : list) {
            // SDL_BlitSurface writes the clipped rectangle back into its argument, so each blit
            // needs a fresh one. The width and height given are ignored.
            SDL_Rect at{p.x, p.y, 0, 0};
            SDL_BlitSurface(sprite, nullptr, screen, &at);
        }
        benchmark::ClobberMemory();
    }
    // Indexed by mode, so the order must follow SdlMode.
    static const char* const names[] = {"colour key", "colour key, RLE", "alpha 128, colour key",
                                        "add, alpha 128", "alpha 128"};
    state.SetLabel(names[mode]);
    setRate(state, (double)list.size() * sprite->w * sprite->h);
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(screen);
}

} // namespace

BENCHMARK(BM_Memcpy614400);
BENCHMARK(BM_OpaqueScreen);
BENCHMARK(BM_Keyed)->Arg(16)->Arg(64);
BENCHMARK(BM_AlphaKeyed)->Arg(16)->Arg(64);
BENCHMARK(BM_Alpha)->Arg(16)->Arg(64);
BENCHMARK(BM_Add)->Arg(16)->Arg(64);
BENCHMARK(BM_RotateScaleAlpha)->Arg(16)->Arg(64);
// Each pair is size, then mode, read back as range(0) and range(1).
BENCHMARK(BM_Sdl)
    ->ArgNames({"size", "mode"})
    ->Args({16, sdlKeyed})
    ->Args({64, sdlKeyed})
    ->Args({16, sdlKeyedRle})
    ->Args({64, sdlKeyedRle})
    ->Args({16, sdlAlphaKeyed})
    ->Args({64, sdlAlphaKeyed})
    ->Args({16, sdlAdd})
    ->Args({64, sdlAdd})
    ->Args({16, sdlAlpha})
    ->Args({64, sdlAlpha});

static void BM_SdlOpaqueScreen(benchmark::State& state) {
    Scene& s = scene();
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 16, SDL_PIXELFORMAT_RGB565);
    SDL_Surface* picture = sdlCopy(s.picture);
    // With neither blending nor a colour key, and the same format on both sides, this is a plain
    // copy, the counterpart of BM_OpaqueScreen.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_BlitSurface(picture, nullptr, screen, nullptr);
        benchmark::ClobberMemory();
    }
    setRate(state, 640.0 * 480.0);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(screen);
}
BENCHMARK(BM_SdlOpaqueScreen);
