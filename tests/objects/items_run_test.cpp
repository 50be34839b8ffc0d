// The whole game run headless on the tutorial, played back from the committed replay of its Easy
// run (tests/fixtures/replays/tutorial.rep, made by scripts/make-replays): the hero finds the
// rare items on the way, and the run's report counts the items picked up.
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

TEST(ItemsRun, TheCommittedRunPicksUpTheTutorialsRareItems) {
    // A data folder of links to the generated files, so the run's own files stay in the test's.
    const fs::path root = fs::temp_directory_path() / ("vantor-items-run-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    const fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
    for (const char* name : {"1.bzo", "2.bzo", "3", "5.bzo"})
        fs::create_symlink(generated / name, root / "data" / name);
    const std::string replay = std::string(VANTOR_SOURCE_DIR) + "/tests/fixtures/replays/tutorial.rep:0";
    const std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " + root.string() +
                                " --replay " + replay + " --until clear --frames 6000 --report 2>/dev/null";
    std::string last;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        last = buffer;
    pclose(pipe);
    fs::remove_all(root);
    auto report = headlessReportFields(last);
    ASSERT_EQ(report["scene"], "stage") << last;
    ASSERT_EQ(report["cleared"], "yes")
        << "the replay no longer clears the tutorial: run scripts/make-replays and commit its files\n"
        << last;
    ASSERT_TRUE(report.count("items")) << last;
    EXPECT_GE(std::stoi(report["items"]), 1) << last;
    EXPECT_GE(std::stoi(report["score"]), 10000) << "a rare item is worth 10000: " << last;
}

} // namespace
