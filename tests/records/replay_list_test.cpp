// The replay list and replays end to end: the list's keys, a slot chosen from the list played
// back through the stage, a recording with a pause played back to the same picture and score,
// and a playback that ends at the title after the retry it recorded.
#include "graphics/clip.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "records/replay_file.h"
#include "records/replay_scene.h"
#include "resources/archive.h"
#include "shell/entry.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "sound/music.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"
#include "stage/stage_scene_replay.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A slot record: dated, the tutorial at Easy with `seed`, no input.
std::vector<uint8_t> replayFileWithSlot(int slot, uint32_t seed) {
    std::vector<uint8_t> file(replayFileBytes, 0);
    uint8_t* p = file.data() + (size_t)slot * replaySlotBytes;
    p[0] = 0xEA, p[1] = 0x07; // 2026
    p[2] = 12, p[6] = 18;
    p[16] = 9;
    for (int i = 0; i < 4; i++) p[28 + i] = (uint8_t)(seed >> (8 * i));
    return file;
}

class ReplayList : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<uint8_t> file = replayFileWithSlot(1, 3);
        replayFileCopy = new uint8_t[replayFileBytes];
        std::copy(file.begin(), file.end(), replayFileCopy);
        replayMode = replayCursor = replayConfirm = replayScroll = 0;
        transitionProc = nullptr;
    }
    void TearDown() override {
        delete[] replayFileCopy;
        replayFileCopy = nullptr;
        transitionProc = nullptr;
        padPressed = 0;
    }
    void press(PadBits bits) {
        padPressed = bits;
        replaySceneInputStep();
        padPressed = 0;
    }
};

TEST_F(ReplayList, AnEmptySlotStaysInTheListAndAUsedOneAsksFirst) {
    press(PAD_Z); // slot 0 is empty
    EXPECT_EQ(replayMode, 0);
    press(PAD_DOWN | PAD_UP); // only Up acts
    EXPECT_EQ(replayCursor, 0);
    press(PAD_DOWN);
    press(PAD_Z);
    ASSERT_EQ(replayMode, 1);
    press(PAD_DOWN);
    press(PAD_Z); // "No!!"
    EXPECT_EQ(replayMode, 0);
    press(PAD_Z);
    press(PAD_X);
    EXPECT_EQ(replayMode, 0);
    EXPECT_EQ(transitionProc, nullptr);
    press(PAD_Z);
    press(PAD_UP); // back on "OK"
    press(PAD_Z);
    EXPECT_EQ(replayMode, 2);
    EXPECT_EQ(replaySlot, 1);
    EXPECT_EQ(transitionProc, fadeOut);
}

TEST_F(ReplayList, TheDecorationDriftsRightAndComesBackFromTheLeft) {
    replayScroll = 640;
    press(0);
    EXPECT_EQ(replayScroll, -256);
    press(0);
    EXPECT_EQ(replayScroll, -255);
}

// The list as the game runs it, in a scratch data folder with the tutorial's files.
class ReplayListScene : public ::testing::Test {
  protected:
    fs::path previousFolder, root;
    void SetUp() override {
        previousFolder = fs::current_path();
        root = fs::temp_directory_path() / ("vantor-replay-list-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data" / "3");
        fs::create_directories(root / "data" / "7");
        fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* name : {"1.bzo", "2.bzo", "5.bzo", "3/skovb00.oto", "3/skovb11.oto", "3/skovb15.oto"})
            fs::create_symlink(generated / name, root / "data" / name);
        fs::current_path(root);
        std::vector<uint8_t> file = replayFileWithSlot(0, 21);
        std::ofstream("data/7/kovreplay.dat", std::ios::binary).write((const char*)file.data(), (std::streamsize)file.size());
        ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
    }
    void TearDown() override {
        fs::current_path(previousFolder);
        fs::remove_all(root);
    }
};

TEST_F(ReplayListScene, TheChosenSlotPlaysBackThroughTheStageStart) {
    HeadlessConfig config;
    config.frameLimit = 200;
    for (uint32_t frame : {50u, 60u}) {
        config.events.push_back(headlessKeyEvent(frame, KEY_Z, true));
        config.events.push_back(headlessKeyEvent(frame + 1, KEY_Z, false));
    }
    headlessConfigure(config);
    SceneProc = replaySceneStart;
    previousScene = nullptr;
    replayPlayback = 0;
    stageNo = 3;
    EXPECT_EQ(gameMain(), 0);
    EXPECT_EQ(replayPlayback, 1);
    EXPECT_EQ(stageNo, 9);
    EXPECT_EQ(replayRecordSeed(), 21u);
    EXPECT_GT(replayFrame, 0);
    EXPECT_EQ(stageMusic, nullptr); // the stage ended with the program; its music went with it
    replayPlayback = 0;
    replayListScene = nullptr;
}

struct RunResult {
    int code;
    std::string out;
};

RunResult headless(const std::string& arguments) {
    std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " VANTOR_DATA_ROOT " " + arguments + " 2>&1";
    RunResult run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer;
    while (std::fgets(buffer.data(), (int)buffer.size(), pipe) != nullptr) run.out += buffer.data();
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The report's fields from " score=" on: score, hp, position, time and the rest.
std::string fromScore(const std::string& out) {
    size_t at = out.find(" score=");
    return at == std::string::npos ? "(no report) " + out : out.substr(at);
}

class ReplayRuns : public ::testing::Test {
  protected:
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vantor-replay-runs-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string keys(const char* name, const char* script) {
        std::ofstream(folder / name) << script;
        return "--keys " + (folder / name).string();
    }
};

TEST_F(ReplayRuns, ARunWithAPausePlaysBackToTheSameScoreAndPicture) {
    // Pause at 780 and look through the menu, resume with Shift at 830, then walk and jump. The
    // hero walks left, away from every talk's trigger line, so that the run stays in the action.
    std::string script = keys("pause.txt", "700 left down\n780 shift down\n781 shift up\n790 down down\n"
                                           "791 down up\n800 z down\n801 z up\n810 x down\n811 x up\n"
                                           "830 shift down\n831 shift up\n870 z down\n880 z up\n");
    fs::path record = folder / "pause.rep";
    RunResult live = headless("--stage 9 --difficulty 0 --seed 4 --frames 900 --hash --report --save-replay " +
                              record.string() + " " + script);
    ASSERT_EQ(live.code, 0) << live.out;
    // Playback enters through the replay list's start: one frame later.
    RunResult played = headless("--replay " + record.string() + " --frames 901 --hash --report");
    ASSERT_EQ(played.code, 0) << played.out;
    EXPECT_EQ(played.out.substr(0, 16), live.out.substr(0, 16));
    EXPECT_EQ(fromScore(played.out), fromScore(live.out));
    EXPECT_NE(live.out.find(" phase=1 "), std::string::npos) << live.out; // back in the action
}

TEST_F(ReplayRuns, APlaybackEndsAtTheTitleAfterTheRetryItRecorded) {
    // Pause, choose retry, confirm: the doors close and a live run sets the stage up again.
    std::string script = keys("retry.txt", "720 shift down\n721 shift up\n730 down down\n731 down up\n"
                                           "740 z down\n741 z up\n750 z down\n751 z up\n");
    fs::path record = folder / "retry.rep";
    RunResult live = headless("--stage 9 --seed 5 --frames 770 --report --save-replay " + record.string() + " " + script);
    ASSERT_EQ(live.code, 0) << live.out;
    EXPECT_NE(live.out.find(" exit=1 "), std::string::npos) << live.out;
    RunResult again = headless("--stage 9 --seed 5 --until title --frames 2000 --report " + script);
    EXPECT_NE(again.out.find("frames=2000 scene=stage"), std::string::npos) << again.out; // the retry goes on
    RunResult played = headless("--replay " + record.string() + " --until title --frames 2000 --report");
    ASSERT_EQ(played.code, 0) << played.out;
    EXPECT_NE(played.out.find(" scene=title "), std::string::npos) << played.out;
    EXPECT_NE(played.out.find(" exit=1 "), std::string::npos) << played.out;
    EXPECT_EQ(played.out.find("frames=2000"), std::string::npos) << played.out;
}

TEST_F(ReplayRuns, TheTutorialClearedLivePlaysBackToTheSameScoreAndPicture) {
    // Both runs stop at the frame the stage clear begins (after it the live run would offer to
    // save, the playback would not).
    std::string keys = "--keys " VANTOR_SOURCE_DIR "/tests/fixtures/tutorial_course.keys";
    fs::path record = folder / "tutorial.rep";
    RunResult live = headless("--stage 9 --difficulty 0 --seed 1 --until clear --frames 6000 --hash --report "
                              "--save-replay " + record.string() + " " + keys);
    ASSERT_EQ(live.code, 0) << live.out;
    RunResult played = headless("--replay " + record.string() + " --until clear --frames 6000 --hash --report");
    ASSERT_EQ(played.code, 0) << played.out;
    EXPECT_EQ(played.out.substr(0, 16), live.out.substr(0, 16));
    EXPECT_EQ(fromScore(played.out), fromScore(live.out));
    EXPECT_NE(live.out.find(" phase=5 "), std::string::npos) << live.out;
    EXPECT_NE(live.out.find(" cleared=yes "), std::string::npos) << live.out;
    EXPECT_EQ(live.out.find(" score=0 "), std::string::npos) << live.out;
}

} // namespace
