// The tutorial's enemies in a real run: vantor-headless plays the course with a fixed key
// schedule (Ctrl through the title, then walking right and jumping every 45 frames) and its
// report shows enemies killed, hits taken and items picked up.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& arguments) {
    std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " VANTOR_DATA_ROOT " " + arguments + " 2>&1";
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
    fs::path keys = fs::temp_directory_path() / ("vantor-enemy-keys-" + std::to_string(getpid()));
    {
        std::ofstream out(keys);
        out << "0 ctrl down\n60 ctrl up\n130 right down\n";
        for (int f = 150; f < 1800; f += 45) out << f << " z down\n" << f + 14 << " z up\n";
    }
    std::string first = run("--stage 9 --seed 5 --frames 1800 --report --keys " + keys.string());
    fs::remove(keys);
    EXPECT_GE(reported(first, "kills"), 1) << first;
    EXPECT_GE(reported(first, "hits"), 1) << first;
    EXPECT_GE(reported(first, "items"), 1) << first;
    EXPECT_GT(reported(first, "x"), 64 * 50) << "the run crosses most of the course: " << first;
}

} // namespace
