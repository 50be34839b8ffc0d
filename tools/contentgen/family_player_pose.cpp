// The poses of the hero's 80 cells: idle, walk, run, the three jumps, falling, the reflect move,
// being thrown back and getting up, victory, waving, the item call, the entrance and the talk
// poses, each a set of joint angles for the skeleton that draws the cells.
#include <cmath>

#include "tools/contentgen/family_player_pose.h"

namespace {

// Turns a cell number into a full set of joint angles. playerCellPose finds the move a cell
// belongs to, subtracts that move's first cell and calls the move's builder with the remaining
// frame index. A builder starts from the Pose defaults or from another builder's result,
// overwrites what differs and returns the pose by value. No state is kept between calls, so cells
// can be built in any order, but rising, somersault, idle and wave are also starting points for
// other moves, so an edit there can change those too.
const double pi = 3.14159265358979323846;

Pose idle(int i) {
    Pose p;
    // Breath runs 0, 0.6, 1, 0.6 over the four frames, so the loop closes without a jump. A larger
    // hipY is lower on the cell: at the peak the body sinks half a row, to 40.5.
    const double breath = (i == 1 || i == 3) ? 0.6 : (i == 2 ? 1.0 : 0);
    p.hipY = 40 + breath * 0.5;
    p.armBack = -8 - breath * 3;
    p.armFront = 8 + breath * 3;
    p.headTilt = breath * 3;
    p.face = i == 3 ? FaceBlink : FaceCalm;
    p.scarfFlow = 12 + breath * 6;
    p.scarfWave = i * 1.3;
    return p;
}

Pose walk(int i) {
    Pose p;
    // One stride is a full sine period in eight steps of 45 degrees; a frame 8 would equal frame
    // 0, which keeps the loop seamless.
    const double t = i / 8.0 * 2 * pi;
    const double swing = std::sin(t);
    p.thighFront = 24 * swing;
    p.thighBack = -24 * swing;
    // Only the leg that is behind bends its knee beyond 6. At i 2 swing is 1: the front thigh is
    // at 24 with its knee at 6, the back thigh at -24 with its knee at 32.
    p.kneeFront = 6 + (swing < 0 ? -swing * 26 : 0);
    p.kneeBack = 6 + (swing > 0 ? swing * 26 : 0);
    p.armFront = -22 * swing;
    p.armBack = 22 * swing;
    p.elbowFront = p.elbowBack = 24;
    p.hipY = 39.5 + std::abs(std::cos(t)) * -0.8 + 0.8;
    p.lean = 4;
    p.scarfFlow = 30 + 6 * std::cos(t);
    p.scarfWave = t;
    return p;
}

Pose run(int i) {
    Pose p;
    // The four frames are 90 degrees apart. Without the 0.6 offset, frames 0 and 2 would both have
    // a swing of zero and so the same legs; with it the swings are about 0.56, 0.83, -0.56 and
    // -0.83.
    const double t = i / 4.0 * 2 * pi + 0.6;
    const double swing = std::sin(t);
    p.lean = 16;
    p.thighFront = 10 + 42 * swing;
    p.thighBack = 10 - 42 * swing;
    // Past the threshold the knee gains 20 degrees at once, then up to 70 more at full back swing.
    // At i 3 the front knee is near 94.
    p.kneeFront = 14 + (swing < 0.2 ? 70 * (0.2 - swing) / 1.2 + 20 : 0);
    p.kneeBack = 14 + (swing > -0.2 ? 70 * (swing + 0.2) / 1.2 + 20 : 0);
    p.armFront = -45 * swing + 10;
    p.armBack = 45 * swing + 10;
    p.elbowFront = p.elbowBack = 70;
    p.hipY = 39 + std::abs(std::cos(t)) * 1.5;
    p.scarfFlow = 80;
    p.scarfWave = t * 2;
    p.extra = ExtraSpeed;
    return p;
}

Pose rising(int i) {
    Pose p;
    p.hipY = 39;
    p.thighFront = 50;
    p.kneeFront = 80;
    p.thighBack = -6;
    p.kneeBack = 18;
    p.armFront = 150 + i * 10;
    p.elbowFront = 10;
    p.armBack = -40;
    p.elbowBack = 30;
    p.lean = 4;
    p.scarfFlow = 10 - i * 6;
    p.scarfWave = i * 2;
    return p;
}

Pose somersault(int i) {
    Pose p;
    p.hipY = 36;
    p.thighFront = p.thighBack = 95;
    p.kneeFront = p.kneeBack = 140;
    p.armFront = 70;
    p.elbowFront = 60;
    p.armBack = 60;
    p.elbowBack = 60;
    p.lean = 30;
    p.headTilt = 20;
    p.spin = i == 0 ? 150 : 300;
    p.pivotY = 30;
    p.scarfFlow = 100;
    p.scarfWave = i * 2.5;
    return p;
}

Pose starLeap(int i) {
    Pose p;
    p.hipY = 38;
    p.armFront = 130 + i * 8;
    p.armBack = -130 - i * 8;
    p.elbowFront = p.elbowBack = 0;
    p.thighFront = 30;
    p.kneeFront = 10;
    p.thighBack = -30;
    p.kneeBack = 10;
    p.headTilt = -10;
    p.face = FaceShout;
    p.extra = ExtraWing;
    p.extraAmount = i == 0 ? 0.85 : 1.05;
    p.scarfFlow = 0;
    p.scarfWave = i * 2;
    return p;
}

Pose falling(int i) {
    Pose p;
    p.hipY = 38;
    p.armFront = 120 + i * 15;
    p.armBack = -110 - i * 15;
    p.elbowFront = p.elbowBack = 20;
    p.thighFront = 18;
    p.kneeFront = 30;
    p.thighBack = -10;
    p.kneeBack = 6;
    p.scarfFlow = 160 - i * 10;
    p.scarfWave = i * 2;
    return p;
}

Pose reflect(int i, bool air) {
    Pose p = air ? rising(0) : Pose();
    if (!air) {
        p.thighFront = 26;
        p.kneeFront = 20;
        p.thighBack = -22;
        p.kneeBack = 10;
        p.hipY = 41;
    } else {
        p.hipY = 38;
        p.thighFront = 40;
        p.kneeFront = 70;
        p.thighBack = -10;
        p.kneeBack = 40;
    }
    // These tables are indexed by frame, so i must stay within 0 to 3. Frame 1 is the strike, with
    // the arm at 95, a straight elbow and the full effect; frame 0 winds up and frames 2 and 3
    // ease off.
    static const double reach[4] = {20, 95, 88, 60};
    static const double bend[4] = {90, 0, 8, 40};
    static const double amount[4] = {0.3, 1.0, 0.75, 0.4};
    p.armFront = reach[i];
    p.elbowFront = bend[i];
    p.armBack = -40 - i * 5;
    p.elbowBack = 30;
    p.lean = i == 0 ? -6 : 8;
    p.face = i == 1 ? FaceShout : FaceFirm;
    p.frontHandOpen = i >= 1 ? 1 : 0;
    p.extra = ExtraReflect;
    p.extraAmount = amount[i];
    p.scarfFlow = 40 + i * 15;
    p.scarfWave = i * 1.7;
    return p;
}

Pose thrownAir(int i) {
    Pose p;
    p.hipY = 38;
    p.lean = -30;
    p.headTilt = -20;
    // The low bit of i alternates two limb positions, a flailing laid over the steady backward
    // spin of 14 degrees a frame: the arms go from 140 and 160 to 165 and 135.
    p.armFront = 140 + (i & 1) * 25;
    p.elbowFront = 30;
    p.armBack = 160 - (i & 1) * 25;
    p.elbowBack = 30;
    p.thighFront = 50;
    p.kneeFront = 50 + (i & 1) * 20;
    p.thighBack = 20;
    p.kneeBack = 20;
    p.spin = -i * 14;
    p.face = FaceHurt;
    p.scarfFlow = -40;
    p.scarfWave = i * 2;
    return p;
}

Pose thrownGround() {
    Pose p;
    p.hipY = 45;
    p.lean = -24;
    p.headTilt = -15;
    p.thighFront = 70;
    p.kneeFront = 100;
    p.thighBack = -30;
    p.kneeBack = 60;
    p.armFront = 60;
    p.elbowFront = 40;
    p.armBack = -70;
    p.elbowBack = -20;
    p.face = FaceHurt;
    p.scarfFlow = -60;
    return p;
}

Pose gettingUp(int i) {
    Pose p;
    static const double hip[3] = {47, 44, 41};
    p.hipY = hip[i];
    p.lean = 30 - i * 12;
    p.thighFront = 80 - i * 25;
    p.kneeFront = 120 - i * 40;
    p.thighBack = -10;
    p.kneeBack = 90 - i * 30;
    p.armFront = 40 - i * 10;
    p.elbowFront = 20;
    p.armBack = -20;
    p.elbowBack = 20;
    p.face = i == 0 ? FaceHurt : FaceFirm;
    p.extra = i == 0 ? ExtraStars : ExtraNone;
    p.extraAmount = 0.5;
    p.scarfFlow = 10;
    return p;
}

Pose rightingAir(int i) {
    Pose p = somersault(0);
    p.spin = -90 * (3 - i) * 1.0 + (i == 3 ? 0 : 0);
    if (i == 3) {
        // Replacing the whole pose also drops the tuck and the spin, which went -270, -180, -90
        // before, so the last frame is upright. The scarf lines must stay after this, or the
        // replacement would undo them.
        p = rising(1);
        p.face = FaceFirm;
    }
    p.scarfFlow = 60;
    p.scarfWave = i * 1.5;
    return p;
}

Pose victory(int i) {
    Pose p;
    p.armFront = 165;
    p.elbowFront = 0;
    p.armBack = -30;
    p.elbowBack = 40;
    p.hipY = 40 - i;
    p.face = FaceHappy;
    p.thighFront = 10;
    p.thighBack = -10;
    p.scarfFlow = 30 + i * 10;
    p.scarfWave = i * 2;
    p.extra = i == 1 ? ExtraCall : ExtraNone;
    p.extraAmount = 0.6;
    return p;
}

Pose wave(int i) {
    Pose p;
    p.armFront = 140 + i * 25;
    p.elbowFront = -30 + i * 40;
    p.frontHandOpen = 1;
    p.face = FaceHappy;
    p.scarfWave = i * 2;
    return p;
}

Pose itemCall(int i, bool air) {
    // In the air rising(1) still supplies the legs, hip, lean, back elbow and scarf flow; what is
    // set below is the same for both cases.
    Pose p = air ? rising(1) : Pose();
    static const double raise[4] = {120, 170, 175, 160};
    p.armFront = raise[i];
    p.elbowFront = i == 0 ? 30 : 0;
    p.armBack = -20;
    p.face = i == 0 ? FaceCalm : FaceShout;
    p.extra = ExtraCall;
    p.extraAmount = 0.4 + 0.2 * i;
    p.headTilt = -12;
    p.scarfWave = i * 1.6;
    return p;
}

Pose talk(int i) {
    Pose p;
    // Eight frames pair up into four expressions of two beats: i 5 is pose 2, beat 1, the laugh
    // leaning -2 instead of -6.
    const int pose = i / 2, beat = i & 1;
    p.scarfWave = i;
    switch (pose) {
    case 0: // speaking with an open hand
        p.armFront = 55 + beat * 10;
        p.elbowFront = 50;
        p.frontHandOpen = 1;
        p.face = beat ? FaceShout : FaceCalm;
        break;
    case 1: // surprise
        p.armFront = 110;
        p.armBack = -110;
        p.elbowFront = p.elbowBack = 40;
        p.hipY = 40 - beat * 2;
        p.headTilt = -10;
        p.face = FaceShout;
        break;
    case 2: // laughing
        p.armFront = 20;
        p.elbowFront = 120;
        p.lean = -6 + beat * 4;
        p.face = FaceHappy;
        break;
    default: // resolve: fist raised to the chest
        p.armFront = 60;
        p.elbowFront = 110 + beat * 10;
        p.lean = 6;
        p.face = FaceFirm;
        p.scarfFlow = 50 + beat * 15;
        break;
    }
    return p;
}

// The entrance: the beam narrows in, the hero forms from the feet up, lands and stands.
Pose entrance(int i) {
    Pose p = idle(0);
    if (i < 4) {
        p.reveal = 0;
        p.beam = 0.25 + 0.25 * i;
    } else if (i < 11) {
        // Frames 4 to 10 raise reveal from 1/7 to 1 while the beam fades from 1.0 to 0.52. The
        // divisor must stay floating point, since integer division would give 0 until frame 10.
        p.reveal = (i - 3) / 7.0;
        p.beam = 1.0 - (i - 4) * 0.08;
        p.face = FaceBlink;
    } else if (i < 14) {
        p.beam = 0.3 - (i - 11) * 0.1;
        // The hip rises from 44 to 41.4 as the knees straighten, which absorbs the landing. Reveal
        // is not set here, as idle(0) leaves it at the default 1.
        p.hipY = 44 - (i - 11) * 1.3;
        p.thighFront = 40;
        p.kneeFront = 70 - (i - 11) * 20;
        p.thighBack = -20;
        p.kneeBack = 40 - (i - 11) * 10;
        p.lean = 16 - (i - 11) * 5;
        p.face = FaceFirm;
    } else {
        p = wave(i - 14);
        p.face = FaceHappy;
    }
    return p;
}

} // namespace

// Each test relies on the ones before it having failed, so the bounds must stay ascending, and a
// move that gains a frame shifts every later bound and offset. Cell 30 gives reflect(2, true). The
// subtraction is also what keeps the table indices in range.
Pose playerCellPose(int c) {
    Pose p;
    if (c < 4) p = idle(c);
    else if (c < 12) p = walk(c - 4);
    else if (c < 16) p = run(c - 12);
    else if (c < 18) p = rising(c - 16);
    else if (c < 20) p = somersault(c - 18);
    else if (c < 22) p = starLeap(c - 20);
    else if (c < 24) p = falling(c - 22);
    else if (c < 28) p = reflect(c - 24, false);
    else if (c < 32) p = reflect(c - 28, true);
    else if (c < 36) p = thrownAir(c - 32);
    else if (c < 37) p = thrownGround();
    else if (c < 40) p = gettingUp(c - 37);
    else if (c < 44) p = rightingAir(c - 40);
    else if (c < 46) p = victory(c - 44);
    else if (c < 48) p = wave(c - 46);
    else if (c < 52) p = itemCall(c - 48, false);
    else if (c < 56) p = itemCall(c - 52, true);
    else if (c < 72) p = entrance(c - 56);
    else p = talk(c - 72);
    return p;
}
