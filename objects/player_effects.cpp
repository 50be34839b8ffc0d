// The player's three lists: effects (reflect fields, hit bursts, call rings), homing chains and
// particles; their spawning and their per-frame steps.
#include <cmath>

#include "combat/enemies.h"
#include "objects/player.h"
#include "objects/player_spawn.h"
#include "objects/status_frame.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/sine.h"

namespace {

// Creates the player's effects, homing chains and particles and advances them one update at a
// time. The spawners fill in a value and push it to the front of a list in player;
// playerEffectsUpdate and particlesUpdate walk those lists, and an entry whose step function
// returns false is unlinked. A chain is nine linked segments: the head stays beside the player
// while the run button is held, then flies and homes, and the others copy where their leader was.
// chainCount limits the chains in flight, so it must change along with the list.
constexpr int32_t px = 0x10000;
constexpr uint32_t padRun = 0x40;

// lo + r / 32768 × (hi − lo), 16.16, r from GameRandom.
int32_t randomBetween(int32_t lo, int32_t hi) {
    // The product needs 64 bits: a span of 0x40000 times 32767 is already beyond 32.
    return lo + (int32_t)(((int64_t)gameRandomNext() * (hi - lo)) >> 15);
}

int32_t angleTo(int32_t dx, int32_t dy) {
    const float a = (float)std::atan2((double)dy, (double)dx);
    // Half a turn is 256 steps, and the mask brings negative angles into 0 to 511. Straight up on
    // the screen is -128, which becomes 384.
    return (int32_t)(a / 3.14159265f * 256.0f) & 511;
}

void velocityOf(int32_t angle, int32_t speed, int32_t* vx, int32_t* vy) {
    *vx = (cosFixed(angle) >> 8) * (speed >> 8);
    *vy = (sinFixed(angle) >> 8) * (speed >> 8);
}

int32_t centreX() {
    return player.x + 32 * px;
}
int32_t centreY() {
    return player.y + 32 * px;
}

// Steps one effect; false when it has run out.
bool effectStep(PlayerEffect& e) {
    switch (e.kind) {
    case EffectReflectField:
        e.x = centreX();
        e.y = centreY();
        // With counter starting at 40 and holdFrames at 20, scale and alpha rise for 20 steps to
        // 32760, hold for 11, then fall by twice the step for 10 and end at 0.
        if (e.counter > e.holdFrames) {
            e.scale += 0x666;
            e.alpha += 0x666;
        } else if (e.counter < 10) {
            e.scale -= 0xCCC;
            e.alpha -= 0xCCC;
        }
        return --e.counter >= 0;
    case EffectHitBurst:
        e.counter++;
        e.scale += 0x1000;
        // From 0x10000 this reaches 0 after 32 steps, and the 33rd ends the burst.
        e.alpha -= 0x800;
        return e.alpha >= 0;
    case EffectCallRing:
        // Ten steps up and ten down bring alpha back to 0; the 21st step makes it negative and
        // ends the ring.
        e.alpha += e.counter < 10 ? 0x1999 : -0x1999;
        e.counter++;
        return e.alpha >= 0;
    default:
        return false;
    }
}

// Followers that pointed at a removed segment keep still from then on.
void forgetLeader(const ChainSegment* gone) {
    // leader points into another node of the same list, so it has to be cleared before that node
    // is unlinked.
    for (ObjectNode* n = player.chains.first(); n; n = n->next) {
        ChainSegment* s = listPayload<ChainSegment>(n);
        if (s->leader == gone) s->leader = nullptr;
    }
}

void headLaunchedStep(ChainSegment& s) {
    // Nine steps brake the head from 10 pixels a frame to about 1.9, which leaves it slow while it
    // turns.
    if (s.age >= 16 && s.age <= 24) s.speed -= 0xE666;
    if (s.age >= 26 && s.age <= 29) {
        // Homing: the nearest enemy by |dx| + |dy| (within 10000 pixels) sets the angle; with
        // none near, the chain flies on as it was aimed.
        if (const Enemy* target = nearestEnemy(s.x, s.y)) s.angle = angleTo(target->x - s.x, target->y - s.y);
    }
    if (s.age >= 31 && s.age <= 49) s.speed += 0x7333;
    // Outside these ages the last velocity stays in force, so the head first flies as spawned and
    // after age 49 goes straight on.
    if (s.age >= 16 && s.age <= 49) velocityOf(s.angle, s.speed, &s.vx, &s.vy);
    s.x += s.vx;
    s.y += s.vy;
    s.age++;
}

// Steps one segment; false when it has faded out. Past age 30 a segment fades while it goes on
// moving: the head's second speed-up (ages 31 … 49) carries it to the enemy it turned toward.
bool chainStep(ChainSegment& s, bool runHeld) {
    if (s.age > 30) {
        // 45 steps take alpha from 0x10000 down to 16, and the 46th removes the segment.
        s.alpha -= 1456;
        if (s.alpha < 0) return false;
    }
    if (s.segmentIndex > 0) {
        if (!s.launched && !runHeld) s.launched = 1;
        if (s.launched) s.age++;
        // Segments were pushed to the front in turn, so a follower is stepped before its leader
        // and reads the place the leader had after the previous update. That one-update lag
        // spreads the chain out along its path.
        if (s.leader != nullptr) {
            s.x = s.leader->lastX;
            s.y = s.leader->lastY;
            s.angle = s.leader->lastAngle;
        }
    } else if (!s.launched) {
        // The head keeps its spawn offset from the player, and its age stays 0, so a held chain
        // neither fades nor homes.
        s.x = centreX() + s.offsetX;
        s.y = centreY() + s.offsetY;
        if (!runHeld) s.launched = 1;
        addParticle(ParticleChainTrail, s.x, s.y, s.colour);
    } else {
        headLaunchedStep(s);
    }
    // Stored after the move, for the follower to read in the next update.
    s.lastX = s.x;
    s.lastY = s.y;
    s.lastAngle = s.angle;
    return true;
}

// Runs after addParticle has set scale and alpha to 0x10000, so kinds that grow or fade in set
// them back to 0 here.
void particleStart(PlayerParticle& p) {
    switch (p.kind) {
    case ParticleLostItem:
        p.vx = randomBetween(-0x19999, 0x19999);
        p.vy = -5 * px;
        break;
    case ParticleShard:
        p.vx = randomBetween(-0x18000, 0x18000);
        p.vy = randomBetween(-0x18000, 0x18000);
        break;
    case ParticleSlash: p.scale = 0; break;
    case ParticleReflectFlash: p.scale = 0; break;
    case ParticleReflectSpark:
        p.angle = gameRandomNext() & 511;
        p.speed = 4 * px;
        break;
    case ParticleChainTrail:
        p.vx = randomBetween(-0x4CCC, 0x4CCC);
        p.vy = -0xCCCC;
        break;
    case ParticleJumpPuff: p.alpha = 0; break;
    case ParticleLandingDust:
        p.vx = randomBetween(-2 * px, 2 * px);
        p.vy = -0x38000;
        break;
    default: break;
    }
}

void lostItemStep(PlayerParticle& p, bool* alive) {
    // The item is tossed up and falls for 120 updates, then is aimed afresh at the player on each
    // update until it is within 64 pixels on both axes.
    if (p.age < 120) {
        p.vy += 0x1999;
        p.spin += 16;
    } else {
        const int32_t dx = centreX() - p.x, dy = centreY() - p.y;
        velocityOf(angleTo(dx, dy), 8 * px, &p.vx, &p.vy);
        p.spin += 32;
        if (std::abs(dx >> 16) < 64 && std::abs(dy >> 16) < 64) *alive = false;
    }
}

// Steps one particle; false when it is done.
bool particleStep(PlayerParticle& p) {
    bool alive = true;
    switch (p.kind) {
    case ParticleLostItem: lostItemStep(p, &alive); break;
    case ParticleShard: alive = p.age < 120; break;
    case ParticleAura:
        p.x = player.x;
        p.y = player.y;
        // For an aura, scale holds the fade step set by addAura. After 15 steps up to 0xFFFF, a
        // step of 65536 / 60 = 1092 takes 61 updates to pass below 0.
        p.alpha += p.age < 15 ? 0x1111 : -p.scale;
        alive = p.alpha >= 0;
        break;
    case ParticleDamageNumber:
        // The digit fades in once the label is fully open at age 16, and fades out by the same
        // amount once the label has closed at 48.
        if (p.age >= 16 && p.age <= 26) p.alpha += 0x1999;
        if (p.age >= 48 && p.age <= 58) p.alpha -= 0x1999;
        alive = p.age < 61;
        break;
    case ParticleSlash:
        // Fifteen steps grow the slash to 0xFFFF, and ages 66 to 80 shrink it back to 0.
        if (p.age < 15) p.scale += 0x1111;
        if (p.age > 65) p.scale -= 0x1111;
        p.spin += 5;
        alive = p.age < 81;
        break;
    case ParticleReflectFlash:
        p.scale += 2621;
        p.alpha -= 2621;
        alive = p.alpha >= 0;
        break;
    case ParticleReflectSpark:
        // Forty steps slow the spark from 4 pixels a frame almost to rest; it then fades where it
        // is for 21 more.
        if (p.age < 40) p.speed -= 0x1999;
        else p.alpha -= 3276;
        velocityOf(p.angle, p.speed > 0 ? p.speed : 0, &p.vx, &p.vy);
        alive = p.alpha >= 0;
        break;
    case ParticleChainTrail:
        p.alpha -= 3276;
        alive = p.alpha >= 0;
        break;
    case ParticleJumpPuff:
        p.spin += 1;
        // Up by 15 × 4369 = 65535, then down by 45 × 1456 = 65520, so the puff is almost invisible
        // when age 60 ends it.
        p.alpha += p.age < 15 ? 4369 : -1456;
        alive = p.age < 60;
        break;
    case ParticleLandingDust:
        p.vy += 0x1999;
        p.spin += 3;
        p.alpha -= 728;
        alive = p.alpha >= 0;
        break;
    default: alive = false; break;
    }
    if (p.kind != ParticleAura) {
        p.x += p.vx;
        p.y += p.vy;
    }
    p.age++;
    return alive;
}

} // namespace

void playerListsClear() {
    listFreeAll(&player.effects);
    listFreeAll(&player.chains);
    listFreeAll(&player.particles);
    // The count goes back with the list, or cleared chains would still use up PlayerChainLimit.
    player.chainCount = 0;
}

void addPlayerEffect(int32_t kind, int32_t x, int32_t y) {
    PlayerEffect e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    // Fields and call rings start with scale and alpha at 0 from the empty initialiser; a burst
    // has to start opaque because it only fades.
    if (kind == EffectReflectField) {
        e.holdFrames = 20;
        e.counter = 40;
    } else if (kind == EffectHitBurst) {
        e.alpha = 0x10000;
    }
    listPushFront(&player.effects, e);
}

void startReflectField() {
    addPlayerEffect(EffectReflectField, centreX(), centreY());
}

void addParticle(int32_t kind, int32_t x, int32_t y, int32_t param) {
    PlayerParticle p{};
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.param = param;
    p.scale = 0x10000;
    p.alpha = 0x10000;
    particleStart(p);
    listPushFront(&player.particles, p);
}

void addDamageNumber(int32_t amount) {
    // Built without addParticle because alpha must start at 0: the digit stays hidden until the
    // label has opened.
    PlayerParticle p{};
    p.kind = ParticleDamageNumber;
    p.x = player.x;
    p.y = player.y - 16 * px;
    p.spin = amount;
    listPushFront(&player.particles, p);
}

void addAura(int32_t frames) {
    PlayerParticle p{};
    p.kind = ParticleAura;
    p.x = player.x;
    p.y = player.y;
    // A count of 0 or less is taken as 1, which avoids dividing by zero.
    p.scale = 0x10000 / (frames > 0 ? frames : 1); // the fade step
    listPushFront(&player.particles, p);
}

void itemGaugeBurst() {
    // Along the item value's digits in the top strip (screen columns 288 … 399).
    for (int32_t i = 0; i < 64; ++i) gaugeBurst((288 + i * 112 / 64) * px);
}

// x and y are whole map pixels here, unlike the 16.16 positions the spawners take. At the chain
// limit the flash and spark still appear, but no chain starts.
void playerReflectReaction(int32_t x, int32_t y, int32_t colour) {
    addParticle(ParticleReflectFlash, x * px, y * px, 0);
    addParticle(ParticleReflectSpark, x * px, y * px, colour & 7);
    if (player.chainCount < PlayerChainLimit) {
        player.chainCount++;
        spawnHomingChain(x * px, y * px, colour);
    }
}

void spawnHomingChain(int32_t x, int32_t y, int32_t colour) {
    // Aims the chain outward, from the player's centre through the point of the reflection.
    const int32_t angle = angleTo(x - centreX(), y - centreY());
    ChainSegment* leader = nullptr;
    for (int32_t k = 0; k < 9; ++k) {
        ChainSegment s{};
        s.x = s.lastX = x;
        s.y = s.lastY = y;
        s.offsetX = x - centreX();
        s.offsetY = y - centreY();
        s.angle = s.lastAngle = angle;
        s.speed = 0xA0000;
        velocityOf(angle, s.speed, &s.vx, &s.vy);
        s.alpha = 0x10000;
        s.active = 1;
        s.colour = colour & 7;
        s.segmentIndex = k;
        s.segments = 9;
        s.leader = leader;
        // The next segment must point at the copy held in the list, not at the local s.
        leader = listPushFront(&player.chains, s);
    }
}

void playerEffectsUpdate() {
    for (ObjectNode* n = player.effects.first(); n;)
        n = effectStep(*listPayload<PlayerEffect>(n)) ? n->next : listNodeUnlink(n);
    const bool runHeld = (padHeld & padRun) != 0;
    for (ObjectNode* n = player.chains.first(); n;) {
        ChainSegment* s = listPayload<ChainSegment>(n);
        if (chainStep(*s, runHeld)) {
            n = n->next;
            continue;
        }
        // Counted on the head alone, since nine segments make one chain.
        if (s->segmentIndex == 0) player.chainCount--;
        forgetLeader(s);
        n = listNodeUnlink(n);
    }
}

void particlesUpdate() {
    for (ObjectNode* n = player.particles.first(); n;)
        n = particleStep(*listPayload<PlayerParticle>(n)) ? n->next : listNodeUnlink(n);
}

// The enemy module owns the enemies' reactions; these are the names the collision step knows
// the player's attacks and the body contact by.
void burstHitsEnemies() {
    enemiesHitByBursts();
}

void chainsHitEnemies() {
    enemiesHitByChains();
}

void enemiesTouchPlayer() {
    enemiesTouchingPlayer();
}
