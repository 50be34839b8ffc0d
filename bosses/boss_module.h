// What one boss module is made of, and the shared steps its procedures are built from: movement
// and map collision, wandering, animation, the standard body drawing, hit and touch tests.
#pragma once
#include <cstdint>

#include "bosses/boss.h"
#include "sound/sound.h"

struct Surface;

constexpr int BossSoundLimit = 7;
constexpr int BossCopyLimit = 3;
constexpr uint32_t BossSequenceEnd = 0xFFFF;

struct BossModule {
    int32_t number;
    // Body, tool, bullet and effect sheets from the game archive, and the optional panel.
    Surface *body, *tool, *bullet, *effect, *panel;
    int32_t panelWidth, panelHeight; // 0: no panel
    ObjectList bosses, projectiles, effects;
    // Animation: sequences of (cell, frames) pairs ended by (BossSequenceEnd, 0).
    const uint32_t* const* sequences;
    int32_t sequenceCount;
    int32_t leftOffset;
    int32_t poseSequence[3]; // −1: the kind keeps the base sequence
    // Friction threshold and step, gravity, fall limit, and the threshold of the talk-phase move.
    int32_t frictionT, frictionD, gravity, fallLimit, moveT;
    // Wandering: idle turn and walk times, walk acceleration and limit, walk stop time.
    int32_t turnAt, walkAt, walkAccel, walkMax, stopAt;
    int32_t startX, startY; // map pixels for the stage being played (set at load)
    int32_t hpBase, hpPerDifficulty;
    const char* const* soundNames;
    const int32_t* soundCopies;
    int32_t soundCount;
    SoundClip sounds[BossSoundLimit][BossCopyLimit];
    void (*actions[14])(Boss* boss);
    BossOps ops;
    // Module hooks, null where the module has none.
    void (*onCreate)(Boss* boss);                 // money, start position by stage, panel
    void (*drawPanel)(Boss* boss);                // the panel redraw when hpShown ≠ hp
    void (*afterGravity)(Boss* boss);             // act only: between gravity and the position update
    void (*afterMove)(Boss* boss);                // after every act and move step
    int (*animateOverride)(Boss* boss, int base); // sequence for the animate step
    void (*onSolidLanding)(Boss* boss);           // landing on a solid tile
    // Accessors the talk commands may use (null: the module lacks it).
    void (*setPose)(int32_t kind);
    void (*playSound)(int32_t k);
    void (*spawnEffect)(int32_t x, int32_t y);
    bool hasBossX, hasBossY;
};

// The ten modules, by number; null for any other.
BossModule* bossModule(int32_t n);

// The module's boss, null when its list is empty.
Boss* moduleBoss(BossModule& m);

// Framework steps on the module's boss (each does nothing without one).
void bossActStep(BossModule& m);
void bossMoveStep(BossModule& m);
void bossAnimateStep(BossModule& m);
void bossAnimatePoseStep(BossModule& m);
void bossDrawBody(BossModule& m, uint16_t* bits, int32_t pitch);
// The chain-head hit test; damageSound is the module's sound index. Returns 1 on a hit.
int bossHitTest(BossModule& m, int32_t damageSound);
// Friction, gravity, position, map bounds, walls and ground (steps 3–8 of act) with threshold T;
// the module's afterGravity hook runs only when acting (the action phase).
void bossPhysics(BossModule& m, Boss* b, int32_t threshold, bool acting);

// The wandering pair, actions 0 and 1, and the walk in the facing direction alone.
void bossIdle(BossModule& m, Boss* b);
void bossWalk(BossModule& m, Boss* b);
void bossWalkFacing(Boss* b, int32_t accel, int32_t limit);
// Changes the action: the timer reads 0 on the new action's first frame.
inline void bossChangeAction(Boss* b, int32_t k) {
    b->action = k;
    b->actionTimer = -1;
}

// Animation on the module's sequence table.
void bossSetAnimation(BossModule& m, Boss* b, int seq);
int bossStepAnimation(BossModule& m, Boss* b);

// Starts the first copy of sound k that is not playing; nothing when all play.
void bossSound(BossModule& m, int32_t k);

// 1 when the player (not invincible is the caller's test) touches the box, all edges strict.
int bossBoxTouchesPlayer(int32_t left, int32_t top, int32_t right, int32_t bottom);
// The harmless debris bullet of the fighting bosses at the 16.16 point; drift width w in 16.16
// pixels (driftY drawn before driftX); only while the pool has room.
void bossHarmlessBullet(int32_t x, int32_t y, double w);

// Loads and releases a module's pictures, panel and sounds. 0 ok, 1 failure.
int bossModuleLoad(BossModule& m);
void bossModuleFree(BossModule& m);
// Empties the three lists and makes a new frozen boss at the module's start.
Boss* bossModuleCreate(BossModule& m);

// Small helpers the modules share.
inline int32_t bossFixed(double v) {
    return (int32_t)(v * 65536.0);
}
inline void emptyStep() {}
inline void emptyDraw(uint16_t*, int32_t) {}
inline void emptyAction(Boss*) {}

// Op wrappers binding the framework steps to one module.
template <BossModule& M> void opAct() {
    bossActStep(M);
}
template <BossModule& M> void opAnimate() {
    bossAnimateStep(M);
}
template <BossModule& M> void opMove() {
    bossMoveStep(M);
}
template <BossModule& M> void opAnimatePose() {
    bossAnimatePoseStep(M);
}
template <BossModule& M> void opDrawBody(uint16_t* bits, int32_t pitch) {
    bossDrawBody(M, bits, pitch);
}
template <BossModule& M> void opIdle(Boss* b) {
    bossIdle(M, b);
}
template <BossModule& M> void opWalk(Boss* b) {
    bossWalk(M, b);
}
template <BossModule& M> void opSetPose(int32_t kind) {
    if (Boss* b = moduleBoss(M)) {
        b->poseTimer = 120;
        b->poseKind = kind;
    }
}
