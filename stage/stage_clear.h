// The stage clear: the playfield freezes under a dark veil, two banners slide in and the tally
// adds the graze, hit point, time and reflect bonuses and then the difficulty factor to the
// score; a live run then offers to save its replay.
#pragma once
#include <cstdint>

struct Surface;

extern int16_t clearCounter; // frames since the stage clear began
extern Surface* clearSheet;  // "2/action/subscene/stagecleartool.gif"

// StageStart: loads the sheet. Returns 0, or 1 (named on stderr).
int clearLoad();
void clearRelease();
// Called when the last talk asks for the clear: veils and snapshots the playfield.
void startStageClear();
// One tally step: 0 go on, 1 finished (after the save dialog in live play).
int clearStep();
void clearDraw(uint16_t* bits, int32_t pitch);
// Formats like printf and draws the text into the locked snapshot with the sheet's 16×32
// glyphs, 16 pixels a character.
void drawClearText(uint16_t* bits, int32_t pitch, int32_t x, int32_t y, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// The score after the difficulty factor (Easy ×0.8, Normal ×1, Hard ×1.2, Impossible ×1.5 in
// single precision, truncated toward zero).
int32_t clearScaledScore(int32_t score, int32_t difficulty);
// The phase frame.
int phaseStageClear();
