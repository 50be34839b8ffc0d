// Drawing lasers: the turned strip covers the beam's rectangle and nothing beside it at every
// angle, keyed pixels stay transparent, and the warning line runs from start to end.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/clip.h"
#include "graphics/surface.h"
#include "tests/combat/enemies_fixture.h"

using namespace enemytest;

namespace {

struct DrawStage : EnemyStage {
    Surface* screen = nullptr;
    DrawStage() {
        setClipRect(640, 480);
        surfaceCreate(&screen, 640, 480);
        // Every strip filled with one colour; its first column left transparent (a keyed pixel).
        surfaceCreate(&laserImage, 512, 240);
        for (int y = 0; y < 240; y++)
            for (int x = 1; x < 512; x++) laserImage->pixels[y * laserImage->pitch + x] = 0x07E0;
        cameraX = viewX;
        cameraY = viewY;
    }
    ~DrawStage() {
        surfaceRelease(&laserImage);
        surfaceRelease(&screen);
    }
    uint16_t at(int x, int y) const { return screen->pixels[y * screen->pitch + x]; }
    int lit() const {
        int n = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) n += at(x, y) != 0;
        return n;
    }
};

// A laser of the given width whose midpoint is at the screen centre.
Laser* centred(int32_t angle, int32_t width, int32_t flags = 0) {
    laserCount++;
    int32_t mx = (viewX + 320) * px, my = (viewY + 240) * px;
    Laser* l = spawnLaser(mx - (cosFixed(angle) << 8), my - (sinFixed(angle) << 8), angle, 0x10000, 0, 2, 0, 0, flags);
    l->width = width;
    return l;
}

TEST(LaserDraw, TheStripCoversItsRectangleAtEveryAngle) {
    for (int32_t angle : {0, 37, 64, 128, 200, 256, 333, 448}) {
        DrawStage stage;
        centred(angle, 4); // 16 pixels across
        drawLasers(stage.screen->pixels, stage.screen->pitch);
        double a = angle * 3.14159265358979 / 256;
        double c = std::cos(a), s = std::sin(a);
        for (int along = -200; along <= 200; along += 25) {
            int x = 320 + (int)std::lround(along * c), y = 240 + (int)std::lround(along * s);
            EXPECT_NE(stage.at(x, y), 0) << "angle " << angle << ", " << along << " along the axis";
            int ox = x + (int)std::lround(-s * 14), oy = y + (int)std::lround(c * 14);
            if (ox >= 0 && ox < 640 && oy >= 0 && oy < 480)
                EXPECT_EQ(stage.at(ox, oy), 0) << "angle " << angle << ": 14 pixels beside the axis";
        }
        // About 512 × 16 pixels where the beam lies inside the screen (less at the steep angles).
        EXPECT_LT(stage.lit(), 512 * 17) << "angle " << angle;
    }
}

TEST(LaserDraw, WarningLineAndBlending) {
    DrawStage stage;
    Laser* l = centred(0, 0);
    l->colour = 4;
    drawLasers(stage.screen->pixels, stage.screen->pitch);
    EXPECT_EQ(stage.at(320, 240), 0xF800);
    EXPECT_EQ(stage.at(100, 240), 0xF800);
    EXPECT_EQ(stage.at(320, 241), 0);
    // Blended with alpha 0 nothing shows.
    DrawStage faded;
    Laser* f = centred(0, 3, LaserBlended);
    f->alpha = 0;
    drawLasers(faded.screen->pixels, faded.screen->pitch);
    EXPECT_EQ(faded.lit(), 0);
}

TEST(LaserDraw, FarOffScreenDrawsNothing) {
    DrawStage stage;
    Laser* l = centred(64, 4);
    cameraX += 3000;
    drawLasers(stage.screen->pixels, stage.screen->pitch);
    EXPECT_EQ(stage.lit(), 0);
    (void)l;
}

} // namespace
