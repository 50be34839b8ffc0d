// The replay list: the five slots of the replay file, the question before a playback and the
// hand-over to the stage; and the save dialog the stage clear shows after a live run.
#pragma once
#include <cstdint>

extern int32_t replayMode;    // 0 list, 1 start question, 2 start chosen
extern int32_t replayCursor;  // 0 … 4
extern int32_t replayConfirm; // 0 yes, 1 no
extern int32_t replayScroll;  // x of the drifting decoration
// The save dialog.
extern int32_t savePage;   // 0 question, 1 slot choice
extern int32_t saveChoice; // 0 yes, 1 no
extern int32_t saveSlot;   // 0 … 4

// Writes the current record with `score` as slot (0 … 4). Returns 0, or 1 after the message box.
int replaySlotWrite(int32_t slot, int32_t score);
// One frame of the save dialog: 0 running, 1 finished (saved or not).
int replaySaveStep(int32_t score);
void replaySaveDraw(uint16_t* bits, int32_t pitch);
// The five slots of `file` (the whole replay file) in the replay font, slot k at y = 80 + 16k.
void replaySlotListDraw(uint16_t* bits, int32_t pitch, const uint8_t* file, const uint16_t* font,
                        int32_t fontPitch);

// The scene (shell/scene.h protocol).
int replaySceneStart();
int replaySceneFrame();
int replaySceneRelease();
// One frame of the list's input (no drawing). Returns 1 when the scene is to close.
int replaySceneInputStep();
