// The settings file: 12 bytes, short files, and writes that never leave a damaged file.
#include "shell/settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks reading and writing of the settings file through the three globals vsyncWait, seVolume
// and bgmVolume. Each test gets its own empty folder, puts raw bytes or a special file at path,
// calls settingsReadFrom or settingsWriteTo, then compares the globals or the bytes on disk. The
// globals outlive a test, so SetUp zeroes them and a test sets just the ones it needs to differ.
class SettingsFile : public ::testing::Test {
  protected:
    fs::path folder;
    std::string path;
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("vantor-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left this folder behind, and mkfifo fails on a
        // name that already exists.
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "5.bzo").string();
        vsyncWait = seVolume = bgmVolume = 0;
    }
    void TearDown() override { fs::remove_all(folder); }
    void writeBytes(const std::vector<unsigned char>& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the code under test opens the file.
        std::ofstream(path, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
    }
    std::vector<unsigned char> readBytes() {
        std::ifstream file(path, std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
    }
};

TEST_F(SettingsFile, ReadsThreeLittleEndianFields) {
    writeBytes({1, 0, 0, 0, 50, 0, 0, 0, 100, 0, 0, 0});
    ASSERT_EQ(settingsReadFrom(path.c_str()), 0);
    EXPECT_EQ(vsyncWait, 1);
    EXPECT_EQ(seVolume, 50);
    EXPECT_EQ(bgmVolume, 100);
}

TEST_F(SettingsFile, AShortFileLeavesTheRestUnchanged) {
    seVolume = 33;
    bgmVolume = 44;
    // Six bytes hold one whole field and half of the second: the stray 7 must not reach seVolume,
    // which stays 33.
    writeBytes({1, 0, 0, 0, 7, 0});
    ASSERT_EQ(settingsReadFrom(path.c_str()), 0);
    EXPECT_EQ(vsyncWait, 1);
    EXPECT_EQ(seVolume, 33);
    EXPECT_EQ(bgmVolume, 44);
}

TEST_F(SettingsFile, AMissingFileAFolderOrAFifoFails) {
    EXPECT_EQ(settingsReadFrom((folder / "none.bzo").string().c_str()), 1);
    EXPECT_EQ(settingsReadFrom(folder.string().c_str()), 1);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(settingsReadFrom(path.c_str()), 1); // refused at once, not waited on
}

TEST_F(SettingsFile, WritingReplacesALongerFileWithTwelveBytes) {
    // Filled with 0xEE so that old bytes left past the twelfth would show in the comparison.
    writeBytes(std::vector<unsigned char>(40, 0xEE));
    vsyncWait = 0;
    seVolume = -2;
    bgmVolume = 0x01020304;
    ASSERT_EQ(settingsWriteTo(path.c_str()), 0);
    // Low byte first: -2 is 0xFFFFFFFE, stored as FE FF FF FF, and 0x01020304 as 4, 3, 2, 1.
    EXPECT_EQ(readBytes(), (std::vector<unsigned char>{0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1}));
    // Only the settings file is left in the folder: the temporary one was renamed into place.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A stale temporary file left by a crash, even a FIFO, is removed rather than written into.
TEST_F(SettingsFile, AStaleTemporaryFileIsReplaced) {
    ASSERT_EQ(::mkfifo((path + ".new").c_str(), 0644), 0);
    bgmVolume = 7;
    ASSERT_EQ(settingsWriteTo(path.c_str()), 0);
    EXPECT_EQ(readBytes(), (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_FALSE(fs::exists(path + ".new"));
}

TEST_F(SettingsFile, AFailedWriteKeepsTheOldFile) {
    writeBytes({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    fs::create_directories(path + ".new"); // the temporary file cannot be created
    // Differs from the stored 2, so a write that reached the old file would show.
    seVolume = 99;
    EXPECT_EQ(settingsWriteTo(path.c_str()), 1);
    EXPECT_EQ(readBytes(), (std::vector<unsigned char>{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
}

} // namespace
