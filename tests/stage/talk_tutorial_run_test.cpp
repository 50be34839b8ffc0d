// The tutorial played headless through its talks: the key script reads every talk with Z (Ctrl
// only shortens the stage title), the course runs on after each talk, and the last talk on the
// goal lawn asks for the stage clear. Without Z the first talk never lets go.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tests/shell/headless_report.h"

namespace fs = std::filesystem;

namespace {

// A data folder of links to the generated files, so that the run's own files stay in the test's.
struct RunFolder {
    fs::path root;
    explicit RunFolder(const char* name) {
        root = fs::temp_directory_path() / (std::string("vantor-talk-") + name + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        const fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* file : {"1.bzo", "2.bzo", "3", "5.bzo"})
            fs::create_symlink(generated / file, root / "data" / file);
    }
    ~RunFolder() { fs::remove_all(root); }
};

FILE* startRun(const RunFolder& folder, const std::string& keys, int frames) {
    std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " + folder.root.string() +
                          " --stage 9 --difficulty 0 --seed 1 --until clear --report --frames " +
                          std::to_string(frames) + " --keys " + keys + " 2>/dev/null";
    return popen(command.c_str(), "r");
}

} // namespace

TEST(TalkTutorialRun, TheTalksAreReadWithZAndTheLastOneClearsTheStage) {
    const std::string keys = std::string(VANTOR_SOURCE_DIR) + "/tests/fixtures/tutorial_talks.keys";
    ASSERT_TRUE(fs::exists(keys));
    // The same script with its Z presses held back until after the first talk's window opened.
    const fs::path stalled = fs::temp_directory_path() / ("vantor-talk-stalled-" + std::to_string(getpid()) + ".keys");
    {
        std::FILE* out = std::fopen(stalled.c_str(), "w");
        ASSERT_NE(out, nullptr);
        std::fputs("95 ctrl down\n95 right down\n126 ctrl up\n", out);
        std::fclose(out);
    }
    RunFolder readFolder("read"), stalledFolder("stalled");
    FILE* readRun = startRun(readFolder, keys, 5000);
    FILE* stalledRun = startRun(stalledFolder, stalled.string(), 1500);
    auto read = headlessReportOf(readRun);
    auto stuck = headlessReportOf(stalledRun);
    fs::remove(stalled);
    ASSERT_EQ(read["scene"], "stage");
    EXPECT_EQ(read["cleared"], "yes");
    EXPECT_EQ(read["phase"], "5");
    EXPECT_EQ(read["hp"], "4");
    EXPECT_GE(std::stoi(read["x"]), 72 * 64); // on the goal lawn
    // Reading five talks page by page takes far longer than the course itself.
    EXPECT_GT(std::stoi(read["frames"]), 3000);
    // Without Z the first talk waits at its first page, and the hero stands at its trigger.
    EXPECT_EQ(stuck["phase"], "3");
    EXPECT_EQ(stuck["cleared"], "no");
    EXPECT_LT(std::stoi(stuck["x"]), 8 * 64);
}
