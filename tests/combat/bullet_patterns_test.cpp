// The shot patterns and bullet behaviours: volley counts and phase lengths, and the observable
// facts of each family (speeds and angles at given ages, bounces, splits, re-aiming, timed changes).
#include <gtest/gtest.h>

#include <set>

#include "stage/screen_overlays.h"
#include "tests/combat/bullet_fixture.h"

using namespace bullettest;

namespace {

// The bullets a whole phase creates (nothing moves), and the frame on which it ends.
TEST(ShotPatterns, VolleyCountsAndPhaseLengths) {
    // The bullets column is the pool count when the phase ends, and end is the timer value the
    // last call saw. Pattern 31 with end 2 therefore takes three calls, on timer 0, 1 and 2. The
    // largest count, 1188 for pattern 125, stays below the pool's 2048, so a full pool cuts no
    // volley short.
    struct Case {
        int32_t k, bullets, end;
    } const cases[] = {
        {1, 1, 100},    {2, 7, 100},   {3, 4, 100},    {4, 16, 200},   {6, 16, 200},   {7, 15, 100},
        {8, 1, 10},     {9, 25, 256},  {10, 16, 200},  {11, 12, 140},  {12, 32, 120},  {13, 1, 120},
        {14, 0, 150},   {17, 7, 200},  {18, 128, 500}, {19, 170, 200}, {20, 192, 200}, {21, 64, 500},
        {22, 48, 250},  {24, 45, 140}, {25, 27, 100},  {26, 24, 500},  {27, 32, 300},  {28, 80, 300},
        {29, 28, 256},  {30, 56, 240}, {31, 64, 2},    {32, 36, 50},   {33, 4, 100},   {34, 128, 256},
        {35, 8, 10},    {36, 80, 100}, {37, 480, 200}, {38, 50, 400},  {39, 1, 60},    {40, 30, 20},
        {41, 32, 250},  {42, 96, 500}, {44, 448, 350}, {46, 128, 2},   {47, 1, 160},   {48, 192, 250},
        {49, 25 * 32, 370}, {53, 16, 130}, {54, 64, 10}, {56, 448, 256}, {59, 1, 10},  {60, 325, 400},
        {61, 7, 70},    {62, 384, 300}, {63, 6, 330},  {65, 1, 100},   {67, 15, 120},  {68, 128, 500},
        {72, 32, 150},  {73, 128, 300}, {75, 32, 100}, {76, 30, 100},  {77, 13, 100},  {79, 12, 50},
        {80, 16, 150},  {82, 32, 50},  {83, 135, 100}, {86, 1, 50},    {88, 96, 300},  {89, 64, 250},
        {90, 4, 120},   {91, 30, 240}, {92, 48, 2},    {93, 160, 100}, {95, 9, 20},    {96, 32, 200},
        {97, 72, 150},  {98, 3, 60},   {99, 81, 300},  {100, 75, 350}, {101, 64, 150}, {103, 80, 200},
        {104, 76, 300}, {106, 1, 100}, {107, 2, 100},  {110, 192, 500}, {111, 112, 200}, {112, 30, 640},
        {113, 60, 100}, {114, 72, 200}, {115, 13, 300}, {118, 15, 300}, {119, 64, 300}, {120, 64, 20},
        {121, 6, 200},  {122, 128, 500}, {123, 800, 300}, {125, 1188, 700}, {126, 1, 500}, {127, 8, 350},
    };
    for (const Case& c : cases) {
        // A stage of its own for each row: the constructor empties the pool and seeds the random
        // numbers again, so bulletCount starts at 0 and no row depends on the order of the table.
        BulletStage stage;
        Enemy e = shooter(c.k);
        EXPECT_EQ(runPhase(&e), c.end) << "pattern " << c.k;
        // The pattern itself has to put the timer back when it ends the phase. shotFrame adds
        // nothing once EnemyShooting is gone, so a leftover value would show up here.
        EXPECT_EQ(e.shotTimer, 0) << "pattern " << c.k;
        EXPECT_EQ(bulletCount, c.bullets) << "pattern " << c.k;
    }
}

TEST(ShotPatterns, WhatTheDifficultyAndHitPointsChange) {
    // Read these rows against the table above, which is Hard with 3 hit points. Pattern 11 fires
    // 4, 12 and 16 on Easy, Hard and Impossible. Pattern 121 fires more as the enemy weakens: 0 at
    // 10 hit points, 1 at 9, 6 at 3 and 8 at 1.
    struct Case {
        int32_t k;
        Difficulty level;
        int32_t hp, bullets;
    } const cases[] = {
        {1, DifficultyEasy, 3, 1},  {11, DifficultyEasy, 3, 4},   {11, DifficultyImpossible, 3, 16},
        {32, DifficultyEasy, 3, 12}, {40, DifficultyNormal, 3, 20}, {51, DifficultyEasy, 3, 0},
        {51, DifficultyNormal, 3, 1}, {51, DifficultyHard, 3, 2},  {51, DifficultyImpossible, 3, 3},
        {79, DifficultyNormal, 3, 8}, {121, DifficultyHard, 10, 0}, {121, DifficultyHard, 1, 8},
        {121, DifficultyHard, 9, 1},
    };
    for (const Case& c : cases) {
        BulletStage stage(c.level);
        Enemy e = shooter(c.k, viewX + 400, viewY + 150, c.hp);
        int32_t end = runPhase(&e);
        EXPECT_EQ(bulletCount, c.bullets) << "pattern " << c.k << " difficulty " << c.level << " hp " << c.hp;
        // runPhase gives −1 when the phase outlasts its limit, so this also catches a row that
        // fires nothing because it hangs.
        EXPECT_GT(end, 0) << "pattern " << c.k << " still ends";
    }
    {
        // Easy is the level at which pattern 51 fires no bullet, which leaves the ring as its sole
        // trace. runPhase does not step the effects, so the ring is still counted after the phase.
        BulletStage stage(DifficultyEasy);
        Enemy e = shooter(51);
        runPhase(&e);
        EXPECT_EQ(bulletEffectCount, 1) << "the ring is shown even when nothing is fired";
    }
}

TEST(ShotPatterns, EmptyAndReactivePatternsNeverEndTheirPhase) {
    // Pattern 45 answers to player.state and pattern 81 to player.reflectTimer, as the steps below
    // show. The stage sets both to 0, so here they stay as silent as the other two.
    for (int32_t k : {0, 64, 45, 81}) {
        BulletStage stage;
        Enemy e = shooter(k);
        EXPECT_EQ(runPhase(&e, 400), -1) << "pattern " << k;
        EXPECT_EQ(bulletCount, 0) << "pattern " << k << " with the player standing still";
    }
    // The stages of the loop are gone by now. Two stages alive at once would share the same
    // globals, and the end of one would empty the pool of the other.
    BulletStage stage;
    Enemy e = shooter(45);
    player.state = Jump2;
    // Ten frames run the timer from 0 to 9, and firing on every second one gives five bullets.
    for (int f = 0; f < 10; f++) shotFrame(&e);
    EXPECT_EQ(bulletCount, 5) << "every second frame while airborne";
    player.state = Jump3;
    for (int f = 0; f < 10; f++) shotFrame(&e);
    EXPECT_EQ(bulletCount, 5) << "the third jump alone does not count";
    Enemy r = shooter(81);
    player.reflectTimer = 10;
    for (int f = 0; f < 4; f++) shotFrame(&r);
    // The count runs on from pattern 45: its five bullets plus two from four frames of pattern 81.
    // Nothing here counts reflectTimer down, so it stays at 10 throughout.
    EXPECT_EQ(bulletCount, 7);
}

// The patterns that reach into other modules: warning notices, the flare's white-out and the
// enemy sounds.
TEST(ShotPatterns, NoticesOverlaysAndEnemySounds) {
    {
        BulletStage stage;
        Enemy e = shooter(14);
        // The test draws the two numbers ahead of the pattern and then puts the generator back, so
        // the pattern draws the same pair. This holds only while the pattern takes x first, then
        // y, with no other draw before them.
        GameRandomState saved = gameRandom;
        int32_t sx = gameRandomNext() & 511, sy = gameRandomNext() & 511;
        gameRandom = saved;
        shotFrame(&e);
        ASSERT_EQ(popupCount, 1);
        const Popup* first = listPayload<Popup>(popupList.first());
        EXPECT_EQ(first->mode, PopupStill);
        EXPECT_EQ(first->x, sx);
        EXPECT_EQ(first->y, sy);
        const BulletEffect* ring = listPayload<BulletEffect>(bulletEffectList.first());
        EXPECT_EQ(ring->kind, BulletEffectRing);
        EXPECT_EQ(ring->a, 4);
        // The notice is placed in view pixels, the ring in world units with 16 fraction bits and
        // 32 pixels further in. With sx = 100 the notice has x 100 and the ring lies at world
        // pixel 1024 + 100 + 32 = 1156.
        EXPECT_EQ(ring->x, (viewX + sx + 32) * px);
        EXPECT_EQ(ring->y, (viewY + sy + 32) * px);
        runPhase(&e);
        // Timer values 0, 16, … 144 make ten notices. The first came from the single frame above,
        // and runPhase goes on from timer 1.
        EXPECT_EQ(popupCount, 10) << "one every 16 frames up to 144";
    }
    for (int32_t k : {26, 87}) {
        BulletStage stage;
        Enemy e = shooter(k);
        // The bound is inclusive, so the pattern sees timer 60 as well: 61 calls in all.
        for (int f = 0; f <= 60; f++) shotFrame(&e);
        ASSERT_EQ(popupCount, 6) << "pattern " << k;
        int32_t i = 5; // newest first
        for (ObjectNode* n = popupList.first(); n; n = n->next, i--) {
            const Popup* p = listPayload<Popup>(n);
            EXPECT_EQ(p->x, 584);
            // The six notices form a column going down, from y 81 for the first to 81 + 5 × 49 =
            // 326 for the last, which heads the list.
            EXPECT_EQ(p->y, 81 + 49 * i);
        }
    }
    {
        BulletStage stage;
        // Static, because a lambda without captures can reach it only that way. It outlives the
        // test body, hence the clear before use.
        static std::vector<int32_t> sounds;
        sounds.clear();
        patternEnemySound = [](int32_t id) { sounds.push_back(id); };
        // BulletStage does not look after the overlays, so they are emptied by hand before the
        // check and again after it. Otherwise an overlay from elsewhere could be taken for the
        // flare's.
        listFreeAll(&overlayList);
        Enemy e = shooter(47);
        // These 151 frames take the timer from 0 to 150, still inside the phase, which the table
        // above ends at 160.
        for (int f = 0; f < 61 + 90; f++) {
            shotFrame(&e);
            updateBullets();
        }
        ASSERT_NE(overlayList.first(), nullptr) << "the flare's white-out";
        const ScreenOverlay* o = listPayload<ScreenOverlay>(overlayList.first());
        EXPECT_EQ(o->kind, OverlayFill);
        EXPECT_EQ(o->framesLeft, 180);
        EXPECT_EQ(o->c, 640);
        EXPECT_EQ(o->d, 480);
        EXPECT_EQ(o->amount, 128u);
        EXPECT_EQ(o->colour, 0xFFFF);
        EXPECT_EQ(sounds, std::vector<int32_t>{EnemySoundDead2});
        listFreeAll(&overlayList);

        sounds.clear();
        // Three enemies share one pool and one list of sounds. Their calls interleave, so the
        // sounds are counted by id below and not compared in order.
        Enemy bomb = shooter(43), column = shooter(118), gather = shooter(15);
        for (int f = 0; f < 200; f++) {
            shotFrame(&bomb);
            shotFrame(&column);
            shotFrame(&gather);
            updateBullets();
        }
        std::multiset<int32_t> heard(sounds.begin(), sounds.end());
        EXPECT_EQ(heard.count(EnemySoundDead1), 1u) << "the bomb bursts once";
        EXPECT_EQ(heard.count(EnemySoundShock0), 15u) << "every bullet of the column at age 110";
        EXPECT_EQ(heard.count(EnemySoundDead0), 4u) << "the gathered shots of t 0, 60, 120 and 150 by now";
    }
}

// Runs pattern k's phase with the bullets moving, as the stage does.
void runWithBullets(Enemy* e, int32_t frames) {
    // The shot comes before the update, so a bullet has already been updated once when the frame
    // that fired it is over. Unlike runPhase, this goes on after the phase ends: shotFrame then
    // does nothing while the bullets fly on. A second call continues from the enemy's current
    // timer.
    for (int32_t f = 0; f < frames; f++) {
        shotFrame(e);
        updateBullets();
    }
}

// What each behaviour does to a bullet fired at angle 0 from the middle of the view (class 5,
// colour 1, a grace that keeps it alive) after a number of updates, worked out from the
// behaviour's own numbers: its angle, speed, class, colour and param.
TEST(BulletBehaviours, AnglesAndSpeedsAtGivenAges) {
    // After n updates a behaviour has seen ages 0 to n − 1, which explains many odd-looking
    // counts. Speeds have 16 fraction bits and are written as sums, one term for each stage of the
    // flight. Angles are not wrapped: kind 17 with param −2 ends at 180 × −2 = −360, not at 152.
    struct Case {
        int32_t kind, param, speed, updates;
        // Some kinds have two rows on either side of a change. Kind 113 has slowed to 655360 − 60
        // × 15728 = −288320 after 60 updates, so it is flying backwards. Update 61 sets it back to
        // 655360, turns it from 180 to 186 and raises param to 1.
        int32_t angle, endSpeed, sizeClass, colour, endParam;
    } const cases[] = {
        {3, 0, 3 * px, 51, -128, 3 * px, 5, 1, 0},
        {6, 0, 8 * px, 240, 0, 119 * 1638, 5, 1, 0},
        {10, 1, px, 10, 10, px, 5, 1, 1},
        {10, 0, px, 10, -10, px, 5, 1, 0},
        {17, -2, 4 * px, 180, -360, 4 * px + 180 * 655, 5, 1, -2},
        {18, 0, 0, 250, 70, 70 * 2808, 12, 1, 0},
        {21, 0, px / 2, 10, -30, px / 2 + 10 * 4587, 5, 1, 0},
        {22, 2, 8 * px, 41, 0, 16 * px, 5, 1, 2},
        {22, 2, 8 * px, 46, 0, 0, 5, 1, 2},
        {23, 1, 8 * px, 46, 128, 0, 5, 1, 1},
        {27, 0, 5 * px, 90, 60 + 256 - 58, 5 * px - 60 * 5461 + 29 * 5461, 5, 1, 0},
        {28, 3, 5 * px, 90, 180 + 87, 5 * px - 60 * 5461 + 29 * 8738, 5, 1, 3},
        {30, 0, px, 64, 192, px, 5, 1, 0},
        {30, 0, px, 128, 0, px, 5, 1, 0},
        {31, 1, px, 91, 256, px, 5, 1, 1},
        {36, 5, 5 * px, 60, 50, 10 * 13107, 5, 1, 5},
        {38, 2, 5 * px, 301, 30 * 2, 5 * px - 280 * 4587, 5, 1, 2},
        {42, 0, 45875, 10, -30, 45875 + 10 * 4587, 5, 1, 0},
        {44, 1, px / 2, 10, -20, px / 2 + 10 * 3276, 5, 1, 1},
        {44, 0, px / 2, 10, 0, px / 2, 5, 1, 0},
        {46, -1, 176947, 168, -127, 176947 - 127 * 1126, 5, 1, -1},
        {48, 0, 98304, 64, 0, 98304 + 64 * 2621, 5, 1, 0},
        {49, 3, 163840, 260, 19 * 6 + 39 * 6 + 59 * 3, 163840 + 260 * 163, 5, 1, 3},
        {50, 2, px, 151, 40 * 5, px - 40 * 6553, 2, 1, 2},
        {51, 1, 0, 10, 0, 10 * 2621, 5, 1, 1},
        {52, 0, 0, 220, 110, 119 * 1638, 12, 1, 0},
        {53, 0, 98304, 61, 0, 128 * px, 5, 1, 0},
        {53, 0, 98304, 183, 0, -98304, 5, 1, 0},
        {57, 2, 2 * px, 81, -240, 2 * px - 20 * 6553, 2, 1, 2},
        {58, 1, 4 * px, 260, 250 - 256 - 240, 4 * px, 5, 1, 1},
        {60, 3, px, 20, 60, px, 5, 1, 3}, // the one live bullet: an odd count
        {62, 10, 6 * px, 208, 160, 59 * 8738, 5, 7, 10},
        {68, 200, 0, 270, 0, 70 * 2808, 12, 1, 200},
        {69, 0, 294912, 151, 0, 5 * px, 5, 1, 0},
        {72, 0, 5 * px, 16, 0, 2 * px, 5, 1, 0},
        {73, 10, 163840, 336, 160, 119 * 1092, 5, 7, 10},
        {74, 0, 0, 70, 0, 29 * 10922, 21, 1, 0},
        {76, 0, 229376, 32, 8 * 6 - 24 * 6, 229376 - 32 * 1638, 5, 1, 0},
        {77, 2, px, 180, 238, px, 5, 1, 2},
        {83, 0, 4 * px, 270, 0, 4 * px - 119 * 1638 - 119 * 3822, 5, 1, 0},
        {83, 1, 3 * px, 150, 357, 3 * px, 5, 1, 1},
        {85, 0, px / 2, 10, -20, px / 2 + 10 * 3276, 5, 1, 0},
        {88, 0, 13107, 30, 30, 13107 + 30 * 3276, 5, 1, 0},
        {91, 0, px, 32, 192, px, 5, 1, 0},
        {93, 1, 4 * px, 130, -295, 4 * px, 5, 1, 1},
        {95, 0, 0, 26, 0, 4 * px, 5, 1, 0},
        {99, 0, 4 * px, 26, 0, 2 * px, 5, 1, 0},
        {100, 0, 0, 170, 0, 70 * 2808, 5, 1, 0},
        {102, 1, 124518, 41, 16, 137625, 5, 1, 1},
        {103, 0, 3 * px, 190, 119 * 2 + 59, 3 * px - 119 * 1638 + 59 * 6007, 5, 1, 0},
        {110, 1, px / 2, 10, 20, px / 2 + 10 * 3276, 5, 1, 1},
        {113, 0, 10 * px, 60, 180, 10 * px - 60 * 15728, 5, 1, 0},
        {113, 0, 10 * px, 61, 186, 10 * px, 5, 1, 1},
        {117, 5, px, 80, -200, px, 5, 1, 5},
        {119, 70, 0, 71, 0, 5 * px, 12, 1, 70},
        {121, 1, 0, 10, 0, 10 * 2621, 5, 1, 1},
        {123, 1, 3 * px, 64, 0, 3 * px + 64 * 1638, 5, 1, 1},
        {124, 6, 4 * px, 17, 0, 0, 5, 3, 6},
        {126, 1, 0, 720, 0, 359 * 364, 5, 1, 1},
    };
    for (const Case& c : cases) {
        BulletStage stage;
        // The huge grace keeps the bullet from the walls and the far cull. Without it a fast row
        // such as kind 53, at 128 pixels a frame, would leave the view and be removed, and b would
        // no longer point at a live bullet.
        Bullet* b = addBullet(viewX + 320, viewY + 240, 0, c.speed, 5, 100000, 0, c.kind);
        // addBullet takes no param, so it is set here, before the first update, for behaviours
        // that read it at age 0.
        b->param = c.param;
        for (int32_t f = 0; f < c.updates; f++) updateBullets();
        EXPECT_EQ(b->angle, c.angle) << "kind " << c.kind << " param " << c.param << " after " << c.updates;
        EXPECT_EQ(b->speed, c.endSpeed) << "kind " << c.kind << " param " << c.param << " after " << c.updates;
        // Class and colour stay at 5 and 1 in most rows, which guards against stray changes. Kind
        // 18 is one that grows, to class 12, and kind 62 one that turns to colour 7.
        EXPECT_EQ(b->sizeClass, c.sizeClass) << "kind " << c.kind << " after " << c.updates;
        EXPECT_EQ(b->colour, c.colour) << "kind " << c.kind << " after " << c.updates;
        EXPECT_EQ(b->param, c.endParam) << "kind " << c.kind << " after " << c.updates;
    }
}

// The behaviours that push a bullet along by its drifts: gravity, wind, swings and pulls.
TEST(BulletBehaviours, DriftsAfterGivenAges) {
    // The bullets are fired with speed 0, so the drifts alone push them. Steps need not match
    // updates: kind 35 with param 5 gains just 5 × 6553 in ten updates.
    struct Case {
        int32_t kind, param, updates, driftX, driftY;
        uint32_t playerState;
    } const cases[] = {
        {9, 0, 10, 0, 10 * 5242, 0},      {34, 0, 10, -10 * 6553, 0, 0},     {34, 1, 10, 10 * 6553, 0, 0},
        {35, 5, 10, 0, 5 * 6553, 0},      {41, 0, 10, -650, -650, 0},        {56, 2, 10, 0, -10 * 13107, 0},
        {56, 1, 10, 10 * 13107, 0, 0},    {86, 2, 10, 0, 10 * 327, 0},       {104, 0, 10, 0, -6550, 0},
        {105, 0, 10, 0, 6550, 0},         {108, 0, 10, 0, 10 * 32768, 0},    {115, 1, 5, 0, 5 * 1966, 0},
        {115, 0, 5, 0, -5 * 1966, 0},
        // In the air the pull turns a quarter each frame: 1 (down), 0 (up), 3 (right), 2 (left), 1.
        {115, 1, 5, 1966 - 1966, 1966 - 1966 + 1966, Jump1},
    };
    for (const Case& c : cases) {
        BulletStage stage;
        // This must follow the stage, whose constructor sets the state back to 0. It matters for
        // the last row, where the four directions cancel out and the fifth frame leaves 1966
        // downwards.
        player.state = c.playerState;
        Bullet* b = addBullet(viewX + 320, viewY + 240, 0, 0, 5, 100000, 0, c.kind);
        b->param = c.param;
        for (int32_t f = 0; f < c.updates; f++) updateBullets();
        EXPECT_EQ(b->driftX, c.driftX) << "kind " << c.kind << " param " << c.param;
        EXPECT_EQ(b->driftY, c.driftY) << "kind " << c.kind << " param " << c.param;
    }
    BulletStage stage;
    Bullet* loop = addBullet(viewX + 320, viewY + 240, 0, 2 * px, 5, 100000, 0, 107);
    for (int f = 0; f < 3; f++) updateBullets();
    // The drift is one point on an oval, twice as strong up and down as sideways. It replaces the
    // previous value; a running sum over three updates would be larger.
    EXPECT_EQ(loop->driftX, 4 * cosFixed(16)) << "set from the age of the last call, 2";
    EXPECT_EQ(loop->driftY, 8 * sinFixed(16));
}

TEST(BulletBehaviours, ASweepThatSlowsCurvesAndComesBack) {
    BulletStage stage;
    Bullet* b = addBullet(viewX + 300, viewY + 200, 100, 3 * px, 5, 0, 0, 12);
    // The loop variable equals the age the behaviour sees. Ages 0 to 90 contain 90 slowing steps,
    // and 196608 − 90 × 2184 leaves a speed of 48, almost a standstill.
    for (int a = 0; a < 91; a++) updateBullets();
    EXPECT_EQ(b->speed, 3 * px - 90 * 2184);
    EXPECT_EQ(b->angle, 100 - 90);
    for (int a = 91; a < 200; a++) updateBullets();
    // Of these 109 updates 89 speed the bullet up, from 48 to 388889 or nearly 6 pixels a frame.
    // The curve now bends the other way, by 2 × 89 = 178.
    EXPECT_EQ(b->speed, 3 * px - 90 * 2184 + 89 * 4369);
    EXPECT_EQ(b->angle, 100 - 90 + 178);

    // The first bullet is not read after this point, since the 400 updates below move it too and
    // may carry it out of the pool.
    Bullet* back = addBullet(viewX + 300, viewY + 200, 0, 3 * px, 5, 0, 0, 5);
    for (int a = 0; a < 400; a++) updateBullets();
    // This comes to 196608 − 196560 − 293202 = −293154. The angle is still 0, so a negative speed
    // means flying left at about 4.5 pixels a frame.
    EXPECT_EQ(back->speed, 3 * px - 180 * 1092 - 179 * 1638) << "it ends flying back";
}

TEST(BulletBehaviours, BouncersTurnAtTheViewEdges) {
    BulletStage stage;
    Bullet* b = addBullet(viewX + 630, viewY + 200, 0, 2 * px, 5, 0, 0, 8);
    int frames = 0;
    // param leaves 0 on the update that bounces, so the loop stops right there and the cooldown is
    // read at its full 20. The limit of 50 ends the loop if no bounce comes.
    while (b->param == 0 && frames < 50) {
        updateBullets();
        frames++;
    }
    EXPECT_EQ(b->angle, 256) << "mirrored at the right edge";
    EXPECT_EQ(b->speed, 2 * px + 6553);
    EXPECT_EQ(b->param, 20) << "then a cooldown";
    // Angle 400 points upwards, just past 384, and the bullet starts 2 pixels below the top edge.
    // Mirroring up and down gives 512 − a, here 112; at the side edge above it is 256 − a.
    Bullet* once = addBullet(viewX + 300, viewY + 2, 400, 4 * px, 29, 0, 0, 89);
    for (int f = 0; f < 60; f++) updateBullets();
    EXPECT_EQ(once->angle, 512 - 400) << "bounced off the top once";
    EXPECT_EQ(once->param, 1);
}

TEST(BulletBehaviours, LightningLegsRestartTheirAgeAndOutliveTheirGrace) {
    BulletStage stage;
    Bullet* b = addBullet(viewX + 300, viewY + 200, 0, 8 * px, 59, 200, 0, 19);
    b->param = 3;
    // Updates 1 to 32 turn the bullet by 3 each, which makes 96. Update 33 adds the quarter turn
    // of 128, flips the sign of param and restarts the age, which then reads 1.
    for (int a = 0; a < 33; a++) updateBullets();
    EXPECT_EQ(b->angle, 32 * 3 + 128) << "a positive leg turns right";
    EXPECT_EQ(b->param, -3);
    EXPECT_EQ(b->speed, 8 * px);
    EXPECT_EQ(b->age, 1);
    // At 8 pixels a frame this would take the bullet far beyond the removal margin. It stays
    // because its age keeps starting over and so cannot reach the grace of 200.
    for (int f = 0; f < 1000; f++) updateBullets();
    EXPECT_EQ(bulletCount, 1) << "never old enough for walls or the far cull";
    EXPECT_LT(b->age, 33);
}

TEST(BulletBehaviours, TheCrossLaysTrailsThatRetireAtTheirGrace) {
    BulletStage stage;
    Enemy e = shooter(33);
    runWithBullets(&e, 1);
    std::set<int32_t> angles;
    // Angles are kept unwrapped, so the mask brings them into one turn before they are compared.
    for (Bullet* b : liveBullets()) angles.insert(b->angle & 511);
    EXPECT_EQ(angles, (std::set<int32_t>{0, 128, 256, 384}));
    runWithBullets(&e, 120);
    int trails = 0;
    for (Bullet* b : liveBullets()) trails += b->param == 1;
    // Ages 0, 8, … 96 are thirteen, for each of the four arms.
    EXPECT_EQ(trails, 4 * 13) << "one every eighth frame below age 100";
}

TEST(BulletBehaviours, TheBombStopsWarmsAndBurstsIntoThreeRings) {
    BulletStage stage;
    Enemy e = shooter(43);
    runWithBullets(&e, 61);
    ASSERT_EQ(bulletCount, 1);
    // Taken while the bomb is alone in the pool. After the burst the newer bullets come first in
    // liveBullets(), and index 0 would be one of the rings.
    Bullet* bomb = liveBullets()[0];
    EXPECT_EQ(bomb->sizeClass, 21);
    runWithBullets(&e, 30);
    EXPECT_EQ(bomb->speed, 0);
    EXPECT_EQ(bomb->colour, 3);
    runWithBullets(&e, 30);
    EXPECT_EQ(bomb->colour, 4);
    runWithBullets(&e, 30);
    // The leading 1 is the bomb itself, which is still in the pool although it has been moved
    // away.
    EXPECT_EQ(bulletCount, 1 + 16 + 32 + 64);
    EXPECT_EQ(bomb->x >> 16, bomb->vx >> 16) << "retired to world x 0 (plus its last step)";
    std::multiset<int32_t> classes;
    for (Bullet* b : liveBullets()) classes.insert(b->sizeClass);
    EXPECT_EQ(classes.count(17), 16u);
    EXPECT_EQ(classes.count(11), 32u);
    EXPECT_EQ(classes.count(5), 64u);
}

TEST(BulletBehaviours, TheShellSplitsAtFifty) {
    // Normal is the level at which pattern 51 fires a single shell, so the counts below belong to
    // one split.
    BulletStage stage(DifficultyNormal);
    Enemy e = shooter(51);
    runWithBullets(&e, 1);
    ASSERT_EQ(bulletCount, 1);
    Bullet* shell = liveBullets()[0];
    // One frame before and 50 here make 51 updates, so the last one sees age 50 and splits the
    // shell.
    runWithBullets(&e, 50);
    EXPECT_EQ(bulletCount, 1 + 7 * 3 + 3);
    // 360448 − 13100 − 360440 = −13092: the shell has braked slightly past a stop and creeps
    // backwards.
    EXPECT_EQ(shell->speed, px * 11 / 2 - 10 * 1310 - 40 * 9011);
}

TEST(BulletBehaviours, SpiralsAimDownOnEvenHitPoints) {
    for (int32_t k : {50, 117, 124}) {
        for (int32_t hp : {2, 3}) {
            BulletStage stage;
            Enemy e = shooter(k, viewX + 400, viewY + 150, hp);
            shotFrame(&e);
            // From this place the player lies down and to the left, at an angle of about 207. That
            // is well away from 128, so the two outcomes cannot be mistaken for each other.
            int32_t aimed = aimAtPlayer(e.x, e.y);
            EXPECT_EQ(e.patternMemory, hp % 2 == 0 ? 128 : aimed) << "pattern " << k << " hp " << hp;
        }
    }
    BulletStage stage;
    player.hp = 2;
    // The enemy keeps its default of 3 hit points. That is odd, so 128 can only come from the
    // player's even 2.
    Enemy e = shooter(57);
    shotFrame(&e);
    EXPECT_EQ(e.patternMemory, 128) << "pattern 57 goes by the player's hit points";
}

TEST(BulletBehaviours, AVolleyFreezesAllAtOnce) {
    BulletStage stage;
    Enemy e = shooter(62);
    // Timer 128 is included, which makes 129 passes. The update of the last pass has to stop the
    // earliest and the latest shots together, whatever their ages.
    for (int f = 0; f <= 128; f++) {
        shotFrame(&e);
        updateBullets();
    }
    int moving = 0, white = 0;
    for (Bullet* b : liveBullets()) {
        moving += b->speed != 0;
        white += b->colour == 7;
    }
    EXPECT_EQ(moving, 0) << "every bullet stops on the phase's frame 128";
    EXPECT_EQ(white, bulletCount);
}

TEST(BulletBehaviours, KindChangesAndChildren) {
    BulletStage stage;
    Bullet* b = addBullet(viewX + 300, viewY + 200, 0, px, 12, 0, 0, 63);
    gameRandomSeed(3);
    // Saving and restoring the generator lets the test know the draw that the bullet will make in
    // its first update.
    GameRandomState saved = gameRandom;
    int32_t expected = gameRandomNext() & 63;
    gameRandom = saved;
    updateBullets();
    EXPECT_EQ(b->kind, expected);

    // A bullet that draws the bomb's kind keeps param 0, so it never stops nor bursts; it keeps
    // its age and motion.
    for (int32_t kind : {43, 0}) {
        bulletsReset();
        uint32_t seed = 1;
        // Looks for a seed whose first draw gives the wanted kind.
        for (;; seed++) {
            gameRandomSeed(seed);
            if ((gameRandomNext() & 63) == kind) break;
        }
        // The search has used up that first draw, so the seed is set again for the bullet to
        // receive it.
        gameRandomSeed(seed);
        Bullet* changed = addBullet(viewX + 300, viewY + 200, 0, px, 12, 1000, 0, 63);
        for (int f = 0; f < 120; f++) updateBullets();
        EXPECT_EQ(changed->kind, kind);
        // The change of kind does not restart the age, which still counts all 120 updates.
        EXPECT_EQ(changed->age, 120);
        EXPECT_EQ(changed->speed, px) << "kind " << kind << " flies straight on";
        EXPECT_EQ(changed->colour, 1);
        EXPECT_EQ(bulletCount, 1) << "kind " << kind;
    }

    bulletsReset();
    Bullet* rocket = addBullet(viewX + 300, viewY + 400, 384, px, 5, 0, 0, 86);
    rocket->param = 1;
    for (int f = 0; f < 10; f++) updateBullets();
    // Ten updates cover ages 0 to 9, of which 0, 2, 4, 6 and 8 are even.
    EXPECT_EQ(bulletCount, 1 + 5) << "a child on every even age";
    // The newest bullet comes first, so this is the latest child. The pointer is kept because the
    // update below may put another child ahead of it.
    Bullet* child = liveBullets()[0];
    EXPECT_EQ(child->param, 2);
    int32_t before = child->driftY;
    updateBullets();
    EXPECT_EQ(child->driftY, before + 327);
}

TEST(BulletBehaviours, TheMineLayerLeavesTenMines) {
    BulletStage stage;
    Enemy e = shooter(106, viewX + 320, viewY + 240);
    // Ten mines at 41 frames each take 410 frames, with 5 to spare. The phase of pattern 106 ends
    // at timer 100, so from then on it is the runner that lays the mines, not the enemy.
    for (int f = 0; f < 41 * 10 + 5; f++) {
        shotFrame(&e);
        updateBullets();
        // Keep the runner in view so that it is not culled.
        Bullet* layer = liveBullets().back();
        layer->x = (viewX + 320) * px;
        layer->y = (viewY + 240) * px;
    }
    int mines = 0;
    for (Bullet* b : liveBullets()) mines += b->param == 11;
    EXPECT_EQ(mines, 10);
    // The runner was fired first and so stands last in the list; index 0 is the newest mine.
    EXPECT_TRUE(liveBullets().back()->flags & BulletHarmless);
    EXPECT_FALSE(liveBullets()[0]->flags & BulletHarmless) << "a mine hurts";
}

TEST(BulletBehaviours, TheColumnOpensAndLunges) {
    BulletStage stage;
    Enemy e = shooter(118);
    runWithBullets(&e, 17);
    std::set<int32_t> ys;
    for (Bullet* b : liveBullets()) ys.insert(b->y);
    EXPECT_EQ(ys.size(), 15u) << "fifteen different heights";
    runWithBullets(&e, 60);
    // The enemy stands at view x 400 and the player's left side at 100, hence the negative drift.
    for (Bullet* b : liveBullets()) EXPECT_EQ(b->driftX, -5 * px) << "lunging towards the player on the left";
}

TEST(BulletBehaviours, CounterShotsWaitForTheEndOfAReflect) {
    BulletStage stage;
    Bullet* b = addBullet(viewX + 300, viewY + 200, 0, px * 9 / 2, 5, 0, 0, 98);
    updateBullets();
    EXPECT_EQ(b->param, 0);
    player.reflectTimer = 1;
    updateBullets();
    EXPECT_EQ(b->param, 1);
    EXPECT_EQ(b->speed, 0);
    player.reflectTimer = 0;
    updateBullets();
    // A second reflect, kept apart from the first by an update with the timer at 0. The first one
    // stopped the bullet with param 1; this one sends it off at 9 pixels a frame, twice its
    // starting speed.
    player.reflectTimer = 1;
    updateBullets();
    EXPECT_EQ(b->param, 2);
    EXPECT_EQ(b->speed, 9 * px);
}

// The same seed and the same player give the same bullets, field for field.
TEST(BulletDeterminism, SameSeedSameBullets) {
    auto run = [](uint32_t seed) {
        BulletStage stage;
        // Must come after the stage, whose constructor seeds the generator with 77 and would undo
        // the seed under test.
        gameRandomSeed(seed);
        std::vector<int32_t> fields;
        // The pool is not emptied between the patterns, so later ones fire among the bullets that
        // earlier ones left behind.
        for (int32_t k : {9, 17, 38, 59, 90, 100}) {
            Enemy e = shooter(k);
            for (int f = 0; f < 220; f++) {
                shotFrame(&e);
                updateBullets();
                updateBulletEffects();
            }
        }
        // Values are gathered, not pointers, because the stage empties the pool when run returns.
        for (Bullet* b : liveBullets())
            fields.insert(fields.end(), {b->x, b->y, b->angle, b->speed, b->driftX, b->driftY, b->kind, b->param});
        fields.push_back(bulletEffectCount);
        // Part of the generator's state goes in as well, so a run that ends with equal bullets but
        // took a different number of draws can still be told apart.
        fields.push_back((int32_t)gameRandom.w);
        return fields;
    };
    std::vector<int32_t> first = run(11), second = run(11);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, run(12));
}

} // namespace
