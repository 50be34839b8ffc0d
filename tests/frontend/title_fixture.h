// Shared by the front-end tests: a private data folder (the generated archives and the title
// music linked in, data/7/ left for the game to make), key events, and score files.
#pragma once
#include "frontend/title.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "records/score_file.h"
#include "resources/archive.h"
#include "shell/entry.h"
#include "shell/scene.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace title_fixture {

namespace fs = std::filesystem;

// A data folder of its own under the temporary folder, entered for the test: data/1.bzo,
// 2.bzo, 5.bzo and 3/skovb00.oto are links to the generated ones, so the game's files of
// data/7/ land here and never in the build's data folder.
class DataFolderTest : public ::testing::Test {
  protected:
    fs::path previousFolder, root;
    void SetUp() override {
        previousFolder = fs::current_path();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("vantor-" + std::string(info->test_suite_name()) + "-" +
                                            info->name() + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data" / "3");
        fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* name : {"1.bzo", "2.bzo", "5.bzo", "3/skovb00.oto"})
            fs::create_symlink(generated / name, root / "data" / name);
        fs::current_path(root);
        headlessConfigure(HeadlessConfig());
    }
    void TearDown() override {
        fs::current_path(previousFolder);
        fs::remove_all(root);
    }
    fs::path data(const char* name) const { return root / "data" / name; }
};

inline HeadlessEvent key(uint32_t frame, uint32_t virtualKey, bool down) {
    return headlessKeyEvent(frame, virtualKey, down);
}
// A press of one frame: down before `frame`, up before the next.
inline void press(std::vector<HeadlessEvent>* events, uint32_t frame, uint32_t virtualKey) {
    events->push_back(key(frame, virtualKey, true));
    events->push_back(key(frame + 1, virtualKey, false));
}

// A score file whose 40 best scores are `best` (block order), every other byte zero.
inline void writeScoreFile(const fs::path& path, const std::vector<int32_t>& best) {
    fs::create_directories(path.parent_path());
    std::vector<char> bytes(scoreFileBytes, 0);
    for (size_t b = 0; b < best.size(); b++)
        for (int i = 0; i < 4; i++)
            bytes[b * scoreBlockBytes + i] = (char)((uint32_t)best[b] >> (8 * i));
    std::ofstream(path, std::ios::binary).write(bytes.data(), (std::streamsize)bytes.size());
}

// 40 best scores adding up to `total`.
inline std::vector<int32_t> bestScoresSumming(int32_t total) {
    std::vector<int32_t> best(40, total / 40);
    best[17] += total % 40;
    return best;
}

} // namespace title_fixture
