// The toolkit of the pattern files: the default bullet of a shot, fans, rings, the muzzle effects,
// random helpers and the small field changes every behaviour makes.
#pragma once
#include <cstdint>

#include "combat/bullet_patterns.h"
#include "combat/bullets.h"
#include "combat/enemy_record.h"
#include "objects/player.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"

namespace pattern {

// Pixels or pixels a frame to 16.16, truncated.
constexpr int32_t px(double v) {
    return (int32_t)(v * 65536.0);
}
inline int32_t rnd() {
    return gameRandomNext();
}
// r % m − r′ % m, the first draw first.
inline int32_t rsym(int32_t m) {
    int32_t a = rnd() % m;
    int32_t b = rnd() % m;
    return a - b;
}
// (scale · r / 32768 + offset) px/f of one draw, truncated to 16.16.
inline int32_t randSpeed(double scale, double offset) {
    return px(scale * rnd() / 32768.0 + offset);
}
// R cos θ and R sin θ pixels as 16.16 offsets (R whole pixels).
inline int32_t cosOf(int32_t radius, int32_t theta) {
    return radius * cosFixed(theta);
}
inline int32_t sinOf(int32_t radius, int32_t theta) {
    return radius * sinFixed(theta);
}
// Whether t is one of from, from + step, … up to to.
inline bool every(int32_t t, int32_t from, int32_t to, int32_t step) {
    return t >= from && t <= to && (t - from) % step == 0;
}

// The bullet a shot procedure makes unless its row says otherwise: at the enemy, with the pattern's
// number as kind and the enemy's class, colour and burst; baseAngle follows the angle (or the fan's
// centre) unless ownBase is set.
struct Shot {
    int32_t x, y;
    int32_t driftX = 0, driftY = 0;
    int32_t grace = 0, kind = 0, sizeClass = 0, colour = 0, param = 0, burst = 0;
    uint32_t flags = 0;
    bool ownBase = false;
    int32_t baseAngle = 0;
    Shot& base(int32_t angle) {
        ownBase = true;
        baseAngle = angle;
        return *this;
    }
};
inline Shot shotOf(const Enemy* e, int32_t kind, int32_t grace, uint32_t flags = 0) {
    Shot s;
    s.x = e->x;
    s.y = e->y;
    s.grace = grace;
    s.kind = kind;
    s.sizeClass = e->bulletClass;
    s.colour = e->colour;
    s.burst = e->burst;
    s.flags = flags;
    return s;
}
// A shot's bullet made by a bullet (children, trails, mines): its own kind, class, colour, burst.
inline Shot shotOf(const Bullet* b, int32_t grace, int32_t param) {
    Shot s;
    s.x = b->x;
    s.y = b->y;
    s.grace = grace;
    s.kind = b->kind;
    s.sizeClass = b->sizeClass;
    s.colour = b->colour;
    s.burst = b->burst;
    s.param = param;
    return s;
}
// Creates the bullet when the pool has room; the bullet or null.
inline Bullet* makeBullet(const Shot& s, int32_t angle, int32_t speed) {
    return spawnBullet(s.x, s.y, s.driftX, s.driftY, s.ownBase ? s.baseAngle : angle, s.grace, s.kind, s.sizeClass,
                       s.colour, s.param, s.burst, s.flags, speed, angle);
}
inline Bullet* fire(const Shot& s, int32_t angle, int32_t speed) {
    if (!bulletRoom()) return nullptr;
    return makeBullet(s, angle, speed);
}
inline void fan(const Shot& s, int32_t n, int32_t step, int32_t centre, int32_t speed) {
    spawnBulletFan(n, s.x, s.y, s.driftX, s.driftY, centre, s.ownBase ? s.baseAngle : centre, step, speed, s.grace,
                   s.kind, s.sizeClass, s.colour, s.param, s.burst, s.flags);
}
inline void ringOf(const Shot& s, int32_t n, int32_t centre, int32_t speed) {
    fan(s, n, 512 / n, centre, speed);
}

// Effects, each behind the effect pool's test.
inline void effect(int32_t kind, int32_t x, int32_t y, int32_t a, int32_t b = 0) {
    if (bulletEffectRoom()) addBulletEffect(kind, x, y, a, b);
}
inline bool largeClass(int32_t c) {
    return (c >= 15 && c <= 22) || c >= 53;
}
inline void flash(const Enemy* e) {
    effect(BulletEffectFlash, e->x, e->y, largeClass(e->bulletClass) ? 1 : 0);
}
inline void bigFlash(int32_t x, int32_t y) {
    effect(BulletEffectFlash, x, y, 1);
}
inline void smallFlash(int32_t x, int32_t y) {
    effect(BulletEffectFlash, x, y, 0);
}
inline void ringFx(int32_t x, int32_t y, int32_t colour) {
    effect(BulletEffectRing, x, y, colour);
}
inline void sparkFx(int32_t x, int32_t y, int32_t colour) {
    effect(BulletEffectSpark, x, y, colour);
}
inline void pulseFx(int32_t x, int32_t y) {
    effect(BulletEffectPulse, x, y, 0);
}
inline void gatherFx(int32_t x, int32_t y, int32_t sizeClass, int32_t colour) {
    effect(BulletEffectGather, x, y, sizeClass, colour);
}

inline int32_t aim(const Enemy* e) {
    return aimAtPlayer(e->x, e->y);
}
inline int32_t aim(const Bullet* b) {
    return aimAtPlayer(b->x, b->y);
}
// The shooting phase ends: the flag is cleared and the timer starts again from 0.
inline void endPhase(Enemy* e) {
    e->flags &= ~EnemyShooting;
    e->shotTimer = 0;
}
inline void endAt(Enemy* e, int32_t t) {
    if (e->shotTimer == t) endPhase(e);
}
inline void sound(int32_t id) {
    playBulletSound(id);
}
inline void enemySound(int32_t id) {
    if (patternEnemySound != nullptr) patternEnemySound(id);
}

// Behaviour steps: any change of angle or speed asks the update to recompute the velocity.
inline void setAngle(Bullet* b, int32_t angle) {
    b->angle = angle;
    b->flags |= BulletRecalc;
}
inline void turn(Bullet* b, int32_t by) {
    setAngle(b, b->angle + by);
}
inline void setSpeed(Bullet* b, int32_t speed) {
    b->speed = speed;
    b->flags |= BulletRecalc;
}
inline void accelerate(Bullet* b, int32_t by) {
    setSpeed(b, b->speed + by);
}
// A behaviour done with a bullet moves it to world x 0, where the far cull takes it.
inline void retire(Bullet* b) {
    b->x = 0;
}
inline int32_t screenX(const Bullet* b) {
    return (b->x >> 16) - cameraX;
}
inline int32_t screenY(const Bullet* b) {
    return (b->y >> 16) - cameraY;
}

// The empty halves: a pattern that fires nothing, a bullet that flies straight.
inline void noShot(Enemy*) {}
inline void flyStraight(Bullet*) {}

} // namespace pattern

// Halves that two pattern numbers share (in bullet_patterns_shared.cpp; the knives in block 0).
void behaveKnife(Bullet* b);          // 26 and 87
void shotKnivesJp(Enemy* e);          // 87: the knives with their own warning column and no grace
void behaveRegroup(Bullet* b);        // 40 and 95
void shotAirborneOrReflect(Enemy* e, bool whileReflecting); // 45 (airborne) and 81 (reflecting)
void behaveHomingLate(Bullet* b);     // 45 and 81
void shotBomb(Enemy* e, int32_t kind, int32_t end); // 43 and 94
void behaveBomb(Bullet* b, int32_t step);           // 43 (steps 30 frames apart) and 94 (60)
void behaveSpiralBend(Bullet* b);     // 50 and 117
void behaveShell(Bullet* b);          // 51 and 121
void shotGatherLines(Enemy* e, int32_t kind, bool colourByHp); // 52 and 109
void behaveGatherLines(Bullet* b);    // 52 and 109
void shotDazzle(Enemy* e, int32_t kind, int32_t soundId, int32_t end); // 55 and 116
void behaveDazzle(Bullet* b);         // 55
void behaveRandomKind(Bullet* b);     // 63 and 127
// 62 and 73: at age stopAt − param the bullet turns by 16 param, stops and turns colour 7; at
// spinAt − param it spins again and until until − param it speeds up by push a frame.
void behaveFreeze(Bullet* b, int32_t stopAt, int32_t spinAt, int32_t until, int32_t push);

// The four blocks of the pattern table, one per pattern file.
extern const PatternEntry patternBlock0[32]; // 0 … 31
extern const PatternEntry patternBlock1[32]; // 32 … 63
extern const PatternEntry patternBlock2[32]; // 64 … 95
extern const PatternEntry patternBlock3[32]; // 96 … 127
