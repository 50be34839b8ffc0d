// The boss framework: the steps every module shares, the active-boss list the stage drives and
// the accessors of the talk commands.
#include "bosses/boss.h"

#include <cstdio>

#include "bosses/boss_module.h"
#include "combat/bullets.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_grey.h"
#include "graphics/surface.h"
#include "objects/items.h"
#include "shell/game_random.h"
#include "stage/stage_globals.h"
#include "stage/talk.h"
#include "stage/tile_map.h"

// Drives one boss through a frame, taking constants, tables and optional hooks from its
// BossModule. In the action phase bossActStep runs the current action and bossPhysics then moves
// the body, so bossAnimateStep can choose pictures from the resulting speed and flags. Talks use
// bossMoveStep and bossAnimatePoseStep instead, which run no action. bossHitTest feeds back into
// the act step through waitTimer, action and hp.
ObjectList activeBosses;

Boss* moduleBoss(BossModule& m) {
    ObjectNode* n = m.bosses.first();
    return n ? listPayload<Boss>(n) : nullptr;
}

Boss* bossOf(int32_t n) {
    BossModule* m = bossModule(n);
    return m ? moduleBoss(*m) : nullptr;
}

// ---- animation ----

static const uint32_t* sequenceOf(BossModule& m, int seq) {
    if (seq < 0 || seq >= m.sequenceCount) seq = 0;
    return m.sequences[seq];
}

void bossSetAnimation(BossModule& m, Boss* b, int seq) {
    // Callers ask for a sequence on each frame; restarting an unchanged one would hold it on its
    // first cell.
    if (b->anim.sequence == seq) return;
    const uint32_t* s = sequenceOf(m, seq);
    b->anim.sequence = seq;
    b->anim.index = 0;
    b->anim.frame = (int32_t)s[0];
    b->anim.framesLeft = (int32_t)s[1];
}

// A sequence is pairs of cell and duration. With {0, 15, 1, 15, ...} cell 0 lasts 15 calls, and
// the 16th finds the counter at 0 and loads cell 1. Returns 1 on the call that wraps. Durations
// must be at least 1, since 0 would step to -1 and miss the test.
int bossStepAnimation(BossModule& m, Boss* b) {
    int looped = 0;
    if (b->anim.framesLeft == 0) {
        const uint32_t* s = sequenceOf(m, b->anim.sequence);
        b->anim.index++;
        if (s[2 * b->anim.index] == BossSequenceEnd) {
            b->anim.index = 0;
            looped = 1;
        }
        b->anim.frame = (int32_t)s[2 * b->anim.index];
        b->anim.framesLeft = (int32_t)s[2 * b->anim.index + 1];
    }
    b->anim.framesLeft--;
    return looped;
}

static int baseSequence(const Boss* b) {
    int seq = b->vx != 0 ? 1 : 0;
    if (b->flags & BossAirborne) seq = b->vy < 0 ? 2 : 3;
    return seq;
}

void bossAnimateStep(BossModule& m) {
    Boss* b = moduleBoss(m);
    if (!b) return;
    int seq = baseSequence(b);
    if (m.animateOverride) seq = m.animateOverride(b, seq);
    bossSetAnimation(m, b, seq);
    bossStepAnimation(m, b);
}

void bossAnimatePoseStep(BossModule& m) {
    Boss* b = moduleBoss(m);
    if (!b) return;
    int seq = baseSequence(b);
    // The timer runs down even when poseKind is out of range or its entry is negative; the
    // movement sequence then stays.
    if (b->poseTimer > 0) {
        b->poseTimer--;
        if (b->poseKind >= 0 && b->poseKind < 3 && m.poseSequence[b->poseKind] >= 0)
            seq = m.poseSequence[b->poseKind];
    }
    bossSetAnimation(m, b, seq);
    bossStepAnimation(m, b);
}

// ---- movement and the map ----

static void groundStep(BossModule& m, Boss* b) {
    int32_t x = b->x >> 16, y = b->y >> 16;
    // Probes just below the body at columns 10 and 52 are combined, so one foot on a tile is
    // enough.
    uint32_t attr = tileAttr[tileAt64(x + 10, y + 64) & 127] | tileAttr[tileAt64(x + 52, y + 64) & 127];
    if (b->vy > 0) {
        if (attr & TileSolid) {
            b->flags &= ~BossAirborne;
            b->vy = 0;
            if (m.onSolidLanding) m.onSolidLanding(b);
        } else if (attr & TileOneWay) {
            // Depth of the feet inside the tile: at y = 390, 454 & 63 is 6, so the boss is lifted
            // to 384. From 10 on it falls through, so fallLimit must stay under 10 pixels a frame
            // for landings to be caught.
            int32_t d = (y + 64) & 63;
            if (d < 10) {
                b->flags &= ~BossAirborne;
                b->vy = 0;
                b->y -= d << 16;
            }
        }
    } else if (b->vy == 0) {
        if (attr == 0) b->flags |= BossAirborne;
    }
}

void bossPhysics(BossModule& m, Boss* b, int32_t threshold, bool acting) {
    if (b->vx > threshold)
        b->vx -= m.frictionD;
    else if (b->vx < -threshold)
        b->vx += m.frictionD;
    else
        b->vx = 0;
    if (b->flags & BossAirborne) {
        b->vy += m.gravity;
        if (b->vy > m.fallLimit) b->vy = m.fallLimit;
    }
    if (acting && m.afterGravity) m.afterGravity(b);
    b->x += b->vx;
    b->y += b->vy;
    int32_t right = 64 * (int32_t)mapWidth - 64, bottom = 64 * (int32_t)mapHeight - 64;
    if ((b->x >> 16) > right)
        b->x = right << 16;
    else if ((b->x >> 16) < 1)
        b->x = 0;
    if ((b->y >> 16) > bottom)
        b->y = bottom << 16;
    else if ((b->y >> 16) < 1)
        b->y = 0;
    // The signs point from each corner into the body. groundStep comes afterwards because it needs
    // the corrected position.
    pushOutOfSolid(&b->x, &b->y, 10, 0, 1, 1);
    pushOutOfSolid(&b->x, &b->y, 52, 0, -1, 1);
    pushOutOfSolid(&b->x, &b->y, 10, 63, 1, -1);
    pushOutOfSolid(&b->x, &b->y, 52, 63, -1, -1);
    groundStep(m, b);
    if (m.afterMove) m.afterMove(b);
}

void bossActStep(BossModule& m) {
    Boss* b = moduleBoss(m);
    if (!b) return;
    if (!(b->flags & BossFrozen)) {
        // While waitTimer runs, neither the action nor actionTimer advances, but the physics below
        // still does, so a boss hit in the air keeps falling.
        if (b->waitTimer > 0) {
            b->waitTimer--;
        } else {
            if (b->action >= 0 && b->action < 14 && m.actions[b->action]) m.actions[b->action](b);
            b->actionTimer++;
        }
    }
    if (b->flags & BossFighting) {
        if (b->hpShown != b->hp && m.drawPanel) m.drawPanel(b);
        if (b->hp == 0) startTalk();
    }
    bossPhysics(m, b, m.frictionT, true);
}

void bossMoveStep(BossModule& m) {
    if (Boss* b = moduleBoss(m)) bossPhysics(m, b, m.moveT, false);
}

// ---- wandering ----

void bossWalkFacing(Boss* b, int32_t accel, int32_t limit) {
    if (b->flags & BossFacingLeft) {
        b->vx -= accel;
        if (b->vx < -limit) b->vx = -limit;
    } else {
        b->vx += accel;
        if (b->vx > limit) b->vx = limit;
    }
}

void bossIdle(BossModule& m, Boss* b) {
    // Both tests are for equality, so turnAt has to come before walkAt: with 15 and 30 the
    // direction is drawn 15 frames before the walk.
    if (b->actionTimer == m.turnAt) {
        if (gameRandomNext() & 1)
            b->flags |= BossFacingLeft;
        else
            b->flags &= ~BossFacingLeft;
    }
    if (b->actionTimer == m.walkAt) bossChangeAction(b, 1);
}

void bossWalk(BossModule& m, Boss* b) {
    bossWalkFacing(b, m.walkAccel, m.walkMax);
    if (b->actionTimer == m.stopAt) bossChangeAction(b, 0);
}

// ---- drawing, contact ----

void bossDrawBody(BossModule& m, uint16_t* bits, int32_t pitch) {
    Boss* b = moduleBoss(m);
    if (!b || !m.body) return;
    uint16_t* src;
    int srcPitch;
    if (!surfaceLock(m.body, &src, &srcPitch)) return;
    // The sheet has 8 cells a row: cell 10 with a leftOffset of 32 becomes 42, so sx is 128 and sy
    // is 320.
    int32_t c = b->anim.frame + ((b->flags & BossFacingLeft) ? m.leftOffset : 0);
    int32_t sx = (c % 8) * 64, sy = (c / 8) * 64;
    int32_t dx = (b->x >> 16) - cameraX, dy = (b->y >> 16) - cameraY;
    if (sy + 64 <= m.body->height) {
        if (b->flags & BossAltDraw)
            blitGreyKeyed(bits, pitch, dx, dy, 64, 64, src, srcPitch, sx, sy);
        else
            blitKeyed(bits, pitch, dx, dy, 64, 64, src, srcPitch, sx, sy);
    }
    surfaceUnlock(m.body);
}

int bossHitTest(BossModule& m, int32_t damageSound) {
    Boss* b = moduleBoss(m);
    // waitTimer also protects the boss after a hit: until bossActStep has counted the 120 down, no
    // chain counts.
    if (!b || b->waitTimer > 0) return 0;
    int32_t cx = (b->x >> 16) + 32, cy = (b->y >> 16) + 32;
    for (ObjectNode* n = player.chains.first(); n; n = n->next) {
        ChainSegment* s = listPayload<ChainSegment>(n);
        if (!s->active || !s->launched || s->leader != nullptr) continue;
        int32_t dx = (s->x >> 16) - cx, dy = (s->y >> 16) - cy;
        // Squared distance to the body's centre, a radius of about 33 pixels: an offset of (30,
        // 14) gives 1096 and hits, (30, 15) gives 1125 and misses.
        if (dx * dx + dy * dy >= 1104) continue;
        // Never below 0: a boss at 0 is the one the defeat rule hands to the talk.
        if (b->hp > 0) b->hp--;
        b->waitTimer = 120;
        b->actionTimer = 0;
        b->action = 2;
        bossSound(m, damageSound);
        static const int32_t kinds[4] = {0, 2, 4, 6};
        for (int32_t kind : kinds)
            dropItemOfKind(kind, b->x, b->y);
        return 1;
    }
    return 0;
}

int bossBoxTouchesPlayer(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    int32_t px = player.x >> 16, py = player.y >> 16;
    // Edges that only meet do not touch: with left = 100, a player at x = 60 misses, while 61
    // passes that test.
    return px + 40 > left && px + 24 < right && py + 72 > top && py - 8 < bottom;
}

void bossHarmlessBullet(int32_t x, int32_t y, double w) {
    if (!bulletRoom()) return;
    // The drift is spread around 0 up to w pixels a frame; a draw of 16384 gives 0. Swapping the
    // two draws would change the result for the same random sequence.
    int32_t driftY = (int32_t)(((gameRandomNext() / 32768.0) * 2 * w - w) * 65536.0);
    int32_t driftX = (int32_t)(((gameRandomNext() / 32768.0) * 2 * w - w) * 65536.0);
    spawnBullet(x, y, driftX, driftY, 0, 600, 0, 12, 0, 0, 9, BulletHarmless, 0, 0);
}

void bossSound(BossModule& m, int32_t k) {
    if (k < 0 || k >= m.soundCount) return;
    // Copies let a sound overlap itself: the first idle one plays, and when all are busy the
    // request is dropped.
    for (int32_t i = 0; i < m.soundCopies[k]; i++) {
        SoundClip clip = m.sounds[k][i];
        if (clip && !soundIsPlaying(clip)) {
            soundPlay(clip);
            return;
        }
    }
}
