// Lasers: endpoints, the timelines' harmless and harmful spans, graze and hit against the
// player, the pool limits, the start procedures and the spark chains.
#include <gtest/gtest.h>

#include "tests/combat/enemies_fixture.h"

using namespace enemytest;

namespace {

// A harmful horizontal laser whose midpoint is at world pixel (x, y).
Laser* beamAt(int32_t x, int32_t y) {
    // spawnLaser does not count its laser. The caller takes the place in laserCount first, and
    // without this line the count would be one short.
    laserCount++;
    // A laser is 512 pixels long and at angle 0 runs to the right, so starting 256 pixels left of
    // x puts its midpoint on x. Flags of 0 leave out LaserHarmless.
    return spawnLaser((x - 256) * px, y * px, 0, 0, 0, 3, 0, 1, 0);
}

// The player's centre at world pixel (x, y).
void playerCentre(int32_t x, int32_t y) {
    bullettest::BulletStage::placePlayer(x - 32, y - 32);
}

TEST(Lasers, EndpointsAndMidpoint) {
    EnemyStage stage;
    laserCount++;
    // A full turn is 512 angle units, so 128 points straight down: x stays at 100 while y runs
    // from 200 to 712, with the middle at 456.
    Laser* l = spawnLaser(100 * px, 200 * px, 128, 0, 1, 0, 0, 0, 0);
    EXPECT_EQ(l->endX >> 16, 100);
    EXPECT_EQ(l->endY, 200 * px + (sinFixed(128) << 9));
    EXPECT_EQ(l->midY >> 16, 456);
    EXPECT_EQ(l->width, 0);
    EXPECT_EQ(l->age, 0);
}

TEST(Lasers, GrazedEveryThirdFrameAtTwentyPixelsHitAtSeven) {
    EnemyStage stage;
    beamAt(viewX + 300, viewY + 200);
    playerCentre(viewX + 300, viewY + 220);
    for (int f = 0; f < 9; f++) checkLaserHits();
    EXPECT_EQ(player.grazeCount, 3);
    EXPECT_EQ(player.grazeReadoutFrames, 90);
    EXPECT_EQ(player.hp, 4);
    playerCentre(viewX + 300, viewY + 207);
    checkLaserHits();
    EXPECT_EQ(player.hp, 3);
    EXPECT_EQ(player.invincibleFrames, 600);
    EXPECT_EQ(laserHits, 1);
    EXPECT_EQ(laserEffectCount, 1) << "burst 1: one spark chain";
    int hpAfter = player.hp;
    // The player still stands 7 pixels from the beam, so only the invincible frames keep this
    // second check from taking another hit point.
    checkLaserHits();
    EXPECT_EQ(player.hp, hpAfter) << "invincible";
}

TEST(Lasers, TheEndIsARectangleCorner) {
    EnemyStage stage;
    beamAt(viewX + 300, viewY + 200);
    playerCentre(viewX + 300 + 260, viewY + 200);
    checkLaserHits();
    EXPECT_EQ(player.hp, 4) << "4 pixels beyond the end: d² = 16 is no hit";
    // Beside the beam 7 pixels still hit, but past its end the reach is much shorter. The end lies
    // 256 pixels from the midpoint, so 260 is 4 beyond it and misses, while 259 is 3 beyond it and
    // hits.
    playerCentre(viewX + 300 + 259, viewY + 200);
    checkLaserHits();
    EXPECT_EQ(player.hp, 3);
}

TEST(Lasers, KindOneIsHarmlessForTwoHundredFramesThenHurtsUntilFourHundred) {
    EnemyStage stage;
    laserCount++;
    Laser* l = spawnLaser((viewX + 44) * px, (viewY + 200) * px, 0, 0, 1, 2, 0, 0, LaserHarmless | LaserBlended);
    playerCentre(viewX + 300, viewY + 200);
    int firstHurt = -1, widthAt150 = -1;
    // The loop stops once laserCount is 0, because l must not be read after its laser is removed.
    // The fields are read before each update, so what the update at age 200 changes is first seen
    // at age 201.
    for (int f = 0; f <= 400 && laserCount > 0; f++) {
        if (!(l->flags & LaserHarmless) && firstHurt < 0) firstHurt = l->age;
        if (l->age == 151) widthAt150 = l->width;
        updateLasers();
    }
    EXPECT_EQ(firstHurt, 201) << "clear from the update at age 200";
    EXPECT_EQ(widthAt150, 3);
    EXPECT_EQ(laserCount, 0) << "removed at 400";
}

TEST(Lasers, FifteenLiveLasersLeaveRoomForOneOfSixteen) {
    EnemyStage stage;
    for (int i = 0; i < 15; i++) beamAt(viewX + 300, viewY + 100 + 10 * i);
    Enemy* e = placeEnemy(viewX + 300, viewY + 100);
    e->laserKind = 4;
    e->flags = EnemyLasering;
    // The pool limit cuts the volley short instead of refusing it whole: one beam takes the last
    // place, and the glow still starts.
    runLaserStart(e);
    EXPECT_EQ(laserCount, LaserLimit);
    EXPECT_EQ(laserEffectCount, 1) << "the glow";
}

TEST(Lasers, GlowsAndSparkChainsShareRoomForTwoHundredFiftySix) {
    EnemyStage stage;
    // A hit with burst 3 while one effect place is left makes one chain.
    laserEffectCount = LaserEffectLimit - 1;
    Laser* l = beamAt(viewX + 300, viewY + 200);
    l->burst = 3;
    playerCentre(viewX + 300, viewY + 200);
    checkLaserHits();
    EXPECT_EQ(laserHits, 1);
    EXPECT_EQ(laserEffectCount, LaserEffectLimit);
    int chains = 0;
    // laserEffectCount was set by hand above and does not tell how many chains exist, so the
    // list's nodes are counted instead.
    for (ObjectNode* n = sparkChainList.first(); n; n = n->next)
        chains++;
    EXPECT_EQ(chains, 1);
    // With the pool full a laser phase still fires its beam, without the glow.
    Enemy* e = placeEnemy(viewX + 100, viewY + 100);
    e->laserKind = 1;
    e->laserTimer = 30;
    runLaserStart(e);
    EXPECT_EQ(laserCount, 2);
    EXPECT_EQ(laserGlowList.first(), nullptr);
    EXPECT_EQ(laserEffectCount, LaserEffectLimit);
}

TEST(Lasers, PhaseCycleThroughTheEnemyUpdate) {
    EnemyStage stage;
    Enemy* e = placeEnemy(viewX + 300, viewY + 100);
    e->laserInterval = 10;
    e->laserKind = 1;
    int created = -1, ended = -1;
    for (int f = 1; f <= 200; f++) {
        updateEnemies();
        if (created < 0 && laserCount == 1) created = f;
        // EnemyLasering is also clear while the enemy waits for its first phase. Without the test
        // of created, ended would be set at frame 1.
        if (created > 0 && ended < 0 && !(e->flags & EnemyLasering)) ended = f;
    }
    EXPECT_EQ(created, 11 + 30) << "ten frames of waiting, the beam at phase frame 30";
    EXPECT_EQ(ended, 11 + 150) << "the phase ends at 150";
}

TEST(Lasers, OutliveTheirEnemyAndStrayOutOfView) {
    EnemyStage stage;
    Enemy* e = placeEnemy(viewX + 300, viewY + 100, 1);
    e->laserKind = 6;
    runLaserStart(e);
    EXPECT_EQ(laserCount, 16);
    damageEnemy(enemyList.first(), AttackHitBurst, 0);
    // All sixteen lasers last through 300 updates after the hit on their enemy, and the single
    // update after the check removes them together.
    for (int f = 0; f < 300; f++) updateLasers();
    EXPECT_EQ(laserCount, 16) << "their timeline runs on";
    updateLasers();
    EXPECT_EQ(laserCount, 0);
    beamAt(viewX + 300, viewY + 200);
    cameraX = viewX + 2000;
    updateLasers();
    EXPECT_EQ(laserCount, 0);
}

TEST(Lasers, CageAroundThePlayer) {
    EnemyStage stage;
    playerCentre(viewX + 320, viewY + 240);
    Enemy* e = placeEnemy(viewX + 100, viewY + 100);
    e->laserKind = 5;
    runLaserStart(e);
    ASSERT_EQ(laserCount, 7);
    for (ObjectNode* n = laserList.first(); n; n = n->next) {
        const Laser* l = listPayload<Laser>(n);
        int32_t dx = (l->startX >> 16) - (viewX + 320), dy = (l->startY >> 16) - (viewY + 240);
        // The starts lie on a circle of 128 pixels around the player, not the enemy. The shifts
        // drop fractions of a pixel, so the squared distance may be off by 600, a radius of about
        // 126 to 130.
        EXPECT_NEAR(dx * dx + dy * dy, 128 * 128, 600);
        EXPECT_EQ(l->flags, LaserHarmless);
    }
}

TEST(Lasers, GlowAndSparkChainsFadeAndFreeTheirCount) {
    EnemyStage stage;
    // The count is set by hand to cover the glow and the spark call below. It must fall back to 0
    // as they fade, or their places would stay taken in the shared limit.
    laserEffectCount = 2;
    addLaserGlow(viewX * px, viewY * px, 30);
    addSparkChains(viewX * px, viewY * px, 4);
    for (int f = 0; f < 200; f++) updateLaserEffects();
    EXPECT_EQ(laserEffectCount, 0);
    EXPECT_EQ(laserGlowList.first(), nullptr);
    EXPECT_EQ(sparkChainList.first(), nullptr);
}

TEST(Lasers, FollowersTrailTheHead) {
    EnemyStage stage;
    laserEffectCount = 1;
    addSparkChains(viewX * px, viewY * px, 1);
    for (int f = 0; f < 8; f++) updateLaserEffects();
    const SparkChain* c = listPayload<SparkChain>(sparkChainList.first());
    EXPECT_NE(c->segments[0].x, viewX * px);
    // After eight updates the last segment is only where the head was eight frames earlier, which
    // is the starting point.
    EXPECT_EQ(c->segments[8].x, viewX * px) << "the last segment follows eight frames behind";
    EXPECT_EQ(c->segments[1].x, c->segments[1].lastX);
}

} // namespace
