// The screen overlays: their life, and what each kind does to the back buffer.
#include "stage/screen_overlays.h"

#include "scene_fixture.h"

#include <vector>

namespace {

// Each test draws on a back buffer that starts as a known pattern, so a pixel's value shows which
// source pixel it came from. SetUp also fixes the GameRandom seed, and the tests call it again
// midway when they need an undamaged pattern.
class Overlays : public PatternedScreen {
  protected:
    void SetUp() override {
        PatternedScreen::SetUp();
        ASSERT_EQ(surfaceCreate(&overlayScratch, 640, 480), 0);
        gameRandomSeed(1234);
    }
    void TearDown() override {
        screenOverlaysClear();
        surfaceRelease(&overlayScratch);
        PatternedScreen::TearDown();
    }
    // Draws one overlay alone and returns how many GameRandom values it took.
    int drawOnly(int32_t kind, int32_t x, int32_t y, int32_t c, int32_t d, uint32_t amount, uint16_t colour) {
        // Clearing first leaves the new overlay alone in the list. Nothing here restores the
        // pixels, so successive calls draw over each other's results unless SetUp runs between
        // them.
        screenOverlaysClear();
        addScreenOverlay(kind, 1, x, y, c, d, amount, colour);
        // Taken after the overlay is added, so only values used by the drawing itself are counted.
        GameRandomState before = gameRandom;
        drawScreenOverlays(bits, pitch);
        return drawsBetween(before, gameRandom);
    }
    // Compares the whole screen with the pattern, so the count covers everything drawn since the
    // last SetUp, not just the latest overlay.
    int changedPixels() const {
        int n = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                n += at(x, y) != pattern(x, y);
        return n;
    }
};

TEST_F(Overlays, TimedOnesAgeAwayAndPermanentOnesStay) {
    addScreenOverlay(OverlayFill, 3, 0, 0, 7, 7, 0, 0xF800);
    addScreenOverlay(OverlayFill, -1, 0, 0, 7, 7, 0, 0x07E0);
    addScreenOverlay(OverlayFill, 1, 0, 0, 7, 7, 0, 0x001F);
    addScreenOverlay(16, 5, 0, 0, 7, 7, 0, 0); // no such kind: refused
    auto count = [] {
        int n = 0;
        for (ObjectNode* node = overlayList.first(); node; node = node->next)
            n++;
        return n;
    };
    EXPECT_EQ(count(), 3);
    ageScreenOverlays();
    EXPECT_EQ(count(), 2); // the one-frame overlay is gone
    ageScreenOverlays();
    EXPECT_EQ(count(), 2);
    ageScreenOverlays();
    EXPECT_EQ(count(), 1); // the three-frame one after its third ageing
    // A permanent overlay must hold at -1 rather than count further down.
    for (int i = 0; i < 100; i++)
        ageScreenOverlays();
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(listPayload<ScreenOverlay>(overlayList.first())->framesLeft, -1);
}

TEST_F(Overlays, FillsBlendsAndTintsStayInsideTheirRectangle) {
    // The fill's corners are inclusive: columns 8 to 23 and rows 8 to 15 change, while column 24
    // and row 16 keep the pattern.
    EXPECT_EQ(drawOnly(OverlayFill, 8, 8, 23, 15, 0, 0xF800), 0);
    EXPECT_EQ(at(8, 8), 0xF800);
    EXPECT_EQ(at(23, 15), 0xF800);
    EXPECT_EQ(at(24, 8), pattern(24, 8));
    EXPECT_EQ(at(8, 16), pattern(8, 16));

    // An amount of 0x10000 is full strength, so the colour replaces the pixel outright.
    drawOnly(OverlayBlend, 96, 96, 111, 111, 0x10000, 0x001F);
    EXPECT_EQ(at(100, 100), 0x001F);
    drawOnly(OverlayBlend, 200, 200, 215, 215, 0x8000, 0x0000); // half way to black
    for (int x = 200; x < 216; x++)
        EXPECT_LE(at(x, 204) >> 11, (pattern(x, 204) >> 11) / 2 + 1) << x;
    EXPECT_EQ(at(216, 204), pattern(216, 204));

    // Kinds 3 to 6 take a width and height and turn the rectangle grey in place.
    drawOnly(OverlayGrey, 300, 40, 16, 8, 0, 0);
    for (int x = 300; x < 316; x++) {
        uint16_t p = at(x, 43);
        EXPECT_EQ(p >> 11, p & 31) << x;
        // Green has six bits against five for red and blue, so a grey with red and blue 10 has
        // green 20.
        EXPECT_EQ((p >> 5) & 63, 2 * (p & 31)) << x;
    }
    EXPECT_EQ(at(316, 43), pattern(316, 43));
    drawOnly(OverlayGreyRed, 320, 40, 16, 8, 0, 0);
    EXPECT_GT(at(321, 41) >> 11, at(321, 41) & 31);

    // The amount is the block size here: the first 8×8 block must be one colour.
    drawOnly(OverlayMosaic, 400, 300, 431, 331, 8, 0);
    for (int y = 300; y < 308; y++)
        for (int x = 400; x < 408; x++)
            EXPECT_EQ(at(x, y), at(400, 300));
}

TEST_F(Overlays, TheNoiseDrawsFromTheLibraryAndThePictureKindDrawsNothing) {
    // The noise changes pixels yet must leave the GameRandom sequence where it stood.
    EXPECT_EQ(drawOnly(OverlayNoise, 0, 0, 63, 63, 255, 0xFFFF), 0);
    EXPECT_GT(changedPixels(), 0);
    SetUp(); // a fresh pattern
    EXPECT_EQ(drawOnly(OverlayPicture, 0, 0, 640, 480, 0x10000, 0xFFFF), 0);
    EXPECT_EQ(changedPixels(), 0);
}

TEST_F(Overlays, LinesAndShakesTakeTheirDrawsFromGameRandom) {
    GameRandomState start = gameRandom;
    // Peeks at the value the overlay will draw first, then puts the state back. If its low seven
    // bits are 5, the overlay takes 6 values: the count and one for each of the 5.
    int n = gameRandomNext() & 127;
    gameRandom = start;
    EXPECT_EQ(drawOnly(OverlayVerticalLines, 0, 0, 0, 0, 0, 0xFFE0), 1 + n);
    GameRandomState second = gameRandom;
    int m = gameRandomNext() & 127;
    gameRandom = second;
    EXPECT_EQ(drawOnly(OverlayHorizontalLines, 0, 0, 0, 0, 0, 0xFFE0), 1 + m);

    // A shake of reach 0 still draws four values and leaves the picture where it was.
    SetUp();
    EXPECT_EQ(drawOnly(OverlayShake, 0, 0, 0, 0, 0, 0), 4);
    EXPECT_EQ(changedPixels(), 0);
    GameRandomState before = gameRandom;
    // Reach 8 gives values 0 to 8, taken in the order a, b, e, f. With a = 7 and b = 2, dx is 5
    // and the pixel at column 320 comes from column 315.
    int a = gameRandomNext() % 9, b = gameRandomNext() % 9, e = gameRandomNext() % 9,
        f = gameRandomNext() % 9;
    gameRandom = before;
    EXPECT_EQ(drawOnly(OverlayShake, 0, 0, 0, 0, 8, 0), 4);
    int dx = a - b, dy = e - f;
    EXPECT_EQ(at(320, 240), pattern(320 - dx, 240 - dy));
}

TEST_F(Overlays, TheWholeScreenKindsCopyThroughTheScratchPicture) {
    drawOnly(OverlayFlip, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(at(10, 0), pattern(10, 479));
    EXPECT_EQ(at(10, 479), pattern(10, 0));
    SetUp();
    drawOnly(OverlayMirror, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(at(0, 7), pattern(639, 7));
    SetUp();
    // The screen is halved into a 320×240 rectangle at (160, 120), with black outside it; two
    // pixels in from its corner shows source pixel (4, 4).
    drawOnly(OverlayShrink, 160, 120, 320, 240, 0, 0);
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(at(160, 120), pattern(0, 0));
    EXPECT_EQ(at(162, 122), pattern(4, 4));
    SetUp();
    // The reverse: a 320×240 source is doubled, so screen pixel (2, 2) lies one source pixel in
    // from (100, 50).
    drawOnly(OverlayZoom, 100, 50, 320, 240, 0, 0);
    EXPECT_EQ(at(0, 0), pattern(100, 50));
    EXPECT_EQ(at(2, 2), pattern(101, 51));
}

TEST_F(Overlays, AZoomReadsOnlyWhatLiesOnTheScreen) {
    // Hanging off the bottom right, only its on-screen 40×40 is read and fills the screen.
    drawOnly(OverlayZoom, 600, 440, 80, 80, 0, 0);
    EXPECT_EQ(at(0, 0), pattern(600, 440));
    EXPECT_EQ(at(639, 479), pattern(639, 479));
    // Each source pixel covers 16×12 on the screen: 330 / 16 and 250 / 12 both round down to 20,
    // giving (620, 460).
    EXPECT_EQ(at(330, 250), pattern(620, 460));
    SetUp();
    // Clipping at the top left also leaves 40×40, now starting at (0, 0), so the last screen pixel
    // reads (39, 39).
    drawOnly(OverlayZoom, -40, -20, 80, 60, 0, 0);
    EXPECT_EQ(at(0, 0), pattern(0, 0));
    EXPECT_EQ(at(639, 479), pattern(39, 39));
    SetUp();
    EXPECT_EQ(drawOnly(OverlayZoom, 640, 0, 80, 80, 0, 0), 0); // wholly off the screen
    EXPECT_EQ(changedPixels(), 0);
}

} // namespace
