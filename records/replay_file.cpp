// Reading and writing the replay file.
#include "records/replay_file.h"

#include "platform/message_box.h"
#include "records/record_file.h"

// Stage start to stage release.
int32_t replayPlayback;

static const char* const replayFilePath = "data/7/kovreplay.dat";

// Shared by reads and writes. The player's answer is ignored, and the constant 1 lets callers
// return the call directly.
static int replayFileFailed() {
    platformMessageBox("data/7/kovreplay.dat　読込失敗", "注目", PLATFORM_MESSAGE_YES_NO);
    return 1;
}

void replayFileEnsure() {
    recordFileEnsure(replayFilePath, replayFileBytes);
}

int replayFileRead(uint8_t* buffer) {
    if (recordFileRead(replayFilePath, 0, buffer, replayFileBytes) != 0) return replayFileFailed();
    return 0;
}

int replayFileSlotRead(int32_t slot, uint8_t* buffer) {
    // The range test comes first, so a negative slot is never converted to a huge size_t offset.
    // Slot 4 starts at 4 · 108032 = 432128 and ends exactly at the file's 540160 bytes.
    if (slot < 0 || slot >= replaySlotCount ||
        recordFileRead(replayFilePath, (size_t)slot * replaySlotBytes, buffer, replaySlotBytes) != 0)
        return replayFileFailed();
    return 0;
}

int replayFileSlotWrite(int32_t slot, const uint8_t* buffer) {
    if (slot < 0 || slot >= replaySlotCount ||
        recordFileWrite(replayFilePath, replayFileBytes, (size_t)slot * replaySlotBytes, buffer,
                        replaySlotBytes) != 0)
        return replayFileFailed();
    return 0;
}
