// The whole game run headless on the tutorial with the committed course script: the hero passes
// the moon coin over the upper planks and the sun crown beside the lift, and the run's report
// counts the items picked up.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> reportOf(const std::string& out) {
    std::map<std::string, std::string> report;
    std::istringstream fields(out);
    for (std::string field; fields >> field;) {
        const size_t eq = field.find('=');
        if (eq != std::string::npos) report[field.substr(0, eq)] = field.substr(eq + 1);
    }
    return report;
}

TEST(ItemsRun, TheCourseScriptPicksUpTheTutorialsRareItems) {
    // A data folder of links to the generated files, so the run's own files stay in the test's.
    const fs::path root = fs::temp_directory_path() / ("vantor-items-run-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    const fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
    for (const char* name : {"1.bzo", "2.bzo", "3", "5.bzo"})
        fs::create_symlink(generated / name, root / "data" / name);
    const std::string keys = std::string(VANTOR_SOURCE_DIR) + "/tests/fixtures/tutorial_course.keys";
    const std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " + root.string() +
                                " --stage 9 --difficulty 0 --seed 1 --frames 2200 --report --keys " + keys +
                                " 2>/dev/null";
    std::string last;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        last = buffer;
    pclose(pipe);
    fs::remove_all(root);
    auto report = reportOf(last);
    ASSERT_EQ(report["scene"], "stage") << last;
    ASSERT_TRUE(report.count("items")) << last;
    EXPECT_GE(std::stoi(report["items"]), 1) << last;
    EXPECT_GE(std::stoi(report["score"]), 10000) << "a rare item is worth 10000: " << last;
}

} // namespace
