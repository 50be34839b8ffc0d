// The shot patterns: 128 shot procedures (called by a shooting enemy every frame of its phase) and
// 128 bullet behaviours (called by every bullet of that kind every frame), in one table.
#pragma once
#include <cstdint>

struct Bullet;
struct Enemy;

using ShotProc = void (*)(Enemy* enemy);
using BehaviourProc = void (*)(Bullet* bullet);

constexpr int32_t PatternCount = 128;

// One pattern number: its shot procedure (run for an enemy whose shotPattern it is) and its bullet
// behaviour (run by every bullet of that kind). Empty halves hold the empty procedure.
struct PatternEntry {
    ShotProc shot;
    BehaviourProc behaviour;
};
// The entry of pattern k, 0 … 127. The table is kept in four blocks of 32 by the pattern files.
const PatternEntry& patternEntry(int32_t k);

// Calls the shot procedure of enemy->shotPattern (nothing outside 0 … 127). The enemy update
// calls it once a frame while EnemyShooting is set and increments shotTimer after it.
void runShotPattern(Enemy* enemy);
// Calls the behaviour of bullet->kind (nothing outside 0 … 127): step 1 of every bullet's update.
void runBulletBehaviour(Bullet* bullet);

// Hooks for the modules that arrive later; null until installed, and a null hook does nothing.
// The enemy sounds by id (0 dam0, 1 dead0, 2 dead1, 3 dead2, 4 dead3, 5 shock0); installed by the
// enemy module's load.
extern void (*patternEnemySound)(int32_t id);

// Enemy sound ids the patterns play.
enum PatternEnemySound : int32_t {
    EnemySoundDead0 = 1,
    EnemySoundDead1 = 2,
    EnemySoundDead2 = 3,
    EnemySoundShock0 = 5,
};
