// Tiny stages for the player tests: a map drawn as rows of characters, the attribute of each
// character, the pad words set per frame, and the player placed standing on a tile.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "objects/player.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace playertest {

constexpr uint32_t KeyUp = 0x01, KeyLeft = 0x04, KeyRight = 0x08, KeyJump = 0x20, KeyRun = 0x40;

// '.' empty, '#' solid, '-' one-way, '^' spike, 'H' hazard, 'X' death, '>' '<' conveyors.
inline uint8_t codeOf(char c) {
    switch (c) {
    case '#': return 1;
    case '-': return 2;
    case '^': return 3;
    case 'H': return 4;
    case 'X': return 5;
    case '>': return 6;
    case '<': return 7;
    default: return 0;
    }
}

struct PlayerStage {
    explicit PlayerStage(const std::vector<std::string>& rows, int32_t stage = 9, Difficulty level = DifficultyEasy) {
        stageNo = stage;
        difficulty = level;
        cameraX = cameraY = 0;
        const uint32_t w = (uint32_t)rows[0].size(), h = (uint32_t)rows.size();
        std::vector<uint8_t> tiles;
        for (const std::string& r : rows)
            for (char c : r) tiles.push_back(codeOf(c));
        mapBuildTiles(w, h, tiles.data());
        for (uint32_t& a : tileAttr) a = 0;
        tileAttr[1] = TileSolid;
        tileAttr[2] = TileOneWay;
        tileAttr[3] = TileSpike;
        tileAttr[4] = TileHazard;
        tileAttr[5] = TileDeath;
        tileAttr[6] = TileConveyorRight;
        tileAttr[7] = TileConveyorLeft;
        sinTableBuild();
        gameRandomSeed(2024);
        playerInit();
        player.entranceDelay = 0;
        padHeld = padPressed = padReleased = 0;
    }
    ~PlayerStage() {
        playerListsClearForTests();
        mapRelease();
        for (uint32_t& a : tileAttr) a = 0;
        padHeld = padPressed = padReleased = 0;
    }
    static void playerListsClearForTests() {
        listFreeAll(&player.effects);
        listFreeAll(&player.chains);
        listFreeAll(&player.particles);
        player.chainCount = 0;
    }
    // Puts the sprite's feet on the top edge of row `row` at column `column`.
    static void standOn(int32_t column, int32_t row) {
        player.x = column * 64 << 16;
        player.y = (row * 64 - 64) << 16;
        player.vx = player.vy = 0;
        player.state &= ~PlayerAirborneBits;
    }
    // One frame with `held` down; `pressed` defaults to the keys newly down since the last frame.
    static void frame(uint32_t held) {
        padPressed = held & ~padHeld;
        padReleased = padHeld & ~held;
        padHeld = held;
        playerUpdate();
    }
    static void frames(int n, uint32_t held) {
        for (int i = 0; i < n; ++i) frame(held);
    }
    static int32_t px(int32_t fixed) { return fixed >> 16; }
};

} // namespace playertest
