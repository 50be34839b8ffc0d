// The bullet pool: every enemy shot, its per-frame movement, culling, drawing, the hit and graze
// test against the player, the reflect and shock-wave cancels, and the bank of bullet sounds.
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct Surface;

// Flag bits of Bullet::flags.
enum BulletFlags : uint32_t {
    BulletOffscreen = 0x01, // outside the 128-pixel view margin this frame: not drawn, not tested
    BulletRecalc = 0x02,    // angle or speed changed: the update recomputes vx, vy and clears it
    BulletSpin = 0x04,      // the sprite turns 8 units a frame instead of facing its angle
    BulletGrazed = 0x08,    // the player has grazed it already
    BulletHarmless = 0x20,  // never hits nor grazes (boss debris, mine layers)
};

// One bullet. Positions and speeds are 16.16 world pixels; angles 512 units a turn, stored as
// computed and masked with 511 where used.
struct Bullet {
    int32_t x, y;           // centre
    int32_t driftX, driftY; // velocity added every frame on top of vx, vy (gravity, wind)
    int32_t angle;          // direction of travel
    int32_t baseAngle;      // the angle handed over at creation, kept for the behaviour
    int32_t speed;          // along angle
    int32_t vx, vy;         // derived from angle and speed
    int32_t drawAngle;      // rotation of the turned size classes
    int32_t age;            // frames since creation
    int32_t grace;          // while age < grace: no solid tiles, no far cull
    int32_t kind;           // behaviour 0 … 127
    int32_t sizeClass;      // 0 … 63: sprite, sheet rectangle, hit radius
    int32_t colour;         // sheet column; effect colour; item kind when cancelled by a wave
    int32_t param;          // free value for the behaviour
    int32_t burst;          // below 8: bursts into sparks; 8 or more: one bloom
    uint32_t flags;         // BulletFlags
};

// A short-lived flash, ring, spark or piece of debris around shots and vanishing bullets.
struct BulletEffect {
    int32_t x, y;   // 16.16 world pixels
    int32_t vx, vy; // 16.16 per frame
    int32_t alpha;  // 16.16, 0x10000 opaque
    int32_t scale;  // 16.16, 0x10000 natural size
    int32_t kind;   // BulletEffectKind
    int32_t a, b;   // kind-specific values
};

enum BulletEffectKind : int32_t {
    BulletEffectFlash = 0,    // a = 1 for the large flash
    BulletEffectRing = 1,     // a = colour
    BulletEffectSpark = 2,    // a = colour
    BulletEffectGather = 3,   // a = size class, b = colour: a bullet sprite shrinking in
    BulletEffectPulse = 4,
    BulletEffectFragment = 5, // a = colour
    BulletEffectDebris = 6,   // a = colour
    BulletEffectBloom = 7,    // a = colour
    BulletEffectShrink = 8,   // a = size class, b = colour: a bullet sprite shrinking away
    BulletEffectGlint = 9,    // a = colour
};

// Bullet sound ids for playBulletSound.
enum BulletSoundId : int32_t {
    SoundGo0 = 0, SoundGo1, SoundGo2, SoundGo3, SoundGo4, SoundGo5, SoundGo6,
    SoundGraze0 = 7,
    SoundMove0 = 8, SoundMove1, SoundMove2,
    SoundRef0 = 11,
    SoundTill0 = 12,
    BulletSoundCount = 13,
};

constexpr int32_t BulletLimit = 2048;
constexpr int32_t BulletEffectLimit = 1024;

// Loaded by the stage load (loadBulletSheets), released by the stage release.
extern Surface* bulletImage;       // "2/action/bullet/bullet.gif", 2048×896
extern Surface* bulletEffectImage; // "2/action/bullet/bulleteffect.gif", 512×256
// Emptied at every stage start and restart (bulletsReset).
extern ObjectList bulletList;       // Bullet, newest first
extern int32_t bulletCount;         // live bullets, at most BulletLimit
extern ObjectList bulletEffectList; // BulletEffect, newest first
extern int32_t bulletEffectCount;   // live effects, at most BulletEffectLimit

// Hit radius in pixels of a size class 0 … 63 (0 for other values).
int32_t bulletRadius(int32_t sizeClass);
// vx, vy from an angle and a 16.16 speed: (cos >> 8) × (speed >> 8), (sin >> 8) × (speed >> 8).
void velocityFromAngle(int32_t angle, int32_t speed, int32_t* vx, int32_t* vy);

// Creates one bullet at the head of bulletList. Does not test the limit: every caller first tests
// bulletCount < BulletLimit and increments bulletCount (bulletRoom does both).
Bullet* spawnBullet(int32_t x, int32_t y, int32_t driftX, int32_t driftY, int32_t baseAngle, int32_t grace,
                    int32_t kind, int32_t sizeClass, int32_t colour, int32_t param, int32_t burst, uint32_t flags,
                    int32_t speed, int32_t angle);
// The pool test of every creation: when a bullet may be made, counts it and returns 1; else 0.
int bulletRoom();
// count bullets, bullet i at centreAngle + (i − count / 2) × step, each only while the pool has room.
void spawnBulletFan(int32_t count, int32_t x, int32_t y, int32_t driftX, int32_t driftY, int32_t centreAngle,
                    int32_t baseAngle, int32_t step, int32_t speed, int32_t grace, int32_t kind, int32_t sizeClass,
                    int32_t colour, int32_t param, int32_t burst, uint32_t flags);

// Once per action frame, after the enemies and before the contact tests (the ending calls it too).
void updateBullets();
// Draws every bullet on screen into the locked back buffer.
void drawBullets(uint16_t* dst, int32_t dstPitch);
// The hit and graze test against the player (collision step).
void checkBulletHits();
// The reflect cancel, right after checkBulletHits.
void reflectBullets();
// The shock-wave cancel at the end of the collision step: shockCancelBulletsAt for every wave the
// enemy module reports through shockWaveSource.
void shockCancelBullets();
// One wave: every bullet on screen within (r + radius) pixels of the integer point (cx, cy) bursts
// and becomes an item through bulletItemDrop.
void shockCancelBulletsAt(int32_t cx, int32_t cy, int32_t radius);

// Hooks for the modules that arrive later; each is null until its owner installs it at load, and a
// null hook means that side has nothing to offer yet.
// Calls visit for every active shock wave (integer centre, age in frames). Installed by the enemy
// module, which owns the wave list.
extern void (*shockWaveSource)(void (*visit)(int32_t cx, int32_t cy, int32_t age));
// Drops item kind at the 16.16 world point (x, y), within the item module's own limit. Installed
// by the item module.
extern void (*bulletItemDrop)(int32_t kind, int32_t x, int32_t y);

// The vanish effect of a bullet at the 16.16 point (x, y).
void burstBullet(int32_t x, int32_t y, int32_t burst, int32_t sizeClass, int32_t colour);
// Creates one effect. The caller tests and counts the effect pool first (bulletEffectRoom).
BulletEffect* addBulletEffect(int32_t kind, int32_t x, int32_t y, int32_t a, int32_t b);
// The pool test of every effect: when an effect may be made, counts it and returns 1; else 0.
int bulletEffectRoom();
void updateBulletEffects();
void drawBulletEffects(uint16_t* dst, int32_t dstPitch);

// Angle 0 … 511 from the 16.16 point (x, y) to the player's centre.
int32_t aimAtPlayer(int32_t x, int32_t y);
// The same to an arbitrary 16.16 point.
int32_t aimFromTo(int32_t x, int32_t y, int32_t tx, int32_t ty);

// Starts the first idle copy of a bullet sound; nothing when all are busy or id is out of range.
void playBulletSound(int32_t id);
// Stage load: the two sheets (1 when one is missing or undecodable, else 0) and the sounds (1 at
// the first sound that cannot be loaded, else 0).
int loadBulletSheets();
int loadBulletSounds();
void freeBulletSounds();
// Stage start and every restart: both lists emptied and both counts 0.
void bulletsReset();
// Stage release: bulletsReset, both sheets released and freeBulletSounds.
void bulletsRelease();
