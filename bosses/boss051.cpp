// Boss 051 of the extra stage and stage 6, the ferryman: it wanders, poses and sounds its two
// horns, the warning and the call.
#include "bosses/boss_module.h"
#include "stage/stage_globals.h"

// Everything that moves or draws this boss is a shared op; the code here only supplies tables, a
// starting place and a sound hook. onCreate chooses the place by stage, and playSound lets callers
// elsewhere sound either entry of soundNames while the boss exists. The projectile, effect and
// test slots are no-ops.
extern BossModule boss051;

namespace {

constexpr uint32_t E = BossSequenceEnd;
const uint32_t s0[] = {0, 50, 1, 25, 2, 25, 3, 50, E, 0}, s1[] = {4, 25, 5, 30, 6, 30, 7, 25, E, 0},
               s2[] = {8, 20, 9, 10, E, 0}, s3[] = {10, 10, 11, 20, E, 0}, s4[] = {12, 30, 13, 30, E, 0},
               s5[] = {14, 20, 15, 20, E, 0}, s6[] = {16, 10, 17, 10, E, 0};
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4, s5, s6};
const char* const soundNames[] = {"keiteki", "kiteki"};
const int32_t soundCopies[] = {1, 1};

// The two stages that use this module start it in different places.
void onCreate(Boss* b) {
    if (stageNo == 6) {
        // Positions are 16.16 in 32 bits, so whole pixels must stay below 32768; 20160 fits.
        b->x = 20160 << 16;
        b->y = 1024 << 16;
    } else {
        // The same place as startX and startY below; keep the two in step.
        b->x = 2752 << 16;
        b->y = 5184 << 16;
    }
}

void playSound(int32_t k) {
    // Does nothing without a boss. k should be 0 or 1, as soundNames has two entries.
    if (moduleBoss(boss051)) bossSound(boss051, k);
}

} // namespace

BossModule boss051 = [] {
    BossModule m{};
    m.number = 51;
    m.sequences = sequences;
    m.sequenceCount = 7;
    m.leftOffset = 24;
    // Unlike a two-pose boss this one fills the third slot, with sequence 6, the last in the
    // table.
    m.poseSequence[0] = 4, m.poseSequence[1] = 5, m.poseSequence[2] = 6;
    m.frictionT = 6553, m.frictionD = 19660, m.gravity = 6553, m.fallLimit = 32768, m.moveT = 6553;
    m.turnAt = 300, m.walkAt = 600, m.walkAccel = 13107, m.walkMax = 91750, m.stopAt = 200;
    m.startX = 2752, m.startY = 5184;
    m.soundNames = soundNames, m.soundCopies = soundCopies, m.soundCount = 2;
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss051>, m.actions[1] = opWalk<boss051>;
    m.ops = BossOps{opAct<boss051>,      opAnimate<boss051>, opMove<boss051>, opAnimatePose<boss051>,
                    emptyStep,           emptyStep,          emptyStep,       emptyStep,
                    opDrawBody<boss051>, emptyDraw,          emptyDraw};
    m.onCreate = onCreate;
    m.setPose = opSetPose<boss051>;
    m.playSound = playSound;
    return m;
}();
