// Frostglass Peaks for the autoplay. The climb is a shaft of one-way planks three rows apart: a
// plan is worth the height it ends at (four times over) and then how far right, so the hero
// climbs against the shaft's right wall and at the top walks right onto the ledge. Height above
// the ledge counts for nothing, or a plan still in the air at its end would beat one standing there.
//
// The ice swordsman is hurt only by a homing chain's head, and a chain starts where a reflected
// bullet was; his own harmless bullets start at his centre (after every slash and throw), so the
// hero stands on his spot and keeps the reflect field up. On that spot (his x plus a few pixels)
// the body is clear of both of his slashes (left of his x + 48 when he faces right, right of his
// x + 16 when he faces left), and his shards fly off sideways from his corner.
#include "tools/autoplay/autoplay_stage7.h"

#include "bosses/boss.h"
#include "objects/player.h"
#include "shell/input.h"
#include "stage/stage_globals.h"

namespace {

constexpr int32_t spotOffset = 4;  // pixels right of the boss's x
constexpr int32_t fieldReach = 96; // pixels between the two corners within which the field goes up
constexpr int32_t summitX = 24000; // right of this the hero is in the summit arena
constexpr int32_t ledgeY = 4672;   // the hero standing on the ledge: no height counts above it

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

bool autoplayStage7Word(uint32_t lastWord, uint32_t* word) {
    if (stageNo != 7) return false;
    const Boss* b = bossOf(52);
    if (b == nullptr || !(b->flags & BossFighting)) return false;
    const int32_t bx = b->x >> 16, by = b->y >> 16;
    uint32_t w = steerTo(bx + spotOffset);
    const int32_t dx = bx - (player.x >> 16), dy = by - (player.y >> 16);
    const bool near = dx < fieldReach && dx > -fieldReach && dy < fieldReach && dy > -fieldReach;
    if (near && player.reflectTimer == 0 && !(lastWord & PAD_X)) w |= PAD_X;
    *word = w;
    return true;
}

int32_t stage7Progress(int32_t x, int32_t y) {
    if (x < summitX) return (64 * 200 - (y < ledgeY ? ledgeY : y)) * 4 + x;
    const Boss* b = bossOf(52);
    return 64 * 200 * 4 + summitX + (b != nullptr ? (100 - b->hp) * 100 : 0);
}
