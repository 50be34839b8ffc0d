// The data room: the score tables of the score file, one stage and difficulty a page, paged with
// the direction keys through a fading, flickering change.
#pragma once
#include <cstdint>

// The table shown is the one of the shared stageNo and difficulty (stage/stage_globals.h).
extern uint8_t* dataRoomBlock; // the 320 bytes of that table
extern uint32_t
    pageChange; // padPressed of the last direction press: low nibble fading out, next nibble fading in
extern int32_t pageOpacity; // 16.16, 0x10000 fully shown

// The scene (shell/scene.h protocol). The start returns 1, ending the program, when the first
// table cannot be read (after the score file's message box); the frame does when a later one
// cannot.
int dataRoomStart();
int dataRoomLoader();
int dataRoomFrame();
int dataRoomRelease();

// One frame's input and page change (no drawing): 0, or 1 when a table cannot be read.
int dataRoomStep();
// The ten entries of a table with the data room font (16×16 cells), entry i at y = 96 + 16i.
void dataRoomTableDraw(uint16_t* bits, int32_t pitch, const uint8_t* block, const uint16_t* font,
                       int32_t fontPitch);
