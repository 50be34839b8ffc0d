// The whole game run headless on the tutorial: the committed replay of its Easy run (made by
// scripts/make-replays with vantor-autoplay) walks the course from the start through its talks
// (pits, planks, conveyor, spikes, the one-, two- and three-jump climbs) to the last talk, which
// clears the stage; the run's report shows the player alive, unhurt and far to the right of where
// a run without keys stays.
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

// A data folder for each run, of links to the generated archives and music, so that the runs'
// own files (scores, replays) land in folders of the test's and never in the build's.
class PlayerTutorialRun : public ::testing::Test {
  protected:
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("vantor-tutorial-run-" + std::to_string(getpid()));
        fs::remove_all(root);
        const fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* run : {"walked", "idle"}) {
            fs::create_directories(root / run / "data");
            for (const char* name : {"1.bzo", "2.bzo", "3", "5.bzo"})
                fs::create_symlink(generated / name, root / run / "data" / name);
        }
    }
    void TearDown() override { fs::remove_all(root); }

    // Starts the tutorial (or, with `replay`, plays that back) for `frames` frames in the data
    // folder of `run`; finish reads the report.
    FILE* start(const char* run, const std::string& replay, int frames) {
        std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " + (root / run).string() +
                              " --until clear --frames " + std::to_string(frames) + " --report";
        command += replay.empty() ? " --stage 9 --difficulty 0 --seed 1" : " --replay " + replay;
        return popen((command + " 2>/dev/null").c_str(), "r");
    }
    // The key=value pairs of the run's last line.
    static std::map<std::string, std::string> finish(FILE* pipe) { return headlessReportOf(pipe); }
};

} // namespace

TEST_F(PlayerTutorialRun, TheCommittedRunCrossesTheTutorialAlive) {
    const std::string replay = std::string(VANTOR_SOURCE_DIR) + "/tests/fixtures/replays/tutorial.rep";
    ASSERT_TRUE(fs::exists(replay));
    // The walk clears the stage; the run without keys only has to get past the entrance into the
    // action phase. Both run at once.
    FILE* walkedRun = start("walked", replay + ":0", 6000);
    FILE* idleRun = start("idle", "", 1000);
    auto idle = finish(idleRun);
    auto walked = finish(walkedRun);
    ASSERT_EQ(walked["scene"], "stage");
    ASSERT_EQ(idle["scene"], "stage");
    ASSERT_EQ(walked["cleared"], "yes")
        << "the replay no longer clears the tutorial: run scripts/make-replays and commit its files";
    EXPECT_EQ(walked["hp"], "4");
    EXPECT_GT(std::stoi(walked["x"]), std::stoi(idle["x"]));
    // Standing on the goal lawn past its sign (column 72), not stuck at its foot.
    EXPECT_GE(std::stoi(walked["x"]), 72 * 64);
    EXPECT_EQ(walked["y"], "384");
    EXPECT_EQ(idle["cleared"], "no");
    // Without keys the hero stays where the stage put it.
    EXPECT_EQ(idle["x"], "384");
    EXPECT_EQ(idle["hp"], "4");
}
