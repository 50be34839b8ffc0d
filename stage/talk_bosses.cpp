// The talk's door to the bosses: the talk commands' boss scenes in terms of the boss framework.
// Every procedure does nothing (or gives 0) for a module whose boss has not been spawned.
#include "stage/talk_bosses.h"

#include "bosses/boss.h"

int talkBossExists(int32_t module) {
    return bossOf(module) != nullptr;
}
void talkSpawnBoss(int32_t module) {
    spawnBoss(module);
}
void talkCreateBossInPlace(int32_t module) {
    // The module's set-up and its procedure record: the boss appears at its start position.
    spawnBoss(module);
}
int32_t talkBossX(int32_t module) {
    Boss* boss = bossOf(module);
    return boss != nullptr ? boss->x : 0;
}
int32_t talkBossY(int32_t module) {
    Boss* boss = bossOf(module);
    return boss != nullptr ? boss->y : 0;
}
void talkBossPlace(int32_t module, int32_t x, int32_t y) {
    if (Boss* boss = bossOf(module)) {
        boss->x = x;
        boss->y = y;
    }
}
void talkBossSetVx(int32_t module, int32_t vx) {
    if (Boss* boss = bossOf(module)) boss->vx = vx;
}
void talkBossSetAction(int32_t module, int32_t action) {
    if (Boss* boss = bossOf(module)) {
        boss->action = action;
        boss->actionTimer = 0;
    }
}
void talkBossFlags(int32_t module, uint32_t bits, int set) {
    if (Boss* boss = bossOf(module)) boss->flags = set ? (boss->flags | (int32_t)bits) : (boss->flags & ~(int32_t)bits);
}
void talkBossSetPose(int32_t module, int32_t kind) {
    if (bossOf(module) != nullptr) bossSetPose(module, kind);
}
void talkBossPlaySound(int32_t module, int32_t sound) {
    if (bossOf(module) != nullptr) bossPlaySound(module, sound);
}
// The modules' own events are their sounds (the healer's two calls, the star-keeper's two bells,
// the changer's change).
void talkBossEvent(int32_t module, int32_t argument) {
    talkBossPlaySound(module, argument);
}
void talkBossEventAt(int32_t module, int32_t x, int32_t y) {
    if (bossOf(module) != nullptr) bossSpawnEffect(module, x, y);
}
void talkBossAttackAt(int32_t module, int32_t x, int32_t y) {
    talkBossEventAt(module, x, y);
}
int32_t talkBossReportedY(int32_t module) {
    return bossOf(module) != nullptr ? bossY(module) : 0;
}
void talkBossesUpdate() {
    updateBossesInTalk();
}
void talkBossesDraw(uint16_t* bits, int32_t pitch) {
    drawBossBodies(bits, pitch);
    drawBossProjectiles(bits, pitch);
    drawBossEffects(bits, pitch);
}
