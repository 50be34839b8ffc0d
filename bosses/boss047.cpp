// Boss 047 of stage 1, the wind walker: it wanders the road and strikes its two poses.
#include "bosses/boss_module.h"

// Fills a zeroed BossModule with this boss's tables and numbers and plugs in the shared op
// templates. The declaration has to come first because those templates take the module object
// itself as their argument. Acting, animation, movement, pose and body drawing are live; the
// remaining step and draw slots hold no-ops, so this boss has no projectiles, effects or hit tests
// of its own.
extern BossModule boss047;

namespace {

constexpr uint32_t E = BossSequenceEnd;
const uint32_t s0[] = {0, 55, 1, 65, 2, 75, 3, 85, E, 0}, s1[] = {4, 12, 5, 12, 6, 12, 7, 12, E, 0},
               s2[] = {8, 10, 9, 12, E, 0}, s3[] = {10, 10, 11, 12, E, 0}, s4[] = {12, 24, 13, 24, E, 0},
               s5[] = {14, 12, 15, 12, E, 0};
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4, s5};
const char* const soundNames[] = {"windin", "windout"};
const int32_t soundCopies[] = {1, 1};

} // namespace

BossModule boss047 = [] {
    BossModule m{};
    m.number = 47;
    m.sequences = sequences;
    m.sequenceCount = 6;
    m.leftOffset = 16;
    // Poses 0 and 1 play sequences 4 and 5; -1 marks the third as absent, since sequences ends at
    // index 5.
    m.poseSequence[0] = 4, m.poseSequence[1] = 5, m.poseSequence[2] = -1;
    m.frictionT = 3276, m.frictionD = 3276, m.gravity = 13107, m.fallLimit = 288358, m.moveT = 1966;
    m.turnAt = 150, m.walkAt = 300, m.walkAccel = 6553, m.walkMax = 163840, m.stopAt = 150;
    m.startX = 5760, m.startY = 512;
    m.soundNames = soundNames, m.soundCopies = soundCopies, m.soundCount = 2;
    // Fill every slot first; the two real actions must be assigned after this loop or it would
    // wipe them.
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss047>, m.actions[1] = opWalk<boss047>;
    m.ops = BossOps{opAct<boss047>,      opAnimate<boss047>, opMove<boss047>, opAnimatePose<boss047>,
                    emptyStep,           emptyStep,          emptyStep,       emptyStep,
                    opDrawBody<boss047>, emptyDraw,          emptyDraw};
    m.setPose = opSetPose<boss047>;
    return m;
}();
