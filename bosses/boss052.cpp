// Boss 052, the ice swordsman of stage 7: it roams and jumps, slashes a close player on the ground
// or in the air, throws ice shards that shatter into creeping frost, sends out an ice blast, and
// on the harder difficulties teleports onto the player's column.
#include "bosses/boss052.h"

#include "bosses/boss_module.h"
#include "objects/player.h"
#include "shell/game_random.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

// Roam (action 2) is the hub of the fight. Being close leads to groundSlash, or airSlash when
// airborne; both end in iceBlast and then roam again, with groundSlash passing through airSlash on
// the harder settings. Roam can also go to iceThrow, which returns straight to it. Attacks push
// IceObjects onto the projectiles list, the one touchTest checks, and a shard that runs out adds
// bursts and frost to the effects list, which updateEffects steps.
extern BossModule boss052;

namespace {

constexpr uint32_t E = BossSequenceEnd;
// Attack timing follows these lists: s4, s5 and s6 each last 100 ticks, and s7 lasts 60. airSlash
// strikes at 0, 10, 30 and 60, just where s5 changes picture.
const uint32_t s0[] = {0, 15, 1, 15, 2, 15, 3, 15, E, 0}, s1[] = {4, 20, 5, 20, 6, 20, 7, 20, E, 0},
               s2[] = {8, 13, 9, 13, E, 0}, s3[] = {10, 13, 11, 13, E, 0},
               s4[] = {12, 25, 13, 25, 14, 25, 15, 25, E, 0}, s5[] = {16, 10, 17, 20, 18, 30, 19, 40, E, 0},
               s6[] = {20, 10, 21, 10, 22, 30, 23, 50, E, 0}, s7[] = {24, 30, 25, 30, E, 0},
               s8[] = {26, 10, 27, 10, E, 0}, s9[] = {28, 20, 29, 20, E, 0}, s10[] = {30, 40, 31, 40, E, 0};
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10};
const char* const soundNames[] = {"damage", "gati", "koori1", "koori2", "sord1", "sord2", "syakinn"};
const int32_t soundCopies[] = {1, 1, 3, 3, 3, 3, 1};
// The order must match soundNames, which these values index.
enum { SoundDamage, SoundGati, SoundIce1, SoundIce2, SoundSword1, SoundSword2, SoundBlast };

constexpr int32_t px(int32_t pixels) {
    return pixels << 16;
}
int32_t diff() {
    return (int32_t)difficulty;
}
bool hard() {
    return difficulty >= DifficultyHard;
}
void centreBullet(Boss* b, double w) {
    bossHarmlessBullet(b->x + px(32), b->y + px(32), w);
}
void jump(Boss* b) {
    b->flags |= BossAirborne;
    b->vy = -491520;
}
void facePlayer(Boss* b, int32_t x) {
    if (x >= player.x)
        b->flags |= BossFacingLeft;
    else
        b->flags &= ~BossFacingLeft;
}

IceObject* addObject(int32_t kind, int32_t x, int32_t y) {
    IceObject o{};
    o.kind = kind, o.x = x, o.y = y, o.opacity = 0x10000;
    return listPushFront(&boss052.projectiles, o);
}

IceEffect* addEffect(int32_t kind, int32_t x, int32_t y) {
    IceEffect e{};
    // The angle comes from the position, so pieces in different places are usually turned
    // differently without using up a random draw.
    e.kind = kind, e.x = x, e.y = y, e.angle = (x >> 16) + (y >> 16);
    if (kind == IceFrost) e.size = 16384;
    return listPushFront(&boss052.effects, e);
}

// Timer and position are copied at the start, and the tests run in order, so a later change of
// action in the same call replaces an earlier one.
void roam(Boss* b) {
    int32_t t = b->actionTimer, x = b->x, y = b->y;
    // Walks for the first 180 ticks. After that it only turns to the player, at 256, 384 and so
    // on.
    if (t < 180) {
        bossWalkFacing(b, 13107, 288358);
    } else if (t % 128 == 0) {
        facePlayer(b, x);
        if (difficulty == DifficultyEasy) centreBullet(b, 1);
    }
    if (t % 32 == 0) {
        int32_t ahead = (b->flags & BossFacingLeft) ? (x >> 16) - 64 : (x >> 16) + 128;
        // Turns back from a solid tile 64 pixels left of x or 128 right of it; at x 1000 that is
        // column 936 or 1128.
        if (tileAttr[tileAt64(ahead, (y >> 16) + 32) & 127] & TileSolid) b->flags ^= BossFacingLeft;
    }
    // A jump comes on one check in four, and one jump in four leads on to iceThrow. The first draw
    // is made even in the air, since it is tested before the airborne flag.
    if (t % 64 == 0 && (gameRandomNext() & 3) == 0 && !(b->flags & BossAirborne)) {
        jump(b);
        if ((gameRandomNext() & 3) == 0) bossChangeAction(b, 6);
    }
    // No slash can start while the cooldown runs. Close means strictly less than 60 pixels on both
    // axes.
    if (b->cooldown > 0) {
        b->cooldown--;
    } else {
        int32_t dx = x - player.x, dy = y - player.y;
        if (dx < px(60) && dx > -px(60) && dy < px(60) && dy > -px(60))
            bossChangeAction(b, (b->flags & BossAirborne) ? 4 : 3);
    }
    if (hard() && t % 128 == 0 && (gameRandomNext() & 7) == 0) {
        bossSound(boss052, SoundSword2);
        bossSound(boss052, SoundIce2);
        // Uses the saved x, so the burst marks the place the boss leaves. Only its column changes;
        // y is kept.
        addEffect(IceBurst, x + px(32), y + px(32));
        b->x = player.x;
        // Gives the player 40 ticks before a slash can follow the teleport.
        b->cooldown = 40;
        // Ends the walking phase: a jump at tick 0 or 128 moves the timer on to 180.
        if (b->actionTimer < 180) b->actionTimer = 180;
    }
    if (difficulty == DifficultyImpossible && (player.state & Jump1) && !(b->flags & BossAirborne)) jump(b);
    if (t >= 1200) bossChangeAction(b, 6);
}

void slash(Boss* b, int32_t frame) {
    bossSound(boss052, SoundSword1);
    bossSound(boss052, SoundSword2);
    bool left = (b->flags & BossFacingLeft) != 0;
    IceObject* o = addObject(IceSlash, b->x + (left ? -px(32) : px(32)), b->y);
    // Frames 0 to 3 are ground slashes and 4 to 7 air slashes; adding 8 gives the left-facing set.
    // The third ground slash facing left is 2 + 8 = 10.
    o->frame = frame + (left ? 8 : 0);
}

void groundSlash(Boss* b) {
    int32_t t = b->actionTimer;
    if (t == 0 || t == 25 || t == 50 || t == 75) slash(b, t / 25);
    if (t >= 100) {
        if (!hard()) {
            bossChangeAction(b, 5);
        } else {
            // Turn before chaining, so the air slashes go towards the player.
            facePlayer(b, b->x);
            bossChangeAction(b, 4);
        }
    }
}

void airSlash(Boss* b) {
    int32_t t = b->actionTimer;
    if (t == 0)
        slash(b, 4);
    else if (t == 10)
        slash(b, 5);
    else if (t == 30)
        slash(b, 6);
    else if (t == 60)
        slash(b, 7);
    if (t >= 100) bossChangeAction(b, 5);
}

void iceBlast(Boss* b) {
    // Tick 50 is where the last picture of s6 begins.
    if (b->actionTimer == 50) {
        bossSound(boss052, SoundBlast);
        addEffect(IceImpact, b->x + px(32), b->y + px(32));
        centreBullet(b, 0.2);
    }
    if (b->actionTimer >= 100) bossChangeAction(b, 2);
}

void iceThrow(Boss* b) {
    if (b->actionTimer == 30) {
        for (int i = 0; i < (hard() ? 2 : 1); i++) {
            int r1 = gameRandomNext(), r2 = gameRandomNext();
            IceObject* o = addObject(IceShard, b->x, b->y);
            // Speed lies between 1.6 and 4.8 pixels a frame; the sign is flipped afterwards for a
            // left-facing boss. The upward speed lies between 1 and 3.
            o->vx = (int32_t)((3.2 + (r1 / 32768.0) * 3.2 - 1.6) * 65536.0);
            if (b->flags & BossFacingLeft) o->vx = -o->vx;
            o->vy = (int32_t)(((r2 / 32768.0) * 2 - 1 - 2) * 65536.0);
            o->spin = (b->x >> 16) + (b->y >> 16);
        }
    }
    if (b->actionTimer >= 60) {
        centreBullet(b, 1);
        bossChangeAction(b, 2);
    }
}

// One projectile's frame; true when it is gone.
bool stepObject(IceObject* o) {
    switch (o->kind) {
    case IceSlash:
        o->opacity -= 1638;
        return o->opacity < 0;
    case IceShard:
        o->vy += 6553;
        o->x += o->vx;
        o->y += o->vy;
        o->spin += 22;
        o->opacity -= 1638;
        // A shard's flight is ended by time alone: 40 steps of 1638 leave opacity 16, and the 41st
        // breaks it. A slash fades at the same rate.
        if (o->opacity >= 0) return false;
        bossSound(boss052, SoundIce1);
        bossSound(boss052, SoundIce2);
        // New objects go to the front of the list being walked, which is already behind the walk,
        // so they are first stepped on the next frame.
        addObject(IceShatter, o->x, o->y);
        addEffect(IceBurst, o->x, o->y);
        // One frost when diff() is 0, four when it is 3.
        for (int32_t i = 0; i <= diff(); i++)
            addEffect(IceFrost, o->x, o->y);
        return true;
    case IceShatter:
        // Four pictures of 13 ticks, 52 frames in all.
        if (++o->tick >= 13) {
            o->tick = 0;
            o->frame++;
        }
        return o->frame >= 4;
    default:
        return true;
    }
}

void updateProjectiles() {
    for (ObjectNode* n = boss052.projectiles.first(); n;)
        n = stepObject(listPayload<IceObject>(n)) ? listNodeUnlink(n) : n->next;
}

bool stepEffect(IceEffect* e) {
    switch (e->kind) {
    case IceImpact:
    case IceBurst:
        if (++e->tick >= 13) {
            e->tick = 0;
            e->frame++;
        }
        // Both kinds change picture every 13 ticks; an impact has four pictures and lasts 52
        // frames, a burst two and 26.
        return e->kind == IceImpact ? e->frame > 3 : e->frame >= 2;
    case IceFrost:
        e->tick++;
        // Each frost seeds one more on its first step, then sets its own chain to 10 so that it
        // can't do so again. The tick is 1 at that point, so chains run 0, 1, 2 up to 10, where
        // seeding stops: one starting frost becomes eleven.
        if (e->chain < 10) {
            int r1 = gameRandomNext(), r2 = gameRandomNext(), r3 = gameRandomNext(), r4 = gameRandomNext();
            IceEffect* seed =
                addEffect(IceFrost, e->x + px((r3 % 65) - (r4 % 65)), e->y + px((r1 % 65) - (r2 % 65)));
            seed->chain = e->chain + e->tick;
            e->chain = 10;
        }
        // Full size for 300 ticks, then 16384 shrinks by 218 a tick and goes negative on the 76th.
        if (e->tick > 300) e->size -= 218;
        return e->size < 0;
    default:
        return true;
    }
}

void updateEffects() {
    for (ObjectNode* n = boss052.effects.first(); n;)
        n = stepEffect(listPayload<IceEffect>(n)) ? listNodeUnlink(n) : n->next;
}

void touchTest() {
    if (!moduleBoss(boss052) || player.invincibleFrames > 0) return;
    static const int32_t half[3] = {24, 16, 24};
    for (ObjectNode* n = boss052.projectiles.first(); n; n = n->next) {
        IceObject* o = listPayload<IceObject>(n);
        // Guards the three-entry table of half sizes against other kinds.
        if (o->kind < 0 || o->kind > 2) continue;
        int32_t cx = o->x >> 16, cy = o->y >> 16, h = half[o->kind];
        // A slash is tested around a point 32 pixels in from its x and y; the other kinds are
        // tested around x and y themselves.
        if (o->kind == IceSlash) cx += 32, cy += 32;
        if (!bossBoxTouchesPlayer(cx - h, cy - h, cx + h, cy + h)) continue;
        damagePlayer(1, player.grazeCount & 1, player.grazeCount & 7, 120, 600);
        addEffect(IceImpact, player.x + px(32), player.y + px(32));
        // At most one hit in a pass, however many objects overlap the player.
        return;
    }
}

void hitTest() {
    bossHitTest(boss052, SoundDamage);
}

int animateOverride(Boss* b, int base) {
    // Actions 3 to 6 play sequences 4 to 7. A running waitTimer comes first and shows sequence 8.
    if (b->action >= 3 && b->action <= 6) return b->waitTimer > 0 ? 8 : b->action + 1;
    return b->waitTimer > 0 ? 8 : base;
}

} // namespace

BossModule boss052 = [] {
    BossModule m{};
    m.number = 52;
    m.sequences = sequences;
    m.sequenceCount = 11;
    m.leftOffset = 32;
    m.poseSequence[0] = 9, m.poseSequence[1] = 10, m.poseSequence[2] = -1;
    m.frictionT = 5242, m.frictionD = 5898, m.gravity = 9830, m.fallLimit = 157286, m.moveT = 5242;
    m.turnAt = 15, m.walkAt = 30, m.walkAccel = 13107, m.walkMax = 288358, m.stopAt = 250;
    m.startX = 448, m.startY = 10752;
    m.hpBase = 4, m.hpPerDifficulty = 4;
    m.panelWidth = 256, m.panelHeight = 64;
    m.soundNames = soundNames, m.soundCopies = soundCopies, m.soundCount = 7;
    // Must run before the assignments below, which replace slots 0 to 6.
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss052>, m.actions[1] = opWalk<boss052>;
    m.actions[2] = roam, m.actions[3] = groundSlash, m.actions[4] = airSlash, m.actions[5] = iceBlast;
    m.actions[6] = iceThrow;
    m.ops = BossOps{opAct<boss052>,    opAnimate<boss052>,     opMove<boss052>,   opAnimatePose<boss052>,
                    updateProjectiles, updateEffects,          touchTest,         hitTest,
                    boss052DrawBody,   boss052DrawProjectiles, boss052DrawEffects};
    m.onCreate = boss052DrawPanel;
    m.drawPanel = boss052DrawPanel;
    m.animateOverride = animateOverride;
    m.setPose = opSetPose<boss052>;
    return m;
}();
