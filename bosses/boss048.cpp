// Boss 048 of stage 1, the unseen walker: its body is never drawn; it is known only by the dust
// and the thud of its steps where it lands.
#include "bosses/boss_module.h"
#include "graphics/blit_rotate.h"
#include "graphics/surface.h"
#include "stage/stage_globals.h"

// Runs the shared walking ops but plugs a no-op into the body slot, so the dust puffs are all it
// draws. The landing hook pushes a puff onto the module's effects list and plays the step sound.
// After that updateEffects grows, fades and unlinks the puffs, and drawEffects paints whatever is
// left in the list.
extern BossModule boss048;

namespace {

constexpr uint32_t E = BossSequenceEnd;
const uint32_t s0[] = {0, 20, 1, 20, 2, 20, 3, 20, E, 0}, s1[] = {4, 20, 5, 20, 6, 20, 7, 20, E, 0},
               s2[] = {8, 20, 9, 20, E, 0}, s3[] = {10, 20, 11, 20, E, 0}, s4[] = {12, 20, 13, 20, E, 0},
               s5[] = {14, 20, 15, 20, E, 0};
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4, s5};
const char* const soundNames[] = {"step"};
const int32_t soundCopies[] = {2};

struct Dust {
    int32_t x, y; // 16.16
    int32_t scale, opacity;
};

// The shifts drop the fraction, so dust starts on a whole pixel: a boss at x 100.75 leaves it at
// 132.0. It begins at scale 0 and opacity 0x10000.
void landing(Boss* b) {
    listPushFront(&boss048.effects, Dust{((b->x >> 16) + 32) << 16, ((b->y >> 16) + 64) << 16, 0, 0x10000});
    bossSound(boss048, 0);
}

void updateEffects() {
    for (ObjectNode* n = boss048.effects.first(); n;) {
        Dust* d = listPayload<Dust>(n);
        d->scale += 3276;
        d->opacity -= 3276;
        // Unlinking hands back the following node, so the loop must not advance again. Twenty
        // steps of 3276 leave opacity 16 and scale 65520, just under 1.0; the 21st step goes
        // negative and removes the puff.
        n = d->opacity < 0 ? listNodeUnlink(n) : n->next;
    }
}

void drawEffects(uint16_t* bits, int32_t pitch) {
    if (!boss048.effect) return;
    uint16_t* src;
    int srcPitch;
    // One lock covers the whole list. Both early returns come before a lock is held, so the single
    // unlock at the end is enough.
    if (!surfaceLock(boss048.effect, &src, &srcPitch)) return;
    for (ObjectNode* n = boss048.effects.first(); n; n = n->next) {
        Dust* d = listPayload<Dust>(n);
        blitScaleAlpha(bits, pitch, (d->x >> 16) - cameraX, (d->y >> 16) - cameraY, src, srcPitch, 0, 0, 32,
                       d->scale, d->opacity);
    }
    surfaceUnlock(boss048.effect);
}

} // namespace

BossModule boss048 = [] {
    BossModule m{};
    m.number = 48;
    m.sequences = sequences;
    m.sequenceCount = 6;
    m.leftOffset = 0;
    m.poseSequence[0] = 4, m.poseSequence[1] = 5, m.poseSequence[2] = -1;
    m.frictionT = 6553, m.frictionD = 19660, m.gravity = 19660, m.fallLimit = 308019, m.moveT = 1966;
    m.turnAt = 150, m.walkAt = 300, m.walkAccel = 32768, m.walkMax = 327680, m.stopAt = 150;
    m.startX = 5888, m.startY = 512;
    m.soundNames = soundNames, m.soundCopies = soundCopies, m.soundCount = 1;
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss048>, m.actions[1] = opWalk<boss048>;
    m.ops = BossOps{opAct<boss048>, opAnimate<boss048>, opMove<boss048>, opAnimatePose<boss048>,
                    emptyStep,      updateEffects,      emptyStep,       emptyStep,
                    emptyDraw,      emptyDraw,          drawEffects};
    m.onSolidLanding = landing;
    m.setPose = opSetPose<boss048>;
    return m;
}();
