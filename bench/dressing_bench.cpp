// Stage dressing: one frame of the heaviest back layer (stage 7's two cross-faded skies and two
// keyed bands of peaks), and of the stage effects at their fullest (stage 0's meteors and traps,
// stage 2's petals) from update to draw.
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/clip.h"
#include "graphics/surface.h"
#include "objects/dressing.h"
#include "objects/player.h"
#include "objects/stage_effects.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace {

// A numbered picture so that the keyed bands have holes and the skies have none.
void makePicture(Surface** picture, int w, int h) {
    surfaceCreate(picture, w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            (*picture)->pixels[(size_t)y * (*picture)->pitch + x] =
                (y < 1920 && ((x / 8 + y / 8) & 3) == 0) ? 0 : (uint16_t)(0x0841 + x * 5 + y * 3);
}

struct Stage {
    Surface* screen = nullptr;
    explicit Stage(int32_t stage) {
        sinTableBuild();
        setClipRect(640, 480);
        stageNo = stage;
        difficulty = DifficultyImpossible;
        stagePhase = PhaseAction;
        surfaceCreate(&screen, 640, 480);
        std::vector<uint8_t> tiles(400 * 200, 0);
        mapBuildTiles(400, 200, tiles.data());
        dressingSetup();
        effectsSetup();
        gameRandomSeed(1);
    }
    ~Stage() {
        dressingRelease();
        effectsRelease();
        mapRelease();
        surfaceRelease(&screen);
    }
};

void BM_FrostglassBackLayer(benchmark::State& state) {
    Stage stage(7);
    makePicture(&backPicture, 1280, 2400);
    cameraY = 9000;
    for (auto _ : state) {
        cameraX += 3;
        backLayerUpdate();
        backLayerDraw(stage.screen->pixels, stage.screen->pitch);
        benchmark::DoNotOptimize(stage.screen->pixels[0]);
    }
}
BENCHMARK(BM_FrostglassBackLayer)->Unit(benchmark::kMicrosecond);

// Effects after a minute of spawning: meteors every 64 frames and traps with their copies.
void BM_HazardsFrame(benchmark::State& state) {
    Stage stage(0);
    makePicture(&meteorPicture, 256, 256);
    makePicture(&trapPicture, 256, 256);
    player.x = 2000 << 16;
    player.y = 2000 << 16;
    cameraX = 1700;
    cameraY = 1800;
    stageEventFlags = 0x100 | 0x1000;
    for (int i = 0; i < 3600; i++) {
        stageEffectsUpdate();
        player.hp = 10;
        player.invincibleFrames = 1000; // keep the meteors from knocking it about
    }
    for (auto _ : state) {
        stageEffectsUpdate();
        stageEffectsDraw(stage.screen->pixels, stage.screen->pitch);
        player.invincibleFrames = 1000;
    }
    listFreeAll(&player.effects);
    listFreeAll(&player.particles);
}
BENCHMARK(BM_HazardsFrame)->Unit(benchmark::kMicrosecond);

void BM_PetalsFrame(benchmark::State& state) {
    Stage stage(2);
    makePicture(&petalPicture, 256, 256);
    for (int i = 0; i < 600; i++)
        stageEffectsUpdate();
    for (auto _ : state) {
        stageEffectsUpdate();
        stageEffectsDraw(stage.screen->pixels, stage.screen->pitch);
    }
}
BENCHMARK(BM_PetalsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
