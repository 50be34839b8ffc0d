// The pause menu: Shift freezes the action over a darkened snapshot of the playfield and offers
// resume, retry, quit to the title and quit to the ranking, each ending choice confirmed first.
#pragma once
#include <cstdint>

struct Surface;

extern Surface* pauseSheet; // "2/action/subscene/pausetool.gif", StageStart to StageRelease
extern int8_t pauseCursor;  // 0 … 3: resume, retry, title, ranking
extern uint8_t pauseConfirm; // 0 choosing, 1 confirming
extern int8_t pauseNo;       // 0 yes highlighted, 1 no
extern int32_t pauseClock;   // frames since the pause opened

// StageStart: loads the sheet. Returns 0, or 1 (named on stderr).
int pauseLoad();
void pauseRelease();
// Each action frame after the contact tests: opens the pause when Shift was pressed this frame.
void startPause();
// One frame of the menu: 0 go on (or resumed), 1 retry, 2 quit to the title, 3 quit to the
// ranking (all three confirmed).
int pauseStep();
void pauseDraw(uint16_t* bits, int32_t pitch);
// The phase frame: the menu while no transition runs, the drawing, then the closing transition.
int phasePause();
