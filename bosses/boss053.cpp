// Boss 053 of stage 8, the lantern keeper: it wanders the last tower and has one pose.
#include "bosses/boss_module.h"

// Sets up boss 053 as data plus shared steps: it idles and walks through the common actions, and
// its unused slots hold empty functions. The framework reads the tables and limits here through
// the module.
extern BossModule boss053;

namespace {

constexpr uint32_t E = BossSequenceEnd;
const uint32_t s0[] = {0, 30, 1, 30, 2, 30, 3, 30, E, 0}, s1[] = {4, 20, 5, 20, 6, 20, 7, 20, E, 0},
               s2[] = {8, 12, 9, 12, E, 0}, s3[] = {10, 12, 11, 12, E, 0}, s4[] = {12, 50, 13, 50, E, 0};
// The position in this array is the sequence number, so poseSequence[0] = 4 selects s4, cells 12
// and 13 for 50 frames each.
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4};

} // namespace

BossModule boss053 = [] {
    BossModule m{};
    m.number = 53;
    m.sequences = sequences;
    m.sequenceCount = 5;
    m.leftOffset = 16;
    m.poseSequence[0] = 4, m.poseSequence[1] = -1, m.poseSequence[2] = -1;
    m.frictionT = 19660, m.frictionD = 39321, m.gravity = 13107, m.fallLimit = 190054, m.moveT = 1966;
    m.turnAt = 150, m.walkAt = 300, m.walkAccel = 13107, m.walkMax = 203161, m.stopAt = 150;
    m.startX = 2176, m.startY = 6272;
    m.soundCount = 0;
    // Filling all slots first means an action number without its own entry calls a function that
    // does nothing, not a null pointer.
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss053>, m.actions[1] = opWalk<boss053>;
    m.ops = BossOps{opAct<boss053>,      opAnimate<boss053>, opMove<boss053>, opAnimatePose<boss053>,
                    emptyStep,           emptyStep,          emptyStep,       emptyStep,
                    opDrawBody<boss053>, emptyDraw,          emptyDraw};
    m.setPose = opSetPose<boss053>;
    return m;
}();
