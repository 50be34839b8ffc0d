// The items' share of an action frame: a full list of 512 dropped items (half resting on the
// floor, half falling or flying to the player), eight rare items sparkling, 128 item effects and
// four moving platforms, updated, touched and drawn, in microseconds per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/surface.h"
#include "objects/gimmicks.h"
#include "objects/items.h"
#include "objects/player.h"
#include "objects/status_frame.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace {

Surface* patternSheet(int w, int h) {
    Surface* s = nullptr;
    surfaceCreate(&s, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s->pixels[y * s->pitch + x] = (uint16_t)(0x0841 + ((x ^ y) & 0x3F) * 0x421);
    return s;
}

// Fills the lists back up to their limits; the pickups and culling of a frame thin them out.
void refill() {
    while (droppedCount < DroppedItemLimit) {
        int32_t i = droppedCount++;
        int32_t x = 40 + (i * 37) % 560, y = 64 + (i * 53) % 380;
        spawnItem(x << 16, y << 16, i & 7);
        if (i & 1) listPayload<DroppedItem>(droppedItems.first())->flags |= ItemLanded;
    }
    while (itemEffectCount < ItemEffectLimit) {
        itemEffectCount++;
        int32_t i = itemEffectCount;
        listPushFront(&itemEffects, ItemEffect{(100 + i * 4) << 16, (100 + i * 2) << 16, 0x8000, -0x8000,
                                               0x14000, 0x10000, i * 8, i & 1, i & 7});
    }
}

void BM_ItemsFrame(benchmark::State& state) {
    sinTableBuild();
    gameRandomSeed(5);
    std::vector<uint8_t> tiles(40 * 20, 0);
    for (int x = 0; x < 40; ++x)
        tiles[7 * 40 + x] = 1;
    mapBuildTiles(40, 20, tiles.data());
    tileAttr[1] = TileSolid;
    stageNo = 9;
    playerInit();
    player.entranceDelay = 0;
    player.x = 2000 << 16; // far from the items, so they stay
    player.y = 100 << 16;
    cameraX = cameraY = 0;
    itemImage = patternSheet(128, 16);
    itemRareImage = patternSheet(256, 32);
    itemEffectImage = patternSheet(128, 32);
    gimmickImage = patternSheet(128, 256);
    for (int k = 0; k < 8; k++)
        listPushFront(&rareItems, RareItem{(60 + k * 70) << 16, 200 << 16, 0, k, nullptr});
    for (int k = 0; k < 4; k++)
        listPushFront(&gimmicks, Gimmick{(k * 150) << 16, 300 << 16, 0, 0, 0, k, 0, 1 + (k & 1), 0, nullptr});
    std::vector<uint16_t> screen(640 * 480, 0x10A2);
    uint16_t* bits = screen.data();
    const int pitch = 640;
    for (auto _ : state) {
        refill();
        itemsUpdate();
        rareItemsUpdate();
        itemEffectsUpdate();
        gimmickUpdate();
        pickUpItems();
        pickUpRareItems();
        ridePlatforms();
        gimmickDraw(bits, pitch);
        itemsDraw(bits, pitch);
        rareItemsDraw(bits, pitch);
        itemEffectsDraw(bits, pitch);
        benchmark::DoNotOptimize(bits[0]);
    }
    state.counters["items"] = droppedCount;
    itemsRelease();
    gimmickRelease();
    listFreeAll(&frameEffects);
    mapRelease();
}

} // namespace

BENCHMARK(BM_ItemsFrame)->Unit(benchmark::kMicrosecond);
