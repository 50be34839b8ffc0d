// A small stage for the item and gimmick tests: an empty 64×64-tile map with a solid floor row,
// the camera at a fixed place, the player standing still and every item list empty.
#pragma once
#include <cstdint>
#include <vector>

#include "objects/gimmicks.h"
#include "objects/items.h"
#include "objects/player.h"
#include "objects/status_frame.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/sine.h"
#include "stage/popup.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace itemtest {

constexpr int32_t px = 0x10000;
constexpr int32_t viewX = 1024, viewY = 1024; // the camera
constexpr int32_t floorRow = 25;              // solid across the whole map, top at y = 1600

// The player's top-left corner at integer map pixels, at rest.
inline void placePlayer(int32_t x, int32_t y) {
    player.x = x * px;
    player.y = y * px;
    player.vx = player.vy = 0;
    player.state = 0;
}
inline DroppedItem* addItem(int32_t x, int32_t y, int32_t kind, int32_t flags = 0) {
    droppedCount++;
    return listPushFront(&droppedItems, DroppedItem{x * px, y * px, 0, 0, kind, flags});
}
inline int32_t count(const ObjectList& list) {
    int32_t n = 0;
    for (ObjectNode* node = list.first(); node != nullptr; node = node->next)
        n++;
    return n;
}

struct ItemStage {
    ItemStage() {
        sinTableBuild();
        gameRandomSeed(99);
        stageNo = 9;
        difficulty = DifficultyEasy;
        cameraX = viewX;
        cameraY = viewY;
        std::vector<uint8_t> tiles(64 * 64, 0);
        for (int c = 0; c < 64; c++)
            tiles[floorRow * 64 + c] = 1;
        mapBuildTiles(64, 64, tiles.data());
        for (uint32_t& a : tileAttr)
            a = 0;
        tileAttr[1] = TileSolid;
        clearAll();
        playerInit();
        player.entranceDelay = 0;
        placePlayer(viewX + 300, viewY + 200);
        padHeld = padPressed = padReleased = 0;
    }
    ~ItemStage() {
        clearAll();
        mapRelease();
        for (uint32_t& a : tileAttr)
            a = 0;
        padHeld = padPressed = padReleased = 0;
    }
    static void clearAll() {
        itemsReset();
        listFreeAll(&rarePlaces);
        rareCursor = nullptr;
        gimmicksReset();
        listFreeAll(&player.effects);
        listFreeAll(&player.chains);
        listFreeAll(&player.particles);
        player.chainCount = 0;
        listFreeAll(&frameEffects);
        popupClear();
    }
};

} // namespace itemtest
