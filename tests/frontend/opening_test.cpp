// The opening through the whole program: the logo sequence, the skip and the hand-over to the title.
#include "frontend/opening.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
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

// The presented frame in which the logo sequence's counter reached `count`.
constexpr uint32_t frameOfCount(uint32_t count) {
    return count + 61;
}

TEST_F(Opening, EachStripSparklesInAtItsTurnAndTheLaterOneDrawsOnTop) {
    Archive archive;
    Surface *bg = nullptr, *strips = nullptr;
    ASSERT_EQ(archiveOpen(&archive, "data/1.bzo"), 0);
    ASSERT_EQ(pictureLoad(&archive, "1/openingbg.foi", &bg, 640, 480), 0);
    ASSERT_EQ(pictureLoad(&archive, "1/openingtool.ehf", &strips, 256, 256), 0);
    auto backdrop = [&](int x, int y) { return bg->pixels[(208 + y) * bg->pitch + 192 + x]; };
    auto strip = [&](int k, int x, int y) { return strips->pixels[(64 * k + y) * strips->pitch + x]; };

    HeadlessConfig config;
    config.keptFrames = {frameOfCount(127), frameOfCount(192), frameOfCount(255), frameOfCount(383),
                         frameOfCount(511)};
    config.frameLimit = frameOfCount(511) + 1;
    EXPECT_EQ(run(config), 0);
    EXPECT_EQ(openingCounter, 511);
    const auto& kept = headlessResults().keptFrames;
    ASSERT_EQ(kept.size(), 5u);
    // The logo area, 256×64 at (192, 208), of a kept frame.
    auto shown = [&](uint32_t count, int x, int y) {
        return kept.at(frameOfCount(count))[(208 + y) * 640 + 192 + x];
    };

    // At the top of its fade-in a strip is all there, over the background, and no other shows.
    struct Full {
        uint32_t count;
        int strip;
    } fulls[] = {{255, 1}, {383, 2}, {511, 3}};
    for (const Full& f : fulls) {
        int wrong = 0;
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 256; x++) {
                uint16_t p = strip(f.strip, x, y);
                wrong += shown(f.count, x, y) != (p != 0 ? p : backdrop(x, y));
            }
        EXPECT_EQ(wrong, 0) << "strip " << f.strip;
    }
    // The first strip peaks at 254 of 256: nearly every one of its pixels shows, nothing else.
    int drawn = 0, present = 0, foreign = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 256; x++) {
            uint16_t p = strip(0, x, y), s = shown(127, x, y);
            present += p != 0 && p != backdrop(x, y);
            drawn += p != 0 && p != backdrop(x, y) && s == p;
            foreign += s != backdrop(x, y) && s != p;
        }
    EXPECT_GT(drawn, present * 95 / 100);
    EXPECT_EQ(foreign, 0);
    // Halfway through the first hand-over both strips are at about half strength; where both have
    // a pixel, the second one, drawn last, wins about twice as often as the first.
    int first = 0, second = 0, contested = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 256; x++) {
            uint16_t a = strip(0, x, y), b = strip(1, x, y), under = backdrop(x, y), s = shown(192, x, y);
            if (a == 0 || b == 0 || a == b || a == under || b == under) continue;
            contested++;
            first += s == a;
            second += s == b;
        }
    ASSERT_GT(contested, 300);
    EXPECT_GT(second, first * 3 / 2) << first << " against " << second << " of " << contested;
    surfaceRelease(&bg);
    surfaceRelease(&strips);
    archiveClose(&archive);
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
