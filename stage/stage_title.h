// The stage title: the 601-update sequence over the opening camera pan (sliding plates, a rolling
// code line, the time limit and the stage picture), which hands over to the action phase with the
// difficulty announcement, a grid of sparkles, a chime and the stage music.
#pragma once
#include <cstdint>

#include "shell/object_list.h"

struct Surface;

struct StageTitle {
    int32_t timeAlpha;            // 16.16, of the time-limit line
    int32_t pictureAlpha;         // 16.16, of the stage picture
    int32_t plateX[5], plateY[5]; // plate 0 the heading, 1 … 4 the lines
    uint16_t clock;               // updates done
    int16_t revealFrame[14];
    int8_t codeTarget[14];
    int8_t codeShown[14];
    int8_t timeDigits[2]; // tens, units of the time limit in minutes
};

constexpr int32_t stageTitleUpdates = 601;

// Loaded by StageStart, freed by StageRelease.
extern Surface* stageTitlePicture; // "2/action/subscene/stagetitle.gif": 256×352 per stage
extern Surface* stageTitleSheet;   // "2/action/subscene/stagetitletool.gif": plates and cells
// Holds the one record from stageTitleInit to the end of the sequence.
extern ObjectList stageTitleList;

// The fourteen code cells of each stage (cell 10 is the blank) and the time limit's two digits.
extern const int8_t stageTitleCodes[10][14];
extern const int8_t stageTitleMinutes[10][2];

// Loads both pictures. Returns 0, or 1 at the first that is missing (named on stderr).
int stageTitleLoad();
// A fresh record for stageNo; draws 14 values from GameRandom. Called after the seeding.
void stageTitleInit();
// One step (14 GameRandom draws); the 601st ends the sequence and starts the action phase.
void stageTitleUpdate();
void stageTitleDraw(uint16_t* bits, int32_t pitch);
// Frees the record and both pictures.
void stageTitleRelease();
