// The autoplay policy. In the action phase it plans the jumps: a few dozen plans (jump now or a
// little later, then up to two more jumps at chosen gaps) are each walked forward over the tile
// map with a model of the hero's movement, and the best plan decides whether Z goes down now.
// A plan loses for a hurt or a death (spikes, hazard and death tiles, a halo enemy's body, a
// laser's line, a meteor) and wins by how far right it ends, plus a prize for each rare item it
// touches on the way (and, when asked, for each halo enemy it walks into). Bullets are not planned around:
// X goes down whenever one comes within reach of the reflect field.
#include "tools/autoplay/autoplay_policy.h"
#include "tools/autoplay/autoplay_stage0.h"
#include "tools/autoplay/autoplay_stage2.h"
#include "tools/autoplay/autoplay_stage3.h"
#include "tools/autoplay/autoplay_stage6.h"
#include "tools/autoplay/autoplay_stage7.h"
#include "tools/autoplay/autoplay_stage8.h"

#include "combat/bullets.h"
#include "combat/enemies.h"
#include "combat/enemy_record.h"
#include "combat/lasers.h"
#include "objects/gimmicks.h"
#include "objects/items.h"
#include "objects/player.h"
#include "shell/input.h"
#include "stage/stage_globals.h"
#include "stage/talk.h"
#include "stage/tile_map.h"

#include <cstdlib>
#include <vector>

namespace {

uint32_t lastWord;
bool seekHalos; // halo enemies are prizes, not dangers

int32_t heading = 1; // 1 right, −1 left: the way the plans walk

constexpr int32_t horizon = 150;     // frames each plan is walked forward
constexpr int32_t rarePrize = 3000;  // a rare item on the way is worth this many pixels of progress
constexpr int32_t reflectReach = 86; // a bullet this much beyond its radius from the centre is reflected
constexpr int32_t jumpGaps[] = {20, 35, 55};
constexpr int32_t firstJumps[] = {0, 3, 6, 10, 15, 22, 30, 45, 60};

// The part of the hero the model moves: the fields its movement reads and writes.
struct Body {
    int32_t x, y, vx, vy; // 16.16
    uint32_t state;
    int32_t cooldown;
    bool talking; // a talk has begun: no control, no sideways move, until the hero stands
};

struct Point {
    int32_t x, y; // map pixels
};

// What the plans are walked against besides the tiles, taken once a frame.
struct World {
    std::vector<Point> halos;       // centres of enemies whose bodies hurt
    std::vector<Point> prizes;      // centres of rare items still to be found
    std::vector<Point> targets;     // centres of halo enemies to walk into
    std::vector<Point> platforms;   // top-left corners of ridden gimmicks
    std::vector<Point> beams;       // start and end of each laser and warning line, in pairs
    std::vector<TalkTrigger> talks; // trigger lines still to fire
    // The extra stage's meteors and fragments, frame by frame (stage 0).
    std::vector<std::vector<StonePoint>> stones;
    // Falling star-stones (stage 6).
    std::vector<MeteorTrack> meteors;
    int32_t invincibleFrames = 0;
};

enum StepResult { StepGoing, StepHurt, StepDead };

uint32_t attrAt(const Body& b, int32_t dx, int32_t dy) {
    return tileAttr[tileAt64((b.x >> 16) + dx, (b.y >> 16) + dy) & 127];
}

void modelJump(Body& b) {
    if (b.state & Jump3) return;
    if (b.state & Jump2)
        b.state |= Jump3;
    else if (b.state & Jump1)
        b.state |= Jump2;
    else
        b.state |= Jump1;
    b.cooldown = 20;
    b.vy = -0x58000;
}

void keepInside(Body& b) {
    const int32_t maxX = (int32_t)mapWidth * 64 - 64, maxY = (int32_t)mapHeight * 64 - 64;
    if ((b.x >> 16) > maxX)
        b.x = maxX << 16;
    else if ((b.x >> 16) <= 0)
        b.x = 0;
    if ((b.y >> 16) > maxY)
        b.y = maxY << 16;
    else if ((b.y >> 16) <= 0)
        b.y = 0;
}

void ridePlatforms(Body& b, const World& world) {
    b.state &= ~OnPlatform;
    if (b.vy < 0) return;
    const int32_t x = b.x >> 16, y = b.y >> 16;
    for (const Point& p : world.platforms) {
        if (!(x + 23 <= p.x + GimmickWidth && x + 39 >= p.x && y + 63 <= p.y + GimmickHeight &&
              y + 65 >= p.y))
            continue;
        b.state = (b.state & ~PlayerAirborneBits) | OnPlatform;
        b.vy = 0;
        b.y = (p.y - 63) << 16;
    }
}

StepResult modelFloor(Body& b) {
    if (b.vy > 0) {
        const uint32_t feet = attrAt(b, 22, 64) | attrAt(b, 40, 64);
        const int32_t into = (b.y >> 16) & 63;
        if (feet & TileSolid) {
            b.state &= ~PlayerAirborneBits;
            b.vy = 0;
        } else if ((feet & TileOneWay) && into < 10) {
            b.y -= into << 16;
            b.state &= ~PlayerAirborneBits;
            b.vy = 0;
        } else if (feet & TileDeath) {
            return StepDead;
        }
        return StepGoing;
    }
    if (b.vy < 0 || (b.state & OnPlatform)) return StepGoing;
    const uint32_t under = attrAt(b, 40, 64) | attrAt(b, 22, 64);
    if (under == 0)
        b.state |= Jump1;
    else if (under & TileDeath)
        return StepDead;
    else if (under & (TileSpike | TileHazard))
        return StepHurt;
    else if (under & TileConveyorRight)
        b.x += 0x26666;
    else if (under & TileConveyorLeft)
        b.x -= 0x26666;
    return StepGoing;
}

// The contact test of a halo enemy's body, widened by `margin` pixels on every side.
bool touchesBody(const Body& b, const Point& e, int32_t margin) {
    const int32_t cx = (b.x >> 16) + 32, py = b.y >> 16;
    const int32_t reach = 14 + margin;
    return cx + 8 > e.x - reach && cx - 8 < e.x + reach && py + 72 + margin > e.y - reach &&
           py - 8 - margin < e.y + reach;
}

// Whether the centre of the body is near a laser's line (a warning line turns into a beam, so it
// counts too), for as long as a beam lasts.
bool inBeam(const Body& b, const World& world, int32_t frame) {
    if (frame < world.invincibleFrames || frame > 90) return false;
    const double cx = (b.x >> 16) + 32, cy = (b.y >> 16) + 32;
    for (size_t i = 0; i + 1 < world.beams.size(); i += 2) {
        const double ax = world.beams[i].x, ay = world.beams[i].y;
        const double dx = world.beams[i + 1].x - ax, dy = world.beams[i + 1].y - ay;
        const double length2 = dx * dx + dy * dy;
        double t = length2 > 0 ? ((cx - ax) * dx + (cy - ay) * dy) / length2 : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const double ex = cx - (ax + t * dx), ey = cy - (ay + t * dy);
        if (ex * ex + ey * ey < 18.0 * 18.0) return true;
    }
    return false;
}

bool touchesHalo(const Body& b, const World& world, int32_t frame) {
    if (frame < world.invincibleFrames) return false;
    if ((size_t)frame < world.stones.size() &&
        stoneTouches(b.x >> 16, b.y >> 16, world.stones[(size_t)frame], 6))
        return true;
    // The belfry's meteors, and hazards touched by the head or feet there, hurt as a body does.
    if (!world.meteors.empty() && stage6MeteorHits(world.meteors, b.x >> 16, b.y >> 16, frame)) return true;
    if (stage6HazardTouch(b.x >> 16, b.y >> 16)) return true;
    for (const Point& e : world.halos)
        if (touchesBody(b, e, 4)) return true;
    return false;
}

// Whether the body touches a talk's trigger line that has not fired in this plan yet; marks it.
bool reachesTalk(const Body& b, const World& world, std::vector<bool>& fired) {
    const int32_t px = b.x >> 16, py = b.y >> 16;
    for (size_t i = 0; i < world.talks.size(); i++) {
        const TalkTrigger& t = world.talks[i];
        bool fires = (t.kind == 0 && t.column * 64 < px + 64 && t.column * 64 + 64 > px) ||
                     (t.kind == 1 && t.row * 64 < py + 64 && t.row * 64 + 64 > py);
        if (fires && !fired[i]) return fired[i] = true;
    }
    return false;
}

// One frame of the hero walking right, as the player's update moves it. During a talk the hero
// only falls; the model lets the talk last until it stands.
StepResult modelStep(Body& b, bool jump, const World& world, int32_t frame) {
    if (b.talking) {
        b.vx = 0;
        if (!(b.state & PlayerAirborneBits)) b.talking = false;
    } else {
        b.vx += heading * 0x4CCC;
        if (heading > 0 && b.vx > 0x40000) b.vx = 0x40000;
        if (heading < 0 && b.vx < -0x40000) b.vx = -0x40000;
        if (b.cooldown > 0)
            b.cooldown--;
        else if (jump)
            modelJump(b);
    }
    if (b.state & PlayerAirborneBits) {
        b.vy += 0x1999;
        if (b.vy > 0x30000) b.vy = 0x30000;
    }
    b.x += b.vx;
    b.y += b.vy;
    keepInside(b);
    pushOutOfSolid(&b.x, &b.y, 22, 0, 1, 1);
    pushOutOfSolid(&b.x, &b.y, 40, 0, -1, 1);
    pushOutOfSolid(&b.x, &b.y, 22, 63, 1, -1);
    pushOutOfSolid(&b.x, &b.y, 40, 63, -1, -1);
    StepResult result = modelFloor(b);
    if (result != StepGoing) return result;
    ridePlatforms(b, world);
    return touchesHalo(b, world, frame) || inBeam(b, world, frame) ? StepHurt : StepGoing;
}

bool touchesPrize(const Body& b, const Point& item) {
    const int32_t cx = (b.x >> 16) + 32, cy = (b.y >> 16) + 32;
    return cx + 8 > item.x - 32 && cx - 8 < item.x + 32 && cy + 40 > item.y - 32 && cy - 40 < item.y + 32;
}

// How far along the course a plan's body has come: the walk along the heading, or a stage's own
// measure where the course also climbs (stages 7 and 8 count height).
int32_t bodyProgress(const Body& b) {
    if (stageNo == 7) return stage7Progress(b.x >> 16, b.y >> 16);
    if (stageNo == 8) return stage8Progress(b.x >> 16, b.y >> 16);
    return heading * (b.x >> 16);
}

struct Plan {
    int32_t jumps[3];
    int32_t count;
};

// The worth of a plan: far right and rare items are good, a hurt or death is very bad (later
// ones less so), and every jump costs a little, so that a jump not needed is not made.
int64_t planWorth(const Body& start, const Plan& plan, const World& world) {
    Body b = start;
    int32_t next = 0;
    int64_t prizes = 0, travelled = 0;
    std::vector<bool> found(world.prizes.size(), false), met(world.targets.size(), false);
    std::vector<bool> fired(world.talks.size(), false);
    for (int32_t f = 0; f < horizon; f++) {
        bool jump = next < plan.count && plan.jumps[next] == f;
        if (jump) next++;
        StepResult result = modelStep(b, jump, world, f);
        if (result == StepDead) return -2000000 + f * 100;
        if (result == StepHurt) return -1000000 + f * 100;
        if (!b.talking && reachesTalk(b, world, fired)) b.talking = true, b.vx = 0;
        for (size_t i = 0; i < world.prizes.size(); i++)
            if (!found[i] && touchesPrize(b, world.prizes[i])) found[i] = true, prizes += rarePrize - f;
        for (size_t i = 0; i < world.targets.size(); i++)
            if (!met[i] && f >= world.invincibleFrames && touchesBody(b, world.targets[i], -3))
                met[i] = true, prizes += rarePrize - f;
        travelled += bodyProgress(b);
    }
    // Where the plan ends and, as much, where it is on average: of two plans that end at the same
    // place the one that gets on sooner wins, so a jump that is needed is not put off.
    return (bodyProgress(b) + travelled / horizon) / 2 + prizes - 2 * plan.count;
}

int32_t jumpsLeft(uint32_t state) {
    if (state & Jump3) return 0;
    if (state & Jump2) return 1;
    if (state & Jump1) return 2;
    return 3;
}

// Every plan whose first jump comes at `first`, with up to `left` jumps in all.
void plansFrom(int32_t first, int32_t left, std::vector<Plan>* plans) {
    plans->push_back(Plan{{first, 0, 0}, 1});
    if (left < 2) return;
    for (int32_t g1 : jumpGaps) {
        plans->push_back(Plan{{first, first + g1, 0}, 2});
        if (left < 3) continue;
        for (int32_t g2 : jumpGaps)
            plans->push_back(Plan{{first, first + g1, first + g1 + g2}, 3});
    }
}

World worldNow() {
    World world;
    world.invincibleFrames = player.invincibleFrames;
    for (ObjectNode* n = enemyList.first(); n != nullptr; n = n->next) {
        const Enemy* e = listPayload<Enemy>(n);
        if (!(e->flags & EnemyHalo)) continue;
        if (seekHalos)
            world.targets.push_back(Point{e->x >> 16, e->y >> 16});
        else
            world.halos.push_back(Point{e->x >> 16, e->y >> 16});
    }
    for (ObjectNode* n = enemyScript.first(); n != nullptr; n = n->next) {
        const EnemyScriptEntry* s = listPayload<EnemyScriptEntry>(n);
        if (s->state != EntryWaiting || !(s->flags & EnemyHalo)) continue;
        if (seekHalos)
            world.targets.push_back(Point{s->spawnX * 64, s->spawnY * 64});
        else
            world.halos.push_back(Point{s->spawnX * 64, s->spawnY * 64});
    }
    for (ObjectNode* n = rareItems.first(); n != nullptr; n = n->next) {
        const RareItem* r = listPayload<RareItem>(n);
        world.prizes.push_back(Point{r->x >> 16, r->y >> 16});
    }
    for (ObjectNode* n = rarePlaces.first(); n != nullptr; n = n->next) {
        const RarePlace* r = listPayload<RarePlace>(n);
        if (r->state == RareArmed) world.prizes.push_back(Point{r->column * 64, r->row * 64});
    }
    for (ObjectNode* n = laserList.first(); n != nullptr; n = n->next) {
        const Laser* l = listPayload<Laser>(n);
        world.beams.push_back(Point{l->startX >> 16, l->startY >> 16});
        world.beams.push_back(Point{l->endX >> 16, l->endY >> 16});
    }
    for (ObjectNode* n = talkTriggers.first(); n != nullptr; n = n->next)
        world.talks.push_back(*listPayload<TalkTrigger>(n));
    // Each stage with meteors has its own model of them, made with its replays.
    if (stageNo == 0) world.stones = stonePaths(horizon);
    world.meteors = stage6Meteors(horizon);
    for (ObjectNode* n = gimmicks.first(); n != nullptr; n = n->next) {
        const Gimmick* g = listPayload<Gimmick>(n);
        if (g->off == 0 && !(g->flags & GimmickSolid))
            world.platforms.push_back(Point{g->x >> 16, g->y >> 16});
    }
    return world;
}

// Whether Z should go down now: the best plan that jumps at once must beat every later one.
bool jumpNow() {
    if (player.jumpCooldown > 0 || (lastWord & PAD_Z)) return false;
    const int32_t left = jumpsLeft(player.state);
    if (left == 0) return false;
    const Body start{player.x, player.y, player.vx, player.vy, player.state, player.jumpCooldown, false};
    const World world = worldNow();
    std::vector<Plan> plans;
    for (int32_t first : firstJumps)
        plansFrom(first, left, &plans);
    int64_t bestNow = INT64_MIN, bestLater = planWorth(start, Plan{{0, 0, 0}, 0}, world);
    for (const Plan& plan : plans) {
        int64_t worth = planWorth(start, plan, world);
        if (plan.jumps[0] == 0)
            bestNow = worth > bestNow ? worth : bestNow;
        else
            bestLater = worth > bestLater ? worth : bestLater;
    }
    return bestNow > bestLater;
}

// Whether X should go down now: a bullet has come within reach of the reflect field.
bool reflectNow() {
    if (player.reflectTimer > 0 || (lastWord & PAD_X)) return false;
    const int32_t cx = (player.x >> 16) + 32, cy = (player.y >> 16) + 32;
    for (ObjectNode* n = bulletList.first(); n != nullptr; n = n->next) {
        const Bullet* b = listPayload<Bullet>(n);
        if (b->flags & (BulletOffscreen | BulletHarmless)) continue;
        const int64_t dx = (b->x >> 16) - cx, dy = (b->y >> 16) - cy;
        const int64_t reach = bulletRadius(b->sizeClass) + reflectReach;
        if (dx * dx + dy * dy < reach * reach) return true;
    }
    return false;
}

uint32_t actionWord() {
    uint32_t stageWord = 0;
    if (autoplayStage2Word(lastWord, &stageWord)) return stageWord;
    if (autoplayStage7Word(lastWord, &stageWord)) return stageWord;
    heading = autoplayHeading();
    const uint32_t walk = heading < 0 ? PAD_LEFT : PAD_RIGHT;
    if (player.entranceDelay > 0 || player.stunFrames > 0 || player.hp <= 0) return walk;
    uint32_t word = walk;
    if (jumpNow()) word |= PAD_Z;
    if (reflectNow()) word |= PAD_X;
    return word;
}

} // namespace

void autoplayReset(bool touchHalos) {
    lastWord = 0;
    seekHalos = touchHalos;
}

uint32_t autoplayChoose() {
    uint32_t word = 0;
    if (stagePhase == PhaseAction)
        word = actionWord();
    else if (stagePhase == PhaseStageTitle || stagePhase == PhaseTalk)
        word = PAD_CTRL;
    lastWord = word;
    return word;
}

int32_t autoplayHeading() {
    if (stageNo == 8) return stage8Heading(player.x >> 16, player.y >> 16);
    return stageNo == 3 ? stage3Heading(player.x >> 16, player.y >> 16) : 1;
}

int32_t autoplayProgress() {
    if (stageNo == 7) return stage7Progress(player.x >> 16, player.y >> 16);
    if (stageNo == 8) return stage8Progress(player.x >> 16, player.y >> 16);
    return stageNo == 3 ? stage3Progress(player.x >> 16, player.y >> 16) : player.x >> 16;
}
