// The game-over menu: when the hit points are gone the playfield freezes under red, the eight
// letters of the game-over picture move by one of the styles, sparks burn into the snapshot, and
// the player chooses to continue (the stage again) or to leave for the title.
#pragma once
#include <cstdint>

#include "shell/object_list.h"
#include "sound/sound.h"

struct Surface;

// A letter (styles 0 … 2) or a spark (style 3) of the game-over picture.
struct OverPiece {
    int32_t x, y;  // 16.16 for letters, whole pixels for sparks
    int32_t angle; // 512 units a turn
    int32_t alpha; // 16.16; above 0x10000 draws fully opaque
    int32_t scale; // 16.16
    int16_t timer;
    uint8_t motion; // 0 … 7
    uint8_t style;  // 0, 1, 2 letters; 3 spark
    int8_t index;   // the letter's number, 0 … 7
};
enum : uint8_t { OverStill = 0, OverTurning = 1, OverScaled = 2, OverSpark = 3 };

extern Surface* overSheet;     // "2/action/subscene/gameovertool.gif"
extern SoundClip overMusic;    // "data/3/skovb15.oto", at the music volume
extern int8_t overChoice;      // 0 continue, 1 title
extern uint8_t overConfirm;    // 0 choosing, 1 confirming
extern int8_t overNo;          // 0 yes highlighted, 1 no
extern int16_t overClock;      // frames of the animation
extern ObjectList overPieces;  // newest first

// StageStart: the sheet and the music. Returns 0, or 1 (named on stderr).
int overLoad();
// Frees the sheet, the music and the pieces.
void overRelease();
// Each action frame: opens the game-over menu once the hit points are gone and the knock-back
// has nearly run out.
void checkGameOver();
// One frame of the menu: 1 once a choice is confirmed (overChoice says which), else 0.
int overStep();
// Moves every piece one frame and stamps the sparks whose time ran out into the snapshot.
void overAnimate();
void overDraw(uint16_t* bits, int32_t pitch);
// The phase frame.
int phaseGameOver();
