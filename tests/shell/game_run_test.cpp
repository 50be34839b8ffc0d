// The whole program on the headless backend: start-up rules, the loop, activation and keys.
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "shell/entry.h"
#include "shell/main_loop.h"
#include "shell/scene.h"
#include "tests/shell/placeholder_run.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

using GameRun = PlaceholderRun;

// Every test here scripts a HeadlessConfig, lets the program play to its end, then reads
// headlessResults() and the placeholder scene's counters. In this one three keys go down at
// different frames, and two of them come up again before the run ends.
TEST_F(GameRun, ThePlaceholderSceneSeesScriptedKeys) {
    HeadlessConfig config;
    config.frameLimit = 200;
    config.events = {headlessKeyEvent(10, KEY_Z, true), headlessKeyEvent(20, KEY_Z, false),
                     headlessKeyEvent(30, KEY_LEFT, true), headlessKeyEvent(31, KEY_CONTROL, true),
                     headlessKeyEvent(50, KEY_LEFT, false)};
    EXPECT_EQ(run(config), 0);
    const HeadlessResults& results = headlessResults();
    EXPECT_EQ(results.framesPresented, 200u);
    EXPECT_EQ(placeholderFrames, 199u); // the first frame ran the start procedure
    // The seen bits add up over the whole run, so keys released long before the last frame still
    // count. Presses count once per key, however long it is held.
    EXPECT_EQ(placeholderPadSeen, 0x80u | 0x20u | 0x04u);
    EXPECT_EQ(placeholderPresses, 3u);
    EXPECT_FALSE(results.windowCreated);        // destroyed on the way out
    EXPECT_EQ(results.messageBoxes.size(), 1u); // only the full-screen question
}

TEST_F(GameRun, RunsRepeatExactly) {
    HeadlessConfig config;
    config.frameLimit = 90;
    config.events = {headlessKeyEvent(5, KEY_UP, true)};
    run(config);
    // Keep the hash before the next run replaces it.
    uint64_t first = headlessLastFrameHash();
    // A run leaves the scene procedure and the visit counter changed; both go back to their
    // starting values, or the second run would not begin from the same state.
    SceneProc = placeholderStart;
    placeholderVisit = 0; // the shutdown released the scene, which counted a visit
    run(config);
    EXPECT_EQ(headlessLastFrameHash(), first);
    // Only the key differs from the first run, so a different hash shows that input reaches the
    // picture.
    config.events = {headlessKeyEvent(5, KEY_DOWN, true)};
    SceneProc = placeholderStart;
    placeholderVisit = 0;
    run(config);
    EXPECT_NE(headlessLastFrameHash(), first);
}

// A scene procedure whose very first return already ends the scene.
int endAtOnce() {
    return 7;
}

TEST_F(GameRun, ASceneEndingInItsFirstFrameIsNeverPresented) {
    SceneProc = endAtOnce;
    HeadlessConfig config;
    // The scene's 7 is not passed on as the program's result.
    EXPECT_EQ(run(config), 0);
    EXPECT_EQ(headlessResults().framesPresented, 0u);
    EXPECT_EQ(headlessResults().invalidations, 0u);
}

TEST_F(GameRun, NoFramesRunWhileTheWindowIsInactive) {
    HeadlessConfig config;
    config.frameLimit = 60;
    HeadlessEvent lost{20, PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 0}, 0};
    HeadlessEvent gained{20, PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 1}, 3000};
    // All three events fall on frame 20, so their order in the list matters: X has to come between
    // losing and regaining activation.
    config.events = {lost, headlessKeyEvent(20, KEY_X, true), gained};
    EXPECT_EQ(run(config), 0);
    // The key arrived while inactive and the three seconds cost no frames.
    EXPECT_EQ(placeholderFrames, 59u);
    EXPECT_EQ(placeholderPadSeen, 0x40u);
}

TEST_F(GameRun, LosingTheFocusReleasesTheKeysHeld) {
    HeadlessConfig config;
    config.frameLimit = 60;
    // Left is held while the player switches away and let go in the other window: the focus loss
    // releases it, so the next press after coming back is a fresh press.
    HeadlessEvent lost{20, PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 0}, 0};
    HeadlessEvent gained{20, PlatformEvent{PLATFORM_EVENT_ACTIVATE, 0, 1}, 3000};
    config.events = {headlessKeyEvent(10, KEY_LEFT, true), lost, gained, headlessKeyEvent(30, KEY_LEFT, true),
                     headlessKeyEvent(40, KEY_LEFT, false)};
    EXPECT_EQ(run(config), 0);
    EXPECT_EQ(placeholderPadSeen, 0x04u);
    EXPECT_EQ(placeholderPresses, 2u);
}

TEST(GameStart, WithoutTheSettingsFileNothingIsShown) {
    fs::path previous = fs::current_path();
    fs::path empty = fs::temp_directory_path() / ("vantor-empty-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    fs::current_path(empty);
    headlessConfigure(HeadlessConfig());
    EXPECT_EQ(gameMain(), 0);
    EXPECT_TRUE(headlessResults().messageBoxes.empty());
    EXPECT_FALSE(headlessResults().windowShown);
    EXPECT_TRUE(gameFailed);
    fs::current_path(previous);
    fs::remove_all(empty);
}

TEST_F(GameRun, WindowedPlayNeedsASixteenBitDesktop) {
    HeadlessConfig config;
    config.desktopBits = 32;
    EXPECT_EQ(run(config), 0);
    ASSERT_EQ(headlessResults().messageBoxes.size(), 2u);
    // Box 0 is the full-screen question, so the refusal is the second one.
    EXPECT_EQ(headlessResults().messageBoxes[1],
              "ごめんね: このゲームはパソコンの画面モード16bpp専用なので　変更して下さい");
    EXPECT_FALSE(headlessResults().windowShown);
    // Full screen does not ask the desktop.
    config.fullScreenAnswer = PLATFORM_ANSWER_YES;
    config.frameLimit = 3;
    SceneProc = placeholderStart;
    EXPECT_EQ(run(config), 0);
    EXPECT_EQ(headlessResults().framesPresented, 3u);
    EXPECT_EQ(windowedMode, 0);
}

TEST_F(GameRun, AFailedWindowIsReported) {
    HeadlessConfig config;
    config.windowFails = true;
    // A window that cannot be created still ends with result 0; the message box is what reports
    // it.
    EXPECT_EQ(run(config), 0);
    ASSERT_EQ(headlessResults().messageBoxes.size(), 2u);
    EXPECT_EQ(headlessResults().messageBoxes[1], "ERROR: ウィンドウ作成に失敗");
}

} // namespace
