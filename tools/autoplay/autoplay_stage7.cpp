// Frostglass Peaks for the autoplay. The climb is a shaft of one-way planks three rows apart: a
// plan is worth the height it ends at (four times over) and then how far right, so the hero
// climbs against the shaft's right wall and at the top walks right onto the ledge. Height above
// the ledge counts for nothing, or a plan still in the air at its end would beat one standing there.
//
// The ice swordsman is hurt only by a homing chain's head, and a chain starts where a reflected
// bullet was; his own harmless bullets start at his centre (after every slash and throw), so the
// hero stands on his spot and keeps the reflect field up. A slash hurts a body that reaches right
// of his x when he faces left and left of it when he faces right, so his spot is his x exactly;
// when a wall keeps the hero off it, the hero waits 64 pixels to his right, out of every slash's
// reach and of the distance that starts one.
#include "tools/autoplay/autoplay_stage7.h"

#include "bosses/boss.h"
#include "objects/player.h"
#include "shell/input.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

namespace {

constexpr int32_t clearOfSlashes = 64; // pixels right of the boss's x where no slash reaches
constexpr int32_t fieldReach = 96; // pixels between the two corners within which the field goes up
constexpr int32_t summitX = 24000; // right of this the hero is in the summit arena
constexpr int32_t ledgeY = 4672;   // the hero standing on the ledge: no height counts above it

// The pad's sideways bits that bring the hero's x to the middle of pixel tx: a wanted speed of a
// quarter of the gap a frame (at most a walk), and a key only while the speed is off it by more
// than a sixteenth of a pixel, so that the hero comes to rest on the very pixel.
uint32_t steerTo(int32_t tx) {
    int32_t want = ((tx << 16) + 0x8000 - player.x) / 4; // 16.16 pixels a frame
    if (want > 0x40000) want = 0x40000;
    if (want < -0x40000) want = -0x40000;
    if (player.vx < want - 0x1000) return PAD_RIGHT;
    if (player.vx > want + 0x1000) return PAD_LEFT;
    return 0;
}

} // namespace

bool autoplayStage7Word(uint32_t lastWord, uint32_t* word) {
    if (stageNo != 7) return false;
    const Boss* b = bossOf(52);
    if (b == nullptr || !(b->flags & BossFighting)) return false;
    const int32_t bx = b->x >> 16, by = b->y >> 16;
    // His spot, unless a wall keeps the hero's body off it: then out of his reach on his right.
    const bool walled = tileAttr[tileAt64(bx + 22, by + 32) & 127] & TileSolid;
    uint32_t w = steerTo(walled ? bx + clearOfSlashes : bx);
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
