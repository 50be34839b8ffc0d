// The ranking: where a new score goes in a table, the name entry on the character grid, and the
// scene writing back only its own block.
#include "frontend/title.h"
#include "graphics/effects.h"
#include "graphics/surface.h"
#include "graphics/transitions.h"
#include "platform/headless/headless.h"
#include "records/ranking.h"
#include "resources/archive.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/sine.h"
#include "graphics/clip.h"
#include "stage/stage_globals.h"
#include "stage/stage_scene.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each entry takes 32 bytes: the score in bytes 0 to 3, the name in 4 to 11, zeros in the rest.
// Places beyond the given scores stay zero and count as score 0, so an empty table needs no marker
// of its own.
void setScores(uint8_t* block, std::initializer_list<int32_t> scores) {
    std::memset(block, 0, scoreBlockBytes);
    int i = 0;
    for (int32_t s : scores) {
        uint8_t* e = block + 32 * i++;
        // Lowest byte first: 900 is 0x384 and is stored as 0x84, 0x03, 0, 0.
        for (int b = 0; b < 4; b++) e[b] = (uint8_t)((uint32_t)s >> (8 * b));
        std::memcpy(e + 4, "NAME    ", 8);
    }
}

// The new score takes the place of the first entry strictly lower than it. With 900, 800, 700 a
// score of 800 passes its equal and lands at index 2. A 0 is not above even the zeros of an empty
// table, so it finds no place.
TEST(ScoreInsert, GoesBelowEveryEntryThatIsNotLowerAndDropsTheTenth) {
    struct Case {
        const char* what;
        std::initializer_list<int32_t> table;
        int32_t score, index;
    } cases[] = {
        {"0 never enters an empty table", {}, 0, rankingNone},
        {"1 heads an empty table", {}, 1, 0},
        {"equal to the tenth stays out", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 50, rankingNone},
        {"just above the tenth takes its place", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 51, 9},
        {"equal to one goes below it", {900, 800, 700}, 800, 2},
        {"above all goes first", {900, 800, 700}, 901, 0},
    };
    for (const Case& c : cases) {
        // The insertion changes the table, so each case fills a block of its own.
        uint8_t block[scoreBlockBytes];
        setScores(block, c.table);
        EXPECT_EQ(scoreInsertInto(block, c.score, 2026, 12, 18), c.index) << c.what;
    }
}

TEST(ScoreInsert, MovesEntriesDownWithTheirDatesAndLeavesUnusedBytesInTheirSlots) {
    uint8_t block[scoreBlockBytes];
    setScores(block, {900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    for (int i = 0; i < 10; i++) {
        // Only the low year byte is set; byte 15 is still 0 from setScores.
        block[32 * i + 14] = (uint8_t)i; // year
        block[32 * i + 13] = 0xA0 + i;   // unused byte after the name
        block[32 * i + 25] = 0xB0 + i;   // unused clock fields
    }
    // 650 takes index 3, the entries from 600 to 100 move down one place and 50 drops out.
    ASSERT_EQ(scoreInsertInto(block, 650, 2026, 12, 18), 3);
    const int32_t expected[10] = {900, 800, 700, 650, 600, 500, 400, 300, 200, 100};
    for (int i = 0; i < 10; i++) EXPECT_EQ(scoreEntryScore(block, i), expected[i]) << i;
    // The explicit length of 9 takes in the zero byte after the eight blanks, which a plain C
    // string comparison would stop at.
    EXPECT_EQ(std::string((const char*)block + 32 * 3 + 4, 9), std::string("        \0", 9));
    // The shift binds before the OR, so this joins low and high byte: 0xEA and 0x07 give 2026.
    EXPECT_EQ(block[32 * 3 + 14] | block[32 * 3 + 15] << 8, 2026);
    EXPECT_EQ(block[32 * 3 + 16], 12);
    EXPECT_EQ(block[32 * 3 + 20], 18);
    EXPECT_EQ(block[32 * 4 + 14], 3); // the old fourth moved down with its year
    // The marks at 13 and 25 still match their slot numbers, unlike the year, which moved with its
    // entry.
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(block[32 * i + 13], 0xA0 + i) << i;
        EXPECT_EQ(block[32 * i + 25], 0xB0 + i) << i;
    }
}

class NameEntry : public ::testing::Test {
  protected:
    void SetUp() override {
        setScores(rankingBlock, {900, 800});
        // This has to follow setScores, which writes NAME into every entry it fills.
        std::memcpy(rankingBlock + 32 + 4, "        ", 8); // entry 1 is the new one
        rankingCursorStart(1);
        rankingClock = 1;
        padPressed = 0;
    }
    void TearDown() override {
        rankingEntry = 0;
        padPressed = 0;
    }
    // One input step sees the key, then the pad word is cleared so that the press cannot leak into
    // a later step. The result is 1 when the step closes the name entry and 0 otherwise.
    int press(PadBits bits) {
        padPressed = bits;
        int result = rankingInputStep();
        padPressed = 0;
        return result;
    }
    std::string name() const { return std::string((const char*)rankingBlock + 32 + 4, 8); }
};

// The code follows from the place on the grid: 32 + 16 * row + column, drawn at x = 80 + 16 *
// column and y = 304 + 16 * row. Row 5, column 0 is therefore code 112 at (80, 384).
TEST_F(NameEntry, TheCursorWrapsRoundTheSixRowsAndSixteenColumns) {
    struct Step {
        PadBits key;
        int32_t code, x, y;
    } steps[] = {
        {PAD_UP, 112, 80, 384},        // from the top row to the bottom one
        {PAD_DOWN, 32, 80, 304},       // and back
        {PAD_LEFT, 47, 320, 304},      // from the left edge to the right one
        {PAD_RIGHT, 32, 80, 304},      // and back
    };
    for (int i = 0; i < 4; i++) {
        press(steps[i].key);
        EXPECT_EQ(rankingCursor.code, steps[i].code) << i;
        EXPECT_EQ(rankingCursor.x, steps[i].x) << i;
        EXPECT_EQ(rankingCursor.y, steps[i].y) << i;
    }
    // From code 32, Down alone would give 48, and both keys together would cancel out to 32.
    press(PAD_UP | PAD_DOWN); // only Up acts
    EXPECT_EQ(rankingCursor.code, 112);
    press(PAD_RIGHT);
    EXPECT_EQ(rankingCursor.code, 113);
    EXPECT_EQ(rankingCursor.x, 96);
}

TEST_F(NameEntry, EightCharactersAtMostThenTheLastPlaceIsOverwritten) {
    rankingCursor.code = 'A';
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(press(PAD_Z), 0);
        rankingCursor.code++;
    }
    // A to H fill places 0 to 7 and the cursor then stays on 7.
    EXPECT_EQ(name(), "ABCDEFGJ"); // I and J overwrite the eighth place
    EXPECT_EQ(rankingCursor.column, 7);
    // The byte right after the name is still 0, so the extra presses wrote nothing past the eighth
    // place.
    EXPECT_EQ(rankingBlock[32 + 12], 0);
}

TEST_F(NameEntry, DeleteAndCancelBlankThePlaceAndStepBack) {
    rankingCursor.code = 'K';
    press(PAD_Z);
    press(PAD_Z);
    press(PAD_Z);
    EXPECT_EQ(name(), "KKK     ");
    EXPECT_EQ(rankingCursor.column, 3);
    // Choosing the delete cell with Z acts as X does: it blanks the cursor's place, then steps
    // back one.
    rankingCursor.code = rankingDeleteCode;
    press(PAD_Z);
    EXPECT_EQ(rankingCursor.column, 2);
    press(PAD_X);
    EXPECT_EQ(rankingCursor.column, 1);
    rankingCursor.code = 'Z';
    press(PAD_Z); // the next character overwrites the one before the blanked places
    EXPECT_EQ(name(), "KZ      ");
    press(PAD_X);
    press(PAD_X);
    press(PAD_X); // at the first place cancel does nothing more
    EXPECT_EQ(rankingCursor.column, 0);
    // The K survives because a press blanks before it steps: the first two clear places 2 and 1,
    // and the third leaves place 0 alone.
    EXPECT_EQ(name(), "K       ");
}

TEST_F(NameEntry, TheEndKeyClosesAndWithoutAnEntryOnlyCancelDoes) {
    rankingCursor.code = rankingEndCode;
    EXPECT_EQ(press(PAD_Z), 1);
    // With no entry being named, Z no longer closes the screen and X, which otherwise deletes,
    // does.
    rankingEntry = 0;
    EXPECT_EQ(press(PAD_Z), 0);
    EXPECT_EQ(press(PAD_X), 1);
}

// The scene on a scratch data folder: the block of the stage just played is read, the score
// entered, and only that block written back.
class RankingScene : public ::testing::Test {
  protected:
    // The working folder belongs to the whole process, so the old one is kept for TearDown to
    // restore.
    fs::path previousFolder, root;
    void SetUp() override {
        previousFolder = fs::current_path();
        root = fs::temp_directory_path() / ("vantor-ranking-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data" / "7");
        fs::path generated = fs::path(VANTOR_DATA_ROOT) / "data";
        for (const char* name : {"1.bzo", "2.bzo"}) fs::create_symlink(generated / name, root / "data" / name);
        // The relative data paths used from here on, for the archive and the score file, resolve
        // inside the scratch folder.
        fs::current_path(root);
        headlessConfigure(HeadlessConfig());
        ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
        ASSERT_EQ(surfaceCreate(&backBuffer, 640, 480), 0);
        setClipRect(640, 480);
        sinTableBuild();
    }
    void TearDown() override {
        transitionProc = nullptr;
        surfaceRelease(&backBuffer);
        archiveClose(&gameArchive);
        // Leave the scratch folder before deleting it. The archives in it are links, so removing
        // them does not touch the generated files.
        fs::current_path(previousFolder);
        fs::remove_all(root);
    }
};

TEST_F(RankingScene, EntersTheScoreInTheBlockOfTheStageAndTouchesNoOther) {
    std::vector<uint8_t> file(scoreFileBytes);
    // The pattern differs between neighbouring blocks (byte 0 is 3, byte 320 is 195), so a block
    // written at the wrong offset would show.
    for (size_t i = 0; i < file.size(); i++) file[i] = (uint8_t)(i * 7 + 3);
    const int block = 3; // the extra stage (stage 0) at Impossible
    // A zeroed block is an empty table, so 4321 must come first in it.
    std::memset(file.data() + block * 320, 0, 320);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before rankingStart reads it.
    std::ofstream("data/7/kovscore.dat", std::ios::binary).write((const char*)file.data(), (std::streamsize)file.size());
    stageNo = 0;
    difficulty = DifficultyImpossible;
    rankingCandidateScore = 4321;
    previousScene = StageSetup;
    stageExitRequest = ExitToRanking;
    SceneProc = rankingStart;
    ASSERT_EQ(rankingStart(), 0);
    EXPECT_EQ(SceneProc, rankingFrame);
    EXPECT_EQ(transitionProc, doorsOpen);
    EXPECT_EQ(rankingEntry, 1);
    EXPECT_EQ(rankingCursor.row, 0);
    transitionProc = nullptr;
    // With no key down, the 70 frames can neither edit the name nor close the screen.
    padPressed = 0;
    for (int f = 0; f < 70; f++) ASSERT_EQ(rankingFrame(), 0); // decorations and pop-ups run
    // Changed in memory only, after the score was entered; finding it in the file proves that
    // rankingRelease writes the block as it stands on leaving.
    rankingBlock[4] = 'V';
    ASSERT_EQ(rankingRelease(), 0);
    EXPECT_EQ(SceneProc, titleStart);
    EXPECT_EQ(sceneRelease, nullptr);
    effectsClear();
    std::ifstream in("data/7/kovscore.dat", std::ios::binary);
    std::vector<uint8_t> after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Equal sizes show that the file was not cut or extended, and keep the indexing below in
    // range.
    ASSERT_EQ(after.size(), file.size());
    EXPECT_EQ(scoreEntryScore(after.data() + block * 320, 0), 4321);
    EXPECT_EQ(after[block * 320 + 4], 'V');
    // Bytes 960 to 1279 are block 3; the rest must still hold the pattern.
    for (size_t i = 0; i < file.size(); i++)
        if (i < block * 320 || i >= (block + 1) * 320) ASSERT_EQ(after[i], file[i]) << i;
}

} // namespace
