// The talk's door to the bosses: every boss a talk command names goes through these procedures,
// which do nothing (or give 0) for a module whose boss has not been spawned.
#pragma once
#include <cstdint>

// Boss flag bits a talk command writes.
constexpr uint32_t TalkBossFacingLeft = 0x01, TalkBossFighting = 0x04, TalkBossFrozen = 0x10;

// 1 when module n (3, 16, 17, 47 … 53) has a live boss.
int talkBossExists(int32_t module);
// Spawns the module's boss (its lists emptied, a new boss frozen at its start position).
void talkSpawnBoss(int32_t module);
// The module's set-up and procedure record without a new spawn: the boss appears where it stands.
void talkCreateBossInPlace(int32_t module);
// 16.16 map position, 0 without a boss.
int32_t talkBossX(int32_t module);
int32_t talkBossY(int32_t module);
// Places the boss at the 16.16 map position.
void talkBossPlace(int32_t module, int32_t x, int32_t y);
void talkBossSetVx(int32_t module, int32_t vx);
void talkBossSetAction(int32_t module, int32_t action);
// Sets (set = 1) or clears flag bits of the boss.
void talkBossFlags(int32_t module, uint32_t bits, int set);
void talkBossSetPose(int32_t module, int32_t kind);
void talkBossPlaySound(int32_t module, int32_t sound);
// The module's own event procedure, with its argument or at a 16.16 map point.
void talkBossEvent(int32_t module, int32_t argument);
void talkBossEventAt(int32_t module, int32_t x, int32_t y);
// The module's attack at a 16.16 map point.
void talkBossAttackAt(int32_t module, int32_t x, int32_t y);
// The height (16.16 map y) the module reports for its scene, 0 without a boss.
int32_t talkBossReportedY(int32_t module);

// The talk phase's boss steps: move and pose without the AI; their three drawing layers.
void talkBossesUpdate();
void talkBossesDraw(uint16_t* bits, int32_t pitch);
