// The ordinary enemies: the stage's enemy script, spawning, the per-frame update, animation,
// drawing, damage and death, the enemy effects, the shock waves and the enemy sounds.
#pragma once
#include <cstdint>

#include "combat/enemy_record.h"
#include "shell/object_list.h"

struct Surface;
struct PlayerEffect;
struct ChainSegment;

// One enemy of the script: the 14 fields in file order, then its spawn state.
struct EnemyScriptEntry {
    int32_t spawnX, spawnY;   // spawn tile; the enemy appears at 64 × tile pixels
    int32_t graphic, moveKind, animLoops, hp;
    int32_t shotInterval, shotPattern, bulletClass;
    int32_t laserInterval, laserKind, colour, burst;
    int32_t flags;            // EnemyFlagBits, written in hexadecimal in the script
    int32_t state;            // EntryWaiting, EntrySpent or EntryStrayed
    int32_t savedAge;         // the age its enemy had when it strayed
};
constexpr int32_t EnemyScriptFields = 14;
constexpr int32_t EnemyScriptFieldLength = 30;

enum EnemyEntryState : int32_t {
    EntrySpent = 0,   // its enemy is alive, dead or expired
    EntryWaiting = 1, // appears when the camera comes near
    EntryStrayed = 2, // its enemy strayed; waits for the camera to leave the spawn point
};

enum EnemyEffectKind : int32_t {
    EnemyEffectAppearA = 0,
    EnemyEffectAppearB = 1,
    EnemyEffectMilestone = 2,
    EnemyEffectOrb = 3,
    EnemyEffectDeathA = 4,
    EnemyEffectDeathB = 5,
    EnemyEffectDebris = 6,
    EnemyEffectExpiry = 7,
};

struct EnemyEffect {
    int32_t x, y, vx, vy; // 16.16
    int32_t scale, alpha; // 16.16
    int32_t spin;         // 512 units a turn
    int32_t kind;         // EnemyEffectKind
    int32_t a, b;         // kind-specific values
};

struct ShockWave {
    int32_t x, y;   // 16.16
    int32_t scale;  // 16.16
    int32_t alpha;  // 16.16
    int32_t age;    // frames; the bullet-cancel radius is 3 × age pixels
};

enum EnemySoundId : int32_t {
    EnemySoundDamage = 0,
    EnemySoundDeath0 = 1, // + (colour & 3)
    EnemySoundShock = 5,
    EnemySoundCount = 6,
};

constexpr int32_t EnemyLimit = 20;
constexpr int32_t EnemyEffectLimit = 128;
constexpr int32_t ShockWaveLimit = 8;
constexpr int32_t EnemyLifetime = 5120;

// Stage load to stage release.
extern Surface* enemyImage;       // "2/action/enemy/enemy.gif"
extern Surface* enemyToolImage;   // "2/action/enemy/enemytool.gif"
extern Surface* shockImage;       // "2/action/enemy/enemybullet.gif"
extern Surface* enemyEffectImage; // "2/action/enemy/enemyeffect.gif"
// Stage start and every restart.
extern ObjectList enemyScript; // EnemyScriptEntry, the file's entries in reverse order
extern ObjectList enemyList;   // Enemy, newest first
extern int32_t enemyCount;
extern ObjectList enemyEffectList; // EnemyEffect
extern int32_t enemyEffectCount;
extern ObjectList shockList; // ShockWave
extern int32_t shockCount;
// Drops a killed enemy's items at the 16.16 point: kind 0, and 2, 4, 6 for the aura bits 0x04,
// 0x08, 0x10 of dropBits. Installed by the item module; null drops nothing.
extern void (*enemyDropItems)(int32_t x, int32_t y, int32_t dropBits);
// Counted for the run's report: enemies killed and enemy hits taken since the stage set-up.
extern int32_t enemyKills;

// The script file of a stage and difficulty ("2/action/enemy/e1n.txt" …).
const char* enemyScriptFile(int32_t stage, int32_t difficultyIndex);
// Parses script text of count bytes (no terminator needed; a NUL inside ends it) into
// enemyScript. Never fails; returns the number of entries added.
int32_t parseEnemyScript(const char* text, int32_t count);
// Loads and parses the current stage's script; 1 when the file is missing, else 0.
int loadEnemyScript();
// Empties enemyScript and resets the walk.
void enemyScriptReset();
int loadEnemyImages();
int loadEnemySounds();
void playEnemySound(int32_t id);

// Stage start and every restart: every list emptied, every count and the script walk reset.
void enemiesReset();
// Stage release: enemiesReset, images and sounds released.
void freeEnemies();

// The first step of every action frame.
void spawnEnemiesFromScript();
// Builds an enemy from entry (null for enemies without one) at the 16.16 point (x, y); the
// caller has tested and counted the limit.
Enemy* createEnemy(EnemyScriptEntry* entry, int32_t x, int32_t y);
// 0 keep, 1 strayed, 2 expired.
int updateEnemy(Enemy* enemy);
void animateEnemy(Enemy* enemy);
void updateEnemies();
void drawEnemies(uint16_t* dst, int32_t dstPitch);

// The player's attacks. attackKind: 0 a hit burst, 1 a homing chain head; angle is the chain's.
enum EnemyAttackKind : int32_t { AttackHitBurst = 0, AttackChain = 1 };
// One hit on the enemy in node; returns the node that follows it in enemyList (the enemy may
// have been removed).
ObjectNode* damageEnemy(ObjectNode* node, int32_t attackKind, int32_t chainAngle);
// The contact passes of the collision step, in the frame's order.
void enemiesHitByBursts();
void enemiesHitByChains();
void enemiesTouchingPlayer();
void shockWavesCancelBullets();
// The enemy nearest to the 16.16 point by |dx| + |dy| in pixels, closer than 10000; null if none.
const Enemy* nearestEnemy(int32_t x, int32_t y);

// Effects and shock waves.
// Creates one effect when the pool has room (counting it); null when it is full.
EnemyEffect* addEnemyEffect(int32_t kind, int32_t x, int32_t y, int32_t a, int32_t b);
void updateEnemyEffects();
void drawEnemyEffects(uint16_t* dst, int32_t dstPitch);
// The caller has tested and counted shockCount.
void addShockWave(int32_t x, int32_t y);
void updateShockWaves();
void drawShockWaves(uint16_t* dst, int32_t dstPitch);
