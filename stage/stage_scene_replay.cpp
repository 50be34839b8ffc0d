// Recording and playing back the pad words of a stage run.
#include "stage/stage_scene_replay.h"

#include "graphics/picture.h"
#include "graphics/surface.h"
#include "platform/clock.h"
#include "resources/archive.h"
#include "shell/input.h"
#include "stage/stage_globals.h"

#include <cstring>

// Keeps one replay slot as raw bytes and moves the run's input through it. A live run fills the
// header in replayRecordStart, then replayInputStep stores one word a call; a playback fills the
// same buffer in replaySlotRead, and the same step hands the words back as pad input. Both
// directions share replayFrame as their position, so it has to be zeroed before a run's first
// step.
uint8_t replayRecord[replaySlotBytes];
uint8_t* replayFileCopy;
Surface* replayFont;
int32_t replaySlot;
SceneFunction replayListScene;
int (*replaySlotSource)(int32_t slot, uint8_t* buffer) = replayFileSlotRead;

namespace {

enum : int32_t {
    offsetOpening = 14,
    offsetStage = 16,
    offsetDifficulty = 20,
    offsetScore = 24,
    offsetSeed = 28
};

// The word that playback saw last, for the edges of the next one.
PadBits playbackPrevious;

// The bytes are widened to unsigned before the shift, so a high bit in the fourth cannot reach the
// sign bit of an int. Bytes 01 02 00 00 read as 513.
uint32_t readLe32(int32_t offset) {
    const uint8_t* p = replayRecord + offset;
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

void writeLe32(int32_t offset, uint32_t value) {
    for (int i = 0; i < 4; i++)
        replayRecord[offset + i] = (uint8_t)(value >> (8 * i));
}

void writeLe16(int32_t offset, uint16_t value) {
    replayRecord[offset] = (uint8_t)value;
    replayRecord[offset + 1] = (uint8_t)(value >> 8);
}

// A record dated now: all fields and words zero but the date.
void recordFresh() {
    std::memset(replayRecord, 0, sizeof replayRecord);
    PlatformDateTime now{};
    platformLocalDateTime(&now);
    const int fields[8] = {now.year, now.month, now.weekday, now.day, now.hour, now.minute, now.second, 0};
    // The eighth word lands at byte 14, which is offsetOpening, so a fresh record reads as a first
    // start.
    for (int i = 0; i < 8; i++)
        writeLe16(2 * i, (uint16_t)fields[i]);
    replayFrame = 0;
    playbackPrevious = 0;
}

} // namespace

int32_t replayRecordStage() {
    return (int32_t)readLe32(offsetStage);
}
int32_t replayRecordDifficulty() {
    return (int32_t)readLe32(offsetDifficulty);
}
int32_t replayRecordScore() {
    return (int32_t)readLe32(offsetScore);
}
uint32_t replayRecordSeed() {
    return readLe32(offsetSeed);
}
uint16_t replayRecordWord(int32_t frame) {
    const uint8_t* p = replayRecord + replayHeaderBytes + 2 * frame;
    return (uint16_t)(p[0] | p[1] << 8);
}
void replayRecordSetScore(int32_t score) {
    writeLe32(offsetScore, (uint32_t)score);
}
int32_t replayRecordOpening() {
    return replayRecord[offsetOpening] | replayRecord[offsetOpening + 1] << 8;
}
void replayRecordSetOpening(int32_t exitRequest) {
    writeLe16(offsetOpening, (uint16_t)exitRequest);
}

int replayRecordStart(uint32_t seed) {
    recordFresh();
    writeLe32(offsetStage, (uint32_t)stageNo);
    writeLe32(offsetDifficulty, (uint32_t)difficulty);
    writeLe32(offsetSeed, seed);
    // The buffer outlives a failed read below; replayRecordRelease frees it.
    if (replayFileCopy == nullptr) replayFileCopy = new uint8_t[replayFileBytes];
    if (replayFileRead(replayFileCopy) != 0) return 1;
    if (pictureLoad(&gameArchive, "2/replayfont.gif", &replayFont, 256, 96) != 0) return 1;
    recordingOverflow = 0;
    return 0;
}

void replayRecordBlank() {
    recordFresh();
}

int replaySlotRead() {
    // The source writes straight into the current record, but the position is rewound only on
    // success.
    if (replaySlotSource(replaySlot, replayRecord) != 0) return 1;
    replayFrame = 0;
    playbackPrevious = 0;
    return 0;
}

void replayRecordRelease() {
    delete[] replayFileCopy;
    replayFileCopy = nullptr;
    surfaceRelease(&replayFont);
}

int replayInputStep() {
    if (replayPlayback) {
        if (replayFrame < 0 || replayFrame >= replayInputWords) return 1;
        PadBits word = replayRecordWord(replayFrame++);
        keyBits = padHeld = word;
        // Changed bits that are set now are presses, those that were set before are releases: from
        // 0011 to 0110, pressed is 0100 and released 0001.
        padPressed = word & (word ^ playbackPrevious);
        padReleased = playbackPrevious & (word ^ playbackPrevious);
        playbackPrevious = padPrevious = word;
        return 0;
    }
    if (replayFrame >= 0 && replayFrame < replayInputWords) {
        // Same offset as replayRecordWord reads. Once the record is full replayFrame stops, so the
        // stored words are not overwritten.
        writeLe16(replayHeaderBytes + 2 * replayFrame, (uint16_t)padHeld);
        replayFrame++;
    } else {
        recordingOverflow = 1;
    }
    return 0;
}
