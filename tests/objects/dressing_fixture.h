// A stage without resources for the dressing, camera and effect tests: an empty map of a given
// size, the player at a position, the stage globals reset.
#pragma once
#include <vector>

#include "objects/dressing.h"
#include "objects/player.h"
#include "objects/stage_effects.h"
#include "tests/shell/game_random_draws.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

struct DressingStage {
    DressingStage(int32_t stage, Difficulty level, uint32_t width = 400, uint32_t height = 200) {
        stageNo = stage;
        difficulty = level;
        stageEventFlags = 0;
        stagePhase = PhaseAction;
        cameraX = cameraY = 0;
        std::vector<uint8_t> tiles(width * height, 0);
        mapBuildTiles(width, height, tiles.data());
        for (uint32_t& a : tileAttr)
            a = 0;
        resetPlayer();
        player.hp = 10;
        dressingSetup();
        effectsSetup();
        gameRandomSeed(12345);
    }
    ~DressingStage() {
        dressingRelease();
        effectsSetup();
        mapRelease();
        for (uint32_t& a : tileAttr)
            a = 0;
        resetPlayer();
        stageEventFlags = 0;
        cameraX = cameraY = 0;
    }
    // A hit leaves effects and particles in the player's lists.
    static void resetPlayer() {
        listFreeAll(&player.effects);
        listFreeAll(&player.chains);
        listFreeAll(&player.particles);
        player = Player{};
    }
    static void placePlayer(int32_t x, int32_t y) {
        player.x = x * 65536;
        player.y = y * 65536;
    }
};
