// The stage title sequence: its GameRandom draws, its code roll, its motion and its hand-over.
#include "stage/stage_title.h"

#include "graphics/effects.h"
#include "scene_fixture.h"
#include "stage/popup.h"
#include "stage/stage_globals.h"

#include <utility>
#include <vector>

namespace {

class StageTitleSequence : public ::testing::Test {
  protected:
    void SetUp() override {
        stageNo = 9;
        difficulty = DifficultyNormal;
        stagePhase = PhaseStageTitle;
        gameRandomSeed(4321);
        stageTitleInit();
    }
    void TearDown() override {
        listFreeAll(&stageTitleList);
        effectsClear();
        popupClear();
        stagePhase = PhaseStageTitle;
    }
    const StageTitle* title() const {
        return stageTitleList.first() ? listPayload<StageTitle>(stageTitleList.first()) : nullptr;
    }
};

TEST_F(StageTitleSequence, SetUpDrawsFourteenCodeCellsAndStartsOffScreen) {
    GameRandomState seeded;
    gameRandomSeed(4321);
    seeded = gameRandom;
    int8_t expected[14];
    for (int i = 0; i < 14; i++)
        expected[i] = (int8_t)(gameRandomNext() & 15);
    gameRandom = seeded;
    stageTitleInit(); // replaces the record made by SetUp, from the same seed
    EXPECT_EQ(drawsBetween(seeded, gameRandom), 14);
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(stageTitleList.first()->next, nullptr); // one record only
    const StageTitle& t = *title();
    for (int i = 0; i < 14; i++) {
        EXPECT_EQ(t.codeShown[i], expected[i]) << i;
        EXPECT_EQ(t.revealFrame[i], 30 + 16 * i);
        EXPECT_EQ(t.codeTarget[i], stageTitleCodes[9][i]);
    }
    EXPECT_EQ(t.plateX[0], -192);
    EXPECT_EQ(t.plateY[0], -64);
    EXPECT_EQ(t.plateY[4], 336);
    EXPECT_EQ(t.timeDigits[0], 1);
    EXPECT_EQ(t.timeDigits[1], 0);
}

TEST_F(StageTitleSequence, EveryUpdateDrawsFourteenAndCellsSettleOneByOne) {
    for (int t = 0; t < 600; t++) {
        GameRandomState before = gameRandom;
        stageTitleUpdate();
        ASSERT_EQ(drawsBetween(before, gameRandom), 14) << t;
        const StageTitle& s = *title();
        // Cell i settles on the update after t = 30 + 16i.
        for (int i = 0; i < 14; i++) {
            if (t > 30 + 16 * i) {
                ASSERT_EQ(s.codeShown[i], s.codeTarget[i]) << t << " " << i;
            }
        }
        // After update t: the time line full at 191, gone at 199, full again from 263; the
        // picture unseen until 287, full at 415, gone again at 581.
        const struct {
            int t;
            int32_t timeAlpha, pictureAlpha;
        } marks[] = {{191, 0x10000, 0},       {199, 0, 0},
                     {263, 0x10000, 0},       {287, 0x10000, 0},
                     {415, 0x10000, 0x10000}, {453, 0x10000, 0x10000},
                     {581, 0x10000, 0}};
        for (const auto& m : marks) {
            if (t == m.t) {
                EXPECT_EQ(s.timeAlpha, m.timeAlpha) << t;
                EXPECT_EQ(s.pictureAlpha, m.pictureAlpha) << t;
            }
        }
    }
    const StageTitle& s = *title();
    EXPECT_EQ(s.plateX[0], 64);
    EXPECT_EQ(s.plateY[0], 32);
    for (int k = 1; k < 5; k++)
        EXPECT_EQ(s.plateX[k], 64) << k;
    EXPECT_EQ(s.clock, 600);
    EXPECT_EQ(stagePhase, PhaseStageTitle);
}

TEST_F(StageTitleSequence, TheSixHundredAndFirstUpdateHandsOverWithFortyTwoSparkles) {
    for (int t = 0; t < 600; t++)
        stageTitleUpdate();
    GameRandomState before = gameRandom;
    stageTitleUpdate();
    // 14 for the code line, then per sparkle one for its cell and effectSpawn's own seven.
    EXPECT_EQ(drawsBetween(before, gameRandom), 14 + 42 * 8);
    EXPECT_EQ(stagePhase, PhaseAction);
    EXPECT_EQ(title(), nullptr);
    int sparkles = 0;
    for (ObjectNode* n = effectList.first(); n; n = n->next)
        sparkles++;
    EXPECT_EQ(sparkles, 42);
    // Row by row, seven to a row: each sparkle's cell is the value drawn just before its own
    // seven, and its angle the fifth of those; the list runs newest first.
    EXPECT_EQ(listPayload<EffectParticle>(effectList.first())->x, 352 << 16);
    EXPECT_EQ(listPayload<EffectParticle>(effectList.first()->next)->x, 304 << 16);
    EXPECT_EQ(listPayload<EffectParticle>(effectList.first()->next)->y, 224 << 16);
    GameRandomState replay = before;
    std::swap(gameRandom, replay);
    for (int i = 0; i < 14; i++)
        gameRandomNext();
    std::vector<std::pair<int32_t, int32_t>> cellAndAngle;
    for (int k = 0; k < 42; k++) {
        int32_t cell = gameRandomNext() & 7;
        for (int i = 0; i < 4; i++)
            gameRandomNext();
        int32_t angle = gameRandomNext() & 511;
        gameRandomNext();
        gameRandomNext();
        cellAndAngle.insert(cellAndAngle.begin(), {cell, angle});
    }
    std::swap(gameRandom, replay);
    size_t k = 0;
    for (ObjectNode* n = effectList.first(); n; n = n->next, k++) {
        EXPECT_EQ(listPayload<EffectParticle>(n)->param, cellAndAngle[k].first) << k;
        EXPECT_EQ(listPayload<EffectParticle>(n)->angle, cellAndAngle[k].second) << k;
    }
    EXPECT_EQ(popupCount, 1); // the difficulty announcement
    GameRandomState after = gameRandom;
    stageTitleUpdate(); // later updates find no record
    EXPECT_EQ(drawsBetween(after, gameRandom), 0);
}

} // namespace
