// The score and replay files: creation, block reads and writes, and writes that survive a crash.
#include "platform/file.h"
#include "platform/headless/headless.h"
#include "records/record_file.h"
#include "records/replay_file.h"
#include "records/score_file.h"
#include "stage/stage_globals.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Exercises the score and replay files on disk in a scratch folder, comparing the raw bytes of the
// whole file after calls that read or write one block. Score calls take no block number: they work
// it out from the globals stageNo and difficulty, which a test must set first, while replay calls
// are given their slot. A failing call returns 1 and adds a message box, which the headless
// platform collects and boxes() exposes. A file has to be created before a block can be written to
// it.
const char* const scorePath = "data/7/kovscore.dat";
const char* const replayPath = "data/7/kovreplay.dat";
const std::string scoreFailure = "注目: data/7/kovscore.dat\u3000読込失敗";
const std::string replayFailure = "注目: data/7/kovreplay.dat\u3000読込失敗";

// A file that cannot be opened comes back as an empty vector, so comparing it with expected
// contents fails instead of crashing.
std::vector<uint8_t> fileBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Replaces the whole file but creates no folders. The stream is a temporary, so the file is closed
// and its bytes written out by the end of the statement.
void writeBytes(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

std::vector<uint8_t> pattern(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    // Steps of 7 wrap around at 256 and visit all 256 values before repeating, so bytes read from
    // a slightly wrong offset do not match.
    for (size_t i = 0; i < size; i++)
        bytes[i] = (uint8_t)(seed + i * 7);
    return bytes;
}

// Runs in a fresh empty folder; the game makes data/7/ there itself.
class RecordFiles : public ::testing::Test {
  protected:
    fs::path previousFolder, root;
    void SetUp() override {
        previousFolder = fs::current_path();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() /
               ("vantor-records-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        // The paths under test are relative, so the working folder decides which files they reach.
        fs::current_path(root);
        headlessConfigure(HeadlessConfig());
        // The stage and difficulty are process-wide and would otherwise carry over from test to
        // test.
        stageNo = 0;
        difficulty = DifficultyEasy;
    }
    void TearDown() override {
        // Leave the folder before deleting it: the next SetUp asks for the current folder, which
        // must still exist.
        fs::current_path(previousFolder);
        fs::remove_all(root);
        stageNo = 0;
        difficulty = DifficultyEasy;
    }
    const std::vector<std::string>& boxes() { return headlessResults().messageBoxes; }
};

TEST_F(RecordFiles, MissingFilesAreCreatedZeroFilledAndExistingOnesKept) {
    scoreFileEnsure();
    replayFileEnsure();
    EXPECT_EQ(fileBytes(scorePath), std::vector<uint8_t>(12800, 0));
    EXPECT_EQ(fileBytes(replayPath), std::vector<uint8_t>(540160, 0));
    EXPECT_FALSE(fs::exists("data/7/kovscore.dat.new"));
    // Non-zero contents, so a second scoreFileEnsure that created the file afresh would show.
    std::vector<uint8_t> kept = pattern(12800, 3);
    writeBytes(scorePath, kept);
    scoreFileEnsure();
    EXPECT_EQ(fileBytes(scorePath), kept);
    EXPECT_TRUE(boxes().empty());
}

// Two copies of the game started together both make the missing files: each must find them made
// whole, say nothing, and leave no copy of its own behind. Eight processes race over twenty rounds.
TEST_F(RecordFiles, ProgramsMakingTheSameFileAtOnceAllSucceed) {
    fs::create_directories("data/7");
    for (int round = 0; round < 20; round++) {
        fs::remove(scorePath);
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        std::vector<pid_t> children;
        for (int child = 0; child < 8; child++) {
            pid_t pid = fork();
            if (pid == 0) {
                close(gate[1]);
                char go;
                (void)!read(gate[0], &go, 1); // returns when the parent closes its end
                std::vector<uint8_t> zeros(12800, 0);
                _exit(platformFileCreate(scorePath, zeros.data(), zeros.size()));
            }
            children.push_back(pid);
        }
        close(gate[0]);
        close(gate[1]);
        int failures = 0;
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            failures += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        }
        EXPECT_EQ(failures, 0) << "round " << round;
        EXPECT_EQ(fileBytes(scorePath), std::vector<uint8_t>(12800, 0));
    }
    for (const auto& entry : fs::directory_iterator("data/7"))
        EXPECT_EQ(entry.path().filename(), "kovscore.dat");
}

// A record file that is there but cannot be opened just now is never replaced by an empty one: the
// read fails with the message box, and the scores are back once the fault is gone. Too many open
// files and a file the user may not read play the fault.
TEST_F(RecordFiles, AnExistingFileThatCannotBeOpenedKeepsItsBytes) {
    fs::create_directories("data/7");
    std::vector<uint8_t> kept = pattern(12800, 5);
    writeBytes(scorePath, kept);
    rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &previous), 0);
    rlimit low = previous;
    low.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;)
        held.push_back(fd);
    scoreFileEnsure();
    std::vector<uint8_t> block(320);
    int read = scoreBlockRead(block.data());
    for (int fd : held)
        close(fd);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &previous), 0);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(boxes(), std::vector<std::string>{scoreFailure});
    EXPECT_EQ(fileBytes(scorePath), kept);

    // The folder stays writable, so a copy renamed into place would replace the file; only the check
    // of why the open failed, and the link that never replaces a file, keep it.
    fs::permissions("data/7", fs::perms::all);
    fs::permissions(scorePath, fs::perms::none);
    if (geteuid() == 0) {
        // Root reads every file: a child that gives up root plays the user who may not.
        pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            scoreFileEnsure();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
        scoreFileEnsure();
    }
    fs::permissions(scorePath, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fileBytes(scorePath), kept);
    EXPECT_FALSE(fs::exists("data/7/kovscore.dat.new"));
    ASSERT_EQ(scoreBlockRead(block.data()), 0);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), kept.begin()));
}

// A FIFO in place of a record file is refused at once, never waited on, and left where it is.
TEST_F(RecordFiles, AFifoInPlaceOfARecordFileIsRefused) {
    fs::create_directories("data/7");
    ASSERT_EQ(mkfifo(scorePath, 0644), 0);
    ASSERT_EQ(mkfifo(replayPath, 0644), 0);
    scoreFileEnsure();
    replayFileEnsure();
    std::vector<uint8_t> block(320), slot(replaySlotBytes);
    EXPECT_EQ(scoreBlockRead(block.data()), 1);
    EXPECT_EQ(scoreBlockWrite(block.data()), 1);
    EXPECT_EQ(replayFileSlotRead(0, slot.data()), 1);
    EXPECT_EQ(replayFileSlotWrite(0, slot.data()), 1);
    EXPECT_EQ(boxes().size(), 4u);
    EXPECT_TRUE(fs::is_fifo(scorePath));
    EXPECT_TRUE(fs::is_fifo(replayPath));
}

TEST_F(RecordFiles, ABlockRoundTripTouchesNoOtherBlock) {
    scoreFileEnsure();
    // The block number is stage * 4 + difficulty, with difficulties running from 0 to 3: stage 4
    // on Hard is 4 * 4 + 2 = 18. The 40 blocks of 320 bytes make up the 12800 bytes, and block 39
    // is the last.
    struct Case {
        int32_t stage;
        Difficulty difficulty;
        int32_t block;
    } cases[] = {{0, DifficultyImpossible, 3},
                 {9, DifficultyEasy, 36},
                 {4, DifficultyHard, 18},
                 {9, DifficultyImpossible, 39}};
    std::vector<uint8_t> expected(12800, 0);
    uint8_t seed = 1;
    for (const Case& c : cases) {
        stageNo = c.stage;
        difficulty = c.difficulty;
        std::vector<uint8_t> block = pattern(320, seed++);
        ASSERT_EQ(scoreBlockWrite(block.data()), 0);
        // Expected contents build up from case to case, so each comparison also proves that the
        // blocks written earlier are still in place.
        std::copy(block.begin(), block.end(), expected.begin() + c.block * 320);
        EXPECT_EQ(fileBytes(scorePath), expected) << "block " << c.block;
        // Filled with 0xEE so that bytes the read leaves unset do not pass for data.
        std::vector<uint8_t> back(320, 0xEE);
        ASSERT_EQ(scoreBlockRead(back.data()), 0);
        EXPECT_EQ(back, block);
    }
    // Block 18 was the third written, with seed 3. Its first four bytes 0x03, 0x0A, 0x11, 0x18 are
    // read with the lowest byte first.
    EXPECT_EQ(scoreEntryScore(expected.data() + 18 * 320, 0), (int32_t)0x18110A03); // bytes 3, 10, 17, 24
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(fs::exists("data/7/kovscore.dat.new"));
}

TEST_F(RecordFiles, FailuresShowTheMessageBoxAndLeaveTheFileAlone) {
    std::vector<uint8_t> block(320, 0);
    EXPECT_EQ(scoreBlockRead(block.data()), 1); // no file yet
    EXPECT_EQ(scoreBlockWrite(block.data()), 1);
    EXPECT_FALSE(fs::exists(scorePath)); // a write does not create the file
    scoreFileEnsure();
    // Stages run from 0 to 9. Stage 10 would give block 40, which starts exactly at the end of the
    // file.
    stageNo = 10;
    EXPECT_EQ(scoreBlockRead(block.data()), 1);
    stageNo = 0;
    // Difficulty 4 on stage 0 works out to block 4, which lies inside the file but belongs to
    // stage 1. A check of the file's bounds alone would let it through.
    difficulty = (Difficulty)4;
    EXPECT_EQ(scoreBlockWrite(block.data()), 1);
    EXPECT_EQ(fileBytes(scorePath).size(), 12800u);
    // One box for each failed call so far: two without a file, one for the stage, one for the
    // difficulty.
    EXPECT_EQ(boxes(), std::vector<std::string>(4, scoreFailure));
    // A cut file: the last block cannot be read.
    writeBytes(scorePath, std::vector<uint8_t>(12800 - 1, 0));
    // Block 39 covers bytes 12480 to 12799, and the file now ends one byte before that.
    stageNo = 9;
    difficulty = DifficultyImpossible;
    EXPECT_EQ(scoreBlockRead(block.data()), 1);
    EXPECT_EQ(boxes().size(), 5u);
}

TEST_F(RecordFiles, AWriteStoppedBeforeTheRenameLeavesTheOldFile) {
    scoreFileEnsure();
    std::vector<uint8_t> old = pattern(12800, 9);
    writeBytes(scorePath, old);
    std::vector<uint8_t> block = pattern(320, 200);
    ASSERT_EQ(recordFileWriteTemporary(scorePath, 12800, 5 * 320, block.data(), block.size()), 0);
    // The program dies here: the new contents wait beside the file, which is untouched.
    EXPECT_EQ(fileBytes(scorePath), old);
    EXPECT_EQ(fileBytes("data/7/kovscore.dat.new").size(), 12800u);
    stageNo = 1;
    difficulty = DifficultyNormal;
    std::vector<uint8_t> back(320);
    ASSERT_EQ(scoreBlockRead(back.data()), 0);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), old.begin() + 5 * 320));
    // The next write replaces the stale copy and completes, even when a FIFO stands in its place.
    fs::remove("data/7/kovscore.dat.new");
    ASSERT_EQ(mkfifo("data/7/kovscore.dat.new", 0644), 0);
    ASSERT_EQ(scoreBlockWrite(block.data()), 0);
    std::vector<uint8_t> expected = old;
    std::copy(block.begin(), block.end(), expected.begin() + 5 * 320);
    EXPECT_EQ(fileBytes(scorePath), expected);
    EXPECT_FALSE(fs::exists("data/7/kovscore.dat.new"));
}

TEST_F(RecordFiles, AShortFileIsMadeWholeByAWrite) {
    // writeBytes makes no folders, and no ensure call has run here to create this one.
    fs::create_directories("data/7");
    writeBytes(scorePath, pattern(1000, 4));
    stageNo = 0;
    difficulty = DifficultyNormal;
    std::vector<uint8_t> block = pattern(320, 77);
    // Unlike a missing file, a short one is accepted. Block 1 replaces bytes 320 to 639, the rest
    // of the 1000 old bytes stay, and zeros fill the file up to 12800.
    ASSERT_EQ(scoreBlockWrite(block.data()), 0);
    std::vector<uint8_t> bytes = fileBytes(scorePath);
    ASSERT_EQ(bytes.size(), 12800u);
    std::vector<uint8_t> head = pattern(1000, 4);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 320, head.begin()));
    EXPECT_TRUE(std::equal(bytes.begin() + 320, bytes.begin() + 640, block.begin()));
    EXPECT_TRUE(std::equal(bytes.begin() + 640, bytes.begin() + 1000, head.begin() + 640));
    EXPECT_EQ(std::count(bytes.begin() + 1000, bytes.end(), 0), 12800 - 1000);
}

TEST_F(RecordFiles, ReplaySlotsRoundTripAndTheWholeFileReads) {
    replayFileEnsure();
    // Five slots of 108032 bytes make up the 540160 bytes of the file.
    std::vector<uint8_t> slot = pattern(108032, 11);
    ASSERT_EQ(replayFileSlotWrite(3, slot.data()), 0);
    std::vector<uint8_t> back(108032);
    ASSERT_EQ(replayFileSlotRead(3, back.data()), 0);
    EXPECT_EQ(back, slot);
    std::vector<uint8_t> whole(540160, 0xEE);
    ASSERT_EQ(replayFileRead(whole.data()), 0);
    EXPECT_TRUE(std::equal(slot.begin(), slot.end(), whole.begin() + 3 * 108032));
    // Slots 0 to 2 and slot 4 must still be zero. The 0xEE fill above means these zeros were
    // really read.
    EXPECT_EQ(std::count(whole.begin(), whole.begin() + 3 * 108032, 0), 3 * 108032);
    EXPECT_EQ(std::count(whole.begin() + 4 * 108032, whole.end(), 0), 108032);
    EXPECT_TRUE(boxes().empty());
    // Slots run from 0 to 4, so 5 and -1 are just outside on either side.
    EXPECT_EQ(replayFileSlotRead(5, back.data()), 1);
    EXPECT_EQ(replayFileSlotWrite(-1, slot.data()), 1);
    fs::remove(replayPath);
    EXPECT_EQ(replayFileRead(whole.data()), 1);
    EXPECT_EQ(boxes(), std::vector<std::string>(3, replayFailure));
}

} // namespace
