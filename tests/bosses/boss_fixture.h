// A small stage for the boss tests: a map drawn as rows of characters, the player, empty bullet,
// item and pop-up lists, and helpers that spawn a boss and step it as the action phase does.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bosses/boss.h"
#include "bosses/boss_module.h"
#include "combat/bullets.h"
#include "objects/items.h"
#include "objects/player.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/sine.h"
#include "stage/popup.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace bosstest {

constexpr int32_t px = 0x10000;
constexpr int32_t allModules[10] = {3, 16, 17, 47, 48, 49, 50, 51, 52, 53};

// '.' empty, '#' solid, '-' one-way.
inline uint8_t codeOf(char c) {
    return c == '#' ? 1 : c == '-' ? 2 : 0;
}

struct BossStage {
    explicit BossStage(const std::vector<std::string>& rows, int32_t stage = 2,
                       Difficulty level = DifficultyEasy) {
        stageNo = stage;
        difficulty = level;
        stagePhase = PhaseAction;
        cameraX = cameraY = 0;
        build(rows);
        sinTableBuild();
        gameRandomSeed(4242);
        clearLists();
        playerInit();
        player.entranceDelay = 0;
        player.hp = 99;
        padHeld = padPressed = padReleased = 0;
    }
    ~BossStage() {
        clearLists();
        for (int32_t n : allModules) {
            BossModule* m = bossModule(n);
            listFreeAll(&m->bosses);
            listFreeAll(&m->projectiles);
            listFreeAll(&m->effects);
        }
        mapRelease();
        for (uint32_t& a : tileAttr)
            a = 0;
        padHeld = padPressed = padReleased = 0;
        stagePhase = PhaseAction;
    }
    static void build(const std::vector<std::string>& rows) {
        const uint32_t w = (uint32_t)rows[0].size(), h = (uint32_t)rows.size();
        std::vector<uint8_t> tiles;
        for (const std::string& r : rows)
            for (char c : r)
                tiles.push_back(codeOf(c));
        mapBuildTiles(w, h, tiles.data());
        for (uint32_t& a : tileAttr)
            a = 0;
        tileAttr[1] = TileSolid;
        tileAttr[2] = TileOneWay;
    }
    static void clearLists() {
        listFreeAll(&activeBosses);
        listFreeAll(&player.effects);
        listFreeAll(&player.chains);
        listFreeAll(&player.particles);
        player.chainCount = 0;
        bulletsReset();
        itemsReset();
        popupClear();
    }
    // Spawns module n and puts its boss at the map pixel (x, y), standing.
    static Boss* spawnAt(int32_t n, int32_t x, int32_t y) {
        spawnBoss(n);
        Boss* b = bossOf(n);
        b->x = x * px;
        b->y = y * px;
        return b;
    }
    // The talk command that starts a fight: unfrozen, fighting, in action 2.
    static void startFight(Boss* b) {
        b->flags = (b->flags & ~BossFrozen) | BossFighting;
        b->action = 2;
        b->actionTimer = 0;
    }
    static void placePlayer(int32_t x, int32_t y) {
        player.x = x * px;
        player.y = y * px;
        player.vx = player.vy = 0;
        player.state &= ~PlayerAirborneBits;
    }
    // One action frame of the objects and contacts that the bosses meet, in the stage's order.
    static void frame(uint32_t held) {
        padPressed = held & ~padHeld;
        padReleased = padHeld & ~held;
        padHeld = held;
        playerUpdate();
        playerEffectsUpdate();
        particlesUpdate();
        updateBullets();
        itemsUpdate();
        updateBosses();
        reflectBullets();
        bossesHitTest();
        bossesTouchTest();
    }
};

// A launched chain head at the 16.16 point, as a reflected bullet leaves one.
inline ChainSegment* chainHeadAt(int32_t x, int32_t y) {
    ChainSegment s{};
    s.x = s.lastX = x;
    s.y = s.lastY = y;
    s.active = 1;
    s.launched = 1;
    s.segments = 9;
    return listPushFront(&player.chains, s);
}

} // namespace bosstest
