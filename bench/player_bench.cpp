// The player's frame: update, animation, effect and particle steps and the three draws, with
// the 64 homing chains the reflect allows hovering around the hero (Run held) and the particle
// list full of the trails they shed (about 1300 particles), plus a hit's particles, in
// microseconds per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/surface.h"
#include "objects/player.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace {

// A sheet of the given size, every pixel a non-zero colour pattern.
Surface* patternSheet(int w, int h) {
    Surface* s = nullptr;
    surfaceCreate(&s, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s->pixels[y * s->pitch + x] = (uint16_t)(0x0841 + ((x ^ y) & 0x3F) * 0x421);
    return s;
}

void BM_PlayerFrame(benchmark::State& state) {
    sinTableBuild();
    gameRandomSeed(99);
    std::vector<uint8_t> tiles(100 * 20, 0);
    for (int x = 0; x < 100; ++x) tiles[19 * 100 + x] = 1;
    mapBuildTiles(100, 20, tiles.data());
    tileAttr[1] = TileSolid;
    stageNo = 9;
    difficulty = DifficultyEasy;
    playerInit();
    player.entranceDelay = 0;
    player.bodySheet = patternSheet(1024, 640);
    player.toolSheet = patternSheet(256, 64);
    player.playerEffectSheet = patternSheet(256, 328);
    player.bulletSheet = patternSheet(896, 512);
    player.x = 300 << 16;
    player.y = 18 * 64 - 64 << 16;
    cameraX = 0;
    cameraY = 18 * 64 - 300;
    for (int i = 0; i < PlayerChainLimit; ++i)
        playerReflectReaction(332 + 60 * sinFixed(i * 8) / 65536, 18 * 64 - 32 + 60 * cosFixed(i * 8) / 65536, i & 7);
    damagePlayer(4, 1, 3, 120, 600);
    player.hp = 4;
    padHeld = 0x40;
    padPressed = padReleased = 0;
    std::vector<uint16_t> screen(640 * 480, 0x10A2);
    for (int i = 0; i < 40; ++i) {
        playerUpdate();
        playerEffectsUpdate();
        particlesUpdate();
    }
    int particles = 0;
    for (ObjectNode* n = player.particles.first(); n; n = n->next) ++particles;
    for (auto _ : state) {
        player.invincibleFrames = 0; // drawn every frame, no blinking
        playerUpdate();
        playerAnimate();
        playerEffectsUpdate();
        particlesUpdate();
        playerDraw(screen.data(), 640);
        playerEffectsDraw(screen.data(), 640);
        particlesDraw(screen.data(), 640);
        benchmark::DoNotOptimize(screen.data());
    }
    state.counters["chains"] = player.chainCount;
    state.counters["particles"] = particles;
    playerRelease();
    mapRelease();
    tileAttr[1] = 0;
    padHeld = 0;
}

} // namespace

BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);
