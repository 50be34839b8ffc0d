// A small stage for the bullet tests: an empty 64×64-tile map (with one optional solid column),
// the camera at a fixed place, the player standing still, and helpers to fire and step patterns.
#pragma once
#include <cstdint>
#include <vector>

#include "combat/bullet_patterns.h"
#include "combat/bullets.h"
#include "combat/enemy_record.h"
#include "objects/player.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/popup.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace bullettest {

constexpr int32_t px = 0x10000;
constexpr int32_t viewX = 1024, viewY = 1024; // the camera

struct BulletStage {
    explicit BulletStage(Difficulty level = DifficultyHard) {
        sinTableBuild();
        gameRandomSeed(77);
        difficulty = level;
        cameraX = viewX;
        cameraY = viewY;
        std::vector<uint8_t> tiles(64 * 64, 0);
        mapBuildTiles(64, 64, tiles.data());
        for (uint32_t& a : tileAttr) a = 0;
        tileAttr[1] = TileSolid;
        clearPlayer();
        player.hp = 4;
        placePlayer(viewX + 100, viewY + 300);
        bulletsReset();
        popupClear();
    }
    ~BulletStage() {
        bulletsReset();
        popupClear();
        clearPlayer();
        mapRelease();
        for (uint32_t& a : tileAttr) a = 0;
        shockWaveSource = nullptr;
        bulletItemDrop = nullptr;
        patternEnemySound = nullptr;
    }
    static void clearPlayer() {
        listFreeAll(&player.effects);
        listFreeAll(&player.chains);
        listFreeAll(&player.particles);
        player.chainCount = 0;
        player.invincibleFrames = player.reflectTimer = player.stunFrames = 0;
        player.grazeCount = player.grazeReadoutFrames = 0;
        player.state = 0;
        player.itemValue = 1000;
    }
    // The player's top-left at world pixel (x, y); its centre is 32 pixels in.
    static void placePlayer(int32_t x, int32_t y) {
        player.x = x * px;
        player.y = y * px;
    }
    // Makes tile column `column` (world x 64·column) solid from top to bottom.
    static void solidColumn(int32_t column) {
        std::vector<uint8_t> tiles(64 * 64, 0);
        for (int row = 0; row < 64; row++) tiles[row * 64 + column] = 1;
        mapBuildTiles(64, 64, tiles.data());
    }
};

// A plain bullet through the pool's front door.
inline Bullet* addBullet(int32_t x, int32_t y, int32_t angle, int32_t speed, int32_t sizeClass = 3,
                         int32_t grace = 0, uint32_t flags = 0, int32_t kind = 0) {
    if (!bulletRoom()) return nullptr;
    return spawnBullet(x * px, y * px, 0, 0, angle, grace, kind, sizeClass, 1, 0, 0, flags, speed, angle);
}

inline std::vector<Bullet*> liveBullets() {
    std::vector<Bullet*> out;
    for (ObjectNode* n = bulletList.first(); n; n = n->next) out.push_back(listPayload<Bullet>(n));
    return out;
}

// An enemy at world pixel (x, y) in its shooting phase with pattern k.
inline Enemy shooter(int32_t k, int32_t x = viewX + 400, int32_t y = viewY + 150, int32_t hp = 3,
                     int32_t bulletClass = 5, int32_t colour = 2) {
    Enemy e{};
    e.x = x * px;
    e.y = y * px;
    e.hp = hp;
    e.shotPattern = k;
    e.bulletClass = bulletClass;
    e.colour = colour;
    e.flags = EnemyShooting;
    return e;
}

// One frame of the shooting phase as the enemy update runs it: the shot procedure, then the
// timer counts on while the phase goes on.
inline void shotFrame(Enemy* e) {
    if (!(e->flags & EnemyShooting)) return;
    runShotPattern(e);
    if (e->flags & EnemyShooting) e->shotTimer += 1;
}

// Runs the shot procedure alone (no bullet moves) until the phase ends or `limit` frames passed;
// returns the frame on which it ended, or −1.
inline int32_t runPhase(Enemy* e, int32_t limit = 1000) {
    for (int32_t f = 0; f < limit; f++) {
        int32_t t = e->shotTimer;
        shotFrame(e);
        if (!(e->flags & EnemyShooting)) return t;
    }
    return -1;
}

} // namespace bullettest
