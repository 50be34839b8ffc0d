// The bzo tool, run as a program: pack a nested folder, list, extract, check, and refuse damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Fixture that runs the built bzo through the shell and judges it from outside, by exit status,
// stderr and the files it leaves. Each test puts its input under folder/in with write(), calls
// bzo() with arguments quoted by path(), then compares results through read() or text(). The
// scratch folder belongs to one test and is removed afterwards.
class BzoTool : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(VANTOR_TOOLS_DIR "/bzo")) << "the bzo target is not built";
        // The process id and test name keep tests that run at the same time in separate folders.
        // Clearing the folder first drops leftovers from a run that had the same id.
        folder =
            fs::temp_directory_path() / ("vantor-bzo-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        // The nested folders must exist before a test writes into them, because write() does not
        // create parents.
        fs::create_directories(folder / "in/2/stage/deep");
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs bzo with the arguments (already quoted) and returns its exit status.
    int bzo(const std::string& arguments) {
        // The stderr redirection comes last, so a caller can put its own ">" for stdout in the
        // arguments. Each run overwrites the stderr file, so text("stderr") shows only the latest
        // run.
        std::string command =
            "'" VANTOR_TOOLS_DIR "/bzo' " + arguments + " 2>'" + (folder / "stderr").string() + "'";
        int status = std::system(command.c_str());
        // Real exit statuses lie between 0 and 255, so -1 marks a command that did not exit
        // normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The single quotes let the shell take a path with spaces as one argument; the path itself
    // must not contain a single quote.
    std::string path(const std::string& name) const {
        std::string quoted = "'";
        quoted += (folder / name).string();
        quoted += "'";
        return quoted;
    }

    static void write(const fs::path& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
    }
    static Bytes read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string text(const std::string& name) const {
        Bytes bytes = read(folder / name);
        return std::string(bytes.begin(), bytes.end());
    }

    fs::path folder;
};

TEST_F(BzoTool, PacksListsExtractsAndChecksANestedFolder) {
    std::mt19937 random(77);
    // The fixed seed gives the same 70000 bytes on every run, so a failure can be repeated.
    Bytes noise(70000);
    for (uint8_t& b : noise)
        b = (uint8_t)random();
    std::string script = "spawn 120 40\nwait 60\nspawn 200 40\n";
    // Deliberately not in sorted order; the set covers a name with a space, a file of no bytes and
    // an upper-case name.
    std::vector<std::pair<std::string, Bytes>> files = {
        {"2/stage/deep/noise.bin", noise},
        {"2/stage/enemy script.txt", Bytes(script.begin(), script.end())},
        {"2/empty", {}},
        {"2/Zebra", {'Z'}},
        {"1.txt", {'1'}},
    };
    for (const auto& [name, bytes] : files)
        write(folder / "in" / name, bytes);

    ASSERT_EQ(bzo("pack " + path("in") + " " + path("out.bzo")), 0) << text("stderr");
    ASSERT_EQ(bzo("pack " + path("in") + " " + path("again.bzo")), 0);
    // Packing the same folder twice must give identical bytes.
    EXPECT_EQ(read(folder / "out.bzo"), read(folder / "again.bzo"));

    ASSERT_EQ(bzo("list " + path("out.bzo") + " >" + path("list.txt")), 0);
    // Four bytes, then 264 for each of the five entries, put the first file at 1324. From there
    // 1.txt takes one byte, 2/Zebra starts at 1325, and 2/empty and noise.bin both start at 1326,
    // since an empty file takes no room.
    uint32_t offset = 4 + 264 * 5;
    std::string expected;
    // Names sorted bytewise, files stored in that order after the directory.
    for (const char* name :
         {"1.txt", "2/Zebra", "2/empty", "2/stage/deep/noise.bin", "2/stage/enemy script.txt"}) {
        size_t size = read(folder / "in" / name).size();
        expected += std::string(name) + "\t" + std::to_string(size) + "\t" + std::to_string(offset) + "\n";
        offset += (uint32_t)size;
    }
    EXPECT_EQ(text("list.txt"), expected);

    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ASSERT_EQ(bzo("extract " + path("out.bzo") + " '" + name + "' " + path("file")), 0) << text("stderr");
        EXPECT_EQ(read(folder / "file"), bytes);
        // Without an output path the file's bytes go to stdout, and nothing else may be mixed in.
        ASSERT_EQ(bzo("extract " + path("out.bzo") + " '" + name + "' >" + path("stdout")), 0);
        EXPECT_EQ(read(folder / "stdout"), bytes);
    }
    EXPECT_EQ(bzo("check " + path("out.bzo")), 0) << text("stderr");
}

TEST_F(BzoTool, ReportsDamageAndMistakesOnOneLine) {
    write(folder / "in/2/a.txt", Bytes(5000, 'a'));
    ASSERT_EQ(bzo("pack " + path("in") + " " + path("out.bzo")), 0);
    Bytes good = read(folder / "out.bzo");

    Bytes truncated(good.begin(), good.end() - 1);
    write(folder / "truncated.bzo", truncated);
    Bytes longer = good; // the unpacked size one more than the stream produces
    // Only this byte changes, so the packed stream itself stays intact and the size mismatch is
    // the sole damage.
    longer[0]++;
    write(folder / "longer.bzo", longer);
    for (const char* damaged : {"truncated.bzo", "longer.bzo"}) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(bzo("check " + path(damaged)), 1);
        std::string message = text("stderr");
        // Position 0 means that the message starts with the program's name.
        EXPECT_EQ(message.find("bzo: "), 0u);
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
    // Names match by exact case: the archive holds 2/a.txt, so 2/A.txt is refused and no output
    // file is left behind.
    EXPECT_EQ(bzo("extract " + path("out.bzo") + " 2/A.txt " + path("x")), 1);
    EXPECT_FALSE(fs::exists(folder / "x"));
    EXPECT_NE(bzo("check " + path("missing.bzo")), 0);
    EXPECT_NE(bzo("pack " + path("missing") + " " + path("y.bzo")), 0);
    EXPECT_NE(bzo("frobnicate"), 0);
    EXPECT_NE(bzo(""), 0);
    EXPECT_EQ(bzo("--help >" + path("help.txt")), 0);
    EXPECT_NE(text("help.txt").find("bzo pack DIR OUT"), std::string::npos);
}

} // namespace
