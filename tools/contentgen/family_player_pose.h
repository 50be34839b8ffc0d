// The hero's poses: the joint angles and extras from which tools/contentgen/family_player_body.cpp
// draws each of the 80 cells of 2/action/player/player.gif.
#pragma once

enum Face { FaceCalm, FaceBlink, FaceHurt, FaceShout, FaceHappy, FaceFirm };
enum Extra { ExtraNone, ExtraReflect, ExtraCall, ExtraWing, ExtraSpeed, ExtraStars };

// Angles in degrees. Limbs: 0 hangs straight down, positive swings forward (+x). Bends: the
// knee folds the shin backward, the elbow folds the forearm forward.
struct Pose {
    double hipX = 31, hipY = 40;
    double lean = 0; // torso, positive forward
    double headTilt = 0;
    double armBack = -10, elbowBack = 20, armFront = 10, elbowFront = 20;
    double thighBack = -4, kneeBack = 4, thighFront = 4, kneeFront = 4;
    double spin = 0;     // whole body, positive turns forward (clockwise facing right)
    double pivotY = 33;  // the row the spin turns about
    double scarfFlow = 20; // the tail's angle from hanging down toward the back
    double scarfWave = 0;
    Face face = FaceCalm;
    Extra extra = ExtraNone;
    double extraAmount = 1;
    double frontHandOpen = 0; // 1: palm out (reflect, wave)
    double reveal = 1;        // entrance: the part of the body shown, from the feet up
    double beam = 0;          // entrance: the beam of light's strength
};

// The pose of body cell c (0 … 79, facing right).
Pose playerCellPose(int c);
