// The data room: the page each direction turns to, the fade out and in with the table read in
// between, a press during a change, cancel, a table that cannot be read, and the table's layout.
#include "frontend/data_room.h"
#include "graphics/effects.h"
#include "graphics/transitions.h"
#include "records/score_file.h"
#include "shell/input.h"
#include "stage/stage_globals.h"
#include "title_fixture.h"

#include <cstring>

namespace {

using namespace title_fixture;

// Every table's best score tells which table it is: 1000 + its block number.
std::vector<int32_t> numberedBests() {
    // Ten stages of four difficulties give 40 blocks, and a table's block number is difficulty + 4
    // * stage: stage 5 at Normal (1) is block 21, so its best score is 1021.
    std::vector<int32_t> best(40);
    for (int b = 0; b < 40; b++)
        best[(size_t)b] = 1000 + b;
    return best;
}

// The page state lives in globals, so the fixture puts it at rest (no change running, full
// opacity, no press) before each test and clears it afterwards. The block is allocated zeroed, so
// a table that was never read shows a best score of 0 and not one from 1000 up.
class DataRoom : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        writeScoreFile(data("7/kovscore.dat"), numberedBests());
        dataRoomBlock = new uint8_t[scoreBlockBytes]();
        pageChange = 0;
        pageOpacity = 0x10000;
        padPressed = 0;
        transitionProc = nullptr;
    }
    void TearDown() override {
        delete[] dataRoomBlock;
        dataRoomBlock = nullptr;
        padPressed = 0;
        transitionProc = nullptr;
        effectsClear();
        stageNo = 0;
        difficulty = DifficultyEasy;
        DataFolderTest::TearDown();
    }
    // One frame with `pressed`, then frames without input until the page has come back.
    int turn(PadBits pressed) {
        // The press is seen by the first step only; left set, it would start the change again in
        // every frame. With 0 this just runs a change already under way to its end.
        padPressed = pressed;
        int frames = 0;
        // The step comes before the check because pageChange is still 0 until the press has been
        // handled. The limit of 100 turns a change that never ends into a wrong count instead of a
        // hang.
        do {
            if (dataRoomStep() != 0) return -1;
            padPressed = 0;
            frames++;
        } while (pageChange != 0 && frames < 100);
        return frames;
    }
};

TEST_F(DataRoom, EachDirectionTurnsToItsPageAndWrapsAround) {
    struct Case {
        const char* what;
        int32_t stage;
        Difficulty level;
        PadBits pressed;
        int32_t stageAfter;
        Difficulty levelAfter;
    } cases[] = {
        {"right", 3, DifficultyHard, PAD_RIGHT, 4, DifficultyHard},
        {"right from 9", 9, DifficultyEasy, PAD_RIGHT, 0, DifficultyEasy},
        {"left from 0", 0, DifficultyNormal, PAD_LEFT, 9, DifficultyNormal},
        {"up from Impossible", 5, DifficultyImpossible, PAD_UP, 5, DifficultyEasy},
        {"down from Easy", 5, DifficultyEasy, PAD_DOWN, 5, DifficultyImpossible},
        {"down before up", 2, DifficultyNormal, PAD_DOWN | PAD_UP, 2, DifficultyEasy},
        {"up before left and right", 2, DifficultyNormal, PAD_UP | PAD_LEFT | PAD_RIGHT, 2, DifficultyHard},
        {"left before right", 2, DifficultyNormal, PAD_LEFT | PAD_RIGHT, 1, DifficultyNormal},
    };
    // The rows set stage and difficulty directly, without reading that table, so the score checked
    // at the end can only come from the read made at the turn. "left from 0" ends at stage 9,
    // Normal: 1000 + 1 + 36 = 1037.
    for (const Case& c : cases) {
        stageNo = c.stage;
        difficulty = c.level;
        // 11 frames fading out to the turn, 12 back until the opacity exceeds full.
        EXPECT_EQ(turn(c.pressed), 23) << c.what;
        EXPECT_EQ(stageNo, c.stageAfter) << c.what;
        EXPECT_EQ(difficulty, c.levelAfter) << c.what;
        // The last step overshoots, so the opacity must be set back to exactly full.
        EXPECT_EQ(pageOpacity, 0x10000) << c.what;
        EXPECT_EQ(scoreEntryScore(dataRoomBlock, 0), 1000 + c.levelAfter + 4 * c.stageAfter) << c.what;
    }
}

TEST_F(DataRoom, TheOldPageFadesOutBeforeTheNewTableIsRead) {
    stageNo = 4;
    difficulty = DifficultyNormal;
    ASSERT_EQ(scoreBlockRead(dataRoomBlock), 0);
    padPressed = PAD_RIGHT;
    for (int frame = 1; frame <= 10; frame++) {
        ASSERT_EQ(dataRoomStep(), 0);
        padPressed = 0;
        // Ten steps of 6553 take off 65530 of 65536 and leave 6, which is not yet below 0; the
        // eleventh step turns the page.
        EXPECT_EQ(pageOpacity, 0x10000 - 6553 * frame);
        EXPECT_EQ(pageChange, PAD_RIGHT);
        EXPECT_EQ(stageNo, 4);
    }
    ASSERT_EQ(dataRoomStep(), 0); // below 0: the page turns
    EXPECT_EQ(stageNo, 5);
    // The plain direction bit marks the fade out; the same bit times 16 marks the fade in.
    EXPECT_EQ(pageChange, PAD_RIGHT * 16);
    EXPECT_EQ(scoreEntryScore(dataRoomBlock, 0), 1000 + 1 + 4 * 5);
}

TEST_F(DataRoom, APressDuringAChangeRestartsItFromTheCurrentOpacity) {
    stageNo = 4;
    difficulty = DifficultyNormal;
    padPressed = PAD_RIGHT;
    for (int frame = 0; frame < 3; frame++) {
        ASSERT_EQ(dataRoomStep(), 0);
        padPressed = 0;
    }
    padPressed = PAD_UP;
    ASSERT_EQ(dataRoomStep(), 0);
    EXPECT_EQ(pageChange, PAD_UP);
    EXPECT_EQ(pageOpacity, 0x10000 - 4 * 6553);
    // Four of the eleven frames out are already spent, which leaves 7 out and 12 back.
    EXPECT_EQ(turn(0), 19);
    EXPECT_EQ(stageNo, 4); // the right press was overtaken
    EXPECT_EQ(difficulty, DifficultyHard);
}

TEST_F(DataRoom, CancelFadesToBlackButNotInTheFrameOfADirection) {
    padPressed = PAD_X | PAD_LEFT;
    ASSERT_EQ(dataRoomStep(), 0);
    EXPECT_EQ(transitionProc, nullptr);
    // The change begun by the left press is still running here, so cancel works during a change
    // too.
    padPressed = PAD_X;
    ASSERT_EQ(dataRoomStep(), 0);
    EXPECT_EQ(transitionProc, fadeOut);
    EXPECT_EQ(transitionColour, 0x0000);
    EXPECT_EQ(transitionLevel, 0);
}

TEST_F(DataRoom, ATableThatCannotBeReadEndsTheFrameWithTheMessage) {
    fs::resize_file(data("7/kovscore.dat"), scoreBlockBytes * 4); // stage 0's tables only
    stageNo = 0;
    difficulty = DifficultyEasy;
    EXPECT_EQ(turn(PAD_UP), 23); // Normal of stage 0 is still there
    // Stage 1 at Normal is block 5, past the four blocks left in the file, so the step that turns
    // the page fails and turn gives -1.
    EXPECT_EQ(turn(PAD_RIGHT), -1);
    ASSERT_EQ(headlessResults().messageBoxes.size(), 1u);
    EXPECT_EQ(headlessResults().messageBoxes[0], "注目: data/7/kovscore.dat\u3000読込失敗");
}

TEST_F(DataRoom, TheTableHasItsColumns) {
    // A font whose every cell holds its own character code in its top-left pixel.
    std::vector<uint16_t> font(256 * 96, 0);
    // The sheet has 16 cells of 16×16 in a row, starting at the space (32). 'A' (65) is cell 33,
    // row 2 and column 1, so its mark is at pixel 32 * 256 + 16.
    for (int c = 0; c < 96; c++)
        font[(size_t)((c >> 4) * 16 * 256 + (c & 15) * 16)] = (uint16_t)(32 + c);
    uint8_t block[scoreBlockBytes] = {};
    uint8_t* e = block + 32 * 9; // the tenth entry
    int32_t score = 1234567;
    std::memcpy(e, &score, 4);
    std::memcpy(e + 4, "ZED  Q  ", 8);
    // The year is stored low byte first: 234 + 7 * 256 = 2026.
    e[14] = 2026 & 255, e[15] = 2026 >> 8, e[16] = 3, e[20] = 7;
    std::vector<uint16_t> screen(640 * 480, 0);
    dataRoomTableDraw(screen.data(), 640, block, font.data(), 256);
    // Reads drawn text back from the corner pixel of each 16-pixel cell. A pixel nothing was drawn
    // on counts as a space, so blanks match whether or not they are drawn.
    auto text = [&](int x, int y, int length) {
        std::string s;
        for (int i = 0; i < length; i++) {
            uint16_t c = screen[(size_t)(y * 640 + x + 16 * i)];
            s += c == 0 ? ' ' : (char)c;
        }
        return s;
    };
    int y = 96 + 16 * 9;
    EXPECT_EQ(text(64, y, 3), "10s");
    EXPECT_EQ(text(128, y, 8), "ZED  Q  ");
    EXPECT_EQ(text(272, y, 10), "   1234567");
    EXPECT_EQ(text(448, y, 4), "2026");
    EXPECT_EQ(text(512, y, 2), "03");
    EXPECT_EQ(text(544, y, 2), "07");
    // The first entry is all zeros: it still gets its rank and a score of 0, right-aligned in ten
    // places.
    EXPECT_EQ(text(64, 96, 3), "1st");
    EXPECT_EQ(text(272, 96, 10), "         0");
}

} // namespace
