// The opening through the whole program: the logo sequence, the skip and the hand-over to the title.
#include "frontend/opening.h"
#include "graphics/transitions.h"
#include "title_fixture.h"

#include <fstream>

namespace {

using namespace title_fixture;

class Opening : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        SceneProc = firstSceneStart;
    }
    int run(HeadlessConfig config) {
        headlessConfigure(config);
        return gameMain();
    }
};

// Frame 0 starts the opening, 1 … 61 fade the loading picture away, 62 … 701 play the logos (the
// fade to black starts on the 640th), 702 … 741 finish it, 742 releases, 743 starts the title,
// 744 … 784 fade it in: the menu takes input from frame 785 on.
constexpr uint32_t firstMenuFrame = 785;

TEST_F(Opening, WithoutInputTheTitleMenuIsReachedAtFrame785) {
    HeadlessConfig config;
    config.frameLimit = firstMenuFrame + 15;
    EXPECT_EQ(run(config), 0);
    EXPECT_EQ(openingCounter, 640);
    EXPECT_EQ(titleActionTimer, 15); // frames of menu input, counted from 1
    EXPECT_EQ(titleCursor, 0);
    EXPECT_EQ(openingBg, nullptr); // released on the way to the title
    // The title made the record files in the fresh data folder.
    EXPECT_EQ(fs::file_size(data("7/kovscore.dat")), 12800u);
    EXPECT_EQ(fs::file_size(data("7/kovreplay.dat")), 540160u);
    EXPECT_EQ(headlessResults().messageBoxes.size(), 1u); // only the full-screen question
}

TEST_F(Opening, SkipIsIgnoredDuringTheFadeAndFadesToWhiteAfterIt) {
    HeadlessConfig config;
    config.frameLimit = 200;
    press(&config.events, 20, KEY_Z);
    press(&config.events, 40, KEY_CONTROL);
    EXPECT_EQ(run(config), 0);
    EXPECT_EQ(openingCounter, 200 - 62); // never skipped
    EXPECT_EQ(openingStrength[0], 254 - 2 * (200 - 62 - 127));

    config.frameLimit = 300;
    config.events.clear();
    press(&config.events, 100, KEY_CONTROL);
    SceneProc = firstSceneStart;
    EXPECT_EQ(run(config), 0);
    EXPECT_EQ(openingCounter, 100 - 61);
    // Frames 100 … 140 fade to white, 141 releases, 142 starts the title, which fades in from
    // white until 183.
    EXPECT_EQ(titleActionTimer, 300 - 184);
    EXPECT_EQ(transitionColour, 0xFFFF);
}

TEST_F(Opening, AMissingGameArchiveEndsTheProgramSilently) {
    fs::remove(data("2.bzo"));
    HeadlessConfig config;
    config.frameLimit = 100;
    EXPECT_EQ(run(config), 0);
    EXPECT_EQ(headlessResults().framesPresented, 1u); // the start frame; the next one ends it
    EXPECT_EQ(headlessResults().messageBoxes.size(), 1u);
}

} // namespace
