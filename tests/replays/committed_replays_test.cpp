// The committed replays, played back headless: each slot of tests/fixtures/replays/tutorial.rep
// clears the tutorial at its difficulty with the score and the last picture that
// scripts/make-replays noted in tutorial.txt when it made them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string regenerate =
    "the tutorial's content has changed since the committed replays were made: run "
    "scripts/make-replays and commit tests/fixtures/replays/ and "
    "tests/fixtures/tutorial_course.keys and tutorial_halo.keys";

std::map<std::string, std::string> fieldsOf(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream in(line);
    for (std::string field; in >> field;) {
        const size_t eq = field.find('=');
        if (eq != std::string::npos) fields[field.substr(0, eq)] = field.substr(eq + 1);
    }
    return fields;
}

// The line of tutorial.txt for `slot`, as fields.
std::map<std::string, std::string> expectedOf(int slot) {
    std::ifstream in(std::string(VANTOR_SOURCE_DIR) + "/tests/fixtures/replays/tutorial.txt");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("slot=" + std::to_string(slot) + " ", 0) == 0) return fieldsOf(line);
    return {};
}

class CommittedReplays : public ::testing::TestWithParam<int> {
  protected:
    fs::path root;
    void SetUp() override {
        // A data folder of links to the generated files, so the playback's own files stay here.
        root = fs::temp_directory_path() /
               ("vantor-committed-replays-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        const fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* name : {"1.bzo", "2.bzo", "3", "5.bzo"})
            fs::create_symlink(generated / name, root / "data" / name);
    }
    void TearDown() override { fs::remove_all(root); }
};

} // namespace

TEST_P(CommittedReplays, TheTutorialClearsAtItsDifficultyWithTheNotedScoreAndPicture) {
    const int slot = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers one playback is enough; each takes many times as long there.
    if (slot != 0) GTEST_SKIP() << "one difficulty under the sanitizers";
#endif
    auto expected = expectedOf(slot);
    ASSERT_FALSE(expected.empty()) << "tutorial.txt has no line for slot " << slot << ": " << regenerate;
    const int frames = std::stoi(expected["frames"]);
    const std::string command =
        std::string(VANTOR_HEADLESS_PATH) + " --data " + root.string() + " --replay " + VANTOR_SOURCE_DIR +
        "/tests/fixtures/replays/tutorial.rep:" + std::to_string(slot) + " --until clear --frames " +
        std::to_string(frames + 600) + " --hash --report 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string hash, last;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        hash = last;
        last = line;
    }
    pclose(pipe);
    auto played = fieldsOf(last);
    EXPECT_EQ(played["stage"], "9") << last;
    EXPECT_EQ(played["difficulty"], std::to_string(slot)) << last;
    ASSERT_EQ(played["cleared"], "yes")
        << "the replay of difficulty " << slot << " no longer clears the tutorial; " << regenerate << "\n"
        << last;
    EXPECT_EQ(played["score"], expected["score"]) << regenerate << "\n" << last;
    EXPECT_EQ(played["frames"], expected["frames"]) << regenerate << "\n" << last;
    EXPECT_EQ(hash.substr(0, 16), expected["hash"]) << regenerate << "\n" << last;
    EXPECT_EQ(played["hp"], expected["hp"]) << last;
}

INSTANTIATE_TEST_SUITE_P(Difficulties, CommittedReplays, ::testing::Values(0, 1, 2, 3));
