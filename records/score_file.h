// The score file "data/7/kovscore.dat": the ten best scores of every stage and difficulty.
//
// 12800 bytes, 40 blocks of 320 bytes; the block of stage s (0 … 9) and difficulty d (0 … 3) is
// block d + 4·s. A block holds ten 32-byte entries, best first, little-endian:
//   0  score, signed 32-bit
//   4  name: eight characters (codes 32 … 125) padded with spaces, a zero byte at 12, byte 13 unused
//   14 year, 16 month (1 … 12), 18 unused, 20 day (1 … 31): where a Windows SYSTEMTIME record at
//      offset 14 puts them; 22 … 31 unused
// A new file is all zero bytes.
#pragma once
#include <cstdint>

constexpr int32_t scoreEntryBytes = 32;
constexpr int32_t scoreEntriesPerBlock = 10;
constexpr int32_t scoreBlockBytes = 320;
constexpr int32_t scoreBlockCount = 40;
constexpr int32_t scoreFileBytes = 12800;

// Set by the scene that switches to the ranking: the score the ranking tries to enter. Kept from
// the stage's release until the next one.
extern int32_t rankingCandidateScore;

// Creates "data/7/kovscore.dat" (and data/7/) zero-filled when it cannot be opened for reading.
// Called at every title start and ranking start.
void scoreFileEnsure();
// Reads the block of the current stageNo and difficulty (stage/stage_globals.h) into the 320
// bytes at buffer. Returns 0; 1 after the message box "data/7/kovscore.dat　読込失敗" (caption
// "注目") when the file cannot be read or stageNo or difficulty lies outside the 40 tables.
int scoreBlockRead(uint8_t* buffer);
// Writes the 320 bytes at buffer as that block; every other byte of the file stays as it was, and
// a crash mid-write leaves the old file. Returns 0, or 1 after the same message box.
int scoreBlockWrite(const uint8_t* buffer);
// The score of entry `entry` (0 … 9) of a block in memory; entry 0 is the table's best.
int32_t scoreEntryScore(const uint8_t* block, int entry);
