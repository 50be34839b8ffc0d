// The run's replay record: the recording of a live stage and the playback of a saved one, and
// the per-frame input step that writes or reads one pad word.
#pragma once
#include <cstdint>

#include "records/replay_file.h"
#include "shell/scene.h"

struct Surface;

// The current record, in the replay file's slot layout (records/replay_file.h): the one being
// recorded or played back. It stays after the stage release, until the next stage start.
extern uint8_t replayRecord[replaySlotBytes];
// The whole replay file as read when the recording started (the save dialog lists it).
extern uint8_t* replayFileCopy;
// "2/replayfont.gif", loaded with every recording for the save dialog's lines.
extern Surface* replayFont;
// The slot the replay list chose to play (0 … 4).
extern int32_t replaySlot;
// The replay list's start procedure: a stage entered from it plays slot replaySlot back. Null
// while the game has no replay list.
extern SceneFunction replayListScene;
// Where replaySlotRead reads a slot from; the replay file unless a tool points it elsewhere.
// Returns 0, or 1 when the slot cannot be read.
extern int (*replaySlotSource)(int32_t slot, uint8_t* buffer);

// Fields of the current record.
int32_t replayRecordStage();
int32_t replayRecordDifficulty();
int32_t replayRecordScore();
uint32_t replayRecordSeed();
uint16_t replayRecordWord(int32_t frame); // 0 … replayInputWords − 1
void replayRecordSetScore(int32_t score);
// How the recorded attempt opened: the exit request that led to its set-up (ExitRetry or
// ExitContinue), or 0 for a first start. A playback opens the same way, since the retry's and the
// continue's openings last longer than the first start's and the continue's draws from
// GameRandom. Kept in the date's last word, the milliseconds, which the game never fills.
int32_t replayRecordOpening();
void replayRecordSetOpening(int32_t exitRequest);

// Starts a recording with `seed` for the current stageNo and difficulty: a fresh record dated
// now, the file copy and the replay font. Returns 0, or 1 when the file or the font cannot be
// read (the stage start then fails).
int replayRecordStart(uint32_t seed);
// An empty record dated now; replayFrame = 0.
void replayRecordBlank();
// Reads slot replaySlot into the current record. Returns 0 or 1.
int replaySlotRead();
// Frees the file copy and the font (the stage release); the record itself stays.
void replayRecordRelease();

// The frame's input step. Playback: the next recorded word becomes the whole input and its edges
// are derived from the word before; returns 1, reading nothing, when the record has run out.
// Recording: the low 16 bits of padHeld are stored while there is room, else recordingOverflow
// is set. Returns 0.
int replayInputStep();
