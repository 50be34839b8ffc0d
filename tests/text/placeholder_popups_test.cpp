// The placeholder scene shows pop-up messages from the generated font: a standing one from the
// start and a sliding one a Z press; it releases them when it ends.
#include "frontend/placeholder.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "shell/entry.h"
#include "shell/scene.h"
#include "stage/popup.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Pixels of one colour in the rows y … y + h − 1 of the last presented frame.
int pixelsOf(uint16_t colour, int y, int h) {
    const std::vector<uint16_t>& frame = headlessResults().lastFrame;
    int count = 0;
    for (int row = y; row < y + h; row++)
        for (int x = 0; x < 640; x++)
            count += frame[(size_t)row * 640 + x] == colour;
    return count;
}

TEST(PlaceholderPopups, AStandingMessageAndOneSlidingInAZPress) {
    if (!fs::exists(fs::path(VANTOR_DATA_ROOT) / "data/2.bzo")) GTEST_SKIP() << "no generated data/2.bzo";
    fs::path previous = fs::current_path();
    fs::current_path(VANTOR_DATA_ROOT);
    SceneProc = placeholderStart;
    placeholderVisit = 0;
    HeadlessConfig config;
    config.frameLimit = 120;
    // The opening fade takes input from frame 42 on.
    config.events = {headlessKeyEvent(60, KEY_Z, true), headlessKeyEvent(62, KEY_Z, false)};
    headlessConfigure(config);
    EXPECT_EQ(gameMain(), 0);
    fs::current_path(previous);
    SceneProc = firstSceneStart;
    placeholderVisit = 0;
    // The standing difficulty line in yellow at the top; the first sliding text (red) has come
    // 3 pixels a frame into the first lane at y = 32.
    EXPECT_GT(pixelsOf(0xFFE0, 0, 32), 200);
    EXPECT_GT(pixelsOf(0xF800, 32, 32), 100);
    EXPECT_EQ(popupFont, nullptr) << "released with the scene";
    EXPECT_EQ(popupCount, 0);
}

} // namespace
