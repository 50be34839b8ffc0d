// The generator's music step run as a program on a small music folder: it writes the seventeen
// files under their game names with the same bytes as rendering in process (whatever the number of
// threads), makes again only what changed, and stops on faulty sources naming them.
#include "tools/contentgen/music_encode.h"
#include "tools/contentgen/music_render.h"
#include "tools/contentgen/music_score.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// Runs the contentgen executable through the shell on a scratch folder and judges it by exit
// status, printed text and the files it leaves. The MusicBuild fixture fills that folder with
// seventeen valid scores and their titles before each test and deletes it afterwards. run() stores
// both output streams for the checks that follow it. The first test calls it several times on one
// folder, and each call relies on what the one before left there. A file that cannot be opened
// reads as empty bytes.
Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// written out before the generator starts.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string two(int n) {
    char s[8];
    std::snprintf(s, sizeof s, "%02d", n);
    return s;
}

// One bar each, so that all seventeen render in a moment; every third one tagged.
std::string tinyScore(int track) {
    // The tempo differs per track, so the bars differ in length and a track written under
    // another's name would not match. The `track % 3` rule is repeated where the expected title is
    // chosen; change both together.
    return "tempo " + std::to_string(120 + track) + "\n" + (track % 3 == 0 ? "tag title\n" : "") +
           "instrument a pulse\ninstrument k kit\nvoice v a o4 l8 c d e f g a b > c |\nvoice d k l4 k s k s "
           "|\n";
}

class MusicBuild : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(VANTOR_TOOLS_DIR "/contentgen")) << "the contentgen target is not built";
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder =
            fs::temp_directory_path() / ("vantor-music-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder under the same name.
        fs::remove_all(folder);
        fs::create_directories(folder / "content" / "music");
        std::string titles;
        for (int t = 0; t < 17; t++) {
            writeFile(music() / (two(t) + "-tiny.score"), tinyScore(t));
            // The title carries the plain number, so track 5 is listed as "05 Tiny 5" and its
            // expected title is "Tiny 5".
            titles += two(t) + " Tiny " + std::to_string(t) + "\n";
        }
        writeFile(music() / "titles.txt", titles);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path music() const { return folder / "content" / "music"; }
    fs::path track(int t) const { return folder / "out" / "data" / "3" / ("skovb" + two(t) + ".oto"); }

    // Runs the music step; returns its exit status, with its output in `out` and `errors`.
    int run() {
        std::string command = "'" VANTOR_TOOLS_DIR "/contentgen' --music-only --content '" +
                              (folder / "content").string() + "' --out '" + (folder / "out").string() +
                              "' >'" + (folder / "stdout").string() + "' 2>'" + (folder / "stderr").string() +
                              "'";
        // The shell empties both redirect files on each call, so counts in `out` concern the
        // latest run only.
        int status = std::system(command.c_str());
        Bytes o = readFile(folder / "stdout"), e = readFile(folder / "stderr");
        out.assign(o.begin(), o.end());
        errors.assign(e.begin(), e.end());
        // -1 stands for a command that did not exit normally, which keeps it from passing as
        // success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    std::string out, errors;
};

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

TEST_F(MusicBuild, WritesEveryTrackAsRenderedInProcessAndKeepsWhatDidNotChange) {
    ASSERT_EQ(run(), 0) << errors;
    EXPECT_FALSE(fs::exists(folder / "out" / "data" / "1.bzo")) << "--music-only makes nothing else";
    for (int t = 0; t < 17; t++) {
        SCOPED_TRACE(t);
        Score score;
        std::string error;
        ASSERT_EQ(scoreParse("tiny", tinyScore(t), &score, &error), 0) << error;
        MusicPcm pcm;
        musicRender(score, &pcm);
        Bytes expected;
        // An empty title asks for no tag, matching the scores without "tag title".
        ASSERT_EQ(musicEncodeMp3(pcm, t % 3 == 0 ? "Tiny " + std::to_string(t) : "", &expected, &error), 0);
        EXPECT_TRUE(readFile(track(t)) == expected);
    }
    EXPECT_EQ(count(out, "to make"), 17u);

    // Nothing was touched since the first run, so all seventeen must be skipped.
    ASSERT_EQ(run(), 0) << errors;
    EXPECT_EQ(count(out, "unchanged"), 17u) << out;

    writeFile(music() / "05-tiny.score", tinyScore(5) + "# a comment changes the source\n");
    // Taken before the run, which makes track 5 again and overwrites the file.
    Bytes before = readFile(track(5));
    ASSERT_EQ(run(), 0) << errors;
    EXPECT_EQ(count(out, "unchanged"), 16u) << out;
    EXPECT_TRUE(readFile(track(5)) == before) << "a comment does not change the music";

    fs::remove(track(9)); // a file gone from the data folder is made again
    // Only track 9 is made this time. Track 5 counts as unchanged again, so the previous run must
    // have remembered its edited source; otherwise the count would be 15.
    ASSERT_EQ(run(), 0) << errors;
    EXPECT_EQ(count(out, "unchanged"), 16u) << out;
    EXPECT_TRUE(fs::exists(track(9)));
}

TEST_F(MusicBuild, FaultySourcesStopTheStepAndNameTheFile) {
    // `named` is what stderr must contain. Once a score is removed there is no file to point at,
    // so that case expects the track number instead.
    struct Fault {
        const char* file;
        const char* text; // null: remove the file
        const char* named;
    } faults[] = {
        {"07-tiny.score", "instrument a pulse\nvoice v a c4 c4 |\n", "07-tiny.score"},
        {"stray.wav", "nobody reads this", "stray.wav"},
        {"03-second.score", "instrument a pulse\nvoice v a c1\n", "03-second.score"},
        {"12-tiny.score", nullptr, "track 12"},
        {"titles.txt", "00 Only one\n", "titles.txt"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.file);
        // Each fault needs a fresh folder, or the one before would still stop the generator and
        // hide a fault it failed to notice. The framework's own SetUp and TearDown run around the
        // whole loop, so the calls stay paired.
        TearDown();
        SetUp();
        if (f.text == nullptr)
            fs::remove(music() / f.file);
        else
            writeFile(music() / f.file, f.text);
        EXPECT_NE(run(), 0);
        EXPECT_NE(errors.find(f.named), std::string::npos) << errors;
        // Track 0 has a valid score in all five cases, so its absence shows that a fault elsewhere
        // stops the step before that track is written.
        EXPECT_FALSE(fs::exists(track(0))) << "nothing is made from a faulty folder";
    }
}

} // namespace
