// The committed replays, played back headless: every slot of every tests/fixtures/replays/<name>.rep
// clears its stage at its difficulty with the frames, score and last picture that
// scripts/make-replays noted for it in <name>.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string regenerate =
    "the stage's content has changed since its committed replays were made: run "
    "scripts/make-replays and commit tests/fixtures/replays/ and the key scripts it names";

const fs::path fixtures = fs::path(VANTOR_SOURCE_DIR) / "tests/fixtures/replays";

std::map<std::string, std::string> fieldsOf(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream in(line);
    for (std::string field; in >> field;) {
        const size_t eq = field.find('=');
        if (eq != std::string::npos) fields[field.substr(0, eq)] = field.substr(eq + 1);
    }
    return fields;
}

// One slot of one committed replay file and the line its notes give for it.
struct CommittedSlot {
    std::string name; // the replay file <name>.rep beside its notes <name>.txt
    int slot;
    std::map<std::string, std::string> expected;
};

// Every line of every notes file: each names the slot it describes.
std::vector<CommittedSlot> committedSlots() {
    std::vector<CommittedSlot> slots;
    std::vector<fs::path> notes;
    for (const auto& entry : fs::directory_iterator(fixtures))
        if (entry.path().extension() == ".txt") notes.push_back(entry.path());
    std::sort(notes.begin(), notes.end());
    for (const fs::path& path : notes) {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("slot=", 0) != 0) continue;
            auto fields = fieldsOf(line);
            slots.push_back({path.stem().string(), std::stoi(fields["slot"]), fields});
        }
    }
    return slots;
}

void PrintTo(const CommittedSlot& slot, std::ostream* out) {
    *out << slot.name << ".rep:" << slot.slot;
}

std::string slotName(const ::testing::TestParamInfo<CommittedSlot>& info) {
    return info.param.name + "_slot" + std::to_string(info.param.slot);
}

class CommittedReplays : public ::testing::TestWithParam<CommittedSlot> {
  protected:
    fs::path root;
    void SetUp() override {
        // A data folder of links to the generated files, so the playback's own files stay here.
        root = fs::temp_directory_path() /
               ("vantor-committed-replays-" + std::to_string(getpid()) + "-" + GetParam().name + "-" +
                std::to_string(GetParam().slot));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        const fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* name : {"1.bzo", "2.bzo", "3", "5.bzo"})
            fs::create_symlink(generated / name, root / "data" / name);
    }
    void TearDown() override { fs::remove_all(root); }
};

} // namespace

TEST_P(CommittedReplays, ClearsItsStageAtItsDifficultyWithTheNotedScoreAndPicture) {
    const CommittedSlot& committed = GetParam();
    auto expected = committed.expected;
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers one playback is enough; each takes many times as long there.
    if (committed.name != "tutorial" || committed.slot != 0) GTEST_SKIP() << "one playback under the sanitizers";
#endif
    const int frames = std::stoi(expected["frames"]);
    const std::string command = std::string(VANTOR_HEADLESS_PATH) + " --data " + root.string() + " --replay " +
                                (fixtures / (committed.name + ".rep")).string() + ":" +
                                std::to_string(committed.slot) + " --until clear --frames " +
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
    EXPECT_EQ(played["stage"], expected["stage"]) << last;
    EXPECT_EQ(played["difficulty"], expected["difficulty"]) << last;
    ASSERT_EQ(played["cleared"], "yes") << "slot " << committed.slot << " of " << committed.name
                                        << ".rep no longer clears its stage; " << regenerate << "\n"
                                        << last;
    EXPECT_EQ(played["score"], expected["score"]) << regenerate << "\n" << last;
    EXPECT_EQ(played["frames"], expected["frames"]) << regenerate << "\n" << last;
    EXPECT_EQ(hash.substr(0, 16), expected["hash"]) << regenerate << "\n" << last;
    EXPECT_EQ(played["hp"], expected["hp"]) << last;
}

// Each stage that has ground clears at every difficulty.
TEST(CommittedReplayNotes, EveryNotedStageClearsAtEachDifficulty) {
    std::map<std::string, std::set<std::string>> difficulties;
    for (const CommittedSlot& slot : committedSlots())
        difficulties[slot.expected.at("stage")].insert(slot.expected.at("difficulty"));
    ASSERT_TRUE(difficulties.count("9")) << "the tutorial's replays are missing";
    for (const auto& [stage, seen] : difficulties)
        EXPECT_EQ(seen, (std::set<std::string>{"0", "1", "2", "3"})) << "stage " << stage;
}

INSTANTIATE_TEST_SUITE_P(Replays, CommittedReplays, ::testing::ValuesIn(committedSlots()), slotName);
