// The fixed facts of every boss module: where it spawns, its hit points, which actions it has,
// which sequence each talk pose shows, and how the framework moves, hits and frees it.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/bosses/boss_fixture.h"

using namespace bosstest;

namespace {

// Runs the bosses through the shared framework in small text maps and checks what comes out. The
// spawn test compares each module with a table row; the others spawn a boss by number or at a
// chosen place, set its flags, action or timers by hand where needed and then call the update, hit
// or touch step themselves, so time passes only through these calls. Positions and speeds are
// 16.16 fixed point, hence the px factor and the shifts by 16.
const std::vector<std::string> flatRoom = {
    "##########", "#........#", "#........#", "#........#", "##########",
};

struct SpawnFacts {
    int32_t module, stage, x, y, hpEasy, hpImpossible;
    uint32_t actions; // bit k: action k is not the empty procedure
    int32_t poses[3]; // sequence shown by pose kind 0..2, −1 none
};

// Modules 49 and 51 have two rows because they start elsewhere on their second stage. The mask
// 0x1E03 means actions 0, 1 and 9 to 12; 0x7F means 0 to 6.
const SpawnFacts spawnTable[] = {
    {3, 7, 192, 10752, 0, 0, 0x1E03, {8, 9, 10}},  {16, 3, 7744, 384, 0, 0, 0x3, {4, 5, 6}},
    {17, 3, 1024, 384, 0, 0, 0x3, {4, 5, 6}},      {47, 1, 5760, 512, 0, 0, 0x3, {4, 5, -1}},
    {48, 1, 5888, 512, 0, 0, 0x3, {4, 5, -1}},     {49, 2, 3648, 448, 2, 8, 0x7F, {8, 9, 10}},
    {49, 8, 2240, 6272, 2, 8, 0x7F, {8, 9, 10}},   {50, 4, 7360, 256, 0, 0, 0x3, {4, 5, -1}},
    {51, 0, 2752, 5184, 0, 0, 0x3, {4, 5, 6}},     {51, 6, 20160, 1024, 0, 0, 0x3, {4, 5, 6}},
    {52, 7, 448, 10752, 4, 16, 0x7F, {9, 10, -1}}, {53, 8, 2176, 6272, 0, 0, 0x3, {4, -1, -1}},
};

} // namespace

TEST(BossFacts, EveryModuleSpawnsFrozenAtItsStartWithItsHitPointsActionsAndPoses) {
    for (const SpawnFacts& f : spawnTable) {
        SCOPED_TRACE(f.module * 100 + f.stage);
        for (Difficulty level : {DifficultyEasy, DifficultyImpossible}) {
            BossStage stage(flatRoom, f.stage, level);
            spawnBoss(f.module);
            Boss* b = bossOf(f.module);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->x, f.x * px);
            EXPECT_EQ(b->y, f.y * px);
            int32_t hp = level == DifficultyEasy ? f.hpEasy : f.hpImpossible;
            EXPECT_EQ(b->hp, hp);
            EXPECT_EQ(b->hpShown, hp);
            EXPECT_EQ(b->flags, BossFrozen);
            EXPECT_EQ(b->action, 0);
            EXPECT_EQ(b->anim.sequence, 0);
            EXPECT_EQ(b->anim.frame, 0);
            EXPECT_EQ(bossOf(f.module) == nullptr, false);
        }
        BossModule* m = bossModule(f.module);
        uint32_t filled = 0;
        for (int k = 0; k < 14; k++)
            if (m->actions[k] != emptyAction) filled |= 1u << k;
        EXPECT_EQ(filled, f.actions);
        for (int kind = 0; kind < 3; kind++) {
            BossStage stage(flatRoom, f.stage);
            Boss* b = BossStage::spawnAt(f.module, 128, 192);
            bossSetPose(f.module, kind);
            EXPECT_EQ(b->poseTimer, 120);
            updateBossesInTalk();
            // A kind without a sequence leaves the boss on sequence 0, the one it spawned with.
            EXPECT_EQ(b->anim.sequence, f.poses[kind] >= 0 ? f.poses[kind] : 0) << "pose " << kind;
        }
    }
}

TEST(BossFacts, NumbersThatAreNoModuleSpawnNothingAndAccessorsOfAbsentBossesGiveZero) {
    BossStage stage(flatRoom);
    // 2 and 4 border on module 3, 15 and 18 on modules 16 and 17, 46 and 54 on the range 47 to 53.
    for (int32_t n : {0, 1, 2, 4, 15, 18, 46, 54, 100})
        spawnBoss(n);
    EXPECT_EQ(activeBosses.first(), nullptr);
    EXPECT_EQ(bossX(49), 0);
    EXPECT_EQ(bossY(17), 0);
    bossSetPose(49, 1);
    bossSpawnEffect(16, 5 * px, 5 * px);
    EXPECT_EQ(bossModule(16)->effects.first(), nullptr);
    // Only the modules that report a coordinate give it.
    BossStage::spawnAt(17, 200, 128);
    BossStage::spawnAt(49, 256, 128);
    EXPECT_EQ(bossY(17), 128 * px);
    EXPECT_EQ(bossX(17), 0);
    EXPECT_EQ(bossX(49), 256 * px);
    EXPECT_EQ(bossY(49), 0);
}

TEST(BossFacts, SpawningTwiceKeepsOneBossButRunsItsStepsTwiceAFrame) {
    BossStage stage(flatRoom);
    spawnBoss(47);
    spawnBoss(47);
    int records = 0;
    for (ObjectNode* n = activeBosses.first(); n; n = n->next)
        records++;
    // The module holds a single boss, but the active list gets a record for each spawn; the update
    // goes by the records, which is why one call below brings the timer to 2.
    EXPECT_EQ(records, 2);
    ASSERT_NE(bossModule(47)->bosses.first(), nullptr);
    EXPECT_EQ(bossModule(47)->bosses.first()->next, nullptr);
    Boss* b = bossOf(47);
    b->flags &= ~BossFrozen;
    updateBosses();
    EXPECT_EQ(b->actionTimer, 2);
}

TEST(BossFacts, WanderingTurnsThenWalksThenStopsOnTheModulesTimes) {
    BossStage stage(flatRoom, 7);
    Boss* b = BossStage::spawnAt(3, 256, 192);
    b->flags &= ~BossFrozen;
    // The 31st update makes the switch and leaves the timer at 0, so the walking speed is looked
    // at one update later.
    for (int i = 0; i < 31; i++)
        updateBosses();
    EXPECT_EQ(b->action, 1); // idle turns at 15 and walks at 30
    EXPECT_EQ(b->actionTimer, 0);
    updateBosses();
    EXPECT_NE(b->vx, 0);
    for (int i = 0; i < 250; i++)
        updateBosses();
    EXPECT_EQ(b->action, 0);
}

TEST(BossFacts, GroundStepFallsOffEdgesAndPassesDeepOneWayFloors) {
    // Row 3 holds the one-way floor with its top at pixel 192, row 4 the solid floor at 256. The
    // feet are 64 pixels below y, so a boss at y 128 stands level with the top of row 3, and
    // column 3 is empty there.
    BossStage stage({"......", "......", "......", "--....", "######"}, 1);
    // Standing with both feet over empty tiles: the next ground step starts the fall.
    Boss* b = BossStage::spawnAt(47, 192, 128);
    updateBosses();
    EXPECT_TRUE(b->flags & BossAirborne);
    for (int i = 0; i < 200; i++)
        updateBosses();
    EXPECT_FALSE(b->flags & BossAirborne);
    EXPECT_EQ(b->y >> 16, 4 * 64 - 64);
    // Entering the one-way row from above within 10 pixels rests on its top.
    b->x = 0;
    // The feet start at 122 + 64 = 186, 6 pixels above the one-way top, and cross it within the 3
    // updates.
    b->y = 122 * px;
    b->vy = 4 * px;
    b->flags |= BossAirborne;
    for (int i = 0; i < 3; i++)
        updateBosses();
    EXPECT_FALSE(b->flags & BossAirborne);
    EXPECT_EQ(b->y >> 16, 128);
    // Feet already 12 pixels deep in it: the boss passes through to the floor below.
    b->y = 140 * px;
    b->vy = px;
    b->flags |= BossAirborne;
    for (int i = 0; i < 60; i++)
        updateBosses();
    EXPECT_EQ(b->y >> 16, 192);
}

TEST(BossFacts, ABossWithoutHitPointsEndsItsFightTheFrameItStarts) {
    BossStage stage({"##########", "#........#", "#........#", "##########"}, 7);
    Boss* b = BossStage::spawnAt(3, 128, 64);
    // Module 3 spawns with 0 hit points, so once the fight is flagged a single update is enough to
    // reach the talk phase.
    b->flags = (b->flags & ~BossFrozen) | BossFighting;
    b->action = 9;
    updateBosses();
    EXPECT_EQ(stagePhase, PhaseTalk);
}

TEST(BossFacts, TwoChainHeadsInOneFrameCostOneHitPointAndTheNextLandsAfterTheWait) {
    BossStage stage(flatRoom, 2);
    Boss* b = BossStage::spawnAt(49, 256, 128);
    BossStage::startFight(b);
    int32_t cx = (256 + 32) * px, cy = (128 + 32) * px;
    chainHeadAt(cx, cy);
    chainHeadAt(cx + 4 * px, cy);
    bossesHitTest();
    EXPECT_EQ(b->hp, 1);
    EXPECT_EQ(b->waitTimer, 120);
    EXPECT_EQ(b->action, 2);
    EXPECT_EQ(droppedCount, 4);
    // No update runs here, so the test counts the wait down itself. After 119 rounds 1 frame is
    // left and the heads still on the boss do nothing; at 0 the next hit test takes a point.
    for (int i = 0; i < 119; i++) {
        b->waitTimer--;
        bossesHitTest();
    }
    EXPECT_EQ(b->hp, 1);
    b->waitTimer = 0;
    bossesHitTest();
    EXPECT_EQ(b->hp, 0);
    // A head too far away, one not launched and a follower never hit.
    b->hp = 3;
    b->waitTimer = 0;
    // The earlier heads still lie on the boss and would hit now that the wait is 0.
    listFreeAll(&player.chains);
    chainHeadAt(cx + 34 * px, cy)->launched = 1;
    chainHeadAt(cx, cy)->launched = 0;
    ChainSegment* follower = chainHeadAt(cx, cy);
    follower->leader = follower;
    bossesHitTest();
    EXPECT_EQ(b->hp, 3);
    follower->leader = nullptr;
}

TEST(BossFacts, TheChaserAimsChargesAndLeapsByDifficultyAndHurtsByTouch) {
    {
        BossStage stage({"..............", "..............", "##############"}, 7, DifficultyImpossible);
        Boss* b = BossStage::spawnAt(3, 64, 64);
        BossStage::placePlayer(700, 64);
        b->flags &= ~BossFrozen;
        // Action 9 aims, 10 charges and 11 leaps; the test starts at the aiming instead of waiting
        // for it.
        b->action = 9;
        for (int i = 0; i < 33; i++)
            updateBosses();
        EXPECT_EQ(b->action, 10); // 32 frames of aiming on Impossible
        for (int i = 0; i < 10; i++)
            updateBosses();
        EXPECT_GT(b->vx, 15 * px); // the cap is 16 pixels a frame, friction takes a little
        // The leap answers a player in the air, so the jump is set only after the charge has been
        // measured.
        player.state |= Jump1;
        updateBosses();
        updateBosses();
        EXPECT_EQ(b->action, 11);
        EXPECT_TRUE(b->flags & BossAirborne);
    }
    {
        BossStage stage({"..............", "..............", "##############"}, 7, DifficultyNormal);
        Boss* b = BossStage::spawnAt(3, 64, 64);
        BossStage::placePlayer(700, 64);
        player.state |= Jump1;
        b->flags &= ~BossFrozen;
        b->action = 10;
        for (int i = 0; i < 100; i++)
            updateBosses();
        EXPECT_EQ(b->action, 10); // never leaps on Normal
        player.state &= ~PlayerAirborneBits;
        // The charge has moved the boss, so it is put back on the player for the touch.
        b->x = player.x;
        b->flags &= ~BossFacingLeft;
        bossesTouchTest();
        EXPECT_GT(player.invincibleFrames, 0);
        EXPECT_NE(bossModule(3)->effects.first(), nullptr);
    }
    // Its bite costs 1 hit point, or the difficulty's number on Hard and Impossible, and knocks
    // the player the way it faces.
    for (auto [level, loss, facingLeft] :
         {std::tuple{DifficultyEasy, 1, true}, std::tuple{DifficultyNormal, 1, false},
          std::tuple{DifficultyHard, 2, true}, std::tuple{DifficultyImpossible, 3, false}}) {
        BossStage stage({"..............", "..............", "##############"}, 7, level);
        Boss* b = BossStage::spawnAt(3, 320, 64);
        b->flags |= facingLeft ? BossFacingLeft : 0;
        // The player stands 10 pixels to the right of the boss in all four cases, so a knock to
        // the left can only come from the way the boss faces.
        BossStage::placePlayer(330, 64);
        int32_t hp = player.hp;
        bossesTouchTest();
        EXPECT_EQ(player.hp, hp - loss) << level;
        EXPECT_EQ(player.vx < 0, facingLeft) << level;
        EXPECT_EQ(player.invincibleFrames, 240) << level;
    }
}
