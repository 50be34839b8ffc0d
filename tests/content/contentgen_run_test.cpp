// The content generator run as a program: the same sources give the same archive bytes, the
// player's settings file is never overwritten, and faulty sources stop the build with a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class ContentgenRun : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(VANTOR_TOOLS_DIR "/contentgen")) << "the contentgen target is not built";
        ASSERT_TRUE(fs::exists(VANTOR_TOOLS_DIR "/bzo")) << "the bzo target is not built";
        folder =
            fs::temp_directory_path() / ("vantor-contentgen-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs contentgen from `content` into folder/out; returns its exit status, stderr in errors.
    // The music is left out: its own tests (tests/music/) check it, and it is the slow part.
    int run(const std::string& out, const fs::path& content = VANTOR_SOURCE_DIR "/content") {
        fs::path errorFile = folder / (out + ".stderr");
        std::string command = "'" VANTOR_TOOLS_DIR "/contentgen' --content '" + content.string() +
                              "' --out '" + (folder / out).string() +
                              "' --bzo '" VANTOR_TOOLS_DIR "/bzo' --no-music >/dev/null 2>'" +
                              errorFile.string() + "'";
        int status = std::system(command.c_str());
        Bytes text = readFile(errorFile);
        errors.assign(text.begin(), text.end());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    std::string errors;
};

TEST_F(ContentgenRun, SameSourcesGiveTheSameBytes) {
    ASSERT_EQ(run("first"), 0) << errors;
    ASSERT_EQ(run("second"), 0) << errors;
    Bytes a = readFile(folder / "first/data/1.bzo"), b = readFile(folder / "second/data/1.bzo");
    ASSERT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == b) << "data/1.bzo differs between two runs";
    // The staged files too, so that a difference points at the family that made it.
    for (const auto& entry : fs::recursive_directory_iterator(folder / "first/content-stage")) {
        if (!entry.is_regular_file()) continue;
        fs::path relative = fs::relative(entry.path(), folder / "first");
        EXPECT_TRUE(readFile(entry.path()) == readFile(folder / "second" / relative)) << relative;
    }
}

TEST_F(ContentgenRun, WritesDefaultSettingsOnlyWhenThereAreNone) {
    ASSERT_EQ(run("fresh"), 0) << errors;
    Bytes settings = readFile(folder / "fresh/data/5.bzo");
    ASSERT_EQ(settings.size(), 12u);
    auto field = [&](int i) {
        return settings[i * 4] | settings[i * 4 + 1] << 8 | settings[i * 4 + 2] << 16 |
               settings[i * 4 + 3] << 24;
    };
    EXPECT_EQ(field(0), 1); // wait for the vertical blank
    EXPECT_GT(field(1), 0);
    EXPECT_LE(field(1), 100);
    EXPECT_GT(field(2), 0);
    EXPECT_LE(field(2), 100);

    // The player's own file (here a short one the game would still accept) stays as it is.
    fs::create_directories(folder / "kept/data");
    writeFile(folder / "kept/data/5.bzo", std::string("\0\0\0\0\x32\0\0\0", 8));
    ASSERT_EQ(run("kept"), 0) << errors;
    EXPECT_EQ(readFile(folder / "kept/data/5.bzo"), Bytes({0, 0, 0, 0, 0x32, 0, 0, 0}));
    EXPECT_TRUE(fs::exists(folder / "kept/data/1.bzo"));
}

// A copy of the real sources with one file added: the build must fail, name the file, and make
// no archive.
TEST_F(ContentgenRun, FaultySourcesStopTheBuild) {
    struct Fault {
        const char* file;
        const char* text;
    };
    const Fault faults[] = {
        {"1/broken.nsn.synth", "voice kazoo\n  env 0.01 0 0.1\n"},
        {"1/quiet.nsn.synth", "rate 44100\n"},
        {"1/endless.nsn.synth", "voice sine\n  env 0.01 0 99\n"},
        {"1/stray.dat", "nobody reads this\n"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.file);
        fs::path content = folder / "content";
        fs::remove_all(content);
        fs::copy(VANTOR_SOURCE_DIR "/content", content, fs::copy_options::recursive);
        writeFile(content / fault.file, fault.text);
        fs::remove_all(folder / "out");
        EXPECT_NE(run("out", content), 0);
        EXPECT_NE(errors.find(fs::path(fault.file).filename().string()), std::string::npos) << errors;
        EXPECT_FALSE(fs::exists(folder / "out/data/1.bzo"));
    }
}

// The tutorial's enemy script, item table and gimmick script each with one wrong line: one run
// names every one of them by file and line and makes no archive.
TEST_F(ContentgenRun, FaultyStageSourcesNameTheirFileAndLine) {
    fs::path content = folder / "content";
    fs::copy(VANTOR_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    const fs::path stage = content / "stages/t";
    writeFile(stage / "enemies.txt",
              "# one enemy\n"
              "columns x y look move loops hp shot-every pattern bullet laser-every laser "
              "colour burst flags\n"
              "enemy 19 4 dragon still 120 1 - - - - none green 1 -\n");
    writeFile(stage / "items.txt", "columns x y rare\nrare 21 2 moon-coin\nrare 39 99 leaf-charm\n");
    writeFile(stage / "gimmicks.txt", "columns x y look move kind state\n\n"
                                      "gimmick 63 9 plank-lift spin platform on\n");
    EXPECT_NE(run("out", content), 0);
    EXPECT_NE(errors.find("stages/t/enemies.txt:3: unknown look"), std::string::npos) << errors;
    EXPECT_NE(errors.find("stages/t/items.txt:3:"), std::string::npos) << errors;
    EXPECT_NE(errors.find("stages/t/gimmicks.txt:3:"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(folder / "out/data/2.bzo"));
}

} // namespace
