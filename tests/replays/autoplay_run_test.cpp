// vantor-autoplay on the tutorial as it is now: the policy clears it, the replay file it writes
// holds the run in the chosen slot and keeps the others, and its playback matched the run (the
// tool checks that itself and fails otherwise). When the committed replays stop clearing but this
// passes, scripts/make-replays makes new ones; when this fails, the policy needs a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int code = -1;
    std::string out;
};

ToolRun autoplay(const std::string& arguments) {
    ToolRun run;
    FILE* pipe = popen((std::string(VANTOR_AUTOPLAY_PATH) + " " + arguments + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr)
        run.out += line;
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(AutoplayRun, ClearsTheTutorialIntoTheChosenSlotAndKeepsTheOthers) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the policy plans every frame; the committed replays cover the sanitizers";
#endif
    const fs::path root = fs::temp_directory_path() / ("vantor-autoplay-run-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    for (const char* name : {"1.bzo", "2.bzo", "3", "5.bzo"})
        fs::create_symlink(fs::path(VANTOR_DATA_ROOT) / "data" / name, root / "data" / name);
    // A replay file whose slot 0 holds something the run must leave alone.
    const fs::path file = root / "runs.rep";
    std::vector<char> before(540160, 0);
    for (int i = 0; i < 108032; i++)
        before[i] = (char)(i * 7 + 1);
    std::ofstream(file, std::ios::binary).write(before.data(), (std::streamsize)before.size());

    ToolRun run =
        autoplay("--data " + root.string() + " --stage 9 --difficulty 2 --slot 3 --out " + file.string());
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("slot=3 stage=9 difficulty=2 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" cleared=yes "), std::string::npos) << run.out;
    std::ifstream in(file, std::ios::binary);
    std::vector<char> after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove_all(root);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 108032, after.begin()));
    const char* slot = after.data() + 3 * 108032;
    EXPECT_EQ(slot[16], 9);          // the stage
    EXPECT_EQ(slot[20], 2);          // the difficulty
    EXPECT_NE(slot[0] | slot[1], 0); // dated
}

TEST(AutoplayRun, BadOptionsGiveOneLineAndExitTwo) {
    for (const char* arguments :
         {"--stage 9 --out x.rep", "--stage 10 --difficulty 0 --out x.rep",
          "--stage 9 --difficulty 0 --slot 5 --out x.rep", "--stage 9 --difficulty 0"}) {
        ToolRun run = autoplay(arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << arguments << ": " << run.out;
    }
}
