// The title menu's input page by page, driven directly through the pad words.
#include "frontend/title.h"
#include "frontend/title_menu.h"
#include "frontend/title_tiles.h"
#include "graphics/effects.h"
#include "graphics/transitions.h"
#include "shell/input.h"
#include "shell/scene.h"

#include <gtest/gtest.h>

namespace {

// These tests drive the title menu without running a scene: each puts the menu's global variables
// into a known state, calls the menu code directly and reads the same variables back. For input,
// pressAndRun hands one pad word to titleMenuInput, and the page, cursor, choice, timer and
// pending transition show what the press did. The last test calls titleMenuSlide instead and reads
// the item positions. The globals outlive a test, so SetUp resets them before it builds the item
// and tile lists, and TearDown frees the lists again.
class TitleMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        titleMenuPage = TitlePageMain;
        titleCursor = 0;
        titleStageChoice = 1;
        titleDifficultyChoice = 0;
        titleConfirmChoice = 0;
        titleActionTimer = 0;
        titleChoice = -1;
        extraUnlocked = 0;
        transitionProc = nullptr;
        titleMenuBuild();
        titleTilesCreate();
        effectsClear();
    }
    void TearDown() override {
        titleMenuFree();
        titleTilesFree();
        effectsClear();
        transitionProc = nullptr;
        padPressed = 0;
    }
    // Stands for one frame with fresh presses. The word is cleared afterwards, so a press reaches
    // exactly one titleMenuInput call.
    void pressAndRun(PadBits bits) {
        padPressed = bits;
        titleMenuInput();
        padPressed = 0;
    }
};

// Rows with both keys at an end of the menu tell the order apart: from 7, up gives 6 and down
// gives 7 again, while down first would stay at 7 and finish on 6. With the extra stage locked,
// entry 1 is stepped over both ways, so from 2 the pair goes to 0 and back to 2.
TEST_F(TitleMenu, TheCursorSkipsTheLockedExtraStageAndAppliesUpThenDown) {
    struct Case {
        uint8_t unlocked;
        int8_t from;
        PadBits pressed;
        int8_t to;
    } cases[] = {
        {0, 2, PAD_UP, 0},
        {0, 0, PAD_DOWN, 2},
        {1, 2, PAD_UP, 1},
        {1, 0, PAD_DOWN, 1},
        {0, 0, PAD_UP, 0},
        {0, 7, PAD_DOWN, 7},
        {0, 5, PAD_UP, 4},
        {1, 4, PAD_UP | PAD_DOWN, 4},
        {0, 2, PAD_UP | PAD_DOWN, 2},
        {0, 0, PAD_UP | PAD_DOWN, 2},
        {1, 7, PAD_UP | PAD_DOWN, 7},
        {1, 0, PAD_UP | PAD_DOWN, 1},
    };
    for (const Case& c : cases) {
        extraUnlocked = c.unlocked;
        titleCursor = c.from;
        pressAndRun(c.pressed);
        EXPECT_EQ(titleCursor, c.to) << "unlocked " << (int)c.unlocked << ", from " << (int)c.from
                                     << ", pressed " << c.pressed;
        EXPECT_EQ(transitionProc, nullptr);
    }
}

TEST_F(TitleMenu, TheMainMenuLeavesThroughEachEntrysTransition) {
    struct Case {
        int8_t entry;
        TransitionFunction transition;
    } cases[] = {{TitleEntryDataRoom, slideIn},
                 {TitleEntryReplay, fadeOut},
                 {TitleEntryMusicRoom, squaresIn},
                 {TitleEntryOption, noiseIn},
                 {TitleEntryQuit, fadeOut}};
    // The page is not reset between cases, because these entries leave it at the main page, as
    // checked in each pass.
    for (const Case& c : cases) {
        transitionProc = nullptr;
        titleCursor = c.entry;
        // Any value other than 1 would do: it lets the check below prove that the decision
        // restarted the timer.
        titleActionTimer = 500;
        pressAndRun(PAD_Z);
        EXPECT_EQ(transitionProc, c.transition) << (int)c.entry;
        EXPECT_EQ(titleChoice, c.entry);
        EXPECT_EQ(titleMenuPage, TitlePageMain);
        EXPECT_EQ(titleActionTimer, 1);
        if (c.entry != TitleEntryDataRoom) {
            EXPECT_EQ(transitionColour, 0x0000);
        } else {
            // The row is not pinned to one value: a multiple of 480 up to 1440 passes, so 960 is
            // accepted and 1000 is not.
            EXPECT_EQ(transitionCounter, 640);
            EXPECT_EQ(transitionRow % 480, 0);
            EXPECT_LE(transitionRow, 3 * 480);
        }
    }
}

TEST_F(TitleMenu, StartAndTheConfirmedEntriesScatterTheTiles) {
    struct Case {
        uint8_t unlocked;
        int8_t entry;
        uint8_t page;
    } cases[] = {{0, TitleEntryStart, TitlePageStage},
                 {1, TitleEntryExtra, TitlePageConfirm},
                 {0, TitleEntryTutorial, TitlePageConfirm}};
    for (const Case& c : cases) {
        // The previous case left the menu on another page, where the same key would decide
        // something else.
        titleMenuPage = TitlePageMain;
        extraUnlocked = c.unlocked;
        titleCursor = c.entry;
        // Every tile starts locked, so a zero afterwards can only come from the key press.
        for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next)
            listPayload<TitleTile>(n)->locked = 1;
        // Bursts of the previous case would otherwise be counted again; the press must add exactly
        // one effect per tile.
        effectsClear();
        pressAndRun(PAD_Z);
        EXPECT_EQ(titleMenuPage, c.page) << (int)c.entry;
        EXPECT_EQ(transitionProc, nullptr);
        EXPECT_EQ(titleChoice, -1);
        int bursts = 0;
        for (ObjectNode* n = effectList.first(); n != nullptr; n = n->next)
            bursts++;
        EXPECT_EQ(bursts, titleTileCount);
        for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next)
            EXPECT_EQ(listPayload<TitleTile>(n)->locked, 0);
    }
}

// On the confirm page the cursor still holds the main menu entry, and "yes" (0) turns it into
// titleChoice. "No" (1) goes back just as cancel does. Leaving for a stage keeps the page and sets
// a transition, while moving between pages leaves both transition and choice unset.
TEST_F(TitleMenu, EveryPageDecidesAndCancels) {
    struct Case {
        const char* what;
        uint8_t page;
        int8_t cursor;
        int8_t confirm;
        PadBits pressed;
        uint8_t pageAfter;
        TransitionFunction transition;
        int8_t choice;
    } cases[] = {
        {"stage list, decide", TitlePageStage, 0, 0, PAD_Z, TitlePageDifficulty, nullptr, -1},
        {"stage list, cancel", TitlePageStage, 0, 0, PAD_X, TitlePageMain, nullptr, -1},
        {"difficulty, decide", TitlePageDifficulty, 0, 0, PAD_Z, TitlePageDifficulty, pictureIn,
         TitleEntryStart},
        {"difficulty, cancel", TitlePageDifficulty, 0, 0, PAD_X, TitlePageStage, nullptr, -1},
        {"extra, yes", TitlePageConfirm, TitleEntryExtra, 0, PAD_Z, TitlePageConfirm, pictureIn,
         TitleEntryExtra},
        {"tutorial, yes", TitlePageConfirm, TitleEntryTutorial, 0, PAD_Z, TitlePageConfirm, pictureIn,
         TitleEntryTutorial},
        {"tutorial, no", TitlePageConfirm, TitleEntryTutorial, 1, PAD_Z, TitlePageMain, nullptr, -1},
        {"tutorial, cancel", TitlePageConfirm, TitleEntryTutorial, 0, PAD_X, TitlePageMain, nullptr, -1},
        {"decide wins over cancel", TitlePageStage, 0, 0, PAD_Z | PAD_X, TitlePageDifficulty, nullptr, -1},
    };
    for (const Case& c : cases) {
        titleMenuPage = c.page;
        titleCursor = c.cursor;
        titleConfirmChoice = c.confirm;
        titleChoice = -1;
        titleActionTimer = 300;
        transitionProc = nullptr;
        pressAndRun(c.pressed);
        EXPECT_EQ(titleMenuPage, c.pageAfter) << c.what;
        EXPECT_EQ(transitionProc, c.transition) << c.what;
        EXPECT_EQ(titleChoice, c.choice) << c.what;
        EXPECT_EQ(titleActionTimer, 1) << c.what;
    }
}

// Each row points at the variable its page moves, so one loop serves all three lists. Stages run
// from 1 to 8, difficulties from 0 to 3 and the answers from 0 to 1; a press at either end stays
// there instead of wrapping round.
TEST_F(TitleMenu, ListCursorsStayWithinTheirPages) {
    struct Case {
        uint8_t page;
        int8_t* choice;
        int8_t from;
        PadBits pressed;
        int8_t to;
    } cases[] = {
        {TitlePageStage, &titleStageChoice, 1, PAD_UP, 1},
        {TitlePageStage, &titleStageChoice, 8, PAD_DOWN, 8},
        {TitlePageStage, &titleStageChoice, 4, PAD_DOWN, 5},
        {TitlePageDifficulty, &titleDifficultyChoice, 0, PAD_UP, 0},
        {TitlePageDifficulty, &titleDifficultyChoice, 3, PAD_DOWN, 3},
        {TitlePageDifficulty, &titleDifficultyChoice, 2, PAD_UP, 1},
        {TitlePageConfirm, &titleConfirmChoice, 0, PAD_DOWN, 1},
        {TitlePageConfirm, &titleConfirmChoice, 1, PAD_DOWN, 1},
        {TitlePageConfirm, &titleConfirmChoice, 1, PAD_UP, 0},
    };
    for (const Case& c : cases) {
        titleMenuPage = c.page;
        *c.choice = c.from;
        pressAndRun(c.pressed);
        EXPECT_EQ(*c.choice, c.to) << "page " << (int)c.page << " from " << (int)c.from;
        EXPECT_EQ(titleMenuPage, c.page);
    }
}

TEST_F(TitleMenu, ThePageShownSlidesInAndTheOthersWaitOffScreen) {
    titleMenuPage = TitlePageDifficulty;
    for (int frame = 0; frame < 42; frame++)
        titleMenuSlide();
    int arrived = 0;
    for (ObjectNode* n = titleMenuItems.first(); n != nullptr; n = n->next) {
        const TitleMenuItem* item = listPayload<TitleMenuItem>(n);
        if (item->page == TitlePageDifficulty) arrived += item->x == 16;
    }
    EXPECT_EQ(arrived, 1); // entry 0 started at −320: 42 steps of 8
    // Items with a higher value wait further left: value 3 waits at −416 and needs 54 steps of 8
    // to reach 16, so 82 steps in all leave time to spare.
    for (int frame = 0; frame < 40; frame++)
        titleMenuSlide();
    int items = 0;
    for (ObjectNode* n = titleMenuItems.first(); n != nullptr; n = n->next, items++) {
        const TitleMenuItem* item = listPayload<TitleMenuItem>(n);
        if (item->page == TitlePageDifficulty) {
            EXPECT_EQ(item->x, 16);
            EXPECT_EQ(item->y, 16 + 96 * item->index);
        } else {
            // The cast makes the value signed before it is negated. Value 2, for example, waits at
            // −12 × 32 = −384.
            EXPECT_EQ(item->x, (-(int32_t)item->value - 10) * 32);
        }
    }
    // The count also keeps the loop above from passing on an empty or partly built list.
    EXPECT_EQ(items, 22);
}

} // namespace
