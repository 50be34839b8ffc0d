// The loader thread record: one loader at a time, failure, stop requests and shutdown.
#include "platform/headless/headless.h"
#include "shell/loader.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

// A loader the test steps through: it waits at a gate, then runs its steps.
std::atomic<bool> gateOpen;
std::atomic<int> stepsDone;
std::atomic<bool> failAtStepTwo;
int sceneResource; // written by the loader, read by the main thread after the load

int gatedLoader() {
    while (!gateOpen.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int step = 1; step <= 3; step++) {
        if (loaderStopped()) return 0;
        if (step == 2 && failAtStepTwo.load()) {
            loaderFail();
            return 0;
        }
        sceneResource = step * 10;
        stepsDone++;
    }
    return 0;
}

// A loader caught in the middle of its first step, which ends only when the gate opens.
std::atomic<bool> stepBegun;

int slowStepLoader() {
    stepBegun = true;
    while (!gateOpen.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sceneResource = 10;
    stepsDone++;
    for (int step = 2; step <= 3; step++) {
        if (loaderStopped()) return 0;
        sceneResource = step * 10;
        stepsDone++;
    }
    return 0;
}

void waitUntilEnded() {
    while (loaderRunning() && !loaderStopped())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class Loader : public ::testing::Test {
  protected:
    void SetUp() override {
        HeadlessConfig config;
        config.deterministicThreads = false;
        headlessConfigure(config);
        gateOpen = false;
        stepsDone = 0;
        failAtStepTwo = false;
        stepBegun = false;
        sceneResource = 0;
    }
    void TearDown() override {
        gateOpen = true;
        loaderShutdown();
    }
};

TEST_F(Loader, RunsOneAtATimeAndPublishesWhatItLoaded) {
    ASSERT_EQ(startLoaderThread(gatedLoader), 0);
    EXPECT_EQ(loaderRunning(), 1);
    EXPECT_EQ(startLoaderThread(gatedLoader), -1);
    gateOpen = true;
    waitUntilEnded();
    EXPECT_EQ(loaderRunning(), 0);
    EXPECT_EQ(sceneResource, 30); // every store happened before the handle was cleared
    EXPECT_EQ(stepsDone, 3);
    // The next scene may start its own loader.
    ASSERT_EQ(startLoaderThread(gatedLoader), 0);
    waitUntilEnded();
    EXPECT_EQ(stepsDone, 6);
}

TEST_F(Loader, TheNextLoaderStartsWhileTheLastOneIsStillSignallingItsEnd) {
    gateOpen = true;
    ASSERT_EQ(startLoaderThread(gatedLoader), 0);
    {
        std::unique_lock<std::mutex> lock(loaderThread.endLock);
        loaderThread.ended.wait(lock, [] { return loaderThread.finished; });
        // As the thread stands between clearing its handle and sending its end signal.
        loaderThread.finished = false;
    }
    EXPECT_EQ(loaderRunning(), 0);
    ASSERT_EQ(startLoaderThread(gatedLoader), 0); // refusing it would end the game
    waitUntilEnded();
    EXPECT_EQ(stepsDone, 6);
}

TEST_F(Loader, AFailedStepKeepsItRunningWithTheStopBitSet) {
    failAtStepTwo = true;
    gateOpen = true;
    ASSERT_EQ(startLoaderThread(gatedLoader), 0);
    waitUntilEnded();
    EXPECT_EQ(loaderRunning(), 1); // as a loader that suspended itself
    EXPECT_EQ(loaderThread.loaderAbort.load() & 1, 1u);
    EXPECT_EQ(stepsDone, 1);
    loaderForget(); // what the frame procedure does before ending the program
    EXPECT_EQ(loaderRunning(), 0);
    EXPECT_EQ(loaderThread.loader.load(), nullptr);
    // Forgotten with it: its stop bit and its failure, which a load on this thread would see.
    EXPECT_EQ(loaderStopped(), 0);
    EXPECT_FALSE(loaderThread.failed.load());
}

TEST_F(Loader, AStopRequestSkipsTheRemainingSteps) {
    ASSERT_EQ(startLoaderThread(gatedLoader), 0);
    loaderRequestStop();
    gateOpen = true;
    loaderShutdown(); // waits for the end, so a release cannot overlap the load
    EXPECT_EQ(stepsDone, 0);
    EXPECT_EQ(loaderRunning(), 0);
}

TEST_F(Loader, ShutdownWaitsForAStepInProgress) {
    ASSERT_EQ(startLoaderThread(slowStepLoader), 0);
    while (!stepBegun.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::thread opener([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gateOpen = true;
    });
    loaderShutdown();
    // Read before the opener is joined: the step under way must have ended before shutdown
    // returned, and the steps after it were skipped.
    int doneWhenShutdownReturned = stepsDone;
    int resourceWhenShutdownReturned = sceneResource;
    opener.join();
    EXPECT_EQ(doneWhenShutdownReturned, 1);
    EXPECT_EQ(resourceWhenShutdownReturned, 10);
    EXPECT_EQ(loaderRunning(), 0);
    EXPECT_EQ(loaderThread.loader.load(), nullptr);
}

TEST(LoaderDeterministic, TheLoaderEndsBeforeFramesGoOn) {
    headlessConfigure(HeadlessConfig());
    gateOpen = true;
    stepsDone = 0;
    failAtStepTwo = false;
    ASSERT_EQ(startLoaderThread(gatedLoader), 0);
    EXPECT_EQ(stepsDone, 3);
    EXPECT_EQ(loaderRunning(), 0);
}

} // namespace
