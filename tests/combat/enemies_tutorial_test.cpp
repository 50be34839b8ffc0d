// The tutorial's enemies in a real run: vantor-headless runs the committed key script in which
// the hero walks into the halo enemy (tests/fixtures/tutorial_halo.keys, the run of slot 4 of the
// committed replays, made by scripts/make-replays), and its report shows the enemy killed by the
// hit's burst, the hit taken and the items picked up.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& arguments) {
    std::string command = std::string(VANTOR_HEADLESS_PATH) + " " + arguments + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 512> buffer;
    while (std::fgets(buffer.data(), (int)buffer.size(), pipe) != nullptr) out += buffer.data();
    pclose(pipe);
    return out;
}

int reported(const std::string& report, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(report, m, std::regex(" " + key + "=(\\d+)"))) return -1;
    return std::stoi(m[1]);
}

TEST(EnemyTutorialRun, KillsHitsAndItemsShowInTheReport) {
    // A data folder of links to the generated files, so the playback's own files stay here.
    const fs::path root = fs::temp_directory_path() / ("vantor-enemy-run-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    for (const char* name : {"1.bzo", "2.bzo", "3", "5.bzo"})
        fs::create_symlink(fs::path(VANTOR_DATA_ROOT) / "data" / name, root / "data" / name);
    std::string first = run("--data " + root.string() +
                            " --stage 9 --difficulty 0 --seed 1 --keys " VANTOR_SOURCE_DIR
                            "/tests/fixtures/tutorial_halo.keys --until clear --frames 6000 --report");
    fs::remove_all(root);
    ASSERT_NE(first.find(" cleared=yes "), std::string::npos)
        << "the key script no longer clears the tutorial: run scripts/make-replays and commit its files\n"
        << first;
    EXPECT_GE(reported(first, "kills"), 1) << first;
    EXPECT_GE(reported(first, "hits"), 1) << first;
    EXPECT_GE(reported(first, "items"), 1) << first;
    EXPECT_GT(reported(first, "x"), 64 * 50) << "the run crosses most of the course: " << first;
}

} // namespace
