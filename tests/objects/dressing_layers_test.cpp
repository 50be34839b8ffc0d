// The back and front layers drawn from small numbered pictures: where each screen pixel comes
// from for the repeating, plain and full layers, the scroll states, and that a picture smaller
// than a layer reads is never read past its end.
#include <gtest/gtest.h>

#include "graphics/blit_fill.h"
#include "graphics/surface.h"
#include "shell/sine.h"
#include "tests/objects/dressing_fixture.h"

namespace {

// Every pixel names its column (plus one, so nothing is transparent) and, in the top bits, its
// row modulo 32.
uint16_t numbered(int x, int y) {
    return (uint16_t)(((y & 31) << 11) | (x + 1));
}

void makeNumbered(Surface** picture, int w, int h) {
    surfaceCreate(picture, w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            (*picture)->pixels[y * (*picture)->pitch + x] = numbered(x, y);
}

struct Screen {
    Screen() {
        surfaceCreate(&surface, 640, 480);
        fillRect(surface->pixels, surface->pitch, 0, 0, 640, 480, 0x1234);
    }
    ~Screen() { surfaceRelease(&surface); }
    uint16_t at(int x, int y) const { return surface->pixels[y * surface->pitch + x]; }
    Surface* surface = nullptr;
};

TEST(BackLayers, RepeatingPlainAndFullLayersReadTheRightPixels) {
    struct Case {
        int32_t stage, picW, picH, camX, camY;
        uint32_t flags;
        int sx0, sy0; // source of screen pixel (0, 0)
        int wrap;     // the picture repeats every `wrap` columns (0: it does not)
    };
    const Case cases[] = {
        {3, 640, 480, 100 << 7, 0, 0, 100, 0, 640},             // wrap 640 at camera x / 128
        {1, 1280, 768, 1280 * 3 + 1000, 37, 0, 1000, 37, 1280}, // wrap 1280 from the camera's row
        {1, 1280, 768, -300, 5, 0, 980, 5, 1280},               // a negative camera gets 1280 once
        {2, 1280, 768, 3200, 64, 0, 100, 64, 0},                // plain from (camera x / 32, camera y)
        {8, 640, 960, 0, 0, 0, 0, 0, 0},                        // full, rows 0 …
        {8, 640, 960, 0, 0, 1, 0, 480, 0},                      // … or 480 while flag bit 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        DressingStage stage(c.stage, DifficultyNormal);
        makeNumbered(&backPicture, c.picW, c.picH);
        cameraX = c.camX;
        cameraY = c.camY;
        stageEventFlags = c.flags;
        backLayerUpdate();
        Screen screen;
        backLayerDraw(screen.surface->pixels, screen.surface->pitch);
        for (int x : {0, 1, 279, 280, 539, 540, 636}) {
            int sx = c.wrap ? (c.sx0 + x) % c.wrap : c.sx0 + x;
            EXPECT_EQ(screen.at(x, 0), numbered(sx, c.sy0)) << "column " << x;
            EXPECT_EQ(screen.at(x, 479), numbered(sx, c.sy0 + 479)) << "column " << x;
        }
    }
}

TEST(BackLayers, ASmallPictureIsNeverReadPastItsEnd) {
    DressingStage stage(1, DifficultyNormal);
    makeNumbered(&backPicture, 1280, 480); // the layer would read 480 rows from row 200
    cameraX = 1100;
    cameraY = 200;
    backLayerUpdate();
    Screen screen;
    backLayerDraw(screen.surface->pixels, screen.surface->pitch);
    EXPECT_EQ(screen.at(0, 0), numbered(1100, 200));
    EXPECT_EQ(screen.at(200, 279), numbered(20, 479));
    EXPECT_EQ(screen.at(0, 280), 0x1234); // below the picture's last row: untouched
    EXPECT_EQ(screen.at(639, 479), 0x1234);
}

TEST(BackLayers, ExtraStageScrollsOnlyWhileItsGateIsOpen) {
    DressingStage stage(0, DifficultyImpossible);
    LayerState* s = listPayload<LayerState>(backLayerList.first());
    for (int i = 0; i < 100; i++)
        backLayerUpdate();
    EXPECT_EQ(s->x, 0);
    stageEventFlags = 1;
    for (int i = 0; i < 213; i++)
        backLayerUpdate();
    EXPECT_EQ(s->x >> 16, 639);
    backLayerUpdate();
    EXPECT_EQ(s->x >> 16, 2); // past 640: back by 640
}

TEST(BackLayers, FrostglassLayersRunNewestFirstWithTheirOwnScrolls) {
    sinTableBuild();
    DressingStage stage(7, DifficultyNormal);
    cameraX = 1280 * 16 + 320; // kind 1 reads x / 16, kind 2 x / 4
    cameraY = 11000;
    backLayerUpdate();
    int kinds[3], i = 0;
    for (ObjectNode* n = backLayerList.first(); n; n = n->next)
        kinds[i++] = listPayload<LayerState>(n)->kind;
    ASSERT_EQ(i, 3);
    EXPECT_EQ(kinds[0], 2);
    EXPECT_EQ(kinds[2], 0);
    const LayerState* k2 = listPayload<LayerState>(backLayerList.first());
    const LayerState* k1 = listPayload<LayerState>(backLayerList.first()->next);
    const LayerState* k0 = listPayload<LayerState>(backLayerList.first()->next->next);
    EXPECT_EQ(k0->x, (sinTable[129] >> 2) + 45056);
    EXPECT_EQ(k1->x, 20);
    EXPECT_EQ(k1->y, 11000 >> 6);
    EXPECT_EQ(k2->x, (cameraX >> 2) - 1280 * 4);
    EXPECT_EQ(k2->y, 480); // capped
}

TEST(FrontLayers, EmberSmokeDriftsAndWraps) {
    DressingStage stage(4, DifficultyNormal);
    const LayerState* s = listPayload<LayerState>(frontLayerList.first());
    int frames = 0;
    for (int32_t last = -1; s->x > last && frames < 2000; frames++) {
        last = s->x;
        frontLayerUpdate();
    }
    // 0x6666 a frame passes 640 pixels on the 1601st frame and comes back by 640.
    EXPECT_EQ(frames, 1601);
    EXPECT_EQ(s->x, 1601 * 0x6666 - (640 << 16));
}

TEST(FrontLayers, AqueductMotesRiseEvery256FramesAndSway) {
    DressingStage stage(5, DifficultyNormal);
    cameraX = 1000;
    cameraY = 500;
    GameRandomState start = gameRandom;
    int32_t r1 = gameRandomNext(), r2 = gameRandomNext();
    gameRandom = start;
    for (int i = 0; i < 255; i++)
        frontLayerUpdate();
    EXPECT_EQ(frontLayerList.first(), nullptr);
    frontLayerUpdate();
    ASSERT_NE(frontLayerList.first(), nullptr);
    const RisingSprite* m = listPayload<RisingSprite>(frontLayerList.first());
    int32_t vx = (int32_t)((r2 / 32768.0 * 3.0 - 1.5) * 65536.0);
    EXPECT_EQ(m->x, ((1000 + (r1 & 1023)) << 16) + vx);
    EXPECT_EQ(m->y, (980 << 16) - 0x18000);
    for (int i = 0; i < 31; i++)
        frontLayerUpdate();
    EXPECT_EQ(m->vx, -vx); // turned at age 32
    // It climbs 1.5 pixels a frame and goes once it is more than 256 pixels above the view: at
    // age 491, on frame 746; the second came on frame 512.
    auto count = [] {
        int n = 0;
        for (ObjectNode* node = frontLayerList.first(); node; node = node->next)
            n++;
        return n;
    };
    for (int frame = 288; frame < 746; frame++)
        frontLayerUpdate();
    EXPECT_EQ(count(), 2);
    frontLayerUpdate();
    EXPECT_EQ(count(), 1);
}

} // namespace
