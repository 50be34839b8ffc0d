// The bullet pool at full load: 2048 live bullets and 1024 bullet effects on one screen. Each
// benchmark's time per iteration is one frame of that work (update, draw, the hit and graze
// test), so the goal reads directly in microseconds; the draw is compared with the same sprites
// through SDL2's blitter (which cannot turn them, so the turned classes go upright there).
//
// The sheets come from data/2.bzo beside the benchmark when it is there, else from plain discs.
#include "combat/bullet_sprites.h"
#include "combat/bullets.h"
#include "graphics/clip.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

namespace {

// The classes of a busy screen: small and medium orbs, rice, darts, knives, glows (about a
// thousand pixels a bullet, seven screens of overdraw); and a screen of the small classes alone.
const int32_t mixClasses[] = {3, 5, 9, 11, 12, 14, 29, 30, 33, 41, 42, 43, 46, 59, 60, 63};
const int32_t smallClasses[] = {0, 2, 3, 4, 5, 7, 23, 24, 29, 30, 31, 33, 34, 36, 60, 63};
bool smallMix = false;

// Plain discs in every cell when the real sheets are missing.
void discSheet(Surface** sheet, int w, int h, int cell) {
    surfaceCreate(sheet, w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            int dx = x % cell - cell / 2, dy = y % cell - cell / 2;
            if (dx * dx + dy * dy < cell * cell / 5) (*sheet)->pixels[y * (*sheet)->pitch + x] = 0xFD20;
        }
}

struct BulletScene {
    Surface* screen = nullptr;
    BulletScene() {
        sinTableBuild();
        setClipRect(640, 480);
        surfaceCreate(&screen, 640, 480);
        std::filesystem::path data = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data/2.bzo";
        if (archiveOpen(&gameArchive, data.string().c_str()) != 0 || loadBulletSheets() != 0) {
            discSheet(&bulletImage, 2048, 896, 8);
            discSheet(&bulletEffectImage, 512, 256, 8);
        }
        std::vector<uint8_t> tiles(64 * 64, 0);
        mapBuildTiles(64, 64, tiles.data());
        cameraX = 1024;
        cameraY = 1024;
        player.x = (cameraX + 40) << 16; // the lower-left corner, kept clear of bullets
        player.y = (cameraY + 380) << 16;
        player.hp = 4;
    }
};

BulletScene& scene() {
    static BulletScene s;
    return s;
}

// 2048 bullets spread over the view away from the player; half loop in place (behaviour 107),
// half turn on the spot (behaviour 30), so the load never leaves the screen.
void fillBullets() {
    bulletsReset();
    gameRandomSeed(1);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(0, 639), y(0, 479), angle(0, 511), cls(0, 15), colour(0, 7);
    while (bulletCount < BulletLimit) {
        int px = x(rng), py = y(rng);
        if (px < 240 && py > 240) continue;
        int32_t kind = bulletCount % 2 ? 107 : 30;
        bulletRoom();
        spawnBullet((cameraX + px) << 16, (cameraY + py) << 16, 0, 0, 0, 0, kind,
                    (smallMix ? smallClasses : mixClasses)[cls(rng)], colour(rng),
                    0, 0, 0, 0, angle(rng));
    }
}

// The effects of a heavy fight in the proportions the bursts make them: glints and fragments of
// vanishing bullets most, then debris, the shrinking sprites, sparks, rings and muzzle flashes.
void fillEffects() {
    listFreeAll(&bulletEffectList);
    bulletEffectCount = 0;
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> x(0, 639), y(0, 479), colour(0, 7);
    const int32_t kinds[20] = {BulletEffectGlint,    BulletEffectGlint,    BulletEffectGlint,  BulletEffectGlint,  BulletEffectGlint,
                               BulletEffectGlint,    BulletEffectGlint,    BulletEffectGlint,  BulletEffectGlint,  BulletEffectGlint,
                               BulletEffectFragment, BulletEffectFragment, BulletEffectFragment, BulletEffectFragment, BulletEffectDebris,
                               BulletEffectDebris,   BulletEffectShrink,   BulletEffectSpark,  BulletEffectRing,   BulletEffectFlash};
    for (int i = 0; bulletEffectRoom(); i++) {
        int32_t kind = kinds[i % 20];
        int32_t a = kind == BulletEffectShrink ? 5 : kind == BulletEffectFlash ? 0 : colour(rng);
        int32_t b = kind == BulletEffectShrink ? colour(rng) : kind == BulletEffectFlash ? 1 : 0;
        addBulletEffect(kind, (cameraX + x(rng)) << 16, (cameraY + y(rng)) << 16, a, b);
    }
}

// Each iteration is one frame; the time column is the cost per frame.
void perFrame(benchmark::State& state) {
    state.counters["bullets"] = bulletCount;
    state.counters["effects"] = bulletEffectCount;
    state.counters["keptMB"] = (double)bulletDrawCacheBytes() / (1 << 20);
}

void BM_BulletUpdate(benchmark::State& state) {
    scene();
    fillBullets();
    for (auto _ : state) updateBullets();
    perFrame(state);
}

// Effects die within a second; the pool is refilled off the clock every 8 frames.
void BM_BulletEffectUpdate(benchmark::State& state) {
    scene();
    int n = 0;
    for (auto _ : state) {
        if (n++ % 8 == 0) {
            state.PauseTiming();
            fillEffects();
            state.ResumeTiming();
        }
        updateBulletEffects();
    }
    perFrame(state);
}

void BM_BulletDraw(benchmark::State& state) {
    BulletScene& s = scene();
    smallMix = state.range(0) == 1;
    fillBullets();
    smallMix = false;
    updateBullets(); // flags every bullet on screen
    for (auto _ : state) {
        drawBullets(s.screen->pixels, s.screen->pitch);
        benchmark::ClobberMemory();
    }
    perFrame(state);
}

void BM_BulletEffectDraw(benchmark::State& state) {
    BulletScene& s = scene();
    fillEffects();
    for (auto _ : state) {
        drawBulletEffects(s.screen->pixels, s.screen->pitch);
        benchmark::ClobberMemory();
    }
    perFrame(state);
}

void BM_BulletHitGraze(benchmark::State& state) {
    scene();
    fillBullets();
    updateBullets();
    for (auto _ : state) {
        checkBulletHits();
        benchmark::ClobberMemory();
    }
    perFrame(state);
}

// The same sprites from the same sheet through SDL_BlitSurface: keyed, and additive for the glow
// classes; every sprite upright.
void BM_SdlBulletDraw(benchmark::State& state) {
    scene();
    smallMix = state.range(0) == 1;
    fillBullets();
    smallMix = false;
    updateBullets();
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 16, SDL_PIXELFORMAT_RGB565);
    auto sheetCopy = [](bool add) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, bulletImage->width, bulletImage->height, 16,
                                                          SDL_PIXELFORMAT_RGB565);
        for (int y = 0; y < bulletImage->height; y++)
            std::memcpy((uint8_t*)out->pixels + y * out->pitch, bulletImage->pixels + y * bulletImage->pitch,
                        (size_t)bulletImage->width * 2);
        SDL_SetColorKey(out, SDL_TRUE, 0);
        SDL_SetSurfaceBlendMode(out, add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_NONE);
        return out;
    };
    SDL_Surface* keyed = sheetCopy(false);
    SDL_Surface* added = sheetCopy(true);
    for (auto _ : state) {
        for (ObjectNode* n = bulletList.first(); n; n = n->next) {
            const Bullet* b = listPayload<Bullet>(n);
            BulletSprite sp;
            if ((b->flags & BulletOffscreen) || !bulletSprite(b->sizeClass, b->colour, &sp)) continue;
            SDL_Rect from{sp.sx, sp.sy, sp.w, sp.h};
            SDL_Rect to{(b->x >> 16) - cameraX - sp.w / 2, (b->y >> 16) - cameraY - sp.h / 2, 0, 0};
            SDL_BlitSurface(sp.mode == BulletTurnedAdd ? added : keyed, &from, screen, &to);
        }
        benchmark::ClobberMemory();
    }
    perFrame(state);
    SDL_FreeSurface(keyed);
    SDL_FreeSurface(added);
    SDL_FreeSurface(screen);
}

// One full frame of the pool: update, effects, hit and graze test, and both draws.
void BM_BulletFrame(benchmark::State& state) {
    BulletScene& s = scene();
    fillBullets();
    int n = 0;
    for (auto _ : state) {
        if (n++ % 8 == 0) {
            state.PauseTiming();
            fillEffects();
            state.ResumeTiming();
        }
        updateBullets();
        updateBulletEffects();
        checkBulletHits();
        drawBulletEffects(s.screen->pixels, s.screen->pitch);
        drawBullets(s.screen->pixels, s.screen->pitch);
        benchmark::ClobberMemory();
    }
    perFrame(state);
}

} // namespace

BENCHMARK(BM_BulletUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletEffectUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletHitGraze)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletDraw)->ArgName("small")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletEffectDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlBulletDraw)->ArgName("small")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletFrame)->Unit(benchmark::kMicrosecond);
