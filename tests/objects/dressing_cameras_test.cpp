// The stage cameras: stage 1's scripted scrolls and their hand-over by flags, stage 4's loop,
// and where the title pan leaves the view.
#include <gtest/gtest.h>

#include "objects/stage_cameras.h"
#include "stage/camera.h"
#include "tests/objects/dressing_fixture.h"

namespace {

void runCamera(int frames) {
    for (int i = 0; i < frames; i++) {
        stageCameraRun();
        cameraClamp();
    }
}

struct ScrollCase {
    Difficulty level;
    int32_t distance; // over the 60 frames of one scripted scroll
};
const ScrollCase scrollCases[] = {
    {DifficultyEasy, 120}, {DifficultyNormal, 219}, {DifficultyHard, 300}, {DifficultyImpossible, 0}};

TEST(Stage1Camera, ScrollBackLastsSixtyFramesThenHandsOverToTheChase) {
    for (const ScrollCase& c : scrollCases) {
        DressingStage stage(1, c.level);
        DressingStage::placePlayer(3000, 512);
        cameraX = 2000;
        cameraY = 200;
        stageEventFlags = 1;
        runCamera(59);
        EXPECT_EQ(stageEventFlags, 1u) << c.level;
        EXPECT_EQ(panClock, 59);
        runCamera(1);
        EXPECT_EQ(stageEventFlags, 2u) << c.level;
        EXPECT_EQ(panClock, 0);
        EXPECT_EQ(cameraX, 2000 - c.distance) << c.level;
        EXPECT_EQ(cameraY, 200);
    }
}

TEST(Stage1Camera, ScrollForwardLastsSixtyFramesAndKeepsItsClock) {
    for (const ScrollCase& c : scrollCases) {
        DressingStage stage(1, c.level);
        DressingStage::placePlayer(1000, 512);
        cameraX = 2000;
        stageEventFlags = 4;
        runCamera(60);
        EXPECT_EQ(stageEventFlags, 0u) << c.level;
        EXPECT_EQ(panClock, 60);
        EXPECT_EQ(cameraX, 2000 + c.distance) << c.level;
        // Back to the plain window, which brings the view back to the player.
        runCamera(1);
        EXPECT_EQ(cameraX, 1000 - 170);
    }
}

TEST(Stage1Camera, ChaseWindowsByDifficulty) {
    struct Case {
        Difficulty level;
        int32_t px, py, cx, cy; // player; camera after one frame from (1000, 100)
    };
    const Case cases[] = {
        {DifficultyEasy, 1400, 600, 1100, 220},    // right of 300, below 380
        {DifficultyEasy, 1295, 400, 1000, 100},    // inside the band: no move
        {DifficultyNormal, 1100, 300, 900, 30},    // left of 200, above 270
        {DifficultyHard, 1500, 390, 1020, 110},    // right of 480, below 280
        {DifficultyImpossible, 0, 600, 1001, 220}, // scrolls on; only the vertical window follows
    };
    for (const Case& c : cases) {
        DressingStage stage(1, c.level);
        DressingStage::placePlayer(c.px, c.py);
        cameraX = 1000;
        cameraY = 100;
        stageEventFlags = 2;
        stageCameraRun();
        EXPECT_EQ(cameraX, c.cx) << c.level << " " << c.px;
        EXPECT_EQ(cameraY, c.cy) << c.level << " " << c.px;
    }
}

TEST(Stage1Camera, ImpossibleChaseScrollsWhileThePlayerStandsStill) {
    DressingStage stage(1, DifficultyImpossible);
    DressingStage::placePlayer(1200, 512);
    cameraX = 1000;
    cameraY = 242;
    stageEventFlags = 2;
    runCamera(100);
    EXPECT_EQ(cameraX, 1100);
    EXPECT_EQ(stageEventFlags, 2u);
}

TEST(Stage4Camera, LoopMovesThePlayerBackAndTheViewFollowsOnTheSameFrame) {
    DressingStage stage(4, DifficultyNormal);
    player.x = 0x30800000 + 0x10000; // 12417 px
    player.y = 256 << 16;
    cameraX = 12417 - 300;
    stageEventFlags = 0x100;
    stageCameraRun();
    EXPECT_EQ(player.x >> 16, 12417 - 2560);
    EXPECT_EQ(cameraX, 12417 - 2560 - 290);

    // Exactly on the line, or without the flag, nothing jumps.
    player.x = 0x30800000;
    stageCameraRun();
    EXPECT_EQ(player.x, 0x30800000);
    stageEventFlags = 0;
    player.x = 0x30900000;
    stageCameraRun();
    EXPECT_EQ(player.x, 0x30900000);
}

TEST(Stage4Camera, FollowsVerticallyOnlyWhileFlagBitZero) {
    DressingStage stage(4, DifficultyNormal);
    DressingStage::placePlayer(1000, 900);
    cameraX = 700;
    cameraY = 0;
    stageCameraRun();
    EXPECT_EQ(cameraY, 0);
    stageEventFlags = 1;
    stageCameraRun();
    EXPECT_EQ(cameraY, 900 - 380);
}

// After 600 pan steps the view stands where the stage's own camera holds it, so the first action
// frame does not jump.
TEST(TitlePan, EndsWhereTheStageCameraHoldsTheView) {
    struct Case {
        int32_t stage, dx, dy; // camera less player after 600 steps
        int32_t py;            // clear of the map's top and of the stage's cap
    };
    const Case cases[] = {{0, -290, -170, 3000}, {1, -170, -270, 1100}, {2, -170, -270, 1100},
                          {3, -300, -380, 1100}, {4, -300, -380, 1100}, {5, -290, -170, 1100},
                          {6, -290, -170, 1400}, {7, -290, -300, 1100}, {8, -480, -270, 1100},
                          {9, -170, -270, 1100}};
    for (const Case& c : cases) {
        DressingStage stage(c.stage, DifficultyNormal);
        DressingStage::placePlayer(6000, c.py);
        titlePanStart();
        for (int i = 0; i < 600; i++) {
            titlePanStep();
            cameraClamp();
        }
        EXPECT_EQ(cameraX - 6000, c.dx) << "stage " << c.stage;
        EXPECT_EQ(cameraY - c.py, c.dy) << "stage " << c.stage;
        int32_t x = cameraX, y = cameraY;
        stageCameraRun();
        EXPECT_EQ(cameraX, x) << "stage " << c.stage;
        EXPECT_EQ(cameraY, y) << "stage " << c.stage;
    }
}

TEST(TitlePan, TheMapEdgesStopIt) {
    // The tutorial's yard at its smallest: the pan starts clamped and ends at the left edge.
    DressingStage stage(9, DifficultyEasy, 14, 10);
    DressingStage::placePlayer(384, 384);
    titlePanStart();
    EXPECT_EQ(cameraX, 14 * 64 - 640);
    EXPECT_EQ(cameraY, 384 - 270);
    for (int i = 0; i < 600; i++) {
        titlePanStep();
        cameraClamp();
    }
    EXPECT_EQ(cameraX, 0);
}

TEST(TitlePan, EverySecondFrameStagesMoveHalfAsFar) {
    DressingStage stage(5, DifficultyNormal);
    DressingStage::placePlayer(2000, 1000);
    titlePanStart();
    int32_t start = cameraX;
    for (int i = 0; i < 7; i++)
        titlePanStep();
    EXPECT_EQ(cameraX, start - 3);
    EXPECT_EQ(panClock, 7);
}

TEST(StageCameras, CapsAndHandOversByFlags) {
    {
        DressingStage stage(7, DifficultyNormal);
        DressingStage::placePlayer(3000, 9000);
        stageCameraRun();
        EXPECT_EQ(cameraY, 9000 - 300);
        stageEventFlags = 1;
        stageCameraRun();
        EXPECT_EQ(cameraY, 4352);
        stageEventFlags = 2; // the scripts hold the view
        cameraX = 5;
        stageCameraRun();
        EXPECT_EQ(cameraX, 5);
    }
    {
        DressingStage stage(8, DifficultyNormal);
        DressingStage::placePlayer(3000, 6272);
        cameraX = 3000 - 475;
        cameraY = 6272 - 275;
        stageCameraRun();
        EXPECT_EQ(cameraX, 3000 - 475);
        stageEventFlags = 2;
        stageCameraRun();
        EXPECT_EQ(cameraX, 3000 - 290);
        EXPECT_EQ(cameraY, 3840);
    }
    {
        DressingStage stage(2, DifficultyNormal);
        DressingStage::placePlayer(500, 512);
        cameraFocusX = 4928;
        cameraFocusY = 448;
        stageEventFlags = 1;
        stageCameraRun();
        EXPECT_EQ(cameraX, 4928 - 180);
        EXPECT_EQ(cameraY, 448 - 280);
        cameraFocusX = cameraFocusY = 0;
    }
}

} // namespace
