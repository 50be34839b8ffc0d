// Frame pacing and the frame-rate counter on the virtual clock.
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "shell/pacing.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

void startClockAt(uint32_t milliseconds) {
    HeadlessConfig config;
    config.startMilliseconds = milliseconds;
    headlessConfigure(config);
    pacingReset();
}

// Lengths of count frames in ms, each doing `work` ms of scene work before waiting.
std::vector<uint32_t> frameLengths(int count, uint32_t work = 0) {
    std::vector<uint32_t> lengths;
    for (int i = 0; i < count; i++) {
        uint32_t start = platformMilliseconds();
        platformSleep(work);
        waitFrame();
        lengths.push_back(platformMilliseconds() - start);
    }
    return lengths;
}

TEST(Pacing, FramesAverageTheIntervalAcrossTheSixteenBitWrap) {
    // Start just before the millisecond count wraps at 65536.
    startClockAt(65536 - 300);
    frameLengths(1); // the first frame only settles the deadline
    uint32_t start = platformMilliseconds();
    const int frames = 256 * 3;
    std::vector<uint32_t> lengths = frameLengths(frames, 3);
    uint32_t elapsed = platformMilliseconds() - start;
    EXPECT_NEAR((double)elapsed, frames * 4266.0 / 256.0, 1.0);
    for (uint32_t length : lengths) {
        EXPECT_GE(length, 16u);
        EXPECT_LE(length, 17u);
    }
}

TEST(Pacing, AStallRestartsTheDeadlineInsteadOfCatchingUp) {
    startClockAt(5000);
    frameLengths(10);
    // One frame whose scene took 100 ms: the deadline restarts from now.
    std::vector<uint32_t> stalled = frameLengths(1, 100);
    EXPECT_LE(stalled[0], 101u);
    // The frames after it are whole frames, not shortened to make up the lost time.
    for (uint32_t length : frameLengths(30)) {
        EXPECT_GE(length, 16u);
        EXPECT_LE(length, 17u);
    }
}

TEST(Pacing, ASlowSceneIsNeverWaitedForTwice) {
    startClockAt(200);
    for (uint32_t length : frameLengths(20, 30))
        EXPECT_LE(length, 31u);
}

TEST(FrameRate, CountsWholeSecondsAndCatchesUpAfterAPause) {
    startClockAt(10000);
    std::vector<uint32_t> shown;
    auto runFrames = [&](int count) {
        for (int i = 0; i < count; i++) {
            waitFrame();
            shown.push_back(frameRate());
        }
    };
    runFrames(130);
    EXPECT_EQ(shown[30], 0u); // nothing completed yet in the first second
    EXPECT_GE(shown[129], 59u);
    EXPECT_LE(shown[129], 61u);
    uint32_t before = fpsCount;
    platformSleep(5000); // the window was inactive for five seconds
    shown.clear();
    runFrames(70);
    EXPECT_EQ(shown[0], before); // the count from before the pause
    for (int i = 1; i < 5; i++)
        EXPECT_EQ(shown[i], 1u) << i; // the reference time catches up
    EXPECT_LE(shown[40], 1u);
    // Normal counting resumes once a whole second has passed.
    runFrames(60);
    EXPECT_GE(shown.back(), 55u);
}

} // namespace
