// The autoplay's fight with Goldwin Purse. The banker's body does not hurt, only his money does,
// and he is hurt only by a homing chain's head near his centre; a chain starts where a reflected
// bullet was. His own harmless bullets start at his centre (the turn phase at Easy, a wall jump at
// Normal, a close throw at Hard and Impossible), so the hero stands on his spot and keeps the
// reflect field up: each new bullet is turned into a chain at once, right on him.
//
// The spot is his x plus a few pixels: there neither a coin thrown from his hand (it starts at
// his x + 16 and hurts a hero standing left of his x) nor his three coin piles (left of his x − 8,
// or right of his x + 8) reach the hero.
#include "tools/autoplay/autoplay_stage2.h"

#include "bosses/boss.h"
#include "objects/player.h"
#include "shell/input.h"
#include "stage/stage_globals.h"

namespace {

constexpr int32_t spotOffset = 4;  // pixels right of the boss's x
constexpr int32_t fieldReach = 96; // pixels between the two centres within which the field goes up

// The pad's sideways bits that bring the hero's x to tx: a wanted speed proportional to the
// distance (at most a walk), and a key only while the speed is off it by more than a step.
uint32_t steerTo(int32_t tx) {
    const int32_t x = player.x >> 16;
    int32_t want = (tx - x) * 0x2800; // 16.16 pixels a frame
    if (want > 0x40000) want = 0x40000;
    if (want < -0x40000) want = -0x40000;
    if (player.vx < want - 0x4000) return PAD_RIGHT;
    if (player.vx > want + 0x4000) return PAD_LEFT;
    return 0;
}

} // namespace

bool autoplayStage2Word(uint32_t lastWord, uint32_t* word) {
    if (stageNo != 2) return false;
    const Boss* b = bossOf(49);
    if (b == nullptr || !(b->flags & BossFighting)) return false;
    const int32_t bx = b->x >> 16, by = b->y >> 16;
    uint32_t w = steerTo(bx + spotOffset);
    const int32_t dx = bx - (player.x >> 16), dy = by - (player.y >> 16);
    const bool near = dx < fieldReach && dx > -fieldReach && dy < fieldReach && dy > -fieldReach;
    if (near && player.reflectTimer == 0 && !(lastWord & PAD_X)) w |= PAD_X;
    *word = w;
    return true;
}
