// Bullet drawing: the size-class table of the sheet, and the turned sprites kept ready at every
// angle giving exactly the pixels of a rotation per frame, at the screen edges too.
#include <gtest/gtest.h>

#include <vector>

#include "combat/bullet_sprites.h"
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "tests/combat/bullet_fixture.h"

using namespace bullettest;

namespace {

TEST(BulletSheet, SizeClassPositions) {
    struct Case {
        int32_t c, k, sx, sy, w, h, mode;
    } const cases[] = {
        {0, 0, 896, 640, 8, 8, BulletUpright},       {2, 7, 952, 656, 8, 8, BulletUpright},
        {3, 1, 784, 640, 16, 16, BulletUpright},     {14, 7, 736, 800, 32, 32, BulletUpright},
        {15, 2, 128, 640, 64, 64, BulletUpright},    {21, 3, 384, 512, 128, 128, BulletUpright},
        {22, 7, 1792, 0, 256, 256, BulletUpright},   {23, 0, 1920, 384, 8, 8, BulletTurned},
        {38, 7, 1904, 528, 16, 16, BulletTurned},    {52, 7, 1760, 800, 32, 32, BulletTurned},
        {57, 7, 1472, 640, 64, 64, BulletTurned},    {58, 7, 1920, 256, 128, 128, BulletTurned},
        {59, 7, 2016, 800, 32, 32, BulletTurnedAdd}, {60, 7, 1904, 832, 16, 16, BulletTurnedAdd},
        {61, 7, 1792, 876, 128, 4, BulletTurned},    {62, 7, 1920, 876, 64, 4, BulletTurnedAdd},
        {63, 7, 2040, 848, 8, 8, BulletTurnedAdd},
    };
    for (const Case& c : cases) {
        BulletSprite s;
        ASSERT_TRUE(bulletSprite(c.c, c.k, &s)) << c.c;
        EXPECT_EQ(s.sx, c.sx) << c.c;
        EXPECT_EQ(s.sy, c.sy) << c.c;
        EXPECT_EQ(s.w, c.w) << c.c;
        EXPECT_EQ(s.h, c.h) << c.c;
        EXPECT_EQ(s.mode, c.mode) << c.c;
    }
    BulletSprite s;
    EXPECT_FALSE(bulletSprite(64, 0, &s));
    EXPECT_FALSE(bulletSprite(-1, 0, &s));
    EXPECT_FALSE(bulletSprite(28, INT32_MAX, &s)); // a damaged script's colour
    EXPECT_FALSE(bulletSprite(61, INT32_MIN, &s));
    EXPECT_EQ(bulletRadius(22), 60);
    EXPECT_EQ(bulletRadius(58), 34);
    EXPECT_EQ(bulletRadius(63), 2);
}

// An asymmetric pattern, so every turn and mirror shows; in the classes drawn, each sprite keeps
// only an off-centre part of its cell (so the kept boxes are trimmed unevenly), and colour 7 is
// left wholly transparent.
const int32_t turnedClasses[] = {3, 23, 30, 46, 58, 59, 60, 61, 62, 63};

void fillTurnedSheet(Surface* sheet) {
    for (int y = 0; y < 896; y++)
        for (int x = 0; x < 2048; x++)
            sheet->pixels[y * sheet->pitch + x] = ((x * 7 + y * 3) % 11 == 0) ? 0 : (uint16_t)(x * 13 + y * 29 + 1);
    for (int32_t c : turnedClasses)
        for (int32_t k = 0; k < 8; k++) {
            BulletSprite s;
            ASSERT_TRUE(bulletSprite(c, k, &s));
            for (int y = 0; y < s.h; y++)
                for (int x = 0; x < s.w; x++)
                    if (k == 7 || x < s.w / 4 || y >= (s.h * 2 + 2) / 3)
                        sheet->pixels[(s.sy + y) * sheet->pitch + s.sx + x] = 0;
        }
}

// Draws each class at each spot at a few angles through drawBullets and through a rotation, twice
// (once making the kept sprites, once drawing from them), and compares the screens.
void compareWithRotation(const Surface* sheet, const char* what) {
    std::vector<uint16_t> cached(640 * 480, 0x1234), direct(640 * 480, 0x1234);
    // The middle, every edge and corner, half off each side, and the right edge at each of the
    // four column phases (the copies work in groups of four).
    const int32_t spots[][2] = {{320, 240}, {2, 100},  {637, 300}, {300, 478}, {-20, -10}, {630, 5},
                                {638, 200}, {639, 33}, {641, 90},  {-3, 470},  {200, -2},  {420, 483}};
    for (int pass = 0; pass < 2; pass++) {
        int32_t angle = 0;
        for (int32_t c : turnedClasses)
            for (const auto& spot : spots)
                for (int turn = 0; turn < 3; turn++, angle += 37) {
                    bulletsReset();
                    Bullet* b = addBullet(viewX + spot[0], viewY + spot[1], 0, 0, c);
                    b->colour = (angle / 37) % 8;
                    b->drawAngle = angle;
                    drawBullets(cached.data(), 640);
                    BulletSprite s;
                    ASSERT_TRUE(bulletSprite(c, b->colour, &s));
                    drawBulletSprite(direct.data(), 640, sheet->pixels, sheet->pitch, s, spot[0], spot[1], angle);
                }
    }
    EXPECT_TRUE(cached == direct) << what;
}

// The kept sprites give exactly the pixels of a rotation every frame: with room for all of them,
// with room for a few (the rest turned each time) and with none, and inside a narrowed clip
// rectangle; the memory kept never passes the limit.
TEST(BulletDraw, TurnedSpritesMatchARotationEveryFrame) {
    BulletStage stage;
    Surface* sheet = nullptr;
    ASSERT_EQ(surfaceCreate(&sheet, 2048, 896), 0);
    fillTurnedSheet(sheet);
    Surface* saved = bulletImage;
    bulletImage = sheet;
    struct Case {
        const char* what;
        size_t limit;
        int32_t left, top, right, bottom;
    } const cases[] = {
        {"room for all", 0, 0, 0, 640, 480},
        {"room for one chunk", 512u << 10, 0, 0, 640, 480},
        {"no room", 1, 0, 0, 640, 480},
        {"narrowed clip", 0, 7, 5, 601, 470},
    };
    for (const Case& c : cases) {
        bulletDrawCacheLimit(c.limit);
        setClipRect(c.right, c.bottom);
        clipLeft = c.left, clipTop = c.top;
        compareWithRotation(sheet, c.what);
        EXPECT_LE(bulletDrawCacheBytes(), c.limit == 0 ? size_t{48} << 20 : c.limit) << c.what;
        if (c.limit != 1) {
            EXPECT_GT(bulletDrawCacheBytes(), 0u) << c.what;
        }
    }
    setClipRect(640, 480);
    bulletDrawCacheLimit(0);
    EXPECT_EQ(bulletDrawCacheBytes(), 0u);
    bulletImage = saved;
    surfaceRelease(&sheet);
}

} // namespace

namespace {

// Every pattern through a long phase with its bullets moving, bursting on a wall and being drawn
// now and then: nothing may read or write outside the pool, the sheets or the screen.
TEST(BulletDraw, EveryPatternRunsAndDrawsCleanly) {
    BulletStage stage;
    stage.solidColumn((viewX + 600) / 64);
    setClipRect(640, 480);
    Surface* sheet = nullptr;
    Surface* effects = nullptr;
    ASSERT_EQ(surfaceCreate(&sheet, 2048, 896), 0);
    ASSERT_EQ(surfaceCreate(&effects, 512, 256), 0);
    for (int i = 0; i < 2048 * 896; i += 3) sheet->pixels[i] = 0x7BEF;
    for (int i = 0; i < 512 * 256; i += 3) effects->pixels[i] = 0x7BEF;
    Surface *savedSheet = bulletImage, *savedEffects = bulletEffectImage;
    bulletImage = sheet;
    bulletEffectImage = effects;
    std::vector<uint16_t> screen(640 * 480);
    for (int32_t k = 0; k < 128; k++) {
        bulletsReset();
        player.reflectTimer = 0;
        player.state = k % 2 ? (uint32_t)Jump1 : 0;
        Enemy e = shooter(k, viewX + 400, viewY + 150, 1 + k % 9, k % 64, k % 8);
        for (int f = 0; f < 400; f++) {
            if (f % 70 == 20) player.reflectTimer = 40;
            else if (player.reflectTimer > 0) player.reflectTimer--;
            shotFrame(&e);
            updateBullets();
            updateBulletEffects();
            if (f % 50 == 0) {
                drawBulletEffects(screen.data(), 640);
                drawBullets(screen.data(), 640);
            }
        }
        EXPECT_LE(bulletCount, BulletLimit) << "pattern " << k;
    }
    bulletDrawCacheFree();
    bulletImage = savedSheet;
    bulletEffectImage = savedEffects;
    surfaceRelease(&sheet);
    surfaceRelease(&effects);
}

} // namespace
