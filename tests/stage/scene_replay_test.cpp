// The replay input step: recording the pad word of every frame and rebuilding the edges from it.
#include "stage/stage_scene_replay.h"

#include "shell/input.h"
#include "stage/stage_globals.h"

#include <gtest/gtest.h>

namespace {

class ReplayInput : public ::testing::Test {
  protected:
    void SetUp() override {
        replayRecordBlank();
        recordingOverflow = 0;
        inputReset();
    }
    void TearDown() override {
        replayPlayback = 0;
        inputReset();
    }
    void setWord(int32_t frame, uint16_t word) {
        replayRecord[replayHeaderBytes + 2 * frame] = (uint8_t)word;
        replayRecord[replayHeaderBytes + 2 * frame + 1] = (uint8_t)(word >> 8);
    }
};

TEST_F(ReplayInput, RecordingKeepsTheLowSixteenBitsUntilTheRecordIsFull) {
    replayPlayback = 0;
    const PadBits held[] = {0, PAD_Z, PAD_Z | PAD_LEFT, 0x12345u | PAD_CTRL};
    for (PadBits word : held) {
        padHeld = word;
        EXPECT_EQ(replayInputStep(), 0);
    }
    EXPECT_EQ(replayFrame, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(replayRecordWord(i), (uint16_t)held[i]) << i;
    EXPECT_EQ(recordingOverflow, 0);
    EXPECT_EQ(padHeld, held[3]); // the live input is left as it is

    replayFrame = replayInputWords - 1;
    padHeld = PAD_X;
    replayInputStep();
    EXPECT_EQ(replayRecordWord(replayInputWords - 1), PAD_X);
    EXPECT_EQ(recordingOverflow, 0); // exactly 54000 frames fit
    replayInputStep();
    EXPECT_EQ(recordingOverflow, 1);
    EXPECT_EQ(replayFrame, replayInputWords);
}

TEST_F(ReplayInput, PlaybackRebuildsHeldPressedAndReleasedFromTheWords) {
    struct Step {
        uint16_t word;
        PadBits pressed, released;
    } steps[] = {
        {PAD_Z, PAD_Z, 0}, {PAD_Z, 0, 0},       {PAD_Z | PAD_LEFT, PAD_LEFT, 0}, {PAD_LEFT, 0, PAD_Z},
        {0, 0, PAD_LEFT},  {0x0100, 0x0100, 0}, // a joystick button beyond the eight named bits
    };
    for (int i = 0; i < 6; i++)
        setWord(i, steps[i].word);
    replayPlayback = 1;
    keyBits = PAD_UP; // whatever the keyboard says is replaced
    for (const Step& s : steps) {
        padHeld = PAD_DOWN | PAD_SHIFT;
        ASSERT_EQ(replayInputStep(), 0);
        EXPECT_EQ(padHeld, s.word);
        EXPECT_EQ(keyBits, s.word);
        EXPECT_EQ(padPressed, s.pressed) << s.word;
        EXPECT_EQ(padReleased, s.released) << s.word;
    }
    EXPECT_EQ(replayFrame, 6);
}

TEST_F(ReplayInput, PlaybackNeverReadsPastTheRecord) {
    setWord(replayInputWords - 1, PAD_RIGHT);
    replayPlayback = 1;
    replayFrame = replayInputWords - 1;
    ASSERT_EQ(replayInputStep(), 0);
    EXPECT_EQ(padHeld, PAD_RIGHT);
    padHeld = PAD_UP;
    EXPECT_EQ(replayInputStep(), 1); // the record has run out: the stage ends
    EXPECT_EQ(replayFrame, replayInputWords);
    EXPECT_EQ(padHeld, PAD_UP);
    replayFrame = -5; // a damaged counter reads nothing either
    EXPECT_EQ(replayInputStep(), 1);
}

} // namespace
