// The player's step: start values, control, the triple jump, the item call, the reflect move,
// gravity, timers, movement and the reactions to the tiles under and around the body.
#include "objects/player.h"

#include "objects/player_spawn.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "stage/stage_globals.h"
#include "stage/tile_map.h"

// Holds the one player record and advances it a frame at a time. playerUpdate turns input into
// speed and jump bits, adds gravity, moves the body, clamps it to the map, pushes it out of solid
// tiles and then reacts to the tiles it touches. playerUpdateTalk runs the same physics without
// input. The airborne bits in player.state tie the parts together: jumps, damage and walking off
// an edge set them, gravity works while one is set, and landing clears them.
Player player;

namespace {

// Tile position, time and stock at the start. playerInit multiplies tiles by 64 pixels and minutes
// by 3600 frames, so the first entry starts at pixel (256, 5248) with 108000 frames.
struct StageStart {
    int32_t column, row, minutes, reflectStock;
};

// Index stageNo; 9 is the tutorial.
constexpr StageStart stageStarts[10] = {
    {4, 82, 30, 300}, {2, 8, 15, 100}, {3, 8, 15, 150}, {20, 6, 20, 100}, {3, 4, 10, 50},
    {4, 7, 25, 200},  {3, 23, 20, 150}, {3, 174, 30, 300}, {9, 98, 25, 200}, {6, 6, 10, 50},
};

constexpr uint32_t padUp = 0x01, padLeft = 0x04, padRight = 0x08, padJump = 0x20, padRun = 0x40;
constexpr int32_t px = 0x10000;

// vx toward 0 by step, and to 0 once within it.
int32_t slowDown(int32_t vx, int32_t step) {
    if (vx > step) return vx - step;
    if (vx < -step) return vx + step;
    return 0;
}

void playOnce(SoundClip clip) {
    if (clip != nullptr && !soundIsPlaying(clip)) soundPlay(clip);
}

int32_t facingBit() {
    return (int32_t)(player.state & FacingLeft);
}

void horizontalControl() {
    const bool run = (padHeld & padRun) != 0;
    const int32_t accel = run ? 0x9999 : 0x4CCC;
    // Top speed is 8 pixels a frame running and 4 walking. Letting go of run while still steering
    // at full speed cuts 8 to 4 in one frame, since the clamp uses the new limit.
    const int32_t limit = run ? 0x80000 : 0x40000;
    const int32_t friction = run ? 0x6666 : 0x1999;
    if (padHeld & padLeft) {
        player.state |= FacingLeft;
        player.vx -= accel;
        if (player.vx < -limit) player.vx = -limit;
    } else if (padHeld & padRight) {
        player.state &= ~FacingLeft;
        player.vx += accel;
        if (player.vx > limit) player.vx = limit;
    } else {
        player.vx = slowDown(player.vx, friction);
    }
}

void startItemCall() {
    // The frame that brings the count to 0 also returns, so a new ring can start on the 21st
    // controlled frame after the last one.
    if (player.callCooldown > 0) {
        player.callCooldown--;
        return;
    }
    if (player.hp == 4 && (padPressed & padUp)) {
        addPlayerEffect(EffectCallRing, player.x, player.y);
        player.callCooldown = 20;
        // The items answer the ring in the collision step (itemCall) while callCooldown runs.
    }
}

void reflectMove() {
    if (player.reflectTimer > 0) {
        const int32_t t = player.reflectTimer;
        // Every second frame from 40 down to 26 adds a slash, eight in all. They run up and to the
        // right, from offset (0, 40) at k = 0 to (56, 12) at k = 7.
        if (t >= 26 && t <= 40 && (t & 1) == 0) {
            const int32_t k = (40 - t) / 2;
            addParticle(ParticleSlash, player.x + 8 * k * px, player.y + (40 - 4 * k) * px, k);
        }
        player.reflectTimer--;
        return;
    }
    if (padPressed & padRun) {
        playOnce(player.ref0);
        if (player.reflectStock > 0) player.reflectStock--;
        player.reflectTimer = 40;
        player.reflectReadoutFrames = 90;
        startReflectField();
    }
}

void gravity() {
    // A grounded player gets no pull, so vy stays 0 and playerFloor takes its standing branch.
    if (!playerAirborne()) return;
    player.vy += 0x1999;
    if (player.vy > 0x30000) player.vy = 0x30000;
}

void countDown(int32_t* timer) {
    if (*timer > 0) --*timer;
}

void keepInsideMap() {
    // The position is the sprite's top-left, so the last valid one is a tile short of the edge: a
    // map 20 tiles wide gives 1216.
    const int32_t maxX = (int32_t)mapWidth * 64 - 64, maxY = (int32_t)mapHeight * 64 - 64;
    if ((player.x >> 16) > maxX) player.x = maxX << 16;
    else if ((player.x >> 16) <= 0) player.x = 0;
    if ((player.y >> 16) > maxY) player.y = maxY << 16;
    else if ((player.y >> 16) <= 0) player.y = 0;
}

// Attribute bits of the tile under map pixel (x, y) relative to the sprite's top-left.
uint32_t attrAt(int32_t dx, int32_t dy) {
    return tileAttr[tileAt64((player.x >> 16) + dx, (player.y >> 16) + dy) & 127];
}

void hazardTouch() {
    if (stageNo != 0 && stageNo != 6) return;
    // Without this test the touch would hurt again on each frame of contact.
    if (player.invincibleFrames != 0) return;
    const uint32_t touched = attrAt(21, -1) | attrAt(41, -1) | attrAt(21, 64) | attrAt(41, 64);
    if (touched & TileHazard) damagePlayer(1, facingBit(), player.score & 7, 60, 200);
}

void land() {
    // Clearing all three bits stops gravity and gives back the full triple jump.
    player.state &= ~PlayerAirborneBits;
    player.vy = 0;
    addParticle(ParticleLandingDust, player.x + 32 * px, player.y + 64 * px, 0);
}

} // namespace

void playerPushOut() {
    // Tests the four body corners, at columns 22 and 40 and rows 0 and 63. The last two arguments
    // point from each corner toward the middle of the body.
    pushOutOfSolid(&player.x, &player.y, 22, 0, 1, 1);
    pushOutOfSolid(&player.x, &player.y, 40, 0, -1, 1);
    pushOutOfSolid(&player.x, &player.y, 22, 63, 1, -1);
    pushOutOfSolid(&player.x, &player.y, 40, 63, -1, -1);
}

void playerFloor() {
    if (player.vy > 0) {
        const uint32_t feet = attrAt(22, 64) | attrAt(40, 64);
        // The sprite is 64 pixels high, so this is also how deep the feet are in their tile. At y
        // 645 it is 5, and a one-way tile lifts the player to 640. Falling is capped at 3 pixels a
        // frame, so a crossing from above is noticed before the depth reaches 10.
        const int32_t into = (player.y >> 16) & 63;
        if (feet & TileSolid) {
            land();
        } else if ((feet & TileOneWay) && into < 10) {
            player.y -= into << 16;
            land();
        } else if (feet & TileDeath) {
            player.hp = 0;
        }
        return;
    }
    if (player.vy < 0 || (player.state & OnPlatform)) return;
    // Standing branch. Nothing underfoot means the player walked off an edge: Jump1 starts gravity
    // and uses up the first jump, leaving two. The other cases exclude each other, in the order
    // listed.
    const uint32_t under = attrAt(40, 64) | attrAt(22, 64);
    if (under == 0) player.state |= Jump1;
    else if (under & TileSpike) damagePlayer(difficulty * 2 + 2, facingBit(), player.score & 7, 30, 30);
    else if (under & TileHazard) damagePlayer(1, facingBit(), player.score & 7, 60, 600);
    else if (under & TileDeath) player.hp = 0;
    else if (under & TileConveyorRight) player.x += 0x26666;
    else if (under & TileConveyorLeft) player.x -= 0x26666;
}

void playerJump() {
    // The bits add up, and the highest one set decides which jump comes next. After damage, which
    // sets Jump2, one jump is left.
    if (player.state & Jump3) return;
    if (player.state & Jump2) {
        playOnce(player.jump2);
        player.state |= Jump3;
    } else if (player.state & Jump1) {
        playOnce(player.jump1);
        player.state |= Jump2;
    } else {
        playOnce(player.jump0);
        player.state |= Jump1;
    }
    player.jumpCooldown = 20;
    // 5.5 pixels a frame upward. With gravity of 0.1 a frame the rise lasts about 55 frames and
    // covers about 148 pixels, a little over two tiles.
    player.vy = -0x58000;
    addParticle(ParticleJumpPuff, player.x + 32 * px, player.y + 32 * px, 0);
}

void playerInit() {
    const StageStart& start = stageStarts[stageNo >= 0 && stageNo <= 9 ? stageNo : 9];
    playerListsClear();
    Player& p = player;
    p.x = start.column * 64 * px;
    p.y = start.row * 64 * px;
    p.vx = p.vy = 0;
    p.score = p.shownScore = 0;
    p.itemValue = p.shownItemValue = 1000;
    p.grazeCount = 0;
    p.timeLeft = start.minutes * 3600;
    p.reflectStock = start.reflectStock;
    p.entranceDelay = 160;
    p.jumpCooldown = p.stunFrames = p.invincibleFrames = p.reflectTimer = p.callCooldown = 0;
    p.talkPoseFrames = p.talkPose = 0;
    p.grazeReadoutFrames = p.reflectReadoutFrames = 0;
    p.hp = p.shownHp = 4;
    p.state = 0;
    // setAnimation restarts on a change of sequence, so -1 makes sure that sequence 0 starts from
    // its first cell.
    p.anim.sequence = -1;
    setAnimation(&p.anim, 0);
}

void playerUpdate() {
    // Until the delay has run out nothing else moves, the time left included.
    if (player.entranceDelay > 0) {
        player.entranceDelay--;
        return;
    }
    // While stunned the control branch is skipped, so the jump, call and reflect counters in it
    // stand still as well.
    if (player.stunFrames > 0) {
        player.stunFrames--;
        player.vx = slowDown(player.vx, 0x1999);
    } else {
        horizontalControl();
        if (player.jumpCooldown > 0) player.jumpCooldown--;
        else if (padPressed & padJump) playerJump();
        startItemCall();
        reflectMove();
    }
    gravity();
    countDown(&player.timeLeft);
    countDown(&player.invincibleFrames);
    countDown(&player.grazeReadoutFrames);
    countDown(&player.reflectReadoutFrames);
    player.x += player.vx;
    player.y += player.vy;
    keepInsideMap();
    playerPushOut();
    playerFloor();
    // Comes after playerFloor, so the invincible frames set by damage there prevent a second hit
    // in the same frame.
    hazardTouch();
}

void playerUpdateTalk() {
    player.vx = 0;
    gravity();
    countDown(&player.invincibleFrames);
    // Stun runs out during talk too, while the time left is not touched.
    countDown(&player.stunFrames);
    player.y += player.vy;
    keepInsideMap();
    playerPushOut();
    playerFloor();
}

void damagePlayer(int32_t amount, int32_t knockRight, int32_t shardColour, int32_t stunFrames,
                  int32_t invincibleFrames) {
    Player& p = player;
    addPlayerEffect(EffectHitBurst, p.x + 32 * px, p.y + 32 * px);
    playOnce(p.dam0);
    p.hp -= amount;
    if (p.hp < 0) p.hp = 0;
    // The tile checks pass the facing bit here, so a player facing left is thrown right, that is
    // backward.
    p.vx = knockRight ? 0x78000 : -0x78000;
    // Marks the player airborne so that gravity can bring the upward throw back down.
    p.state |= Jump2;
    p.invincibleFrames = invincibleFrames;
    p.vy = -0x40000;
    p.stunFrames = stunFrames;
    addParticle(ParticleLostItem, p.x + 32 * px, p.y + 32 * px, 0);
    for (int32_t i = 0; i < amount; ++i) {
        const int32_t r2 = gameRandomNext() & 31; // the y offset is drawn first
        const int32_t r1 = gameRandomNext() & 31;
        addParticle(ParticleShard, p.x + r1 * px, p.y + r2 * px, shardColour & 7);
    }
    addDamageNumber(amount);
    // The burst is shown when there is a raised item value to lose, not at the start value of
    // 1000.
    if (p.itemValue != 1000) {
        p.itemValue = 1000;
        itemGaugeBurst();
    }
    p.grazeCount = 0;
    p.grazeReadoutFrames = 90;
    if (p.hp > 0) addAura(invincibleFrames);
}
