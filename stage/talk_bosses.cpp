// The talk's door to the bosses. The boss modules join here: until a stage's bosses are part of
// the build, no module has a live boss, so every command that names one is skipped as the game
// skips a command for a boss that was never spawned.
#include "stage/talk_bosses.h"

int talkBossExists(int32_t) {
    return 0; // hook: the boss list of the module
}
void talkSpawnBoss(int32_t) {
    // hook: spawnBoss(module)
}
void talkCreateBossInPlace(int32_t) {
    // hook: the module's set-up and its procedure record at the head of the active bosses
}
int32_t talkBossX(int32_t) {
    return 0; // hook: the module's bossX()
}
int32_t talkBossY(int32_t) {
    return 0; // hook: the module's bossY()
}
void talkBossPlace(int32_t, int32_t, int32_t) {
    // hook: the boss's x and y
}
void talkBossSetVx(int32_t, int32_t) {
    // hook: the boss's vx
}
void talkBossSetAction(int32_t, int32_t) {
    // hook: the boss's action, its actionTimer back to 0
}
void talkBossFlags(int32_t, uint32_t, int) {
    // hook: the boss's flags
}
void talkBossSetPose(int32_t, int32_t) {
    // hook: the module's setPose(kind)
}
void talkBossPlaySound(int32_t, int32_t) {
    // hook: the module's playSound(k)
}
void talkBossEvent(int32_t, int32_t) {
    // hook: the module's event procedure
}
void talkBossEventAt(int32_t, int32_t, int32_t) {
    // hook: the module's event procedure at a point (its spawnEffect)
}
void talkBossAttackAt(int32_t, int32_t, int32_t) {
    // hook: the module's attack at a point
}
int32_t talkBossReportedY(int32_t) {
    return 0; // hook: the height the module reports
}
void talkBossesUpdate() {
    // hook: updateBossesInTalk()
}
void talkBossesDraw(uint16_t*, int32_t) {
    // hook: every boss's body, then second layer, then effects
}
