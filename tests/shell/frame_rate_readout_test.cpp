// The frame-rate readout: its colour by the rate, the label and the digits from the system font.
#include "graphics/picture.h"
#include "graphics/surface.h"
#include "platform/headless/headless.h"
#include "resources/archive.h"
#include "shell/game_init.h"
#include "shell/pacing.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr uint16_t backdrop = 0x1234; // what the scene drew under the readout

class FrameRateReadout : public ::testing::Test {
  protected:
    Archive archive;
    void SetUp() override {
        headlessConfigure(HeadlessConfig());
        pacingReset();
        ASSERT_EQ(archiveOpen(&archive, VANTOR_DATA_ROOT "/data/1.bzo"), 0);
        ASSERT_EQ(archiveLoad(&archive, "1/systemfont.ehf"), 0);
        ASSERT_EQ(surfaceFromImage(&systemFont, archive.lastData, archive.lastSize), 0);
        ASSERT_EQ(surfaceCreate(&backBuffer, 640, 480), 0);
    }
    void TearDown() override {
        surfaceRelease(&backBuffer);
        surfaceRelease(&systemFont);
        archiveClose(&archive);
    }
    // Draws the readout over the backdrop with `rate` as the last completed second's count.
    void drawWithRate(uint32_t rate) {
        for (int i = 0; i < backBuffer->pitch * 480; i++)
            backBuffer->pixels[i] = backdrop;
        fpsValue = rate;
        fpsTime = 0x7FFFFFFF; // the running second never completes during the draw
        drawFrameRate();
    }
    // Number of pixels of the w×h area at (x, y) that differ from the font cell at (fx, fy)
    // drawn in `colour` over the backdrop.
    int mismatches(int x, int y, int w, int h, int fx, int fy, uint16_t colour) const {
        int wrong = 0;
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                uint16_t glyph = systemFont->pixels[(fy + j) * systemFont->pitch + fx + i];
                uint16_t want = glyph != 0 ? colour : backdrop;
                wrong += backBuffer->pixels[(y + j) * backBuffer->pitch + x + i] != want;
            }
        return wrong;
    }
    int lit(int fx, int fy, int w, int h) const {
        int count = 0;
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++)
                count += systemFont->pixels[(fy + j) * systemFont->pitch + fx + i] != 0;
        return count;
    }
};

TEST_F(FrameRateReadout, ColourFollowsTheRateAndTheDigitsSpellIt) {
    // The digits sit in the font's second row of 8×16 cells, '0' first.
    for (int d = 0; d < 10; d++)
        ASSERT_GT(lit(8 * d, 16, 8, 16), 0) << d;
    ASSERT_GT(lit(0, 96, 32, 16), 0);
    struct Case {
        uint32_t rate;
        uint16_t colour;
    } cases[] = {{0, 0xF800},  {39, 0xF800}, {40, 0xFFE0}, {58, 0xFFE0},
                 {59, 0x001F}, {60, 0x001F}, {127, 0x001F}};
    for (const Case& c : cases) {
        drawWithRate(c.rate);
        std::string digits = std::to_string(c.rate);
        EXPECT_EQ(mismatches(0, 464, 32, 16, 0, 96, c.colour), 0) << "label at " << c.rate;
        for (size_t k = 0; k < digits.size(); k++) {
            int d = digits[k] - '0';
            EXPECT_EQ(mismatches(32 + 8 * (int)k, 464, 8, 16, 8 * d, 16, c.colour), 0)
                << "digit " << k << " of " << c.rate;
        }
        // Nothing after the last digit, nothing above the readout.
        int end = 32 + 8 * (int)digits.size();
        for (int y = 448; y < 480; y++)
            for (int x = y < 464 ? 0 : end; x < 64; x++)
                EXPECT_EQ(backBuffer->pixels[y * backBuffer->pitch + x], backdrop)
                    << x << ", " << y << " at " << c.rate;
    }
}

} // namespace
