// Boss 003, the chaser of stage 7: it aims at the player, charges, leaps on the harder
// difficulties, rests, and hurts by touch with a burst where it strikes.
#include "bosses/boss_module.h"
#include "graphics/blit_copy.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "stage/stage_globals.h"

// Builds the boss003 record from its tables, its handlers and the shared templates; it is declared
// ahead because the handlers name it before its definition. The fight is a cycle of actions: 9
// leads to 10, 10 to 11 or back to 9, 11 to 12, and 12 to 9. The handlers set speed, flags and
// action and leave the movement to bossPhysics. touchTest adds bursts to the effects list, which
// updateEffects ages and drawEffects shows.
extern BossModule boss003;

namespace {

constexpr uint32_t E = BossSequenceEnd;
// The order matters, as sequences are picked by index: 0 to 3 by the shared movement rule, 4 to 7
// by animateOverride, 8 to 10 by the poses.
const uint32_t s0[] = {0, 15, 1, 15, 2, 15, 3, 15, E, 0}, s1[] = {4, 20, 5, 20, 6, 20, 7, 20, E, 0},
               s2[] = {8, 13, 9, 13, E, 0}, s3[] = {10, 13, 11, 13, E, 0},
               s4[] = {12, 10, 13, 10, 14, 10, 15, 10, E, 0}, s5[] = {16, 10, 17, 10, E, 0},
               s6[] = {18, 10, 19, 10, E, 0}, s7[] = {20, 20, 21, 20, E, 0}, s8[] = {22, 25, 23, 25, E, 0},
               s9[] = {24, 20, 25, 20, E, 0}, s10[] = {26, 9, 27, 9, E, 0};
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10};
const char* const soundNames[] = {"crash"};
const int32_t soundCopies[] = {1};

struct HitBurst {
    int32_t x, y; // 16.16
    int32_t counter, frame;
};

constexpr int32_t px(int32_t pixels) {
    return pixels << 16;
}

void faceThePlayer(Boss* b) {
    if (b->x < player.x)
        b->flags &= ~BossFacingLeft;
    else
        b->flags |= BossFacingLeft;
}

void aim(Boss* b) {
    faceThePlayer(b);
    // Higher difficulty shortens the wait: the timer must reach 416 at difficulty 0, 288 at 1 and
    // 160 at 2.
    if (b->actionTimer == 416 - 128 * (int32_t)difficulty) bossChangeAction(b, 10);
}

void charge(Boss* b) {
    // The cap is 4 pixels a frame at difficulty 0 and 12 at 2. The direction stays as aim left it,
    // so a player who gets behind is not followed.
    int32_t cap = px(4 * ((int32_t)difficulty + 1));
    bossWalkFacing(b, px(5), cap);
    if (difficulty >= DifficultyHard && (player.state & PlayerAirborneBits)) bossChangeAction(b, 11);
    if (b->actionTimer == 600) bossChangeAction(b, 9);
}

void leap(Boss* b) {
    if (b->actionTimer == 0) {
        // Gravity acts only on an airborne boss, so the flag must be set along with the jump. It
        // starts at 7.5 pixels a frame upwards and rises for about 20 frames.
        b->flags |= BossAirborne;
        b->vy = -491520;
    }
    if (b->flags & BossAirborne) bossWalkFacing(b, px(3), px(10));
    if (b->actionTimer == 300) bossChangeAction(b, 12);
}

void rest(Boss* b) {
    if (b->actionTimer == 180) bossChangeAction(b, 9);
}

int animateOverride(Boss* b, int base) {
    if (b->action == 10) return 4;
    if (b->action == 11) return b->vy > 0 ? 5 : 6;
    if (b->action == 12) return 7;
    return base;
}

void updateEffects() {
    for (ObjectNode* n = boss003.effects.first(); n;) {
        HitBurst* h = listPayload<HitBurst>(n);
        // Each cell lasts 4 updates and cells 0 to 7 are shown, so a burst is unlinked on its 32nd
        // update.
        if (++h->counter >= 4) {
            h->counter = 0;
            h->frame++;
        }
        n = h->frame > 7 ? listNodeUnlink(n) : n->next;
    }
}

void touchTest() {
    Boss* b = moduleBoss(boss003);
    if (!b || player.invincibleFrames > 0) return;
    int32_t x = b->x >> 16, y = b->y >> 16;
    if (!bossBoxTouchesPlayer(x, y, x + 64, y + 64)) return;
    // Below DifficultyHard a touch costs 1; from there on the numeric difficulty is the damage.
    int32_t amount = difficulty >= DifficultyHard ? (int32_t)difficulty : 1;
    damagePlayer(amount, (b->flags & BossFacingLeft) ? 0 : 1, player.grazeCount & 7, 120, 240);
    // The burst keeps its own copy of the position, so it stays behind when the player moves on.
    listPushFront(&boss003.effects, HitBurst{player.x, player.y, 0, 0});
}

void drawEffects(uint16_t* bits, int32_t pitch) {
    if (!boss003.effect) return;
    uint16_t* src;
    int srcPitch;
    if (!surfaceLock(boss003.effect, &src, &srcPitch)) return;
    for (ObjectNode* n = boss003.effects.first(); n; n = n->next) {
        HitBurst* h = listPayload<HitBurst>(n);
        blitKeyed(bits, pitch, (h->x >> 16) - cameraX, (h->y >> 16) - cameraY, 64, 64, src, srcPitch,
                  h->frame * 64, 0);
    }
    surfaceUnlock(boss003.effect);
}

} // namespace

BossModule boss003 = [] {
    BossModule m{};
    m.number = 3;
    m.sequences = sequences;
    m.sequenceCount = 11;
    m.leftOffset = 32;
    m.poseSequence[0] = 8, m.poseSequence[1] = 9, m.poseSequence[2] = 10;
    m.frictionT = 52428, m.frictionD = 58982, m.gravity = 24248, m.fallLimit = 288358, m.moveT = 52428;
    m.turnAt = 15, m.walkAt = 30, m.walkAccel = 91750, m.walkMax = 557056, m.stopAt = 250;
    m.startX = 192, m.startY = 10752;
    m.soundNames = soundNames, m.soundCopies = soundCopies, m.soundCount = 1;
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss003>, m.actions[1] = opWalk<boss003>;
    m.actions[9] = aim, m.actions[10] = charge, m.actions[11] = leap, m.actions[12] = rest;
    // Slots are filled by position. hitTest is empty, so bossHitTest takes no hp from this boss.
    m.ops = BossOps{opAct<boss003>,      opAnimate<boss003>, opMove<boss003>, opAnimatePose<boss003>,
                    emptyStep,           updateEffects,      touchTest,       emptyStep,
                    opDrawBody<boss003>, emptyDraw,          drawEffects};
    m.animateOverride = animateOverride;
    m.setPose = opSetPose<boss003>;
    m.hasBossX = m.hasBossY = true;
    return m;
}();
