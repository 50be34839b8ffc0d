// Reading and writing the score file's blocks.
#include "records/score_file.h"

#include "platform/message_box.h"
#include "records/record_file.h"
#include "stage/stage_globals.h"

// Set by the stage's release; read by the ranking's start.
int32_t rankingCandidateScore;

static const char* const scoreFilePath = "data/7/kovscore.dat";

static int scoreFileFailed() {
    platformMessageBox("data/7/kovscore.dat　読込失敗", "注目", PLATFORM_MESSAGE_YES_NO);
    return 1;
}

// Byte offset of the current stage and difficulty's block, or −1 outside the 40 tables.
static long currentBlockOffset() {
    if (stageNo < 0 || stageNo > 9 || difficulty < 0 || difficulty > 3) return -1;
    return (long)(difficulty + 4 * stageNo) * scoreBlockBytes;
}

void scoreFileEnsure() {
    recordFileEnsure(scoreFilePath, scoreFileBytes);
}

int scoreBlockRead(uint8_t* buffer) {
    long offset = currentBlockOffset();
    if (offset < 0 || recordFileRead(scoreFilePath, (size_t)offset, buffer, scoreBlockBytes) != 0)
        return scoreFileFailed();
    return 0;
}

int scoreBlockWrite(const uint8_t* buffer) {
    long offset = currentBlockOffset();
    if (offset < 0 ||
        recordFileWrite(scoreFilePath, scoreFileBytes, (size_t)offset, buffer, scoreBlockBytes) != 0)
        return scoreFileFailed();
    return 0;
}

int32_t scoreEntryScore(const uint8_t* block, int entry) {
    const uint8_t* p = block + entry * scoreEntryBytes;
    return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}
