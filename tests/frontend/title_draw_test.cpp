// Pixels of the title's picture at chosen moments: the cursor bar and icon, the tiles and the
// faded extra-stage entry, each checked in a small region against the title's own pictures.
#include "frontend/title_draw.h"
#include "frontend/title_menu.h"
#include "frontend/title_tiles.h"
#include "graphics/blit_blend.h"
#include "graphics/blit_copy.h"
#include "graphics/blit_fill.h"
#include "graphics/clip.h"
#include "graphics/effects.h"
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "title_fixture.h"

#include <vector>

namespace {

using namespace title_fixture;

// A w×h part of the screen as it should look: it starts as the title background there, and the
// test draws onto it what the title should draw.
struct Region {
    int32_t x, y, w, h;
    std::vector<uint16_t> pixels;
    Region(int32_t x_, int32_t y_, int32_t w_, int32_t h_)
        : x(x_), y(y_), w(w_), h(h_), pixels((size_t)w_ * h_) {
        for (int32_t j = 0; j < h; j++)
            for (int32_t i = 0; i < w; i++)
                pixels[(size_t)j * w + i] = titleBg->pixels[(y + j) * titleBg->pitch + x + i];
    }
    uint16_t* data() { return pixels.data(); }
};

const uint16_t* sheet() {
    return titleTool->pixels;
}

// The title with its pictures and lists as titleStart makes them, drawn on demand into the back
// buffer; the tiles are parked off screen unless a test places them.
class TitleDraw : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        ASSERT_EQ(archiveOpen(&gameArchive, "data/2.bzo"), 0);
        ASSERT_EQ(pictureLoad(&gameArchive, "2/titlebg.jpg", &titleBg, 640, 480), 0);
        ASSERT_EQ(pictureLoad(&gameArchive, "2/titletool.gif", &titleTool, titleToolWidth, titleToolHeight),
                  0);
        ASSERT_EQ(surfaceCreate(&backBuffer, 640, 480), 0);
        setClipRect(640, 480);
        effectsClear();
        titleMenuBuild();
        titleTilesCreate();
        for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next)
            placeTile(listPayload<TitleTile>(n)->index, -100, -100, 1);
        showPage(TitlePageMain);
        titleCursor = 0;
        titleStageChoice = 1;
        titleDifficultyChoice = 0;
        titleConfirmChoice = 0;
        titleActionTimer = 0;
        extraUnlocked = 0;
    }
    void TearDown() override {
        titleMenuFree();
        titleTilesFree();
        surfaceRelease(&backBuffer);
        surfaceRelease(&titleBg);
        surfaceRelease(&titleTool);
        archiveClose(&gameArchive);
        DataFolderTest::TearDown();
    }
    // Shows the page with its entries slid fully in.
    static void showPage(uint8_t page) {
        titleMenuPage = page;
        for (int frame = 0; frame < 100; frame++)
            titleMenuSlide();
    }
    static void placeTile(int index, int32_t x, int32_t y, uint8_t locked) {
        for (ObjectNode* n = titleTiles.first(); n != nullptr; n = n->next) {
            TitleTile* t = listPayload<TitleTile>(n);
            if (t->index != index) continue;
            *t = TitleTile{x << 16, y << 16, 0, 0, t->index, locked};
        }
    }
    static void draw() {
        uint16_t* pixels;
        int pitch;
        ASSERT_TRUE(surfaceLock(backBuffer, &pixels, &pitch));
        titleDraw(pixels, pitch);
        surfaceUnlock(backBuffer);
    }
    static uint16_t screen(int32_t x, int32_t y) { return backBuffer->pixels[y * backBuffer->pitch + x]; }
    // Pixels of the region that the screen does not show as expected.
    static int mismatches(const Region& expected) {
        int wrong = 0;
        for (int32_t j = 0; j < expected.h; j++)
            for (int32_t i = 0; i < expected.w; i++)
                wrong +=
                    screen(expected.x + i, expected.y + j) != expected.pixels[(size_t)j * expected.w + i];
        return wrong;
    }
    static int differences(const Region& a, const Region& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size(); i++)
            count += a.pixels[i] != b.pixels[i];
        return count;
    }
    // Opaque pixels of cursor icon frame f that the screen at (x, y) does not show.
    static int iconMismatches(int f, int32_t x, int32_t y) {
        int wrong = 0;
        for (int j = 0; j < 32; j++)
            for (int i = 0; i < 32; i++) {
                uint16_t p = sheet()[(32 * f + j) * titleTool->pitch + 480 + i];
                wrong += p != 0 && screen(x + i, y + j) != p;
            }
        return wrong;
    }
};

TEST_F(TitleDraw, TheCursorIconShowsTheFrameOfTheActionTimer) {
    // Every frame differs from every other somewhere, so the wrong one cannot pass.
    for (int f = 0; f < 4; f++)
        for (int g = 0; g < 4; g++) {
            if (f == g) continue;
            int apart = 0;
            for (int j = 0; j < 32; j++)
                for (int i = 0; i < 32; i++) {
                    uint16_t p = sheet()[(32 * f + j) * titleTool->pitch + 480 + i];
                    apart += p != 0 && p != sheet()[(32 * g + j) * titleTool->pitch + 480 + i];
                }
            ASSERT_GT(apart, 0) << f << " and " << g;
        }
    // Past 32767 frames the timer reads as negative: −1 still shows the last frame.
    struct Case {
        uint16_t timer;
        int frame;
    } cases[] = {{1, 0}, {31, 0}, {32, 1}, {70, 2}, {127, 3}, {128, 0}, {200, 2}, {0xFFFF, 3}, {0x8000, 0}};
    titleCursor = 2;
    for (const Case& c : cases) {
        titleActionTimer = c.timer;
        draw();
        EXPECT_EQ(iconMismatches(c.frame, 176, 16 + 48 * 2), 0) << "timer " << c.timer;
    }
    // On the difficulty list the icon stands beside both rows of the entry.
    showPage(TitlePageDifficulty);
    titleDifficultyChoice = 1;
    titleActionTimer = 100;
    draw();
    EXPECT_EQ(iconMismatches(3, 144, 112), 0);
    EXPECT_EQ(iconMismatches(3, 144, 144), 0);
}

TEST_F(TitleDraw, TheCursorBarCoversTheRowsOfTheEntryUnderTheCursor) {
    struct Case {
        const char* what;
        uint8_t page;
        int8_t choice;
        int32_t top, rows;
    } cases[] = {
        {"main menu, Replay", TitlePageMain, 3, 160, 32},
        {"stage list, stage 5", TitlePageStage, 5, 144, 32},
        {"difficulty list, Hard", TitlePageDifficulty, 2, 208, 64},
        {"confirmation, no", TitlePageConfirm, 1, 222, 32},
    };
    for (const Case& c : cases) {
        showPage(c.page);
        titleCursor = c.page == TitlePageMain ? c.choice : (int8_t)TitleEntryTutorial;
        titleStageChoice = c.page == TitlePageStage ? c.choice : 1;
        titleDifficultyChoice = c.page == TitlePageDifficulty ? c.choice : 0;
        titleConfirmChoice = c.page == TitlePageConfirm ? c.choice : 0;
        titleActionTimer = 100; // the bar spans the whole width
        draw();
        // The right-hand end of the bar, one row of background above and below it.
        Region expected(600, c.top - 1, 40, c.rows + 2);
        fillRectBlend(expected.data(), expected.w, 0, 1, 39, c.rows, 0x0841, 0xE000);
        EXPECT_EQ(mismatches(expected), 0) << c.what;
    }
    // Ten frames after a choice the bar is 80 pixels long.
    showPage(TitlePageMain);
    titleCursor = 0;
    titleActionTimer = 10;
    draw();
    Region expected(552, 16, 16, 32);
    fillRectBlend(expected.data(), expected.w, 8, 0, 15, 31, 0x0841, 0xE000);
    EXPECT_EQ(mismatches(expected), 0);
    // A timer read as negative draws no bar at all.
    titleActionTimer = 0xFFFF;
    draw();
    EXPECT_EQ(mismatches(Region(208, 16, 432, 32)), 0);
}

TEST_F(TitleDraw, SettledTilesAreCopiedAndFloatingOnesShowTheBackgroundThrough) {
    placeTile(3, 300, 400, 1);
    placeTile(4, 400, 400, 0);
    draw();
    Region settled(300, 400, 32, 32), floating(400, 400, 32, 32);
    blitOpaque(settled.data(), 32, 0, 0, 32, 32, sheet(), titleTool->pitch, 320 + 96, 0);
    blitAlpha(floating.data(), 32, 0, 0, 32, 32, sheet(), titleTool->pitch, 320 + 128, 0, 0x6000);
    EXPECT_EQ(mismatches(settled), 0);
    EXPECT_EQ(mismatches(floating), 0);
    // The floating tile is neither the bare background nor the tile itself.
    Region bare(400, 400, 32, 32), solid(400, 400, 32, 32);
    blitOpaque(solid.data(), 32, 0, 0, 32, 32, sheet(), titleTool->pitch, 320 + 128, 0);
    EXPECT_GT(differences(floating, bare), 32 * 32 / 2);
    EXPECT_GT(differences(floating, solid), 32 * 32 / 2);
    // Away from the main menu the tiles are not drawn.
    showPage(TitlePageStage);
    draw();
    EXPECT_EQ(mismatches(Region(300, 400, 32, 32)), 0);
    EXPECT_EQ(mismatches(Region(400, 400, 32, 32)), 0);
}

TEST_F(TitleDraw, TheExtraStageEntryIsFadedWhileItIsLocked) {
    struct Case {
        const char* what;
        uint8_t unlocked;
        int8_t cursor;
        int32_t sheetX; // the form drawn
        int32_t alpha;  // 0: colour-keyed copy
    } cases[] = {
        {"locked", 0, 0, 0, 0x4000},
        {"open", 1, 0, 0, 0},
        {"open, under the cursor", 1, 1, 160, 0},
    };
    for (const Case& c : cases) {
        extraUnlocked = c.unlocked;
        titleCursor = c.cursor;
        draw();
        Region expected(16, 64, 160, 32);
        if (c.alpha != 0)
            blitAlphaKeyed(expected.data(), 160, 0, 0, 160, 32, sheet(), titleTool->pitch, c.sheetX, 32,
                           c.alpha);
        else
            blitKeyed(expected.data(), 160, 0, 0, 160, 32, sheet(), titleTool->pitch, c.sheetX, 32);
        EXPECT_EQ(mismatches(expected), 0) << c.what;
        EXPECT_GT(differences(expected, Region(16, 64, 160, 32)), 200) << c.what; // the label shows
    }
}

} // namespace
