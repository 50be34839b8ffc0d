// The ranking scene: the ten best scores of the stage and difficulty just played, the new score
// put in its place and the name typed on a grid of characters.
#pragma once
#include <cstdint>

#include "records/ranking_scene.h"
#include "records/score_file.h"

struct Surface;

// The name-entry cursor; exists only while `rankingEntry` is 1.
struct RankingCursor {
    int32_t x, y;  // screen position on the character grid
    int32_t blink; // cursor picture frame 0 … 3
    int32_t code;  // character under the cursor, 32 … 127 (126 delete, 127 end)
    int32_t row;   // the new entry's index in the table
    int32_t column; // next name position to write, 0 … 7
};
constexpr int32_t rankingDeleteCode = 126, rankingEndCode = 127;
constexpr int32_t rankingNone = -1;

extern uint8_t rankingBlock[scoreBlockBytes]; // the block shown
extern int32_t rankingEntry;                  // 1 while a name is entered
extern RankingCursor rankingCursor;
extern uint16_t rankingClock;
extern Surface* rankingBg;   // "2/rankingbg.gif"
extern Surface* rankingFont; // "2/rankingfont.gif"
extern Surface* rankingTool; // "2/rankingtool.gif"

// Puts `score` with a blank name and today's date into the block in memory below every entry
// that is not lower. Returns the new index 0 … 9, or rankingNone.
int32_t scoreInsert(int32_t score);
int32_t scoreInsertInto(uint8_t* block, int32_t score, int32_t year, int32_t month, int32_t day);
// A name entry at `row`: the cursor on the space at the grid's top-left.
void rankingCursorStart(int32_t row);
// One frame of the cursor's moves (the first of Up, Down, Left, Right pressed) and of decide and
// cancel on the name. Returns 1 when the scene is to close (cancel without an entry, or the end
// key), else 0.
int rankingInputStep();

// The scene (shell/scene.h protocol).
int rankingStart();
int rankingFrame();
int rankingRelease();
