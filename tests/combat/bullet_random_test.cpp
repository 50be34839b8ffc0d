// The random draws of the shot patterns and behaviours around the pool test: those that place or
// aim a bullet are made even when the pool is full, those for its drift, speed or param only when
// the bullet is made; a few patterns make every draw behind the test, one makes its drifts once.
#include <gtest/gtest.h>

#include "tests/combat/bullet_fixture.h"

using namespace bullettest;

namespace {

// How many numbers GameRandom has given out since it stood at `from`.
int32_t drawsSince(const GameRandomState& from) {
    GameRandomState now = gameRandom;
    gameRandom = from;
    int32_t n = 0;
    while (
        (gameRandom.x != now.x || gameRandom.y != now.y || gameRandom.z != now.z || gameRandom.w != now.w) &&
        n < 100000) {
        gameRandomNext();
        n++;
    }
    gameRandom = now;
    return n;
}

// Fills the pool with standing bullets that draw nothing, leaving `room` places.
void fillPool(int32_t room) {
    while (bulletCount < BulletLimit - room)
        addBullet(viewX + 320, viewY + 240, 0, 0);
}

// The numbers drawn by the shot procedure of pattern k over its first `frames` frames (no bullet
// moves), with the pool full and with the pool empty.
TEST(BulletRandom, ShotDrawsAroundThePoolTest) {
    struct Case {
        int32_t k, frames, drawsWhenFull, drawsWithRoom;
        uint32_t playerState;
    } const cases[] = {
        {8, 1, 1, 1, 0},      // the angle aims: before the test
        {9, 1, 2, 4, 0},      // the point before, the two drifts behind
        {11, 1, 0, 24, 0},    // twelve bullets on Hard, two drifts each
        {16, 1, 2, 3, 0},     // the point before, the drift behind
        {17, 1, 2, 4, 0},     // the angle's spread before, the param behind
        {26, 129, 1, 1, 0},   // the knife's height places it
        {29, 1, 0, 8, 0},     // four bullets of two drifts
        {34, 1, 0, 32, 0},    // 32 bullets of one drift
        {38, 11, 0, 200, 0},  // every draw of its fifty bullets behind the test
        {40, 11, 6, 6, 0},    // three volleys on Hard, one aim spread each
        {41, 1, 2, 2, 0},     // the two drifts once, before any bullet
        {45, 1, 4, 4, Jump1}, // the point
        {56, 1, 0, 64, 0},    // 64 bullets of one drift
        {62, 1, 1, 1, 0},     // the fan's angle
        {89, 51, 4, 4, 0},    // the point of the fan
        {100, 61, 45, 45, 0}, // ten points and five fan angles
        {120, 1, 2, 2, 0},    // two angles drawn before the volley
    };
    for (const Case& c : cases) {
        for (bool full : {true, false}) {
            BulletStage stage;
            player.state = c.playerState;
            if (full) fillPool(0);
            int32_t before = bulletCount;
            Enemy e = shooter(c.k);
            GameRandomState from = gameRandom;
            for (int32_t f = 0; f < c.frames; f++)
                shotFrame(&e);
            EXPECT_EQ(drawsSince(from), full ? c.drawsWhenFull : c.drawsWithRoom)
                << "pattern " << c.k << (full ? " with the pool full" : " with room");
            if (full) {
                EXPECT_EQ(bulletCount, before) << "pattern " << c.k;
            }
        }
    }
}

// One update of a bullet of the given kind, param and age, with `room` places left in the pool.
int32_t behaviourDraws(int32_t kind, int32_t param, int32_t age, int32_t room) {
    Bullet* b = addBullet(viewX + 320, viewY + 240, 0, 0, 5, 100000, 0, kind);
    b->param = param;
    b->age = age;
    fillPool(room);
    GameRandomState from = gameRandom;
    updateBullets();
    return drawsSince(from);
}

TEST(BulletRandom, BehaviourDrawsAroundThePoolTest) {
    struct Case {
        int32_t kind, param, age, drawsWhenFull, drawsWithRoom;
    } const cases[] = {
        {59, 0, 1, 1, 2},   // the child's angle before, its speed behind
        {59, 0, 2, 0, 0},   // nothing on even ages
        {86, 1, 0, 0, 1},   // the rocket's child: its angle behind the test
        {106, 0, 40, 1, 1}, // the mine takes no draw; the layer's new angle is drawn either way
        {63, 0, 0, 1, 1},   // the new kind
    };
    for (const Case& c : cases) {
        for (bool full : {true, false}) {
            BulletStage stage;
            EXPECT_EQ(behaviourDraws(c.kind, c.param, c.age, full ? 0 : 10),
                      full ? c.drawsWhenFull : c.drawsWithRoom)
                << "kind " << c.kind << " at age " << c.age << (full ? " with the pool full" : " with room");
        }
    }
}

// The fizzing mine draws its debris's class and point before the test and the debris's angle and
// two drifts behind it; a class outside 0 … 14 and 23 … 52 stops after the first draw.
TEST(BulletRandom, TheMinesDebrisDrawsTheClassAndPointFirst) {
    for (bool debrisClass : {true, false}) {
        uint32_t seed = 1;
        for (;; seed++) {
            gameRandomSeed(seed);
            int32_t c = gameRandomNext() & 63;
            if (((c <= 14) || (c >= 23 && c <= 52)) == debrisClass) break;
        }
        for (bool full : {true, false}) {
            BulletStage stage;
            gameRandomSeed(seed);
            int32_t draws = behaviourDraws(90, 0, 150, full ? 0 : 10);
            int32_t expected = debrisClass ? (full ? 5 : 8) : 1;
            EXPECT_EQ(draws, expected) << (debrisClass ? "debris class" : "no debris")
                                       << (full ? " with the pool full" : " with room");
        }
    }
}

// A hit draws one number of its own, after the burst and the damage, only when it leaves the
// player with no hit points; an odd draw adds the three still notices to the sliding one.
TEST(BulletRandom, ALethalHitDrawsOnceMore) {
    struct Hit {
        int32_t draws, last, notices;
    };
    auto hit = [](uint32_t seed, int32_t hp) {
        BulletStage stage;
        gameRandomSeed(seed);
        player.hp = hp;
        addBullet(viewX + 132, viewY + 332, 0, 0);
        GameRandomState from = gameRandom;
        checkBulletHits();
        EXPECT_EQ(player.hp, hp - 1);
        Hit h{drawsSince(from), 0, popupCount};
        gameRandom = from;
        for (int32_t i = 0; i < h.draws; i++)
            h.last = gameRandomNext();
        return h;
    };
    bool seen[2] = {false, false};
    for (uint32_t seed = 1; seed <= 8; seed++) {
        Hit survived = hit(seed, 2), lethal = hit(seed, 1);
        EXPECT_GT(survived.draws, 0) << "the burst and the damage draw";
        EXPECT_EQ(survived.notices, 1);
        EXPECT_EQ(lethal.draws, survived.draws + 1) << "seed " << seed;
        EXPECT_EQ(lethal.notices, (lethal.last & 1) ? 4 : 1) << "seed " << seed;
        seen[lethal.last & 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both an even and an odd last draw";
}

} // namespace
