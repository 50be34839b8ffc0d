// The tile map: drawing the view of a full map (every cell a keyed 64×64 tile, a quarter of
// each transparent) as the camera scrolls, and building a 400×200 map from its file bytes.
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"
#include "stage/tile_map_format.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct MapBench {
    Surface* screen = nullptr;
    MapBench(uint32_t width, uint32_t height) {
        surfaceCreate(&screen, 640, 480);
        surfaceCreate(&tileSheet, 1024, 512);
        for (int y = 0; y < 512; y++)
            for (int x = 0; x < 1024; x++)
                tileSheet->pixels[(size_t)y * tileSheet->pitch + x] =
                    (y % 64) < 16 ? 0 : (uint16_t)(0x0841 + x * 7 + y * 13); // keyed sky over the ground
        std::vector<uint8_t> tiles((size_t)width * height);
        for (size_t i = 0; i < tiles.size(); i++)
            tiles[i] = (uint8_t)(1 + i * 37 % 127);
        mapBuildTiles(width, height, tiles.data());
        setClipRect(640, 480);
    }
    ~MapBench() {
        mapRelease();
        surfaceRelease(&tileSheet);
        surfaceRelease(&screen);
    }
};

void BM_MapDraw(benchmark::State& state) {
    MapBench bench(100, 20);
    int32_t step = 0;
    for (auto _ : state) {
        cameraX = 300 + (step * 3) % 4000; // an unaligned camera: 11 × 9 tiles, cut at every edge
        cameraY = 100 + (step * 5) % 500;
        step++;
        mapDraw(bench.screen->pixels, bench.screen->pitch);
        benchmark::ClobberMemory();
    }
    cameraX = cameraY = 0;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapDraw)->Unit(benchmark::kMicrosecond);

void BM_MapBuild400x200(benchmark::State& state) {
    std::vector<uint8_t> tiles(400 * 200);
    for (size_t i = 0; i < tiles.size(); i++)
        tiles[i] = (uint8_t)(i * 131 % 256); // half of them 128 or more
    std::vector<uint8_t> file = mapFileWrite(400, 200, tiles.data());
    for (auto _ : state) {
        mapBuild(file.data(), file.size());
        benchmark::DoNotOptimize(mapTiles);
    }
    mapRelease();
    state.SetBytesProcessed(state.iterations() * (int64_t)file.size());
}
BENCHMARK(BM_MapBuild400x200)->Unit(benchmark::kMicrosecond);

} // namespace
