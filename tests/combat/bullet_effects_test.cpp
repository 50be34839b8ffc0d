// Bullet effects: how long each kind lives, what a vanishing bullet leaves, and the random draws.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/clip.h"
#include "graphics/surface.h"
#include "tests/combat/bullet_fixture.h"

using namespace bullettest;

namespace {

int32_t updatesUntilGone(int32_t kind, int32_t a, int32_t b) {
    bulletsReset();
    bulletEffectRoom();
    addBulletEffect(kind, viewX * px, viewY * px, a, b);
    int32_t n = 0;
    while (bulletEffectCount > 0 && n < 1000) {
        updateBulletEffects();
        n++;
    }
    return n;
}

TEST(BulletEffects, EachKindEndsOnItsStatedUpdate) {
    BulletStage stage;
    // a, b as the creators pass them: a colour, or a size class and a colour.
    struct Case {
        int32_t kind, a, b, updates;
    } const cases[] = {{BulletEffectFlash, 1, 0, 31},    {BulletEffectRing, 2, 0, 16},     {BulletEffectSpark, 2, 0, 21},
                       {BulletEffectGather, 21, 2, 45},  {BulletEffectPulse, 0, 0, 16},    {BulletEffectFragment, 2, 0, 31},
                       {BulletEffectBloom, 2, 0, 11},    {BulletEffectShrink, 10, 2, 21},  {BulletEffectGlint, 2, 0, 41}};
    for (const Case& c : cases) EXPECT_EQ(updatesUntilGone(c.kind, c.a, c.b), c.updates) << "kind " << c.kind;
    // Debris lives b + 1 updates, b = (r & 63) + 30 from its third creation draw.
    gameRandomSeed(5);
    GameRandomState saved = gameRandom;
    gameRandomNext();
    gameRandomNext();
    int32_t b = (gameRandomNext() & 63) + 30;
    gameRandom = saved;
    EXPECT_EQ(updatesUntilGone(BulletEffectDebris, 1, 0), b + 1);
}

TEST(BulletEffects, TheEffectPoolRefusesThe1025th) {
    BulletStage stage;
    for (int i = 0; i < 1024; i++) ASSERT_EQ(bulletEffectRoom(), 1);
    EXPECT_EQ(bulletEffectRoom(), 0);
    EXPECT_EQ(bulletEffectCount, 1024);
}

// What burstBullet leaves and how many numbers it draws, by size class and burst style.
TEST(BulletEffects, BurstsBySizeAndStyle) {
    BulletStage stage;
    struct Case {
        int32_t sizeClass, burst;
        int32_t effects, draws;
    } const cases[] = {
        {3, 0, 4 + 16 + 1, 4 * 2 + 16 * 4},  // fragments, glints, shrink
        {3, 9, 4 + 1 + 1, 4 * 2},            // fragments, bloom, shrink
        {15, 9, 16 + 1 + 1, 16 * (4 + 3)},   // debris, bloom, shrink
        {53, 0, 16 + 16, 16 * 7 + 16 * 4},   // debris, glints; turned classes do not shrink
        {30, 9, 4 + 1, 4 * 2},
    };
    for (const Case& c : cases) {
        bulletsReset();
        gameRandomSeed(9);
        burstBullet(viewX * px, viewY * px, c.burst, c.sizeClass, 2);
        EXPECT_EQ(bulletEffectCount, c.effects) << c.sizeClass << "/" << c.burst;
        GameRandomState after = gameRandom;
        gameRandomSeed(9);
        for (int i = 0; i < c.draws; i++) gameRandomNext();
        EXPECT_EQ(after.w, gameRandom.w) << "draws for " << c.sizeClass << "/" << c.burst;
    }
}

// With the effect pool full a burst still draws the offsets (they come before the test) but
// none of the creation draws.
TEST(BulletEffects, OffsetDrawsComeBeforeThePoolTest) {
    BulletStage stage;
    while (bulletEffectRoom()) {
    }
    gameRandomSeed(9);
    burstBullet(viewX * px, viewY * px, 0, 16, 2);
    GameRandomState after = gameRandom;
    gameRandomSeed(9);
    for (int i = 0; i < 32 * 4; i++) gameRandomNext();
    EXPECT_EQ(after.w, gameRandom.w);
}


// A spark draws eight numbers each time it is drawn, whatever its colour: a colour beyond the
// sheet's columns shows no picture but keeps the stage's sequence where it belongs.
TEST(BulletEffects, ASparkDrawsEightNumbersWheneverItIsDrawn) {
    BulletStage stage;
    setClipRect(640, 480);
    Surface *sheet = nullptr, *effects = nullptr;
    ASSERT_EQ(surfaceCreate(&sheet, 2048, 896), 0);
    ASSERT_EQ(surfaceCreate(&effects, 512, 256), 0);
    Surface *savedSheet = bulletImage, *savedEffects = bulletEffectImage;
    bulletImage = sheet;
    bulletEffectImage = effects;
    std::vector<uint16_t> screen(640 * 480);
    for (int32_t colour : {2, 9, 40, -1}) {
        bulletsReset();
        bulletEffectRoom();
        addBulletEffect(BulletEffectSpark, (viewX + 100) * px, (viewY + 100) * px, colour, 0);
        gameRandomSeed(4);
        drawBulletEffects(screen.data(), 640);
        GameRandomState after = gameRandom;
        gameRandomSeed(4);
        for (int i = 0; i < 8; i++) gameRandomNext();
        EXPECT_EQ(after.w, gameRandom.w) << "colour " << colour;
    }
    bulletImage = savedSheet;
    bulletEffectImage = savedEffects;
    surfaceRelease(&sheet);
    surfaceRelease(&effects);
}

} // namespace
