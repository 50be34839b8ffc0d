// Shared by the stage scene, pause, game-over and stage clear tests: the tutorial over the
// generated data in a scratch folder, and for the menus and the clear, loaded and set up with
// frames of one phase run by hand.
#pragma once
#include "frontend/title.h"
#include "graphics/clip.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "platform/headless/headless.h"
#include "records/replay_file.h"
#include "resources/archive.h"
#include "shell/game_random.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/sine.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "stage/stage_globals.h"
#include "stage/stage_phases.h"
#include "stage/stage_scene.h"
#include "stage/stage_scene_replay.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace clear_fixture {

namespace fs = std::filesystem;

inline uint32_t seedEleven() {
    return 11;
}

// The generated data linked into a scratch folder named after the test and made the current
// folder; the sound, the archives, the back buffer, the effect sheet, the sine table and the
// replay file as the program's start leaves them; the tutorial at Easy chosen from the title,
// its live seed from `seed`. closeTutorial releases the scene and undoes the rest.
class TutorialFolder : public ::testing::Test {
  protected:
    fs::path previousFolder, root;
    void openTutorial(uint32_t (*seed)()) {
        previousFolder = fs::current_path();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("vantor-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data" / "3");
        fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* name : {"1.bzo", "2.bzo", "5.bzo", "3/skovb11.oto", "3/skovb15.oto"})
            fs::create_symlink(generated / name, root / "data" / name);
        fs::current_path(root);
        ASSERT_EQ(soundInit(), 0);
        ASSERT_EQ(archiveOpen(&systemArchive, "data/1.bzo"), 0);
        ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
        ASSERT_EQ(surfaceCreate(&backBuffer, 640, 480), 0);
        ASSERT_EQ(effectLoad(), 0);
        sinTableBuild();
        setClipRect(640, 480);
        replayFileEnsure();
        stageSeedSource = seed;
        replayListScene = nullptr;
        stageNo = 9;
        difficulty = DifficultyEasy;
        stageExitRequest = ExitNone;
        previousScene = titleStart;
        SceneProc = StageStart;
        padHeld = padPressed = padReleased = 0;
    }
    void closeTutorial() {
        if (sceneRelease != nullptr) sceneRelease();
        sceneRelease = nullptr;
        transitionProc = nullptr;
        stageMusicRelease();
        effectRelease();
        surfaceRelease(&backBuffer);
        archiveClose(&gameArchive);
        archiveClose(&systemArchive);
        soundShutdown();
        padHeld = padPressed = padReleased = 0;
        fs::current_path(previousFolder);
        fs::remove_all(root);
    }
};

class TutorialStage : public TutorialFolder {
  protected:
    void SetUp() override {
        headlessConfigure(HeadlessConfig());
        openTutorial(seedEleven);
        if (HasFatalFailure()) return;
        ASSERT_EQ(transitionsLoad(), 0);
        replayPlayback = 0;
        ASSERT_EQ(StageStart(), 0);
        ASSERT_EQ(StageSetup(), 0);
        transitionProc = nullptr;
        stagePhase = PhaseAction;
    }
    void TearDown() override {
        transitionProc = nullptr;
        stageExitRequest = ExitToTitle;
        closeTutorial();
        replayPlayback = 0;
        transitionsRelease();
    }
    // One frame of the running phase with `pressed` new and `held` down.
    void frame(PadBits pressed = 0, PadBits held = 0) {
        padPressed = pressed;
        padHeld = held | pressed;
        ASSERT_EQ(stagePhaseTable[stagePhase](), 0);
        padPressed = 0;
    }
    // Frames until the closing transition has ended (SceneProc becomes StageExit), at most limit.
    int framesToExit(int limit = 400) {
        int n = 0;
        while (SceneProc != StageExit && n < limit) {
            frame();
            n++;
        }
        return n;
    }
};

} // namespace clear_fixture
