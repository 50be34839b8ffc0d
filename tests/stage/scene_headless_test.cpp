// The tutorial run end to end through vantor-headless: the stage options, the report line, a
// recording saved and played back, and the refusals.
#include "resources/archive.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int code;
    std::string out, err;
};

RunResult headless(const std::string& arguments) {
    fs::path errFile = fs::temp_directory_path() / ("vantor-scene-err-" + std::to_string(getpid()));
    std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " VANTOR_DATA_ROOT " " + arguments +
                          " 2>" + errFile.string();
    RunResult run{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer;
    while (std::fgets(buffer.data(), (int)buffer.size(), pipe) != nullptr)
        run.out += buffer.data();
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(errFile);
    return run;
}

int lines(const std::string& text) {
    return (int)std::count(text.begin(), text.end(), '\n');
}

TEST(StageRunner, ReachesTheActionPhaseAndRepeatsExactly) {
    // The opening hands over at once, the picture fade takes 91 frames and the title 601 updates:
    // the action phase begins in frame 696.
    const std::string options = "--stage 9 --difficulty 0 --seed 1 --frames 700 --hash --report";
    RunResult first = headless(options), again = headless(options);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_EQ(first.err, "");
    EXPECT_NE(first.out.find("frames=700 scene=stage stage=9 difficulty=0 phase=1 exit=0 score=0 hp=4 "),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("cleared=no"), std::string::npos);
    EXPECT_EQ(lines(first.out), 2); // the hash, then the report

    RunResult title = headless("--stage 9 --seed 1 --frames 695 --report");
    EXPECT_NE(title.out.find(" phase=0 "), std::string::npos) << title.out;
}

TEST(StageRunner, ASavedRecordingPlaysBackToTheSamePicture) {
    fs::path folder = fs::temp_directory_path() / ("vantor-scene-replay-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "keys.txt")
        << "0 ctrl down\n160 ctrl up\n170 left down\n300 z down\n304 z up\n330 left up\n340 right down\n";
    std::string keys = "--keys " + (folder / "keys.txt").string();
    fs::path record = folder / "run.dat";
    RunResult live = headless("--stage 9 --seed 3 --frames 380 --hash --report --save-replay " +
                              record.string() + " " + keys);
    ASSERT_EQ(live.code, 0) << live.err;
    EXPECT_EQ(fs::file_size(record), 540160u);
    // Ctrl speeds the stage title up in the recording and in the playback alike. The hero walks
    // left first, so that it stays short of the first talk's trigger line. Playback enters
    // through one more frame (the replay list's start), so it runs one frame more.
    RunResult played = headless("--replay " + record.string() + ":0 --frames 381 --hash --report");
    ASSERT_EQ(played.code, 0) << played.err;
    EXPECT_EQ(played.out.substr(0, 16), live.out.substr(0, 16));
    EXPECT_NE(live.out.find(" phase=1 "), std::string::npos) << live.out;
    EXPECT_EQ(live.out.find(" x=384 "), std::string::npos) << live.out; // the hero walked
    EXPECT_EQ(live.out.substr(live.out.find(" x=")), played.out.substr(played.out.find(" x=")));
    fs::remove_all(folder);
}

TEST(StageRunner, AnAttemptRecordedAfterARetryPlaysBackTheSame) {
    fs::path folder = fs::temp_directory_path() / ("vantor-scene-retry-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // Through the title, then pause, retry and confirm; the new attempt opens with the doors, its
    // title is sped up, and the hero walks left and jumps.
    std::ofstream(folder / "keys.txt") << "0 ctrl down\n130 ctrl up\n140 shift down\n144 shift up\n"
                                          "160 down down\n164 down up\n180 z down\n184 z up\n"
                                          "200 z down\n204 z up\n300 ctrl down\n420 ctrl up\n"
                                          "430 left down\n520 z down\n530 z up\n";
    fs::path record = folder / "run.dat";
    RunResult live = headless("--stage 9 --seed 5 --frames 560 --report --save-replay " + record.string() +
                              " --keys " + (folder / "keys.txt").string());
    ASSERT_EQ(live.code, 0) << live.err;
    ASSERT_NE(live.out.find(" phase=1 "), std::string::npos) << live.out;
    // The recording holds the 326 stage frames after the retry's set-up; the playback reaches
    // them through the replay list's start, the stage start and the set-up.
    RunResult played = headless("--replay " + record.string() + " --frames 329 --report");
    ASSERT_EQ(played.code, 0) << played.err;
    EXPECT_EQ(live.out.substr(live.out.find(" x=")), played.out.substr(played.out.find(" x=")));
    fs::remove_all(folder);
}

TEST(StageRunner, AMissingGroundIsNamedOnOneLine) {
    // The first stage whose ground the generated archive does not hold yet.
    Archive game;
    ASSERT_EQ(archiveOpen(&game, VANTOR_DATA_ROOT "/data/2.bzo"), 0);
    int stage = 0;
    while (stage <= 8 && game.directory.count("2/action/stage/c" + std::to_string(stage) + ".gif") != 0)
        stage++;
    archiveClose(&game);
    if (stage > 8) GTEST_SKIP() << "every stage has its ground";
    const std::string number = std::to_string(stage);
    RunResult missing = headless("--stage " + number + " --difficulty 2 --frames 100 --report");
    EXPECT_EQ(missing.code, 0);
    EXPECT_EQ(lines(missing.err), 1) << missing.err;
    EXPECT_NE(missing.err.find("2/action/stage/c" + number + ".gif"), std::string::npos) << missing.err;
    EXPECT_NE(missing.out.find("stage=" + number + " difficulty=2"), std::string::npos) << missing.out;
}

TEST(StageRunner, BadValuesGiveOneLineAndExitTwo) {
    const char* bad[] = {
        "--stage 10",
        "--stage -1",
        "--stage x",
        "--difficulty 4 --stage 1",
        "--difficulty 1",
        "--seed 32768",
        "--until later",
        "--replay f.dat:5",
        "--replay :0",
        "--replay /nonexistent/run.dat",
        "--replay f.dat --stage 2",
    };
    for (const char* arguments : bad) {
        RunResult run = headless(arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_EQ(lines(run.err), 1) << arguments << ": " << run.err;
    }
}

} // namespace
