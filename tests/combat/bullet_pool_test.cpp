// The bullet pool: limits, fans, movement and culling, hits and grazes, the two cancels.
#include <gtest/gtest.h>

#include "tests/combat/bullet_fixture.h"

using namespace bullettest;

namespace {

TEST(BulletPool, FansAreCutFromTheirFarEndWhenThePoolFills) {
    BulletStage stage;
    // Speed 0 parks the bullets inside the view, so that nothing but the limit of 2048 decides the
    // count.
    for (int i = 0; i < 2048; i++) ASSERT_NE(addBullet(viewX + 300, viewY + 200, 0, 0), nullptr);
    EXPECT_EQ(addBullet(viewX, viewY, 0, 0), nullptr) << "the 2049th bullet is refused";
    EXPECT_EQ(bulletCount, 2048);
    spawnBulletFan(5, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, 3, 0, 0, 0, 0);
    EXPECT_EQ(bulletCount, 2048);

    bulletsReset();
    for (int i = 0; i < 2046; i++) addBullet(viewX + 300, viewY + 200, 0, 0);
    // Five bullets centred on 100 and 10 apart would have the angles 80, 90, 100, 110 and 120. Two
    // places are free and the fan is filled from its lowest angle, so just 80 and 90 get in.
    spawnBulletFan(5, 7 * px, 0, 0, 0, 100, 100, 10, px, 0, 0, 3, 0, 0, 0, 0);
    EXPECT_EQ(bulletCount, 2048);
    std::vector<Bullet*> b = liveBullets();
    // Newest first: the fan's bullet 1, then bullet 0.
    EXPECT_EQ(b[0]->angle, 100 - 10);
    EXPECT_EQ(b[1]->angle, 100 - 20);
    // The third bullet is one of the fillers, known by its position; the fan started at x 7.
    EXPECT_EQ(b[2]->x, (viewX + 300) * px);
}

TEST(BulletPool, FanAnglesLeanToTheNegativeSideForAnEvenCount) {
    BulletStage stage;
    spawnBulletFan(4, 0, 0, 0, 0, 0, 7, 32, 2 * px, 0, 0, 3, 0, 0, 0, 0);
    std::vector<Bullet*> b = liveBullets();
    ASSERT_EQ(b.size(), 4u);
    // The first bullet lies half the count, rounded down, below the centre: 4 / 2 × 32 = 64 below
    // 0. An odd count would be balanced on both sides.
    const int32_t expected[4] = {32, 0, -32, -64}; // newest first
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(b[i]->angle, expected[i]);
        EXPECT_EQ(b[i]->baseAngle, 7);
    }
    // A fan of no bullets is allowed and adds nothing.
    spawnBulletFan(0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, 3, 0, 0, 0, 0);
    EXPECT_EQ(bulletCount, 4);
}

TEST(BulletPool, VelocityComesFromTheSineTableInSteps) {
    BulletStage stage;
    Bullet* b = addBullet(viewX + 100, viewY + 100, 128, 3 * px);
    // Both factors lose their low 8 bits before they are multiplied, so the product again has 16
    // fraction bits. 3 pixels is 196608 and becomes 768. The expected value must shift in the same
    // order, or the last bits may differ.
    EXPECT_EQ(b->vx, (cosFixed(128) >> 8) * ((3 * px) >> 8));
    EXPECT_EQ(b->vy, (sinFixed(128) >> 8) * ((3 * px) >> 8));
    updateBullets();
    EXPECT_EQ(b->y, (viewY + 100) * px + b->vy);
    EXPECT_EQ(b->age, 1);
    b->speed = px;
    b->angle = 0;
    // Asks the next update to work out the velocity and the drawn angle from the new speed and
    // angle. That update takes the flag off again.
    b->flags |= BulletRecalc;
    updateBullets();
    EXPECT_EQ(b->vx, (cosFixed(0) >> 8) * (px >> 8));
    EXPECT_FALSE(b->flags & BulletRecalc);
    EXPECT_EQ(b->drawAngle, 0);
    b->flags |= BulletSpin;
    updateBullets();
    EXPECT_EQ(b->drawAngle, 8);
}

// The drawing margin is 128 pixels round the view, the removal margin 300.
TEST(BulletPool, CullingAtTheStatedMargins) {
    BulletStage stage;
    struct Case {
        // The view is 640 × 480, so the right-hand limits are 640 + 128 = 768 for drawing and 640
        // + 300 = 940 for removal. A bullet exactly on a limit is still inside: 940 stays, 941
        // goes.
        int32_t x, y;
        bool offscreen, removed;
    };
    const Case cases[] = {
        {viewX + 768, viewY, false, false}, {viewX + 769, viewY, true, false},
        {viewX - 128, viewY, false, false}, {viewX - 129, viewY, true, false},
        {viewX, viewY + 608, false, false}, {viewX, viewY + 609, true, false},
        {viewX, viewY - 129, true, false},  {viewX + 940, viewY, true, false},
        {viewX + 941, viewY, true, true},   {viewX - 301, viewY, true, true},
        {viewX, viewY + 781, true, true},   {viewX, viewY - 301, true, true},
    };
    for (const Case& c : cases) {
        bulletsReset();
        Bullet* b = addBullet(c.x, c.y, 0, 0);
        updateBullets();
        EXPECT_EQ(bulletCount, c.removed ? 0 : 1) << c.x << "," << c.y;
        // A removed bullet must not be read through b any more, so its flag is checked only while
        // it is in the pool.
        if (!c.removed) {
            EXPECT_EQ((b->flags & BulletOffscreen) != 0, c.offscreen) << c.x << "," << c.y;
        }
    }
}

TEST(BulletPool, GraceCarriesABulletThroughWallsAndBeyondTheMargin) {
    BulletStage stage;
    // Column 21 begins at world x 1344, exactly 20 pixels right of where both bullets start.
    stage.solidColumn((viewX + 320) / 64);
    Bullet* b = addBullet(viewX + 300, viewY + 200, 0, 4 * px, 3, 300);
    // 299 updates of 4 pixels carry the bullet 1196 pixels, to view x 1496, through the column and
    // well past the margin at 940. Its age is then 299, one short of the grace.
    for (int f = 0; f < 299; f++) updateBullets();
    EXPECT_EQ(bulletCount, 1) << "inside its grace it ignores walls and the far cull";
    EXPECT_GT(b->x >> 16, viewX + 940);
    updateBullets();
    EXPECT_EQ(bulletCount, 0) << "at age 300 it is culled";

    bulletsReset();
    b = addBullet(viewX + 300, viewY + 200, 0, 4 * px, 3, 0);
    int frames = 0;
    while (bulletCount == 1 && frames < 100) {
        updateBullets();
        frames++;
    }
    // Five steps of 4 pixels cover the 20 pixels to the column.
    EXPECT_EQ(frames, 5) << "without grace it stops at the first solid tile";
    EXPECT_GT(bulletEffectCount, 0) << "and bursts there";
}

TEST(BulletPool, BeyondTheMapEdgeTheTileIsCodeZero) {
    BulletStage stage;
    // Brings world x −10 into the view, so the far cull cannot remove the bullet and the tile
    // attribute alone decides.
    cameraX = -200;
    tileAttr[0] = TileSolid;
    addBullet(-10, viewY, 0, 0);
    updateBullets();
    EXPECT_EQ(bulletCount, 0);
    tileAttr[0] = 0;
    addBullet(-10, viewY, 0, 0);
    updateBullets();
    EXPECT_EQ(bulletCount, 1);
}

// Player centre (cx, cy); size class 3 has radius 4: graze below (4 + 30)², hit below (4 + 4)².
TEST(BulletHits, GrazeRingAndHitRing) {
    BulletStage stage;
    const int32_t cx = viewX + 132, cy = viewY + 332;
    // 34² = 1156 is not below (4 + 30)², while 33² = 1089 further down is.
    addBullet(cx + 34, cy, 0, 0);
    updateBullets();
    checkBulletHits();
    EXPECT_EQ(player.grazeCount, 0) << "exactly on the graze ring is no graze";
    bulletsReset();
    Bullet* b = addBullet(cx + 33, cy, 0, 0);
    updateBullets();
    for (int f = 0; f < 5; f++) checkBulletHits();
    EXPECT_EQ(player.grazeCount, 1) << "grazed once however long it stays";
    EXPECT_EQ(player.grazeReadoutFrames, 90);
    EXPECT_TRUE(b->flags & BulletGrazed);
    EXPECT_EQ(player.hp, 4);
    // Moved by hand without an update, so the next check sees exactly this distance: 8² = 64 is
    // not below 64, but 7² = 49 is.
    b->x = (cx + 8) * px;
    checkBulletHits();
    EXPECT_EQ(player.hp, 4) << "on the hit ring is no hit";
    b->x = (cx + 7) * px;
    checkBulletHits();
    EXPECT_EQ(player.hp, 3);
    EXPECT_EQ(bulletCount, 0);
    EXPECT_EQ(player.invincibleFrames, 600);
    EXPECT_EQ(player.stunFrames, 120);
    // This bullet has speed 0, so a vx of 0 counts with the rightward side.
    EXPECT_GT(player.vx, 0) << "knocked right by a bullet moving right";
}

TEST(BulletHits, OneHitAFrameAndNoneWhileInvincibleOrReflecting) {
    BulletStage stage;
    const int32_t cx = viewX + 132, cy = viewY + 332;
    Bullet* first = addBullet(cx, cy, 256, px);
    addBullet(cx, cy, 256, px);
    first->vx = -px;
    checkBulletHits();
    EXPECT_EQ(player.hp, 3);
    EXPECT_EQ(bulletCount, 1) << "the second waits";
    EXPECT_LT(player.vx, 0) << "knocked left by a bullet moving left";
    checkBulletHits();
    EXPECT_EQ(player.hp, 3) << "the invincibility now blocks the test";
    // With the invincibility gone, the reflect is all that can stop the second bullet, which still
    // lies on the player's centre.
    player.invincibleFrames = 0;
    player.reflectTimer = 5;
    checkBulletHits();
    EXPECT_EQ(player.hp, 3);
}

TEST(BulletHits, HarmlessAndOffscreenBulletsNeitherHitNorGraze) {
    BulletStage stage;
    const int32_t cx = viewX + 132, cy = viewY + 332;
    addBullet(cx, cy, 0, 0, 3, 0, BulletHarmless);
    // The flag is set by hand on a bullet right on the player, so the flag and not the distance
    // must spare the player.
    addBullet(cx, cy, 0, 0, 3, 0, BulletOffscreen);
    checkBulletHits();
    EXPECT_EQ(player.hp, 4);
    EXPECT_EQ(player.grazeCount, 0);
    EXPECT_EQ(bulletCount, 2);
}

TEST(BulletCancels, ReflectFieldsTakeHarmlessBulletsToo) {
    BulletStage stage;
    player.reflectTimer = 30;
    PlayerEffect field{};
    field.kind = EffectReflectField;
    field.x = (viewX + 200) * px;
    field.y = (viewY + 200) * px;
    PlayerEffect* f = listPushFront(&player.effects, field);
    addBullet(viewX + 200 + 73, viewY + 200, 0, 0, 3, 0, BulletHarmless); // 73 < 4 + 70
    addBullet(viewX + 200 + 74, viewY + 200, 0, 0);                       // on the ring: stays
    addBullet(viewX + 200, viewY + 200, 0, 0, 3, 0, BulletOffscreen);
    reflectBullets();
    // The harmless bullet is taken; the one on the ring and the offscreen one, although it lies at
    // the field's centre, both stay.
    EXPECT_EQ(bulletCount, 2);
    EXPECT_EQ(f->hitFlag, 1);
    EXPECT_EQ(player.chainCount, 1) << "the player turned it into a homing chain";
    player.reflectTimer = 0;
    addBullet(viewX + 200, viewY + 200, 0, 0);
    reflectBullets();
    EXPECT_EQ(bulletCount, 3) << "nothing is cancelled once the move has ended";
}

TEST(BulletCancels, ShockWavesBurstBulletsIntoItemsByColour) {
    BulletStage stage;
    static std::vector<int32_t> drops;
    drops.clear();
    bulletItemDrop = [](int32_t kind, int32_t, int32_t) { drops.push_back(kind); };
    shockWaveSource = [](void (*visit)(int32_t, int32_t, int32_t)) { visit(viewX + 300, viewY + 200, 10); };
    // Nine colours are burst but eight items are expected below, so one colour leaves nothing. The
    // items pair up, two neighbouring colours to a kind.
    for (int32_t colour = 0; colour < 9; colour++) {
        Bullet* b = addBullet(viewX + 300 + 33, viewY + 200, 0, 0, 3, 0, BulletHarmless);
        b->colour = colour;
    }
    addBullet(viewX + 300 + 34, viewY + 200, 0, 0); // outside 4 + 30
    shockCancelBullets();
    EXPECT_EQ(bulletCount, 1);
    std::vector<int32_t> expected = {7, 7, 5, 5, 3, 3, 1, 1}; // newest first: colours 8 … 0
    EXPECT_EQ(drops, expected);
    EXPECT_GT(bulletEffectCount, 0);
}

} // namespace

namespace {

// Angles to the player's centre (its top-left plus 32), 512 units a turn, y downwards.
TEST(BulletAim, AimAtThePlayersCentre) {
    BulletStage stage;
    const int32_t cx = viewX + 132, cy = viewY + 332;
    // The offsets run from the player to the shooter, so the angles point the opposite way: a
    // shooter 100 pixels to the left aims right, at 0, and one above aims down, at 128.
    struct Case {
        int32_t dx, dy, angle;
    } const cases[] = {{-100, 0, 0}, {0, -100, 128}, {100, 0, 256}, {0, 100, 384}, {-100, -100, 64}, {100, 100, 320}};
    for (const Case& c : cases)
        EXPECT_EQ(aimAtPlayer((cx + c.dx) * px, (cy + c.dy) * px), c.angle) << c.dx << "," << c.dy;
}

} // namespace
