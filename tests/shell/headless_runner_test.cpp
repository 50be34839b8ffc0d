// The vantor-headless program: options, key scripts, frame hashes and shots.
#include "tools/headless/key_script.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Result of one run of the vantor-headless program: its exit status, and its stdout and stderr as
// one text. runHeadless() fills it through a shell pipe, lastLine() picks the frame hash out of
// the text, and scratchFolder() gives a test a place for key scripts and shots. The last test
// needs none of these, as it calls the key script parser directly.
struct Output {
    int code;
    std::string text;
};

Output runHeadless(const std::string& arguments) {
    // The arguments are passed unquoted, so the shell splits them at spaces and paths must not
    // contain any. Sending stderr to stdout puts error lines in the pipe too.
    std::string command =
        std::string(VANTOR_HEADLESS_PATH) + " --data " VANTOR_DATA_ROOT " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // The code stays -1 if the pipe cannot be opened.
    Output output{-1, ""};
    if (pipe == nullptr) return output;
    std::array<char, 256> buffer;
    // A line longer than 255 characters arrives in several pieces, which appending joins again.
    while (std::fgets(buffer.data(), (int)buffer.size(), pipe) != nullptr)
        output.text += buffer.data();
    // Waits for the program to end; only then is its exit status known.
    int status = pclose(pipe);
    output.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// Trailing newlines are skipped first. In "a\nhash\n" the end is 5 and the newline before it is at
// 1, so four characters from 2 give "hash". Text with one line starts at 0, and empty text gives
// an empty result.
std::string lastLine(const std::string& text) {
    size_t end = text.find_last_not_of('\n');
    size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

fs::path scratchFolder(const char* name) {
    fs::path folder =
        fs::temp_directory_path() / (std::string("vantor-runner-") + name + "-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder;
}

TEST(HeadlessRunner, KeysChangeTheFrameAndRunsRepeat) {
    fs::path folder = scratchFolder("keys");
    // Z during the opening's fade is ignored; pressed again after it, it skips to the title.
    std::ofstream(folder / "keys.txt")
        << "# hold Z, then press it again\n10 z down\n100 z up\n\n150 z down\n";
    std::string keys = "--keys " + (folder / "keys.txt").string();
    Output first = runHeadless("--frames 300 --hash " + keys);
    Output again = runHeadless("--frames 300 --hash " + keys);
    Output idle = runHeadless("--frames 300 --hash");
    ASSERT_EQ(first.code, 0) << first.text;
    std::string hash = lastLine(first.text);
    // Sixteen lower-case hex digits, enough for a 64-bit hash with its leading zeros kept.
    EXPECT_EQ(hash.size(), 16u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(lastLine(again.text), hash);
    EXPECT_NE(lastLine(idle.text), hash); // the idle run is still in the logo sequence
    fs::remove_all(folder);
}

TEST(HeadlessRunner, SavesShotsAsPictures) {
    fs::path folder = scratchFolder("shots");
    std::string a = (folder / "a.png").string(), b = (folder / "b.png").string();
    // Frames count from 0, so with 20 frames these are the first and the last.
    Output output = runHeadless("--frames 20 --shot 0:" + a + " --shot 19:" + b);
    ASSERT_EQ(output.code, 0) << output.text;
    for (const std::string& path : {a, b}) {
        std::ifstream file(path, std::ios::binary);
        char signature[8] = {};
        file.read(signature, 8);
        // A PNG file has these letters in bytes 1 to 3, after a non-text byte. The zeroed buffer
        // makes a missing or empty file fail the comparison.
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << path;
    }
    fs::remove_all(folder);
}

TEST(HeadlessRunner, RefusesBadOptionsWithOneLine) {
    // Covers a missing value, a negative number, a word for a number, an unknown option, a bad
    // choice, a shot without a path and a key file that does not exist.
    for (const char* arguments : {"--frames", "--frames -3", "--frames x", "--bogus", "--fullscreen maybe",
                                  "--shot 12", "--keys /nonexistent/keys.txt"}) {
        Output output = runHeadless(arguments);
        EXPECT_NE(output.code, 0) << arguments;
        EXPECT_NE(output.text.find("vantor-headless:"), std::string::npos) << arguments;
    }
    EXPECT_EQ(runHeadless("--help").code, 0);
}

TEST(KeyScript, ParsesLinesAndNamesTheBadOne) {
    std::vector<HeadlessEvent> events;
    std::string error;
    // The input mixes a later frame first, a comment line and a Windows line ending; all must be
    // accepted.
    ASSERT_EQ(keyScriptParse("5 ctrl down\n# note\n2 shift up\r\n", &events, &error), 0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, 2u); // ordered by frame
    EXPECT_EQ(events[0].event.kind, PLATFORM_EVENT_KEY_UP);
    EXPECT_EQ(events[1].event.key, 17u);
    for (const char* bad : {"1 q down", "1 z sideways", "z 1 down", "-1 z up", "3 z down extra"}) {
        events.clear();
        EXPECT_EQ(keyScriptParse(std::string("0 z down\n") + bad, &events, &error), 1) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

} // namespace
