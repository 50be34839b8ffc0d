// The boss framework: the Boss record, the per-boss procedure record the stage drives, the stage's
// module loading and release, spawning, and the accessors the talk commands use.
#pragma once
#include <cstdint>

#include "objects/player.h"
#include "shell/object_list.h"

// Bits of Boss::flags.
enum BossFlagBits : int32_t {
    BossFacingLeft = 0x01,
    BossAirborne = 0x02,
    BossFighting = 0x04,
    BossFrozen = 0x10,
    BossAltDraw = 0x20, // boss 017: the body is drawn grey
};

// One boss; its first four fields are the animation state the player's animation also uses.
struct Boss {
    PlayerAnim anim;
    int32_t x, y;   // 16.16 map pixels, top-left of the 64×64 body
    int32_t vx, vy; // 16.16 pixels a frame, +y down
    int32_t actionTimer;
    int32_t poseTimer;
    int32_t poseKind;
    int32_t cooldown;  // boss 052: frames before its next close attack
    int32_t waitTimer; // frames the action step is skipped (120 after a hit)
    int32_t action;    // 0..13
    int32_t hp;
    int32_t hpShown;
    int32_t money; // boss 049
    int32_t moneyShown;
    int32_t flags;
};

// The eleven procedures by which the stage drives one spawned boss; unused slots hold an empty one.
struct BossOps {
    void (*act)();
    void (*animate)();
    void (*move)();
    void (*animatePose)();
    void (*updateProjectiles)();
    void (*updateEffects)();
    void (*touchTest)();
    void (*hitTest)();
    void (*drawBody)(uint16_t* bits, int32_t pitch);
    void (*drawProjectiles)(uint16_t* bits, int32_t pitch);
    void (*drawEffects)(uint16_t* bits, int32_t pitch);
};

// One BossOps per spawned boss, newest first.
extern ObjectList activeBosses;

// Loads the modules of stageNo; 0 ok, 1 failure (a line on stderr names the missing file).
int loadStageBosses();
// Empties activeBosses, then releases every module of stageNo.
void freeStageBosses();
// The stage reset (also on a retry): no boss runs until a talk spawns it again.
void resetStageBosses();
// n = 3, 16, 17, 47, 48, 49, 50, 51, 52 or 53; any other value does nothing.
void spawnBoss(int32_t n);

// Action phase: act, animate, projectiles, effects of every record in list order.
void updateBosses();
// Talk phase: move, animatePose, projectiles, effects.
void updateBossesInTalk();
// Action phase contact steps: every record's hit test, then every touch test.
void bossesHitTest();
void bossesTouchTest();
// Drawing layers: every body, then every projectile layer, then every effect layer.
void drawBossBodies(uint16_t* bits, int32_t pitch);
void drawBossProjectiles(uint16_t* bits, int32_t pitch);
void drawBossEffects(uint16_t* bits, int32_t pitch);

// The module's boss, null when it has none (talk commands write x, y, vx, action, actionTimer
// and flags directly).
Boss* bossOf(int32_t n);
// Per-module accessors for the talk commands; each does nothing (or returns 0) for a module that
// lacks it or has no boss.
void bossSetPose(int32_t n, int32_t kind);
int32_t bossX(int32_t n);
int32_t bossY(int32_t n);
void bossPlaySound(int32_t n, int32_t k);
void bossSpawnEffect(int32_t n, int32_t x, int32_t y); // 16.16 map position
