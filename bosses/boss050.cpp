// Boss 050 of stage 4, the healer: it wanders the spires, poses, and scatters rising sparkles of
// healing where its talk calls for them.
#include "bosses/boss_effects.h"
#include "bosses/boss_module.h"
#include "shell/game_random.h"

// Shared ops do the walking, posing and body drawing, while this code adds a sparkle effect and a
// guarded sound call. Both are exposed as module hooks, spawnEffect and playSound, for callers
// elsewhere. A spawned sparkle lives in the module's effects list, where updateEffects moves and
// fades it until it is unlinked.
extern BossModule boss050;

namespace {

constexpr uint32_t E = BossSequenceEnd;
const uint32_t s0[] = {0, 49, 1, 49, 2, 49, 3, 49, E, 0}, s1[] = {4, 27, 5, 27, 6, 27, 7, 27, E, 0},
               s2[] = {8, 19, 9, 19, E, 0}, s3[] = {10, 19, 11, 19, E, 0}, s4[] = {12, 27, 13, 27, E, 0},
               s5[] = {14, 44, 15, 44, E, 0};
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4, s5};
const char* const soundNames[] = {"kaihuku", "koru"};
const int32_t soundCopies[] = {1, 1};

// Positions are 16.16, the scale vy is built in.
void spawnSparkle(int32_t x, int32_t y) {
    BossFade f{};
    f.x = x, f.y = y, f.opacity = 0x10000;
    int r = gameRandomNext();
    // The result lies between -0.8 and -0.2 pixels a frame, so sparkles rise at different speeds
    // but never sink. A draw of 16384 gives about -0.5.
    f.vy = (int32_t)(((r / 32768.0) * 0.6 - 0.3 - 0.5) * 65536.0);
    listPushFront(&boss050.effects, f);
}

void updateEffects() {
    for (ObjectNode* n = boss050.effects.first(); n;) {
        BossFade* f = listPayload<BossFade>(n);
        f->y += f->vy;
        // Full opacity for 30 frames, then a fade of 1092 a frame; the 61st fading step goes below
        // zero, so a sparkle is removed on its 91st update.
        if (++f->age > 30) f->opacity -= 1092;
        n = f->opacity < 0 ? listNodeUnlink(n) : n->next;
    }
}

void drawEffects(uint16_t* bits, int32_t pitch) {
    drawFadeCells(bits, pitch, boss050.effects, boss050.effect, 32, 32, 0, 0);
}

void playSound(int32_t k) {
    // Silent while the module has no boss. k is passed on unchecked and should be 0 or 1, the
    // entries of soundNames.
    if (moduleBoss(boss050)) bossSound(boss050, k);
}

} // namespace

BossModule boss050 = [] {
    BossModule m{};
    m.number = 50;
    m.sequences = sequences;
    m.sequenceCount = 6;
    m.leftOffset = 16;
    m.poseSequence[0] = 4, m.poseSequence[1] = 5, m.poseSequence[2] = -1;
    m.frictionT = 26214, m.frictionD = 58982, m.gravity = 26214, m.fallLimit = 58982, m.moveT = 26214;
    m.turnAt = 490, m.walkAt = 900, m.walkAccel = 26214, m.walkMax = 288358, m.stopAt = 400;
    m.startX = 7360, m.startY = 256;
    m.soundNames = soundNames, m.soundCopies = soundCopies, m.soundCount = 2;
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss050>, m.actions[1] = opWalk<boss050>;
    m.ops = BossOps{opAct<boss050>,      opAnimate<boss050>, opMove<boss050>, opAnimatePose<boss050>,
                    emptyStep,           updateEffects,      emptyStep,       emptyStep,
                    opDrawBody<boss050>, emptyDraw,          drawEffects};
    m.setPose = opSetPose<boss050>;
    m.playSound = playSound;
    m.spawnEffect = spawnSparkle;
    m.hasBossX = m.hasBossY = true;
    return m;
}();
