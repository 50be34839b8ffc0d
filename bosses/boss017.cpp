// Boss 017 of stage 3, the changer: it wanders and poses, is pushed along by its talk, and while
// it is changed its body shows in grey.
#include "bosses/boss_module.h"

// Sets up boss017 from the shared steps plus a small sound handler. Its projectile, effect and
// contact slots are empty, and the grey body comes from bossDrawBody when BossAltDraw is set.
extern BossModule boss017;

namespace {

constexpr uint32_t E = BossSequenceEnd;
const uint32_t s0[] = {0, 40, 1, 40, 2, 40, 3, 40, E, 0}, s1[] = {4, 24, 5, 24, 6, 24, 7, 24, E, 0},
               s2[] = {8, 26, 9, 26, E, 0}, s3[] = {10, 26, 11, 26, E, 0}, s4[] = {12, 40, 13, 40, E, 0},
               s5[] = {14, 20, 15, 20, E, 0}, s6[] = {16, 24, 17, 24, E, 0};
const uint32_t* const sequences[] = {s0, s1, s2, s3, s4, s5, s6};
const char* const soundNames[] = {"change", "gun"};
const int32_t soundCopies[] = {1, 1};

void playSound(int32_t k) {
    if (k == 0 && moduleBoss(boss017)) bossSound(boss017, 0);
}

} // namespace

BossModule boss017 = [] {
    BossModule m{};
    m.number = 17;
    m.sequences = sequences;
    m.sequenceCount = 7;
    // Left-facing cells start at 24, so cell 17 becomes 41: column 1, row 5, both counted from 0.
    m.leftOffset = 24;
    m.poseSequence[0] = 4, m.poseSequence[1] = 5, m.poseSequence[2] = 6;
    m.frictionT = 25559, m.frictionD = 9830, m.gravity = 13107, m.fallLimit = 242483, m.moveT = 25559;
    // walkAccel has to exceed frictionT, or friction would zero a standing start on each frame.
    // Here 26214 passes 25559, friction leaves 16384, and the speed grows by a quarter pixel a
    // frame up to the cap.
    m.turnAt = 150, m.walkAt = 300, m.walkAccel = 26214, m.walkMax = 262144, m.stopAt = 150;
    m.startX = 1024, m.startY = 384;
    m.soundNames = soundNames, m.soundCopies = soundCopies, m.soundCount = 2;
    for (auto& a : m.actions)
        a = emptyAction;
    m.actions[0] = opIdle<boss017>, m.actions[1] = opWalk<boss017>;
    m.ops = BossOps{opAct<boss017>,      opAnimate<boss017>, opMove<boss017>, opAnimatePose<boss017>,
                    emptyStep,           emptyStep,          emptyStep,       emptyStep,
                    opDrawBody<boss017>, emptyDraw,          emptyDraw};
    m.setPose = opSetPose<boss017>;
    m.playSound = playSound;
    m.hasBossY = true;
    return m;
}();
