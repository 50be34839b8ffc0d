// The scene protocol end to end: leaving through a transition, loading the next visit, failures.
#include "graphics/surface.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "resources/archive.h"
#include "shell/entry.h"
#include "shell/loader.h"
#include "shell/scene.h"
#include "shell/scene_frame.h"
#include "tests/shell/placeholder_run.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

using SceneProtocol = PlaceholderRun;

HeadlessEvent shift(uint32_t frame, bool down) {
    return headlessKeyEvent(frame, KEY_SHIFT, down);
}

TEST_F(SceneProtocol, ShiftLeavesThroughATransitionAndTheNextVisitLoads) {
    HeadlessConfig config;
    config.frameLimit = 200;
    // Shift is ignored while the opening fade runs (41 frames), then leaves.
    config.events = {shift(10, true), shift(11, false), shift(60, true), shift(61, false)};
    headlessConfigure(config);
    EXPECT_EQ(gameMain(), 0);
    // Frame 60 started the doors (33 frames), the release ran in the next frame, then the start of
    // the second visit loaded its picture and opened with the doors; the shutdown released it.
    EXPECT_EQ(placeholderVisit, 2u);
    EXPECT_EQ(placeholderPresses, 0u); // reset by the second start
    EXPECT_GT(placeholderFrames, 100u);
    EXPECT_EQ(placeholderPicture, nullptr); // released at shutdown
    EXPECT_EQ(sceneRelease, nullptr);
    EXPECT_FALSE(gameFailed);
}

int missingPictureLoader() {
    static Surface* picture;
    loaderPicture(&systemArchive, "1/no-such-picture.ehf", &picture);
    return 0;
}

int failingStart() {
    if (sceneStartLoader(1, 0, missingPictureLoader) != 0) return 1;
    SceneProc = [] {
        int loading = sceneLoadingFrame();
        return loading > 0 ? loading : 0;
    };
    return 0;
}

TEST_F(SceneProtocol, AMissingPictureEndsTheProgramSilently) {
    SceneProc = failingStart;
    HeadlessConfig config;
    config.frameLimit = 100;
    headlessConfigure(config);
    EXPECT_EQ(gameMain(), 0);
    // The start frame and nothing after it: the failed load ends the program in the next frame.
    EXPECT_EQ(headlessResults().framesPresented, 1u);
    EXPECT_EQ(loaderRunning(), 0);
    EXPECT_EQ(headlessResults().messageBoxes.size(), 1u);
    EXPECT_TRUE(gameFailed); // the program's exit status tells it
}

int blockedStart() {
    // Another loader already holds the record: the start must not let its scene run.
    loaderThread.handle.store(true);
    int result = sceneStartLoader(2, 1, missingPictureLoader);
    loaderThread.handle.store(false);
    return result;
}

TEST_F(SceneProtocol, ALoaderThatCannotStartEndsTheProgram) {
    SceneProc = blockedStart;
    HeadlessConfig config;
    config.frameLimit = 100;
    headlessConfigure(config);
    EXPECT_EQ(gameMain(), 0);
    EXPECT_EQ(headlessResults().framesPresented, 0u);
    EXPECT_TRUE(gameFailed);
}

} // namespace
