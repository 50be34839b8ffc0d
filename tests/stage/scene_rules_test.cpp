// The stage scene over the generated data: start, set-up, the stage title phase with and without
// Ctrl, a retry and the next-scene rules of the release.
#include "clear_fixture.h"
#include "frontend/title.h"
#include "graphics/blit_fill.h"
#include "graphics/effects.h"
#include "graphics/transitions.h"
#include "objects/dressing.h"
#include "objects/stage_effects.h"
#include "platform/audio.h"
#include "records/replay_file.h"
#include "records/score_file.h"
#include "resources/archive.h"
#include "scene_fixture.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "shell/sine.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "stage/stage_globals.h"
#include "stage/stage_phases.h"
#include "stage/stage_scene.h"
#include "stage/stage_scene_replay.h"
#include "stage/stage_title.h"
#include "stage/talk.h"
#include "stage/tile_map.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

int fakeRanking() {
    return 0;
}
int fakeEnding() {
    return 0;
}

TEST(StageNextScene, FollowsTheExitRequestAndAlwaysEndsAPlaybackAtTheTitle) {
    SceneFunction ranking = stageRankingScene, ending = stageEndingScene;
    stageRankingScene = fakeRanking;
    stageEndingScene = fakeEnding;
    struct Case {
        int32_t exitRequest, stage;
        SceneFunction live;
    } cases[] = {
        {ExitNone, 3, fakeRanking},     {ExitNone, 8, fakeEnding},    {ExitToRanking, 1, fakeRanking},
        {ExitToRanking, 8, fakeEnding}, {ExitRetry, 8, StageSetup},   {ExitContinue, 2, StageSetup},
        {ExitToTitle, 8, titleStart},   {ExitToTitle, 9, titleStart},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stageNextScene(c.exitRequest, c.stage, 0), c.live) << c.exitRequest << " " << c.stage;
        EXPECT_EQ(stageNextScene(c.exitRequest, c.stage, 1), titleStart) << c.exitRequest << " " << c.stage;
    }
    // A scene that is not part of the build sends a finished run back to the title.
    stageRankingScene = stageEndingScene = nullptr;
    EXPECT_EQ(stageNextScene(ExitNone, 3, 0), titleStart);
    EXPECT_EQ(stageNextScene(ExitToRanking, 8, 0), titleStart);
    stageRankingScene = ranking;
    stageEndingScene = ending;
}

TEST(StageFiles, NameTheTutorialByItsLetter) {
    EXPECT_STREQ(stageTileSheetName(9), "2/action/stage/ct.gif");
    EXPECT_STREQ(stageAttributeName(9), "2/action/stage/ht.txt");
    EXPECT_STREQ(stageMapName(9), "2/action/stage/st.map");
    EXPECT_STREQ(stageMapName(0), "2/action/stage/s0.map");
    EXPECT_STREQ(stageMusicName(8), "data/3/skovb02.oto");
    EXPECT_STREQ(stageSecondMusicName(7), "data/3/skovb09.oto");
    EXPECT_EQ(stageSecondMusicName(9), nullptr);
}

uint32_t seedSeven() {
    return 7;
}

// The tutorial started over the generated data in a scratch folder, as the title would start it.
class TutorialScene : public clear_fixture::TutorialFolder {
  protected:
    void SetUp() override { openTutorial(seedSeven); }
    void TearDown() override { closeTutorial(); }
    void startAndSetUp() {
        ASSERT_EQ(StageStart(), 0);
        ASSERT_EQ(SceneProc, StageSetup);
        ASSERT_EQ(StageSetup(), 0);
        ASSERT_EQ(SceneProc, StageFrame);
        transitionProc = nullptr; // the opening picture fade is over
    }
    // Runs stage title frames until the action phase; returns how many it took.
    int framesToAction(PadBits held) {
        int frames = 0;
        while (stagePhase == PhaseStageTitle && frames < 1000) {
            padHeld = held;
            EXPECT_EQ(phaseStageTitle(), 0);
            frames++;
        }
        return frames;
    }
};

TEST_F(TutorialScene, StartLoadsRecordsAndSetUpOpensOnTheTitlePhase) {
    replayPlayback = 1; // as a replay watched before this game leaves it
    startAndSetUp();
    EXPECT_EQ(previousScene, StageSetup); // how the title knows the stage came before
    EXPECT_EQ(sceneRelease, StageRelease);
    EXPECT_EQ(stagePhase, PhaseStageTitle);
    EXPECT_EQ(replayPlayback, 0);
    EXPECT_EQ(replayRecordSeed(), 7u);
    EXPECT_EQ(replayRecordStage(), 9);
    EXPECT_EQ(replayFrame, 0);
    padHeld = PAD_LEFT;
    ASSERT_EQ(replayInputStep(), 0);
    EXPECT_EQ(padHeld, PAD_LEFT); // the player's own keys, recorded
    EXPECT_EQ(replayRecordWord(0), PAD_LEFT);
    padHeld = 0;
    EXPECT_NE(tileSheet, nullptr);
    EXPECT_GT(mapWidth, 0u);
    EXPECT_NE(stageTitleList.first(), nullptr);
}

TEST_F(TutorialScene, ALiveStartAfterAWatchedReplayReadsAndRecordsThePad) {
    replayPlayback = 1; // a replay was watched before the title started this run
    startAndSetUp();
    EXPECT_EQ(replayPlayback, 0);
    padHeld = PAD_RIGHT | PAD_Z;
    ASSERT_EQ(StageFrame(), 0);
    EXPECT_EQ(padHeld, PAD_RIGHT | PAD_Z); // the player's own input, not a recorded word
    EXPECT_EQ(replayFrame, 1);
    EXPECT_EQ(replayRecordWord(0), PAD_RIGHT | PAD_Z);
}

TEST_F(TutorialScene, SetUpTurnsTheStageMusicToItsSettingAndLeavesTheMasterVolume) {
    int32_t setting = bgmVolume;
    bgmVolume = 50;
    platformAudioSetMasterVolume(0);
    startAndSetUp(); // the tutorial has no second music
    EXPECT_EQ(platformAudioGetMasterVolume(), 0);
    EXPECT_EQ(platformSoundGetVolume(stageMusic), -5000);
    bgmVolume = setting;
}

TEST_F(TutorialScene, CtrlEndsTheTitleInThirtyOneFramesWithTheSameDraws) {
    startAndSetUp();
    EXPECT_EQ(framesToAction(0), 601);
    EXPECT_EQ(panClock, 601); // the tutorial's pan counts every update
    GameRandomState plain = gameRandom;
    // A retry keeps every resource and sets up again, drawing the (fixed) seed anew.
    Surface* sheet = tileSheet;
    stageExitRequest = ExitRetry;
    ASSERT_EQ(StageRelease(), 0);
    EXPECT_EQ(SceneProc, StageSetup);
    EXPECT_EQ(tileSheet, sheet);
    ASSERT_EQ(StageSetup(), 0);
    EXPECT_EQ(transitionProc, doorsOpen);
    transitionProc = nullptr;
    EXPECT_EQ(framesToAction(PAD_CTRL), 31);
    // The 601st update is the first of the 31st frame; the other 19 of that frame still run,
    // finding no title left.
    EXPECT_EQ(panClock, 31 * 20);
    // The same values taken from GameRandom either way: the sequence stands at the same place.
    EXPECT_EQ(gameRandom.x, plain.x);
    EXPECT_EQ(gameRandom.y, plain.y);
    EXPECT_EQ(gameRandom.z, plain.z);
    EXPECT_EQ(gameRandom.w, plain.w);
}

TEST_F(TutorialScene, AContinueCrumblesTheGameOverPictureAwayAndAFirstStartFadesIn) {
    ASSERT_EQ(transitionsLoad(), 0);
    ASSERT_EQ(StageStart(), 0);
    ASSERT_EQ(StageSetup(), 0);
    EXPECT_EQ(transitionProc, pictureOut);
    EXPECT_EQ(transitionCounter, 90);
    EXPECT_EQ(transitionLevel, 0x10000);
    transitionProc = nullptr;
    // The game-over screen is what the back buffer holds when the continue sets up again.
    uint16_t* bits;
    int pitch;
    ASSERT_TRUE(surfaceLock(backBuffer, &bits, &pitch));
    fillRectExact(bits, pitch, 0, 0, 639, 479, 0xF800);
    surfaceUnlock(backBuffer);
    stageExitRequest = ExitContinue;
    ASSERT_EQ(StageRelease(), 0);
    ASSERT_EQ(StageSetup(), 0);
    EXPECT_EQ(transitionProc, crumble);
    EXPECT_EQ(transitionCounter, 440);
    ASSERT_TRUE(surfaceLock(changeSnapshot, &bits, &pitch));
    EXPECT_EQ(bits[0], 0xF800);
    EXPECT_EQ(bits[439 * pitch + 559], 0xF800);
    surfaceUnlock(changeSnapshot);
    // The first frame already crumbles: the old play area still shows above the counter's row.
    ASSERT_EQ(StageFrame(), 0);
    EXPECT_EQ(transitionCounter, 436);
    ASSERT_TRUE(surfaceLock(backBuffer, &bits, &pitch));
    EXPECT_EQ(bits[32 * pitch + 64], 0xF800);
    surfaceUnlock(backBuffer);
    transitionProc = nullptr;
    transitionsRelease();
}

uint8_t savedSlot[replaySlotBytes];
int readSavedSlot(int32_t, uint8_t* buffer) {
    std::copy(std::begin(savedSlot), std::end(savedSlot), buffer);
    return 0;
}
int fakeReplayList() {
    return 0;
}

TEST_F(TutorialScene, APlaybackOpensAsTheRecordedAttemptDid) {
    startAndSetUp();
    EXPECT_EQ(replayRecordOpening(), 0);
    stageExitRequest = ExitContinue;
    ASSERT_EQ(StageRelease(), 0);
    ASSERT_EQ(StageSetup(), 0);
    EXPECT_EQ(replayRecordOpening(), ExitContinue);
    std::copy(std::begin(replayRecord), std::end(replayRecord), savedSlot);
    transitionProc = nullptr;
    stageExitRequest = ExitToTitle;
    ASSERT_EQ(StageRelease(), 0);

    int (*source)(int32_t, uint8_t*) = replaySlotSource;
    replaySlotSource = readSavedSlot;
    replayListScene = fakeReplayList;
    previousScene = fakeReplayList;
    ASSERT_EQ(StageStart(), 0);
    ASSERT_EQ(StageSetup(), 0);
    EXPECT_EQ(replayPlayback, 1);
    EXPECT_EQ(transitionProc, crumble); // not the first start's picture fade
    transitionProc = nullptr;
    replayPlayback = 0;
    replaySlotSource = source;
    replayListScene = nullptr;
}

TEST_F(TutorialScene, TheActionPhaseIsNeverSpedUp) {
    startAndSetUp();
    framesToAction(PAD_CTRL);
    int32_t clock = effectClock;
    for (int i = 0; i < 10; i++) {
        padHeld = PAD_CTRL;
        ASSERT_EQ(phaseAction(), 0);
    }
    EXPECT_EQ(effectClock, clock + 10); // one update a frame, Ctrl or not
    EXPECT_EQ(stagePhase, PhaseAction);
}

TEST_F(TutorialScene, CtrlRunsTheTalkStepSixteenTimesAndAnEndedTalkDrawsNothing) {
    startAndSetUp();
    framesToAction(PAD_CTRL);
    startTalk();
    ASSERT_EQ(talkWait, 0);
    padHeld = PAD_CTRL;
    ASSERT_EQ(phaseTalk(), 0);
    EXPECT_EQ(talkOpenCounter, 16); // the window opens one step a talk step
    padHeld = 0;
    ASSERT_EQ(phaseTalk(), 0);
    EXPECT_EQ(talkOpenCounter, 17);

    // A script at its end: the first step ends the talk, and that frame nothing more happens.
    talkOpenCounter = 120;
    talkCursor = (int32_t)std::strlen(talkScript);
    uint16_t* bits;
    int pitch;
    ASSERT_TRUE(surfaceLock(backBuffer, &bits, &pitch));
    fillRectExact(bits, pitch, 0, 0, 639, 479, 0x1234);
    surfaceUnlock(backBuffer);
    int sparklesBefore = 0, sparklesAfter = 0;
    for (ObjectNode* n = effectList.first(); n; n = n->next)
        sparklesBefore++;
    padHeld = PAD_CTRL;
    ASSERT_EQ(phaseTalk(), 0);
    EXPECT_EQ(stagePhase, PhaseAction);
    for (ObjectNode* n = effectList.first(); n; n = n->next)
        sparklesAfter++;
    EXPECT_EQ(sparklesAfter - sparklesBefore, 10); // one row of sparkles: the talk ended once
    ASSERT_TRUE(surfaceLock(backBuffer, &bits, &pitch));
    EXPECT_EQ(bits[240 * pitch + 320], 0x1234);
    surfaceUnlock(backBuffer);
}

TEST_F(TutorialScene, LeavingForTheTitleFreesEverythingAndSetsNoScore) {
    startAndSetUp();
    rankingCandidateScore = 12345;
    stageExitRequest = ExitToTitle;
    ASSERT_EQ(StageExit(), 0);
    EXPECT_EQ(SceneProc, StageRelease);
    ASSERT_EQ(StageRelease(), 0);
    EXPECT_EQ(SceneProc, titleStart);
    EXPECT_EQ(sceneRelease, nullptr);
    EXPECT_EQ(tileSheet, nullptr);
    EXPECT_EQ(stageTitlePicture, nullptr);
    EXPECT_EQ(rankingCandidateScore, 12345);
}

TEST_F(TutorialScene, APlaybackThatRunsOutOfWordsEndsAtTheTitle) {
    startAndSetUp();
    replayPlayback = 1;
    replayFrame = replayInputWords; // a damaged record would need a 54001st word
    testing::internal::CaptureStderr();
    EXPECT_EQ(StageFrame(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), false);
    EXPECT_EQ(SceneProc, StageExit);
    EXPECT_EQ(stageExitRequest, ExitToTitle);
    EXPECT_EQ(replayFrame, replayInputWords);
    ASSERT_EQ(StageExit(), 0);
    ASSERT_EQ(StageRelease(), 0);
    EXPECT_EQ(SceneProc, titleStart);
    replayPlayback = 0;
}

TEST_F(TutorialScene, AStageWithoutGroundFailsTheStartNamingTheFile) {
    // Stage 3's tile sheet taken out of the archive, as on a stage whose ground is not made yet.
    const std::string sheet = "2/action/stage/c3.gif";
    auto entry = gameArchive.directory.find(sheet);
    const bool had = entry != gameArchive.directory.end();
    const ArchiveEntry saved = had ? entry->second : ArchiveEntry{};
    if (had) gameArchive.directory.erase(entry);
    stageNo = 3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(StageStart(), 1);
    std::string err = testing::internal::GetCapturedStderr();
    if (had) gameArchive.directory[sheet] = saved;
    EXPECT_NE(err.find(sheet), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

} // namespace
