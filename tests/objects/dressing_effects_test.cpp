// The stage effects and hazards: spawn masks by difficulty, the GameRandom draws of each spawn,
// meteors breaking on solid ground, traps growing dangerous; and the tile animations.
#include <gtest/gtest.h>

#include "graphics/clip.h"
#include "graphics/surface.h"
#include "objects/tile_animations.h"
#include "tests/objects/dressing_fixture.h"

namespace {

int count(const ObjectList& list) {
    int n = 0;
    for (ObjectNode* node = list.first(); node; node = node->next)
        n++;
    return n;
}

// Frames in which the update drew from the generator, and how many values in all.
struct DrawCount {
    int frames = 0, values = 0;
};
DrawCount runCountingDraws(int frames) {
    DrawCount c;
    for (int i = 0; i < frames; i++) {
        GameRandomState before = gameRandom;
        stageEffectsUpdate();
        int n = drawsBetween(before, gameRandom, 64);
        c.frames += n > 0;
        c.values += n;
    }
    return c;
}

TEST(StageEffects, HazardSpawnMasksByDifficulty) {
    struct Case {
        int32_t stage;
        uint32_t flag;
        int drawsPerSpawn;
        int spawns[4]; // in 2048 action frames, Easy … Impossible
    };
    const Case cases[] = {
        {6, 0x100, 3, {4, 8, 16, 32}}, // meteors: masks 511, 255, 127, 63
        {8, 0x1000, 1, {2, 4, 8, 8}},  // traps: masks 1023, 511, 255, 255
    };
    for (const Case& c : cases)
        for (int level = 0; level < 4; level++) {
            DressingStage stage(c.stage, (Difficulty)level);
            DressingStage::placePlayer(2000, 200); // clear of the meteors: a hit would draw values too
            cameraX = 1700;
            cameraY = 1800;
            stageEventFlags = c.flag;
            DrawCount d = runCountingDraws(2048);
            EXPECT_EQ(d.frames, c.spawns[level]) << "stage " << c.stage << " level " << level;
            EXPECT_EQ(d.values, c.spawns[level] * c.drawsPerSpawn) << "stage " << c.stage;
        }
}

TEST(StageEffects, HazardsWaitForTheirFlagAndTheActionPhase) {
    DressingStage stage(0, DifficultyImpossible);
    DressingStage::placePlayer(2000, 2000);
    cameraX = 1700;
    cameraY = 1800;
    EXPECT_EQ(runCountingDraws(1024).values, 0); // no flags yet
    stageEventFlags = 0x100 | 0x1000;
    stagePhase = PhaseTalk;
    EXPECT_EQ(runCountingDraws(1024).values, 0);
    stagePhase = PhaseAction;
    effectClock = 0;
    stageEffectsUpdate(); // both spawn on this frame: meteor first (3 values), then the trap (1)
    EXPECT_EQ(count(meteorList), 1);
    EXPECT_EQ(count(trapList), 1);
    // Outside the action phase they keep moving.
    stagePhase = PhaseTalk;
    int32_t x = listPayload<Meteor>(meteorList.first())->x;
    stageEffectsUpdate();
    EXPECT_NE(listPayload<Meteor>(meteorList.first())->x, x);
}

TEST(StageEffects, MeteorTakesItsThreeValuesInOrder) {
    DressingStage stage(6, DifficultyNormal);
    DressingStage::placePlayer(0, 0);
    cameraX = 1000;
    cameraY = 500;
    stageEventFlags = 0x100;
    GameRandomState start = gameRandom;
    int32_t r1 = gameRandomNext(), r2 = gameRandomNext(), r3 = gameRandomNext();
    gameRandom = start;
    stageEffectsUpdate();
    ASSERT_EQ(count(meteorList), 1);
    const Meteor* m = listPayload<Meteor>(meteorList.first());
    int32_t v = (int32_t)((r1 / 32768.0 - 0.5) * 65536.0);
    EXPECT_EQ(m->vx, v - 0x10000);
    EXPECT_EQ(m->vy, v);
    EXPECT_EQ(m->x, (1740 << 16) + m->vx); // it has moved once
    EXPECT_EQ(m->y, ((500 + (r2 & 511)) << 16) + m->vy);
    EXPECT_EQ(m->angle, r3 & 511);
    EXPECT_EQ(m->scale, 0x4000);
}

TEST(StageEffects, MeteorBreaksOnSolidGroundButNotOutsideTheMap) {
    DressingStage stage(6, DifficultyNormal, 40, 20);
    cameraX = 400; // far enough from the origin for a meteor moved there to be out of range
    cameraY = 0;
    std::vector<uint8_t> tiles(40 * 20, 0);
    tiles[3 * 40 + 5] = 7; // tile (5, 3): x 320 … 383, y 192 … 255
    mapBuildTiles(40, 20, tiles.data());
    tileAttr[7] = TileSolid;
    listPushFront(&meteorList,
                  Meteor{(330 << 16) - 0x18000, (200 << 16) + 0x8000, 0x18000, -0x8000, 0x4000, 99, 0});
    stageEffectsUpdate();
    ASSERT_EQ(count(meteorList), 4); // the meteor went to (0, 0), out of the view's range, and was removed
    int32_t s = 0x18000 - 0x8000;
    int32_t expected[4][2] = {{0, -s}, {0, s}, {-s, 0}, {s, 0}}; // newest first
    int i = 0;
    for (ObjectNode* n = meteorList.first(); n; n = n->next, i++) {
        const Meteor* f = listPayload<Meteor>(n);
        EXPECT_EQ(f->fragment, 1);
        EXPECT_EQ(f->scale, 0x2000);
        EXPECT_EQ(f->angle, 99);
        EXPECT_EQ(f->vx, expected[i][0]);
        EXPECT_EQ(f->vy, expected[i][1]);
    }
    // Fragments fly through the same tile without breaking again.
    stageEffectsUpdate();
    EXPECT_EQ(count(meteorList), 4);

    effectsSetup();
    cameraX = 0;
    tiles[3 * 40] = 7; // solid at the map's left edge: just outside it the lookup gives code 0
    mapBuildTiles(40, 20, tiles.data());
    listPushFront(&meteorList, Meteor{-20 << 16, 200 << 16, -0x10000, 0, 0x4000, 0, 0});
    stageEffectsUpdate();
    EXPECT_EQ(count(meteorList), 1); // left of the map: code 0, never breaks
}

TEST(StageEffects, MeteorHitsThePlayerUnlessInvincible) {
    DressingStage stage(6, DifficultyNormal);
    DressingStage::placePlayer(1000, 1000);
    cameraX = 800;
    cameraY = 800;
    listPushFront(&meteorList, Meteor{1032 << 16, 1032 << 16, 0, 0, 0x4000, 0, 0});
    listPushFront(&meteorList, Meteor{1030 << 16, 1040 << 16, 0, 0, 0x2000, 0, 1});
    player.invincibleFrames = 5;
    stageEffectsUpdate();
    EXPECT_EQ(player.hp, 10);
    player.invincibleFrames = 0;
    stageEffectsUpdate();
    EXPECT_EQ(player.hp, 8); // every touching piece counts
}

TEST(StageEffects, TrapGrowsDangerousAndStripsThePlayerThroughInvincibility) {
    DressingStage stage(8, DifficultyNormal);
    DressingStage::placePlayer(1000, 1000);
    player.score = 50000;
    player.itemValue = 900;
    player.grazeCount = 30;
    player.invincibleFrames = 10000;
    listPushFront(&trapList, Trap{1032 << 16, 1032 << 16, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 120; i++)
        stageEffectsUpdate();
    EXPECT_EQ(player.hp, 10); // 546 × 120 is not yet above 0x10000
    stageEffectsUpdate();
    EXPECT_EQ(player.hp, 2);
    EXPECT_EQ(player.score, 2);
    EXPECT_EQ(player.itemValue, 2);
    EXPECT_EQ(player.grazeCount, 2);
    // Seven moving copies so far, one every 16 frames, inheriting the placed trap's state.
    EXPECT_EQ(count(trapList), 1 + 7);
}

TEST(StageEffects, TrapCopiesFadeAndGo) {
    DressingStage stage(8, DifficultyNormal);
    DressingStage::placePlayer(0, 0);
    listPushFront(&trapList, Trap{5000 << 16, 5000 << 16, 0x8000, 0, 0, 2, 0, 0});
    int frames = 0;
    while (trapList.first() && frames < 2000) {
        stageEffectsUpdate();
        frames++;
    }
    // Up 546 a frame for 360 frames, then down 1638 a frame: the placed trap is gone after 481.
    EXPECT_EQ(count(trapList), 0);
    EXPECT_LT(frames, 2000);
}

TEST(StageEffects, TrapPlacementByDirection) {
    DressingStage stage(8, DifficultyNormal);
    DressingStage::placePlayer(1000, 1000);
    stageEventFlags = 0x1000;
    GameRandomState start = gameRandom;
    int32_t d = gameRandomNext() & 7;
    gameRandom = start;
    stageEffectsUpdate();
    ASSERT_EQ(count(trapList), 1);
    const Trap* t = listPayload<Trap>(trapList.first());
    const int32_t where[8][2] = {{0, -128},    {0, 128},   {-128, 0},   {128, 0},
                                 {-128, -128}, {128, 128}, {-128, 128}, {128, -128}};
    EXPECT_EQ(t->direction, d);
    EXPECT_EQ(t->x >> 16, 1032 + where[d][0]);
    EXPECT_EQ(t->y >> 16, 1032 + where[d][1]);
    // It closes in on the centre at half a pixel a frame.
    EXPECT_EQ(t->vx, where[d][0] > 0 ? -0x8000 : where[d][0] < 0 ? 0x8000 : 0);
    EXPECT_EQ(t->vy, where[d][1] > 0 ? -0x8000 : where[d][1] < 0 ? 0x8000 : 0);
    EXPECT_EQ(t->moving, 0);
    EXPECT_EQ(t->strength, 546);
}

TEST(StageEffects, PetalsTakeFiveValuesEveryThirtyTwoFrames) {
    DressingStage stage(2, DifficultyNormal);
    cameraX = 100;
    cameraY = 50;
    stagePhase = PhaseStageTitle; // petals fall in every phase that updates effects
    GameRandomState start = gameRandom;
    int32_t r[5];
    for (int32_t& v : r)
        v = gameRandomNext();
    gameRandom = start;
    stageEffectsUpdate();
    ASSERT_EQ(count(petalList), 2);
    int32_t a = (int32_t)((r[0] * (1.0 / 32768.0) * (double)2.4f - (double)1.2f + 2.0) * 65536.0);
    int32_t b = (int32_t)((r[1] * (1.0 / 32768.0) * (double)1.2f - (double)0.6f + 1.0) * 65536.0);
    const Petal* second = listPayload<Petal>(petalList.first());
    const Petal* first = listPayload<Petal>(petalList.first()->next);
    EXPECT_EQ(first->x, (100 << 16) + b + a);
    EXPECT_EQ(first->y, (50 << 16) + a + b);
    EXPECT_EQ(first->vx, a);
    EXPECT_EQ(second->vx, b);
    EXPECT_EQ(first->spin, r[2] % 6 - r[3] % 6);
    EXPECT_EQ(first->angle, 2 * first->spin);
    EXPECT_EQ(first->scale, r[4] & 0x3FFF);
    EXPECT_EQ(first->alpha, 0x10000 - 218);
    DrawCount d = runCountingDraws(31 + 64);
    EXPECT_EQ(d.values, 2 * 5);
}

TEST(StageEffects, RisesComeInMirroredPairs) {
    DressingStage stage(5, DifficultyNormal);
    cameraX = 0;
    cameraY = 0;
    DrawCount d = runCountingDraws(128);
    EXPECT_EQ(d.values, 2 * 3);
    ASSERT_EQ(count(riseList), 4);
    const Rise* a = listPayload<Rise>(riseList.first());
    const Rise* b = listPayload<Rise>(riseList.first()->next);
    EXPECT_EQ(a->vx, -b->vx);
    EXPECT_EQ(a->vy, -0xE666);
}

// A tile sheet whose every cell is filled with its own code, to watch the copies.
struct NumberedSheet {
    NumberedSheet() {
        surfaceCreate(&tileSheet, 1024, 512);
        for (int code = 0; code < 128; code++)
            for (int y = 0; y < 64; y++)
                for (int x = 0; x < 64; x++)
                    tileSheet->pixels[((code >> 4) * 64 + y) * tileSheet->pitch + (code & 15) * 64 + x] =
                        (uint16_t)(code + 1);
    }
    ~NumberedSheet() { surfaceRelease(&tileSheet); }
    static int shown(int code) {
        return tileSheet->pixels[(code >> 4) * 64 * tileSheet->pitch + (code & 15) * 64 + 63] - 1;
    }
};

TEST(TileAnimations, EarlyTilesOnceThenTheLoop) {
    DressingStage stage(6, DifficultyNormal);
    NumberedSheet sheet;
    std::vector<int> seen;
    for (int frame = 0; frame < 40; frame++) {
        tileAnimationsStep(TileAnimationsB);
        seen.push_back(NumberedSheet::shown(1));
    }
    // Counter values 0 … 15 pick tiles 0 and 1; tile 1's own picture was already covered by the
    // first copy, so it shows tile 0 throughout.
    for (int f = 0; f < 16; f++)
        EXPECT_EQ(seen[f], 0) << f;
    for (int f = 16; f < 40; f++)
        EXPECT_EQ(seen[f], 2 + ((f - 16) / 8) % 2) << f;
}

TEST(TileAnimations, WideCopiesReachBeyondTheScreenAndRestoreTheClip) {
    DressingStage stage(8, DifficultyNormal);
    NumberedSheet sheet;
    tileClock[0] = 250; // tile 28 (x 768 on the sheet) ← 250 >> 3 = 31
    tileAnimationsStep(TileAnimationsD);
    EXPECT_EQ(NumberedSheet::shown(28), 31);
    EXPECT_EQ(clipRight, 640);
    EXPECT_EQ(clipBottom, 480);
    for (int i = 0; i < 6; i++)
        tileAnimationsStep(TileAnimationsD);
    EXPECT_EQ(tileClock[0], 232 + 1); // 256 is the end: back to 232
}

} // namespace
