// The whole game run headless on the tutorial: the committed key script walks the course from
// the start (run, pits, planks, conveyor, spikes, the one-, two- and three-jump climbs) and the
// run's report shows the player alive and far to the right of where a run without keys stays.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A data folder of links to the generated archives and music, so that the run's own files
// (scores, replays) land in a folder of the test's and never in the build's.
class PlayerTutorialRun : public ::testing::Test {
  protected:
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("vantor-tutorial-run-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        const fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* name : {"1.bzo", "2.bzo", "3", "5.bzo"}) fs::create_symlink(generated / name, root / "data" / name);
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs the tutorial for `frames` frames and returns the report's key=value pairs.
    std::map<std::string, std::string> run(const std::string& keys, int frames) {
        std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " + root.string() +
                              " --stage 9 --difficulty 0 --seed 1 --frames " + std::to_string(frames) + " --report";
        if (!keys.empty()) command += " --keys " + keys;
        std::map<std::string, std::string> report;
        FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
        if (pipe == nullptr) return report;
        std::string out;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out = buffer; // the last line
        pclose(pipe);
        std::istringstream fields(out);
        for (std::string field; fields >> field;) {
            const size_t eq = field.find('=');
            if (eq != std::string::npos) report[field.substr(0, eq)] = field.substr(eq + 1);
        }
        return report;
    }
};

} // namespace

TEST_F(PlayerTutorialRun, TheCourseScriptCrossesTheTutorialAlive) {
    const std::string keys = std::string(VANTOR_SOURCE_DIR) + "/tests/fixtures/tutorial_course.keys";
    ASSERT_TRUE(fs::exists(keys));
    // The walk reaches the goal lawn by frame 2100; the run without keys only has to get past
    // the entrance into the action phase.
    auto walked = run(keys, 2200);
    auto idle = run("", 1000);
    ASSERT_EQ(walked["scene"], "stage");
    ASSERT_EQ(idle["scene"], "stage");
    EXPECT_GT(std::stoi(walked["hp"]), 0);
    EXPECT_GT(std::stoi(walked["x"]), std::stoi(idle["x"]));
    // Standing on the goal lawn past its sign (column 72), not stuck at its foot.
    EXPECT_GE(std::stoi(walked["x"]), 72 * 64);
    EXPECT_EQ(walked["y"], "384");
    // Without keys the hero stays where the stage put it.
    EXPECT_EQ(idle["x"], "384");
    EXPECT_EQ(idle["hp"], "4");
}
