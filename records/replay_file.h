// The replay file "data/7/kovreplay.dat": five recorded runs.
//
// 540160 bytes, five slots of 108032 bytes, slot k at 108032·k. A slot holds one record,
// little-endian:
//   0   recording date: the local clock as a Windows SYSTEMTIME (8 × uint16: year, month,
//       day-of-week, day, hour, minute, second, millisecond); a year of 0 marks an empty slot.
//       The game leaves the milliseconds out and keeps there how the recorded attempt opened:
//       0 a first start, 1 after a retry, 4 after a continue (stage/stage_scene_replay.h)
//   16  stageNo (0 … 9), 20 difficulty (0 … 3), 24 score (signed), 28 seed of GameRandom
//   32  54000 input words, uint16 each: the low 16 bits of padHeld of frame 0, 1, 2, …
// A new file is all zero bytes (five empty slots).
#pragma once
#include <cstdint>

constexpr int32_t replaySlotCount = 5;
constexpr int32_t replayInputWords = 54000; // 15 minutes at 60 frames a second
constexpr int32_t replayHeaderBytes = 32;
constexpr int32_t replaySlotBytes = 108032;
constexpr int32_t replayFileBytes = 540160;

// 1 while a recorded replay is being played back, 0 in live play. Set by the stage's start.
extern int32_t replayPlayback;

// Creates "data/7/kovreplay.dat" (and data/7/) zero-filled when it cannot be opened for reading.
// Called by the title start and the replay scene start.
void replayFileEnsure();
// Reads all 540160 bytes into buffer. Returns 0, or 1 after the message box
// "data/7/kovreplay.dat　読込失敗" (caption "注目").
int replayFileRead(uint8_t* buffer);
// Reads the 108032 bytes of slot (0 … 4) into buffer. Returns 0, or 1 after the message box.
int replayFileSlotRead(int32_t slot, uint8_t* buffer);
// Writes the 108032 bytes at buffer as slot (0 … 4); the other slots stay as they were and a
// crash mid-write leaves the old file. Returns 0, or 1 after the message box.
int replayFileSlotWrite(int32_t slot, const uint8_t* buffer);
