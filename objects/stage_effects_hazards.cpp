// The two hazards: meteors that shatter on the ground, and traps that close on the player.
#include <cstdint>

#include "combat/enemies.h"
#include "combat/lasers.h"
#include "graphics/blit_blend.h"
#include "graphics/blit_rotate.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "objects/stage_effects.h"
#include "objects/stage_effects_internal.h"
#include "shell/game_random.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

// Spawns, moves, collides and draws the two hazards, each kept in its own list. A spawn mask of
// 2^n − 1 lets one hazard appear every 2^n frames of effectClock: 512 down to 64 for meteors, 1024
// down to 256 for traps. Both motion functions may push new records at the front of the list they
// are walking, so those first move on the next call. Positions are map coordinates, and the draw
// functions subtract the camera.
int32_t meteorSpawnMask() {
    static const int32_t masks[4] = {511, 255, 127, 63};
    return masks[difficulty & 3];
}

int32_t trapSpawnMask() {
    static const int32_t masks[4] = {1023, 511, 255, 255};
    return masks[difficulty & 3];
}

void meteorSpawn() {
    if ((stageEventFlags & 0x100) == 0 || (effectClock & meteorSpawnMask()) != 0) return;
    // One random draw sets both velocities. For a value of 0 … 32767, v lies between −0.5 and 0.5
    // pixel a frame, so vx is −1.5 … −0.5 and the meteor always drifts left.
    int32_t v = (int32_t)((gameRandomNext() / 32768.0 - 0.5) * 65536.0);
    Meteor m{};
    m.x = (cameraX + 740) * 65536;
    m.y = (cameraY + (gameRandomNext() & 511)) * 65536;
    m.vx = v - 0x10000;
    m.vy = v;
    m.scale = 0x4000;
    m.angle = gameRandomNext() & 511;
    listPushFront(&meteorList, m);
}

namespace {

// A meteor whose centre enters a solid tile bursts into four fragments flying apart.
void shatter(Meteor* m) {
    // vx = −1.25 and vy = −0.25 give s = −1.5: one fragment along each axis direction, all at 1.5
    // pixels a frame.
    int32_t s = m->vx + m->vy;
    const int32_t velocities[4][2] = {{s, 0}, {-s, 0}, {0, s}, {0, -s}};
    for (const auto& v : velocities)
        listPushFront(&meteorList, Meteor{m->x, m->y, v[0], v[1], 0x2000, m->angle, 1});
    m->x = m->y = 0;
    playEnemySound(EnemySoundDeath0 + 1); // the enemies' second death sound, two copies
}

bool meteorGone(const Meteor* m) {
    // The unsigned cast folds both horizontal limits into one test: 301 pixels left of the camera
    // gives −1, which wraps to a huge value. Kept are −300 … 940 across.
    uint32_t across = (uint32_t)((m->x >> 16) - cameraX + 300);
    int32_t down = (m->y >> 16) - cameraY;
    return across > 1240 || down < -300 || down > 780;
}

} // namespace

void meteorMotion() {
    for (ObjectNode* n = meteorList.first(); n;) {
        Meteor* m = listPayload<Meteor>(n);
        m->x += m->vx;
        m->y += m->vy;
        // Fragments skip the ground test: they are born inside the solid tile and would burst
        // again at once.
        if (m->fragment == 0 && (tileAttr[tileAt(m->x >> 16, m->y >> 16)] & TileSolid)) shatter(m);
        n = meteorGone(m) ? listNodeUnlink(n) : n->next;
    }
}

void meteorHits() {
    if (player.invincibleFrames != 0) return;
    int32_t px = player.x >> 16, py = player.y >> 16;
    for (ObjectNode* n = meteorList.first(); n; n = n->next) {
        const Meteor* m = listPayload<Meteor>(n);
        int32_t mx = m->x >> 16, my = m->y >> 16;
        // An 8-pixel square around the meteor's centre, whatever its scale, against a player box
        // of 16 × 80. Touching edges miss: with px = 100, mx hits from 121 to 143.
        if (px + 24 < mx + 4 && px + 40 > mx - 4 && py - 8 < my + 4 && py + 72 > my - 4) {
            damagePlayer(1, player.score & 1, player.score & 7, 60, 600);
            if (player.dam0 != nullptr) soundRestart(player.dam0);
        }
    }
}

void meteorsDraw(uint16_t* bits, int32_t pitch) {
    uint16_t* src;
    int srcPitch;
    if (meteorList.first() == nullptr || !surfaceLock(meteorPicture, &src, &srcPitch)) return;
    for (ObjectNode* n = meteorList.first(); n; n = n->next) {
        const Meteor* m = listPayload<Meteor>(n);
        blitRotateScale(bits, pitch, (m->x >> 16) - cameraX, (m->y >> 16) - cameraY, src, srcPitch, 0, 0, 256,
                        m->scale, m->angle);
    }
    surfaceUnlock(meteorPicture);
}

namespace {

// Where a trap appears around the player's centre and how it closes in, by direction.
struct TrapPlacement {
    int32_t offsetX, offsetY; // pixels from the centre
    int32_t vx, vy;           // 16.16
};
// Entries 2k and 2k + 1 are opposites, so trapsDraw can use one picture for both. Each velocity
// covers the 128 pixels to the centre in 256 frames.
const TrapPlacement trapPlacements[8] = {
    {0, -128, 0, 0x8000},         {0, 128, 0, -0x8000},         {-128, 0, 0x8000, 0},
    {128, 0, -0x8000, 0},         {-128, -128, 0x8000, 0x8000}, {128, 128, -0x8000, -0x8000},
    {-128, 128, 0x8000, -0x8000}, {128, -128, -0x8000, 0x8000},
};

} // namespace

void trapSpawn() {
    if ((stageEventFlags & 0x1000) == 0 || (effectClock & trapSpawnMask()) != 0) return;
    int32_t d = gameRandomNext() & 7;
    const TrapPlacement& p = trapPlacements[d];
    int32_t cx = (player.x >> 16) + 32, cy = (player.y >> 16) + 32;
    listPushFront(&trapList,
                  Trap{(cx + p.offsetX) * 65536, (cy + p.offsetY) * 65536, p.vx, p.vy, 0, d, 0, 0});
    playLaserSound(LaserSoundLong); // three copies, loaded with the lasers
}

void trapMotion() {
    for (ObjectNode* n = trapList.first(); n;) {
        Trap* t = listPayload<Trap>(n);
        t->age += 1;
        if (t->moving) {
            t->x += t->vx;
            t->y += t->vy;
        } else if (t->age % 16 == 0) {
            // The placed trap stays put and sends out a moving copy every 16 frames. The copy
            // inherits age and strength, so the whole group fades at about the same time.
            Trap copy = *t;
            copy.moving = 1;
            listPushFront(&trapList, copy);
        }
        // The placed trap gains 546 a frame up to 196560 at age 360, about 3.0, then loses a net
        // 1638 a frame. It reaches 0 at age 480 and is unlinked at 481.
        t->strength += 546;
        if (t->age > 360) t->strength -= 546 + 1638;
        n = t->strength < 0 ? listNodeUnlink(n) : n->next;
    }
}

// A grown trap strips the player down to 2 of everything, through invincibility, on every frame
// of contact.
void trapHits() {
    int32_t cx = (player.x >> 16) + 32, cy = (player.y >> 16) + 32;
    for (ObjectNode* n = trapList.first(); n; n = n->next) {
        const Trap* t = listPayload<Trap>(n);
        // A placed trap passes 1.0 at age 121 (121 × 546 = 66066), which leaves the player 120
        // frames to get away.
        if (t->strength <= 0x10000) continue;
        int32_t tx = t->x >> 16, ty = t->y >> 16;
        if (tx - 8 < cx + 8 && tx + 8 > cx - 8 && ty - 8 < cy + 40 && ty + 8 > cy - 40) {
            player.hp = 2;
            player.score = 2;
            player.itemValue = 2;
            player.grazeCount = 2;
        }
    }
}

void trapsDraw(uint16_t* bits, int32_t pitch) {
    // The placed seal by direction pair, then the 64×64 shards that fly in.
    static const int32_t cells[4][4] = {
        {0, 0, 128, 64}, {0, 64, 32, 128}, {32, 64, 96, 128}, {128, 64, 96, 128}};
    uint16_t* src;
    int srcPitch;
    if (trapList.first() == nullptr || !surfaceLock(trapPicture, &src, &srcPitch)) return;
    for (ObjectNode* n = trapList.first(); n; n = n->next) {
        const Trap* t = listPayload<Trap>(n);
        int32_t x = (t->x >> 16) - cameraX, y = (t->y >> 16) - cameraY, pair = (t->direction >> 1) & 3;
        if (t->moving)
            blitAlphaKeyedCentred(bits, pitch, x, y, 64, 64, src, srcPitch, 64 * pair, 192, t->strength);
        else
            blitAlphaKeyedCentred(bits, pitch, x, y, cells[pair][2], cells[pair][3], src, srcPitch,
                                  cells[pair][0], cells[pair][1], t->strength);
    }
    surfaceUnlock(trapPicture);
}
