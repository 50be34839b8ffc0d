// Boss 016 of stage 3, the one who sees: it wanders, strikes its poses, and a flash of insight
// rises over it when its talk says so.
#include "bosses/boss_effects.h"
#include "bosses/boss_module.h"

// Fills in the boss016 record, mostly with shared steps, and adds one effect of its own.
// spawnFlash, reached through the spawnEffect slot, puts a BossFade in the module's effects list;
// updateEffects ages and removes it, and drawEffects paints what is left. The record is declared
// first because these functions use it before its definition.
extern BossModule boss016;

namespace {

constexpr uint32_t E = BossSequenceEnd;
const uint32_t s0[] = {0, 30, 1, 30, 2, 30, 3, 30, E, 0}, s1[] = {4, 20, 5, 20, 6, 20, 7, 20, E, 0},
               s2[] = {8, 12, 9, 12, E, 0}, s3[] = {10, 12, 11, 12, E, 0}, s4[] = {12, 30, 13, 30, E, 0},
               s5[] = {14, 20, 15, 20, E, 0}, s6[] = {16, 33, 17, 33, E, 0};
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4, s5, s6};
const char* const soundNames[] = {"hirameki"};
const int32_t soundCopies[] = {1};

void spawnFlash(int32_t x, int32_t y) {
    BossFade f{};
    f.x = x, f.y = y, f.opacity = 0x10000;
    listPushFront(&boss016.effects, f);
}

void updateEffects() {
    for (ObjectNode* n = boss016.effects.first(); n;) {
        BossFade* f = listPayload<BossFade>(n);
        // Cells 0 to 2 last 16 updates each, 48 in all, then cell 3 fades. From 65536, 30 steps of
        // 2184 leave 16 and the 31st goes below 0, so the flash is removed on update 79.
        if (f->frame < 3) {
            if (++f->counter > 15) {
                f->frame++;
                f->counter = 0;
            }
        } else {
            f->opacity -= 2184;
        }
        n = f->opacity < 0 ? listNodeUnlink(n) : n->next;
    }
}

void drawEffects(uint16_t* bits, int32_t pitch) {
    drawFadeCells(bits, pitch, boss016.effects, boss016.effect, 32, 64, 0, 0);
}

void playSound(int32_t k) {
    // bossSound does not look for a boss itself, so this check keeps the module silent without
    // one.
    if (k == 0 && moduleBoss(boss016)) bossSound(boss016, 0);
}

} // namespace

BossModule boss016 = [] {
    BossModule m{};
    m.number = 16;
    m.sequences = sequences;
    m.sequenceCount = 7;
    m.leftOffset = 24;
    m.poseSequence[0] = 4, m.poseSequence[1] = 5, m.poseSequence[2] = 6;
    m.frictionT = 19660, m.frictionD = 39321, m.gravity = 13107, m.fallLimit = 190054, m.moveT = 1966;
    m.turnAt = 150, m.walkAt = 300, m.walkAccel = 13107, m.walkMax = 203161, m.stopAt = 150;
    m.startX = 7744, m.startY = 384;
    m.soundNames = soundNames, m.soundCopies = soundCopies, m.soundCount = 1;
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss016>, m.actions[1] = opWalk<boss016>;
    // The touch and hit slots are empty, so contact has no effect through them.
    m.ops = BossOps{opAct<boss016>,      opAnimate<boss016>, opMove<boss016>, opAnimatePose<boss016>,
                    emptyStep,           updateEffects,      emptyStep,       emptyStep,
                    opDrawBody<boss016>, emptyDraw,          drawEffects};
    m.setPose = opSetPose<boss016>;
    m.playSound = playSound;
    m.spawnEffect = spawnFlash;
    return m;
}();
