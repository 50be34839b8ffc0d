// Pop-up messages: lanes, motion, the cache rows of live messages, drawing, and the font load.
#include "graphics/glyph_text.h"
#include "graphics/picture.h"
#include "resources/archive.h"
#include "stage/popup.h"
#include "tests/text/text_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace text_test;

std::vector<Popup> livePopups() { // newest first
    std::vector<Popup> all;
    for (ObjectNode* n = popupList.first(); n != nullptr; n = n->next)
        all.push_back(*listPayload<Popup>(n));
    return all;
}

class Popups : public ::testing::Test {
  protected:
    CodedPopupSurfaces surfaces;
};

TEST_F(Popups, MessagesFromTheRightStackInLanesAndWrapAbove416) {
    for (int i = 0; i < 15; i++)
        popupAdd("HELLO", 0xFFFF, PopupFromRight, -3, 0, 0);
    std::vector<Popup> all = livePopups();
    ASSERT_EQ(all.size(), 15u);
    std::reverse(all.begin(), all.end()); // oldest first
    for (int i = 0; i < 15; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].lane, 32 * (i + 1));
        EXPECT_EQ(all[i].x, 640);
        EXPECT_EQ(all[i].width, 5 * 32);
        EXPECT_EQ(all[i].speed, -3);
    }
    EXPECT_EQ(all[12].y, 416);
    EXPECT_EQ(all[13].lane, 448);
    EXPECT_EQ(all[13].y, 32) << "a lane of 448 is drawn at y = 32";
    EXPECT_EQ(all[14].y, 64);
    EXPECT_EQ(popupCount, 15);
}

TEST_F(Popups, MessagesOfLaterFramesStackWhileTheEarlierOnesStillEnter) {
    popupAdd("HELLO", 0xFFFF, PopupFromRight, -3, 0, 0);
    popupUpdate(); // x = 637: still entering
    popupAdd("HELLO", 0xFFFF, PopupFromRight, -3, 0, 0);
    popupUpdate();
    popupAdd("HI", 0xFFFF, PopupFromLeft, 3, 0, 0); // the left edge has lanes of its own
    EXPECT_EQ(livePopups()[2].lane, 32);
    EXPECT_EQ(livePopups()[1].lane, 64);
    EXPECT_EQ(livePopups()[0].lane, 32);
    EXPECT_EQ(livePopups()[0].x, -64);
}

TEST_F(Popups, TheThirtyThirdMessageIsDropped) {
    for (int i = 0; i < 32; i++)
        popupAdd("A", 0xFFFF, PopupFromRight, -3, 0, 0);
    EXPECT_EQ(livePopups().front().lane, 32 * 32);
    EXPECT_EQ(livePopups().front().y, 1024 - 832);
    popupAdd("DROPPED", 0xFFFF, PopupFromLeft, 3, 0, 0);
    EXPECT_EQ(popupCount, 32);
    EXPECT_EQ(livePopups().size(), 32u);
    EXPECT_EQ(livePopups().front().mode, PopupFromRight);
}

TEST_F(Popups, StillMessagesNeverBlockALaneAndEnteredOnesFreeIt) {
    popupAdd("STAND", 0xFFFF, PopupStill, 0, 100, 32);
    popupAdd("RIGHT", 0xFFFF, PopupFromRight, -40, 0, 0);
    EXPECT_EQ(livePopups().front().lane, 32);
    EXPECT_EQ(livePopups().back().lane, 32) << "a still message's lane is its y";
    // Once the sliding one has fully entered (x + width < 641) the lane is free again.
    popupUpdate(); // x = 600
    popupAdd("NEXT", 0xFFFF, PopupFromRight, -40, 0, 0);
    EXPECT_EQ(livePopups().front().lane, 64);
    for (int i = 0; i < 4; i++)
        popupUpdate(); // the first one at x = 440: 440 + 160 < 641
    popupAdd("AGAIN", 0xFFFF, PopupFromRight, -40, 0, 0);
    EXPECT_EQ(livePopups().front().lane, 32);
    // From the left the same rule holds at the left edge.
    popupAdd("LEFT", 0xFFFF, PopupFromLeft, 3, 0, 0);
    popupAdd("LEFT", 0xFFFF, PopupFromLeft, 3, 0, 0);
    EXPECT_EQ(livePopups()[1].x, -128);
    EXPECT_EQ(livePopups()[1].lane, 32);
    EXPECT_EQ(livePopups()[0].lane, 64);
}

TEST_F(Popups, MessagesLeaveWhenTheyAreGone) {
    popupAdd("AB", 0xFFFF, PopupFromRight, -100, 0, 0); // width 64: gone once x + 64 < 0
    popupAdd("AB", 0xFFFF, PopupFromLeft, 100, 0, 0);   // gone once x ≥ 641
    popupAdd("AB", 0xFFFF, PopupStill, 0, 10, 10);      // shown 240 frames
    for (int frame = 1; frame <= 240; frame++)
        popupUpdate();
    ASSERT_EQ(livePopups().size(), 1u);
    EXPECT_EQ(livePopups()[0].mode, PopupStill);
    EXPECT_EQ(livePopups()[0].age, 240);
    popupUpdate();
    EXPECT_TRUE(livePopups().empty());
    EXPECT_EQ(popupCount, 0);
    // Sliding ones: exact frames.
    popupAdd("AB", 0xFFFF, PopupFromRight, -1, 0, 0);
    for (int frame = 0; frame < 704; frame++)
        popupUpdate(); // x = −64: x + 64 is not yet below 0
    EXPECT_EQ(popupCount, 1);
    popupUpdate();
    EXPECT_EQ(popupCount, 0);
}

TEST_F(Popups, ALiveMessageKeepsItsTextWhenOthersCome) {
    setClipRect(640, 480);
    popupAdd("KEEP", 0xF800, PopupStill, 0, 0, 0); // cache row 0
    std::vector<uint16_t> row(popupCache->pitch * 32);
    std::copy(popupCache->pixels, popupCache->pixels + row.size(), row.begin());
    // Many short-lived messages pass: the ring comes round to row 0 again and again.
    for (int i = 0; i < 100; i++) {
        popupAdd("GONE", 0x07E0, PopupFromRight, -1000, 0, 0);
        popupUpdate();
    }
    EXPECT_EQ(livePopups().size(), 1u);
    EXPECT_TRUE(std::equal(row.begin(), row.end(), popupCache->pixels)) << "the standing text changed";
    // With 31 live messages besides it, every one has a row of its own.
    for (int i = 0; i < 31; i++)
        popupAdd("MANY", 0x001F, PopupStill, 0, 0, 0);
    std::vector<int> rows;
    for (const Popup& p : livePopups())
        rows.push_back(p.cacheY);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::unique(rows.begin(), rows.end()), rows.end());
    EXPECT_TRUE(std::equal(row.begin(), row.end(), popupCache->pixels));
    EXPECT_EQ(clipRight, 640) << "the clip rectangle is restored";
    EXPECT_EQ(clipBottom, 480);
}

TEST_F(Popups, DrawsTheCacheRowKeyedInTwoHalvesAboveHalfAScreen) {
    const std::string text(20, 'W'); // 640 pixels
    popupAdd(text.c_str(), 0xFFE0, PopupStill, 0, 0, 100);
    Surface* screen = nullptr;
    ASSERT_EQ(surfaceCreate(&screen, 640, 480), 0);
    std::fill(screen->pixels, screen->pixels + screen->pitch * 480, 0x1111);
    setClipRect(640, 480);
    popupDraw(screen->pixels, screen->pitch);
    int mismatches = 0, drawn = 0;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 640; x++) {
            uint16_t cached = popupCache->pixels[y * popupCache->pitch + x];
            uint16_t shown = screen->pixels[(100 + y) * screen->pitch + x];
            mismatches += shown != (cached != 0 ? cached : 0x1111);
            drawn += cached != 0 && x >= 512;
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(drawn, 0) << "the part beyond 512 pixels is drawn too";
    surfaceRelease(&screen);
}

TEST_F(Popups, ClearEmptiesTheListAndTheRing) {
    popupAdd("A", 0xFFFF, PopupFromRight, -3, 0, 0);
    popupAdd("B", 0xFFFF, PopupFromRight, -3, 0, 0);
    popupClear();
    EXPECT_TRUE(livePopups().empty());
    EXPECT_EQ(popupCount, 0);
    EXPECT_EQ(popupNextSlot, 0);
    popupAdd("C", 0xFFFF, PopupFromRight, -3, 0, 0);
    EXPECT_EQ(livePopups().front().cacheY, 0);
}

// A row holds 32 glyphs; a longer text is cut there and never reads past the cache.
TEST_F(Popups, AWidthNeverExceedsTheCacheRow) {
    const std::string text(40, 'A');
    popupAdd(text.c_str(), 0xFFFF, PopupFromLeft, 3, 0, 0);
    EXPECT_EQ(livePopups().front().width, 1024);
    EXPECT_EQ(livePopups().front().x, -1024);
}

class PopupLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string path = std::string(VANTOR_DATA_ROOT) + "/data/2.bzo";
        if (gameArchive.image == nullptr && archiveOpen(&gameArchive, path.c_str()) != 0)
            GTEST_SKIP() << "no generated " << path;
    }
    void TearDown() override {
        popupRelease();
        setClipRect(640, 480);
    }
};

// The loaded font is the talk font at twice its size, and the load leaves the clip rectangle
// alone (loaders run while the main thread draws the loading screen).
TEST_F(PopupLoad, DoublesTheTalkFontFromTheGameArchive) {
    setClipRect(640, 480);
    ASSERT_EQ(popupLoad(), 0);
    EXPECT_EQ(clipRight, 640);
    EXPECT_EQ(clipBottom, 480);
    ASSERT_NE(popupFont, nullptr);
    ASSERT_NE(popupCache, nullptr);
    EXPECT_EQ(popupFont->width, 512);
    EXPECT_EQ(popupFont->height, 7104);
    EXPECT_EQ(popupCache->width, 1024);
    EXPECT_EQ(popupCache->height, 1024);
    Surface* talk = nullptr;
    ASSERT_EQ(archiveLoad(&gameArchive, "2/action/subscene/talkfont.gif"), 0);
    ASSERT_EQ(surfaceFromImage(&talk, gameArchive.lastData, gameArchive.lastSize), 0);
    int different = 0;
    for (int y = 0; y < 7104; y++)
        for (int x = 0; x < 512; x++)
            different += popupFont->pixels[(size_t)y * popupFont->pitch + x] !=
                         talk->pixels[(size_t)(y / 2) * talk->pitch + x / 2];
    EXPECT_EQ(different, 0);
    surfaceRelease(&talk);
    // A message renders from it: "A" draws ink, the space none.
    setClipRect(1024, 1024);
    EXPECT_EQ(renderGlyphText(popupCache, popupFont, 0, 0, 0xFFFF, "A "), 0);
    int ink = 0, blank = 0;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            ink += popupCache->pixels[y * popupCache->pitch + x] != 0;
            blank += popupCache->pixels[y * popupCache->pitch + 32 + x] != 0;
        }
    EXPECT_GT(ink, 60);
    EXPECT_EQ(blank, 0);
}

TEST_F(PopupLoad, FailsCleanlyWithoutTheTalkFont) {
    Archive empty;
    std::swap(empty.directory, gameArchive.directory); // the archive without its entries
    EXPECT_EQ(popupLoad(), 1);
    std::swap(empty.directory, gameArchive.directory);
    EXPECT_EQ(popupFont, nullptr);
    EXPECT_EQ(popupCache, nullptr);
}

} // namespace
