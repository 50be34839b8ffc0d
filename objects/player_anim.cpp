// The player's animation table and the choice of sequence from its state.
#include "objects/player.h"

#include "shell/input.h"

namespace {

// Turns the player's state into a sequence number and plays that sequence as a loop of timed
// cells. playerAnimate and playerAnimateTalk start from sequence 0 and let later tests overwrite
// the choice, so the order of their tests is the order of priority. setAnimation then restarts
// player.anim if the number has changed, and stepAnimation spends one frame of it. The result is 1
// on the call in which the sequence wraps to its first cell, otherwise 0.
constexpr uint16_t End = 0xFFFF;

// (cell, frames) pairs, each sequence ended by End.
constexpr uint16_t seq0[] = {0, 90, 1, 30, 2, 45, 3, 15, End, 0};
constexpr uint16_t seq1[] = {4, 15, 5, 15, 6, 15, 7, 15, 8, 15, 9, 15, 10, 15, 11, 15, End, 0};
constexpr uint16_t seq2[] = {12, 5, 13, 5, 14, 5, 15, 5, End, 0};
constexpr uint16_t seq3[] = {16, 20, 17, 20, End, 0};
constexpr uint16_t seq4[] = {18, 10, 19, 10, End, 0};
constexpr uint16_t seq5[] = {20, 10, 21, 10, End, 0};
constexpr uint16_t seq6[] = {22, 20, 23, 20, End, 0};
constexpr uint16_t seq7[] = {24, 10, 25, 10, 26, 10, 27, 10, End, 0};
constexpr uint16_t seq8[] = {28, 10, 29, 10, 30, 10, 31, 10, End, 0};
constexpr uint16_t seq9[] = {32, 10, 33, 10, 34, 10, 35, 10, End, 0};
constexpr uint16_t seq10[] = {36, 1, End, 0};
constexpr uint16_t seq11[] = {37, 10, 38, 8, 39, 6, End, 0};
constexpr uint16_t seq12[] = {40, 6, 41, 6, 42, 6, 43, 6, End, 0};
constexpr uint16_t seq13[] = {44, 10, 45, 10, End, 0};
constexpr uint16_t seq14[] = {46, 10, 47, 10, End, 0};
constexpr uint16_t seq15[] = {48, 5, 49, 5, 50, 5, 51, 5, End, 0};
constexpr uint16_t seq16[] = {52, 5, 53, 5, 54, 5, 55, 5, End, 0};
constexpr uint16_t seq17[] = {56, 10, 57, 10, 58, 10, 59, 10, 60, 10, 61, 10, 62, 10, 63, 10,
                              64, 10, 65, 10, 66, 10, 67, 10, 68, 10, 69, 10, 70, 10, 71, 10, End, 0};
constexpr uint16_t seq18[] = {72, 20, 73, 20, End, 0};
constexpr uint16_t seq19[] = {74, 20, 75, 20, End, 0};
constexpr uint16_t seq20[] = {76, 20, 77, 20, End, 0};
constexpr uint16_t seq21[] = {78, 20, 79, 20, End, 0};
constexpr uint16_t seq22[] = {71, 20, 69, 15, 67, 15, 65, 10, 63, 10, 61, 10, 59, 10, 58, 10, 57, 5, 56, 25, End, 0};

constexpr const uint16_t* sequences[PlayerSequenceCount] = {
    seq0,  seq1,  seq2,  seq3,  seq4,  seq5,  seq6,  seq7,  seq8,  seq9,  seq10, seq11,
    seq12, seq13, seq14, seq15, seq16, seq17, seq18, seq19, seq20, seq21, seq22,
};

// On the ground, 24 or more stun frames hold the single cell of sequence 10. Below that sequence
// 11 plays, whose 10 + 8 + 6 frames add up to the same 24.
int stunSequence(bool airborne) {
    if (airborne) return player.stunFrames < 24 ? 12 : 9;
    return player.stunFrames < 24 ? 11 : 10;
}

} // namespace

const uint16_t* playerSequence(int seq) {
    return seq >= 0 && seq < PlayerSequenceCount ? sequences[seq] : sequences[0];
}

void setAnimation(PlayerAnim* anim, int seq) {
    // Restarting an unchanged sequence on each call would hold it at its first pair.
    if (anim->sequence == seq) return;
    const uint16_t* pairs = playerSequence(seq);
    anim->sequence = seq;
    anim->index = 0;
    anim->frame = pairs[0];
    anim->framesLeft = pairs[1];
}

int stepAnimation(PlayerAnim* anim) {
    int looped = 0;
    // Tested before the decrement, so a pair of n frames is shown for n calls: with 5, five calls
    // bring framesLeft to 0 and the sixth moves on.
    if (anim->framesLeft <= 0) {
        const uint16_t* pairs = playerSequence(anim->sequence);
        anim->index++;
        // index counts pairs, hence the doubling. Sequence 10 has one pair, so index 1 already
        // meets End and goes back to 0.
        if (pairs[anim->index * 2] == End) {
            anim->index = 0;
            looped = 1;
        }
        anim->frame = pairs[anim->index * 2];
        anim->framesLeft = pairs[anim->index * 2 + 1];
    }
    anim->framesLeft--;
    return looped;
}

int playerAnimate() {
    const bool airborne = playerAirborne();
    int seq = 0;
    if (player.vx != 0) seq = (padHeld & 0x40) ? 2 : 1;
    if (airborne) {
        seq = player.vy < 0 ? 3 : 6;
        if (player.jumpCooldown > 0) {
            // Jump3 is tested first and so wins when both bits are set; with neither, the rise or
            // fall choice stands.
            if (player.state & Jump3) seq = 5;
            else if (player.state & Jump2) seq = 4;
        }
    }
    if (player.reflectTimer > 0) seq = airborne ? 8 : 7;
    if (player.callCooldown > 0) seq = airborne ? 16 : 15;
    if (player.stunFrames > 0) seq = stunSequence(airborne);
    if (player.entranceDelay > 0) seq = 17;
    setAnimation(&player.anim, seq);
    return stepAnimation(&player.anim);
}

int playerAnimateTalk() {
    const bool airborne = playerAirborne();
    int seq = 0;
    if (player.talkPoseFrames > 0) {
        // The pose timer runs down even when the airborne or stun tests below replace the pose.
        player.talkPoseFrames--;
        // Pose 4 is the entrance played backwards: the hero leaving.
        seq = player.talkPose >= 1 && player.talkPose <= 4 ? 18 + player.talkPose : 18;
    }
    if (airborne) seq = player.vy < 0 ? 3 : 6;
    if (player.stunFrames > 0) seq = stunSequence(airborne);
    setAnimation(&player.anim, seq);
    return stepAnimation(&player.anim);
}
