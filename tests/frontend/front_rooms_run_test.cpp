// The whole game run headless through the title's Option, Music room and Data room entries: each
// committed key script enters its scene, works it and comes back to the title. A run cut while
// the scene is up ends in it; the whole run ends at the title; the option's run leaves its new
// volumes in the settings file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/shell/headless_report.h"

namespace fs = std::filesystem;

namespace {

struct Visit {
    const char* keys; // under tests/fixtures/
    int inScene;      // a frame while the scene is up
    int back;         // a frame after the title has opened again
};
const Visit visits[] = {
    {"frontend_option.keys", 850, 1300},
    {"frontend_music_room.keys", 850, 1300},
    {"frontend_data_room.keys", 850, 1100},
};

class FrontRoomsRun : public ::testing::Test {
  protected:
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("vantor-front-rooms-run-" + std::to_string(getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // A data folder of links to the generated archives and music; the settings file is a copy,
    // since the game replaces it when it saves.
    fs::path folder(const std::string& name) {
        fs::path data = root / name / "data";
        fs::create_directories(data);
        const fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* entry : {"1.bzo", "2.bzo", "3"})
            fs::create_symlink(generated / entry, data / entry);
        fs::copy_file(generated / "5.bzo", data / "5.bzo");
        return root / name;
    }
    static FILE* start(const fs::path& folder, const std::string& keys, int frames) {
        std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " + folder.string() + " --keys " +
                              keys + " --frames " + std::to_string(frames) + " --report 2>/dev/null";
        return popen(command.c_str(), "r");
    }
    static std::map<std::string, std::string> finish(FILE* pipe) { return headlessReportOf(pipe); }
    static std::vector<int32_t> settings(const fs::path& folder) {
        std::ifstream in(folder / "data" / "5.bzo", std::ios::binary);
        std::vector<int32_t> fields;
        unsigned char b[4];
        while (in.read((char*)b, 4))
            fields.push_back((int32_t)(b[0] | b[1] << 8 | b[2] << 16 | (uint32_t)b[3] << 24));
        return fields;
    }
};

} // namespace

TEST_F(FrontRoomsRun, EachEntryIsVisitedAndLeftForTheTitle) {
    std::vector<FILE*> cut, whole;
    std::vector<fs::path> wholeFolders;
    std::vector<int32_t> before = settings(fs::path(VANTOR_DATA_ROOT));
    ASSERT_EQ(before.size(), 3u);
    for (const Visit& v : visits) {
        const std::string keys = std::string(VANTOR_SOURCE_DIR) + "/tests/fixtures/" + v.keys;
        ASSERT_TRUE(fs::exists(keys)) << keys;
        cut.push_back(start(folder(std::string("cut-") + v.keys), keys, v.inScene));
        wholeFolders.push_back(folder(std::string("whole-") + v.keys));
        whole.push_back(start(wholeFolders.back(), keys, v.back));
    }
    for (size_t i = 0; i < cut.size(); i++) {
        EXPECT_EQ(finish(cut[i])["scene"], "other") << visits[i].keys;
        auto report = finish(whole[i]);
        EXPECT_EQ(report["scene"], "title") << visits[i].keys;
    }
    // Music twice down, effects twice up (the second press is held on to move the dot).
    std::vector<int32_t> after = settings(wholeFolders[0]);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], std::min(before[1] + 10, 100));
    EXPECT_EQ(after[2], std::max(before[2] - 10, 0));
}
