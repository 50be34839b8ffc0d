// The title scene in the running program: the extra stage unlock from the score file, the
// choices that leave it and come back, the music across scenes, and Quit.
#include "frontend/data_room.h"
#include "frontend/music_room.h"
#include "frontend/opening.h"
#include "frontend/option.h"
#include "frontend/title_menu.h"
#include "graphics/transitions.h"
#include "platform/audio.h"
#include "platform/headless/headless_audio.h"
#include "records/ranking_scene.h"
#include "records/replay_scene.h"
#include "records/score_file.h"
#include "shell/loader.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"
#include "title_fixture.h"

namespace {

using namespace title_fixture;

// The program started right at the title, with the game archive open as the opening leaves it
// and no scene before it (so no incoming transition): frame 0 starts the title, frame 1 is the
// first frame of menu input.
class TitleScene : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
        SceneProc = titleStart;
        previousScene = nullptr;
    }
    int run(uint32_t frames, const std::vector<HeadlessEvent>& events) {
        HeadlessConfig config;
        config.frameLimit = frames;
        config.events = events;
        headlessConfigure(config);
        return gameMain();
    }
};

TEST_F(TitleScene, TheExtraStageOpensOnlyAboveTheScoreSum) {
    struct Case {
        int32_t sum;
        uint8_t unlocked;
        int8_t cursorAfterDown;
    } cases[] = {{1200000, 0, TitleEntryDataRoom}, {1200001, 1, TitleEntryExtra}, {0, 0, TitleEntryDataRoom}};
    for (const Case& c : cases) {
        writeScoreFile(data("7/kovscore.dat"), bestScoresSumming(c.sum));
        std::vector<HeadlessEvent> events;
        press(&events, 5, KEY_DOWN);
        SceneProc = titleStart;
        previousScene = nullptr;
        EXPECT_EQ(run(20, events), 0);
        EXPECT_EQ(extraUnlocked, c.unlocked) << c.sum;
        EXPECT_EQ(titleCursor, c.cursorAfterDown) << c.sum;
        EXPECT_EQ(stageNo, 0);
        EXPECT_EQ(difficulty, DifficultyEasy);
    }
    EXPECT_EQ(headlessResults().messageBoxes.size(), 1u);
}

TEST_F(TitleScene, AnUnreadableScoreFileKeepsTheExtraStageLockedWithOneMessage) {
    fs::create_directories(data("7"));
    std::vector<int32_t> best = bestScoresSumming(2000000);
    writeScoreFile(data("7/kovscore.dat"), best);
    fs::resize_file(data("7/kovscore.dat"), 320 * 20 + 100); // blocks 20 … 39 are cut away
    EXPECT_EQ(titleExtraUnlockCheck(), 0);
    ASSERT_EQ(headlessResults().messageBoxes.size(), 1u);
    EXPECT_EQ(headlessResults().messageBoxes[0], "注目: data/7/kovscore.dat\u3000読込失敗");
    EXPECT_EQ(stageNo, 0);
}

TEST_F(TitleScene, ANormalStartHandsTheStageAndDifficultyToTheStage) {
    std::vector<HeadlessEvent> events;
    press(&events, 2, KEY_Z);     // Start: the stage list
    press(&events, 4, KEY_DOWN);  // stage 2
    press(&events, 6, KEY_DOWN);  // stage 3
    press(&events, 8, KEY_Z);     // the difficulty list
    press(&events, 10, KEY_DOWN); // Normal
    press(&events, 12, KEY_DOWN); // Hard
    press(&events, 14, KEY_Z);    // the picture blends in for 91 frames, then the release
    EXPECT_EQ(run(120, events), 0);
    EXPECT_EQ(stageNo, 3);
    EXPECT_EQ(difficulty, DifficultyHard);
}

TEST_F(TitleScene, TheTutorialAndTheExtraStageAreConfirmedFirst) {
    writeScoreFile(data("7/kovscore.dat"), bestScoresSumming(5000000));
    struct Case {
        int downs;
        int32_t stage;
        Difficulty difficulty;
    } cases[] = {{1, 0, DifficultyImpossible}, {4, 9, DifficultyEasy}};
    for (const Case& c : cases) {
        std::vector<HeadlessEvent> events;
        for (int i = 0; i < c.downs; i++)
            press(&events, 2 + 2 * (uint32_t)i, KEY_DOWN);
        press(&events, 20, KEY_Z); // the question
        press(&events, 22, KEY_Z); // yes
        SceneProc = titleStart;
        previousScene = nullptr; // not the stage of the last run: no fade to wait for
        stageNo = 5;
        EXPECT_EQ(run(130, events), 0);
        EXPECT_EQ(stageNo, c.stage);
        EXPECT_EQ(difficulty, c.difficulty);
    }
}

TEST_F(TitleScene, TheOptionSceneReturnsToTheTitle) {
    std::vector<HeadlessEvent> events;
    for (uint32_t i = 0; i < 5; i++)
        press(&events, 2 + 2 * i, KEY_DOWN); // option (entry 1 skipped)
    press(&events, 14, KEY_Z);               // noise for 65 frames, release at 79, the option starts at 80
    press(&events, 300, KEY_X);              // once loaded: darkened for 71 frames, then the title starts
    EXPECT_EQ(run(700, events), 0);
    EXPECT_EQ(previousScene, titleStart);
    EXPECT_EQ(optionCursor, nullptr);
    EXPECT_EQ(optionSaveResult, 0);
    // Coming back from the option scene the old picture shrinks away for 161 frames.
    EXPECT_GT(titleActionTimer, 0);
    EXPECT_LT(titleActionTimer, 700 - 80 - 220 - 71 - 161);
    EXPECT_EQ(titleCursor, 0);
}

TEST_F(TitleScene, QuitEndsTheProgram) {
    std::vector<HeadlessEvent> events;
    press(&events, 2, KEY_UP); // the cursor stays on Start
    for (uint32_t i = 0; i < 8; i++)
        press(&events, 4 + 2 * i, KEY_DOWN); // at most Quit
    press(&events, 30, KEY_Z);
    EXPECT_EQ(run(500, events), 0);
    // Frames 30 … 70 fade out, 71 runs the release, which ends the program unseen.
    EXPECT_EQ(headlessResults().framesPresented, 71u);
    EXPECT_EQ(sceneRelease, nullptr);
    EXPECT_EQ(stageMusic, nullptr);
}

TEST(TitleRules, MusicAndOpeningTransitionFollowThePreviousScene) {
    struct Case {
        const char* from;
        SceneFunction previous;
        int continues;
        TransitionFunction transition;
    } cases[] = {
        {"opening", openingStart, 0, fadeIn},         {"stage", StageSetup, 0, fadeIn},
        {"ranking", rankingStart, 0, fadeIn},         {"data room", dataRoomStart, 1, fadeIn},
        {"replay list", replaySceneStart, 1, fadeIn}, {"option", optionStart, 1, shrink},
        {"music room", musicRoomStart, 0, shatter},   {"nothing", nullptr, 0, nullptr},
        {"the title itself", titleStart, 0, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(titleMusicContinues(c.previous), c.continues) << c.from;
        transitionProc = doorsOpen;
        titleIncomingTransition(c.previous);
        EXPECT_EQ(transitionProc, c.transition) << c.from;
        if (c.transition == fadeIn) {
            EXPECT_EQ(transitionLevel, 0x10000) << c.from;
        }
    }
    transitionProc = nullptr;
}

// titleStart and titleRelease called directly, with the sound device open: whether the music
// goes on (same clip, same position) or starts again from the beginning.
class TitleMusic : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        ASSERT_EQ(soundInit(), 0);
        ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
    }
    void TearDown() override {
        titleChoice = -1;
        if (sceneRelease != nullptr) sceneRelease();
        sceneRelease = nullptr;
        transitionProc = nullptr;
        stageMusicRelease();
        soundShutdown();
        DataFolderTest::TearDown();
    }
    // Leaves the title for `entry`, then comes back as if from `previous`.
    void leaveAndReturn(int8_t entry, SceneFunction previous) {
        titleChoice = entry;
        ASSERT_EQ(titleRelease(), 0);
        previousScene = previous;
        SceneProc = titleStart;
        ASSERT_EQ(titleStart(), 0);
    }
};

TEST_F(TitleMusic, ContinuesFromTheRoomsThatKeepItAndRestartsAfterTheOthers) {
    previousScene = nullptr;
    SceneProc = titleStart;
    ASSERT_EQ(titleStart(), 0);
    ASSERT_NE(stageMusic, nullptr);
    EXPECT_EQ(soundIsPlaying(stageMusic), 1);
    struct Case {
        const char* what;
        int8_t entry;
        SceneFunction previous;
        bool continues;
    } cases[] = {
        {"option", TitleEntryOption, optionStart, true},
        {"data room", TitleEntryDataRoom, dataRoomStart, true},
        {"replay list", TitleEntryReplay, replaySceneStart, true},
        {"music room", TitleEntryMusicRoom, musicRoomStart, false},
        {"stage", TitleEntryStart, StageSetup, false},
    };
    for (const Case& c : cases) {
        headlessAudioMix(nullptr, 44100); // a second of music
        SoundClip before = stageMusic;
        uint32_t position = platformSoundGetPosition(stageMusic);
        ASSERT_GT(position, 0u) << c.what;
        leaveAndReturn(c.entry, c.previous);
        ASSERT_NE(stageMusic, nullptr) << c.what;
        EXPECT_EQ(soundIsPlaying(stageMusic), 1) << c.what;
        if (c.continues) {
            EXPECT_EQ(stageMusic, before) << c.what;
            EXPECT_EQ(platformSoundGetPosition(stageMusic), position) << c.what;
        } else {
            EXPECT_EQ(platformSoundGetPosition(stageMusic), 0u) << c.what;
        }
    }
}

// The option, music room and data room started as the title hands over to them: each opens
// with its own transition over the title's last picture and comes back to the title.
using RoomStart = TitleMusic;

TEST_F(RoomStart, EachRoomOpensWithItsOwnTransitionAndLeavesForTheTitle) {
    scoreFileEnsure();
    struct Case {
        const char* what;
        SceneFunction start, frame, release;
        TransitionFunction transition;
        int32_t counter;
    } cases[] = {
        {"option", optionStart, optionFrame, optionRelease, noiseOut, 256},
        {"music room", musicRoomStart, musicRoomFrame, musicRoomRelease, squaresOut, 0},
        {"data room", dataRoomStart, dataRoomFrame, dataRoomRelease, slideOut, 640},
    };
    for (const Case& c : cases) {
        transitionCounter = -1;
        SceneProc = c.start;
        ASSERT_EQ(c.start(), 0) << c.what;
        EXPECT_EQ(transitionProc, c.transition) << c.what;
        EXPECT_EQ(transitionCounter, c.counter) << c.what;
        EXPECT_EQ(previousScene, c.start) << c.what;
        EXPECT_EQ(SceneProc, c.frame) << c.what;
        EXPECT_EQ(sceneRelease, c.release) << c.what;
        loaderShutdown();
        transitionProc = nullptr;
        ASSERT_EQ(sceneRelease(), 0) << c.what;
        EXPECT_EQ(SceneProc, titleStart) << c.what;
        EXPECT_EQ(sceneRelease, nullptr) << c.what;
    }
}

} // namespace
