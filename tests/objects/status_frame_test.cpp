// The status frame read off the screen: score and item digits with their odd/even rows, the tenth
// score digit, the hit point icons, redraws only on change, and the frame effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/picture.h"
#include "graphics/surface.h"
#include "objects/player.h"
#include "objects/status_frame.h"
#include "objects/status_frame_internal.h"
#include "resources/archive.h"
#include "resources/archive_pack.h"
#include "shell/game_random.h"
#include "shell/sine.h"
#include "stage/stage_globals.h"
#include "tests/graphics/picture_fixtures.h"
#include "tests/resources/archive_fixture.h"

namespace {

class StatusFrame : public ::testing::Test {
  protected:
    std::vector<uint16_t> screen = std::vector<uint16_t>(640 * 480, 0);
    Surface* tool = nullptr;
    Surface* bar = nullptr;

    void SetUp() override {
        const std::string path = std::string(VANTOR_DATA_ROOT) + "/data/2.bzo";
        if (gameArchive.image == nullptr) ASSERT_EQ(archiveOpen(&gameArchive, path.c_str()), 0);
        sinTableBuild();
        ASSERT_EQ(pictureLoad(&gameArchive, "2/action/flame/flametool.gif", &tool, 224, 128), 0);
        ASSERT_EQ(pictureLoad(&gameArchive, "2/action/flame/flame01.gif", &bar, 560, 40), 0);
        ASSERT_EQ(frameLoad(), 0);
        player.score = 0;
        player.itemValue = 1000;
        player.hp = 4;
        frameInit();
    }
    void TearDown() override {
        frameRelease();
        surfaceRelease(&tool);
        surfaceRelease(&bar);
    }
    void draw() { frameDraw(screen.data(), 640); }
    // True when the 16×16 screen block at (x, y) equals the w×h block of `s` at (sx, sy).
    bool same(int x, int y, Surface* s, int sx, int sy, int w = 16, int h = 16, bool keyed = true) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const uint16_t src = s->pixels[(sy + j) * s->pitch + sx + i];
                if (keyed && src == 0) continue;
                if (screen[(y + j) * 640 + x + i] != src) return false;
            }
        return true;
    }
    // The score digit i (0 = least significant) as drawn on the screen.
    bool scoreDigit(int i, int d, bool odd) { return same(64 + (34 - i) * 16, 4, tool, d * 16, odd ? 16 : 0); }
    bool itemDigit(int i, int d, bool odd) { return same(64 + (20 - i) * 16, 4, tool, d * 16, odd ? 48 : 32); }
};

} // namespace

TEST_F(StatusFrame, ScoreDigitsTakeTheOddOrEvenRow) {
    player.score = 1234567;
    frameScoreRedraw();
    draw();
    const int digits[9] = {7, 6, 5, 4, 3, 2, 1, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(scoreDigit(i, digits[i], true)) << "digit " << i;
    EXPECT_EQ(player.shownScore, 1234567);
    player.score = 1234568;
    frameScoreRedraw();
    draw();
    EXPECT_TRUE(scoreDigit(0, 8, false));
    EXPECT_TRUE(scoreDigit(6, 1, false));
}

TEST_F(StatusFrame, ScoreGainsATenthDigitAtOneBillion) {
    player.score = 999999999;
    frameScoreRedraw();
    draw();
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(scoreDigit(i, 9, true));
    // Where the tenth digit goes, the bar's own picture still shows.
    EXPECT_TRUE(same(64 + 400, 4, bar, 400, 4, 16, 16, false));
    player.score = 1000000000;
    frameScoreRedraw();
    draw();
    EXPECT_TRUE(scoreDigit(9, 1, false));
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(scoreDigit(i, 0, false));
}

TEST_F(StatusFrame, ItemValueAndHitPoints) {
    player.itemValue = 1000001;
    frameItemValueRedraw();
    player.hp = 1;
    frameHpRedraw();
    draw();
    EXPECT_TRUE(itemDigit(0, 1, true));
    EXPECT_TRUE(itemDigit(6, 1, true));
    EXPECT_TRUE(itemDigit(3, 0, true));
    // The first icon (bottom) full, the other three empty.
    EXPECT_TRUE(same(16, 128, tool, 160, 96, 32, 32));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(same(16, 128 - 32 * i, tool, 192, 96, 32, 32)) << i;
    player.hp = 0;
    frameHpRedraw();
    draw();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(same(16, 128 - 32 * i, tool, 192, 96, 32, 32)) << i;
    EXPECT_EQ(player.shownHp, 0);
}

TEST_F(StatusFrame, RedrawsOnlyWhenAShownValueChanges) {
    // A score the frame believes it shows is left alone…
    player.score = 42;
    player.shownScore = 42;
    frameRefreshChanged();
    draw();
    EXPECT_TRUE(scoreDigit(0, 0, false));
    // …and one that differs is drawn at once, every time it changes.
    for (int32_t s = 43; s < 46; ++s) {
        player.score = s;
        frameRefreshChanged();
        draw();
        EXPECT_TRUE(scoreDigit(0, s % 10, s & 1)) << s;
        EXPECT_EQ(player.shownScore, s);
    }
}

TEST_F(StatusFrame, PickupNumbersTurnIntoFourFlyersThatFade) {
    cameraX = cameraY = 0;
    pickupNumber(100 << 16, 200 << 16, 1, 1000);
    for (int i = 0; i < 40; ++i) frameEffectsUpdate();
    int flyers = 0;
    for (ObjectNode* n = frameEffects.first(); n; n = n->next) {
        const FrameEffect& e = *listPayload<FrameEffect>(n);
        EXPECT_EQ(e.kind, 1);
        EXPECT_EQ(e.value, 250);
        ++flyers;
    }
    EXPECT_EQ(flyers, 4);
    // Drawing a flyer takes four random numbers; fading ends it.
    gameRandomSeed(7);
    frameEffectsDraw(screen.data(), 640);
    GameRandomState after = gameRandom;
    gameRandomSeed(7);
    for (int i = 0; i < 16; ++i) gameRandomNext();
    EXPECT_EQ(after.x, gameRandom.x);
    EXPECT_EQ(after.w, gameRandom.w);
    for (int i = 0; i < 200; ++i) frameEffectsUpdate();
    EXPECT_EQ(frameEffects.first(), nullptr);
    // Gauge sparks fall off the bottom of the screen.
    gaugeBurst(300 << 16);
    for (int i = 0; i < 200; ++i) frameEffectsUpdate();
    EXPECT_EQ(frameEffects.first(), nullptr);
}

// The effect sheet must hold the widest cut the frame effects draw, the odd gauge spark of style
// 3 (x 136 … 151), and the style-3 digits (rows 32 … 39); a narrower sheet is refused.
TEST(StatusFrameSheet, EffectSheetHoldsEveryCutOrIsRefused) {
    struct Case {
        int w, h, result;
    } cases[] = {{152, 40, 0}, {151, 40, 1}, {152, 39, 1}, {160, 40, 0}};
    for (const Case& c : cases) {
        const std::vector<Rgba> pixels((size_t)c.w * c.h, Rgba{90, 60, 30, 255});
        const Bytes packed = archive_fixture::literalFile(
            archiveImageBuild({{"2/action/flame/flameeffect.gif", makeBmp(c.w, c.h, pixels)}}), 0xA5);
        Archive sheetOnly;
        ASSERT_EQ(archiveOpenBytes(&sheetOnly, packed.data(), packed.size()), 0);
        std::swap(sheetOnly, gameArchive);
        const int result = frameEffectsLoad();
        frameEffectsRelease();
        std::swap(sheetOnly, gameArchive);
        archiveClose(&sheetOnly);
        EXPECT_EQ(result, c.result) << c.w << "x" << c.h;
    }
}
